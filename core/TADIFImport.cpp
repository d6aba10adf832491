#include "TADIFImport.h"

#include "TLogbuch.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

enum Slot {
    sCall, sDatum, sZeit, sMode, sSubmode, sFreq, sBand, sRSTs, sRSTr, sName, sQTH, sLoc, sDOK, sComment, sNotes,
    sStationCall, sOperator, sMyGrid, sOwnGrid,
    kSlots
};

constexpr QByteArrayView kNamen[kSlots] = {
    "CALL", "QSO_DATE", "TIME_ON", "MODE", "SUBMODE", "FREQ", "BAND", "RST_SENT", "RST_RCVD", "NAME", "QTH",
    "GRIDSQUARE", "DARC_DOK", "COMMENT", "NOTES", "STATION_CALLSIGN", "OPERATOR", "MY_GRIDSQUARE", "OWN_GRIDSQUARE",
};

int slot(QByteArrayView name)
{
    for (int i = 0; i < kSlots; ++i) {
        if (TADIFLeser::nameIst(name, kNamen[i]))
            return i;
    }
    return -1;
}

bool nurZiffern(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int zahl(QStringView s)
{
    int r = 0;
    for (QChar c : s)
        r = r * 10 + (c.unicode() - u'0');
    return r;
}

// The bands of ADIF with their edges in MHz; the lower edge is written as a
// frequency for a QSO that gives only its BAND.
struct AdifBand
{
    const char *name;
    const char *anfang; // as the logbook writes a frequency
    double von;
    double bis;
};
constexpr AdifBand kBaender[] = {
    {"2190m", "0,1357", 0.1357, 0.1378},    {"630m", "0,472", 0.472, 0.479},
    {"560m", "0,501", 0.501, 0.504},        {"160m", "1,800", 1.8, 2.0},
    {"80m", "3,500", 3.5, 4.0},             {"60m", "5,060", 5.06, 5.45},
    {"40m", "7,000", 7.0, 7.3},             {"30m", "10,100", 10.1, 10.15},
    {"20m", "14,000", 14.0, 14.35},         {"17m", "18,068", 18.068, 18.168},
    {"15m", "21,000", 21.0, 21.45},         {"12m", "24,890", 24.89, 24.99},
    {"10m", "28,000", 28.0, 29.7},          {"8m", "40,000", 40.0, 45.0},
    {"6m", "50,000", 50.0, 54.0},           {"5m", "54,000001", 54.000001, 69.9},
    {"4m", "70,000", 70.0, 71.0},           {"2m", "144,000", 144.0, 148.0},
    {"1.25m", "222,000", 222.0, 225.0},     {"70cm", "420,000", 420.0, 450.0},
    {"33cm", "902,000", 902.0, 928.0},      {"23cm", "1240,000", 1240.0, 1300.0},
    {"13cm", "2300,000", 2300.0, 2450.0},   {"9cm", "3300,000", 3300.0, 3500.0},
    {"6cm", "5650,000", 5650.0, 5925.0},    {"3cm", "10000,000", 10000.0, 10500.0},
    {"1.25cm", "24000,000", 24000.0, 24250.0}, {"6mm", "47000,000", 47000.0, 47200.0},
    {"4mm", "75500,000", 75500.0, 81000.0}, {"2.5mm", "119980,000", 119980.0, 123000.0},
    {"2mm", "134000,000", 134000.0, 149000.0}, {"1mm", "241000,000", 241000.0, 250000.0},
    {"submm", "300000,000", 300000.0, 7500000.0},
};

// Index of the band holding the frequency (MHz, comma or point), both edges
// included; -1 when none or no number.
int bandIndex(const QString &freq)
{
    if (freq.isEmpty())
        return -1;
    QString t = freq;
    t.replace(u',', u'.');
    bool ok = false;
    const double f = t.toDouble(&ok);
    if (!ok)
        return -1;
    for (int i = 0; i < int(std::size(kBaender)); ++i) {
        if (kBaender[i].von <= f && f <= kBaender[i].bis)
            return i;
    }
    return -1;
}

// What makes two QSOs the same: call, date, UTC, band (the frequency's text
// outside every band) and mode.
QString dupeSchluessel(const QString &call, const QString &datum, const QString &utc, const QString &freq,
                       const QString &mode)
{
    const int band = bandIndex(freq);
    QString k;
    k.reserve(call.size() + datum.size() + utc.size() + mode.size() + freq.size() + 8);
    k += call.toUpper();
    k += u'\x1f';
    k += datum;
    k += u'\x1f';
    k += utc;
    k += u'\x1f';
    if (band >= 0) {
        k += u'#';
        k += QString::number(band);
    } else {
        QString f = freq;
        f.replace(u'.', u',');
        k += f;
    }
    k += u'\x1f';
    k += mode.toUpper();
    return k;
}

// yyyymmddhhmm of a stored date and time, for sorting; 0 parts when empty.
qint64 zeitpunkt(QStringView datum, QStringView utc)
{
    qint64 d = 0;
    if (datum.size() == 10)
        d = qint64(zahl(datum.sliced(6, 4))) * 10000 + zahl(datum.sliced(3, 2)) * 100 + zahl(datum.sliced(0, 2));
    qint64 t = 0;
    if (utc.size() == 5)
        t = zahl(utc.sliced(0, 2)) * 100 + zahl(utc.sliced(3, 2));
    return d * 10000 + t;
}

QString anzahlText(int n)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(n);
}

