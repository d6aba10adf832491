// Layout helpers: back label by window size, opening and the animated
// closing of screens, the pop-up box size, header colours, scaling object.
#include "UiTestUmgebung.h"

#include "TAppCtrl.h"
#include "TKnopf.h"
#include "TMaxLayout.h"
#include "TScreenObj.h"
#include "ToWinskal.h"

#include <QtTest>

namespace {
// A tool bar of its own, so the helpers are tested without the main window.
class Toolbar : public TVKBackToolbar
{
public:
    // Tests set this before calling a helper, which reads it through Hauptfenstergroesse to decide
    // whether the back button shows.
    QSizeF groesse{1024, 768};
    // Button and label belong to this tool bar, so a test reads their state directly after a
    // helper has run.
    TKnopf btn{QStringLiteral("BtnZurueck"), nullptr};
    TKnopf label{QStringLiteral("lzurueck"), nullptr};
    QSizeF Hauptfenstergroesse() const override { return groesse; }
    TKnopf &BtnZurueckKnopf() override { return btn; }
    TKnopf &lzurueckLabel() override { return label; }
};
} // namespace

class tst_TAppCtrl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One environment serves the whole run, so state kept in oAppCtrl, such as VKBackBez, carries
    // over from test to test.
    void initTestCase() { u = std::make_unique<UiTestUmgebung>(); }
    void cleanupTestCase() { u.reset(); }

    void vkBackAnzeigen_data();
    void vkBackAnzeigen();
    void leeresLabelAendertNichts();
    void oeffnenZeigtLabel();
    void schliessenAnimiert();
    void schliessenOhneAnimation();
    void auswahlBox_data();
    void auswahlBox();
    void gruppenKopf_data();
    void gruppenKopf();
    void aniIndikator();
    void winskal();

private:
    std::unique_ptr<UiTestUmgebung> u;
};

void tst_TAppCtrl::vkBackAnzeigen_data()
{
    QTest::addColumn<QSizeF>("groesse");
    QTest::addColumn<bool>("sichtbar");
    // The rows expect the button hidden at 1024x768 and 600x600, and shown when the height exceeds
    // the width or one side is under 600.
    QTest::newRow("1024x768") << QSizeF(1024, 768) << false;
    QTest::newRow("1024x1100 taller than wide") << QSizeF(1024, 1100) << true;
    QTest::newRow("599x900") << QSizeF(599, 900) << true;
    QTest::newRow("900x599") << QSizeF(900, 599) << true;
    QTest::newRow("600x600") << QSizeF(600, 600) << false;
}

void tst_TAppCtrl::vkBackAnzeigen()
{
    QFETCH(QSizeF, groesse);
    QFETCH(bool, sichtbar);
    Toolbar tb;
    tb.groesse = groesse;
    // Starting in the opposite state shows that VKBackAnzeigen sets the visibility rather than
    // leaving it as it was.
    tb.btn.setSichtbar(!sichtbar);
    oAppCtrl().VKBackAnzeigen(&tb, QStringLiteral("zurück"));
    QCOMPARE(tb.btn.sichtbar(), sichtbar);
    QCOMPARE(tb.btn.text(), QStringLiteral("zurück"));
    QCOMPARE(tb.label.text(), QStringLiteral("zurück"));
    // The label takes the text as well but stays hidden at every size.
    QVERIFY(!tb.label.sichtbar());
}

void tst_TAppCtrl::leeresLabelAendertNichts()
{
    Toolbar tb;
    tb.groesse = QSizeF(599, 900);
    tb.btn.setText(QStringLiteral("fertig"));
    // At 599x900 a text would show the button; an empty one leaves it hidden and keeps its old
    // text.
    oAppCtrl().VKBackAnzeigen(&tb, QString());
    QVERIFY(!tb.btn.sichtbar());
    QCOMPARE(tb.btn.text(), QStringLiteral("fertig"));
}

