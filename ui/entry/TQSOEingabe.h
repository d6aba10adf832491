#pragma once

#include "TAppComboBoxTabelle.h"
#include "TQSO.h"
#include "TRufIndex.h"
#include "TStationsDaten.h"
#include "TStationsHinweis.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqml.h>

#include <optional>

class TLogbuch;
class TQSOEingabeHost;
class TVorgabewerte;

// QML reads the summary's QSO (zf.Call ...) through the properties of TQSO.
struct TQSOQml
{
    Q_GADGET
    QML_FOREIGN(TQSO)
    QML_ANONYMOUS
};

// The rules behind the QSO entry screen: preparing the fields from the last
// values, reactions while typing, the UTC clock, the checks and the save
// (new QSO or change of a stored one), clearing the defaults, and bringing a
// stored QSO into the fields. The screen (ui/qml/entry) binds to it; the
// content form owns it together with the pickers, the last values and the
// logbook store.
class TQSOEingabe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the content form")

    Q_PROPERTY(TAppComboBoxTabelle *picker READ Picker CONSTANT)
    Q_PROPERTY(QString eCall READ eCall WRITE seteCall NOTIFY feldChanged)
    Q_PROPERTY(QString eName READ eName WRITE seteName NOTIFY feldChanged)
    Q_PROPERTY(QString eQTH READ eQTH WRITE seteQTH NOTIFY feldChanged)
    Q_PROPERTY(QString MemoBemerkung READ MemoBemerkung WRITE setMemoBemerkung NOTIFY feldChanged)
    Q_PROPERTY(bool lhintbemerkungVisible READ HintBemerkungVisible NOTIFY feldChanged)
    Q_PROPERTY(QString lqsoansicht READ lqsoansicht NOTIFY zusammenfassungChanged)
    // The summary's QSO (zf.Call ... zf.MeinLoc).
    Q_PROPERTY(TQSO zf READ Zusammenfassung NOTIFY zusammenfassungChanged)
    Q_PROPERTY(int seite READ Seite NOTIFY seiteChanged)
    Q_PROPERTY(QString seitenTitel READ SeitenTitel NOTIFY seiteChanged)
    // Which of Stil.seitenFarben the header wears: the page, or 3 in change mode.
    Q_PROPERTY(int seitenFarbIndex READ SeitenFarbIndex NOTIFY seiteChanged)
    Q_PROPERTY(QString lqsozurueck READ LabelZurueck NOTIFY seiteChanged)
    Q_PROPERTY(QString lqsoweiter READ LabelWeiter NOTIFY seiteChanged)
    Q_PROPERTY(bool cbUTC READ cbUTC WRITE setcbUTC NOTIFY optionenChanged)
    Q_PROPERTY(bool cbQSOEingabeAbfrage READ cbQSOEingabeAbfrage WRITE setcbQSOEingabeAbfrage NOTIFY optionenChanged)
    Q_PROPERTY(bool aendernqso READ aendernqso NOTIFY zustandChanged)
    // A stored QSO is in the fields (view or change): nothing automatic
    // (UTC clock, radio, call history) writes into them, and they are not
    // remembered as the next QSO's values.
    Q_PROPERTY(bool fremdesQSO READ FremdesQSO NOTIFY zustandChanged)
    Q_PROPERTY(bool speichernMoeglich READ SpeichernMoeglich NOTIFY zustandChanged)
    Q_PROPERTY(bool BriskoAnsicht READ BriskoAnsicht WRITE setBriskoAnsicht NOTIFY optionenChanged)
    // Worked-before hint for the call typed: empty (no call, or the index
    // is not ready yet), "Neu im Logbuch", how often and when last, or a dupe.
    Q_PROPERTY(QString rufHinweis READ RufHinweis NOTIFY rufHinweisChanged)
    Q_PROPERTY(bool rufHinweisDupe READ RufHinweisDupe NOTIFY rufHinweisChanged)
    // Who the station is: "Japan · AS · CQ 25 · ITU 45 · ≈ 9.156 km · 37°";
    // empty without a call, an entity or station data.
    Q_PROPERTY(QString stationsZeile READ StationsZeile NOTIFY stationChanged)
    // Beam heading (short path, degrees) to the station; < 0 when unknown.
    Q_PROPERTY(double stationsPeilung READ StationsPeilung NOTIFY stationChanged)
    // From the log's countries: "Neues Land!" (landHinweisNeu) or
    // "Neues Band für <Land>"; then "Name, QTH aus dem Logbuch" while the
    // call history's values stand, or the notice of missing station data.
    Q_PROPERTY(QString landHinweis READ LandHinweis NOTIFY stationChanged)
    Q_PROPERTY(bool landHinweisNeu READ LandHinweisNeu NOTIFY stationChanged)
    // Call suggestions for the typed call (log's calls first, at most six).
    Q_PROPERTY(QStringList rufVorschlaege READ RufVorschlaege NOTIFY stationChanged)
    // The entity of the summary's call.
    Q_PROPERTY(QString zfLand READ ZfLand NOTIFY zusammenfassungChanged)

