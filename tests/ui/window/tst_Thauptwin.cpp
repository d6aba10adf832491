// The main window and the content form without a window: arrangements, tool
// bar rules, back steps through every screen, keys and the close question.
#include "UiTestUmgebung.h"

#include "TAppComboBox.h"
#include "TAppComboBoxTabelle.h"
#include "TKnopf.h"
#include "Thaupt2win.h"
#include "Thauptwin.h"
#include "ToMessages.h"

#include <QSignalSpy>
#include <QtTest>

// Drives the shared `oHauptwin()` window and its content form. Each test gets a fresh environment
// and a 1280 x 800 window that `ShowWin` has opened on QSO entry.
class tst_Thauptwin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        u = std::make_unique<UiTestUmgebung>();
        oHauptwin().FormResize(1280, 800);
        oHauptwin().ShowWin();
    }
    void cleanup() { u.reset(); }

    void anordnung_data();
    void anordnung();
    void showWinOeffnetQSOEingabe();
    void toolbarTexte_data();
    void toolbarTexte();
    void toolbarPasstImmer_data();
    void toolbarPasstImmer();
    void zurueckSchritte_data();
    void zurueckSchritte();
    void eingabeSeitenZyklisch();
    void textseiteZurueckZurListe();
    void appLogbuchHinweisSchliesstExport();
    void zurueckKnopfNachSchirmen_data();
    void zurueckKnopfNachSchirmen();
    void schliessfrage_data();
    void schliessfrage();
    void beendenOhneFrage();
    void tasten();
    void tastaturVersatz();
    void gleitenUnterbrochen();
    void qsoAnsichtZurueckZurListe();
    void qsoAnzahl();

private:
    // Slide duration plus 100 ms, so a slide-out has surely finished before the next check.
    static void warteGleiten() { QTest::qWait(TMaxLayout::kGleitDauer + 100); }
    std::unique_ptr<UiTestUmgebung> u;
};

// The rows pin the boundaries. 600 x 600 is still `Klein`, while 601 x 601 is already `Hoch`. 320
// x 480 stays `Klein` but loses the title picture, and 3840 x 2160 stays `Breit`.
void tst_Thauptwin::anordnung_data()
{
    QTest::addColumn<QSizeF>("groesse");
    QTest::addColumn<int>("anordnung");
    QTest::addColumn<bool>("titelbild");
    QTest::addColumn<bool>("masterButton");

    QTest::newRow("600x600 drawer") << QSizeF(600, 600) << int(Thauptwin::Klein) << true << true;
    QTest::newRow("1280x800 side menu") << QSizeF(1280, 800) << int(Thauptwin::Breit) << true << false;
    QTest::newRow("800x1280 drawer") << QSizeF(800, 1280) << int(Thauptwin::Hoch) << true << true;
    QTest::newRow("601x601 square is tall") << QSizeF(601, 601) << int(Thauptwin::Hoch) << true << true;
    QTest::newRow("320x480 no title picture") << QSizeF(320, 480) << int(Thauptwin::Klein) << false << true;
    QTest::newRow("3840x2160") << QSizeF(3840, 2160) << int(Thauptwin::Breit) << true << false;
}

void tst_Thauptwin::anordnung()
{
    QFETCH(QSizeF, groesse);
    QFETCH(int, anordnung);
    QFETCH(bool, titelbild);
    QFETCH(bool, masterButton);
    Thauptwin &h = oHauptwin();
    h.FormResize(groesse.width(), groesse.height());
    QCOMPARE(h.anordnung(), anordnung);
    QCOMPARE(h.LayoutTRVKopfSichtbar(), titelbild);
    QCOMPARE(h.MasterButton()->sichtbar(), masterButton);
    // Only `Breit` moves the menu out of the drawer and shows the top rectangle; the other two
    // arrangements use the drawer.
    QCOMPARE(h.menueImDrawer(), anordnung != Thauptwin::Breit);
    QCOMPARE(h.rectmenueTopSichtbar(), anordnung == Thauptwin::Breit);
    // The small arrangement leaves the tool bar where it was.
    if (anordnung != Thauptwin::Klein)
        QCOMPARE(h.toolbarImInhalt(), anordnung == Thauptwin::Breit);
    // The title picture is set 30 down only in the wide arrangement.
    QCOMPARE(h.LayoutTRVKopfObenAbstand(), anordnung == Thauptwin::Breit ? 30.0 : 0.0);
    QVERIFY(h.PanelMenueSichtbar());
}

