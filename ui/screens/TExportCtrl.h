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
// options and date texts (held by the export itself), the tool buttons and
// what the address field `editIP` accepts while typing. The send to the
// desktop program, its progress line and notice layer and the stored address
// belong to the PC link (TTetheringForm). The content form owns one
// instance; QML reaches it as the singleton TExportCtrl.
class TExportCtrl : public QObject, public TSingleton<TExportCtrl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TExportADIF *exportADIF READ exportADIF CONSTANT)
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

    TExportADIF *exportADIF() { return &m_export; }
    QString toolBtn1Text() const { return QStringLiteral("TARVANE"); }
    QString toolBtn2Text() const { return m_export.toolBtn2Text(); }

    // First tool button: the app logbook for the desktop program.
    Q_INVOKABLE bool ToolBtn1Click() { return m_export.ExportADIF(true); }
    // Second tool button (and F12): export file, or the mail of the last QSO.
    Q_INVOKABLE bool ToolBtn2Click() { return m_export.ExportADIF(false); }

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
    void toolBtn2TextChanged();
    void zusammenfassungGeaendert();

private:
    TExportADIF m_export;
};