public:
    enum SeiteNr { SeiteDaten = 0, SeiteGegen = 1, SeiteBem = 2 };
    Q_ENUM(SeiteNr)

    // Texts the screen and the tests share.
    static const QString kDetail; // "DETAILINFORMATIONEN"
    static const QString kGespeichert; // "GESPEICHERTES QSO:"

    // stationsDaten: the field's station data; by default the program's
    // (none in tests that do not give any).
    TQSOEingabe(TAppComboBoxTabelle *picker, TVorgabewerte *vorgabe, TLogbuch *logbuch, TQSOEingabeHost *host,
                QObject *parent = nullptr, TStationsDaten *stationsDaten = TStationsDaten::Programm());
    ~TQSOEingabe() override;

    // --- operations of the entry ---
    Q_INVOKABLE void StartQSOEingabe();
    void Preeingabe(bool reset, bool zf);
    Q_INVOKABLE void ZeigeZusammenfassung();
    // Only the own-data rows of the summary (after the own-data screen).
    void EigeneDatenZeigen();
    // Side panel "Vorgabe leeren": asks, then clears the remembered defaults.
    Q_INVOKABLE void LeereQSOEingabe();
    // First tool button on the entry screen ("Leeren" / "Abbruch").
    Q_INVOKABLE void ToolBtn1Click();
    // Second tool button or F12: checks, maybe asks, saves.
    Q_INVOKABLE void ToolBtn2Click();
    // Writes the checked entry; false when nothing was stored (write error,
    // or in change mode the QSO is no longer in the file).
    bool SpeichereQSO();
    // Change mode for a stored QSO as read.
    void AendereQSO(const TQSO &qso);
    // Copies a stored QSO into the fields; a QSO that is not there copies
    // nothing. What the entry held before is kept until FremdesQSOBeenden.
    void QSOInEingabe(const TQSO &qso);
    // The same from the 14 values in record order (QML; an empty list is
    // no QSO).
    Q_INVOKABLE void AendereQSO(const QStringList &werte) { AendereQSO(TQSO::AusWerten(werte)); }
    Q_INVOKABLE void QSOInEingabe(const QStringList &werte) { QSOInEingabe(TQSO::AusWerten(werte)); }
    // End of the view or change: the entry holds again what it held before
    // the stored QSO came in (the remembered values were never touched).
    void FremdesQSOBeenden();

    // --- pages ---
    Q_INVOKABLE void SeiteQSODaten();
    Q_INVOKABLE void SeiteGegenstation();
    Q_INVOKABLE void SeiteBemerkungen();
    Q_INVOKABLE void lqsoweiterClick();
    Q_INVOKABLE void lqsozurueckClick();

    // --- field events from the view ---
    Q_INVOKABLE void eCallReturn(); // Enter in the call edit
    Q_INVOKABLE void eNameReturn();
    Q_INVOKABLE void eQTHReturn();
    Q_INVOKABLE void eCallExit(); // leaving call, name or QTH
    // Leaving the call field: the call history from the log fills empty
    // Name, QTH and Locator (not for a stored QSO), then eCallExit.
    Q_INVOKABLE void eCallVerlassen();
    // A call suggestion taken (tap or key): it becomes the call.
    Q_INVOKABLE void VorschlagNehmen(int nr);
    Q_INVOKABLE void MemoBemerkungEnter(); // the remark gets the focus
    Q_INVOKABLE void MemoBemerkungExit();
    // Default reports become the default of the mode now in the picker
    // (leaving the mode, or a mode from the radio).
    void RapporteZumMode();
    // Drawer items.
    Q_INVOKABLE void liQSOEingabeLeerenClick();
    Q_INVOKABLE void liQSOEingabeOpWechselClick();

    // Compact view: the main window 600 wide and as high as given (rounded),
    // centred on a screen of the given size.
    Q_INVOKABLE static QRect KompaktFenster(int bildschirmBreite, int bildschirmHoehe, double hoehe);

    // One tick of the UTC clock (the timer calls it every second).
    void UTCTimerTick();

    // --- fields ---
    [[nodiscard]] QString eCall() const { return m_call; }
    void seteCall(const QString &s);
    [[nodiscard]] QString eName() const { return m_name; }
    void seteName(const QString &s);
    [[nodiscard]] QString eQTH() const { return m_qth; }
    void seteQTH(const QString &s);
    [[nodiscard]] QString MemoBemerkung() const { return m_bemerkung; }
    void setMemoBemerkung(const QString &s);
    [[nodiscard]] bool HintBemerkungVisible() const { return m_hintBemerkung; }
    // The QSO the fields hold.
    [[nodiscard]] TQSO Felder() const;

    [[nodiscard]] QString lqsoansicht() const { return m_ansicht; }
    [[nodiscard]] TQSO Zusammenfassung() const { return m_zf; }
    [[nodiscard]] int Seite() const { return m_seite; }
    [[nodiscard]] QString SeitenTitel() const;
    [[nodiscard]] int SeitenFarbIndex() const;
    [[nodiscard]] QString LabelZurueck() const;
    [[nodiscard]] QString LabelWeiter() const;
    [[nodiscard]] bool cbUTC() const { return m_cbUTC; }
    void setcbUTC(bool an);
    [[nodiscard]] bool cbQSOEingabeAbfrage() const { return m_abfrage; }
    void setcbQSOEingabeAbfrage(bool an);
    [[nodiscard]] bool BriskoAnsicht() const { return m_brisko; }
    void setBriskoAnsicht(bool b);
    [[nodiscard]] bool aendernqso() const { return m_aendernqso; }
    [[nodiscard]] bool FremdesQSO() const { return m_fremd.has_value(); }
    // UTC times of the QSOs saved in this session, newest first.
    [[nodiscard]] QStringList UTCZeiten() const { return m_utcZeiten; }
    [[nodiscard]] bool SpeichernMoeglich() const { return !m_call.isEmpty(); }
    [[nodiscard]] bool SperreUTCUpdate() const { return m_sperreUTC; }
    [[nodiscard]] int anzqsoeingabe() const { return m_anzqsoeingabe; }
    [[nodiscard]] int anzqso() const { return m_anzqso; }
    [[nodiscard]] QTimer &UTCTimer() { return m_utcTimer; }
    [[nodiscard]] TAppComboBoxTabelle *Picker() const { return m_p; }
    [[nodiscard]] QString RufHinweis() const { return m_rufHinweis; }
    [[nodiscard]] bool RufHinweisDupe() const { return m_rufHinweisDupe; }
    [[nodiscard]] TRufIndex &RufIndex() { return m_rufIndex; }
    // False holds the call index's first build and the station hint's
    // gathering at the entry's opening until it is set true (the program
    // starts them after its first frame); true starts what was held.
    void SetzeHintergrundFrei(bool frei);
    [[nodiscard]] TStationsHinweis &Stationen() { return m_stationen; }
    [[nodiscard]] QString StationsZeile() const { return m_station.zeile; }
    [[nodiscard]] double StationsPeilung() const { return m_station.peilung; }
    [[nodiscard]] QString LandHinweis() const;
    [[nodiscard]] bool LandHinweisNeu() const { return m_station.neuesLand; }
    [[nodiscard]] QStringList RufVorschlaege() const { return m_vorschlaege; }
    [[nodiscard]] QString ZfLand() const { return m_stationen.Land(m_zf.Call); }
    // The text telling that Name, QTH and Locator came from the log.
    static const QString kAusLogbuch;
    // The hint for an answer of the index; today as yyyymmdd.
    [[nodiscard]] static QString HinweisText(const TRufIndex::Auskunft &a, int heute);

