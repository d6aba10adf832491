/*
 * Drives the real program window through each of its screens and saves a PNG of each one. schirme
 * builds an ordered list of named screens, each with a step that opens it through the window's
 * operations, a QML snippet or simulated taps and keys. alle walks that list, resets with
 * grundzustand before each screen and hands it to nimm. nimm starts the step from a zero-delay
 * timer and grabs the window every 100 ms until two grabs match, then writes the file via
 * speichere and answers any open dialog. Every failed step goes through fehlschlag, which counts
 * into m_fehler and flags the current screen in m_schirmFehler.
 */
#include "TBildermacher.h"

#include "TSicherungenCtrl.h"
#include "Thaupt2win.h"
#include "Thauptwin.h"
#include "ToSetups.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The first item below (and including) root with that objectName that a
// person can see.
QQuickItem *suche(QQuickItem *root, const QString &name)
{
    // An invisible item hides its whole subtree, so a match inside a closed popup or page is never
    // returned; a null root ends the search.
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Depth first in childItems order: when two visible items share the name, the first one
    // reached wins.
    for (QQuickItem *k : root->childItems()) {
        if (QQuickItem *t = suche(k, name))
            return t;
    }
    return nullptr;
}

// The format must hold exactly two %s; b defaults to empty for formats that print a blank second
// field. Flushing makes each line appear at once.
void meldung(const char *format, const QString &a, const QString &b = {})
{
    std::fprintf(stderr, format, qPrintable(a), qPrintable(b));
    std::fflush(stderr);
}

} // namespace

TBildermacher::TBildermacher(QQmlEngine &engine, QQuickWindow &fenster, const QString &ordner, QSize groesse)
    : m_engine(engine)
    , m_fenster(fenster)
    , m_ordner(ordner)
    , m_groesse(groesse)
{
    // A QML error on any screen (an unknown name, a failed binding) fails the
    // run: such a screen still draws, only wrong.
    connect(&m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &liste) {
        // Each warning in a batch is its own failure, charged to the screen m_schirm names at that
        // moment, or to the ground state when it is empty.
        for (const QQmlError &w : liste)
            fehlschlag(QStringLiteral("QML-Warnung: ") + w.toString());
    });
}

