#include "TProtObj.h"

#include <QtGlobal>

namespace {
TProtObj *s_instance = nullptr;
}

TProtObj::TProtObj(QObject *parent)
    : TCoreObj(parent)
{
    s_instance = this;
}

TProtObj::~TProtObj()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TProtObj::ProtFile(const QString &s, bool erzwingen)
{
    ProtZeile(s, erzwingen);
}

TProtObj &oProt()
{
    if (!s_instance)
        qFatal("oProt(): no TProtObj exists (create it at start-up before use)");
    return *s_instance;
}
