#include "TQSOEingabe.h"

#include "ErrorReport.h"
#include "TDialogAntwort.h"
#include "TLogbuch.h"
#include "TLogeingamFkt.h"
#include "TQSOEingabeHost.h"
#include "TRufVorschlaege.h"
#include "TVorgabewerte.h"
#include "TextFile.h"
#include "ToBaender.h"
#include "ToDates.h"

#include <QPointer>

using namespace Qt::StringLiterals;

const QString TQSOEingabe::kDetail = u"DETAILINFORMATIONEN"_s;
const QString TQSOEingabe::kGespeichert = u"GESPEICHERTES QSO:"_s;
const QString TQSOEingabe::kAusLogbuch = u"Name, QTH aus dem Logbuch"_s;

namespace {

const QString kUeberschriftEingabe = u"QSO-Eingabe"_s;
const QString kUeberschriftGespeichert = u"QSO gespeichert"_s;
// The entity number of Germany, whose stations have a DOK.
constexpr int kDeutschland = 230;

} // namespace

TQSOEingabe::TQSOEingabe(TAppComboBoxTabelle *picker, TVorgabewerte *vorgabe, TLogbuch *logbuch, TQSOEingabeHost *host,
                         QObject *parent, TStationsDaten *stationsDaten)
    : QObject(parent)
    , m_p(picker)
    , m_v(vorgabe)
    , m_log(logbuch)
    , m_host(host)
    , m_ansicht(kDetail)
    , m_rufIndex(*logbuch)
    , m_stationen(*logbuch, stationsDaten)
{
    m_utcTimer.setInterval(1000);
    connect(&m_utcTimer, &QTimer::timeout, this, &TQSOEingabe::UTCTimerTick);
    connect(&m_rufIndex, &TRufIndex::geaendert, this, [this] {
        aktualisiereRufHinweis();
        aktualisiereStation(); // the log's calls among the suggestions
    });
    connect(&m_stationen, &TStationsHinweis::geaendert, this, [this] {
        aktualisiereStation();
        Q_EMIT zusammenfassungChanged(); // the summary's country
    });
    verdrahte();
}

TQSOEingabe::~TQSOEingabe() = default;

// ---- wiring of the pickers ----

void TQSOEingabe::verdrahte()
{
    TAppComboBoxTabelle &p = *m_p;
    for (TAppComboBox *c : {p.comboeditFreq, p.comboeditMode, p.comboeditRSTs, p.comboeditRSTr, p.comboeditDatum,
                            p.comboeditUTC, p.comboeditMeinCall, p.comboeditMeinLoc}) {
        connect(c, &TAppComboBox::DoChange, this, [this](TAppComboBox *s, bool) {
            // A stored QSO in the fields is never the next QSO's default.
            if (!m_fremd)
                letzteWerte(s);
            if ((s == m_p->comboeditDatum || s == m_p->comboeditUTC) && !m_sperreUTC)
                ZeigeZusammenfassung();
            // The dupe check follows the band and mode of the entry.
            if (s == m_p->comboeditFreq || s == m_p->comboeditMode)
                aktualisiereRufHinweis();
            // The band hint follows the band, the distance the own locator.
            if (s == m_p->comboeditFreq || s == m_p->comboeditMeinLoc)
                aktualisiereStation();
        });
    }
    // The station's locator replaces the entity's coordinates; an edit of a
    // locator the call history filled makes it the user's.
    connect(p.comboeditLoc, &TAppComboBox::DoChange, this, [this] {
        ausLogPruefen();
        aktualisiereStation();
    });
    // A DOK typed ends the offer of one.
    connect(p.comboeditDok, &TAppComboBox::DoChange, this, [this] {
        if (!m_p->comboeditDok->getText().isEmpty())
            m_p->comboeditDok->SetzeVorschlaege({});
    });

    // Enter moves on; each step also refreshes the summary.
    const auto weiter = [this](TAppComboBox *c, TAppComboBox *naechster) {
        connect(c, &TAppComboBox::DoExecute, this, [this, naechster] {
            ZeigeZusammenfassung();
            naechster->setFocus();
        });
    };
    weiter(p.comboeditFreq, p.comboeditMode);
    weiter(p.comboeditMode, p.comboeditRSTs);
    weiter(p.comboeditRSTs, p.comboeditDatum);
    weiter(p.comboeditDatum, p.comboeditUTC);
    connect(p.comboeditUTC, &TAppComboBox::DoExecute, this, [this] {
        ZeigeZusammenfassung();
        Q_EMIT fokusSetzen(u"eCall"_s);
    });
    weiter(p.comboeditRSTr, p.comboeditLoc);
    weiter(p.comboeditLoc, p.comboeditDok);
    connect(p.comboeditDok, &TAppComboBox::DoExecute, this, [this] {
        ZeigeZusammenfassung();
        Q_EMIT fokusSetzen(u"eName"_s);
    });

    // The UTC box offers the time of now and the times of this session's QSOs.
    connect(p.comboeditUTC, &TAppComboBox::DoBoxOeffnen, this, &TQSOEingabe::bieteUTCZeiten);

    for (TAppComboBox *c : {p.comboeditFreq, p.comboeditRSTs, p.comboeditRSTr, p.comboeditLoc, p.comboeditDok})
        connect(c, &TAppComboBox::DoExit, this, &TQSOEingabe::ZeigeZusammenfassung);

    // Leaving the mode turns default reports into the new mode's default.
    connect(p.comboeditMode, &TAppComboBox::DoExit, this, [this] {
        RapporteZumMode();
        ZeigeZusammenfassung();
    });
    // The operator pickers' Enter and leave rules are TEigDatenCtrl's.
}

