#include "TLogbuch.h"
#include "TProzessor.h"

#include "ErrorReport.h"
#include "TSingleton.h"
#include "TextFile.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMutex>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include <string.h> // memrchr

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

const QString kLogbuch = QStringLiteral("logbuch.csv");

// The 14 values, missing ones empty.
std::array<QString, TLogbuch::kFelder> vierzehn(const QStringList &werte)
{
    std::array<QString, TLogbuch::kFelder> v;
    const qsizetype n = std::min<qsizetype>(werte.size(), TLogbuch::kFelder);
    for (qsizetype i = 0; i < n; ++i)
        v[size_t(i)] = werte.at(i);
    return v;
}

bool schreibe(const QString &pfad, const QStringList &zeilen, TextFile::Encoding encoding)
{
    QString fehler;
    if (TextFile::write(pfad, zeilen, encoding, &fehler))
        return true;
    ErrorReport::report(fehler); // names the file and the reason
    return false;
}

// A logbook that exists but cannot be read is never written over: the new
// file would hold only what little was read.
void meldeLesefehler(const QString &fehler)
{
    ErrorReport::report(fehler + QStringLiteral("\nDas Logbuch wurde nicht verändert."));
}

// The program's store, registered by AppServices.
TLogbuch *g_programm = nullptr;

struct Vorhaken
{
    QMutex mutex;
    TLogbuch::VorDemSchreiben hook;
    std::atomic<bool> gesetzt{false};
};

Vorhaken &vorhaken()
{
    static Vorhaken v;
    return v;
}

void vorDemSchreiben(const QString &pfad)
{
    Vorhaken &v = vorhaken();
    if (!v.gesetzt.load(std::memory_order_relaxed))
        return;
    TLogbuch::VorDemSchreiben f;
    {
        QMutexLocker lock(&v.mutex);
        f = v.hook;
    }
    if (f)
        f(pfad);
}

} // namespace

void TLogbuch::SetzeVorDemSchreiben(VorDemSchreiben hook)
{
    Vorhaken &v = vorhaken();
    QMutexLocker lock(&v.mutex);
    v.gesetzt.store(bool(hook));
    v.hook = std::move(hook);
}

TLogbuch::TLogbuch(QObject *parent)
    : QObject(parent)
    , m_pfad(oSetups().DirDaten() + kLogbuch)
{ }

TLogbuch::TLogbuch(const QString &dirDaten, QObject *parent)
    : QObject(parent)
    , m_pfad(ToSetups::MitTrenner(dirDaten) + kLogbuch)
{ }

TLogbuch::~TLogbuch()
{
    if (g_programm == this)
        g_programm = nullptr;
}

TLogbuch &TLogbuch::Programm()
{
    if (!g_programm)
        TSingletonDetail::fehlt("TLogbuch");
    return *g_programm;
}

void TLogbuch::SetzeProgramm(TLogbuch *logbuch)
{
    g_programm = logbuch;
}

bool TLogbuch::gehoert(Schreibvorgang::Art art) const
{
    switch (art) {
    case Schreibvorgang::Angehaengt:
        return isSignalConnected(QMetaMethod::fromSignal(&TLogbuch::QSOAngehaengt));
    case Schreibvorgang::Ersetzt:
        return isSignalConnected(QMetaMethod::fromSignal(&TLogbuch::QSOGeaendert));
    case Schreibvorgang::Geloescht:
        return isSignalConnected(QMetaMethod::fromSignal(&TLogbuch::QSOGeloescht));
    case Schreibvorgang::Eingefuegt:
        return isSignalConnected(QMetaMethod::fromSignal(&TLogbuch::QSOEingefuegt));
    }
    return false;
}

void TLogbuch::melde(Schreibvorgang::Art art, int zeile, const QString &neu, int anzahl)
{
    switch (art) {
    case Schreibvorgang::Angehaengt:
        Q_EMIT QSOAngehaengt(zeile, neu, anzahl);
        break;
    case Schreibvorgang::Ersetzt:
        Q_EMIT QSOGeaendert(zeile, neu, anzahl);
        break;
    case Schreibvorgang::Geloescht:
        Q_EMIT QSOGeloescht(zeile, anzahl);
        break;
    case Schreibvorgang::Eingefuegt:
        Q_EMIT QSOEingefuegt(zeile, neu, anzahl);
        break;
    }
}

QStringList TLogbuch::LadeLogbuchZeilen(bool &exists) const
{
    TextFile::Content c = TextFile::read(m_pfad);
    exists = c.exists && c.ok;
    if (!exists)
        return {};
    return std::move(c.lines);
}

QByteArray TLogbuch::LadeLogbuchBytes(bool &exists) const
{
    TextFile::Bytes b = TextFile::readBytes(m_pfad);
    exists = b.exists && b.ok;
    return exists ? std::move(b.bytes) : QByteArray();
}

QString TLogbuch::OhneSemikolon(const QString &s)
{
    QString r = s;
    r.replace(u';', u',');
    return r;
}

QString TLogbuch::Feldtext(const QString &s)
{
    QString r = OhneSemikolon(s);
    // Fast exit for the usual text: nothing the reader could take apart.
    bool heikel = false;
    for (QChar c : std::as_const(r)) {
        if (c == u'"' || ToStrings::IstZeilenumbruch(c) || c.isSurrogate()) {
            heikel = true;
            break;
        }
    }
    if (!heikel)
        return r;

    r = ToStrings::Einzeilig(std::move(r)); // a line break would split the record
    const qsizetype n = r.size();
    QChar *d = r.data();
    bool quotesTauschen = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = d[i];
        if (c.isHighSurrogate()) {
            if (i + 1 < n && d[i + 1].isLowSurrogate())
                ++i;
            else
                d[i] = QChar::ReplacementCharacter; // cannot be stored in any encoding
        } else if (c.isLowSurrogate()) {
            d[i] = QChar::ReplacementCharacter;
        } else if (c == u'"' && i + 2 < n && d[i + 1] == u',' && d[i + 2] == u'"') {
            // '","' makes the reader take the whole line as quoted fields.
            quotesTauschen = true;
        }
    }
    // The reader strips one double quote at either end of the trimmed value;
    // a quote there could also meet a neighbouring field's quote as '";"',
    // which switches the reader to quoted fields for the whole line.
    const QStringView t = ToStrings::trimView(r);
    if (!t.isEmpty() && (t.front() == u'"' || t.back() == u'"'))
        quotesTauschen = true;
    // Such a text keeps its look with single quotes; a text whose double
    // quotes are harmless keeps them.
    if (quotesTauschen)
        r.replace(u'"', u'\'');
    return r;
}

