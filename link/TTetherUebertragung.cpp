/*
 * Tracks file uploads and downloads over the tethering link as shared entries in the link's
 * arrDateiholen list; each entry moves through eTetherFortschritt states and reports every step to
 * its own callback. SendeDatei and LadeDatei add entries. Once paired, the TimerSendeHolen timer
 * starts a pass that requests downloads by name and sends uploads one at a time, each in a later
 * event-loop turn. OnReceivedDatenaustausch moves downloads from announced to saved and marks
 * uploads as imported. The connection answers (Gepaart, Entkoppelt, OhnePartner, ResetMelden,
 * Abbrechen) move entries when pairing changes, and loops walk copies and recheck membership
 * because callbacks may clear the list.
 */
#include "TTetherUebertragung.h"

#include "LinkLog.h"
#include "TTetheringAppProfile.h"
#include "TTetheringManager.h"
#include "ToSetups.h"

#include <QFile>
#include <QMetaObject>

#include <exception>

namespace {
// Shared title for all three load failure notices in speichere.
const QString kLadenFehlgeschlagen = QStringLiteral("Laden fehlgeschlagen");
} // namespace

// Holds only a reference: the list, timer, profile and manager all belong to the link, which must
// outlive this object.
TTetherUebertragung::TTetherUebertragung(TTetheringObj &link)
    : m_link(link)
{ }

// Reports the step under the remote name for a download and under the local name for an upload.
void TTetherUebertragung::melde(const Eintrag &e, enumTetherFortschritt st, const QString &s)
{
    if (!e->OnFortschritt)
        return;
    // A copy: the callback may reset the list and drop the entry that holds it.
    const TTetherFortschrittProc proc = e->OnFortschritt;
    proc(st, e->FernDateiName.isEmpty() ? e->LokalDateiName : e->FernDateiName, s);
}

// Identity check on the shared pointer, so an entry that was dropped and re-added by name counts
// as a different one.
bool TTetherUebertragung::inListe(const Eintrag &e) const
{
    return m_link.arrDateiholen.contains(e);
}

// Appends before reporting, so the callback already sees the entry in the list.
void TTetherUebertragung::neuerEintrag(const Eintrag &e)
{
    m_link.arrDateiholen.append(e);
    // When already open, the entry skips waiting and the timer starts a pass; otherwise a
    // connection is started and Gepaart later moves the entry on.
    if (m_link.getOpen()) {
        e->Status = eTetherFortschritt_Verbunden;
        melde(e, eTetherFortschritt_Verbunden, QStringLiteral("verbunden"));
        TTetheringObj::timerAn(m_link.TimerSendeHolen);
    } else {
        m_link.AutoConnect_();
        e->Status = eTetherFortschritt_WarteAufVerbindung;
        melde(e, eTetherFortschritt_WarteAufVerbindung, QStringLiteral("warte auf Verbindung..."));
    }
}

// Refuses a second upload of the same local file while an earlier entry for it is still
// unfinished; finished, failed or reset entries do not block.
void TTetherUebertragung::SendeDatei(const QString &LokalDateiName, TTetherFortschrittProc OnFortschritt)
{
    // Only upload entries count here, meaning those with an empty remote name.
    for (const auto &e : std::as_const(m_link.arrDateiholen)) {
        if (!e->FernDateiName.isEmpty() || e->LokalDateiName != LokalDateiName)
            continue;
        switch (e->Status) {
        case eTetherFortschritt_ComFehler:
        case eTetherFortschritt_LadeFehler:
        case eTetherFortschritt_Gesendet:
        case eTetherFortschritt_GesendetUndImportiert:
        case eTetherFortschritt_Reset: // ended by a lost pairing: it must not block new sends
            continue;
        default:
            m_link.Prot(QStringLiteral("SendeDatei"), LokalDateiName + QStringLiteral(" in progress"));
            return;
        }
    }
    auto e = std::make_shared<TTetherDateiHolen>();
    e->LokalDateiName = LokalDateiName;
    e->OnFortschritt = std::move(OnFortschritt);
    neuerEintrag(e);
}