void TQSOEingabe::RapporteZumMode()
{
    const QString mode = m_p->comboeditMode->getText();
    for (TAppComboBox *r : {m_p->comboeditRSTs, m_p->comboeditRSTr}) {
        QString rapport = r->getText();
        oLogeingamFkt().Mode59(rapport, mode, false);
        r->setText(rapport);
    }
}

void TQSOEingabe::letzteWerte(TAppComboBox *c)
{
    const QString t = c->getText();
    if (c == m_p->comboeditFreq)
        m_v->slastFreq = t;
    else if (c == m_p->comboeditMode)
        m_v->slastMode = t;
    else if (c == m_p->comboeditRSTs)
        m_v->slastRSTs = t;
    else if (c == m_p->comboeditRSTr)
        m_v->slastRSTr = t;
    else if (c == m_p->comboeditDatum)
        m_v->slastdatum = t;
    else if (c == m_p->comboeditUTC)
        m_v->slastutc = t;
    else if (c == m_p->comboeditMeinCall)
        m_v->slastMeinCall = t;
    else if (c == m_p->comboeditMeinLoc)
        m_v->slastMeinLoc = t;
}

// ---- opening and preparing ----

void TQSOEingabe::StartQSOEingabe()
{
    // A view or change ends here at the latest: the entry is the new QSO's again.
    FremdesQSOBeenden();
    m_host->HideAll();
    zeigeSeite(SeiteDaten);
    m_host->ShowQSOEingabeLayout(true);
    if (m_host->LayoutHauptBreite() < 700)
        m_host->ToolBtns(u"Leeren"_s, u"Speichern [F12]"_s);
    else
        m_host->ToolBtns(u"Eingabefelder leeren"_s, u"QSO speichern [F12]"_s);
    m_p->LadeHistorien();
    if (m_anzqsoeingabe == 0)
        Preeingabe(true, false);
    if (m_host->lQSOanz() == u"0 QSO"_s) {
        bool vorhanden = false;
        const int n = m_log->ZaehleQSO(vorhanden);
        if (vorhanden)
            setzeAnz(n, true);
    }
    m_host->SetToolBtn2Enabled(!m_call.isEmpty());
    m_host->QSOEingabeGeoeffnet();
    // Built in the background the first time; later openings notice a file
    // changed by anything else.
    if (m_hintergrundFrei)
        hintergrundPruefen();
    // Keyboard logging starts in the call field, once the flow that opened
    // the entry (a save, the question) has finished moving pages.
    QTimer::singleShot(0, this, [this] { Q_EMIT fokusSetzen(u"eCall"_s); });
}

void TQSOEingabe::hintergrundPruefen()
{
    if (m_rufIndex.Pruefe())
        aktualisiereRufHinweis();
    m_stationen.Pruefe();
}

void TQSOEingabe::SetzeHintergrundFrei(bool frei)
{
    if (frei == m_hintergrundFrei)
        return;
    m_hintergrundFrei = frei;
    if (frei)
        hintergrundPruefen();
}

void TQSOEingabe::Preeingabe(bool reset, bool zf)
{
    if (reset) {
        TAppComboBoxTabelle &p = *m_p;
        // A new QSO: the call history's values are plain values until cleared.
        m_ausLog.reset();
        m_paketHinweis.clear();
        seteCall(QString());
        seteName(QString());
        seteQTH(QString());
        p.comboeditLoc->setText(QString());
        p.comboeditDok->setText(QString());
        setMemoBemerkung(QString());
        // Copies first: each picker's change writes its own value back.
        const TVorgabewerte v = *m_v;
        p.comboeditMode->setText(v.slastMode);
        p.comboeditFreq->setText(v.slastFreq);
        p.comboeditRSTs->setText(v.slastRSTs);
        p.comboeditDatum->setText(v.slastdatum);
        p.comboeditUTC->setText(v.slastutc);
        p.comboeditMeinCall->setText(v.slastMeinCall);
        p.comboeditMeinLoc->setText(v.slastMeinLoc);
        p.comboeditRSTr->setText(v.slastRSTr);
        m_hintBemerkung = true;
        Q_EMIT feldChanged();
        Q_EMIT neuesQSO();
    }
    if (zf || m_anzqsoeingabe == 0) {
        ZeigeZusammenfassung();
    } else {
        m_ansicht = kGespeichert;
        Q_EMIT zusammenfassungChanged();
    }
    ++m_anzqsoeingabe;
}

