/*
 * Turns the counts of a TStatistik into ready-made bar lists and an entity model for QML, and
 * holds the user's choice of period and own call. The TStatistik is built on the first Oeffne and
 * built anew whenever the entity look-up changes; its geaendert signal runs uebernimm, which
 * refills every list and then emits zahlenChanged and auswahlChanged. The setters for period, own
 * days and own call go through auswahlSetzen, which checks the days and passes a valid choice on.
 * The look-up comes from the station data's country file and exists only while that data is
 * loaded.
 */
#include "TStatistikCtrl.h"

#include "QmlSingleton.h"
#include "TLogbuch.h"
#include "TStationsDaten.h"
#include "ToBaender.h"
#include "ToDates.h"

#include <QDate>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <climits>

const QString TStatistikCtrl::kAlleCalls = QStringLiteral("alle Calls");
const QString TStatistikCtrl::kOhneMode = QStringLiteral("ohne Mode");

namespace {

// Entities without a number in the country file get keys of their own above
// every DXCC number, so they still count as one country each.
constexpr int kEigeneLandNummern = 100000;

// One bar: anteil is its share of the longest, e.g. anzahl 30 with max 120 gives 0.25; with max 0
// every bar gets 0.
QVariantMap balken(const QString &text, int anzahl, int max)
{
    return {{QStringLiteral("text"), text},
            {QStringLiteral("anzahl"), anzahl},
            {QStringLiteral("anteil"), max > 0 ? double(anzahl) / max : 0.0}};
}

// Zero for an empty list, which balken turns into share 0 for every bar.
int groesste(const QList<int> &werte)
{
    return werte.isEmpty() ? 0 : *std::max_element(werte.cbegin(), werte.cend());
}

} // namespace

TStatistikCtrl::TStatistikCtrl(TLogbuch &logbuch, TStatistik::Uhr uhr, QObject *parent)
    : QObject(parent)
    , m_logbuch(logbuch)
    , m_uhr(std::move(uhr))
{
    // Without a given clock, today is the program clock's date in UTC.
    if (!m_uhr)
        m_uhr = [] { return oDates().Now().toTimeZone(QTimeZone::utc()).date(); };
    // Fills the lists from the empty figures, so QML has all 24 hour columns before the screen is
    // opened.
    uebernimm();
}

TStatistikCtrl::~TStatistikCtrl() = default;

TStatistikCtrl *TStatistikCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TStatistikCtrl>();
}

TStatistik::Nachschlagen TStatistikCtrl::Nachschlagen(std::shared_ptr<const TLaenderDatei> laender)
{
    // No country file gives an empty function, which laenderDa reads as no entities.
    if (!laender)
        return {};
    // The lambda holds the shared_ptr, so the country file lives as long as any copy of the
    // look-up. Not found gives a default Land; a positive code takes the country file's name, or
    // the hit's own name when that is empty; a code of zero or below maps above every DXCC number,
    // e.g. -3 to 100003.
    return [laender](const QString &call) -> TStatistik::Land {
        const TLaenderDatei::Treffer t = laender->Suche(call);
        if (!t.bGefunden)
            return {};
        const int kennung = TLaenderDatei::Landkennung(t);
        if (kennung > 0) {
            const QString name = laender->Landname(kennung);
            return {kennung, name.isEmpty() ? t.sName : name};
        }
        return {kEigeneLandNummern - kennung, t.sName};
    };
}

void TStatistikCtrl::setStationsDaten(TStationsDaten *daten)
{
    // Drops the old station data's connection, so its bereitChanged no longer rebuilds the
    // figures.
    if (m_stationsDaten)
        disconnect(m_stationsDaten, nullptr, this, nullptr);
    m_stationsDaten = daten;
    const auto nimm = [this] {
        // Station data that is missing or not ready yet gives no look-up; the figures then count
        // without entities.
        m_nachschlagen = m_stationsDaten && m_stationsDaten->Bereit() ? Nachschlagen(m_stationsDaten->Laender())
                                                                      : TStatistik::Nachschlagen();
        neueStatistik();
        Q_EMIT laenderDaChanged();
    };
    if (daten)
        connect(daten, &TStationsDaten::bereitChanged, this, nimm);
    // Runs once straight away, so data that is already loaded is used without waiting for
    // bereitChanged.
    nimm();
}

