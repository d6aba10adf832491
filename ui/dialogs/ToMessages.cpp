/*
 * Builds every question and notice as dialog data and hands it to the dialog service, or writes
 * its text to stderr when no service is set. Questions fill a kept dialog object, show it modally
 * and then call the continuation with the answer. Notices are shown non-modally, and only their
 * closing runs a callback. Kept objects carry the setup id they were built under: a change of
 * setup drops them, and when the settings forbid preloading they are dropped after each call.
 */
#include "ToMessages.h"

#include "QmlSingleton.h"
#include "TDialogService.h"
#include "ToSetups.h"

#include <QQmlEngine>
#include <QtGlobal>

#include <cstdio>

namespace {
// The settings decide whether dialog objects are kept between calls.
bool preloadErlaubt()
{
    return oSetups().preloadserlaubt;
}

int aktuelleSetupId()
{
    return oSetups().GetSetupAllg();
}
} // namespace

ToMessages::ToMessages(QObject *parent)
    : QObject(parent)
    , caEingabe(QStringLiteral("Eingabedaten unvollständig!"))
    , caUngueltig(QStringLiteral("Ungültige Daten!"))
{ }

ToMessages::~ToMessages() = default;

ToMessages *ToMessages::create(QQmlEngine *, QJSEngine *)
{
    // QML is handed the object qmlSingleton returns, not an instance built for it.
    return qmlSingleton<ToMessages>();
}

QString ToMessages::Meldungstext(const QString &ueberschrift, const QString &text)
{
    // An empty heading still leaves the two line breaks at the start of the text.
    return ueberschrift + QStringLiteral("\r\n\r\n") + text;
}

bool ToMessages::JaNeinFrage(const QString &caption, const QString &ueberschrift, const QString &frage, bool vorgabe,
                             const TCloseDialogProc &ACloseDialogProc, bool MitCancel)
{
    // An object kept from another setup is stale and gets replaced by a fresh one.
    if (JaNeinFrageWinCtrl && JaNeinFrageWinCtrl->setupid != aktuelleSetupId())
        JaNeinFrageWinCtrl.reset();
    if (!JaNeinFrageWinCtrl)
        JaNeinFrageWinCtrl = std::make_unique<TJaNeinFrageWinCtrl>();
    TJaNeinFrageWinCtrl &f = *JaNeinFrageWinCtrl;
    f.Caption = caption;
    f.Ueberschrift = ueberschrift;
    f.Frage = frage;
    f.vorgabe = vorgabe;
    f.ACloseDialogProc = ACloseDialogProc;
    f.mitcancel = MitCancel;
    f.setupid = aktuelleSetupId();

    TDialogDaten d;
    d.art = TDialogArt::Bestaetigung;
    d.titel = caption;
    d.text = Meldungstext(ueberschrift, frage);
    d.knoepfe = {mrYes, mrNo};
    if (MitCancel)
        d.knoepfe.append(mrCancel);
    // The default button follows vorgabe; without a service this default is also the answer, so
    // vorgabe false answers mrNo.
    d.vorgabe = vorgabe ? mrYes : mrNo;

    // The dialog object may be dropped by the continuation (a nested call),
    // so the continuation is taken out of it first.
    const TCloseDialogProc proc = f.ACloseDialogProc;
    int antwort = d.vorgabe;
    if (m_service)
        antwort = m_service->ZeigeModal(d);
    else
        std::fprintf(stderr, "Brisko: %s\n", qPrintable(d.text));
    // With preloading off the object is dropped before the continuation runs, so a nested question
    // inside it builds an object of its own.
    if (!preloadErlaubt())
        JaNeinFrageWinCtrl.reset();
    if (proc)
        proc(antwort);
    // Always true; the answer reaches the caller only through the continuation.
    return true;
}

bool ToMessages::JaNeinFragePos(const QString &S, int, int, const TCloseDialogProc &ACloseDialogProc)
{
    // The position arguments are ignored; the question has no caption or heading, defaults to yes
    // and has no cancel button.
    return JaNeinFrage(QString(), QString(), S, true, ACloseDialogProc, false);
}

