/*
 * Wraps one TTetheringForm, built on the tethering and message services, as a QML singleton;
 * Verbergen passes straight through to the form.
 */
#include "TTetheringLeiste.h"

#include "QmlSingleton.h"
#include "ToMessages.h"

#include <QQmlEngine>
#include <QtGlobal>

TTetheringLeiste::TTetheringLeiste(QObject *parent)
    : QObject(parent)
    , m_form(oTethering(), oMessages())
{ }

TTetheringLeiste::~TTetheringLeiste() = default;

TTetheringLeiste *TTetheringLeiste::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TTetheringLeiste>();
}

void TTetheringLeiste::Verbergen()
{
    m_form.Verbergen();
}