void TStatistikCtrl::neueStatistik()
{
    // Made only once the screen has been opened: the counting follows every
    // write of the store from then on. The look-up is part of reading the
    // file, so a new one means a new read.
    if (!m_geoeffnet)
        return;
    // Replacing the pointer destroys the previous TStatistik and its connection with it, so only
    // the newest one can call uebernimm.
    m_statistik = std::make_unique<TStatistik>(m_logbuch, m_nachschlagen, m_uhr);
    connect(m_statistik.get(), &TStatistik::geaendert, this, &TStatistikCtrl::uebernimm);
    // Without a table yet, the choice reads the file first.
    m_statistik->SetzeAuswahl(m_auswahl);
}

void TStatistikCtrl::Oeffne()
{
    // Only the first call builds the statistic.
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    neueStatistik();
}

void TStatistikCtrl::Warte()
{
    if (m_statistik)
        m_statistik->Warte();
}

const TStatistik::Ergebnis &TStatistikCtrl::zahlen() const
{
    // A static empty result serves every read before the screen is opened.
    static const TStatistik::Ergebnis kLeer;
    return m_statistik ? m_statistik->Zahlen() : kLeer;
}

void TStatistikCtrl::uebernimm()
{
    const TStatistik::Ergebnis &e = zahlen();

    // Bands from the long waves to the short ones, "ohne Band" last.
    m_baender.clear();
    {
        // The longest bar is taken over every band key, the one without band included.
        QList<int> werte = e.jeBand.values();
        const int max = groesste(werte);
        // Band indexes run downward, and only bands with a count get a bar.
        for (int b = kAnzBaender - 1; b >= 0; --b) {
            if (e.jeBand.contains(b))
                m_baender.append(balken(TStatistikLaender::BandText(b), e.jeBand.value(b), max));
        }
        if (e.jeBand.contains(TStatistik::kOhneBand))
            m_baender.append(balken(TStatistik::kOhneBandText, e.jeBand.value(TStatistik::kOhneBand), max));
    }

    // Modes, the most used first.
    m_modi.clear();
    {
        QList<std::pair<QString, int>> l;
        for (auto it = e.jeMode.cbegin(); it != e.jeMode.cend(); ++it)
            l.append({it.key().isEmpty() ? kOhneMode : it.key(), it.value()});
        std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        const int max = groesste(e.jeMode.values());
        for (const auto &[text, anzahl] : l)
            m_modi.append(balken(text, anzahl, max));
    }

    // Every month from the first to the last dated QSO of the choice, the
    // empty ones too, so the columns stand on an even time axis.
    // A period with both ends (this year, the last 12 months) shows all its
    // months.
    m_monate.clear();
    int von = 0, bis = 0;
    // The choice the TStatistik counts with is used when it exists, else the one held here.
    TStatistik::Grenzen(m_statistik ? m_statistik->AktuelleAuswahl() : m_auswahl, m_uhr(), von, bis);
    // The bounds are yyyymmdd numbers (von / 100 is yyyymm); begrenzt needs von above 0, bis below
    // INT_MAX and yyyymm ends at most 1200 apart.
    const bool begrenzt = von > 0 && bis < INT_MAX && bis / 100 - von / 100 <= 100 * 12;
    if (!e.jeMonat.isEmpty() || begrenzt) {
        const int max = groesste(e.jeMonat.values());
        // The axis spans the bounded period and widens to any dated QSO outside it; without such a
        // period it runs from the first to the last counted month.
        int erster = begrenzt ? von / 100 : e.jeMonat.firstKey();
        int letzter = begrenzt ? bis / 100 : e.jeMonat.lastKey();
        if (!e.jeMonat.isEmpty()) {
            erster = std::min(erster, e.jeMonat.firstKey());
            letzter = std::max(letzter, e.jeMonat.lastKey());
        }
        const QLocale de(QLocale::German, QLocale::Germany);
        // d walks month by month; e.g. erster 202311 and letzter 202402 give Nov, Dec, Jan and
        // Feb, and a month without QSOs gets count 0.
        for (QDate d(erster / 100, erster % 100, 1); d.year() * 100 + d.month() <= letzter; d = d.addMonths(1)) {
            QVariantMap m = balken(de.standaloneMonthName(d.month()) + u' ' + QString::number(d.year()),
                                   e.jeMonat.value(d.year() * 100 + d.month()), max);
            // The year under its January, and under the first column when
            // it has room before the next January.
            const bool jahrZeigen = d.month() == 1 || (m_monate.isEmpty() && d.month() <= 10);
            // E.g. a first column in October shows its year, one in November leaves that to the
            // next January.
            m.insert(QStringLiteral("beschriftung"), jahrZeigen ? QString::number(d.year()) : QString());
            m.insert(QStringLiteral("jahr"), d.year());
            m.insert(QStringLiteral("monat"), d.month());
            m_monate.append(m);
        }
    }

    m_stunden.clear();
    {
        // The hour array has 24 fixed slots, so the maximum always exists; labels run from "00" to
        // "23".
        const int max = *std::max_element(e.jeStunde.cbegin(), e.jeStunde.cend());
        for (int h = 0; h < 24; ++h) {
            const QString text = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
            QVariantMap m = balken(text, e.jeStunde[size_t(h)], max);
            m.insert(QStringLiteral("beschriftung"), text);
            m_stunden.append(m);
        }
    }

    // The matrix' columns: the bands on which any entity was worked.
    QList<int> spalten;
    for (int b = kAnzBaender - 1; b >= 0; --b) {
        // value() gives 0 for a band missing from the map, so that band gets no column.
        if (e.laenderJeBand.value(b) > 0)
            spalten.append(b);
    }
    m_laender.Setze(e.laender, spalten, e.laenderJeBand);
    Q_EMIT zahlenChanged();
    // The own calls may have changed, and with them the index of the one chosen.
    Q_EMIT auswahlChanged();
}

