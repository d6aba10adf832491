/*
 * Answers screen geometry from the primary screen, to QML and to C++. A test size, once set,
 * replaces the real width and height. Without a GUI application or a screen, the getters fall back
 * to neutral values: 0, or 1 for pixels per inch. For QML, create() hands out the shared instance.
 */
#include "TScreenObj.h"
#include "QmlSingleton.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QtGlobal>

#include <cmath>

namespace {
// Gives null outside a GUI application, so each getter falls back to its neutral value.
QScreen *primaer()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
} // namespace

TScreenObj::TScreenObj(QObject *parent)
    : TCoreObj(parent)
    , spezialschrift(QStringLiteral("Segoe UI Semilight"))
{ }

TScreenObj::~TScreenObj() = default;

TScreenObj *TScreenObj::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TScreenObj>();
}

int TScreenObj::width() const
{
    // Only width and height honour the test size; the desktop area always comes from the real
    // screen.
    if (m_vorgabe.isValid())
        return m_vorgabe.width();
    QScreen *s = primaer();
    return s ? s->size().width() : 0;
}

int TScreenObj::height() const
{
    if (m_vorgabe.isValid())
        return m_vorgabe.height();
    QScreen *s = primaer();
    return s ? s->size().height() : 0;
}

int TScreenObj::pixelsperinch() const
{
    QScreen *s = primaer();
    if (!s)
        return 1;
    // Physical dpi is rounded and kept at 1 or more, so it is never zero.
    return std::max(1, int(std::lround(s->physicalDotsPerInch())));
}

int TScreenObj::desktopleft() const
{
    QScreen *s = primaer();
    return s ? s->availableGeometry().left() : 0;
}

int TScreenObj::desktoptop() const
{
    QScreen *s = primaer();
    return s ? s->availableGeometry().top() : 0;
}

int TScreenObj::desktopwidth() const
{
    QScreen *s = primaer();
    return s ? s->availableGeometry().width() : 0;
}

int TScreenObj::desktopheight() const
{
    QScreen *s = primaer();
    return s ? s->availableGeometry().height() : 0;
}