void TQSOEingabe::ZeigeZusammenfassung()
{
    m_ansicht = kDetail;
    m_zf = Felder();
    Q_EMIT zusammenfassungChanged();
}

TQSO TQSOEingabe::Felder() const
{
    const TAppComboBoxTabelle &p = *m_p;
    TQSO q;
    q.Call = m_call;
    q.Datum = p.comboeditDatum->getText();
    q.UTC = p.comboeditUTC->getText();
    q.Mode = p.comboeditMode->getText();
    q.Freq = p.comboeditFreq->getText();
    q.RSTs = p.comboeditRSTs->getText();
    q.RSTr = p.comboeditRSTr->getText();
    q.Name = m_name;
    q.QTH = m_qth;
    q.Loc = p.comboeditLoc->getText();
    q.DOK = p.comboeditDok->getText();
    q.Bemerkung = m_bemerkung;
    q.MeinCall = p.comboeditMeinCall->getText();
    q.MeinLoc = p.comboeditMeinLoc->getText();
    q.vorhanden = true;
    return q;
}

// ---- checks and saving ----

void TQSOEingabe::ToolBtn2Click()
{
    // The field being edited is left first, so its leave rules (the report
    // adjustment of the mode) apply to what is saved.
    nimmFokus();
    const TAppComboBoxTabelle &p = *m_p;
    const QString freq = p.comboeditFreq->getText();
    QString fehler;
    QString feld; // where the user corrects it
    if (m_call.isEmpty()) {
        fehler = u"Kein Rufzeichen eingegeben."_s;
        feld = u"eCall"_s;
    } else if (p.comboeditMode->getText().isEmpty()) {
        fehler = u"Kein Mode eingegeben."_s;
        feld = p.comboeditMode->objectName();
    } else if (freq.isEmpty()) {
        fehler = u"Keine Frequenz (MHz) eingegeben."_s;
        feld = p.comboeditFreq->objectName();
    } else if (!freq.contains(u',') && !freq.contains(u'.')) {
        fehler = u"Die Frequenz (MHz) muß mit Komma oder Punkt eingegeben werden."_s;
        feld = p.comboeditFreq->objectName();
    } else if (p.comboeditDatum->getText().isEmpty()) {
        fehler = u"Kein Datum eingegeben."_s;
        feld = p.comboeditDatum->objectName();
    } else if (p.comboeditUTC->getText().isEmpty()) {
        fehler = u"Keine Uhrzeit eingegeben."_s;
        feld = p.comboeditUTC->objectName();
    }
    if (!fehler.isEmpty()) {
        zeigeSeite(SeiteDaten);
        // Typing goes on in the field the check names, once the notice is closed.
        QPointer<TQSOEingabe> selbst(this);
        m_host->HinweisDann(kUeberschriftEingabe, fehler, [selbst, feld] {
            if (selbst)
                Q_EMIT selbst->fokusSetzen(feld);
        });
        return;
    }

    // Values the call history filled in are not the user's data of the
    // other station: the question still comes.
    const AusLog log = m_ausLog.value_or(AusLog{});
    const auto leer = [](const QString &wert, const QString &ausLog) {
        return wert.isEmpty() || (!ausLog.isEmpty() && wert == ausLog);
    };
    const bool ohneGegenstation = leer(m_name, log.name) && leer(m_qth, log.qth) && p.comboeditDok->getText().isEmpty()
        && leer(p.comboeditLoc->getText(), log.loc);
    if (m_seite != SeiteGegen && ohneGegenstation && m_abfrage) {
        QPointer<TQSOEingabe> selbst(this);
        const bool aendern = m_aendernqso;
        m_host->JaNeinFrage(u"QSO speichern"_s, u"Möchten Sie noch Daten der Gegenstation eingeben?"_s, false,
                            [selbst, aendern](int antwort) {
                                if (!selbst)
                                    return;
                                if (antwort != mrNo) {
                                    selbst->SeiteGegenstation();
                                    Q_EMIT selbst->fokusSetzen(u"eName"_s);
                                    return;
                                }
                                // A failed save keeps everything typed; a
                                // saved change has returned to the list.
                                if (!selbst->SpeichereQSO() || aendern)
                                    return;
                                selbst->Preeingabe(true, false);
                                selbst->SeiteQSODaten();
                            });
        return;
    }
    SpeichereQSO();
}