// Same duplicate rule as SendeDatei, keyed on both names; a download is finished once it reaches
// Empfangen.
void TTetherUebertragung::LadeDatei(const QString &FernDateiName, const QString &LokalDateiName,
                                    TTetherFortschrittProc OnFortschritt)
{
    for (const auto &e : std::as_const(m_link.arrDateiholen)) {
        if (e->FernDateiName != FernDateiName || e->LokalDateiName != LokalDateiName)
            continue;
        switch (e->Status) {
        case eTetherFortschritt_Empfangen:
        case eTetherFortschritt_ComFehler:
        case eTetherFortschritt_LadeFehler:
        case eTetherFortschritt_Reset:
            continue;
        default:
            m_link.Prot(QStringLiteral("LadeDatei"), FernDateiName + QStringLiteral(" in progress"));
            return;
        }
    }
    auto e = std::make_shared<TTetherDateiHolen>();
    e->FernDateiName = FernDateiName;
    e->LokalDateiName = LokalDateiName;
    e->OnFortschritt = std::move(OnFortschritt);
    neuerEintrag(e);
}

// Stops the timer first, so one timeout gives exactly one pass; a new entry or pairing starts it
// again.
void TTetherUebertragung::OnTetherTimerSendeHolen()
{
    m_link.TimerSendeHolen.stop();
    durchlauf(m_link.arrDateiholen);
}

// Runs the step on the link's thread in a later event-loop turn, so the screen can show the last
// reported step before the work starts.
template<typename F>
void TTetherUebertragung::spaeter(F schritt)
{
    // Counts steps that are queued but have not run yet; it is decremented just before each step
    // runs.
    ++m_offeneSchritte;
    QMetaObject::invokeMethod(
        &m_link,
        [this, schritt = std::move(schritt)]() mutable {
            --m_offeneSchritte;
            schritt();
        },
        Qt::QueuedConnection);
}

// Takes the remaining entries by value. Downloads are requested right here in this pass, but each
// upload ends the pass and continues it after that upload has been sent. For example, with
// [download A, upload B, download C], A is requested now, and B is sent and then C requested in
// the next turn.
void TTetherUebertragung::durchlauf(QList<Eintrag> rest)
{
    while (!rest.isEmpty()) {
        const Eintrag e = rest.takeFirst();
        // An abort or reset during an earlier entry may have removed this one.
        if (!inListe(e) || e->Status != eTetherFortschritt_Verbunden)
            continue;
        // A download is started only by asking for the file by name; the desktop then answers with
        // kDateiKommt and the stream.
        if (!e->FernDateiName.isEmpty()) {
            Sende(TTetheringObj::kDateiZuApp, e->FernDateiName);
            e->Status = eTetherFortschritt_Angefordert;
            melde(e, eTetherFortschritt_Angefordert, QStringLiteral("Datei angefordert"));
            continue;
        }
        e->Status = eTetherFortschritt_Sende;
        melde(e, eTetherFortschritt_Sende, QStringLiteral("sende Datei"));
        // The file goes in the next turn, after the screen has shown the step;
        // the pass then goes on with the entries after it.
        spaeter([this, e, rest = std::move(rest)]() mutable {
            sendeEintrag(e);
            durchlauf(std::move(rest));
        });
        return;
    }
}