void tst_Thauptwin::showWinOeffnetQSOEingabe()
{
    Thauptwin &h = oHauptwin();
    Thaupt2win &f = *h.inhalt();
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
    QCOMPARE(h.menueAuswahl(), 1);
    QVERIFY(h.lQSOanz()->sichtbar());
    QCOMPARE(h.lQSOanz()->text(), QStringLiteral("0 QSO"));
    // On entry the text variant of the master button shows and the plain one stays hidden.
    QVERIFY(h.MasterBtnQSOEingabeText()->sichtbar());
    QVERIFY(!h.MasterBtnQSOEingabe()->sichtbar());
    // 1280 x 800 is wide, so QSO entry shows no back button.
    QVERIFY(!h.BtnZurueck()->sichtbar());
    // The content form's design width (660) picks the short texts; a wide tool
    // bar widens "Leeren", a text with "[F12]" stays as it is.
    QCOMPARE(h.ToolBtn1()->text(), QStringLiteral("Eingabefelder leeren"));
    QCOMPARE(h.ToolBtn2()->text(), QStringLiteral("Speichern [F12]"));
}

// `breite` is the window width. In the wide rows, 950 minus the 250 menu leaves a 700 tool bar and
// long texts; 949 leaves 699 and short texts. Long texts take 200 per button and short ones 95.
void tst_Thauptwin::toolbarTexte_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<QString>("s1");
    QTest::addColumn<QString>("s2");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<double>("knopfBreite");

    // The tool bar of the tall and small arrangements spans the window; the
    // wide one spans the window minus the 250 menu.
    QTest::newRow("699 short") << 699.0 << "Eingabefelder leeren"
                               << "QSO speichern"
                               << "Leeren"
                               << "Speichern" << 95.0;
    QTest::newRow("699 F12 untouched") << 699.0 << "Eingabefelder leeren"
                                       << "QSO speichern [F12]"
                                       << "Leeren"
                                       << "QSO speichern [F12]" << 95.0;
    QTest::newRow("950 wide: 700 tool bar long") << 950.0 << "Leeren"
                                                 << "Speichern"
                                                 << "Eingabefelder leeren"
                                                 << "QSO speichern" << 200.0;
    QTest::newRow("949 wide: 699 tool bar short") << 949.0 << "Eingabefelder leeren"
                                                  << "QSO speichern"
                                                  << "Leeren"
                                                  << "Speichern" << 95.0;
    QTest::newRow("other texts stay") << 500.0 << "Löschen"
                                      << "Ändern"
                                      << "Löschen"
                                      << "Ändern" << 95.0;
}

void tst_Thauptwin::toolbarTexte()
{
    QFETCH(double, breite);
    QFETCH(QString, s1);
    QFETCH(QString, s2);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(double, knopfBreite);
    Thauptwin &h = oHauptwin();
    // Hides every content screen first, then sets the tool bar texts directly with `ToolBtns`.
    h.inhalt()->HideAll();
    // Widths above 900 get an 800 height, giving a landscape, wide window. Smaller widths get
    // 1000, giving a portrait window.
    h.FormResize(breite, breite > 900 ? 800 : 1000);
    h.ToolBtns(s1, s2);
    QCOMPARE(h.ToolBtn1()->text(), t1);
    QCOMPARE(h.ToolBtn2()->text(), t2);
    QCOMPARE(h.ToolBtn1Breite(), knopfBreite);
    // Two buttons: margins 10 and 10, Inner holds exactly the buttons.
    QCOMPARE(h.ToolBtn1RandRechts(), 10.0);
    QCOMPARE(h.ToolBtn2RandLinks(), 10.0);
    // For short texts, 2 x 95 + 20 = 210; for long ones, 2 x 200 + 20 = 420.
    QCOMPARE(h.LayoutToolBtnInnerBreite(), 2 * knopfBreite + 20);
}

// Seven window sizes times three screens give 21 rows, such as "1280x800 screen 1".
void tst_Thauptwin::toolbarPasstImmer_data()
{
    QTest::addColumn<QSizeF>("groesse");
    QTest::addColumn<int>("schirm"); // 0 entry, 1 list, 2 export
    for (const QSizeF g : {QSizeF(320, 480), QSizeF(360, 640), QSizeF(480, 800), QSizeF(600, 600), QSizeF(800, 1280),
                           QSizeF(1280, 800), QSizeF(3840, 2160)}) {
        for (int s = 0; s < 3; ++s)
            QTest::addRow("%dx%d screen %d", int(g.width()), int(g.height()), s) << g << s;
    }
}