QString TStatistikCtrl::zusammenfassung() const
{
    // Until the first count has finished, the screen shows a waiting text instead of figures.
    if (!bereit())
        return QStringLiteral("Die Statistik wird berechnet …");
    if (!lesbar())
        return QStringLiteral("Das Logbuch kann nicht gelesen werden.");
    const int n = qsos();
    // One QSO is singular; other counts use German digit grouping, e.g. 1234 as "1.234".
    return n == 1 ? QStringLiteral("1 QSO") : QStringLiteral("%1 QSOs").arg(QLocale(QLocale::German).toString(n));
}

QString TStatistikCtrl::laenderHinweis() const
{
    if (laenderDa())
        return {};
    // Loaded station data without a look-up means the country file is missing.
    if (m_stationsDaten && m_stationsDaten->Bereit())
        return QStringLiteral("Keine Länderdatei gefunden (Paket hamradio-files).");
    return QStringLiteral("Die Länderdaten werden geladen …");
}

QStringList TStatistikCtrl::zeitraeume() const
{
    return {QStringLiteral("alle"), QStringLiteral("dieses Jahr"), QStringLiteral("letzte 12 Monate"),
            QStringLiteral("eigener Zeitraum")};
}

void TStatistikCtrl::setZeitraum(int z)
{
    // Values outside 0 to 3 and the current period are ignored.
    if (z < TStatistik::Alle || z > TStatistik::EigenerZeitraum || z == zeitraum())
        return;
    m_auswahl.zeitraum = TStatistik::Zeitraum(z);
    auswahlSetzen();
}

