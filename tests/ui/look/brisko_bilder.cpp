// brisko_bilder <folder> [--breite <px>] [--nur <screen>,...] [--logbuch <file>]
//               [--nacht] [--schrift <percent>]
//
// Writes a picture of every screen of the real window, <screen>-<width>.png,
// into folder: at 480 × 800 and at 1280 × 800, each size in a process of its
// own (the window arranges itself once per start), or only at --breite.
// A small fixed logbook, own data and histories, a fixed clock and no cursor
// blink make the pictures the same from run to run on one machine.
// --logbuch takes the pictures with that logbook instead (a large log).
// --nacht takes them in the night theme, --schrift with large text (100-150).
// Runs on $DISPLAY (e.g. Xvfb) when set, else offscreen (no shadows there).
// Exit code 0 when every picture was written, 1 otherwise.
#include "RegistryStore.h"
#include "TBildermacher.h"
#include "TDarstellung.h"
#include "TStationsDaten.h"
#include "Thaupt2win.h"
#include "Thauptwin.h"
#include "ToDates.h"
#include "UiTestUmgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimeZone>

#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(BriskoPlugin)

namespace {

constexpr int kHoehe = 800;

// Two stations worked before, one with umlauts, over two days.
const QStringList kLogbuch = {
    QStringLiteral("DL1AAA;01.12.2026;10:00;SSB;14,200;59;59;Anna;Berlin;JO62QM;D01;Dipol am Balkon;DK9XY;JO31AB"),
    QStringLiteral("OE2BBB;02.12.2026;11:15;CW;7,012;599;579;Bernd;Salzburg;JN67;;;DK9XY;JO31AB"),
    QStringLiteral("DK3ÄÖÜ;12.12.2026;18:40;FT8;3,573;-10;-12;Jürgen;Köln;JO30;G01;QSL via Büro;DK9XY;JO31AB"),
};

void schreibe(UiTestUmgebung &u, const QString &name, const QStringList &zeilen)
{
    if (!u.schreibeZeilen(name, zeilen))
        std::fprintf(stderr, "brisko_bilder: %s nicht geschrieben\n", qPrintable(name));
}

void festeDaten(UiTestUmgebung &u)
{
    schreibe(u, QStringLiteral("logbuch.csv"), kLogbuch);
    // Two backups for the backups screen.
    QDir(u.datenverzeichnis()).mkpath(QStringLiteral("Sicherungen"));
    schreibe(u, QStringLiteral("Sicherungen/logbuch-2026-12-02-111600.csv"), kLogbuch.mid(0, 2));
    schreibe(u, QStringLiteral("Sicherungen/logbuch-2026-12-12-184100.csv"), kLogbuch);
    schreibe(u, QStringLiteral("eigdaten.txt"), {QStringLiteral("DK9XY"), QStringLiteral("JO31AB")});
    schreibe(u, QStringLiteral("slast.txt"),
             {QStringLiteral("14,200"), QStringLiteral("SSB"), QStringLiteral("59"), QStringLiteral("59"),
              QStringLiteral("12.12.2026"), QStringLiteral("18:40")});
    schreibe(u, QStringLiteral("QFreq.txt"),
             {QStringLiteral("14,200"), QStringLiteral("7,012"), QStringLiteral("3,573")});
    schreibe(u, QStringLiteral("QMode.txt"), {QStringLiteral("SSB"), QStringLiteral("CW"), QStringLiteral("FT8")});
    schreibe(u, QStringLiteral("QRSTs.txt"), {QStringLiteral("59"), QStringLiteral("599")});
    schreibe(u, QStringLiteral("QRSTr.txt"), {QStringLiteral("59"), QStringLiteral("579")});
    schreibe(u, QStringLiteral("Qloc.txt"), {QStringLiteral("JO62QM"), QStringLiteral("JN67")});
    schreibe(u, QStringLiteral("QDOK.txt"), {QStringLiteral("D01"), QStringLiteral("G01")});
    schreibe(u, QStringLiteral("meincall.txt"), {QStringLiteral("DK9XY"), QStringLiteral("DK9XY/P")});
    schreibe(u, QStringLiteral("meinloc.txt"), {QStringLiteral("JO31AB"), QStringLiteral("JO31AC")});
    // For the import screen's preview: new QSOs, one the log has, one refused.
    schreibe(u, QStringLiteral("import.adi"),
             {QStringLiteral("<adif_ver:5>3.1.4 <eoh>"),
              QStringLiteral("<call:5>G4XYZ<qso_date:8>20261205<time_on:4>0930<mode:2>CW<band:3>40m<eor>"),
              QStringLiteral("<call:6>DL1AAA<qso_date:8>20261201<time_on:4>1000<mode:3>SSB<freq:6>14.200<eor>"),
              QStringLiteral("<call:6>SP9ABC<qso_date:8>20261206<time_on:6>101500<mode:4>MFSK<submode:3>FT4"
                             "<freq:6>14.080<name:6>Tomasz<eor>"),
              QStringLiteral("<call:5>F5ABC<qso_date:8>20261307<time_on:4>1200<mode:2>CW<freq:5>7.020<eor>")});
}

int beideGroessen(const QString &programm, const QStringList &rest)
{
    int rc = 0;
    for (int breite : {480, 1280}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(programm, QStringList(rest) << QStringLiteral("--breite") << QString::number(breite));
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            rc = 1;
    }
    return rc;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fputs("Aufruf: brisko_bilder ORDNER [--breite PX] [--nur SCHIRM,...] [--logbuch DATEI] [--nacht] "
                   "[--schrift PROZENT]\n",
                   stderr);
        return 2;
    }
    int breite = 0;
    QStringList nur;
    QString logbuch;
    QStringList rest{QString::fromLocal8Bit(argv[1])};
    bool nacht = false;
    QString schrift;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--nacht") == 0) {
            nacht = true;
            rest << QStringLiteral("--nacht");
        } else if (i + 1 < argc && std::strcmp(argv[i], "--breite") == 0) {
            breite = std::atoi(argv[++i]);
        } else if (i + 1 < argc && std::strcmp(argv[i], "--nur") == 0) {
            nur = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
            rest << QStringLiteral("--nur") << nur.join(QLatin1Char(','));
        } else if (i + 1 < argc && std::strcmp(argv[i], "--schrift") == 0) {
            schrift = QString::fromLocal8Bit(argv[++i]);
            rest << QStringLiteral("--schrift") << schrift;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--logbuch") == 0) {
            logbuch = QString::fromLocal8Bit(argv[++i]);
            rest << QStringLiteral("--logbuch") << logbuch;
        }
    }
    // The same platform, zone and language in every run. Shadows and effects
    // (dialog and drawer backgrounds, raised buttons) are drawn only on a
    // display (Xvfb will do); offscreen pictures lack them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            if (breite <= 0)
                std::fputs("brisko_bilder: kein DISPLAY: offscreen, ohne Schatten und Effekte\n", stderr);
        } else {
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    if (breite <= 0) {
        QCoreApplication app(argc, argv);
        QDir().mkpath(rest.constFirst());
        return beideGroessen(QCoreApplication::applicationFilePath(), rest);
    }

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brisko"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorvin"));
    // A cursor that does not blink is the same in every picture.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const QString ordner = rest.constFirst();
    if (!QDir().mkpath(ordner)) {
        std::fprintf(stderr, "brisko_bilder: Ordner %s nicht anlegbar\n", qPrintable(ordner));
        return 1;
    }

    UiTestUmgebung u;
    festeDaten(u);
    // The night theme is read when QML first asks for it.
    if (nacht)
        RegistryStore::writeValue(RegistryStore::Scope::User, TDarstellung::RegistryKey(), QStringLiteral("Nachtmodus"),
                                  1);
    if (!schrift.isEmpty())
        RegistryStore::writeValue(RegistryStore::Scope::User, TDarstellung::RegistryKey(),
                                  QStringLiteral("Schriftgroesse"), schrift);
    if (!logbuch.isEmpty() && !u.kopiereHerein(QFileInfo(logbuch).absoluteFilePath(), QStringLiteral("logbuch.csv"))) {
        std::fprintf(stderr, "brisko_bilder: %s nicht lesbar\n", qPrintable(logbuch));
        return 1;
    }
    oDates().setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(14, 30), QTimeZone::utc()));
    // The PC link only ever looks at loopback.
    UiTestUmgebung::linkAufLoopback(UiTestUmgebung::freierPort());
    // The program fills the screen: the screen is the window.
    u.bildschirm(breite, kHoehe);
    u.echteDialoge(true);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Brisko/qml/Main.qml")));
    auto *fenster =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!fenster) {
        std::fputs("brisko_bilder: das Programmfenster lädt nicht\n", stderr);
        return 1;
    }
    fenster->showNormal();
    fenster->setGeometry(0, 0, breite, kHoehe);
    QElapsedTimer t;
    t.start();
    while (!oHauptwin().inhaltBereit() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!oHauptwin().inhaltBereit() || fenster->width() != breite) {
        std::fprintf(stderr, "brisko_bilder: Fenster nicht bereit (Breite %d statt %d)\n", fenster->width(), breite);
        return 1;
    }

    // The statistics' countries come from the package's country file.
    TStationsDaten stationen(u.datenverzeichnis());
    stationen.LadeJetzt();
    oHaupt2win().StatistikCtrl().setStationsDaten(&stationen);

    TBildermacher macher(engine, *fenster, ordner, QSize(breite, kHoehe));
    const int fehlend = macher.alle(nur);
    if (fehlend > 0)
        std::fprintf(stderr, "brisko_bilder: %d Schirme bei %d px fehlerhaft\n", fehlend, breite);
    // The window's close question is not asked at the end of a picture run.
    oHauptwin().setBeenden(nullptr);
    return fehlend > 0 ? 1 : 0;
}
