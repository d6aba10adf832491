/*
 * Builds synthetic logbooks of a chosen size and times operations on them with Google Benchmark. A
 * seeded Zufall drives call, locator, datum and qso, which make one QSO's field list; erzeuge
 * turns the rows into QSOZeile lines and Windows-1252 bytes, so the same seed gives the same
 * logbook. anzahlen and proAnzahl take the sizes from the environment. laufe times each iteration
 * against a floor operation, reports medians, ratios and the peak memory from spitzeMB, and runs
 * the nachher step outside the timed part.
 */
#include "BenchLogbuch.h"

#include "TProzessSpeicher.h"

#include "TLogbuch.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>

namespace BenchLogbuch {

namespace {

// The repeats weight wahl's uniform pick: DL is 3 of the 52 entries, so about 5.8% of calls.
const char *const kPrefixe[] = {"DL", "DL",  "DL", "DK", "DK", "DJ", "DF", "DO", "DG", "DH", "DB", "DC", "DM",
                                "OE", "HB9", "PA", "ON", "F",  "G",  "M",  "I",  "IK", "SP", "OK", "OM", "HA",
                                "S5", "9A",  "LZ", "YO", "EA", "CT", "SM", "LA", "OZ", "OH", "ES", "YL", "LY",
                                "UA", "UR",  "EI", "GM", "W",  "K",  "N",  "VE", "JA", "VK", "ZL", "PY", "LU"};
const char *const kNamen[] = {"Jürgen", "Björn", "Jörg",     "Günter", "Hans",   "Peter", "Klaus",
                              "Uwe",    "Sören", "Käthe",    "Ulf",    "Mike",   "John",  "Pierre",
                              "Åsa",    "José",  "Wolfgang", "Bärbel", "Thomas", "Andrés"};
// Names with letters outside Windows-1252; qso uses them only when utf8 is set, in 2% of rows.
const char *const kNamenUtf8[] = {"Дмитрий", "Jiří", "Łukasz", "Ştefan"};
const char *const kOrte[] = {"München", "Köln",     "Düsseldorf", "Nürnberg", "Würzburg", "Wien",
                             "Zürich",  "Graz",     "Lübeck",     "Hamburg",  "Berlin",   "Paris",
                             "Málaga",  "Göteborg", "Århus",      "Bad Tölz", "Fürth",    "Lüneburg"};
const char *const kBemerkungen[] = {"tnx QSO",           "Grüße an die Familie", "Dipol 20 m",
                                    "sehr gutes Signal", "QSL via Büro",         "Contest",
                                    "5 W QRP",           "erstes QSO auf 6 m",   "Fading; schwer lesbar",
                                    "Ant. Beam 3 el."};

struct Band
{
    int khzVon;
    int khzBis;
};
const Band kBaender[] = {{1810, 1990},   {3500, 3800},   {7000, 7200},     {10100, 10150},
                         {14000, 14350}, {18068, 18168}, {21000, 21450},   {24890, 24990},
                         {28000, 29700}, {50000, 50500}, {144000, 146000}, {430000, 440000}};
// One weight per kBaender entry, summing to 100 to match zahl(100) in qso. A shorter list or a
// smaller sum lets the band loop there run past the end.
const int kBandGewicht[] = {2, 10, 18, 5, 25, 4, 10, 3, 8, 5, 7, 3};

class Zufall
{
public:
    explicit Zufall(quint32 seed)
        : m_rng(seed)
    { }
    // Returns 0 to bis-1.
    int zahl(int bis) { return int(m_rng.bounded(quint32(bis))); }
    // True with probability p/100, e.g. prozent(60) for 0 to 59 out of 0 to 99.
    bool prozent(int p) { return zahl(100) < p; }
    template<size_t N>
    const char *wahl(const char *const (&liste)[N])
    {
        return liste[zahl(int(N))];
    }

private:
    QRandomGenerator m_rng;
};

// Only for 0 to 99: 7 gives "07".
void zweistellig(QString &s, int v)
{
    s += QChar(u'0' + v / 10);
    s += QChar(u'0' + v % 10);
}

// Prefix, one digit, then one to three letters, e.g. "DL"+"3"+"ABC". About 1% get "EA8/" in front.
// "/P" is added 3% of the time, and "/M" about 0.97% (1% of the remaining 97%).
QString call(Zufall &z)
{
    QString c;
    if (z.prozent(1))
        c += QStringLiteral("EA8/");
    c += QLatin1StringView(z.wahl(kPrefixe));
    c += QChar(u'0' + z.zahl(10));
    for (int i = 1 + z.zahl(3); i > 0; --i)
        c += QChar(u'A' + z.zahl(26));
    if (z.prozent(3))
        c += QStringLiteral("/P");
    else if (z.prozent(1))
        c += QStringLiteral("/M");
    return c;
}

// Maidenhead form: field letters A to R (18), square digits, subsquare letters A to X (24).
QString locator(Zufall &z)
{
    QString l;
    l += QChar(u'A' + z.zahl(18));
    l += QChar(u'A' + z.zahl(18));
    l += QChar(u'0' + z.zahl(10));
    l += QChar(u'0' + z.zahl(10));
    l += QChar(u'A' + z.zahl(24));
    l += QChar(u'A' + z.zahl(24));
    return l;
}

// Civil date of a day count from 1 Jan 2015 (enough for ten years).
void datum(QString &s, int tag)
{
    // Leap years are taken as every fourth year. Example: tag 400 minus 365 for 2015 leaves 35 in
    // 2016, minus 31 for January leaves 4, giving "05.02.2016".
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int jahr = 2015;
    for (;;) {
        const int imJahr = (jahr % 4 == 0) ? 366 : 365;
        if (tag < imJahr)
            break;
        tag -= imJahr;
        ++jahr;
    }
    int monat = 0;
    for (;; ++monat) {
        const int n = tage[monat] + (monat == 1 && jahr % 4 == 0 ? 1 : 0);
        if (tag < n)
            break;
        tag -= n;
    }
    zweistellig(s, tag + 1);
    s += u'.';
    zweistellig(s, monat + 1);
    s += u'.';
    s += QString::number(jahr);
}

// Field order: call, date, UTC, mode, frequency, two reports, name, place, locator, DOK, remark,
// own call, own locator.
QStringList qso(Zufall &z, int k, int anzahl, bool utf8)
{
    QStringList f;
    f.reserve(TLogbuch::kFelder);
    f.append(call(z));

    QString d;
    // Dates rise with k, spread over 3650 days. qint64 is needed because k*3650 overflows int for
    // a million rows (3.65e9).
    datum(d, int(qint64(k) * 3650 / std::max(anzahl, 1)));
    f.append(d);
    QString utc;
    zweistellig(utc, z.zahl(24));
    utc += u':';
    zweistellig(utc, z.zahl(60));
    f.append(utc);

    // Weighted pick: w=30 subtracts 2, 10 and 18, leaving 0, which is below 5, so band is 3 (10100
    // to 10150 kHz).
    int w = z.zahl(100);
    int band = 0;
    while (w >= kBandGewicht[band])
        w -= kBandGewicht[band++];
    const int m = z.zahl(100);
    // Shares: SSB 38%, CW 20, FT8 25, FT4 5, FM 5, RTTY 3, AM 2, PSK31 2.
    const char *mode = m < 38 ? "SSB"
        : m < 58              ? "CW"
        : m < 83              ? "FT8"
        : m < 88              ? "FT4"
        : m < 93              ? "FM"
        : m < 96              ? "RTTY"
        : m < 98              ? "AM"
                              : "PSK31";
    // On the two highest bands, m from 58 to 92 (CW, FT8, FT4 and FM) all become FM.
    if (band >= 10 && m >= 58 && m < 93)
        mode = "FM";
    f.append(QLatin1StringView(mode));
    const Band &b = kBaender[band];
    // Example: 14074 kHz gives "14" and "," (60% of rows) then "0" and "74", so "14,074". In 10%
    // of rows only the hundreds digit is kept, giving "14,0".
    const int khz = b.khzVon + z.zahl(b.khzBis - b.khzVon);
    QString freq = QString::number(khz / 1000);
    freq += z.prozent(60) ? u',' : u'.';
    const int rest = khz % 1000;
    freq += QChar(u'0' + rest / 100);
    if (!z.prozent(10)) {
        freq += QChar(u'0' + rest / 10 % 10);
        freq += QChar(u'0' + rest % 10);
    }
    f.append(freq);

    // cw covers CW and RTTY; ft covers FT8 and FT4 but not FM, whose second letter is 'M'.
    const bool cw = mode[0] == 'C' || mode[0] == 'R';
    const bool ft = mode[0] == 'F' && mode[1] == 'T';
    // FT reports run from -24 to +5 dB, e.g. "-07". Others are "5" plus 5 to 9, with a "9" added
    // for cw ("579"). Each of the two calls draws its own value.
    auto rst = [&] {
        if (ft) {
            const int db = z.zahl(30) - 24;
            QString r = db < 0 ? QStringLiteral("-") : QStringLiteral("+");
            zweistellig(r, std::abs(db));
            return r;
        }
        QString r = QStringLiteral("5");
        r += QChar(u'5' + z.zahl(5));
        if (cw)
            r += u'9';
        return r;
    };
    f.append(rst());
    f.append(rst());

    if (utf8 && z.prozent(2))
        f.append(QString::fromUtf8(z.wahl(kNamenUtf8)));
    else
        f.append(z.prozent(70) ? QString::fromUtf8(z.wahl(kNamen)) : QString());
    f.append(z.prozent(60) ? QString::fromUtf8(z.wahl(kOrte)) : QString());
    f.append(z.prozent(50) ? locator(z) : QString());
    QString dok;
    // Only calls starting with D, 40% of them, get a DOK: one letter and two digits, e.g. "B07".
    // Calls with the "EA8/" prefix never do.
    if (f.first().startsWith(u'D') && z.prozent(40)) {
        dok += QChar(u'A' + z.zahl(26));
        zweistellig(dok, z.zahl(60));
    }
    f.append(dok);
    f.append(z.prozent(15) ? QString::fromUtf8(z.wahl(kBemerkungen)) : QString());
    f.append(z.prozent(10) ? QStringLiteral("DK9XY/P") : QStringLiteral("DK9XY"));
    f.append(z.prozent(90) ? QStringLiteral("JO31AB") : QString());
    return f;
}

} // namespace

// The same anzahl, utf8 and seed always give the same rows and bytes.
Logbuch erzeuge(int anzahl, bool utf8, quint32 seed)
{
    Zufall z(seed);
    Logbuch l;
    l.zeilen.reserve(anzahl);
    for (int k = 0; k < anzahl; ++k)
        l.zeilen.append(TLogbuch::QSOZeile(qso(z, k, anzahl, utf8)));
    TextFile::Encoding enc = TextFile::Encoding::Windows1252;
    l.bytes = TextFile::encode(TextFile::joinLines(l.zeilen), enc);
    return l;
}

QString ordnerVorlage()
{
    // BRISKO_BENCH_DIR replaces the system temporary folder as the parent.
    const QString env = qEnvironmentVariable("BRISKO_BENCH_DIR");
    return (env.isEmpty() ? QDir::tempPath() : env) + QStringLiteral("/brisko-bench-XXXXXX");
}

std::vector<int> anzahlen()
{
    std::vector<int> r;
    // Comma list, e.g. "500,abc,-3,2000" gives {500, 2000}. When no entry is valid, the three
    // default sizes are used.
    const QByteArray env = qgetenv("BRISKO_BENCH_QSOS");
    for (const QByteArray &t : env.split(',')) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        if (ok && n > 0)
            r.push_back(n);
    }
    if (r.empty())
        r = {10000, 100000, 1000000};
    return r;
}