QString qsos(int n)
{
    return anzahlText(n) + (n == 1 ? QStringLiteral(" QSO") : QStringLiteral(" QSOs"));
}

} // namespace

TADIFImport::TADIFImport(TLogbuch &logbuch)
    : m_logbuch(logbuch)
{
}

QString TADIFImport::Bandanfang(const QString &band)
{
    const QString name = band.trimmed();
    for (const AdifBand &b : kBaender) {
        if (name.compare(QLatin1String(b.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(b.anfang);
    }
    return {};
}

QStringList TADIFImport::Abbilden(const TADIFLeser &leser, const TADIFLeser::Satz &satz, QString &grund, bool &ausBand)
{
    grund.clear();
    ausBand = false;
    std::array<QByteArrayView, kSlots> roh{};
    std::array<bool, kSlots> da{};
    for (const TADIFLeser::Feld &f : satz.felder) {
        const int s = slot(f.name);
        if (s >= 0) {
            roh[size_t(s)] = f.wert;
            da[size_t(s)] = true;
        }
    }
    // Trimmed as the store trims, so an empty value is one the store would read as empty.
    const auto wert = [&](Slot s) {
        return da[s] ? TLogbuch::Lesewert(leser.text(roh[s])) : QString();
    };
    const auto einerVon = [&](Slot erst, Slot sonst) {
        QString w = wert(erst);
        return w.isEmpty() ? wert(sonst) : w;
    };

    QStringList q;
    q.resize(TLogbuch::kFelder);
    q[TLogbuch::kCall] = wert(sCall);
    if (q[TLogbuch::kCall].isEmpty()) {
        grund = QStringLiteral("kein Rufzeichen (CALL)");
        return {};
    }
    const QString datum = wert(sDatum);
    if (!datum.isEmpty()) {
        const QDate d = datum.size() == 8 && nurZiffern(datum)
                            ? QDate(zahl(QStringView(datum).sliced(0, 4)), zahl(QStringView(datum).sliced(4, 2)),
                                    zahl(QStringView(datum).sliced(6, 2)))
                            : QDate();
        if (!d.isValid()) {
            grund = QStringLiteral("ungültiges Datum QSO_DATE \"%1\"").arg(datum.left(40));
            return {};
        }
        q[TLogbuch::kDatum] = d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    const QString zeit = wert(sZeit);
    if (!zeit.isEmpty()) {
        const bool form = (zeit.size() == 4 || zeit.size() == 6) && nurZiffern(zeit);
        const QStringView z(zeit);
        if (!form || zahl(z.sliced(0, 2)) > 23 || zahl(z.sliced(2, 2)) > 59
            || (zeit.size() == 6 && zahl(z.sliced(4, 2)) > 59)) {
            grund = QStringLiteral("ungültige Uhrzeit TIME_ON \"%1\"").arg(zeit.left(40));
            return {};
        }
        q[TLogbuch::kUTC] = zeit.first(2) + u':' + zeit.sliced(2, 2);
    }

    const QString mode = wert(sMode);
    const QString submode = wert(sSubmode);
    const QString modeGross = mode.toUpper();
    if (modeGross == u"SSB" || submode.isEmpty() || modeGross == u"CW" || modeGross == u"AM" || modeGross == u"FM")
        q[TLogbuch::kMode] = mode.isEmpty() ? submode : mode;
    else
        q[TLogbuch::kMode] = submode; // the digital mode's own name: FT4, PSK31

    QString freq = wert(sFreq);
    if (freq.isEmpty()) {
        freq = Bandanfang(wert(sBand));
        ausBand = !freq.isEmpty();
    } else {
        freq.replace(u'.', u',');
    }
    q[TLogbuch::kFreq] = freq;
    q[TLogbuch::kRSTs] = wert(sRSTs);
    q[TLogbuch::kRSTr] = wert(sRSTr);
    q[TLogbuch::kName] = wert(sName);
    q[TLogbuch::kQTH] = wert(sQTH);
    q[TLogbuch::kLoc] = wert(sLoc);
    q[TLogbuch::kDOK] = wert(sDOK);
    q[TLogbuch::kBemerkung] = einerVon(sComment, sNotes);
    q[TLogbuch::kMeinCall] = einerVon(sStationCall, sOperator);
    q[TLogbuch::kMeinLoc] = einerVon(sMyGrid, sOwnGrid);
    return q;
}

TADIFImport::Ergebnis TADIFImport::Pruefe(const QString &adifPfad) const
{
    Ergebnis e;
    const QFileInfo info(adifPfad);
    if (info.isDir()) {
        e.fehler = QStringLiteral("%1 ist ein Ordner, keine ADIF-Datei.").arg(adifPfad);
        return e;
    }
    const TextFile::Bytes b = TextFile::readBytes(adifPfad);
    if (!b.exists) {
        e.fehler = QStringLiteral("Die Datei %1 gibt es nicht.").arg(adifPfad);
        return e;
    }
    if (!b.ok) {
        e.fehler = b.error;
        return e;
    }
    e = PruefeBytes(b.bytes);
    if (!e.lesbar && e.fehler.isEmpty())
        e.fehler = QStringLiteral("Die Datei %1 enthält keine ADIF-Daten.").arg(adifPfad);
    return e;
}

TADIFImport::Ergebnis TADIFImport::PruefeBytes(const QByteArray &adif) const
{
    return pruefe(adif);
}

TADIFImport::Ergebnis TADIFImport::pruefe(const QByteArray &adif) const
{
    Ergebnis e;
    bool logbuchOk = true;
    TADIFLeser leser(adif);

    struct Neu
    {
        qint64 zeitpunkt;
        QString zeile;
    };
    std::vector<Neu> neue;
    QSet<QString> schluessel;
    bool logbuchGelesen = false;
    const auto ladeLogbuch = [&] {
        // Only once the file holds a QSO: a file without one needs no logbook.
        logbuchGelesen = true;
        bool exists = false;
        const QStringList zeilen = m_logbuch.LadeLogbuchZeilen(exists);
        if (!exists && QFileInfo::exists(m_logbuch.Pfad())) {
            logbuchOk = false;
            return;
        }
        schluessel.reserve(zeilen.size());
        std::array<QStringView, TLogbuch::kFelder> v;
        for (const QString &z : zeilen) {
            if (TLogbuch::QSOFelderOhneQuotes(z, v)) {
                schluessel.insert(dupeSchluessel(v[TLogbuch::kCall].toString(), v[TLogbuch::kDatum].toString(),
                                                 v[TLogbuch::kUTC].toString(), v[TLogbuch::kFreq].toString(),
                                                 v[TLogbuch::kMode].toString()));
            } else {
                const QStringList f = TLogbuch::QSOFelder(z);
                schluessel.insert(dupeSchluessel(f[TLogbuch::kCall], f[TLogbuch::kDatum], f[TLogbuch::kUTC],
                                                 f[TLogbuch::kFreq], f[TLogbuch::kMode]));
            }
        }
    };

    QString grund;
    leser.lies(
        [&](const TADIFLeser::Satz &satz) {
            bool ausBand = false;
            const QStringList q = Abbilden(leser, satz, grund, ausBand);
            if (q.isEmpty()) {
                e.abgelehnt.append({satz.nummer, grund});
                return;
            }
            if (!logbuchGelesen)
                ladeLogbuch();
            const QString k = dupeSchluessel(q[TLogbuch::kCall], q[TLogbuch::kDatum], q[TLogbuch::kUTC],
                                             q[TLogbuch::kFreq], q[TLogbuch::kMode]);
            if (schluessel.contains(k)) {
                ++e.schonDa;
                return;
            }
            schluessel.insert(k);
            if (ausBand)
                ++e.ausBand;
            neue.push_back({zeitpunkt(q[TLogbuch::kDatum], q[TLogbuch::kUTC]), TLogbuch::QSOZeile(q)});
        },
        [&](const TADIFLeser::Fehler &f) { e.abgelehnt.append({f.nummer, f.grund}); });

    std::stable_sort(neue.begin(), neue.end(), [](const Neu &a, const Neu &b) { return a.zeitpunkt < b.zeitpunkt; });
    e.neue.reserve(qsizetype(neue.size()));
    for (Neu &n : neue)
        e.neue.append(std::move(n.zeile));
    std::sort(e.abgelehnt.begin(), e.abgelehnt.end(),
              [](const Abgelehnt &a, const Abgelehnt &b) { return a.nummer < b.nummer; });
    e.gefunden = leser.saetze();
    e.fehlerhaft = int(e.abgelehnt.size());
    e.lesbar = leser.adifGefunden();
    if (!logbuchOk) {
        // Without its lines no dupe can be found, and nothing may be written over it.
        e.lesbar = false;
        e.neue.clear();
        e.fehler = QStringLiteral("Das Logbuch %1 kann nicht gelesen werden. Das Logbuch wurde nicht verändert.")
                       .arg(m_logbuch.Pfad());
    }
    return e;
}

bool TADIFImport::Importiere(const QString &adifPfad, Ergebnis &e)
{
    e = Pruefe(adifPfad);
    if (!e.lesbar)
        return false;
    if (e.neue.isEmpty())
        return true;
    // Read once more by the append: the file may hold QSOs only now (the
    // data folder's lock keeps other Brisko programs out).
    const int n = m_logbuch.HaengeQSOsAn(e.neue);
    if (n < 0) {
        e.fehler = QStringLiteral("Das Logbuch %1 konnte nicht geschrieben werden. Das Logbuch wurde nicht verändert.")
                       .arg(m_logbuch.Pfad());
        return false;
    }
    e.geschrieben = true;
    return true;
}

QString TADIFImport::Zusammenfassung(const Ergebnis &e)
{
    QString t = QStringLiteral("%1 gefunden, %2 schon im Logbuch, %3 fehlerhaft")
                    .arg(qsos(e.gefunden), anzahlText(e.schonDa), anzahlText(e.fehlerhaft));
    const int neu = int(e.neue.size());
    if (e.geschrieben || neu == 0)
        t += QStringLiteral("\n%1 ins Logbuch übernommen.").arg(qsos(e.geschrieben ? neu : 0));
    else
        t += QStringLiteral("\n%1 neu.").arg(qsos(neu));
    if (e.ausBand > 0)
        t += QStringLiteral("\n%1 ohne Frequenz: die untere Bandgrenze aus BAND eingetragen.").arg(qsos(e.ausBand));
    return t;
}

QString TADIFImport::AbgelehntText(const Abgelehnt &a)
{
    return QStringLiteral("Datensatz %1: %2").arg(anzahlText(a.nummer), a.grund);
}
