/*
 * Keeps three range flags, of which at most one is on, and the two date texts, and cleans text
 * typed into the address field. Every flag setter goes through setzeOptionen, which emits
 * optionenChanged only on a real change. That signal is forwarded as toolBtn2TextChanged because
 * the second button's text depends on the last-QSO flag.
 */
#include "TExportCtrl.h"
#include "QmlSingleton.h"
#include "TLogbuch.h"

#include <QJSEngine>
#include <QPointer>

namespace {

const QString kIPZeichen = QStringLiteral("0123456789. ");

} // namespace

TExportCtrl::TExportCtrl(TExportNotices &notices, TExportLink &link, QObject *parent)
    : QObject(parent)
    , m_export(oLogbuch(), notices, link)
{
    connect(this, &TExportCtrl::optionenChanged, this, &TExportCtrl::toolBtn2TextChanged);
}

TExportCtrl::~TExportCtrl() = default;

TExportCtrl *TExportCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TExportCtrl>();
}

QString TExportCtrl::EditIPBereinigt(const QString &text)
{
    QString r;
    r.reserve(kIPMaxLaenge);
    for (const QChar c : text) {
        // Only accepted characters count toward the limit: "192.168.a1" becomes "192.168.1", and
        // anything past 15 accepted characters is cut.
        if (r.size() == kIPMaxLaenge)
            break;
        if (kIPZeichen.contains(c))
            r += c;
    }
    return r;
}

void TExportCtrl::setzeOptionen(bool letztesQSO, bool alle, bool bereich)
{
    // No signal when nothing changes, so setting the same flag twice emits nothing.
    if (letztesQSO == m_letztesQSO && alle == m_alle && bereich == m_bereich)
        return;
    m_letztesQSO = letztesQSO;
    m_alle = alle;
    m_bereich = bereich;
    Q_EMIT optionenChanged();
}

void TExportCtrl::setCbExportLetztesQSO(bool an)
{
    // Switching a flag on clears the other two; switching it off leaves the other two as they are.
    if (an)
        setzeOptionen(true, false, false);
    else
        setzeOptionen(false, m_alle, m_bereich);
}

void TExportCtrl::setCbExportAlle(bool an)
{
    if (an)
        setzeOptionen(false, true, false);
    else
        setzeOptionen(m_letztesQSO, false, m_bereich);
}

void TExportCtrl::setCbExportBereich(bool an)
{
    if (an)
        setzeOptionen(false, false, true);
    else
        setzeOptionen(m_letztesQSO, m_alle, false);
}

QString TExportCtrl::toolBtn2Text() const
{
    return m_letztesQSO ? QStringLiteral("EMail senden") : QStringLiteral("Exportdatei erstellen");
}

void TExportCtrl::setSlastexportvon(const QString &text)
{
    if (text == m_von)
        return;
    m_von = text;
    Q_EMIT slastexportvonChanged();
}

void TExportCtrl::setSlastexportbis(const QString &text)
{
    if (text == m_bis)
        return;
    m_bis = text;
    Q_EMIT slastexportbisChanged();
}
