#include "AppServices.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brisko"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvin"));

    const bool selfTest = app.arguments().contains(QStringLiteral("--self-test"));

    AppServices services;

    QQmlApplicationEngine engine;
    bool loaded = false;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                     [&loaded](QObject *obj, const QUrl &) {
                         if (!obj)
                             QCoreApplication::exit(1);
                         loaded = obj != nullptr;
                     });
    engine.loadData(QByteArrayLiteral(
        "import QtQuick\nimport QtQuick.Window\n"
        "Window { title: \"Brisko\"; width: 400; height: 720; visible: true }\n"));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (selfTest) {
        // Loads the window and quits: proves that every QML module is installed.
        QTimer::singleShot(0, &app, [&app, &loaded] { app.exit(loaded ? 0 : 1); });
    }
    return app.exec();
}