bool ToMessages::zeigeHinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis, bool check,
                              bool weiter, std::unique_ptr<THinweisWinCtrl> &slot, std::function<void()> geschlossen)
{
    // Only an object of an earlier setup is dropped here; otherwise slot is overwritten at the
    // end.
    if (slot && slot->setupid != aktuelleSetupId())
        slot.reset();
    // Shared, because the notice's answer arrives after this call has returned.
    auto objekt = std::make_shared<THinweisWinCtrl>();
    objekt->caption = caption;
    objekt->ueberschrift = ueberschrift;
    objekt->hinweis = hinweis;
    objekt->weiter = weiter;
    objekt->check = check;
    objekt->setupid = aktuelleSetupId();

    TDialogDaten d;
    d.art = TDialogArt::Information;
    d.text = Meldungstext(ueberschrift, hinweis);
    d.knoepfe = {mrOk};
    d.vorgabe = mrOk;
    if (m_service) {
        m_service->ZeigeNichtModal(d, [objekt, geschlossen](int code) {
            // Yes counts as OK and No as Cancel; any other code leaves aresult as it was.
            if (code == mrOk || code == mrYes)
                objekt->aresult = true;
            else if (code == mrCancel || code == mrNo)
                objekt->aresult = false;
            if (geschlossen)
                geschlossen();
        });
    } else {
        std::fprintf(stderr, "Brisko: %s\n", qPrintable(d.text));
        if (geschlossen)
            geschlossen();
    }
    // Read right after the dialog is shown: unless the service ran the callback before returning,
    // this is still the initial false.
    const bool result = objekt->aresult;
    if (preloadErlaubt())
        slot = std::make_unique<THinweisWinCtrl>(*objekt);
    else
        slot.reset();
    return result;
}

bool ToMessages::Hinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis, bool check)
{
    return zeigeHinweis(caption, ueberschrift, hinweis, check, false, HinweisWinCtrlModal);
}

bool ToMessages::Weiter(const QString &caption, const QString &ueberschrift, const QString &hinweis, bool check)
{
    return zeigeHinweis(caption, ueberschrift, hinweis, check, true, WeiterWinCtrl);
}

void ToMessages::Fertig(const QString &ueberschrift, const QString &hinweis)
{
    zeigeHinweis(QString(), ueberschrift, hinweis, false, false, FertigWinCtrl);
}

void ToMessages::HinweisDann(const QString &ueberschrift, const QString &hinweis, std::function<void()> geschlossen)
{
    zeigeHinweis(QString(), ueberschrift, hinweis, false, false, HinweisWinCtrlModal, std::move(geschlossen));
}

void ToMessages::Kurzmeldung(const QString &ueberschrift, const QString &hinweis)
{
    // A short message has no buttons and no answer, so no dialog object is kept for it.
    if (m_service)
        m_service->ZeigeKurzmeldung(ueberschrift, hinweis);
    else
        std::fprintf(stderr, "Brisko: %s\n", qPrintable(Meldungstext(ueberschrift, hinweis)));
}

void ToMessages::Hinweis(const QString &ueberschrift, const QString &hinweis)
{
    Hinweis(QString(), ueberschrift, hinweis, false);
}

// art is cast straight to TDialogArt; without a service the message counts as confirmed with mrOk.
int ToMessages::zeigeModalMeldung(int art, const QString &titel, const QString &text)
{
    TDialogDaten d;
    d.art = static_cast<TDialogArt>(art);
    d.titel = titel;
    d.text = text;
    d.knoepfe = {mrOk};
    d.vorgabe = mrOk;
    if (!m_service) {
        std::fprintf(stderr, "Brisko: %s\n", qPrintable(text));
        return mrOk;
    }
    return m_service->ZeigeModal(d);
}

void ToMessages::Achtung(const QString &ueberschrift, const QString &hinweis)
{
    TAchtungWinCtrl objekt{ueberschrift, hinweis, false};
    const int code = zeigeModalMeldung(int(TDialogArt::Warnung), QString(), Meldungstext(ueberschrift, hinweis));
    objekt.aresult = code == mrOk || code == mrYes;
}

void ToMessages::Fehler(const QString &fehler)
{
    TFehlerWinCtrl objekt{fehler, false};
    const int code = zeigeModalMeldung(int(TDialogArt::Fehler), QString(), fehler);
    objekt.aresult = code == mrOk || code == mrYes;
}

void ToMessages::FehlerInfo(const QString &fehler, const QString &titelinfo, const QString &infoort)
{
    TFehlerInfoWinCtrl objekt{fehler, titelinfo, infoort, false};
    const int code = zeigeModalMeldung(int(TDialogArt::Fehler), QString(), fehler);
    objekt.aresult = code == mrOk || code == mrYes;
}

// The next call of each kind builds a fresh object under the current setup.
void ToMessages::EntfernePreloads()
{
    JaNeinFrageWinCtrl.reset();
    HinweisWinCtrlModal.reset();
    WeiterWinCtrl.reset();
    FertigWinCtrl.reset();
}

int ToMessages::frage(const QString &caption, const QString &ueberschrift, const QString &frage, bool vorgabe,
                      bool mitCancel)
{
    // JaNeinFrage runs the continuation before it returns, so capturing antwort by reference is
    // enough and it holds the answer code on return.
    int antwort = 0;
    JaNeinFrage(
        caption, ueberschrift, frage, vorgabe, [&antwort](int a) { antwort = a; }, mitCancel);
    return antwort;
}

void ToMessages::hinweis(const QString &ueberschrift, const QString &hinweis)
{
    Hinweis(ueberschrift, hinweis);
}