void proAnzahl(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"qsos", "utf8"});
    // Every size runs with utf8 0; only 100000 also runs with utf8 1.
    for (const int n : anzahlen()) {
        b->Args({n, 0});
        if (n == 100000)
            b->Args({n, 1});
    }
    // With manual time, the reported time is what laufe passes to SetIterationTime: the operation
    // alone, without the floor.
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// DoNotOptimize keeps the read from being dropped. A file that cannot be opened is skipped
// silently.
void liesDatei(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray b = f.readAll();
    benchmark::DoNotOptimize(b.constData());
}

// QSaveFile writes to a temporary file and replaces the target only on commit.
void schreibeDatei(const QString &pfad, const QByteArray &bytes)
{
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    f.write(bytes);
    f.commit();
}

// The reading handle is closed before the save replaces the file.
void liesUndSchreibeDatei(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray b = f.readAll();
    f.close();
    schreibeDatei(pfad, b);
}

// Sorts its own copy. An even count averages the two middle values: {4,1,3,2} gives 2.5; empty
// gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double sekunden(const std::function<void()> &f)
{
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

namespace {

// Counts only the calling thread, so work done on other threads does not show.
double threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Wall time and this thread's processor time (user and system) of one call.
std::pair<double, double> miss(const std::function<void()> &f)
{
    const double c = threadCpu();
    const double w = sekunden(f);
    return {w, threadCpu() - c};
}

} // namespace

// The result is the peak (VmHWM) minus the resident size before (VmRSS), clamped at 0: 300000 kB
// against 100000 kB gives about 195.3 MB.
double spitzeMB(const std::function<void()> &f)
{
    // Free heap memory back to the system first, so that what the call
    // allocates shows as growth; writing 5 resets the peak resident size
    // (Linux 4.0 and later).
    malloc_trim(0);
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
    }
    const qint64 vorher = TProzessSpeicher::StatusKb("VmRSS");
    f();
    const qint64 spitze = TProzessSpeicher::StatusKb("VmHWM");
    return std::max<qint64>(0, spitze - vorher) / 1024.0;
}

