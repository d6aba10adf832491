// The content form's share of the link: status bar, address field, the app
// logbook send and its progress line.

#include "LinkTestSupport.h"
#include "TTetheringForm.h"
#include "TTetheringManager.h"
#include "TTetheringObj.h"

#include <QtTest>

using namespace LinkTest;

// Q_DECLARE_METATYPE lets the enum travel through QTest::addColumn and QFETCH in fortschritt_data
// and fortschritt.
Q_DECLARE_METATYPE(enumTetherFortschritt)

class tst_TetheringForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dienste> d;
    std::unique_ptr<TTetheringObj> link;
    // Collects the notices the form raises. It lives as a plain member across test functions, so
    // init clears its list instead of recreating it.
    Hinweise hinweise;
    // Built from references to *link and hinweise, so it must be destroyed before either of them.
    // cleanup resets it first.
    std::unique_ptr<TTetheringForm> form;

    // Marks the link as paired and connected-with-test-ok by writing its status fields directly,
    // without going through a real pairing.
    void offen()
    {
        link->Status.Paired = eTetherStatusPaired_Paired;
        link->Status.connected = eTetherStatusConnected_Testok;
    }

private Q_SLOTS:
    // Each test function gets a fresh Dienste, link and form. The form is built before the profile
    // is initialised with the "AppTRV" group.
    void init()
    {
        d = std::make_unique<Dienste>();
        link = std::make_unique<TTetheringObj>();
        hinweise.liste.clear();
        form = std::make_unique<TTetheringForm>(*link, hinweise);
        link->InitTetheringProfile(link->TetheringAppProfileAppTRV(), QStringLiteral("AppTRV"));
    }
    // Tears down in reverse order of creation, so the form never outlives the link or Dienste it
    // refers to.
    void cleanup()
    {
        form.reset();
        link.reset();
        d.reset();
    }

    void statusleiste()
    {
        // Hidden until the first refresh; nothing connects before the first export.
        QVERIFY(!form->statusBarVisible());
        // Constructing the form and link alone must not start an automatic connect.
        QVERIFY(!link->TetheringManager1()->autoConnectLaeuft());
        // The error text passed in ("x") does not appear in the expected status text. Only the
        // fixed error line is shown.
        link->OnError(QStringLiteral("x"));
        QVERIFY(form->statusBarVisible());
        QCOMPARE(form->statusText(), QStringLiteral("Fehler bei Verbindung zu TARVANE (PC) [Err]"));
        QCOMPARE(form->statusFarbe(), QColor::fromRgba(0xFF3D3C3C));
        // An empty pairing report is enough to switch the bar to the open state and its own colour
        // constant.
        link->OnPaired({});
        QCOMPARE(form->statusText(), QStringLiteral("Verbindung zu TARVANE (PC)"));
        QVERIFY(form->statusOffen());
        QCOMPARE(form->statusFarbe(), QColor::fromRgba(TTetheringForm::kFarbeOffen));
        // A changed address makes the link unusable until it reconnected.
        form->editIPVerlassen(QStringLiteral("10.0.0.9"));
        // With a new address entered and the remembered connect address cleared, the next refresh
        // must withdraw the open state and fall back to the colour seen after the error.
        link->LetzteConnectadresse = QString();
        form->TetheringShowHinweis();
        QVERIFY(!form->statusOffen());
        QCOMPARE(form->statusFarbe(), QColor::fromRgba(0xFF3D3C3C));
        // Static layout helpers, checked with fixed inputs and the results the form is expected to
        // produce.
        QCOMPARE(TTetheringForm::LabelBreite(400), 304.0);
        QCOMPARE(TTetheringForm::BalkenHoehe(20), 48.0);
        QCOMPARE(TTetheringForm::BalkenHoehe(60), 70.0);
    }

    void adressfeld_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pcIp");
        QTest::newRow("Adresse") << "192.168.1.20"
                                 << "192.168.1.20";
        QTest::newRow("Komma und Blank") << "192,168 1.20"
                                         << "192,168 1.20";
        QTest::newRow("Dollar") << "10$"
                                << "10$";
        QTest::newRow("leer") << ""
                              << "";
        QTest::newRow("Buchstaben") << "pc.local"
                                    << "10.0.0.1";
        QTest::newRow("Doppelpunkt") << "10.0.0.2:80"
                                     << "10.0.0.1";
    }
    void adressfeld()
    {
        QFETCH(QString, text);
        QFETCH(QString, pcIp);
        d->setPcIp(QStringLiteral("10.0.0.1"));
        form->editIPVerlassen(text);
        QCOMPARE(d->setups().GetApp().PC_IP, pcIp);
        // The field shows the stored value, so a refused entry is also reverted in the edit.
        QCOMPARE(form->editIPText(), pcIp);
        // Clearing empties the stored address whatever the row left behind.
        form->btnclearipClick();
        QCOMPARE(d->setups().GetApp().PC_IP, QString());
    }

    // Columns are the expected label text, label visibility, spinner both visible and running, the
    // send wish flag, the hint layer, the status bar, and whether exactly one notice was raised.
    // The "sendet" label joins the passed text "s" with the file name. Reports that end the flow
    // keep "alt", the text from the waiting report. Reset empties the label, and Gespeichert
    // leaves the waiting state as it was.
    void fortschritt_data()
    {
        QTest::addColumn<enumTetherFortschritt>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("labelSichtbar");
        QTest::addColumn<bool>("spinner");
        QTest::addColumn<bool>("cmd");
        QTest::addColumn<bool>("schicht");
        QTest::addColumn<bool>("leiste");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("wartet") << eTetherFortschritt_WarteAufVerbindung << "s" << true << true << true << false << true
                                << false;
        QTest::newRow("verbunden") << eTetherFortschritt_Verbunden << "s" << true << true << true << false << true
                                   << false;
        QTest::newRow("sendet") << eTetherFortschritt_Sende << "s applogbuch.adi" << true << true << true << false
                                << true << false;
        QTest::newRow("gesendet") << eTetherFortschritt_Gesendet << "alt" << false << false << false << true << false
                                  << false;
        QTest::newRow("importiert") << eTetherFortschritt_GesendetUndImportiert << "alt" << false << false << false
                                    << false << false << true;
        QTest::newRow("Reset") << eTetherFortschritt_Reset << "" << true << false << true << false << true << false;
        QTest::newRow("Abbruch") << eTetherFortschritt_AbbruchDatenaustausch << "alt" << false << false << true << false
                                 << false << false;
        QTest::newRow("LadeFehler") << eTetherFortschritt_LadeFehler << "alt" << false << false << true << false << true
                                    << false;
        QTest::newRow("Gespeichert hat keine Wirkung")
            << eTetherFortschritt_Gespeichert << "alt" << true << true << true << false << true << false;
    }
    void fortschritt()
    {
        QFETCH(enumTetherFortschritt, status);
        QFETCH(QString, label);
        QFETCH(bool, labelSichtbar);
        QFETCH(bool, spinner);
        QFETCH(bool, cmd);
        QFETCH(bool, schicht);
        QFETCH(bool, leiste);
        QFETCH(bool, meldung);
        // Every row starts from the same waiting state before the report under test arrives.
        form->SendeAppLogbuch(); // waits for the link: Cmd set, bar shown, spinner running
        form->AppLogbuchFortschritt(eTetherFortschritt_WarteAufVerbindung, QStringLiteral("applogbuch.adi"),
                                    QStringLiteral("alt"));
        // Stopping the reset timer and the automatic connect keeps timers from changing the state
        // while the single report is checked.
        link->TimerDoResetAll.stop();
        link->TetheringManager1()->AutoConnectAbbrechen();
        // Reports for other files are not this flow's business.
        form->AppLogbuchFortschritt(eTetherFortschritt_Gesendet, QStringLiteral("andere.csv"), QStringLiteral("x"));
        // The report for another file must have left the wish set.
        QVERIFY(form->CmdSendeAppLogbuch());
        form->AppLogbuchFortschritt(status, QStringLiteral("applogbuch.adi"), QStringLiteral("s"));
        QCOMPARE(form->fortschrittText(), label);
        QCOMPARE(form->fortschrittVisible(), labelSichtbar);
        QCOMPARE(form->spinnerVisible(), spinner);
        QCOMPARE(form->spinnerRunning(), spinner);
        QCOMPARE(form->CmdSendeAppLogbuch(), cmd);
        QCOMPARE(form->hinweisLayerVisible(), schicht);
        QCOMPARE(form->statusBarVisible(), leiste);
        QCOMPARE(hinweise.liste.size(), meldung ? 1 : 0);
        // Verbunden asks for the send again; the waiting entry refuses it.
        QCOMPARE(link->arrDateiholen.size(), 1);
    }

    // Starts with an open link: a pairing with no wish queues nothing, and a wish queues a send
    // that is then driven by hand.
    void gekoppeltStartetGewuenschtenVersand()
    {
        // The logbook file must exist so the queued send has content to deliver.
        QVERIFY(TestSupport::writeBytes(d->dir() + QStringLiteral("applogbuch.adi"), "A"));
        offen();
        link->OnPaired({}); // nothing wanted: nothing sent
        QVERIFY(link->arrDateiholen.isEmpty());
        form->SendeAppLogbuch();
        // Drives the send timer directly instead of waiting for it.
        link->OnTetherTimerSendeHolen();
        // Waits until the link has no step open, then checks that the first entry ended as
        // Gesendet and the wish was cleared.
        QTRY_VERIFY(!link->SchrittOffen());
        QCOMPARE(link->arrDateiholen[0]->Status, eTetherFortschritt_Gesendet);
        QVERIFY(!form->CmdSendeAppLogbuch());
        // A wish still open when the link pairs again starts a new send.
        form->SendeAppLogbuch();
        // The second entry, queued by the wish just above, is marked failed. The wish is still
        // set, so the next pairing queues a third entry, while earlier entries stay in the list.
        link->arrDateiholen[1]->Status = eTetherFortschritt_LadeFehler;
        link->OnPaired({});
        QCOMPARE(link->arrDateiholen.size(), 3);
    }

    // Reset empties the queue and the label but keeps the label shown and the wish set, then
    // re-arms the automatic connect timer. Abort clears the wish, hides the bar, stops that timer
    // and records Abbruch.
    void knoepfe()
    {
        form->SendeAppLogbuch();
        // Stops the timers started by the send, so only the buttons change the state.
        link->TimerDoResetAll.stop();
        link->TetheringManager1()->AutoConnectAbbrechen();
        form->btnTetheringResetClick();
        QVERIFY(link->arrDateiholen.isEmpty());
        QVERIFY(form->fortschrittVisible());
        QVERIFY(form->fortschrittText().isEmpty());
        QVERIFY(form->CmdSendeAppLogbuch());
        QVERIFY(link->TimerDoAutoconnect.isActive());
        form->btnTetheringAbbruchClick();
        QVERIFY(!form->CmdSendeAppLogbuch());
        QVERIFY(!form->statusBarVisible());
        QVERIFY(!link->TimerDoAutoconnect.isActive());
        QCOMPARE(link->Status.Verbinde, eTetherStatusVerbinde_Abbruch);
    }

    // A blank call is refused with exactly one notice titled "TARVANE". A call with surrounding
    // blanks and a slash becomes the password "dl1abc_p", trimmed and with "/" turned into "_".
    // The same value is set on the manager and kept on the link.
    void passwortUndRufzeichen()
    {
        QVERIFY(!form->RufzeichenVorhanden(QStringLiteral("  ")));
        QCOMPARE(hinweise.liste.size(), 1);
        QCOMPARE(hinweise.liste[0].first, QStringLiteral("TARVANE"));
        const QString call = QStringLiteral(" dl1abc/p ");
        QVERIFY(form->RufzeichenVorhanden(call));
        form->InitTetheringManager(call);
        // Repeating the initialisation must leave the same password, not a changed or doubled one.
        form->InitTetheringManager(call); // every export repeats it
        QCOMPARE(link->TetheringManager1()->Password(), QStringLiteral("dl1abc_p"));
        QCOMPARE(link->passwort, QStringLiteral("dl1abc_p"));
        QVERIFY(link->TetheringManager1()->Enabled());
        form->InitTetheringProfile(QStringLiteral("AppTRV"));
        QCOMPARE(link->ProfilGruppe, QStringLiteral("AppTRV"));
        // The password handed to a remote that asks is the link's.
        QString antwort;
        // The signal carries the answer by reference, so the connected handler fills antwort
        // during the emit.
        Q_EMIT link->TetheringManager1()->OnRequestManagerPassword(QStringLiteral("x"), antwort);
        QCOMPARE(antwort, QStringLiteral("dl1abc_p"));
    }
};

QTEST_MAIN(tst_TetheringForm)
#include "tst_tetheringform.moc"
