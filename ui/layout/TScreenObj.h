#pragma once

#include "TCoreObj.h"
#include "TSingleton.h"

#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Size and pixel density of the primary screen, in logical units.
class TScreenObj
    : public TCoreObj
    , public TSingleton<TScreenObj>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr const char kDienstName[] = "TScreenObj";
    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit TScreenObj(QObject *parent);
    ~TScreenObj() override;

    static TScreenObj *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE int width() const;
    Q_INVOKABLE int height() const;
    // 1 when there is no screen to ask.
    Q_INVOKABLE int pixelsperinch() const;
    Q_INVOKABLE int desktopleft() const;
    Q_INVOKABLE int desktoptop() const;
    Q_INVOKABLE int desktopwidth() const;
    Q_INVOKABLE int desktopheight() const;

    // Test seam: answer this size instead of the real screen's (empty: real).
    void setBildschirmgroesse(QSize s) { m_vorgabe = s; }

    bool allwindowlocked = false;
    QString spezialschrift;
    qint32 nLockWindow = 0;

private:
    QSize m_vorgabe;
};

inline TScreenObj &oScreen()
{
    return TScreenObj::dienst();
}
