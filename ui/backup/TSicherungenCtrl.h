#pragma once

#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class TSicherungen;
class ToMessages;

// The screen "Sicherungen": the backups of the data folder with their date
// (local time), size and number of QSOs, what a chosen one holds, restoring
// it after a question and "Jetzt sichern". Reading the backups (the list
// and a preview) runs off the screen thread; only the latest request's
// answer is taken. A restore writes through the logbook store, which tells
// the call index, the statistics and the window.
// QML reaches it as the singleton TSicherungenCtrl; AppServices owns it.
class TSicherungenCtrl
    : public QObject
    , public TSingleton<TSicherungenCtrl, ToMessages>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each {name, datum, groesse, qsos} as shown, newest first.
    Q_PROPERTY(QVariantList eintraege READ eintraege NOTIFY eintraegeChanged)
    Q_PROPERTY(bool laedt READ laedt NOTIFY eintraegeChanged)
    Q_PROPERTY(QString auswahl READ auswahl NOTIFY vorschauChanged)
    // The chosen backup: a summary (or why it cannot be read), its first
    // lines [{call, datum, utc, mode, freq}] and whether it can be restored;
    // empty while nothing is chosen or it is being read.
    Q_PROPERTY(QString vorschauText READ vorschauText NOTIFY vorschauChanged)
    Q_PROPERTY(QVariantList vorschauZeilen READ vorschauZeilen NOTIFY vorschauChanged)
    Q_PROPERTY(bool vorschauOk READ vorschauOk NOTIFY vorschauChanged)
    Q_PROPERTY(bool verfuegbar READ verfuegbar CONSTANT)

public:
    static constexpr const char kDienstName[] = "TSicherungenCtrl";
    static constexpr int kVorschauZeilen = 5;

    // sicherungen: the data folder's backups; null when this program does
    // not own the folder (nothing is listed then).
    TSicherungenCtrl(TSicherungen *sicherungen, QObject *parent);
    ~TSicherungenCtrl() override;

    static TSicherungenCtrl *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QVariantList eintraege() const { return m_eintraege; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    [[nodiscard]] QString auswahl() const { return m_auswahl; }
    [[nodiscard]] QString vorschauText() const { return m_vorschau.value(QStringLiteral("text")).toString(); }
    [[nodiscard]] QVariantList vorschauZeilen() const { return m_vorschau.value(QStringLiteral("zeilen")).toList(); }
    [[nodiscard]] bool vorschauOk() const { return m_vorschau.value(QStringLiteral("ok")).toBool(); }
    [[nodiscard]] bool verfuegbar() const { return m_sicherungen != nullptr; }

    // Reads the list again (when the screen opens, after a backup).
    Q_INVOKABLE void aktualisieren();
    // Chooses a backup by its file name; its preview is read.
    Q_INVOKABLE void waehle(const QString &name);
    // Asks, then restores the chosen backup; the result as a notice.
    Q_INVOKABLE void wiederherstellen();
    // Makes a backup now; the result as a notice.
    Q_INVOKABLE void jetztSichern();
    // Waits for the reading in the background (tests).
    void Warte();

    // "13.12.2026 11:05:09" in local time; "12,5 KB".
    [[nodiscard]] static QString DatumText(const QDateTime &utc);
    [[nodiscard]] static QString GroesseText(qint64 bytes);

Q_SIGNALS:
    void eintraegeChanged();
    void vorschauChanged();

private:
    void stelleWiederHer(const QString &name);

    TSicherungen *m_sicherungen;
    QVariantList m_eintraege;
    bool m_laedt = false;
    QString m_auswahl;
    QVariantMap m_vorschau;
    quint64 m_listenAuftrag = 0;
    quint64 m_vorschauAuftrag = 0;
    QThreadPool m_pool;
};