void tst_Thauptwin::toolbarPasstImmer()
{
    QFETCH(QSizeF, groesse);
    QFETCH(int, schirm);
    Thauptwin &h = oHauptwin();
    h.FormResize(groesse.width(), groesse.height());
    if (schirm == 0)
        h.inhalt()->StartQSOEingabe();
    else if (schirm == 1)
        h.inhalt()->StartQSOListe();
    else
        h.inhalt()->StartExport();
    // The action buttons never run over the side items of the tool bar.
    QVERIFY2(
        h.LayoutToolBtnInnerBreite() <= h.LayoutToolBtnBreite() + 0.01,
        qPrintable(QStringLiteral("inner %1 outer %2").arg(h.LayoutToolBtnInnerBreite()).arg(h.LayoutToolBtnBreite())));
    // Each button keeps at least 40 of width, even at 320 x 480.
    QVERIFY(h.ToolBtn1Breite() >= 40);
    QVERIFY(h.ToolBtn2Breite() >= 40);
}

void tst_Thauptwin::zurueckSchritte_data()
{
    QTest::addColumn<QString>("oeffnen");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("bez");

    QTest::newRow("list") << "StartQSOListe"
                          << "LayoutLogbuch"
                          << "zurück";
    QTest::newRow("export") << "StartExport"
                            << "LayoutQSOExport"
                            << "zurück";
    QTest::newRow("own data") << "ShowEigDaten"
                              << "LayoutEigDaten"
                              << "fertig";
    QTest::newRow("info list") << "ShowInfos"
                               << "LayoutInfos"
                               << "zurück";
}

void tst_Thauptwin::zurueckSchritte()
{
    QFETCH(QString, oeffnen);
    QFETCH(QString, layout);
    QFETCH(QString, bez);
    Thauptwin &h = oHauptwin();
    Thaupt2win &f = *h.inhalt();
    // A tall window, where these screens show the back button with its label.
    h.FormResize(800, 1280);
    QVERIFY(QMetaObject::invokeMethod(&f, oeffnen.toLatin1().constData()));
    // The layout is looked up first as a child and then as a property of the form. The test fails
    // only if neither lookup finds it.
    TMaxLayout *l = f.findChild<TMaxLayout *>(layout);
    if (!l)
        l = qvariant_cast<TMaxLayout *>(f.property(layout.toLatin1().constData()));
    QVERIFY(l);
    QVERIFY(l->sichtbar());
    QVERIFY(!f.LayoutQSOEingabe()->sichtbar());
    QString s;
    QVERIFY(f.VKBack(true, s));
    QCOMPARE(s, bez);
    // Tall window: the back button shows with its label.
    QVERIFY(h.BtnZurueck()->sichtbar());
    QCOMPARE(h.BtnZurueck()->text(), bez);

    // One back step: QSO entry opens at once, the old screen is gone.
    QSignalSpy schliessen(&h, &Thauptwin::fensterSchliessen);
    h.btnvkbackClick();
    // Checked right after the click, without waiting for a slide, and again after `warteGleiten`.
    QVERIFY(!l->sichtbar());
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
    QVERIFY(!h.BtnZurueck()->sichtbar());
    QCOMPARE(h.menueAuswahl(), 1);
    warteGleiten();
    QVERIFY(!l->sichtbar());
    QVERIFY(!h.BtnZurueck()->sichtbar());
    QCOMPARE(schliessen.count(), 0);
}

// On entry the back key moves one page down, cycling 0 → 2 → 1 → 0. Six presses make two full
// rounds without a close request. Three forward clicks also return to page 0.
void tst_Thauptwin::eingabeSeitenZyklisch()
{
    Thauptwin &h = oHauptwin();
    Thaupt2win &f = *h.inhalt();
    QSignalSpy schliessen(&h, &Thauptwin::fensterSchliessen);
    QCOMPARE(f.eingabeSeite(), 0);
    const QList<int> erwartet{2, 1, 0, 2, 1, 0};
    for (int seite : erwartet) {
        QVERIFY(h.FormKeyUp(Qt::Key_Back));
        QCOMPARE(f.eingabeSeite(), seite);
    }
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
    QCOMPARE(schliessen.count(), 0);
    for (int i = 0; i < 3; ++i)
        f.lqsoweiterClick();
    QCOMPARE(f.eingabeSeite(), 0);
}

