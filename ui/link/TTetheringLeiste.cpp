#include "TTetheringLeiste.h"

#include "ToMessages.h"

#include <QQmlEngine>
#include <QtGlobal>

namespace {
TTetheringLeiste *s_instance = nullptr;
} // namespace

TTetheringLeiste::TTetheringLeiste(QObject *parent)
    : QObject(parent)
    , m_form(oTethering(), oMessages())
{
    s_instance = this;
}

TTetheringLeiste::~TTetheringLeiste()
{
    if (s_instance == this)
        s_instance = nullptr;
}

TTetheringLeiste *TTetheringLeiste::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&oTetheringLeiste(), QJSEngine::CppOwnership);
    return &oTetheringLeiste();
}

void TTetheringLeiste::Verbergen()
{
    m_form.Verbergen();
}

TTetheringLeiste &oTetheringLeiste()
{
    if (!s_instance)
        qFatal("oTetheringLeiste(): the content form has not been created yet");
    return *s_instance;
}
