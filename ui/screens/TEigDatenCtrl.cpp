#include "TEigDatenCtrl.h"

#include "TVorgabewerte.h"

#include <QJSEngine>
#include <QPointer>

namespace {

QPointer<TEigDatenCtrl> g_instanz;

const QString kCallZeichen = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -/");
const QString kLocZeichen = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX0123456789");

} // namespace

TEigDatenCtrl::TEigDatenCtrl(TVorgabewerte &vorgabewerte, QObject *parent)
    : QObject(parent)
    , m_vorgabewerte(vorgabewerte)
{
    m_callHistorie.LoadFile(m_vorgabewerte.Pfad(QStringLiteral("meincall.txt")));
    m_locHistorie.LoadFile(m_vorgabewerte.Pfad(QStringLiteral("meinloc.txt")));
    g_instanz = this;
}

TEigDatenCtrl::~TEigDatenCtrl() = default;

TEigDatenCtrl *TEigDatenCtrl::instance()
{
    return g_instanz;
}

TEigDatenCtrl *TEigDatenCtrl::create(QQmlEngine *, QJSEngine *)
{
    TEigDatenCtrl *i = instance();
    Q_ASSERT_X(i, "TEigDatenCtrl", "the content form creates the own-data controller before QML asks for it");
    QJSEngine::setObjectOwnership(i, QJSEngine::CppOwnership);
    return i;
}

QString TEigDatenCtrl::meinCall() const
{
    return m_vorgabewerte.slastMeinCall;
}

QString TEigDatenCtrl::meinLoc() const
{
    return m_vorgabewerte.slastMeinLoc;
}

void TEigDatenCtrl::setMeinCall(const QString &text)
{
    if (text == m_vorgabewerte.slastMeinCall)
        return;
    m_vorgabewerte.slastMeinCall = text;
    Q_EMIT meinCallChanged();
}

void TEigDatenCtrl::setMeinLoc(const QString &text)
{
    if (text == m_vorgabewerte.slastMeinLoc)
        return;
    m_vorgabewerte.slastMeinLoc = text;
    Q_EMIT meinLocChanged();
}

void TEigDatenCtrl::speichere(int feld)
{
    if (feld == MeinCall) {
        m_callHistorie.AddText(meinCall());
        m_callHistorie.SaveFile(kMaxWerte);
    } else {
        m_locHistorie.AddText(meinLoc());
        m_locHistorie.SaveFile(kMaxWerte);
    }
    Q_EMIT historieChanged();
    m_vorgabewerte.SchreibeEigdaten();
}

int TEigDatenCtrl::Bestaetigt(int feld)
{
    speichere(feld);
    Q_EMIT zusammenfassungAktualisieren();
    return feld == MeinCall ? MeinLoc : MeinCall;
}

void TEigDatenCtrl::Verlassen(int feld)
{
    speichere(feld);
}

QString TEigDatenCtrl::Bereinigt(int feld, const QString &text)
{
    const QString &erlaubt = feld == MeinCall ? kCallZeichen : kLocZeichen;
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        const QChar gross = c.toUpper();
        if (erlaubt.contains(gross))
            r += gross;
    }
    return r;
}