QString TLogbuch::Lesewert(const QString &s)
{
    return ToStrings::trimView(Feldtext(s)).toString();
}

QString TLogbuch::QSOZeile(const QStringList &felder)
{
    const auto v = vierzehn(felder);
    QString z;
    qsizetype laenge = kFelder - 1;
    for (const QString &f : v)
        laenge += f.size();
    z.reserve(laenge);
    for (int i = 0; i < kFelder; ++i) {
        if (i > 0)
            z += u';';
        z += Feldtext(v[size_t(i)]);
    }
    return z;
}

QStringList TLogbuch::QSOFelder(QStringView zeile)
{
    QStringList r;
    r.reserve(kFelder);
    std::array<QStringView, kFelder> v;
    if (QSOFelderOhneQuotes(zeile, v)) {
        // The reader gives a null text for an empty value.
        for (const QStringView f : v)
            r.append(f.isEmpty() ? QString() : f.toString());
        return r;
    }
    const ToStrings &s = oStrings();
    for (int n = 1; n <= kFelder; ++n)
        r.append(s.FindeWertCSV(n, zeile, true));
    return r;
}

// Without a double quote the reader takes a line in the plain form: field n
// is the n-th ';'-separated piece, trimmed, and a missing piece is empty.
// One pass finds the separators and any quote (also one after the 14th
// field, which would change how the reader takes the whole line).
bool TLogbuch::QSOFelderOhneQuotes(QStringView zeile, std::array<QStringView, kFelder> &felder)
{
    std::array<qsizetype, kFelder + 1> grenzen; // start of each piece, then one past its end
    grenzen[0] = 0;
    int stuecke = 1;
    const char16_t *const z = zeile.utf16();
    const qsizetype n = zeile.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i];
        if (c == u'"')
            return false;
        if (c == u';' && stuecke <= kFelder)
            grenzen[size_t(stuecke++)] = i + 1;
    }
    for (int f = 0; f < kFelder; ++f) {
        if (f >= stuecke) {
            felder[size_t(f)] = QStringView();
            continue;
        }
        const qsizetype start = grenzen[size_t(f)];
        const qsizetype ende = f + 1 < stuecke ? grenzen[size_t(f) + 1] - 1 : n;
        felder[size_t(f)] = ToStrings::trimView(zeile.sliced(start, ende - start));
    }
    return true;
}

bool TLogbuch::QSOFelderOhneQuotes(QByteArrayView zeile, std::array<QByteArrayView, kFelder> &felder)
{
    std::array<qsizetype, kFelder + 1> grenzen; // as above
    grenzen[0] = 0;
    int stuecke = 1;
    const char *const z = zeile.data();
    const qsizetype n = zeile.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: any double quote ends it, each ';' is a border.
    for (; n - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))))
            return false;
        for (unsigned m = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(';')))); m; m &= m - 1) {
            if (stuecke <= kFelder)
                grenzen[size_t(stuecke++)] = i + std::countr_zero(m) + 1;
        }
    }
#endif
    for (; i < n; ++i) {
        if (z[i] == '"')
            return false;
        if (z[i] == ';' && stuecke <= kFelder)
            grenzen[size_t(stuecke++)] = i + 1;
    }
    for (int f = 0; f < kFelder; ++f) {
        if (f >= stuecke) {
            felder[size_t(f)] = QByteArrayView();
            continue;
        }
        const qsizetype start = grenzen[size_t(f)];
        const qsizetype ende = f + 1 < stuecke ? grenzen[size_t(f) + 1] - 1 : n;
        felder[size_t(f)] = TextFile::trimBlanks(zeile.sliced(start, ende - start));
    }
    return true;
}

namespace {

// A line without any double quote is read in the plain form: field n is the
// n-th ';'-separated piece, trimmed (a missing piece is empty). Compared in
// place, without building the field texts.
bool gleichOhneQuotes(QStringView z, const std::array<QString, TLogbuch::kFelder> &v)
{
    for (const QString &w : v) {
        const qsizetype p = z.indexOf(u';');
        const QStringView stueck = p < 0 ? z : z.first(p);
        if (ToStrings::trimView(stueck) != w)
            return false;
        z = p < 0 ? QStringView() : z.sliced(p + 1);
    }
    return true;
}

// Any other line: every value the reader gives is a piece of the line, so a
// line lacking one of the values cannot match; only the rest is taken apart.
bool gleichMitReader(QStringView z, const std::array<QString, TLogbuch::kFelder> &v)
{
    for (const QString &w : v) {
        if (!w.isEmpty() && !z.contains(w))
            return false;
    }
    const ToStrings &s = oStrings();
    for (int n = 0; n < TLogbuch::kFelder; ++n) {
        if (s.FindeWertCSV(n + 1, z, true) != v[size_t(n)])
            return false;
    }
    return true;
}

// In every form the reader takes field 1 from the start of the line: after
// leading blanks and at most one double quote the line must begin with a
// non-empty value of field 1. This looks at a few characters only, so the
// search passes over lines of other stations almost without touching them.
bool beginntMit(QStringView z, const QString &wert1)
{
    qsizetype p = 0;
    while (p < z.size() && z[p].unicode() <= u' ')
        ++p;
    if (p < z.size() && z[p] == u'"')
        ++p;
    return z.sliced(p).startsWith(wert1);
}

} // namespace

namespace {

bool zeileGleich(QStringView z, const std::array<QString, TLogbuch::kFelder> &v)
{
    return z.contains(u'"') ? gleichMitReader(z, v) : gleichOhneQuotes(z, v);
}

} // namespace