Q_SIGNALS:
    void feldChanged();
    void zusammenfassungChanged();
    void seiteChanged();
    void optionenChanged();
    void zustandChanged();
    // The view moves the keyboard focus into the named field ("eCall",
    // "eName", "eQTH", "MemoBemerkung" or a picker's name), once no dialog
    // holds it.
    void fokusSetzen(const QString &feld);
    // The view takes the focus from whatever control has it.
    void fokusNehmen();
    // The view closes the settings drawer.
    void einstellungenSchliessen();
    void rufHinweisChanged();
    // The fields were set up for a new QSO (the remembered values).
    void neuesQSO();
    void stationChanged();

private:
    // Name, QTH and Locator as the call history filled them; a field the
    // user changed since is empty here.
    struct AusLog
    {
        QString name, qth, loc;
        [[nodiscard]] bool leer() const { return name.isEmpty() && qth.isEmpty() && loc.isEmpty(); }
    };

    // What the entry held before a stored QSO came into its fields.
    struct Eingabestand
    {
        TQSO felder;
        QString ansicht;
        TQSO zf;
        bool hintBemerkung = true;
        std::optional<AusLog> ausLog;
    };

    void verdrahte();
    void zeigeSeiteMitFokus(int seite);
    // The first field of a page, where typing starts.
    static QString ersteFeld(int seite);
    void setzeFelder(const TQSO &q);
    void bieteUTCZeiten();
    void zeigeSeite(int seite);
    void nimmFokus();
    void setzeAnz(int anzahl, bool zweiZeilen);
    void setzeZustand(bool aendern);
    void letzteWerte(TAppComboBox *c);
    void aktualisiereRufHinweis();
    // Starts or checks the call index and the station hint's gathering.
    void hintergrundPruefen();
    void aktualisiereStation();
    // The call history's values that no edit has replaced are cleared.
    void leereAusLog();
    void ausLogPruefen();
    // The 14 values of a line of the log; empty when it cannot be read.
    [[nodiscard]] QStringList logZeile(int zeile) const;
    void bieteDOK(const QString &ausLog);

    TAppComboBoxTabelle *m_p;
    TVorgabewerte *m_v;
    TLogbuch *m_log;
    TQSOEingabeHost *m_host;
    QTimer m_utcTimer;
    QString m_call, m_name, m_qth, m_bemerkung;
    QString m_ansicht;
    TQSO m_zf;
    TQSO m_aenderQSO; // the stored QSO being changed, as read
    int m_seite = SeiteDaten;
    int m_anzqsoeingabe = 0;
    int m_anzqso = 0;
    bool m_hintBemerkung = true;
    bool m_cbUTC = false;
    bool m_abfrage = true;
    bool m_brisko = false;
    bool m_aendernqso = false;
    bool m_sperreUTC = false;
    bool m_hintergrundFrei = true;
    std::optional<Eingabestand> m_fremd;
    QStringList m_utcZeiten;
    TRufIndex m_rufIndex;
    QString m_rufHinweis;
    bool m_rufHinweisDupe = false;
    TStationsHinweis m_stationen;
    TStationsHinweis::Auskunft m_station;
    QStringList m_vorschlaege;
    QString m_paketHinweis;
    std::optional<AusLog> m_ausLog;
    QString m_gefuelltFuer; // the call the history was looked up for
};
