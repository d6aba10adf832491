#pragma once

#include "TTetheringObj.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The link object's transfer part: the transfer list (sends and requested
// downloads), the transfer pass, the exchange of received resources and the
// list's answer to connection events. Reading and sending a file, and saving
// a received one, run one turn of the event loop after the entry's report,
// so the screen shows the step first and an abort or reset that comes in
// meanwhile ends the step untouched. Reached through TTetheringObj.
class TTetherUebertragung
{
public:
    explicit TTetherUebertragung(TTetheringObj &link);

    // See the operations of the same names in TTetheringObj.
    void SendeDatei(const QString &LokalDateiName, TTetherFortschrittProc OnFortschritt);
    void LadeDatei(const QString &FernDateiName, const QString &LokalDateiName, TTetherFortschrittProc OnFortschritt);
    void OnTetherTimerSendeHolen();
    void OnReceivedDatenaustausch(const TRemoteResource &AResource);
    [[nodiscard]] int WartendeDateien() const;
    bool Sende(const QString &kennung, const QString &text);
    void SendeStream(const QString &kennung, const QByteArray &LStream);
    // A send or save step waits for its turn of the event loop.
    [[nodiscard]] bool SchrittOffen() const { return m_offeneSchritte > 0; }

    // The list's answer to the connection: paired (waiting entries start),
    // unpaired (running ones end), an auto-connect without a pairing (connected
    // ones wait again), a reset (every entry told) and an abort (the list
    // emptied, unfinished entries told).
    void Gepaart();
    void Entkoppelt();
    void OhnePartner();
    void ResetMelden();
    void Abbrechen();
    // Whether an entry waits for the link.
    [[nodiscard]] bool EinerWartet() const;

private:
    using Eintrag = std::shared_ptr<TTetherDateiHolen>;
    void melde(const Eintrag &e, enumTetherFortschritt st, const QString &s);
    [[nodiscard]] bool inListe(const Eintrag &e) const;
    void neuerEintrag(const Eintrag &e);
    void sucheSchliessenWennFertig();
    // The transfer pass over the entries still to do, one step at a time.
    void durchlauf(QList<Eintrag> rest);
    void sendeEintrag(const Eintrag &e);
    // The received file for the entries still to look at, one at a time.
    void speichereWeiter(QList<Eintrag> rest, const TRemoteResource &AResource);
    void speichere(const Eintrag &e, const TRemoteResource &AResource);
    // Runs schritt in a later turn of the event loop, unless the link has gone.
    template<typename F>
    void spaeter(F schritt);

    TTetheringObj &m_link;
    int m_offeneSchritte = 0;
};