// Checks the state again because the entry may have been aborted, reset or unpaired between the
// queued call and now.
void TTetherUebertragung::sendeEintrag(const Eintrag &e)
{
    if (!inListe(e) || e->Status != eTetherFortschritt_Sende)
        return; // ended meanwhile by an abort, a reset or a lost pairing
    QFile f(oSetups().DirDaten() + e->LokalDateiName);
    QByteArray daten;
    // A file that opens but fails part way through its read also counts as unreadable.
    bool gelesen = f.open(QIODevice::ReadOnly);
    if (gelesen) {
        daten = f.readAll();
        gelesen = f.error() == QFileDevice::NoError;
    }
    if (!gelesen) {
        // Reported and finished, so a later send of the same file is not blocked.
        m_link.Prot(QStringLiteral("SendeHolen"), e->LokalDateiName + QStringLiteral(" ") + f.errorString());
        e->Status = eTetherFortschritt_LadeFehler;
        m_link.hinweis(QStringLiteral("Senden fehlgeschlagen"),
                       QStringLiteral("Die Datei konnte nicht gelesen werden. (") + e->LokalDateiName
                           + QStringLiteral(")"));
        melde(e, eTetherFortschritt_LadeFehler, QStringLiteral("Datei nicht gesendet"));
        return;
    }
    // Only the two logbook names map to a resource; any other file is marked sent without anything
    // going out.
    QString resource;
    if (e->LokalDateiName == TTetheringObj::kAppLogbuch)
        resource = TTetheringObj::kDateiZuTRVApplogbuch;
    else if (e->LokalDateiName == TTetheringObj::kUserLogbuchAenderungen)
        resource = TTetheringObj::kDateiZuTRVLogbuch;
    // A name without a resource is ignored; a value the link cannot carry is reported.
    TTetheringAppProfile *profil = m_link.m_gebundenesProfil;
    // Marks a failure only when the resource exists and setStream refuses the value; a missing
    // profile or resource also ends as sent.
    if (!resource.isEmpty() && profil && profil->FindByName(resource) && !profil->setStream(resource, daten)) {
        e->Status = eTetherFortschritt_LadeFehler;
        m_link.hinweis(QStringLiteral("Senden fehlgeschlagen"),
                       QStringLiteral("Die Datei ist zu groß für die Übertragung. (") + e->LokalDateiName
                           + QStringLiteral(")"));
        melde(e, eTetherFortschritt_LadeFehler, QStringLiteral("Datei nicht gesendet"));
        return;
    }
    e->Status = eTetherFortschritt_Gesendet;
    melde(e, eTetherFortschritt_Gesendet, QStringLiteral("Datei gesendet"));
}

// The three checks are independent, so one resource can match more than one of them.
void TTetherUebertragung::OnReceivedDatenaustausch(const TRemoteResource &AResource)
{
    // 1. The desktop program announces a requested file.
    if (AResource.Name == TTetheringObj::kDateiKommt) {
        const QString name = AResource.Value.Text();
        // Iterates a copy because melde callbacks may change the list; inListe skips entries
        // already removed.
        const auto liste = m_link.arrDateiholen;
        for (const auto &e : liste) {
            if (inListe(e) && e->Status == eTetherFortschritt_Angefordert && e->FernDateiName == name) {
                e->Status = eTetherFortschritt_StartEmpfang;
                melde(e, eTetherFortschritt_StartEmpfang, QStringLiteral("empfange Datei..."));
            }
        }
    }
    // 2. The file itself, as a stream described "DateiZuApp_" + name.
    if (AResource.Hint.startsWith(TTetheringObj::kPrefixDateiZuApp))
        speichereWeiter(m_link.arrDateiholen, AResource);
    // 3. The desktop program confirms the import of an uploaded file.
    if (AResource.Name == TTetheringObj::kDateiAngekommen) {
        const QString name = AResource.Value.Text();
        const auto liste = m_link.arrDateiholen;
        for (const auto &e : liste) {
            if (inListe(e) && e->Status == eTetherFortschritt_Gesendet && e->LokalDateiName == name) {
                melde(e, eTetherFortschritt_GesendetUndImportiert, QStringLiteral("Datei wurde verschickt"));
                e->Status = eTetherFortschritt_GesendetUndImportiert;
            }
        }
        // Checked after each import confirmation, so the search closes once no entry is still
        // active.
        sucheSchliessenWennFertig();
    }
}