int TLogbuch::FindeQSOZeile(const QStringList &zeilen, const QStringList &werte)
{
    const auto v = vierzehn(werte);
    const QString &call = v[kCall];
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
        const QStringView z = zeilen.at(i);
        if (!call.isEmpty() && !beginntMit(z, call))
            continue;
        if (zeileGleich(z, v))
            return int(i);
    }
    return -1;
}

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
#define BRISKO_SUCHE_AVX2 1
// The lines of a body in which every line ends in CR LF, from the last up,
// 32 bytes at a time: only a line whose first bytes could begin its first
// field with the call (the call's first two bytes, or a blank, control or
// double quote first) is handed to pruefe(start, one past its LF); the
// others are passed over without a look at each. Stops at the first line
// pruefe takes.
template<typename Pruefe>
__attribute__((target("avx2"))) bool findeAvx2(const char *b, qsizetype n, QByteArrayView call, const Pruefe &pruefe)
{
    const __m256i lfs = _mm256_set1_epi8('\n');
    const __m256i c0 = _mm256_set1_epi8(call[0]);
    const __m256i c1 = _mm256_set1_epi8(call.size() > 1 ? call[1] : 0);
    const bool zwei = call.size() > 1;
    const __m256i blank = _mm256_set1_epi8(' ');
    const __m256i quote = _mm256_set1_epi8('"');
    // Line starts are 0 and the places after each LF below n - 1; the line
    // starting after q ends at the next LF above q.
    qsizetype naechstesLf = n - 1;
    qsizetype k = n - 1; // places below k are still to be looked at
    // The blocks read two bytes past the place looked at, so the place
    // before the last LF (a CR) is looked at on its own.
    if (k > 0) {
        --k;
        if (b[k] == '\n') {
            if (pruefe(k + 1, naechstesLf + 1))
                return true;
            naechstesLf = k;
        }
    }
    while (k >= 34) {
        const qsizetype basis = k - 32;
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + basis));
        const unsigned lf = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lfs)));
        if (lf) {
            const __m256i nach = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + basis + 1));
            const __m256i nach2 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + basis + 2));
            __m256i gleich = _mm256_cmpeq_epi8(nach, c0);
            if (zwei)
                gleich = _mm256_and_si256(gleich, _mm256_cmpeq_epi8(nach2, c1));
            const __m256i klein = _mm256_cmpeq_epi8(_mm256_min_epu8(nach, blank), nach);
            const __m256i moeglich = _mm256_or_si256(_mm256_or_si256(gleich, klein), _mm256_cmpeq_epi8(nach, quote));
            for (unsigned kandidaten = lf & unsigned(_mm256_movemask_epi8(moeglich)); kandidaten;) {
                const int bit = 31 - std::countl_zero(kandidaten);
                const unsigned darueber = bit == 31 ? 0u : lf & ~((2u << bit) - 1);
                const qsizetype zeilenEnde = (darueber ? basis + std::countr_zero(darueber) : naechstesLf) + 1;
                if (pruefe(basis + bit + 1, zeilenEnde))
                    return true;
                kandidaten &= ~(1u << bit);
            }
            naechstesLf = basis + std::countr_zero(lf);
        }
        k = basis;
    }
    for (qsizetype q = k - 1; q >= 0; --q) {
        if (b[q] != '\n')
            continue;
        if (pruefe(q + 1, naechstesLf + 1))
            return true;
        naechstesLf = q;
    }
    return pruefe(0, naechstesLf + 1);
}
#endif

// The logbook as its bytes. When every line ends in CR LF and the encoding
// gives back every byte (see TextFile), a change is made on the bytes: the
// changed line's bytes are replaced and everything else is written as it was
// read, which is exactly what decoding, changing the line and encoding all
// lines again would give.
// A UTF-8 file with bytes that are not well-formed is changed on its bytes
// too: decoding would turn those bytes into U+FFFD and writing the lines back
// would destroy them in lines the user never touched. With other line ends
// than CR LF a UTF-8 file is rebuilt from its byte lines, each followed by
// CR LF as write() does, so only the line ends change.
// So a UTF-8 file needs no check whether it is well-formed: where it is,
// its byte lines are what decoding and encoding give back, and where it is
// not, its bytes are kept on purpose; both come to the same bytes.
// Any other file (UTF-16, Windows-1252 with other line ends) goes the way of
// the decoded lines.
struct Bytefassung
{
    TextFile::Bytes datei;
    TextFile::Encoding encoding = TextFile::Encoding::Windows1252;
    qsizetype bom = 0;
    qsizetype zeilen = 0;
    bool aufBytes = false;
    bool zeilenweise = false; // UTF-8 with other line ends: rebuilt from its byte lines

    explicit Bytefassung(const QString &pfad)
        : datei(TextFile::readBytes(pfad))
    {
        if (!datei.exists || !datei.ok)
            return;
        encoding = TextFile::detect(datei.bytes, &bom);
        if (encoding == TextFile::Encoding::Utf16LeBom || encoding == TextFile::Encoding::Utf16BeBom)
            return;
        TextFile::LineEnds enden;
        enden.add(QByteArrayView(datei.bytes).sliced(bom));
        zeilen = enden.lines();
        aufBytes = enden.crlfOnly();
        zeilenweise = encoding == TextFile::Encoding::Utf8Bom && !aufBytes;
    }