bool TQSOEingabe::SpeichereQSO()
{
    const QString zeile = Felder().Zeile();
    if (m_aendernqso) {
        TLogbuch::Rueckgaengig alt;
        const int n = m_log->ErsetzeQSO(m_aenderQSO.Werte(), zeile, alt);
        if (n == TLogbuch::kNichtGefunden) {
            // Someone changed the file since the list was loaded: say so
            // instead of letting the change vanish; the entry stays.
            m_host->Hinweis(kUeberschriftEingabe,
                            u"Das QSO wurde im Logbuch nicht mehr gefunden. "
                            "Es wurde nichts geändert."_s);
            return false;
        }
        if (n < 0)
            return false; // the store has shown its error
        setzeAnz(n, false);
        std::function<bool(QString &)> rueckgaengig;
        if (alt.art != TLogbuch::Rueckgaengig::Nichts) {
            rueckgaengig = [log = m_log, alt](QString &fehler) mutable {
                return log->MacheRueckgaengig(alt, fehler) >= 0;
            };
        }
        m_host->Geaendert(kUeberschriftGespeichert, u"QSO wurde erfolgreich gespeichert und im Logbuch geändert."_s,
                          std::move(rueckgaengig));
        // The change is done: back to the list, the entry as it was before.
        FremdesQSOBeenden();
        m_host->HideAll();
        m_host->StartQSOListe();
        return true;
    }

    // The last values and histories are told in one message: on a full disk
    // each file would otherwise bring a dialog of its own.
    QStringList fehler;
    QString f;
    if (!m_v->SchreibeSlast(&f))
        fehler.append(f);
    const TAppComboBoxTabelle &p = *m_p;
    for (TAppComboBox *c :
         {p.comboeditRSTs, p.comboeditRSTr, p.comboeditDok, p.comboeditLoc, p.comboeditMode, p.comboeditFreq}) {
        c->AddText();
        f.clear();
        if (!c->SaveFile(TAppComboBoxTabelle::kMaxWerte, &f) && !f.isEmpty())
            fehler.append(f);
    }
    if (!fehler.isEmpty())
        ErrorReport::report(fehler.join(u'\n'));
    const int n = m_log->HaengeQSOAn(zeile);
    if (n < 0)
        return false; // the store has shown its error; the fields stay
    m_anzqso = n;
    setzeAnz(n, false);
    const QString utc = p.comboeditUTC->getText();
    m_utcZeiten.removeAll(utc);
    m_utcZeiten.prepend(utc);
    if (m_utcZeiten.size() > TAppComboBoxTabelle::kMaxWerte)
        m_utcZeiten.resize(TAppComboBoxTabelle::kMaxWerte);
    m_host->Gespeichert(kUeberschriftGespeichert, u"QSO wurde erfolgreich gespeichert und dem Logbuch hinzugefügt."_s);
    Preeingabe(true, false);
    StartQSOEingabe();
    return true;
}

void TQSOEingabe::setzeAnz(int anzahl, bool zweiZeilen)
{
    const QString n = QString::number(anzahl);
    m_host->setlQSOanz(n + (zweiZeilen ? u"\r\nQSO"_s : u" QSO"_s));
    m_host->setLogbuchUeberschrift(u"QSO-Liste  ("_s + n + u" QSO)"_s);
}

// ---- clearing, first tool button, change mode ----

void TQSOEingabe::LeereQSOEingabe()
{
    Q_EMIT einstellungenSchliessen();
    QPointer<TQSOEingabe> selbst(this);
    m_host->JaNeinFrage(u"QSO-Felder leeren?"_s, u"Vorgabewerte aus den QSO-Eingabefeldern löschen?"_s, false,
                        [selbst](int antwort) {
                            if (!selbst || antwort != mrYes)
                                return;
                            TVorgabewerte &v = *selbst->m_v;
                            v.slastMode.clear();
                            v.slastFreq.clear();
                            v.slastRSTs.clear();
                            v.slastRSTr.clear();
                            v.slastdatum.clear();
                            v.slastutc.clear();
                            selbst->Preeingabe(true, true);
                            selbst->StartQSOEingabe();
                        });
}

void TQSOEingabe::ToolBtn1Click()
{
    if (m_aendernqso) {
        FremdesQSOBeenden();
        m_host->HideAll();
        m_host->StartQSOListe();
        return;
    }
    SeiteQSODaten();
    Preeingabe(true, true);
}

void TQSOEingabe::AendereQSO(const TQSO &qso)
{
    StartQSOEingabe();
    setzeZustand(true);
    m_host->ToolBtns(u"Abbruch"_s, m_host->LayoutHauptBreite() < 700 ? u"Speichern [F12]"_s : u"QSO speichern [F12]"_s);
    QSOInEingabe(qso);
}

