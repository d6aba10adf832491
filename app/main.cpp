#include "AppServices.h"

#include "ErrorReport.h"
#include "TADIFImportBefehl.h"
#include "TBefehlszeile.h"
#include "TProzessSpeicher.h"
#include "TSignalBeender.h"
#include "TWebOberflaeche.h"
#include "TWebObj.h"
#include "Thauptwin.h"
#include "ToMessages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <iterator>
#include <memory>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

namespace {

// Pause between two screens, so that the last one has settled (its
// slide-out, a list still loading).
constexpr int kRuhe = 400;
// Milliseconds after which the background work starts even without a frame.
constexpr int kHintergrundSpaetestens = 2000;

// The menu's screens besides the entry.
constexpr TMenuePunkt punkte[] = {TMenuePunkt::QSOListe,      TMenuePunkt::Export,    TMenuePunkt::ADIFImport,
                                  TMenuePunkt::EigeneAngaben, TMenuePunkt::Statistik, TMenuePunkt::Sicherungen,
                                  TMenuePunkt::Infos};

// For the start-up benchmark (--open-time): opens the menu's screens one
// after the other, each from the entry, and prints the milliseconds from the
// menu click to the first frame that shows it; then quits.
void oeffneNaechsten(QGuiApplication &app, Thauptwin &hauptwin, QQuickWindow *fenster, int nr)
{
    if (nr >= int(std::size(punkte))) {
        app.exit(0);
        return;
    }
    hauptwin.ListViewHauptmenueItemClick(static_cast<int>(TMenuePunkt::QSOEingabe));
    QTimer::singleShot(kRuhe, &app, [&app, &hauptwin, fenster, nr] {
        auto uhr = std::make_shared<QElapsedTimer>();
        auto verbindung = std::make_shared<QMetaObject::Connection>();
        *verbindung = QObject::connect(
            fenster, &QQuickWindow::frameSwapped, &app, [&app, &hauptwin, fenster, nr, uhr, verbindung] {
                QObject::disconnect(*verbindung);
                std::printf("open %d %.1f ms\n", static_cast<int>(punkte[nr]), double(uhr->nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QTimer::singleShot(kRuhe, &app,
                                   [&app, &hauptwin, fenster, nr] { oeffneNaechsten(app, hauptwin, fenster, nr + 1); });
            });
        uhr->start();
        hauptwin.ListViewHauptmenueItemClick(static_cast<int>(punkte[nr]));
        // A screen that changes nothing on the window still gets its frame.
        fenster->update();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int rc = TBefehlszeile::ohneFenster(argc, argv); rc >= 0)
        return rc;
    // Needs no display: handled before any GUI object exists.
    if (TADIFImportBefehl::Angefordert(argc, argv))
        return TADIFImportBefehl::Ausfuehren(argc, argv);
    QElapsedTimer seitStart;
    seitStart.start();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brisko"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvin"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Brisko"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quorvin.Brisko"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Brisko/qml/images/brisko.svg")));

    const bool selfTest = app.arguments().contains(QStringLiteral("--self-test"));

    // Logout, `kill` and Ctrl+C quit as "Ja" to "App beenden?" does; set up
    // before the data folder's lock is taken, so that it is always removed.
    TSignalBeender signale;
    QObject::connect(&signale, &TSignalBeender::beendenAngefordert, &app, [] {
        if (Thauptwin *hauptwin = Thauptwin::vorhanden())
            hauptwin->BeendenOhneFrage();
        else
            QCoreApplication::exit(1);
    });

    // The background work waits for the window's first frame (below), so
    // that it does not share the processor with the start.
    AppServices services(AppServices::Hintergrund::Spaeter);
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
            "    Button { text: \"OK\"; font.capitalization: Font.MixedCase\n"
            "      Layout.alignment: Qt.AlignRight; onClicked: Qt.quit() } } }\n"));
        if (!notice.rootObjects().isEmpty())
            app.exec();
        return 1;
    }

    // The window's dialogs and the two forms; the engine comes last so that
    // it goes first.
    services.erstelleFenster();
    Thauptwin &hauptwin = oHauptwin();

    QQmlApplicationEngine engine;
    int warnungen = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &app,
                     [&warnungen](const QList<QQmlError> &liste) { warnungen += int(liste.size()); });
    bool loaded = false;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&loaded](QObject *obj, const QUrl &) {
        if (!obj)
            QCoreApplication::exit(1);
        loaded = obj != nullptr;
    });
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Brisko/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "Brisko: das Programmfenster konnte nicht geladen werden.\n");
        return 1;
    }
    // The window's first show queued the content form: made now that the
    // window has loaded, before any other event, so its first frame shows
    // the entry.
    QCoreApplication::sendPostedEvents(&hauptwin, QEvent::MetaCall);

    // The background work starts once the first frame with the entry is
    // shown, or after kHintergrundSpaetestens if the window never draws
    // (hidden or minimised at start).
    if (auto *fenster = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
        auto verbindung = std::make_shared<QMetaObject::Connection>();
        *verbindung = QObject::connect(fenster, &QQuickWindow::frameSwapped, &app, [&services, &hauptwin, verbindung] {
            if (!hauptwin.inhaltBereit())
                return;
            QObject::disconnect(*verbindung);
            services.starteHintergrund();
        });
    }
    QTimer::singleShot(kHintergrundSpaetestens, &app, [&services] { services.starteHintergrund(); });

    // Errors the program cannot handle where they happen, and the web
    // object's notices, are shown in the window from now on.
    ErrorReport::setHandler([](const QString &text) { oMessages().Fehler(text); });
    TWebOberflaeche webOberflaeche;
    oWeb().setOberflaeche(&webOberflaeche);

    if (selfTest) {
        // Loads the window and opens every screen of the menu once (they
        // are made on first opening), then quits: fails on a QML error or
        // warning.
        QTimer::singleShot(0, &app, [&hauptwin] {
            for (const TMenuePunkt p : punkte)
                hauptwin.ListViewHauptmenueItemClick(static_cast<int>(p));
            hauptwin.ListViewHauptmenueItemClick(static_cast<int>(TMenuePunkt::QSOEingabe));
        });
        QTimer::singleShot(800, &app, [&app, &loaded, &hauptwin, &warnungen] {
            const bool icon = !QGuiApplication::windowIcon().isNull();
            const bool ok = loaded && hauptwin.inhaltBereit() && warnungen == 0 && icon;
            if (!ok)
                std::fprintf(stderr, "Brisko: Selbsttest fehlgeschlagen (%d QML-Warnungen%s)\n", warnungen,
                             icon ? "" : ", kein Programmsymbol");
            hauptwin.setBeenden(nullptr);
            app.exit(ok ? 0 : 1);
        });
    }
    if (app.arguments().contains(QStringLiteral("--first-frame-time"))) {
        // For the start-up benchmark: prints the milliseconds from here to
        // the first frame and to the first frame that shows the screens, and
        // the peak memory, then quits; with --open-time it first opens every
        // screen of the menu once (see oeffneNaechsten).
        auto *fenster = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (!fenster) {
            std::fprintf(stderr, "Brisko: kein Fenster.\n");
            return 1;
        }
        auto erstes = std::make_shared<double>(-1);
        auto gemeldet = std::make_shared<bool>(false);
        const bool oeffneAlle = app.arguments().contains(QStringLiteral("--open-time"));
        QObject::connect(fenster, &QQuickWindow::frameSwapped, &app,
                         [&app, &hauptwin, &seitStart, erstes, gemeldet, oeffneAlle, fenster] {
                             const double ms = double(seitStart.nsecsElapsed()) / 1e6;
                             if (*erstes < 0)
                                 *erstes = ms;
                             // A frame may still come before the loop ends.
                             if (!hauptwin.inhaltBereit() || *gemeldet)
                                 return;
                             *gemeldet = true;
                             std::printf("first frame %.1f ms, with the screens %.1f ms, peak %lld kB\n", *erstes, ms,
                                         static_cast<long long>(TProzessSpeicher::SpitzeKb()));
                             std::fflush(stdout);
                             hauptwin.setBeenden(nullptr);
                             if (!oeffneAlle)
                                 app.exit(0);
                             else
                                 QTimer::singleShot(kRuhe, &app, [&app, &hauptwin, fenster] {
                                     oeffneNaechsten(app, hauptwin, fenster, 0);
                                 });
                         });
    }
    const int rc = app.exec();
    oWeb().setOberflaeche(nullptr);
    ErrorReport::setHandler(nullptr);
    oMessages().setDialogService(nullptr);
    return rc;
}
