#pragma once

#include "TLogbuch.h"
#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Rules of the screen "ADIF-Import": which file (typed, pasted or chosen in
// the file dialog, which starts in the desktop folder), its preview (counts,
// the first new QSOs, the refused records) and the import itself. Reading,
// comparing and writing run on a worker thread; the screen binds to the
// results and to the progress. The import is one write through the store
// (TADIFImport, TLogbuch::HaengeQSOsAn) after a fresh backup of the logbook
// (none, no import), and it can be taken back as a whole while the logbook
// is still exactly as the import left it. The content form
// owns one instance; QML reaches it as the singleton TADIFImportCtrl.
class TADIFImportCtrl
    : public QObject
    , public TSingleton<TADIFImportCtrl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pfad READ pfad WRITE setPfad NOTIFY pfadChanged)
    Q_PROPERTY(QUrl startOrdner READ startOrdner CONSTANT)
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY zustandChanged)
    // An import (not a preview) is running: the progress bar shows.
    Q_PROPERTY(bool importLaeuft READ importLaeuft NOTIFY zustandChanged)
    Q_PROPERTY(double fortschritt READ fortschritt NOTIFY fortschrittChanged)
    Q_PROPERTY(bool kannImportieren READ kannImportieren NOTIFY zustandChanged)
    Q_PROPERTY(QString zusammenfassung READ zusammenfassung NOTIFY zustandChanged)
    // The first new QSOs, each {call, datum, utc, mhz, mode}.
    Q_PROPERTY(QVariantList vorschau READ vorschau NOTIFY zustandChanged)
    // The refused records ("Datensatz 3: …"), at most kAbgelehntZeilen, and
    // a line for the rest.
    Q_PROPERTY(QStringList abgelehnt READ abgelehnt NOTIFY zustandChanged)
    // The result of the last import, or why a file cannot be read.
    Q_PROPERTY(QString meldung READ meldung NOTIFY zustandChanged)
    Q_PROPERTY(bool meldungFehler READ meldungFehler NOTIFY zustandChanged)
    Q_PROPERTY(bool kannRueckgaengig READ kannRueckgaengig NOTIFY zustandChanged)

public:
    static constexpr const char kDienstName[] = "TADIFImportCtrl";
    static constexpr int kVorschauZeilen = 20;
    static constexpr int kAbgelehntZeilen = 50;

    explicit TADIFImportCtrl(TLogbuch &logbuch, QObject *parent = nullptr);
    ~TADIFImportCtrl() override;

    static TADIFImportCtrl *create(QQmlEngine *, QJSEngine *);

    QString pfad() const { return m_pfad; }
    // A new path drops the preview of the old one.
    void setPfad(const QString &pfad);
    // The file dialog's first folder: the desktop, else the home folder.
    QUrl startOrdner() const;
    bool laeuft() const { return m_laeuft; }
    bool importLaeuft() const { return m_laeuft && m_importLaeuft; }
    double fortschritt() const { return m_fortschritt; }
    // A preview of the current path found QSOs to take over.
    bool kannImportieren() const { return !m_laeuft && m_geprueft && m_neue > 0; }
    QString zusammenfassung() const { return m_zusammenfassung; }
    QVariantList vorschau() const { return m_vorschau; }
    QStringList abgelehnt() const { return m_abgelehnt; }
    QString meldung() const { return m_meldung; }
    bool meldungFehler() const { return m_meldungFehler; }
    bool kannRueckgaengig() const { return !m_laeuft && m_rueckgaengig.gueltig; }

    // The path as a person types or pastes it: blanks and quotes around it
    // go, a file URL and a leading "~/" become a local path.
    Q_INVOKABLE static QString PfadAusEingabe(const QString &text);
    // The file dialog's choice: the path is set and previewed.
    Q_INVOKABLE void WaehleDatei(const QUrl &datei);
    // Reads the file of pfad and compares it with the logbook (worker
    // thread); ignored while an import runs.
    Q_INVOKABLE void Pruefe();
    // Imports the file of pfad (worker thread); reads it again, so QSOs saved
    // since the preview count as already in the logbook.
    Q_INVOKABLE void Importiere();
    // Takes the last import back as a whole: true when done; otherwise
    // meldung says why (the logbook changed since, or a failed write).
    Q_INVOKABLE bool MacheRueckgaengig();

    // Blocks until the worker is idle (tests and the end of the program).
    Q_INVOKABLE void WarteAufEnde();

Q_SIGNALS:
    void pfadChanged();
    void zustandChanged();
    void fortschrittChanged();
    // QSOs were written: rueckgaengig takes the whole import back
    // (TLogbuch::NimmAnhangZurueck on the program's store), text is the
    // German result notice.
    void importiert(const TLogbuch::Anhang &rueckgaengig, const QString &text);

private:
    struct Ergebnis;
    // A fresh backup of the logbook (TSicherungen) before an import; false
    // with a German text when it cannot be written (then nothing may be
    // imported). Runs on the import's worker thread.
    static bool SichereVorImport(TLogbuch &logbuch, QString &fehler);
    void starte(bool import);
    void uebernimm(const Ergebnis &r);
    void setFortschritt(double f);

    TLogbuch &m_logbuch;
    QThreadPool m_pool;
    // Each start counts up: results and progress of an older run are dropped.
    int m_lauf = 0;

    QString m_pfad;
    bool m_laeuft = false;
    bool m_importLaeuft = false;
    double m_fortschritt = 0;
    bool m_geprueft = false;
    int m_neue = 0;
    QString m_zusammenfassung;
    QVariantList m_vorschau;
    QStringList m_abgelehnt;
    QString m_meldung;
    bool m_meldungFehler = false;
    TLogbuch::Anhang m_rueckgaengig;
};