void TQSOEingabe::QSOInEingabe(const TQSO &qso)
{
    if (!qso.vorhanden)
        return;
    // Kept once per view or change: a change opened from a view returns to
    // what the entry held before both.
    if (!m_fremd) {
        m_fremd = Eingabestand{Felder(), m_ansicht, m_zf, m_hintBemerkung, m_ausLog};
        m_ausLog.reset();
    }
    m_p->comboeditDok->SetzeVorschlaege({});
    m_aenderQSO = qso;
    setzeFelder(qso);
    m_hintBemerkung = false;
    Q_EMIT feldChanged();
    Q_EMIT zustandChanged();
    Q_EMIT seiteChanged(); // the change-mode title names the call
    m_host->SetToolBtn2Enabled(!m_call.isEmpty());
    aktualisiereRufHinweis();
    aktualisiereStation();
    ZeigeZusammenfassung();
}

void TQSOEingabe::setzeFelder(const TQSO &q)
{
    TAppComboBoxTabelle &p = *m_p;
    // The stored call is taken as it is (no filter), so nothing changes
    // unless the user edits it.
    m_call = q.Call;
    p.comboeditMode->setText(q.Mode);
    p.comboeditFreq->setText(q.Freq);
    p.comboeditRSTs->setText(q.RSTs);
    p.comboeditDatum->setText(q.Datum);
    p.comboeditUTC->setText(q.UTC);
    m_name = q.Name;
    m_qth = q.QTH;
    p.comboeditLoc->setText(q.Loc);
    p.comboeditDok->setText(q.DOK);
    p.comboeditRSTr->setText(q.RSTr);
    m_bemerkung = q.Bemerkung;
    p.comboeditMeinCall->setText(q.MeinCall);
    p.comboeditMeinLoc->setText(q.MeinLoc);
}

void TQSOEingabe::FremdesQSOBeenden()
{
    if (m_fremd) {
        // Still marked as foreign while the fields are set back, so the
        // remembered values stay as they are.
        const Eingabestand st = *m_fremd;
        setzeFelder(st.felder);
        m_hintBemerkung = st.hintBemerkung;
        m_ansicht = st.ansicht;
        m_zf = st.zf;
        m_ausLog = st.ausLog;
        m_fremd.reset();
        Q_EMIT feldChanged();
        Q_EMIT zusammenfassungChanged();
        Q_EMIT zustandChanged();
        aktualisiereRufHinweis();
        aktualisiereStation();
    }
    setzeZustand(false);
}

void TQSOEingabe::bieteUTCZeiten()
{
    const QString jetzt = oDates().CurrentTimeStringUTC(u"hh:mm"_s);
    QStringList werte{jetzt};
    for (const QString &z : std::as_const(m_utcZeiten))
        if (z != jetzt)
            werte.append(z);
    m_p->comboeditUTC->SetzeAuswahl(werte);
}

void TQSOEingabe::EigeneDatenZeigen()
{
    m_zf.MeinCall = m_p->comboeditMeinCall->getText();
    m_zf.MeinLoc = m_p->comboeditMeinLoc->getText();
    Q_EMIT zusammenfassungChanged();
}

void TQSOEingabe::setzeZustand(bool aendern)
{
    if (m_aendernqso == aendern)
        return;
    m_aendernqso = aendern;
    Q_EMIT zustandChanged();
    Q_EMIT seiteChanged(); // title and colour tell change mode apart
    aktualisiereRufHinweis(); // the QSO being changed counts again, or no more
}

QString TQSOEingabe::HinweisText(const TRufIndex::Auskunft &a, int heute)
{
    if (a.anzahl == 0)
        return u"Neu im Logbuch"_s;
    const auto datum = [](int d) { return QString::asprintf("%02d.%02d.%04d", d % 100, d / 100 % 100, d / 10000); };
    const auto bandName = [](int b) {
        return b == TRufIndex::kKeinBand ? QString() : oBaender().arrBaender[size_t(b)].sNameADIF;
    };
    if (a.dupe) {
        const TRufIndex::QSO &q = a.dupeQSO;
        const QString wo = bandName(q.band) + u' ' + q.mode;
        if (q.datum != 0 && q.datum == heute)
            return u"Dupe: heute schon auf "_s + wo;
        if (q.datum != 0)
            return u"Dupe: schon am "_s + datum(q.datum) + u" auf "_s + wo;
        return u"Dupe: schon auf "_s + wo;
    }
    const TRufIndex::QSO &q = a.letztes;
    QStringList teile;
    if (q.datum != 0)
        teile << datum(q.datum);
    if (q.band != TRufIndex::kKeinBand)
        teile << bandName(q.band);
    if (!q.mode.isEmpty())
        teile << q.mode;
    QString t = u"Schon gearbeitet: "_s + QString::number(a.anzahl) + u" \u00D7"_s;
    if (!teile.isEmpty())
        t += u" \u2013 zuletzt "_s + teile.join(u", "_s);
    return t;
}

