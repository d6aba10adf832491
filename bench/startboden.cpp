// The floor of the start-up benchmark: a bare Qt Quick Controls window
// (Material style, a tool bar and one text field), from process start to its
// first frame. It prints that time and its peak resident size in the same
// form as brisko --first-frame-time, then quits.
#include "TProzessSpeicher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer seitStart;
    seitStart.start();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        QByteArrayLiteral("import QtQuick\n"
                          "import QtQuick.Controls\n"
                          "ApplicationWindow {\n"
                          "  width: 1280; height: 800; visibility: Window.Maximized; title: \"Boden\"\n"
                          "  header: ToolBar { Label { text: \"Boden\"; anchors.centerIn: parent } }\n"
                          "  TextField { anchors.centerIn: parent; width: 300; placeholderText: \"Call\" }\n"
                          "}\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *fenster = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!fenster)
        return 1;
    QObject::connect(fenster, &QQuickWindow::frameSwapped, &app, [&app, &seitStart] {
        const double ms = double(seitStart.nsecsElapsed()) / 1e6;
        std::printf("first frame %.1f ms, with the screens %.1f ms, peak %lld kB\n", ms, ms,
                    static_cast<long long>(TProzessSpeicher::SpitzeKb()));
        std::fflush(stdout);
        app.exit(0);
    });
    return app.exec();
}