void tst_TAppCtrl::oeffnenZeigtLabel()
{
    Toolbar tb;
    tb.groesse = QSizeF(800, 1280);
    TMaxLayout l(QStringLiteral("L"));
    int fragen = 0;
    oAppCtrl().OpenMaxLayout(
        l, &tb,
        [&fragen](bool bez, QString &s) {
            ++fragen;
            // Only the call with bez set may supply a label; returning true with s filled puts
            // "zurück" on the button.
            if (!bez)
                return false;
            s = QStringLiteral("zurück");
            return true;
        },
        true, QStringLiteral("egal"));
    QVERIFY(l.sichtbar());
    QVERIFY(!l.gleitetAus());
    QCOMPARE(fragen, 1);
    QVERIFY(tb.btn.sichtbar());
    QCOMPARE(tb.btn.text(), QStringLiteral("zurück"));
}

void tst_TAppCtrl::schliessenAnimiert()
{
    Toolbar tb;
    tb.groesse = QSizeF(800, 1280);
    TMaxLayout l(QStringLiteral("L"));
    l.setSichtbar(true);
    int gefragt = 0;
    // The callback is not asked while the layout slides; it runs once the slide has ended.
    oAppCtrl().CloseMaxLayout(
        l, &tb,
        [&gefragt](bool bez, QString &s) {
            if (bez) {
                ++gefragt;
                s = QStringLiteral("fertig");
            }
            return bez;
        },
        true);
    // Visible while it slides for 0.2 s; the label follows at the end.
    QVERIFY(l.sichtbar());
    QVERIFY(l.gleitetAus());
    QCOMPARE(gefragt, 0);
    // 100 ms into the 0.2 s slide the layout must still be visible.
    QTest::qWait(100);
    QVERIFY(l.sichtbar());
    // Allows up to a second for the slide to finish and the layout to hide.
    QTRY_VERIFY_WITH_TIMEOUT(!l.sichtbar(), 1000);
    QVERIFY(!l.gleitetAus());
    QCOMPARE(gefragt, 1);
    // The label from the callback is kept as VKBackBez and shown on the button.
    QCOMPARE(oAppCtrl().VKBackBez(), QStringLiteral("fertig"));
    QCOMPARE(tb.btn.text(), QStringLiteral("fertig"));
    // Opens again in place.
    oAppCtrl().OpenMaxLayout(l, &tb, {});
    QVERIFY(l.sichtbar());
    QVERIFY(!l.gleitetAus());
}

void tst_TAppCtrl::schliessenOhneAnimation()
{
    Toolbar tb;
    TMaxLayout l(QStringLiteral("L"));
    l.setSichtbar(true);
    bool gefragt = false;
    // Without animation the layout hides and the callback is asked at once; the tool bar keeps its
    // default size of 1024x768.
    oAppCtrl().CloseMaxLayout(
        l, &tb,
        [&gefragt](bool bez, QString &) {
            gefragt = bez;
            return false; // nothing to report: the button stays as it is
        },
        false);
    QVERIFY(!l.sichtbar());
    QVERIFY(gefragt);
    QVERIFY(!tb.btn.sichtbar());
}

void tst_TAppCtrl::auswahlBox_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<double>("panel");
    QTest::addColumn<double>("raender");
    QTest::addColumn<QSizeF>("inhalt");
    QTest::addColumn<int>("maxwidth");
    QTest::addColumn<QSizeF>("erwartet");

    // Empty list: 5 + 30, plus the panels and the list's margins.
    QTest::newRow("empty list") << 0 << 48.0 << 20.0 << QSizeF(600, 800) << 300 << QSizeF(300, 5 + 30 + 48 + 20);
    // 3 rows of 40 give 120, plus 5, the panel 48 and the margin 20, making 193; the extra 30 is
    // added only for an empty list.
    QTest::newRow("3 rows") << 3 << 48.0 << 20.0 << QSizeF(600, 800) << 300 << QSizeF(300, 5 + 48 + 20 + 120);
    // 12 rows of 40 in a content area 400 high are clamped to 370.
    QTest::newRow("clamped") << 12 << 0.0 << 0.0 << QSizeF(600, 400) << 300 << QSizeF(300, 370);
    // The width is the smaller of the content width 250 and maxwidth 300; the height is 5 plus one
    // row of 40.
    QTest::newRow("narrow content") << 1 << 0.0 << 0.0 << QSizeF(250, 400) << 300 << QSizeF(250, 45);
}

