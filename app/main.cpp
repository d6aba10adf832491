#include "AppServices.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QUrl>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brisko"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvin"));

    const bool selfTest = app.arguments().contains(QStringLiteral("--self-test"));

    AppServices services;
    if (!services.datenverzeichnisFrei()) {
        qCritical("%s", qPrintable(services.sperrMeldung()));
        if (selfTest)
            return 1;
        // Tell the user in a small window, then leave without touching any file.
        QQmlApplicationEngine notice;
        notice.setInitialProperties({{QStringLiteral("meldung"), services.sperrMeldung()}});
        notice.loadData(QByteArrayLiteral(
            "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
            "ApplicationWindow { required property string meldung\n"
            "  title: \"Brisko\"; width: 420; height: 180; visible: true\n"
            "  ColumnLayout { anchors.fill: parent; anchors.margins: 16; spacing: 12\n"
            "    Label { text: meldung; wrapMode: Text.Wrap; Layout.fillWidth: true; Layout.fillHeight: true }\n"
            "    Button { text: \"OK\"; Layout.alignment: Qt.AlignRight; onClicked: Qt.quit() } } }\n"));
        if (!notice.rootObjects().isEmpty())
            app.exec();
        return 1;
    }

    QQmlApplicationEngine engine;
    bool loaded = false;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                     [&loaded](QObject *obj, const QUrl &) {
                         if (!obj)
                             QCoreApplication::exit(1);
                         loaded = obj != nullptr;
                     });
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Brisko/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (selfTest) {
        // Loads the window and quits: proves that every QML module is installed.
        QTimer::singleShot(0, &app, [&app, &loaded] { app.exit(loaded ? 0 : 1); });
    }
    return app.exec();
}