    QString zeileAlsText(QByteArrayView z) const
    {
        if (encoding == TextFile::Encoding::Windows1252)
            return TextFile::fromWindows1252(z);
        // A mark at the start of a line is a character of it, and a broken
        // sequence at its end becomes U+FFFD, as when the whole file is
        // decoded (the line break ends any sequence).
        QStringDecoder utf8(QStringConverter::Utf8,
                            QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        return utf8.decode(z);
    }

    // The call's bytes for the quick test of a line's start; false when no
    // line of this file can hold it.
    bool callBytes(const std::array<QString, TLogbuch::kFelder> &v, QByteArray &call) const
    {
        const QString &callText = v[TLogbuch::kCall];
        if (callText.isEmpty())
            return true;
        if (encoding == TextFile::Encoding::Windows1252)
            return TextFile::toWindows1252(callText, &call);
        call = callText.toUtf8();
        return true;
    }

    // Whether the line (without its break) is the one FindeQSOZeile takes:
    // lines whose first field cannot start with the call are passed over on
    // their bytes; the others are decoded and compared as there.
    bool passt(QByteArrayView z, QByteArrayView call, const std::array<QString, TLogbuch::kFelder> &v) const
    {
        // Most lines differ in their first byte already.
        const bool andererAnfang =
            !call.isEmpty() && !z.isEmpty() && static_cast<unsigned char>(z[0]) > ' ' && z[0] != '"' && z[0] != call[0];
        return !andererAnfang && beginntMitBytes(z, call) && zeileGleich(zeileAlsText(z), v);
    }

    // The lines of the body as read() splits them, without their breaks.
    QList<QByteArrayView> byteZeilen() const
    {
        QList<QByteArrayView> r;
        r.reserve(zeilen);
        const QByteArrayView rumpf = QByteArrayView(datei.bytes).sliced(bom);
        qsizetype pos = 0;
        QByteArrayView z;
        while (TextFile::nextLine(rumpf, pos, z))
            r.append(z);
        return r;
    }

    // The index FindeQSOZeile would give, on the byte lines; -1 when none.
    qsizetype findeZeile(const QList<QByteArrayView> &liste, const std::array<QString, TLogbuch::kFelder> &v) const
    {
        QByteArray call;
        if (!callBytes(v, call))
            return -1;
        for (qsizetype i = liste.size() - 1; i >= 0; --i) {
            if (passt(liste.at(i), call, v))
                return i;
        }
        return -1;
    }

    // The file rebuilt from its byte lines, every line followed by CR LF:
    // line `ersetzt` becomes neu (or is left out when neu is null), and
    // an append adds neu at the end.
    QByteArray neuAusZeilen(const QList<QByteArrayView> &liste, qsizetype ersetzt, const QByteArray &neu) const
    {
        QByteArray r;
        r.reserve(datei.bytes.size() + liste.size() + neu.size());
        r.append(QByteArrayView(datei.bytes).first(bom));
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (i == ersetzt) {
                r.append(neu);
                continue;
            }
            r.append(liste.at(i));
            r.append("\r\n", 2);
        }
        if (ersetzt < 0)
            r.append(neu);
        return r;
    }

    // The byte range of the line FindeQSOZeile would give, its CR LF
    // included. Lines whose first field cannot start with the call are
    // passed over on their bytes; the others are decoded and compared as
    // there.
    bool finde(const std::array<QString, TLogbuch::kFelder> &v, qsizetype &anfang, qsizetype &ende) const
    {
        QByteArray call;
        if (!callBytes(v, call))
            return false; // no line of this file can hold it
        const char *const b = datei.bytes.constData() + bom;
        const qsizetype n = datei.bytes.size() - bom;
        const auto pruefe = [&](qsizetype start, qsizetype zeilenEnde) {
            if (!passt(QByteArrayView(b + start, zeilenEnde - 2 - start), call, v))
                return false;
            anfang = bom + start;
            ende = bom + zeilenEnde;
            return true;
        };
#if defined(BRISKO_SUCHE_AVX2)
        if (TProzessor::HatAvx2() && !call.isEmpty() && n > 0)
            return findeAvx2(b, n, call, pruefe);
#endif
        qsizetype zeilenEnde = n; // one past the line's LF
        while (zeilenEnde > 0) {
            const auto *lf = static_cast<const char *>(memrchr(b, '\n', size_t(zeilenEnde - 1)));
            const qsizetype start = lf ? lf - b + 1 : 0;
            if (pruefe(start, zeilenEnde))
                return true;
            zeilenEnde = start;
        }
        return false;
    }

    // The 0-based line that starts at this byte offset (only CR LF occur
    // when the file is changed on its bytes).
    int zeileBei(qsizetype anfang) const
    {
        TextFile::LineEnds enden;
        enden.add(QByteArrayView(datei.bytes).sliced(bom, anfang - bom));
        return int(enden.lines());
    }

    // beginntMit on the bytes: blanks and controls are single bytes below
    // 0x21 in both encodings, a double quote is 0x22.
    static bool beginntMitBytes(QByteArrayView z, QByteArrayView call)
    {
        if (call.isEmpty())
            return true;
        qsizetype p = 0;
        while (p < z.size() && static_cast<unsigned char>(z[p]) <= ' ')
            ++p;
        if (p < z.size() && z[p] == '"')
            ++p;
        return z.sliced(p).startsWith(call);
    }
};

bool schreibeTeile(const QString &pfad, std::initializer_list<QByteArrayView> teile)
{
    QString fehler;
    if (TextFile::writeParts(pfad, teile, &fehler))
        return true;
    ErrorReport::report(fehler);
    return false;
}

QByteArray alsZeile(const QString &zeile, TextFile::Encoding encoding)
{
    QByteArray z;
    const bool ok = TextFile::encodeLine(zeile, encoding, z);
    Q_ASSERT(ok); // UTF-8 holds every text
    Q_UNUSED(ok);
    return z;
}

} // namespace

int TLogbuch::HaengeQSOAn(const QString &zeile)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    const QString neu = ToStrings::Einzeilig(zeile);
    vorDemSchreiben(m_pfad);
    const int n = haengeAn(neu);
    if (n > 0)
        melde(Schreibvorgang::Angehaengt, n - 1, neu, n);
    return n;
}

int TLogbuch::haengeAn(const QString &neu)
{
    const Bytefassung d(m_pfad);
    if (!d.datei.ok) {
        meldeLesefehler(d.datei.error);
        return kSchreibfehler;
    }
    QByteArray z;
    if (!d.datei.exists) {
        if (TextFile::encodeLine(neu, TextFile::Encoding::Windows1252, z))
            return schreibeTeile(m_pfad, {z}) ? 1 : kSchreibfehler;
    } else if (d.aufBytes && TextFile::encodeLine(neu, d.encoding, z)) {
        return schreibeTeile(m_pfad, {d.datei.bytes, z}) ? int(d.zeilen + 1) : kSchreibfehler;
    } else if (d.zeilenweise) {
        const QList<QByteArrayView> liste = d.byteZeilen();
        const QByteArray neuDatei = d.neuAusZeilen(liste, -1, alsZeile(neu, d.encoding));
        return schreibeTeile(m_pfad, {neuDatei}) ? int(liste.size() + 1) : kSchreibfehler;
    }
    // Any other file, or a line Windows-1252 cannot hold (the whole file
    // becomes UTF-8): through the decoded lines.
    TextFile::Content c = TextFile::read(m_pfad);
    if (!c.ok) {
        meldeLesefehler(c.error);
        return kSchreibfehler;
    }
    QStringList zeilen = c.exists ? std::move(c.lines) : QStringList();
    zeilen.append(neu);
    if (!schreibe(m_pfad, zeilen, c.exists ? c.encoding : TextFile::Encoding::Windows1252))
        return kSchreibfehler;
    return int(zeilen.size());
}