void tst_Thauptwin::textseiteZurueckZurListe()
{
    Thauptwin &h = oHauptwin();
    Thaupt2win &f = *h.inhalt();
    h.FormResize(1280, 800);
    h.ListViewHauptmenueItemClick(6);
    QVERIFY(f.LayoutInfos()->sichtbar());
    const QList<TMaxLayout *> seiten{f.layoutHilfe(), f.layoutKontakt(), f.layoutDatenschutz(), f.layoutImpressum()};
    const QList<const char *> oeffner{"ShowHilfe", "ShowKontakt", "ShowDatenschutz", "ShowImpressum"};
    // Each text page is opened from the info list and closed again before the next one opens.
    for (int i = 0; i < seiten.size(); ++i) {
        QVERIFY(QMetaObject::invokeMethod(&f, oeffner[i]));
        QVERIFY(seiten[i]->sichtbar());
        // Text pages force the back button even on a wide window.
        QVERIFY(h.BtnZurueck()->sichtbar());
        h.btnvkbackClick();
        // Slides out for 0.2 s, then the list is there again.
        QVERIFY(seiten[i]->sichtbar());
        QVERIFY(seiten[i]->gleitetAus());
        warteGleiten();
        QVERIFY(!seiten[i]->sichtbar());
        QVERIFY(!seiten[i]->gleitetAus());
        QVERIFY(f.LayoutInfos()->sichtbar());
    }
    // One more back step leaves the info list for QSO entry.
    h.btnvkbackClick();
    QVERIFY(!f.LayoutInfos()->sichtbar());
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
}

void tst_Thauptwin::appLogbuchHinweisSchliesstExport()
{
    Thaupt2win &f = *oHauptwin().inhalt();
    f.StartExport();
    f.ShowAppLogbuchHinweis();
    QVERIFY(f.zurueck());
    QVERIFY(!f.LayoutQSOExport()->sichtbar());
    QVERIFY(!f.LayoutAppLogbuchHinweis()->sichtbar());
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
}

void tst_Thauptwin::zurueckKnopfNachSchirmen_data()
{
    QTest::addColumn<QSizeF>("groesse");
    QTest::addColumn<QString>("oeffnen");
    QTest::addColumn<bool>("sichtbar");

    // 1280 x 800: list and export without, own data, QSO view and text
    // pages with the back button (they force it).
    QTest::newRow("wide list") << QSizeF(1280, 800) << "StartQSOListe" << false;
    QTest::newRow("wide export") << QSizeF(1280, 800) << "StartExport" << false;
    QTest::newRow("wide own data") << QSizeF(1280, 800) << "ShowEigDaten" << true;
    QTest::newRow("wide info list") << QSizeF(1280, 800) << "ShowInfos" << false;
    QTest::newRow("wide QSO view") << QSizeF(1280, 800) << "ShowQSOAnsicht" << true;
    // The 600 x 600 and 599 x 900 rows set the list screen's back button on both sides of the 600
    // width.
    QTest::newRow("600x600 list") << QSizeF(600, 600) << "StartQSOListe" << false;
    QTest::newRow("599x900 list") << QSizeF(599, 900) << "StartQSOListe" << true;
    QTest::newRow("tall list") << QSizeF(800, 1280) << "StartQSOListe" << true;
    QTest::newRow("tall export") << QSizeF(800, 1280) << "StartExport" << true;
    QTest::newRow("tall info list") << QSizeF(800, 1280) << "ShowInfos" << true;
    QTest::newRow("tall entry") << QSizeF(800, 1280) << "StartQSOEingabe" << false;
}

void tst_Thauptwin::zurueckKnopfNachSchirmen()
{
    QFETCH(QSizeF, groesse);
    QFETCH(QString, oeffnen);
    QFETCH(bool, sichtbar);
    Thauptwin &h = oHauptwin();
    h.FormResize(groesse.width(), groesse.height());
    Thaupt2win &f = *h.inhalt();
    // The QSO view is opened over the list, as `tst_Thaupt2win` does.
    if (oeffnen == QLatin1String("ShowQSOAnsicht"))
        f.StartQSOListe();
    QVERIFY(QMetaObject::invokeMethod(&f, oeffnen.toLatin1().constData()));
    QCOMPARE(h.BtnZurueck()->sichtbar(), sichtbar);
}