// Every screen and how a person (or the window's named operation) opens it.
// Screens that type or answer come last: what they leave behind changes no
// earlier picture.
QList<TBildermacher::Schirm> TBildermacher::schirme()
{
    // The window object is fetched each time a step runs rather than once while the list is built.
    auto haupt2 = [] { return &oHaupt2win(); };
    auto gegenstation = [haupt2] { haupt2()->lqsoweiterClick(); };
    // Clicks the range box only when it is not checked yet, so it ends up checked whatever an
    // earlier screen left behind.
    auto bereich = [this, haupt2] {
        haupt2()->StartExport();
        // The screen keeps its choice from an earlier picture.
        if (!warteAuf(QStringLiteral("cbExportBereich"))
            || !finde(QStringLiteral("cbExportBereich"))->property("checked").toBool())
            klick(QStringLiteral("cbExportBereich"));
    };
    // A picker's box (its drop-down button) and, for the date kinds, its
    // calendar (a tap into the field).
    auto box = [this](const QString &picker) {
        // Each call returns a fresh step for one picker: tap its Btn child, then wait for
        // ListBoxAuswahl so the picture shows the open list.
        return [this, picker] {
            klick(picker, QStringLiteral("Btn"));
            warteAuf(QStringLiteral("ListBoxAuswahl"));
        };
    };
    auto kalender = [this](const QString &picker) { return [this, picker] { klick(picker, QStringLiteral("Edit")); }; };
    // Both steps are captured by copy, so the chained step outlives the local lambdas it was made
    // from.
    auto dann = [](std::function<void()> a, std::function<void()> b) {
        return [a, b] {
            a();
            b();
        };
    };
    auto eigdaten = [haupt2] { haupt2()->ShowEigDaten(); };

    QList<Schirm> l;
    // The ground state already shows the entry's first page, so there is nothing to open.
    l.append({QStringLiteral("eingabe-qsodaten"), [] {}});
    l.append({QStringLiteral("eingabe-gegenstation"), gegenstation});
    l.append({QStringLiteral("eingabe-bemerkungen"), [haupt2] {
                  haupt2()->lqsoweiterClick();
                  haupt2()->lqsoweiterClick();
              }});
    // The property is set on the QML side by name, so a rename there shows up as a failed step and
    // not as a compile error.
    l.append({QStringLiteral("eingabe-optionen"),
              [this] { qml(QStringLiteral("Thaupt2win.MultiViewLEEinstellungenOffen = true")); }});
    l.append({QStringLiteral("menue"), [this] { qml(QStringLiteral("Thauptwin.drawerOffen = true")); }});

    // The date kinds have no drop-down button: a tap opens their calendar.
    for (const char *p : {"Freq", "Mode", "RSTs", "UTC"})
        l.append({QStringLiteral("auswahl-") + QString::fromLatin1(p).toLower(),
                  box(QStringLiteral("comboedit") + QString::fromLatin1(p))});
    // These pickers sit on the remote station's page, which is opened first; e.g. "RSTr" gives the
    // screen auswahl-rstr, which taps comboeditRSTr's Btn.
    for (const char *p : {"RSTr", "Loc", "Dok"})
        l.append({QStringLiteral("auswahl-") + QString::fromLatin1(p).toLower(),
                  dann(gegenstation, box(QStringLiteral("comboedit") + QString::fromLatin1(p)))});
    // These pickers sit on the own-data screen, which is opened before the box is tapped.
    for (const char *p : {"MeinCall", "MeinLoc"})
        l.append({QStringLiteral("auswahl-") + QString::fromLatin1(p).toLower(),
                  dann(eigdaten, box(QStringLiteral("comboedit") + QString::fromLatin1(p)))});
    l.append({QStringLiteral("kalender-datum"), kalender(QStringLiteral("comboeditDatum"))});
    l.append({QStringLiteral("kalender-utc"), kalender(QStringLiteral("comboeditUTC"))});
    // The export range calendars are only reachable with the range box checked, hence bereich
    // before the tap into the field.
    l.append({QStringLiteral("kalender-exportvon"), dann(bereich, kalender(QStringLiteral("comboeditExportVon")))});
    l.append({QStringLiteral("kalender-exportbis"), dann(bereich, kalender(QStringLiteral("comboeditExportBis")))});

    l.append({QStringLiteral("liste"), [haupt2] { haupt2()->StartQSOListe(); }});
    l.append({QStringLiteral("ansicht"), [haupt2] {
                  haupt2()->StartQSOListe();
                  haupt2()->ShowQSOAnsicht();
              }});
    // The QSO view's F12 changes its QSO.
    l.append({QStringLiteral("aendern"), [haupt2] {
                  haupt2()->StartQSOListe();
                  haupt2()->ShowQSOAnsicht();
                  // F12 goes through the main window's key handler directly rather than as a key
                  // event on the window.
                  oHauptwin().FormKeyUp(Qt::Key_F12);
              }});
    l.append({QStringLiteral("export"), [haupt2] { haupt2()->StartExport(); }});
    l.append({QStringLiteral("export-letztes"), [this, haupt2] {
                  haupt2()->StartExport();
                  klick(QStringLiteral("cbExportLetztesQSO"));
              }});
    l.append({QStringLiteral("export-bereich"), bereich});
    l.append({QStringLiteral("eigdaten"), eigdaten});
    // The backups read, the newest chosen.
    l.append({QStringLiteral("sicherungen"), [haupt2] {
                  // Each Warte is followed by processEvents so results queued by the backup
                  // service reach the list before eintraege is read and before the picture. With
                  // no entries nothing is chosen.
                  haupt2()->Oeffne(Thaupt2win::Bildschirm::Sicherungen);
                  TSicherungenCtrl &c = TSicherungenCtrl::dienst();
                  c.Warte();
                  QCoreApplication::processEvents();
                  if (!c.eintraege().isEmpty())
                      c.waehle(c.eintraege().constFirst().toMap().value(QStringLiteral("name")).toString());
                  c.Warte();
                  QCoreApplication::processEvents();
              }});
    // Counted off the screen thread: the picture waits for the figures. The
    // lower sections are scrolled to the top of the screen.
    auto statistik = [haupt2] {
        // At most 100 rounds of Warte plus up to 50 ms of events; if bereit never turns true, the
        // loop simply ends and nimm photographs whatever is shown.
        haupt2()->Oeffne(Thaupt2win::Bildschirm::Statistik);
        TStatistikCtrl &c = haupt2()->StatistikCtrl();
        for (int i = 0; i < 100 && !c.bereit(); ++i) {
            c.Warte();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    };
    auto statistikBis = [this, statistik](const QString &abschnitt) {
        return [this, statistik, abschnitt] {
            // Scrolls the statistics flickable so the section's top sits 8 px below the screen's
            // top, clamped to 0..contentHeight−height; e.g. oben 900, contentHeight 1600, height
            // 700 gives max 900 and contentY 892.
            statistik();
            warteAuf(abschnitt);
            // The sections take their height from the figures first.
            warte(300);
            auto *fl = finde(QStringLiteral("flStatistik"));
            QQuickItem *ziel = finde(abschnitt);
            // The failure is reported and the scroll left as it is; the picture is still taken.
            if (!fl || !ziel)
                return fehlschlag(QStringLiteral("kein ") + abschnitt);
            const qreal oben = ziel->mapToItem(fl->property("contentItem").value<QQuickItem *>(), QPointF()).y();
            const qreal max = fl->property("contentHeight").toReal() - fl->height();
            fl->setProperty("contentY", std::max(0.0, std::min(oben - 8, max)));
        };
    };
    l.append({QStringLiteral("statistik"), statistik});
    l.append({QStringLiteral("statistik-monate"), statistikBis(QStringLiteral("abschnittMonate"))});
    l.append({QStringLiteral("statistik-laender"), statistikBis(QStringLiteral("abschnittLaenderJeBand"))});
    l.append({QStringLiteral("infos"), [haupt2] { haupt2()->ShowInfos(); }});
    l.append({QStringLiteral("hilfe"), [haupt2] {
                  haupt2()->ShowInfos();
                  haupt2()->ShowHilfe();
              }});
    l.append({QStringLiteral("kontakt"), [haupt2] {
                  haupt2()->ShowInfos();
                  haupt2()->ShowKontakt();
              }});
    l.append({QStringLiteral("datenschutz"), [haupt2] {
                  haupt2()->ShowInfos();
                  haupt2()->ShowDatenschutz();
              }});
    l.append({QStringLiteral("impressum"), [haupt2] {
                  haupt2()->ShowInfos();
                  haupt2()->ShowImpressum();
              }});

    // The ADIF import from the side menu: empty, and with the preview of
    // the fixture file in the data folder (brisko_bilder.cpp).
    auto adifImport = [] { oHauptwin().ListViewHauptmenueItemClick(int(TMenuePunkt::ADIFImport)); };
    // Opens the import as a tap on that side-menu entry would, by its TMenuePunkt index.
    l.append({QStringLiteral("adif-import"), adifImport});
    l.append({QStringLiteral("adif-import-dateiwahl"), [this, adifImport] {
                  adifImport();
                  klick(QStringLiteral("btnDateiWaehlen"));
                  // Gives the file chooser time to appear before nimm starts comparing grabs.
                  warte(500);
              }});
    l.append({QStringLiteral("adif-import-vorschau"), [this, adifImport] {
                  adifImport();
                  TADIFImportCtrl &c = oHaupt2win().ImportCtrl();
                  // Pruefe reads the import.adi written into the data folder, and WarteAufEnde
                  // waits until that check is done, so the preview is filled before the grab.
                  c.setPfad(oSetups().DirDaten() + QStringLiteral("import.adi"));
                  c.Pruefe();
                  c.WarteAufEnde();
                  warte(200);
              }});

    // The PC link: the status bar under the entry, and the notice layer
    // over the export that the app logbook send shows.
    l.append(
        {QStringLiteral("pc-status"), [this] { qml(QStringLiteral("TTetheringLeiste.form.TetheringShowHinweis()")); }});
    l.append({QStringLiteral("pc-hinweis"), [haupt2] {
                  haupt2()->StartExport();
                  haupt2()->ShowAppLogbuchHinweis();
              }});

    // Dialogs, each answered so that nothing is written.
    l.append({QStringLiteral("frage-beenden"), [] { oHauptwin().FormCloseQuery(); }});
    // The list's first tool button deletes the marked QSO after asking.
    l.append({QStringLiteral("frage-loeschen"), [haupt2] {
                  // Opening the list and pressing its first tool button raises the delete
                  // question, which nimm photographs and then answers with the default 7.
                  haupt2()->StartQSOListe();
                  haupt2()->ToolBtn1click();
              }});
    // The options panel slides in; the 300 ms wait lets the entry reach its final place before the
    // tap.
    l.append({QStringLiteral("frage-vorgabe-leeren"), [this] {
                  qml(QStringLiteral("Thaupt2win.MultiViewLEEinstellungenOffen = true"));
                  warte(300);
                  klick(QStringLiteral("liQSOEingabeLeeren"));
              }});
    l.append({QStringLiteral("liste-suche"), [this, haupt2] {
                  haupt2()->StartQSOListe();
                  klick(QStringLiteral("eLogbuchSuche"));
                  // Ctrl+A selects whatever the field holds, so the typed text replaces it instead
                  // of adding to it.
                  taste(Qt::Key_A, Qt::ControlModifier);
                  tippe(QStringLiteral("OE"));
              }});
    l.append({QStringLiteral("eingabe-call"), [this] {
                  klick(QStringLiteral("eCall"));
                  taste(Qt::Key_A, Qt::ControlModifier);
                  tippe(QStringLiteral("DL1AAA"));
              }});
    // "Ja" goes on to the remote station's page instead of saving.
    Schirm speichern{QStringLiteral("frage-gegenstation"), [this] {
                         klick(QStringLiteral("eCall"));
                         taste(Qt::Key_A, Qt::ControlModifier);
                         tippe(QStringLiteral("OE3ÄÖÜ"));
                         // The second tool button tries to save; with this call in the field a
                         // question opens, and nimm photographs it.
                         oHaupt2win().ToolBtn2click();
                     }};
    // nimm then taps meldungKnopf6 instead of the default 7 to close this dialog.
    speichern.antwort = 6;
    l.append(speichern);
    return l;
}

// A screen counts once in the result however many failures it had; m_fehler keeps the full count.
int TBildermacher::alle(const QStringList &nur)
{
    int fehlend = 0;
    for (const Schirm &s : schirme()) {
        // An empty nur takes every screen; names in nur that match no screen are skipped without a
        // report.
        if (!nur.isEmpty() && !nur.contains(s.name))
            continue;
        m_schirm = s.name;
        m_schirmFehler = false;
        // Each screen starts from the same ground state, so the order of the list affects the
        // pictures only through what grundzustand cannot undo.
        grundzustand();
        if (!nimm(s) || m_schirmFehler)
            ++fehlend;
    }
    // Cleared first, so failures during the final reset are reported as "(Grundzustand)".
    m_schirm.clear();
    grundzustand();
    return fehlend;
}

void TBildermacher::grundzustand()
{
    // A box or calendar left open closes as a person closes it.
    if (QQuickItem *z = finde(QStringLiteral("btnAuswahlZurueck")))
        klick(z->objectName());
    // The month grid or hour list of an open calendar closes with Escape.
    for (const char *k : {"monatsgitter", "stunden"}) {
        if (finde(QString::fromLatin1(k)))
            taste(Qt::Key_Escape);
    }
    // Up to five stacked dialogs are answered, each with the least-changing button, waiting 300 ms
    // for each to close.
    for (int i = 0; i < 5; ++i) {
        QQuickItem *k = dialogKnopf(7);
        if (!k)
            break;
        QTest::mouseClick(&m_fenster, Qt::LeftButton, {}, k->mapToScene(k->boundingRect().center()).toPoint());
        wegVomFenster();
        warte(300);
    }
    // Closes the drawer and the options panel before returning to the entry.
    qml(QStringLiteral("Thauptwin.drawerOffen = false; Thaupt2win.MultiViewLEEinstellungenOffen = false"));
    oHaupt2win().StartQSOEingabe();
    // A drawer still sliding out would take the next screen's first tap.
    QImage vorher;
    // Grabs every 100 ms for at most 3 s until two grabs match; the first grab is compared with a
    // null image, so at least two grabs are taken.
    for (int i = 0; i < 30; ++i) {
        warte(100);
        const QImage jetzt = m_fenster.grabWindow();
        if (jetzt == vorher)
            break;
        vorher = jetzt;
    }
}

bool TBildermacher::nimm(const Schirm &s)
{
    bool geoeffnet = false;
    bool fertig = false;
    QImage letztes;
    QElapsedTimer seit;
    QTimer abfrage;
    abfrage.setInterval(100);
    // Runs in whichever event loop is active, also a modal dialog's.
    connect(&abfrage, &QTimer::timeout, this, [&] {
        if (fertig)
            return;
        QQuickItem *knopf = dialogKnopf(s.antwort);
        // Nothing happens until the open step has returned, or until a dialog shows up while that
        // step is still blocked in a modal loop.
        if (!geoeffnet && !knopf)
            return;
        if (!seit.isValid())
            seit.start();
        // The 300 ms settling time counts from the first tick after the screen was opened or the
        // dialog appeared.
        if (seit.elapsed() < 300)
            return;
        // Converting both grabs to RGB32 lets the equality check compare pixels in a single
        // format.
        const QImage bild = m_fenster.grabWindow().convertToFormat(QImage::Format_RGB32);
        const bool ruhig = !letztes.isNull() && bild == letztes;
        letztes = bild;
        // Saved once two grabs 100 ms apart match, e.g. at about 400 ms; after 5 s the current
        // grab is saved anyway and a failure is reported.
        if (!ruhig && seit.elapsed() < 5000)
            return;
        if (!ruhig)
            fehlschlag(QStringLiteral("kommt nicht zur Ruhe (Animation?)"));
        // Set before saving and clicking, so any later tick returns at once.
        fertig = true;
        speichere(s.name, bild);
        // Answering closes a modal dialog, which lets a blocked open step return and set
        // geoeffnet.
        if (knopf) {
            QTest::mouseClick(&m_fenster, Qt::LeftButton, {},
                              knopf->mapToScene(knopf->boundingRect().center()).toPoint());
            wegVomFenster();
        }
    });
    abfrage.start();
    // Starts the step from the event loop driven below, so if it opens a modal dialog, that
    // dialog's own loop keeps firing abfrage.
    QTimer::singleShot(0, this, [&] {
        s.oeffnen();
        geoeffnet = true;
    });
    QElapsedTimer gesamt;
    gesamt.start();
    // At most 20 s per screen.
    while (!(fertig && geoeffnet) && gesamt.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    abfrage.stop();
    if (!fertig || !geoeffnet)
        fehlschlag(QStringLiteral("nicht fertig geworden"));
    return fertig;
}

QQuickItem *TBildermacher::dialogKnopf(int bevorzugt)
{
    if (!finde(QStringLiteral("meldungTitel")) && !finde(QStringLiteral("meldungText")))
        return nullptr;
    // The preferred answer, else the one that changes least.
    for (int code : {bevorzugt, 7, 2, 1, 6}) {
        if (QQuickItem *k = finde(QStringLiteral("meldungKnopf") + QString::number(code)))
            return k;
    }
    return nullptr;
}

bool TBildermacher::speichere(const QString &name, const QImage &bild)
{
    // E.g. screen "menue" at width 480 becomes <ordner>/menue-480.png.
    const QString datei =
        QDir(m_ordner).filePath(name + QLatin1Char('-') + QString::number(m_groesse.width()) + QStringLiteral(".png"));
    if (bild.isNull() || !bild.save(datei, "PNG")) {
        fehlschlag(QStringLiteral("kann ") + datei + QStringLiteral(" nicht schreiben"));
        return false;
    }
    // Each written path goes to stdout, one per line; failures go to stderr.
    std::printf("%s\n", qPrintable(datei));
    std::fflush(stdout);
    return true;
}

void TBildermacher::warte(int ms)
{
    QElapsedTimer t;
    t.start();
    // Keeps processing events while waiting, so animations, timers and loaders advance.
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QQuickItem *TBildermacher::finde(const QString &name, const QString &kind)
{
    QQuickItem *root = m_fenster.contentItem();
    // Climbs to the topmost ancestor, so items placed under the same top item next to the content
    // item are searched too.
    while (root && root->parentItem())
        root = root->parentItem();
    QQuickItem *t = suche(root, name);
    if (t && !kind.isEmpty())
        t = suche(t, kind);
    return t;
}

bool TBildermacher::klick(const QString &name, const QString &kind)
{
    // A screen made on first use lays out after its items exist: a tap
    // right away would land where the control is not yet.
    const bool daGewesen = finde(name, kind) != nullptr;
    if (!warteAuf(name, kind))
        return false;
    // The 200 ms wait happens only when the item was not there before the first lookup.
    if (!daGewesen)
        warte(200);
    QQuickItem *t = finde(name, kind);
    const QPoint p = t->mapToScene(t->boundingRect().center()).toPoint();
    // A point outside the window would miss the control, so the step fails instead of tapping.
    if (!QRect(QPoint(0, 0), m_fenster.size()).contains(p)) {
        fehlschlag(name + QLatin1Char('/') + kind + QStringLiteral(" liegt außerhalb des Fensters"));
        return false;
    }
    QTest::mouseClick(&m_fenster, Qt::LeftButton, {}, p);
    wegVomFenster();
    warte(100);
    return true;
}

void TBildermacher::wegVomFenster()
{
    // No hover highlight of the last tapped control in the picture.
    QTest::mouseMove(&m_fenster, QPoint(-1, -1));
}

void TBildermacher::tippe(const QString &text)
{
    for (const QChar c : text) {
        const QChar g = c.toUpper();
        // Only ASCII letters and digits get a key code, taken from the uppercase letter because
        // Qt's letter keys use uppercase codes. The event text keeps the original character, so
        // "Ä" is sent as Key_unknown with text "Ä".
        const auto key = g.unicode() < 0x80 && g.isLetterOrNumber() ? Qt::Key(g.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &m_fenster, key, QString(c), Qt::NoModifier);
    }
    warte(100);
}

void TBildermacher::taste(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(&m_fenster, key, mods);
    warte(100);
}

bool TBildermacher::warteAuf(const QString &name, const QString &kind)
{
    QElapsedTimer t;
    t.start();
    // Polls every 20 ms; the lookup also requires every ancestor to be visible.
    while (!finde(name, kind)) {
        if (t.elapsed() > 3000) {
            fehlschlag(name + (kind.isEmpty() ? QString() : QLatin1Char('/') + kind)
                       + QStringLiteral(" nicht gefunden"));
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool TBildermacher::qml(const QString &code)
{
    QQmlComponent c(&m_engine);
    // The code becomes the body of lauf() in a small component that imports the program's module;
    // the fixed URL gives error messages a file name.
    c.setData(
        QStringLiteral("import QtQuick\nimport Brisko\nQtObject { function lauf() {\n%1\n} }\n").arg(code).toUtf8(),
        QUrl(QStringLiteral("file:///brisko_bilder/Schritt.qml")));
    // The unique_ptr deletes the created object on every return path.
    std::unique_ptr<QObject> o(c.create());
    if (!o) {
        fehlschlag(QStringLiteral("QML: ") + c.errorString().trimmed());
        return false;
    }
    int warnungen = 0;
    // Counts only warnings raised while lauf runs; the constructor's own handler also reports each
    // of them.
    const auto verbindung = connect(&m_engine, &QQmlEngine::warnings, this,
                                    [&warnungen](const QList<QQmlError> &w) { warnungen += int(w.size()); });
    QMetaObject::invokeMethod(o.get(), "lauf");
    disconnect(verbindung);
    if (warnungen > 0) {
        fehlschlag(QStringLiteral("QML-Schritt scheitert: ") + code);
        return false;
    }
    return true;
}

void TBildermacher::fehlschlag(const QString &was)
{
    // Every failure counts in m_fehler and marks the current screen for alle.
    ++m_fehler;
    m_schirmFehler = true;
    meldung("brisko_bilder: %s: %s\n", m_schirm.isEmpty() ? QStringLiteral("(Grundzustand)") : m_schirm, was);
}