bool TStatistikCtrl::datumAus(const QString &t, QDate &d)
{
    const QString s = t.trimmed();
    // An empty text is valid and leaves d invalid, so that end of the own period stays open.
    d = QDate();
    if (s.isEmpty())
        return true;
    // Day and month may have one or two digits, e.g. "5.3.2024".
    d = QDate::fromString(s, QStringLiteral("d.M.yyyy"));
    return d.isValid();
}

void TStatistikCtrl::setVon(const QString &t)
{
    if (t == m_von)
        return;
    m_von = t;
    auswahlSetzen();
}

void TStatistikCtrl::setBis(const QString &t)
{
    if (t == m_bis)
        return;
    m_bis = t;
    auswahlSetzen();
}

QStringList TStatistikCtrl::eigeneCalls() const
{
    return QStringList{kAlleCalls} + zahlen().eigeneCalls;
}

int TStatistikCtrl::eigenesCallIndex() const
{
    if (m_auswahl.eigenesCall.isEmpty())
        return 0;
    const qsizetype i = zahlen().eigeneCalls.indexOf(m_auswahl.eigenesCall);
    // -1 when the chosen call is no longer among the log's own calls; otherwise its position after
    // "alle Calls".
    return i < 0 ? -1 : int(i) + 1;
}

void TStatistikCtrl::setEigenesCallIndex(int i)
{
    const QStringList calls = zahlen().eigeneCalls;
    // Index 0 or one out of range chooses every own call.
    const QString call = i >= 1 && i <= calls.size() ? calls.at(i - 1) : QString();
    if (call == m_auswahl.eigenesCall)
        return;
    m_auswahl.eigenesCall = call;
    auswahlSetzen();
}

void TStatistikCtrl::auswahlSetzen()
{
    // A day that cannot be read keeps the period counted so far.
    QDate von, bis;
    const bool vonOk = datumAus(m_von, von);
    const bool bisOk = datumAus(m_bis, bis);
    // Errors are set only for the own period; for the other periods the parsed days pass on
    // unchecked.
    if (m_auswahl.zeitraum == TStatistik::EigenerZeitraum && !(vonOk && bisOk))
        m_datumFehler = QStringLiteral("Datum als TT.MM.JJJJ eingeben");
    else if (m_auswahl.zeitraum == TStatistik::EigenerZeitraum && von.isValid() && bis.isValid() && von > bis)
        m_datumFehler = QStringLiteral("„von“ liegt nach „bis“");
    else
        m_datumFehler.clear();
    // On an error the choice and the TStatistik keep their last days, yet auswahlChanged still
    // goes out so the view shows datumFehler.
    if (m_datumFehler.isEmpty()) {
        m_auswahl.von = von;
        m_auswahl.bis = bis;
        if (m_statistik)
            m_statistik->SetzeAuswahl(m_auswahl);
    }
    Q_EMIT auswahlChanged();
}

QString TStatistikCtrl::LandSuchbegriff(const QString &name)
{
    QString n = name;
    // Double quotes are removed so the name cannot end the quoted term early, e.g. A"B becomes
    // Land:"AB".
    n.remove(u'"');
    return QStringLiteral("Land:\"%1\"").arg(n);
}

void TStatistikCtrl::zeigeLand(int row)
{
    // Rows outside the model are ignored.
    if (row < 0 || row >= m_laender.rowCount())
        return;
    Q_EMIT landGewaehlt(LandSuchbegriff(m_laender.Land(row).name));
}

std::function<QString(const QString &call)> TStatistikCtrl::LandNameVon() const
{
    if (!m_nachschlagen)
        return {};
    // The captured copy stays valid if the station data changes later; calls are upper-cased
    // first, and only a positive number gives a name.
    return [nachschlagen = m_nachschlagen](const QString &call) {
        const TStatistik::Land l = nachschlagen(call.toUpper());
        return l.nummer > 0 ? l.name : QString();
    };
}
