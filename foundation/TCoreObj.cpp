#include "TCoreObj.h"

#include "EventWait.h"

#include <QLoggingCategory>

// Protocol lines are diagnostics only; enable with
// QT_LOGGING_RULES="brisko.prot.info=true".
Q_LOGGING_CATEGORY(lcProt, "brisko.prot", QtWarningMsg)

TCoreObj::TCoreObj(QObject *parent)
    : QObject(parent)
{
    EventWait::watchApplication();
}

TCoreObj::~TCoreObj() = default;

void TCoreObj::ProtZeile(const QString &s, bool erzwingen)
{
    // erzwingen would override a caller's own switch; there is none here.
    Q_UNUSED(erzwingen)
    qCInfo(lcProt).noquote() << s;
}

void TCoreObj::MeldungAnAlle(int Meldung, int wp, quint32 lp, QString &s)
{
    Q_UNUSED(Meldung)
    Q_UNUSED(wp)
    Q_UNUSED(lp)
    Q_UNUSED(s)
}

bool TCoreObj::applicationQuitting()
{
    return EventWait::quitting();
}

void TCoreObj::waitms(int Milliseconds)
{
    EventWait::forMs(Milliseconds);
}