int TLogbuch::HaengeQSOsAn(const QStringList &zeilen)
{
    return haengeVieleAn(&zeilen, {}, false, nullptr);
}

int TLogbuch::HaengeQSOsAn(QByteArrayView zeilen, bool utf8)
{
    return haengeVieleAn(nullptr, zeilen, utf8, nullptr);
}

int TLogbuch::haengeVieleAn(const QStringList *texte, QByteArrayView kodiert, bool kodiertUtf8, Anhang *r)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    if (r)
        *r = {};
    // The lines as texts, made only where they are needed: from the bytes
    // when only those were given; a text line with a break is made one line.
    QStringList neu;
    bool neuDa = false;
    const auto texteHolen = [&]() -> const QStringList & {
        if (neuDa)
            return neu;
        neuDa = true;
        if (texte) {
            neu = *texte;
            for (qsizetype i = 0; i < neu.size(); ++i) {
                const QString &z = texte->at(i);
                if (std::any_of(z.cbegin(), z.cend(), ToStrings::IstZeilenumbruch))
                    neu[i] = ToStrings::Einzeilig(z);
            }
            return neu;
        }
        QStringDecoder utf8(QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QString alles = kodiertUtf8 ? QString(utf8.decode(kodiert)) : TextFile::fromWindows1252(kodiert);
        qsizetype pos = 0;
        QStringView z;
        while (TextFile::nextLine(alles, pos, z))
            neu.append(z.toString());
        return neu;
    };
    qsizetype dazu = 0;
    if (texte) {
        dazu = texte->size();
    } else {
        // Every line ends in CR LF, and no other break occurs.
        for (const char *p = kodiert.data(), *e = p + kodiert.size();
             (p = static_cast<const char *>(std::memchr(p, '\n', size_t(e - p)))); ++p)
            ++dazu;
    }
    if (dazu == 0) {
        bool exists = false;
        return ZaehleQSO(exists);
    }
    qsizetype anzahl = -1;
    vorDemSchreiben(m_pfad);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        const Bytefassung d(m_pfad);
        if (!d.datei.ok) {
            meldeLesefehler(d.datei.error);
            return kSchreibfehler;
        }
        QByteArray z;
        const auto kodiere = [&](TextFile::Encoding encoding) {
            if (!kodiert.isEmpty()
                && (kodiertUtf8 ? encoding == TextFile::Encoding::Utf8Bom
                                : encoding == TextFile::Encoding::Windows1252)) {
                z = QByteArray::fromRawData(kodiert.data(), kodiert.size());
                return true;
            }
            z.clear();
            if (!texte) {
                // Line by line through one text, stopping at the first
                // line the encoding cannot hold.
                QStringDecoder utf8(QStringConverter::Utf8,
                                    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
                qsizetype pos = 0;
                QByteArrayView zeile;
                while (TextFile::nextLine(kodiert, pos, zeile)) {
                    const QString text = kodiertUtf8 ? QString(utf8.decode(zeile)) : TextFile::fromWindows1252(zeile);
                    if (!TextFile::appendEncoded(text, encoding, z))
                        return false;
                    z.append("\r\n", 2);
                }
                return true;
            }
            for (const QString &zeile : texteHolen()) {
                if (!TextFile::appendEncoded(zeile, encoding, z))
                    return false;
                z.append("\r\n", 2);
            }
            return true;
        };
        // The undo record is made of the very bytes read and written here.
        const auto schreibe = [&](std::initializer_list<QByteArrayView> teile) {
            if (!schreibeTeile(m_pfad, teile))
                return false;
            if (r) {
                for (const QByteArrayView t : teile)
                    hash.addData(t);
                r->warDa = d.datei.exists;
                r->vorher = d.datei.bytes;
                r->nachherHash = hash.result();
            }
            return true;
        };
        if (!d.datei.exists) {
            if (kodiere(TextFile::Encoding::Windows1252))
                anzahl = schreibe({z}) ? dazu : kSchreibfehler;
            else if (!texte && kodiertUtf8) // a new file that Windows-1252 cannot hold: UTF-8 with mark
                anzahl = schreibe({QByteArrayView("\xEF\xBB\xBF"), kodiert}) ? dazu : kSchreibfehler;
        } else if (d.aufBytes && kodiere(d.encoding)) {
            anzahl = schreibe({d.datei.bytes, z}) ? d.zeilen + dazu : kSchreibfehler;
        } else if (d.zeilenweise && kodiere(d.encoding)) {
            const QList<QByteArrayView> liste = d.byteZeilen();
            anzahl = schreibe({d.neuAusZeilen(liste, -1, z)}) ? liste.size() + dazu : kSchreibfehler;
        }
    }
    if (anzahl == -1) {
        // Any other file, or lines Windows-1252 cannot hold (the whole file
        // becomes UTF-8): through the decoded lines.
        TextFile::Content c = TextFile::read(m_pfad);
        if (!c.ok) {
            meldeLesefehler(c.error);
            return kSchreibfehler;
        }
        const TextFile::Bytes vorher = r ? TextFile::readBytes(m_pfad) : TextFile::Bytes();
        QStringList alle = c.exists ? std::move(c.lines) : QStringList();
        alle.append(texteHolen());
        if (!schreibe(m_pfad, alle, c.exists ? c.encoding : TextFile::Encoding::Windows1252))
            return kSchreibfehler;
        anzahl = alle.size();
        const TextFile::Bytes nachher = r ? TextFile::readBytes(m_pfad) : TextFile::Bytes();
        if (r && vorher.ok && nachher.ok && nachher.exists) {
            r->warDa = vorher.exists;
            r->vorher = vorher.bytes;
            r->nachherHash = QCryptographicHash::hash(nachher.bytes, QCryptographicHash::Sha256);
        }
    }
    if (anzahl > 0 && r && !r->nachherHash.isEmpty()) {
        r->gueltig = true;
        r->ersteZeile = int(anzahl - dazu);
        r->zeilen = int(dazu);
    }
    // Listeners take texts; without any, bytes stay bytes.
    if (anzahl > 0 && (texte || isSignalConnected(QMetaMethod::fromSignal(&TLogbuch::QSOsAngehaengt))))
        Q_EMIT QSOsAngehaengt(int(anzahl - dazu), texteHolen(), int(anzahl));
    return int(anzahl);
}