// Like durchlauf: saves at most one matching entry per turn, then continues with the rest in the
// next turn.
void TTetherUebertragung::speichereWeiter(QList<Eintrag> rest, const TRemoteResource &AResource)
{
    // Strips the prefix from the hint, so a hint made of the prefix followed by a.db matches the
    // download whose remote name is a.db.
    const QString name = AResource.Hint.mid(TTetheringObj::kPrefixDateiZuApp.size());
    while (!rest.isEmpty()) {
        const Eintrag e = rest.takeFirst();
        if (!inListe(e) || e->Status != eTetherFortschritt_StartEmpfang || e->FernDateiName != name)
            continue;
        melde(e, eTetherFortschritt_Empfangen, QStringLiteral("Datei wird gespeichert..."));
        e->Status = eTetherFortschritt_Empfangen;
        // Written in the next turn, after the screen has shown the step.
        spaeter([this, e, rest = std::move(rest), AResource]() mutable {
            if (inListe(e)) // an abort or reset meanwhile: nothing is written
                speichere(e, AResource);
            speichereWeiter(std::move(rest), AResource);
        });
        return;
    }
}

// The error number appears in the report: 1 for a value that is not a stream, 2 when the writer
// returns false, 3 when it throws.
void TTetherUebertragung::speichere(const Eintrag &e, const TRemoteResource &AResource)
{
    int fehler = 0;
    try {
        if (AResource.Value.DataType != TResourceType::Stream) {
            fehler = 1;
            m_link.hinweis(kLadenFehlgeschlagen,
                           QStringLiteral("Beim Laden der Datei trat ein Fehler auf.(") + e->FernDateiName
                               + QStringLiteral(")"));
        } else if (!m_link.m_schreiber(e->LokalDateiName, AResource.Value.AsStream)) {
            fehler = 2;
            m_link.hinweis(kLadenFehlgeschlagen,
                           QStringLiteral("Beim Speichern der Datei trat ein Fehler auf. Evtl. ist nicht "
                                          "genügend Speicherplatz auf dem Gerät verfügbar. (")
                               + e->LokalDateiName + QStringLiteral(")"));
        }
    } catch (const std::exception &ex) {
        fehler = 3;
        qCWarning(lcLink) << "saving" << e->LokalDateiName << "failed:" << ex.what();
        m_link.hinweis(kLadenFehlgeschlagen,
                       QStringLiteral("Beim Speichern der Datei trat ein Fehler auf. (Nr.3) Evtl. ist nicht "
                                      "genügend Speicherplatz auf dem Gerät verfügbar. (")
                           + e->FernDateiName + QStringLiteral(")"));
    }
    // The status stays Empfangen; only the callback learns whether saving worked.
    if (fehler != 0)
        melde(e, eTetherFortschritt_SpeicherFehler,
              QStringLiteral("Datei nicht geladen (") + QString::number(fehler) + QStringLiteral(")"));
    else
        melde(e, eTetherFortschritt_Gespeichert, QStringLiteral("Datei geladen"));
}

// Counts only downloads still waiting for a connection, whereas EinerWartet counts uploads as
// well.
int TTetherUebertragung::WartendeDateien() const
{
    int n = 0;
    for (const auto &e : m_link.arrDateiholen) {
        if (!e->FernDateiName.isEmpty() && e->Status == eTetherFortschritt_WarteAufVerbindung)
            ++n;
    }
    return n;
}

// Sets the text only when the bound profile has that resource; the result is true in every case.
bool TTetherUebertragung::Sende(const QString &kennung, const QString &text)
{
    if (m_link.m_gebundenesProfil && m_link.m_gebundenesProfil->FindByName(kennung))
        m_link.m_gebundenesProfil->setText(kennung, text);
    return true;
}

// Does nothing unless the link is open and a profile is bound; each connected profile in the
// link's own group gets the stream.
void TTetherUebertragung::SendeStream(const QString &kennung, const QByteArray &LStream)
{
    if (!m_link.getOpen() || !m_link.m_gebundenesProfil)
        return;
    for (const auto &p : m_link.m_gebundenesProfil->ConnectedProfiles()) {
        if (p.ProfileGroup == m_link.ProfilGruppe)
            m_link.m_gebundenesProfil->SendStream(p, kennung, LStream); // a failure towards one is ignored
    }
}