void tst_TAppCtrl::auswahlBox()
{
    QFETCH(int, zeilen);
    QFETCH(double, panel);
    QFETCH(double, raender);
    QFETCH(QSizeF, inhalt);
    QFETCH(int, maxwidth);
    QFETCH(QSizeF, erwartet);
    QList<TAuswahlTeil> teile;
    // A panel is added only when its height is above zero, so the last two rows have the list box
    // alone.
    if (panel > 0) {
        TAuswahlTeil p;
        p.art = TAuswahlTeil::Panel;
        p.hoehe = panel;
        teile.append(p);
    }
    TAuswahlTeil lb;
    lb.art = TAuswahlTeil::ListBox;
    lb.zeilenHoehe = 40;
    lb.zeilen = zeilen;
    // The map form below leaves randOben out, so both results agree only while a missing top
    // margin counts as 0.
    lb.randOben = 0;
    lb.randUnten = raender;
    teile.append(lb);
    QCOMPARE(TAppCtrl::ResizeAuswahlBox(teile, inhalt, maxwidth), erwartet);
    // The QML form gives the same.
    QVariantList q;
    if (panel > 0)
        q.append(QVariantMap{{"art", "panel"}, {"hoehe", panel}});
    q.append(QVariantMap{{"art", "listbox"}, {"zeilenHoehe", 40}, {"zeilen", zeilen}, {"randUnten", raender}});
    QCOMPARE(TAppCtrl::ResizeAuswahlBoxListe(q, inhalt, maxwidth), erwartet);
}

void tst_TAppCtrl::gruppenKopf_data()
{
    QTest::addColumn<QSizeF>("fenster");
    QTest::addColumn<double>("abstand");
    // The rows expect 5 when the window is under 350 high or wide and 30 otherwise; 350x350
    // already gets 30.
    QTest::newRow("normal") << QSizeF(480, 800) << 30.0;
    QTest::newRow("low") << QSizeF(480, 349) << 5.0;
    QTest::newRow("narrow") << QSizeF(349, 800) << 5.0;
    QTest::newRow("350") << QSizeF(350, 350) << 30.0;
}

void tst_TAppCtrl::gruppenKopf()
{
    QFETCH(QSizeF, fenster);
    QFETCH(double, abstand);
    QCOMPARE(TAppCtrl::GruppenKopfAbstandOben(fenster.width(), fenster.height()), abstand);
}

void tst_TAppCtrl::aniIndikator()
{
    TMaxLayout l(QStringLiteral("LayoutLogbuch"));
    bool warteteWaehrend = false;
    // The lambda runs while the overlay shows with the given text, and the overlay stays after it
    // returns until it is switched off.
    TAppCtrl::StartMitAniIndikator(l, QStringLiteral("Init.Logbuchliste"), [&] {
        warteteWaehrend = l.warten() && l.warteText() == QLatin1String("Init.Logbuchliste");
    });
    QVERIFY(warteteWaehrend);
    QVERIFY(l.warten());
    TAppCtrl::LayoutDisableAniIndikator(l);
    QVERIFY(!l.warten());
    QVERIFY(l.warteText().isEmpty());
    // Nothing happens without an overlay.
    TAppCtrl::LayoutDisableAniIndikator(l);
    QVERIFY(!l.warten());
}

void tst_TAppCtrl::winskal()
{
    ToWinskal &w = oWinskal();
    QVERIFY(w.GlobFontScaleVonWindows);
    QCOMPARE(w.SkalMode, enumSkalMode::eSkalModeNone);
    QCOMPARE(w.getBildschirmAufloesung(), oScreen().pixelsperinch());
    QVERIFY(w.getBildschirmAufloesung() >= 1);
    // Enlarged exactly when the screen resolution is above 96.
    QCOMPARE(w.vergroessert(), w.getBildschirmAufloesung() > 96);
    // With eSkalModeNone, as checked above, a value passes through unchanged.
    QCOMPARE(ToWinskal::Wert2ScreenX(12.5), 12.5);
    QCOMPARE(oScreen().spezialschrift, QStringLiteral("Segoe UI Semilight"));
    QVERIFY(!TAppCtrl::GetAppVersion().isEmpty());
    // Three dots means the version has four parts.
    QCOMPARE(TAppCtrl::GetAppVersion().count(QLatin1Char('.')), 3);
}

QTEST_MAIN(tst_TAppCtrl)
#include "tst_TAppCtrl.moc"