int TLogbuch::ErsetzeQSO(const QStringList &werte, const QString &neueZeile)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    const QString neu = ToStrings::Einzeilig(neueZeile);
    const auto v = vierzehn(werte);
    vorDemSchreiben(m_pfad);
    {
        const Bytefassung d(m_pfad);
        if (!d.datei.exists)
            return kNichtGefunden;
        if (!d.datei.ok) {
            meldeLesefehler(d.datei.error);
            return kSchreibfehler;
        }
        if (d.aufBytes) {
            qsizetype anfang = 0;
            qsizetype ende = 0;
            if (!d.finde(v, anfang, ende))
                return kNichtGefunden;
            QByteArray z;
            if (TextFile::encodeLine(neu, d.encoding, z)) {
                const QByteArrayView b(d.datei.bytes);
                if (!schreibeTeile(m_pfad, {b.first(anfang), z, b.sliced(ende)}))
                    return kSchreibfehler;
                // Finding the line number costs a scan nobody may need.
                if (gehoert(Schreibvorgang::Ersetzt))
                    melde(Schreibvorgang::Ersetzt, d.zeileBei(anfang), neu, int(d.zeilen));
                return int(d.zeilen);
            }
        } else if (d.zeilenweise) {
            const QList<QByteArrayView> liste = d.byteZeilen();
            const qsizetype index = d.findeZeile(liste, v);
            if (index < 0)
                return kNichtGefunden;
            const QByteArray neuDatei = d.neuAusZeilen(liste, index, alsZeile(neu, d.encoding));
            if (!schreibeTeile(m_pfad, {neuDatei}))
                return kSchreibfehler;
            melde(Schreibvorgang::Ersetzt, int(index), neu, int(liste.size()));
            return int(liste.size());
        }
    }
    TextFile::Content c = TextFile::read(m_pfad);
    if (!c.exists)
        return kNichtGefunden;
    if (!c.ok) {
        meldeLesefehler(c.error);
        return kSchreibfehler;
    }
    const int index = FindeQSOZeile(c.lines, werte);
    if (index < 0)
        return kNichtGefunden;
    c.lines[index] = neu;
    if (!schreibe(m_pfad, c.lines, c.encoding))
        return kSchreibfehler;
    melde(Schreibvorgang::Ersetzt, index, neu, int(c.lines.size()));
    return int(c.lines.size());
}

bool TLogbuch::LoescheQSOZeile(const QStringList &werte)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    const auto v = vierzehn(werte);
    vorDemSchreiben(m_pfad);
    {
        const Bytefassung d(m_pfad);
        if (!d.datei.exists)
            return false;
        if (!d.datei.ok) {
            meldeLesefehler(d.datei.error);
            return false;
        }
        if (d.aufBytes) {
            qsizetype anfang = 0;
            qsizetype ende = 0;
            if (!d.finde(v, anfang, ende))
                return false;
            const QByteArrayView b(d.datei.bytes);
            if (!schreibeTeile(m_pfad, {b.first(anfang), b.sliced(ende)}))
                return false;
            if (gehoert(Schreibvorgang::Geloescht))
                melde(Schreibvorgang::Geloescht, d.zeileBei(anfang), QString(), int(d.zeilen - 1));
            return true;
        }
        if (d.zeilenweise) {
            const QList<QByteArrayView> liste = d.byteZeilen();
            const qsizetype index = d.findeZeile(liste, v);
            if (index < 0)
                return false;
            if (!schreibeTeile(m_pfad, {d.neuAusZeilen(liste, index, QByteArray())}))
                return false;
            melde(Schreibvorgang::Geloescht, int(index), QString(), int(liste.size() - 1));
            return true;
        }
    }
    TextFile::Content c = TextFile::read(m_pfad);
    if (!c.exists)
        return false;
    if (!c.ok) {
        meldeLesefehler(c.error);
        return false;
    }
    const int index = FindeQSOZeile(c.lines, werte);
    if (index < 0)
        return false;
    c.lines.removeAt(index);
    if (!schreibe(m_pfad, c.lines, c.encoding))
        return false;
    melde(Schreibvorgang::Geloescht, index, QString(), int(c.lines.size()));
    return true;
}

bool TLogbuch::EnthaeltQSO(const QStringList &werte, bool &exists) const
{
    const Bytefassung d(m_pfad);
    exists = d.datei.exists && d.datei.ok;
    if (!exists)
        return false;
    const auto v = vierzehn(werte);
    if (d.aufBytes) {
        qsizetype anfang = 0;
        qsizetype ende = 0;
        return d.finde(v, anfang, ende);
    }
    if (d.encoding != TextFile::Encoding::Utf16LeBom && d.encoding != TextFile::Encoding::Utf16BeBom)
        return d.findeZeile(d.byteZeilen(), v) >= 0;
    return FindeQSOZeile(TextFile::splitLines(TextFile::decode(d.datei.bytes)), werte) >= 0;
}

namespace {

// Lines of a Windows-1252 or UTF-8 file counted on its bytes, read in pieces
// that stay in the processor's cache; false for a UTF-16 file or when
// reading fails.
bool zaehleStueckweise(QFile &f, qsizetype &zeilen)
{
    constexpr qsizetype kStueck = 256 * 1024;
    std::unique_ptr<char[]> puffer(new char[size_t(kStueck)]);
    TextFile::LineEnds enden;
    bool erstes = true;
    for (;;) {
        const qint64 n = f.read(puffer.get(), kStueck);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        QByteArrayView stueck(puffer.get(), n);
        if (erstes) {
            erstes = false;
            // A mark is only known from the first bytes of the file.
            if (n < 3 && f.size() > n)
                return false;
            const QByteArray anfang = stueck.first(std::min<qsizetype>(n, 3)).toByteArray();
            qsizetype bom = 0;
            const TextFile::Encoding enc = TextFile::detect(anfang, &bom);
            if (enc == TextFile::Encoding::Utf16LeBom || enc == TextFile::Encoding::Utf16BeBom)
                return false;
            stueck = stueck.sliced(bom);
        }
        enden.add(stueck);
    }
    if (f.error() != QFileDevice::NoError)
        return false;
    zeilen = enden.lines();
    return true;
}

} // namespace