void tst_Thauptwin::schliessfrage_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("beendet");
    QTest::newRow("Ja") << int(mrYes) << true;
    QTest::newRow("Nein") << int(mrNo) << false;
    QTest::newRow("Abbrechen") << int(mrCancel) << false;
}

void tst_Thauptwin::schliessfrage()
{
    QFETCH(int, antwort);
    QFETCH(bool, beendet);
    Thauptwin &h = oHauptwin();
    // The answer given to the next dialog call.
    u->dialoge.antworten = {antwort};
    QCOMPARE(h.FormCloseQuery(), beendet);
    // The program ends once when confirmed and not at all otherwise.
    QCOMPARE(u->beendet(), beendet ? 1 : 0);
    QCOMPARE(u->dialoge.aufrufe.size(), 1);
    const auto &a = u->dialoge.aufrufe.first();
    QCOMPARE(a.daten.titel, QStringLiteral("Brisko"));
    QVERIFY(a.daten.text.startsWith(QStringLiteral("App beenden?")));
    // The close question offers only Ja and Nein, so the `mrCancel` row checks an answer from
    // outside those buttons.
    QCOMPARE(a.daten.knoepfe, (QList<int>{mrYes, mrNo}));
    if (!beendet) {
        // Stays open and asks again next time.
        u->dialoge.antworten = {mrNo};
        QVERIFY(!h.FormCloseQuery());
        QCOMPARE(u->dialoge.aufrufe.size(), 2);
    } else {
        // Once confirmed, closing is allowed without a second question.
        QVERIFY(h.FormCloseQuery());
        QCOMPARE(u->dialoge.aufrufe.size(), 1);
    }
}

