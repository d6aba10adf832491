#pragma once

#include "TExportADIF.h"
#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TExportLink;
class TExportNotices;
class QQmlEngine;
class QJSEngine;

// Rules of the export screen "QSOs als ADIF-Datei exportieren": the range
// options and date texts, the tool buttons (which run the export with that
// choice) and what the address field `editIP` accepts while typing. The send to the
// desktop program, its progress line and notice layer and the stored address
// belong to the PC link (TTetheringForm). The content form owns one
// instance; QML reaches it as the singleton TExportCtrl.
class TExportCtrl
    : public QObject
    , public TSingleton<TExportCtrl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool cbExportLetztesQSO READ cbExportLetztesQSO WRITE setCbExportLetztesQSO NOTIFY optionenChanged)
    Q_PROPERTY(bool cbExportAlle READ cbExportAlle WRITE setCbExportAlle NOTIFY optionenChanged)
    Q_PROPERTY(bool cbExportBereich READ cbExportBereich WRITE setCbExportBereich NOTIFY optionenChanged)
    Q_PROPERTY(bool datumEnabled READ datumEnabled NOTIFY optionenChanged)
    Q_PROPERTY(QString slastexportvon READ slastexportvon WRITE setSlastexportvon NOTIFY slastexportvonChanged)
    Q_PROPERTY(QString slastexportbis READ slastexportbis WRITE setSlastexportbis NOTIFY slastexportbisChanged)
    Q_PROPERTY(QString toolBtn1Text READ toolBtn1Text CONSTANT)
    Q_PROPERTY(QString toolBtn2Text READ toolBtn2Text NOTIFY toolBtn2TextChanged)

public:
    static constexpr const char kDienstName[] = "TExportCtrl";
    static constexpr int kIPMaxLaenge = 15;
    static constexpr qreal kNiedrigGrenze = 450;

    // notices: where the export reports to the user; link: the PC link.
    TExportCtrl(TExportNotices &notices, TExportLink &link, QObject *parent = nullptr);
    ~TExportCtrl() override;

    // The instance QML gets (the one created last and still alive).
    static TExportCtrl *create(QQmlEngine *, QJSEngine *);

    // The export the tool buttons run (its folders and the call of a mail are set there).
    TExportADIF *exportADIF() { return &m_export; }

    // Range options: switching one on switches the other two off; all three
    // may be off.
    bool cbExportLetztesQSO() const { return m_letztesQSO; }
    bool cbExportAlle() const { return m_alle; }
    bool cbExportBereich() const { return m_bereich; }
    void setCbExportLetztesQSO(bool an);
    void setCbExportAlle(bool an);
    void setCbExportBereich(bool an);
    // The "Datum von" / "Datum bis" pickers are usable only with the date range.
    bool datumEnabled() const { return m_bereich; }
    // The pickers' texts. Switching the range off keeps them, and they still
    // count as a range.
    QString slastexportvon() const { return m_von; }
    QString slastexportbis() const { return m_bis; }
    void setSlastexportvon(const QString &text);
    void setSlastexportbis(const QString &text);
    // The choice the tool buttons export.
    [[nodiscard]] TExportAuswahl auswahl() const { return {m_letztesQSO, m_alle, m_von, m_bis}; }

    QString toolBtn1Text() const { return QStringLiteral("TARVANE"); }
    // Text of the second tool button: the last QSO goes out by e-mail.
    QString toolBtn2Text() const;

    // First tool button: the app logbook for the desktop program.
    Q_INVOKABLE bool ToolBtn1Click() { return m_export.ExportADIF(true, auswahl()); }
    // Second tool button (and F12): export file, or the mail of the last QSO.
    Q_INVOKABLE bool ToolBtn2Click() { return m_export.ExportADIF(false, auswahl()); }

    // Enter in "Datum bis": the entry summary is refreshed (the view moves
    // the focus back to "Datum von").
    Q_INVOKABLE void DatumBisBestaetigt() { Q_EMIT zusammenfassungGeaendert(); }

    // Low content area: the picture moves into the left column.
    Q_INVOKABLE static bool BildLinks(qreal hoehe) { return hoehe < kNiedrigGrenze; }

    // The typed or pasted text reduced to what the address field accepts:
    // at most 15 characters of "0123456789. ".
    Q_INVOKABLE static QString EditIPBereinigt(const QString &text);
    // The address a left field stands for: blanks around it are no part of
    // it, and a field of blanks alone means no address.
    Q_INVOKABLE static QString EditIPAdresse(const QString &text) { return text.trimmed(); }

Q_SIGNALS:
    void optionenChanged();
    void slastexportvonChanged();
    void slastexportbisChanged();
    void toolBtn2TextChanged();
    void zusammenfassungGeaendert();

private:
    void setzeOptionen(bool letztesQSO, bool alle, bool bereich);

    TExportADIF m_export;
    bool m_letztesQSO = false;
    bool m_alle = false;
    bool m_bereich = false;
    QString m_von;
    QString m_bis;
};