int TLogbuch::ZaehleQSO(bool &exists) const
{
    // Counting needs no decoding and no copy of the whole file: the bytes of
    // an 8-bit or UTF-8 file tell the lines (the logbook is counted after
    // every saved QSO).
    if (QFileInfo(m_pfad).isFile()) {
        QFile f(m_pfad);
        qsizetype zeilen = 0;
        if (f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && zaehleStueckweise(f, zeilen)) {
            exists = true;
            return int(zeilen);
        }
    }
    const TextFile::Content c = TextFile::read(m_pfad);
    exists = c.exists && c.ok;
    return exists ? int(c.lines.size()) : 0;
}

// --- Undo ------------------------------------------------------------------

const QString TLogbuch::kRueckgaengigNichtMoeglich =
    QStringLiteral("Rückgängig nicht möglich: Das Logbuch wurde inzwischen geändert.");

namespace {

// The logbook as lines for the undo: each line's text, and for a
// Windows-1252 or UTF-8 file each line's bytes as read, so every line the
// undo does not touch is written back as it was.
struct Zeilenliste
{
    TextFile::Bytes datei;
    TextFile::Encoding encoding = TextFile::Encoding::Windows1252;
    qsizetype bom = 0;
    bool aufBytes = false;
    QStringList texte;
    QList<QByteArray> roh;

    explicit Zeilenliste(const QString &pfad)
        : datei(TextFile::readBytes(pfad))
    {
        if (!datei.exists || !datei.ok)
            return;
        encoding = TextFile::detect(datei.bytes, &bom);
        aufBytes = encoding == TextFile::Encoding::Windows1252 || encoding == TextFile::Encoding::Utf8Bom;
        if (!aufBytes) {
            texte = TextFile::splitLines(TextFile::decode(datei.bytes));
            return;
        }
        QStringDecoder utf8(QStringConverter::Utf8,
                            QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        const QByteArrayView rumpf = QByteArrayView(datei.bytes).sliced(bom);
        qsizetype pos = 0;
        QByteArrayView z;
        while (TextFile::nextLine(rumpf, pos, z)) {
            roh.append(z.toByteArray());
            texte.append(encoding == TextFile::Encoding::Windows1252 ? TextFile::fromWindows1252(z)
                                                                     : QString(utf8.decode(z)));
        }
    }

    bool gleich(int i, const QStringList &werte) const
    {
        return i >= 0 && i < texte.size() && zeileGleich(texte.at(i), vierzehn(werte));
    }

    // Line i becomes the old line (ersetzen) or the old line goes in before
    // line i; the file is written whole and atomically.
    bool schreibe(const QString &pfad, const TLogbuch::Rueckgaengig &r, int i, bool ersetzen)
    {
        QByteArray z;
        bool alsBytes = aufBytes;
        if (alsBytes) {
            if (!r.altBytes.isEmpty() && r.encoding == int(encoding))
                z = r.altBytes;
            else if (TextFile::encodeLine(r.altText, encoding, z))
                z.chop(2); // its CR LF
            else
                alsBytes = false; // the file becomes UTF-8, as on any write of such a line
        }
        if (ersetzen)
            texte[i] = r.altText;
        else
            texte.insert(i, r.altText);
        if (!alsBytes)
            return ::schreibe(pfad, texte, encoding);
        if (ersetzen)
            roh[i] = z;
        else
            roh.insert(i, z);
        QByteArray neu;
        qsizetype groesse = bom;
        for (const QByteArray &b : std::as_const(roh))
            groesse += b.size() + 2;
        neu.reserve(groesse);
        neu.append(QByteArrayView(datei.bytes).first(bom));
        for (const QByteArray &b : std::as_const(roh)) {
            neu.append(b);
            neu.append("\r\n", 2);
        }
        return schreibeTeile(pfad, {neu});
    }
};

// What undoing needs, taken from the file before the write: the line the
// store's own search takes (the same rule, on the same file).
bool merke(const QString &pfad, const QStringList &werte, TLogbuch::Rueckgaengig::Art art, TLogbuch::Rueckgaengig &r)
{
    r = {};
    {
        // The usual file (CR LF only): the line and its neighbours found on
        // the bytes, as the write itself finds it, without splitting the file.
        const Bytefassung d(pfad);
        if (!d.datei.exists || !d.datei.ok)
            return false;
        if (d.aufBytes) {
            qsizetype anfang = 0;
            qsizetype ende = 0;
            if (!d.finde(vierzehn(werte), anfang, ende))
                return false;
            const QByteArrayView b(d.datei.bytes);
            r.art = art;
            r.zeile = d.zeileBei(anfang);
            r.altBytes = b.sliced(anfang, ende - 2 - anfang).toByteArray();
            r.altText = d.zeileAlsText(r.altBytes);
            r.encoding = int(d.encoding);
            r.hatVorher = anfang > d.bom;
            if (r.hatVorher) {
                // Every line ends in CR LF: the one above ends at anfang.
                const auto *lf = static_cast<const char *>(memrchr(b.data() + d.bom, '\n', size_t(anfang - 1 - d.bom)));
                const qsizetype start = lf ? lf - b.data() + 1 : d.bom;
                r.vorher = TLogbuch::QSOFelder(d.zeileAlsText(b.sliced(start, anfang - 2 - start)));
            }
            r.hatNachher = ende < b.size();
            if (r.hatNachher) {
                const auto *lf = static_cast<const char *>(memchr(b.data() + ende, '\n', size_t(b.size() - ende)));
                const qsizetype bis = lf - b.data() - 1; // its CR
                r.nachher = TLogbuch::QSOFelder(d.zeileAlsText(b.sliced(ende, bis - ende)));
            }
            return true;
        }
    }
    const Zeilenliste f(pfad);
    if (!f.datei.exists || !f.datei.ok)
        return false;
    const int i = TLogbuch::FindeQSOZeile(f.texte, werte);
    if (i < 0)
        return false;
    r.art = art;
    r.zeile = i;
    r.altText = f.texte.at(i);
    if (f.aufBytes)
        r.altBytes = f.roh.at(i);
    r.encoding = int(f.encoding);
    r.hatVorher = i > 0;
    if (r.hatVorher)
        r.vorher = TLogbuch::QSOFelder(f.texte.at(i - 1));
    r.hatNachher = i + 1 < f.texte.size();
    if (r.hatNachher)
        r.nachher = TLogbuch::QSOFelder(f.texte.at(i + 1));
    return true;
}

} // namespace

int TLogbuch::ErsetzeQSO(const QStringList &werte, const QString &neueZeile, Rueckgaengig &r)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    Rueckgaengig m;
    merke(m_pfad, werte, Rueckgaengig::Geaendert, m);
    const int n = ErsetzeQSO(werte, neueZeile);
    r = {};
    if (n > 0 && m.art != Rueckgaengig::Nichts) {
        r = std::move(m);
        r.neueZeile = ToStrings::Einzeilig(neueZeile);
    }
    return n;
}