void TQSOEingabe::aktualisiereRufHinweis()
{
    QString text;
    bool dupe = false;
    if (!m_call.isEmpty() && m_rufIndex.Pruefe()) {
        const TAppComboBoxTabelle &p = *m_p;
        const TRufIndex::Auskunft a =
            m_rufIndex.Frage(m_call, TRufIndex::BandAusFrequenz(p.comboeditFreq->getText()), p.comboeditMode->getText(),
                             m_aendernqso ? m_aenderQSO.Werte() : QStringList());
        const int heute = TRufIndex::DatumAusText(oDates().TodayStringUTC(u"dd.mm.yyyy"_s));
        text = HinweisText(a, heute);
        dupe = a.dupe;
    }
    if (text == m_rufHinweis && dupe == m_rufHinweisDupe)
        return;
    m_rufHinweis = text;
    m_rufHinweisDupe = dupe;
    Q_EMIT rufHinweisChanged();
}

// ---- pages ----

void TQSOEingabe::nimmFokus()
{
    for (TAppComboBox *c : m_p->alle())
        if (c->HasFocus())
            c->ResetFocus();
    Q_EMIT fokusNehmen();
}

void TQSOEingabe::zeigeSeite(int seite)
{
    nimmFokus();
    if (m_seite == seite)
        return;
    m_seite = seite;
    Q_EMIT seiteChanged();
}

// A page shown by the user (labels, pencils, keys): typing starts in its
// first field.
void TQSOEingabe::zeigeSeiteMitFokus(int seite)
{
    zeigeSeite(seite);
    Q_EMIT fokusSetzen(ersteFeld(seite));
}

QString TQSOEingabe::ersteFeld(int seite)
{
    static const QString f[] = {u"eCall"_s, u"eName"_s, u"MemoBemerkung"_s};
    return f[seite];
}

void TQSOEingabe::SeiteQSODaten()
{
    zeigeSeiteMitFokus(SeiteDaten);
}
void TQSOEingabe::SeiteGegenstation()
{
    zeigeSeiteMitFokus(SeiteGegen);
}
void TQSOEingabe::SeiteBemerkungen()
{
    zeigeSeiteMitFokus(SeiteBem);
}

void TQSOEingabe::lqsoweiterClick()
{
    zeigeSeiteMitFokus(m_seite == SeiteDaten ? SeiteGegen : (m_seite == SeiteGegen ? SeiteBem : SeiteDaten));
}

void TQSOEingabe::lqsozurueckClick()
{
    zeigeSeiteMitFokus(m_seite == SeiteBem ? SeiteGegen : (m_seite == SeiteGegen ? SeiteDaten : SeiteBem));
}

QString TQSOEingabe::SeitenTitel() const
{
    // While a stored QSO is changed the header says so on every page.
    if (m_aendernqso) {
        const QString &call = m_aenderQSO.Call;
        return call.isEmpty() ? u"QSO ändern"_s : u"QSO ändern: "_s + call;
    }
    static const QString t[] = {u"QSO-DATEN"_s, u"GEGENSTATION"_s, u"BEMERKUNGEN"_s};
    return t[m_seite];
}

int TQSOEingabe::SeitenFarbIndex() const
{
    // Change mode has a colour of its own, so it is seen at once.
    return m_aendernqso ? 3 : m_seite;
}

QString TQSOEingabe::LabelZurueck() const
{
    static const QString l[] = {u"Bemerkungen"_s, u"QSO-Daten"_s, u"Gegenstation"_s};
    return l[m_seite];
}

QString TQSOEingabe::LabelWeiter() const
{
    static const QString l[] = {u"Gegenstation"_s, u"Bemerkungen"_s, u"QSO-Daten"_s};
    return l[m_seite];
}

// ---- field events ----

void TQSOEingabe::seteCall(const QString &s)
{
    QString t;
    t.reserve(s.size());
    for (QChar c : s) {
        if (!TAppComboBoxTabelle::kCallZeichen.contains(c))
            continue;
        t += c == u' ' ? u'/' : c.toUpper();
    }
    if (t == m_call) {
        if (t != s)
            Q_EMIT feldChanged(); // the view shows what was filtered out
        return;
    }
    m_call = t;
    // Another station: what the history filled for the former call goes,
    // unless the user has made it theirs.
    m_gefuelltFuer.clear();
    if (!m_fremd) {
        leereAusLog();
        m_p->comboeditDok->SetzeVorschlaege({});
    }
    Q_EMIT feldChanged();
    Q_EMIT zustandChanged();
    m_host->SetToolBtn2Enabled(!m_call.isEmpty());
    aktualisiereRufHinweis();
    aktualisiereStation();
    if (!m_call.isEmpty())
        ZeigeZusammenfassung();
}