// A quit asked from outside (a signal at logout): no question, the close
// step saves the histories, the program ends, and the window's close that
// follows is allowed.
void tst_Thauptwin::beendenOhneFrage()
{
    Thauptwin &h = oHauptwin();
    TAppComboBox *freq = oHaupt2win().picker()->comboeditFreq;
    // Puts one entry into the frequency history. The close step is expected to write it to
    // `QFreq.txt` as its first line with a CRLF ending.
    freq->setText(QStringLiteral("7,074"));
    freq->AddText();
    h.BeendenOhneFrage();
    QCOMPARE(u->beendet(), 1);
    QVERIFY(u->dialoge.aufrufe.isEmpty());
    QFile f(QDir(u->datenverzeichnis()).filePath(QStringLiteral("QFreq.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("7,074\r\n"));
    // After the quit, the close is allowed and still no dialog is recorded.
    QVERIFY(h.FormCloseQuery());
    QVERIFY(u->dialoge.aufrufe.isEmpty());
}

// `FormKeyUp` returns true when it handled the key.
void tst_Thauptwin::tasten()
{
    Thauptwin &h = oHauptwin();
    Thaupt2win &f = *h.inhalt();
    f.StartQSOListe();
    // Escape and the back key step back; with the on-screen keyboard up the
    // back key belongs to the keyboard.
    QVERIFY(!h.FormKeyUp(Qt::Key_Back, true));
    QVERIFY(f.LayoutLogbuch()->sichtbar());
    QVERIFY(h.FormKeyUp(Qt::Key_Escape));
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
    // The open menu drawer closes first.
    h.FormResize(480, 800);
    h.setDrawerOffen(true);
    QVERIFY(h.FormKeyUp(Qt::Key_Escape));
    QVERIFY(!h.drawerOffen());
    // Escape only closed the drawer and left the entry page unchanged.
    QCOMPARE(f.eingabeSeite(), 0);
    QVERIFY(!h.FormKeyUp(Qt::Key_A));
    // F12 on the entry runs the checks also with the save button disabled.
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
    QVERIFY(!h.ToolBtn2()->aktiv());
    // Clears earlier records, so the count sees only the message from F12.
    u->dialoge.leeren();
    QVERIFY(h.FormKeyUp(Qt::Key_F12));
    QCOMPARE(u->dialoge.aufrufe.size(), 1);
    // The expected text is built by `ToMessages::Meldungstext` from the same title and text.
    QCOMPARE(u->dialoge.aufrufe.first().daten.text,
             ToMessages::Meldungstext(QStringLiteral("QSO-Eingabe"), QStringLiteral("Kein Rufzeichen eingegeben.")));
}

// The keyboard's top edge is at 500.
void tst_Thauptwin::tastaturVersatz()
{
    Thauptwin &h = oHauptwin();
    h.FormVirtualKeyboardShown(QRectF(0, 500, 480, 300));
    // An edit whose bottom lies 40 below the keyboard's top: lifted by 40.
    h.FormFocusChanged(QRectF(10, 500, 200, 40), true);
    QVERIFY(h.FNeedOffset());
    QCOMPARE(h.viewportY(), 40.0);
    // A memo does not move the content.
    h.FormFocusChanged(QRectF(10, 500, 200, 40), false);
    QVERIFY(!h.FNeedOffset());
    QCOMPARE(h.viewportY(), 0.0);
    // An edit above the keyboard stays where it is.
    h.FormFocusChanged(QRectF(10, 100, 200, 40), true);
    QCOMPARE(h.viewportY(), 0.0);
    h.FormFocusChanged(QRectF(10, 500, 200, 40), true);
    // Hiding the keyboard drops an active offset back to 0.
    h.FormVirtualKeyboardHidden();
    QCOMPARE(h.viewportY(), 0.0);
    QVERIFY(!h.FNeedOffset());
}

void tst_Thauptwin::gleitenUnterbrochen()
{
    // A screen opened again while its slide-out still runs stays open.
    Thaupt2win &f = *oHauptwin().inhalt();
    f.ShowInfos();
    f.ShowHilfe();
    // The back step starts the help page's slide-out.
    f.btnHilfeZurueckClick();
    QVERIFY(f.layoutHilfe()->gleitetAus());
    // A second back step during the slide closes the list beneath, not the page again.
    QString s;
    QVERIFY(f.VKBack(true, s));
    QCOMPARE(s, QStringLiteral("zurück"));
    // Reopening during the slide cancels it, and after the wait the page is still shown.
    f.ShowHilfe();
    QVERIFY(!f.layoutHilfe()->gleitetAus());
    warteGleiten();
    QVERIFY(f.layoutHilfe()->sichtbar());
}

void tst_Thauptwin::qsoAnsichtZurueckZurListe()
{
    Thauptwin &h = oHauptwin();
    Thaupt2win &f = *h.inhalt();
    // A narrow window, where the QSO view shows the back button and hides both tool buttons.
    h.FormResize(480, 800);
    f.StartQSOListe();
    f.ShowQSOAnsicht();
    QVERIFY(f.LayoutQSOAnsicht()->sichtbar());
    QVERIFY(f.RectQSOEingabeInAnsicht());
    QVERIFY(!h.ToolBtn1()->sichtbar());
    QVERIFY(!h.ToolBtn2()->sichtbar());
    QVERIFY(h.BtnZurueck()->sichtbar());
    // The arrangement leaves the window alone while the QSO view is open.
    const int vorher = h.anordnung();
    h.FormResize(1280, 800);
    QCOMPARE(h.anordnung(), vorher);
    h.FormResize(480, 800);
    QVERIFY(h.FormKeyUp(Qt::Key_Escape));
    warteGleiten();
    QVERIFY(!f.LayoutQSOAnsicht()->sichtbar());
    QVERIFY(f.LayoutLogbuch()->sichtbar());
    // The list's own tool buttons return after the slide.
    QCOMPARE(h.ToolBtn1()->text(), QStringLiteral("Löschen"));
    QCOMPARE(h.ToolBtn2()->text(), QStringLiteral("Ändern"));
    QVERIFY(h.ToolBtn1()->sichtbar());
    QVERIFY(h.ToolBtn2()->sichtbar());
    // The body goes back to QSO entry with the next HideAll.
    QVERIFY(f.RectQSOEingabeInAnsicht());
    QVERIFY(h.FormKeyUp(Qt::Key_Escape));
    QVERIFY(f.LayoutQSOEingabe()->sichtbar());
    QVERIFY(!f.RectQSOEingabeInAnsicht());
}

void tst_Thauptwin::qsoAnzahl()
{
    Thauptwin &h = oHauptwin();
    // With the second argument true, the count breaks onto two lines with CRLF; with false, it
    // stays on one line.
    h.QSOAnzahlAnzeigen(12, true);
    QCOMPARE(h.lQSOanz()->text(), QStringLiteral("12\r\nQSO"));
    h.QSOAnzahlAnzeigen(13, false);
    QCOMPARE(h.lQSOanz()->text(), QStringLiteral("13 QSO"));
    // The list screen hides the count label.
    h.inhalt()->StartQSOListe();
    QVERIFY(!h.lQSOanz()->sichtbar());
}

QTEST_MAIN(tst_Thauptwin)
#include "tst_Thauptwin.moc"
