#include "TTetheringLeiste.h"

#include "ToMessages.h"

#include <QQmlEngine>
#include <QtGlobal>

TTetheringLeiste::TTetheringLeiste(QObject *parent)
    : QObject(parent)
    , m_form(oTethering(), oMessages())
{
}

TTetheringLeiste::~TTetheringLeiste() = default;

TTetheringLeiste *TTetheringLeiste::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&oTetheringLeiste(), QJSEngine::CppOwnership);
    return &oTetheringLeiste();
}

void TTetheringLeiste::Verbergen()
{
    m_form.Verbergen();
}