// Each iteration measures boden right before operation, so both run under the same load. nachher
// runs between iterations with timing paused, and once more after the extra peak-memory run.
void laufe(benchmark::State &state, int qsos, const std::function<void()> &operation,
           const std::function<void()> &boden, const std::function<void()> &nachher)
{
    std::vector<double> zeiten;
    std::vector<double> boeden;
    std::vector<double> cpuZeiten;
    std::vector<double> cpuBoeden;
    for (auto _ : state) {
        const auto [bw, bc] = miss(boden);
        const auto [t, tc] = miss(operation);
        boeden.push_back(bw);
        cpuBoeden.push_back(bc);
        zeiten.push_back(t);
        cpuZeiten.push_back(tc);
        state.SetIterationTime(t);
        if (nachher) {
            state.PauseTiming();
            nachher();
            state.ResumeTiming();
        }
    }
    const double mz = median(zeiten);
    const double mb = median(boeden);
    state.counters["floor_ms"] = mb * 1e3;
    // 0 when the floor's median is 0, instead of dividing by it.
    state.counters["ratio"] = mb > 0 ? mz / mb : 0;
    // On a busy machine the processor time is the steadier comparison (it
    // leaves out waiting for the disk and for other programs).
    const double cb = median(cpuBoeden);
    state.counters["cpu_ratio"] = cb > 0 ? median(cpuZeiten) / cb : 0;
    state.counters["median_ms"] = mz * 1e3;
    // Example: a 0.5 s median for 100000 QSOs gives 5 µs per QSO.
    state.counters["us_per_qso"] = qsos > 0 ? mz * 1e6 / qsos : 0;
    // Runs operation once more, untimed, only for its memory peak.
    state.counters["peak_mb"] = spitzeMB(operation);
    if (nachher)
        nachher();
}

} // namespace BenchLogbuch