// Closes the search once no entry remains in a waiting or in-progress state; an empty list also
// closes it.
void TTetherUebertragung::sucheSchliessenWennFertig()
{
    for (const auto &e : std::as_const(m_link.arrDateiholen)) {
        switch (e->Status) {
        case eTetherFortschritt_WarteAufVerbindung:
        case eTetherFortschritt_Verbunden:
        case eTetherFortschritt_Angefordert:
        case eTetherFortschritt_StartEmpfang:
        case eTetherFortschritt_Sende:
            return;
        default:
            break;
        }
    }
    if (m_link.m_gebundenerManager)
        m_link.m_gebundenerManager->SucheSchliessen();
}

// ------------------------------------------------- answers to the connection

bool TTetherUebertragung::EinerWartet() const
{
    // True for any entry waiting for a connection, whether it is an upload or a download.
    for (const auto &e : std::as_const(m_link.arrDateiholen)) {
        if (e->Status == eTetherFortschritt_WarteAufVerbindung)
            return true;
    }
    return false;
}

// Moves every waiting entry to Verbunden; the timer then starts one pass that handles all of them.
void TTetherUebertragung::Gepaart()
{
    const auto liste = m_link.arrDateiholen;
    for (const auto &e : liste) {
        if (e->Status == eTetherFortschritt_WarteAufVerbindung) {
            e->Status = eTetherFortschritt_Verbunden;
            melde(e, eTetherFortschritt_Verbunden, QStringLiteral("verbunden"));
            TTetheringObj::timerAn(m_link.TimerSendeHolen);
        }
    }
}

// Connected entries go back to waiting. Entries in the middle of an exchange, or already failed,
// are set to Reset, which SendeDatei and LadeDatei skip so the same file can be started again.
void TTetherUebertragung::Entkoppelt()
{
    const auto liste = m_link.arrDateiholen;
    for (const auto &e : liste) {
        switch (e->Status) {
        case eTetherFortschritt_Verbunden:
            e->Status = eTetherFortschritt_WarteAufVerbindung;
            melde(e, eTetherFortschritt_WarteAufVerbindung, QStringLiteral("warte auf Verbindung..."));
            break;
        case eTetherFortschritt_Angefordert:
        case eTetherFortschritt_StartEmpfang:
        case eTetherFortschritt_ComFehler:
        case eTetherFortschritt_LadeFehler:
        case eTetherFortschritt_Reset:
        case eTetherFortschritt_Sende:
            e->Status = eTetherFortschritt_Reset;
            melde(e, eTetherFortschritt_AbbruchDatenaustausch, QStringLiteral("Abbruch"));
            break;
        default:
            break;
        }
    }
}

// Only entries not yet started return to waiting; entries in the middle of an exchange keep their
// state.
void TTetherUebertragung::OhnePartner()
{
    const auto liste = m_link.arrDateiholen;
    for (const auto &e : liste) {
        if (e->Status == eTetherFortschritt_Verbunden) {
            e->Status = eTetherFortschritt_WarteAufVerbindung;
            melde(e, eTetherFortschritt_WarteAufVerbindung, QStringLiteral("warte auf Verbindung..."));
        }
    }
}

// Reports Reset to every callback without changing any state.
void TTetherUebertragung::ResetMelden()
{
    const auto liste = m_link.arrDateiholen;
    for (const auto &e : liste)
        melde(e, eTetherFortschritt_Reset, QStringLiteral("Reset"));
}

// Clears the list before reporting, so queued steps fail their inListe check and do nothing
// further.
void TTetherUebertragung::Abbrechen()
{
    const auto liste = m_link.arrDateiholen;
    m_link.arrDateiholen.clear();
    if (m_link.m_gebundenerManager)
        m_link.m_gebundenerManager->SucheSchliessen();
    // Finished entries, whether saved, failed to save, sent or imported, get no abort report.
    for (const auto &e : liste) {
        switch (e->Status) {
        case eTetherFortschritt_Empfangen:
        case eTetherFortschritt_Gespeichert:
        case eTetherFortschritt_SpeicherFehler:
        case eTetherFortschritt_Gesendet:
        case eTetherFortschritt_GesendetUndImportiert:
            break;
        default:
            melde(e, eTetherFortschritt_AbbruchDatenaustausch, QStringLiteral("Abbruch"));
        }
    }
}