void TQSOEingabe::seteName(const QString &s)
{
    if (s == m_name)
        return;
    m_name = s;
    ausLogPruefen();
    Q_EMIT feldChanged();
}

void TQSOEingabe::seteQTH(const QString &s)
{
    if (s == m_qth)
        return;
    m_qth = s;
    ausLogPruefen();
    Q_EMIT feldChanged();
}

void TQSOEingabe::setMemoBemerkung(const QString &s)
{
    if (s == m_bemerkung)
        return;
    m_bemerkung = s;
    Q_EMIT feldChanged();
}

void TQSOEingabe::eCallReturn()
{
    m_p->comboeditFreq->setFocus();
}

void TQSOEingabe::eNameReturn()
{
    Q_EMIT fokusSetzen(u"eQTH"_s);
}

void TQSOEingabe::eQTHReturn()
{
    m_p->comboeditRSTr->setFocus();
}

void TQSOEingabe::eCallExit()
{
    ZeigeZusammenfassung();
}

void TQSOEingabe::eCallVerlassen()
{
    QString dokAusLog;
    // A stored QSO in the fields is never written by anything automatic.
    if (!m_fremd && !m_aendernqso && !m_call.isEmpty() && m_call != m_gefuelltFuer && m_rufIndex.Pruefe()) {
        m_gefuelltFuer = m_call;
        const TRufIndex::Auskunft a = m_rufIndex.Frage(m_call, TRufIndex::kKeinBand, {});
        const QStringList f = a.anzahl > 0 ? logZeile(a.letztes.zeile) : QStringList();
        // The line must still be this station's (the index follows the
        // store, but the file may have been changed by other means).
        if (f.size() == TLogbuch::kFelder
            && TRufIndex::Basisrufzeichen(f.at(TLogbuch::kCall)) == TRufIndex::Basisrufzeichen(m_call)) {
            dokAusLog = f.at(TLogbuch::kDOK);
            AusLog neu;
            if (m_name.isEmpty())
                neu.name = f.at(TLogbuch::kName);
            if (m_qth.isEmpty())
                neu.qth = f.at(TLogbuch::kQTH);
            if (m_p->comboeditLoc->getText().isEmpty())
                neu.loc = f.at(TLogbuch::kLoc);
            if (!neu.leer()) {
                // Known before the fields change, so their change reports
                // keep the values as the history's.
                m_ausLog = neu;
                if (!neu.name.isEmpty())
                    m_name = neu.name;
                if (!neu.qth.isEmpty())
                    m_qth = neu.qth;
                if (!neu.loc.isEmpty())
                    m_p->comboeditLoc->setText(neu.loc);
                // The picker's filter may have changed the locator's text.
                if (!neu.loc.isEmpty())
                    m_ausLog->loc = m_p->comboeditLoc->getText();
                Q_EMIT feldChanged();
                aktualisiereStation();
            }
        }
    }
    if (!m_fremd && !m_aendernqso)
        bieteDOK(dokAusLog);
    eCallExit();
}

void TQSOEingabe::VorschlagNehmen(int nr)
{
    if (nr < 0 || nr >= m_vorschlaege.size())
        return;
    seteCall(m_vorschlaege.at(nr));
}

QStringList TQSOEingabe::logZeile(int zeile) const
{
    if (zeile < 0)
        return {};
    bool exists = false;
    const QByteArray bytes = m_log->LadeLogbuchBytes(exists);
    if (!exists)
        return {};
    qsizetype bom = 0;
    const TextFile::Encoding enc = TextFile::detect(bytes, &bom);
    if (enc == TextFile::Encoding::Windows1252 || enc == TextFile::Encoding::Utf8Bom) {
        // Runs when the call field is left: walk the bytes and decode the
        // one line, not the whole log.
        qsizetype pos = bom;
        QByteArrayView z;
        for (int i = 0; TextFile::nextLine(QByteArrayView(bytes), pos, z); ++i)
            if (i == zeile)
                return TLogbuch::QSOFelder(TextFile::decode(z, enc));
        return {};
    }
    const QString text = TextFile::decode(bytes);
    qsizetype pos = 0;
    QStringView z;
    for (int i = 0; TextFile::nextLine(text, pos, z); ++i)
        if (i == zeile)
            return TLogbuch::QSOFelder(z);
    return {};
}

void TQSOEingabe::leereAusLog()
{
    if (!m_ausLog)
        return;
    const AusLog log = *m_ausLog;
    m_ausLog.reset();
    if (!log.name.isEmpty() && m_name == log.name)
        m_name.clear();
    if (!log.qth.isEmpty() && m_qth == log.qth)
        m_qth.clear();
    if (!log.loc.isEmpty() && m_p->comboeditLoc->getText() == log.loc)
        m_p->comboeditLoc->setText(QString());
    Q_EMIT feldChanged();
    Q_EMIT stationChanged();
}