bool TLogbuch::LoescheQSOZeile(const QStringList &werte, Rueckgaengig &r)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    Rueckgaengig m;
    merke(m_pfad, werte, Rueckgaengig::Geloescht, m);
    const bool ok = LoescheQSOZeile(werte);
    r = {};
    if (ok && m.art != Rueckgaengig::Nichts)
        r = std::move(m);
    return ok;
}

int TLogbuch::MacheRueckgaengig(Rueckgaengig &r, QString &fehler)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    fehler.clear();
    if (r.art == Rueckgaengig::Nichts) {
        fehler = kRueckgaengigNichtMoeglich;
        return kNichtGefunden;
    }
    vorDemSchreiben(m_pfad);
    Zeilenliste f(m_pfad);
    if (!f.datei.ok) {
        meldeLesefehler(f.datei.error);
        return kSchreibfehler;
    }
    const int n = int(f.texte.size());
    int stelle = -1;
    if (r.art == Rueckgaengig::Geaendert) {
        // The changed line, at its place or found by its values.
        const QStringList neu = QSOFelder(r.neueZeile);
        stelle = f.gleich(r.zeile, neu) ? r.zeile : FindeQSOZeile(f.texte, neu);
    } else {
        const auto passt = [&](int i) {
            return i >= 0 && i <= n && (r.hatVorher ? f.gleich(i - 1, r.vorher) : i == 0)
                && (r.hatNachher ? f.gleich(i, r.nachher) : i == n);
        };
        if (passt(r.zeile)) {
            stelle = r.zeile;
        } else if (r.hatVorher || r.hatNachher) {
            if (r.hatVorher) {
                const int k = FindeQSOZeile(f.texte, r.vorher);
                if (k >= 0)
                    stelle = k + 1;
            }
            if (stelle < 0 && r.hatNachher)
                stelle = FindeQSOZeile(f.texte, r.nachher);
        } else {
            stelle = 0; // it was the only line: it goes back first
        }
    }
    if (stelle < 0) {
        fehler = kRueckgaengigNichtMoeglich;
        return kNichtGefunden;
    }
    const bool ersetzen = r.art == Rueckgaengig::Geaendert;
    if (!f.schreibe(m_pfad, r, stelle, ersetzen))
        return kSchreibfehler;
    const int anzahl = ersetzen ? n : n + 1;
    const QString alt = std::exchange(r, {}).altText;
    melde(ersetzen ? Schreibvorgang::Ersetzt : Schreibvorgang::Eingefuegt, stelle, alt, anzahl);
    return anzahl;
}

int TLogbuch::ErsetzeLogbuch(const QByteArray &bytes, QString &fehler)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    fehler.clear();
    vorDemSchreiben(m_pfad);
    if (!TextFile::writeBytes(m_pfad, bytes, &fehler))
        return kSchreibfehler;
    bool exists = false;
    const int anzahl = ZaehleQSO(exists);
    Q_EMIT LogbuchErsetzt(anzahl);
    return anzahl;
}

int TLogbuch::HaengeQSOsAn(const QStringList &zeilen, Anhang &r)
{
    return haengeVieleAn(&zeilen, {}, false, &r);
}

int TLogbuch::HaengeQSOsAn(QByteArrayView zeilen, bool utf8, Anhang &r)
{
    return haengeVieleAn(nullptr, zeilen, utf8, &r);
}

int TLogbuch::NimmAnhangZurueck(Anhang &r, QString &fehler)
{
    const QMutexLocker<QRecursiveMutex> schreibSperre(&m_schreiben);
    fehler.clear();
    if (!r.gueltig) {
        fehler = kRueckgaengigNichtMoeglich;
        return kNichtGefunden;
    }
    const TextFile::Bytes jetzt = TextFile::readBytes(m_pfad);
    if (!jetzt.ok && jetzt.exists) {
        meldeLesefehler(jetzt.error);
        return kSchreibfehler;
    }
    // Only the very file the append wrote is taken back: any later change
    // (a QSO saved, changed or deleted since) would be lost with it.
    if (!jetzt.exists || QCryptographicHash::hash(jetzt.bytes, QCryptographicHash::Sha256) != r.nachherHash) {
        fehler = kRueckgaengigNichtMoeglich;
        return kNichtGefunden;
    }
    vorDemSchreiben(m_pfad);
    if (r.warDa) {
        QString f;
        if (!TextFile::writeBytes(m_pfad, r.vorher, &f)) {
            ErrorReport::report(f);
            return kSchreibfehler;
        }
    } else {
        QFile datei(m_pfad);
        if (!datei.remove()) {
            ErrorReport::report(QStringLiteral("%1 konnte nicht entfernt werden: %2").arg(m_pfad, datei.errorString()));
            return kSchreibfehler;
        }
    }
    const Anhang alt = std::exchange(r, {});
    Q_EMIT QSOsEntfernt(alt.ersteZeile, alt.zeilen, alt.ersteZeile);
    return alt.ersteZeile;
}
