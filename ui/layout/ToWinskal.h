#pragma once

#include "TSingleton.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

enum class enumSkalMode : quint8 { eSkalModeNone = 0, eSkalModeWin7 = 1, eSkalModeWin10 = 2 };

class TScreenObj;

// Window scaling. Qt Quick scales everything itself, so the conversions
// return their input; only the screen resolution is read.
class ToWinskal
    : public QObject
    , public TSingleton<ToWinskal, TScreenObj>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr const char kDienstName[] = "ToWinskal";
    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit ToWinskal(QObject *parent);
    ~ToWinskal() override;

    static ToWinskal *create(QQmlEngine *, QJSEngine *);

    void InitHighDPI();
    // Pixels per inch, read from TScreenObj on first use.
    Q_INVOKABLE int getBildschirmAufloesung();
    // True above 96 pixels per inch.
    Q_INVOKABLE bool vergroessert();

    [[nodiscard]] static double Screen2Wertalt(double w) { return w; }
    [[nodiscard]] static double Wert2Screenalt(double w) { return w; }
    [[nodiscard]] static double Wert2Screenalt2(double w) { return w; }
    [[nodiscard]] static double Wert2Screenalt10(double w) { return w; }
    [[nodiscard]] static double Screen2Wertalt10(double w) { return w; }
    [[nodiscard]] static double Screen2Wertalt2(double w) { return w; }
    [[nodiscard]] static double Screen2Wertalt0(double w) { return w; }
    [[nodiscard]] static double Wert2ScreenX(double w) { return w; }
    [[nodiscard]] static double Screen2WertX(double w) { return w; }
    [[nodiscard]] static int ScaleForm(QObject *) { return 0; }
    [[nodiscard]] static int Skal10(QObject *) { return 0; }
    void AfterMonitorDpiChanged() { }

    qint32 Bildschirmaufloesung = 0;
    enumSkalMode SkalMode = enumSkalMode::eSkalModeNone;
    bool GlobFontScaleVonWindows = false;
};

inline ToWinskal &oWinskal()
{
    return ToWinskal::dienst();
}