void TQSOEingabe::ausLogPruefen()
{
    if (!m_ausLog)
        return;
    if (m_ausLog->name != m_name)
        m_ausLog->name.clear();
    if (m_ausLog->qth != m_qth)
        m_ausLog->qth.clear();
    if (m_ausLog->loc != m_p->comboeditLoc->getText())
        m_ausLog->loc.clear();
    if (m_ausLog->leer()) {
        m_ausLog.reset();
        Q_EMIT stationChanged();
    }
}

void TQSOEingabe::bieteDOK(const QString &ausLog)
{
    TAppComboBox *dok = m_p->comboeditDok;
    QStringList werte;
    // Only for a German station and an empty DOK field; offered, never filled.
    if (dok->getText().isEmpty() && m_station.land.bGefunden && m_station.land.nDXCC == kDeutschland) {
        for (const QString &w : {m_stationen.DOK(m_call), ausLog.trimmed().toUpper()})
            if (!w.isEmpty() && !werte.contains(w))
                werte << w;
    }
    dok->SetzeVorschlaege(werte);
}

QString TQSOEingabe::LandHinweis() const
{
    QStringList teile;
    if (!m_station.landHinweis.isEmpty())
        teile << m_station.landHinweis;
    if (m_ausLog && !m_ausLog->leer())
        teile << kAusLogbuch;
    if (!m_paketHinweis.isEmpty())
        teile << m_paketHinweis;
    return teile.join(u" \u00B7 "_s);
}

void TQSOEingabe::aktualisiereStation()
{
    const TAppComboBoxTabelle &p = *m_p;
    if (m_call.isEmpty()) {
        m_station = {};
        m_vorschlaege.clear();
    } else {
        m_station = m_stationen.Frage(m_call, p.comboeditMeinLoc->getText(), p.comboeditLoc->getText(),
                                      TRufIndex::BandAusFrequenz(p.comboeditFreq->getText()));
        // A viewed or changed QSO is no new country, nor a call being typed.
        if (m_fremd) {
            m_station.landHinweis.clear();
            m_station.neuesLand = false;
            m_vorschlaege.clear();
        } else {
            const QStringList log = m_rufIndex.RufeMitTeil(m_call, TRufVorschlaege::kHoechstens);
            m_vorschlaege = m_stationen.Vorschlaege(m_call, log);
            // The call itself is no suggestion any more.
            if (m_vorschlaege.size() == 1 && m_vorschlaege.first() == m_call)
                m_vorschlaege.clear();
            if (m_paketHinweis.isEmpty())
                m_paketHinweis = m_stationen.HinweisEinmal();
        }
    }
    Q_EMIT stationChanged();
}

void TQSOEingabe::MemoBemerkungEnter()
{
    if (!m_hintBemerkung)
        return;
    m_hintBemerkung = false;
    Q_EMIT feldChanged();
}

void TQSOEingabe::MemoBemerkungExit()
{
    if (m_bemerkung.isEmpty() && !m_hintBemerkung) {
        m_hintBemerkung = true;
        Q_EMIT feldChanged();
    }
    ZeigeZusammenfassung();
}

void TQSOEingabe::liQSOEingabeLeerenClick()
{
    LeereQSOEingabe();
}

void TQSOEingabe::liQSOEingabeOpWechselClick()
{
    Q_EMIT einstellungenSchliessen();
    m_host->ShowEigDaten();
}

// ---- options and the UTC clock ----

void TQSOEingabe::setcbUTC(bool an)
{
    if (an == m_cbUTC)
        return;
    m_cbUTC = an;
    if (an)
        m_utcTimer.start();
    else
        m_utcTimer.stop(); // the texts stay as they are
    Q_EMIT optionenChanged();
}

void TQSOEingabe::setcbQSOEingabeAbfrage(bool an)
{
    if (an == m_abfrage)
        return;
    m_abfrage = an;
    Q_EMIT optionenChanged();
}

void TQSOEingabe::setBriskoAnsicht(bool b)
{
    if (b == m_brisko)
        return;
    m_brisko = b;
    Q_EMIT optionenChanged();
}

QRect TQSOEingabe::KompaktFenster(int bildschirmBreite, int bildschirmHoehe, double hoehe)
{
    const int h = qRound(hoehe);
    return {(bildschirmBreite - 600) / 2, (bildschirmHoehe - h) / 2, 600, h};
}

void TQSOEingabe::UTCTimerTick()
{
    // A viewed or changed QSO keeps its own date and time.
    if (m_fremd)
        return;
    m_sperreUTC = m_ansicht == kGespeichert;
    m_p->comboeditDatum->setText(oDates().TodayStringUTC(u"dd.mm.yyyy"_s));
    m_p->comboeditUTC->setText(oDates().CurrentTimeStringUTC(u"hh:mm"_s));
    m_sperreUTC = false;
}
