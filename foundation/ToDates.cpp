/*
 * Converts between calendar dates, times of day and text pictures. Dates are day numbers counted
 * from 1 January of MinYear (day 0), and times are seconds since midnight. The clock functions all
 * read Now(), which takes the injected clock or the system clock and shifts it into the chosen
 * zone; Today, CurrentTime and their string forms derive from it. Formatting writes digits, names
 * and am/pm marks into a copy of the picture at the first run of each field letter. Reading
 * collects the characters under the same runs and accepts only a text exactly as long as the
 * picture. Two-digit years go through applyPivot before any calendar check, while QDateTime values
 * keep their full year.
 */
#include "ToDates.h"

#include "EventWait.h"
#include "ToStrings.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTime>

#include <algorithm>
#include <array>

namespace {

// Indexed by month minus one; formatDate writes them into 'n' fields, and DateStringToDMY compares
// them, capitalised and cut to the field's width, against the text.
constexpr std::array<const char *, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Indexed by DayOfWeek, so index 0 is Sunday; formatDate never looks up the invalid day 7 because
// a bad date is blanked before any name is written.
constexpr std::array<const char *, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
// Month 0 means 'not read yet' in DateStringToDMY; if no field replaces it, DMYtoDate rejects the
// date.
constexpr int kDefaultMonth = 0;
// A picture without a year field reads year 0, which applyPivot turns into a full year of the
// 1900s or 2000s rather than an invalid one.
constexpr int kDefaultYear = 0;
// DateStringToDMY swaps this in when a ten-character ISO text arrives where kDmyPicture is
// expected.
const QString kIsoPicture = QStringLiteral("yyyy-mm-dd");
const QString kDmyPicture = QStringLiteral("dd.mm.yyyy");
const QString kHmsPicture = QStringLiteral("hh:mm:ss");

// Picture letters are ASCII; anything else never matches.
char16_t lowerAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
}

bool isUpperAscii(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}

// Field start for formatting: the first lower-case letter, else the first upper-case one.
qsizetype findFormatField(const QString &pic, char16_t letter)
{
    // For 'd' in "DD.dd" the lower-case run at index 3 is chosen; only a picture without a
    // lower-case 'd' falls back to the capital.
    qsizetype i = pic.indexOf(QChar(letter));
    if (i < 0)
        i = pic.indexOf(QChar(char16_t(letter - 32)));
    return i;
}

// Field start for reading: the first occurrence in either case.
qsizetype findReadField(const QString &pic, char16_t letter)
{
    // Unlike findFormatField, case does not matter here, so "DD.MM" and "dd.mm" read alike.
    for (qsizetype i = 0; i < pic.size(); ++i)
        if (lowerAscii(pic.at(i)) == letter)
            return i;
    return -1;
}

qsizetype runLength(const QString &pic, qsizetype start, char16_t letter)
{
    // The run counts both cases, so "Dd" is one two-place field.
    qsizetype end = start;
    while (end < pic.size() && lowerAscii(pic.at(end)) == letter)
        ++end;
    return end - start;
}

// Rightmost digits of value from the right end of the run; the places left
// over are '0' under a lower-case letter and blank under an upper-case one.
void putNumber(QString &out, const QString &pic, char16_t letter, qint64 value)
{
    const qsizetype start = findFormatField(pic, letter);
    if (start < 0)
        return;
    const qsizetype len = runLength(pic, start, letter);
    const QString digits = QString::number(value);
    qsizetype d = digits.size();
    // Filled from the right: "yy" with 2024 keeps "24" and drops the leading digits; 5 under "dd"
    // gives "05", under "DD" gives " 5".
    for (qsizetype i = start + len - 1; i >= start; --i) {
        if (d > 0)
            out[i] = digits.at(--d);
        else
            out[i] = isUpperAscii(pic.at(i)) ? u' ' : u'0';
    }
}

// Name padded or cut to the run; capitals when the field's letter is upper case.
void putName(QString &out, const QString &pic, char16_t letter, const QString &name,
             const std::function<QString(const QString &)> &upper)
{
    const qsizetype start = findFormatField(pic, letter);
    if (start < 0)
        return;
    const qsizetype len = runLength(pic, start, letter);
    // "NNN" with March gives "MAR", "nnn" gives "Mar".
    QString text = isUpperAscii(pic.at(start)) ? upper(name) : name;
    // The third argument true cuts a longer name to the run; a shorter name is padded with blanks.
    text = text.leftJustified(len, u' ', true);
    for (qsizetype i = 0; i < len; ++i)
        out[start + i] = text.at(i);
}

// Fills every position of a one-letter run (the 12-hour marks). The marks are
// always the small letters, whatever the case of the picture letter, so that
// the reader (which takes only small marks) reads them back.
void putLetter(QString &out, const QString &pic, char16_t letter, char16_t value)
{
    const qsizetype start = findFormatField(pic, letter);
    if (start < 0)
        return;
    const qsizetype len = runLength(pic, start, letter);
    for (qsizetype i = start; i < start + len; ++i)
        out[i] = QChar(value);
}

void blankLetters(QString &out, const QString &pic, std::initializer_list<char16_t> letters)
{
    // Every place of the listed letters is blanked, in either case and in every run, so
    // "dd.mm.yyyy" for a bad date becomes "  .  .    " and only the separators remain.
    for (qsizetype i = 0; i < pic.size(); ++i) {
        const char16_t c = lowerAscii(pic.at(i));
        if (std::find(letters.begin(), letters.end(), c) != letters.end())
            out[i] = u' ';
    }
}

// Collects the text under a picture run, blanks skipped.
QString collectField(const QString &text, qsizetype start, qsizetype len)
{
    // Blanks are dropped wherever they stand, so " 5" and "5 " both give "5".
    QString s;
    for (qsizetype i = start; i < start + len; ++i)
        if (text.at(i) != u' ')
            s.append(text.at(i));
    return s;
}

// Decimal digits only; saturates so that 40 digits cannot overflow.
int toNumber(const QString &s)
{
    qint64 v = 0;
    for (QChar c : s) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return -1;
        // Example: "12" gives 12 and "1a" gives -1 at once. An empty string gives 0, which
        // readNumber avoids by testing for empty first.
        v = std::min<qint64>(v * 10 + (c.unicode() - u'0'), 1'000'000'000);
    }
    return int(v);
}

// A number field of the text: default when the picture lacks the letter or
// the text does not fit the picture; -1 for an empty or non-numeric field.
int readNumber(const QString &text, const QString &pic, char16_t letter, int dflt)
{
    const qsizetype start = findReadField(pic, letter);
    // A text of another length than the picture yields the default for every field, so a misfit
    // text is never read piece by piece.
    if (start < 0 || text.size() != pic.size())
        return dflt;
    const QString s = collectField(text, start, runLength(pic, start, letter));
    // An all-blank field gives -1, which the date and time checks reject.
    return s.isEmpty() ? -1 : toNumber(s);
}

// Two-digit years by the pivot; only 0..99 are two-digit years, so a missing
// (-1) year stays invalid instead of turning into 1999.
int applyPivot(int Year)
{
    if (Year >= 0 && Year < 100) {
        // Example: 5 becomes 1905, and then 2005 if 1905 lies below Threshold2000.
        Year += 1900;
        if (Year < ToDates::Threshold2000)
            Year += 100;
    }
    return Year;
}

bool validFullDate(int Day, int Month, int Year)
{
    return Year >= ToDates::MinYear && Year <= ToDates::MaxYear && Month >= 1 && Month <= 12 && Day >= 1
        && Day <= ToDates::DaysInMonth(Month, Year);
}

// Day number of a full (four-digit) year; the bad date when invalid.
qint32 fullDmyToDate(int Day, int Month, int Year)
{
    if (!validFullDate(Day, Month, Year))
        return ToDates::BadDate;
    // The March-based formula below would need the year before MinYear for these two months, so
    // they are counted directly: 1 January is day 0, 1 February day 31.
    if (Year == ToDates::MinYear && Month <= 2)
        return Month == 1 ? Day - 1 : Day + 30;
    // Years start in March so the leap day is the last day of a year.
    if (Month > 2) {
        Month -= 3;
    } else {
        Month += 9;
        --Year;
    }
    const qint32 y = Year - ToDates::MinYear;
    // Trace for 1 March 1601: Month 0 and y 1 give 0 + 365 + 0 + 1 + 59 = 425. The +59 makes 1
    // March of MinYear day 60, after January's 31 days and a 29-day February.
    return (y / 100) * 146097 / 4 + (y % 100) * 1461 / 4 + (153 * Month + 2) / 5 + Day + 59;
}

bool validDateNumber(qint64 Julian)
{
    return Julian >= ToDates::MinDate && Julian <= ToDates::MaxDate;
}

bool validTimeNumber(qint64 T)
{
    return T >= 0 && T < ToDates::SecondsInDay;
}

qint32 positiveMod(qint64 v, qint64 m)
{
    const qint64 r = v % m;
    // The C++ remainder keeps the dividend's sign, so -1 mod 86400 first gives -1 and is lifted to
    // 86399.
    return qint32(r < 0 ? r + m : r);
}

QString sortKey(qint32 v, bool Isam)
{
    if (!Isam)
        return QString::number(v);
    // Four characters hold one byte each, most significant first, so for non-negative values the
    // order of the characters follows the numbers. Day 425 (0x1A9) becomes the characters 0, 0, 1
    // and 0xA9.
    const quint32 u = quint32(v);
    QString s(4, u' ');
    for (int i = 0; i < 4; ++i)
        s[i] = QChar(char16_t((u >> (24 - 8 * i)) & 0xFF));
    return s;
}

bool allDigits(const QString &s)
{
    // An empty text is not all digits, so callers reject empty fields.
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// --- lifetime ------------------------------------------------------------------

ToDates::ToDates()
    : m_zone(QTimeZone::systemTimeZone())
{ }

ToDates::~ToDates() = default;

// --- clock and zone --------------------------------------------------------------

void ToDates::setClock(NowFunction now)
{
    m_now = std::move(now);
}

void ToDates::setFixedNow(const QDateTime &now)
{
    // Every later reading returns this same instant, still converted into the zone by Now().
    m_now = [now] { return now; };
}

void ToDates::setTimeZone(const QTimeZone &zone)
{
    m_zone = zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

// A zone the system cannot resolve (a mistyped TZ) leaves m_zone invalid;
// the clock then follows the C library's local time, which takes such a zone
// as UTC, instead of turning every reading into the bad date.
QDateTime ToDates::Now() const
{
    // An injected clock takes precedence over the system clock.
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    return m_zone.isValid() ? now.toTimeZone(m_zone) : now.toLocalTime();
}

// UTC = local clock minus the zone's offset. The offset is taken for the
// instant read, not for the wall-clock time, so the repeated hour at the end
// of daylight saving gives the right UTC on both passes.
QDateTime ToDates::utcNow() const
{
    const QDateTime local = Now();
    if (!local.isValid())
        return {};
    // Example: local 02:30 with an offset of +7200 seconds becomes 00:30 UTC of the same day.
    const int offset = local.offsetFromUtc();
    return QDateTime(local.date(), local.time(), Qt::UTC).addSecs(-offset);
}

qint32 ToDates::Today() const
{
    return DateTimeToDate(Now());
}

qint32 ToDates::TodayUTC() const
{
    return DateTimeToDate(utcNow());
}

qint32 ToDates::CurrentTime() const
{
    return DateTimeToTime(Now());
}

qint32 ToDates::CurrentTimeUTC() const
{
    return DateTimeToTime(utcNow());
}

qint32 ToDates::CurrentTimeLocal() const
{
    // The library's fixed local shift is zero hours.
    return CurrentTime();
}

QString ToDates::TodayString(const QString &Picture) const
{
    return DateToDateString(Today(), Picture);
}

QString ToDates::TodayStringUTC(const QString &Picture) const
{
    return DateToDateString(TodayUTC(), Picture);
}

QString ToDates::CurrentTimeString(const QString &Picture) const
{
    return TimeToTimeString(CurrentTime(), Picture);
}

QString ToDates::CurrentTimeStringUTC(const QString &Picture) const
{
    return TimeToTimeString(CurrentTimeUTC(), Picture);
}

QString ToDates::CurrentTimeStringLocal(const QString &Picture) const
{
    return TimeToTimeString(CurrentTimeLocal(), Picture);
}

void ToDates::GetTime(int &H, int &M, int &S, int &U) const
{
    DecodeTime(Now(), H, M, S, U);
}

void ToDates::GetDate(int &Jahr, int &Monat, int &Tag, int &wochentag) const
{
    const qint32 today = Today();
    DateToDMY(today, Tag, Monat, Jahr);
    // The date parts and the weekday come from one Today() reading, so they cannot straddle
    // midnight; the weekday counts 0 as Sunday.
    wochentag = DayOfWeek(today);
}

bool ToDates::Sommerzeit_eingestellt() const
{
    return Now().isDaylightTime();
}

int ToDates::getZeitZoneVersatz() const
{
    // Minutes to add to local time to get UTC: a zone at UTC+1 gives -60.
    return -Now().offsetFromUtc() / 60;
}

qint16 ToDates::DiffTimeMS(int H, int M, int S, int U) const
{
    int h = 0, m = 0, s = 0, u = 0;
    GetTime(h, m, s, u);
    const qint64 now = ((qint64(h) * 60 + m) * 60 + s) * 1000 + u;
    const qint64 then = ((qint64(H) * 60 + M) * 60 + S) * 1000 + U;
    // Example: now 00:00:01.000 and then 23:59:59.000 give -86398000, lifted to 2000 ms as a wait
    // across midnight.
    qint64 diff = now - then;
    if (diff < 0)
        diff = positiveMod(diff, qint64(SecondsInDay) * 1000);
    // Saturate: a long wait must not wrap into a small or negative count.
    return qint16(std::clamp<qint64>(diff, 0, 32767));
}

// --- calendar ----------------------------------------------------------------------

bool ToDates::IsLeapYear(int Year)
{
    // Besides the Gregorian rules, any year divisible by 4000 is a common year here.
    return Year % 4 == 0 && Year % 4000 != 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int ToDates::DaysInMonth(int Month, int Year)
{
    // A two-digit year is pivoted first, so February of year 24 is judged by the leap rule of the
    // pivoted full year.
    Year = applyPivot(Year);
    switch (Month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(Year) ? 29 : 28;
    default:
        return 0;
    }
}

bool ToDates::ValidDate(int Day, int Month, int Year)
{
    return validFullDate(Day, Month, applyPivot(Year));
}

qint32 ToDates::DMYtoDate(int Day, int Month, int Year)
{
    return fullDmyToDate(Day, Month, applyPivot(Year));
}

void ToDates::DateToDMY(qint32 Julian, int &Day, int &Month, int &Year)
{
    if (!validDateNumber(Julian)) {
        // Every invalid day number gives 0/0/0, which callers test through Day == 0.
        Day = Month = Year = 0;
        return;
    }
    if (Julian < 60) { // January and February 1600
        Year = MinYear;
        if (Julian < 31) {
            Month = 1;
            Day = Julian + 1;
        } else {
            Month = 2;
            Day = Julian - 30;
        }
        return;
    }
    // Trace for 425: j is 365, centuries 0, years (1460+3)/1461 = 1, then j drops to 0 and m is 0,
    // so 1 March 1601.
    qint32 j = Julian - 60; // days since 1 March 1600
    const qint32 centuries = (4 * j + 3) / 146097;
    j -= centuries * 146097 / 4;
    const qint32 years = (4 * j + 3) / 1461;
    j -= years * 1461 / 4;
    const qint32 m = (5 * j + 2) / 153; // 0 = March
    Day = j - (153 * m + 2) / 5 + 1;
    Year = MinYear + centuries * 100 + years;
    Month = m + 3;
    // m counts from March, so m 10 and 11 are January and February of the next calendar year.
    if (Month > 12) {
        Month -= 12;
        ++Year;
    }
}

int ToDates::DayOfWeek(qint32 Julian)
{
    if (!validDateNumber(Julian))
        return 7;
    // Invalid days give 7.
    return (Julian + 6) % 7; // 1 January 1600 was a Saturday
}

int ToDates::DayOfWeekDMY(int Day, int Month, int Year)
{
    return DayOfWeek(DMYtoDate(Day, Month, Year));
}

qint32 ToDates::IncDate(qint32 Julian, int Days, int Months, int Years)
{
    int d = 0, m = 0, y = 0;
    DateToDMY(Julian, d, m, y);
    if (d == 0)
        return BadDate;
    // Days past the 28th are carried so that month steps never land on a missing day.
    const int excess = d > 28 ? d - 28 : 0;
    d -= excess;
    const qint64 months = qint64(y) * 12 + (m - 1) + Months + qint64(Years) * 12;
    // Integer division would round a negative month total toward zero, so it is mapped to year -1
    // and the range check below rejects it.
    const qint64 year = months >= 0 ? months / 12 : -1;
    const int month = int(months - year * 12) + 1;
    if (year < MinYear || year > MaxYear)
        return BadDate;
    // Days and the held-back excess are added after the month step, then the result is checked
    // against the range again.
    const qint64 result = qint64(fullDmyToDate(d, month, int(year))) + Days + excess;
    return validDateNumber(result) ? qint32(result) : BadDate;
}

qint32 ToDates::IncDateWochentage(qint32 Julian, int Days)
{
    if (!validDateNumber(Julian))
        return BadDate;
    // A plain count of calendar days; no weekday is skipped.
    const qint64 result = qint64(Julian) + Days;
    return validDateNumber(result) ? qint32(result) : BadDate;
}

int ToDates::GetKW(qint32 Julian)
{
    // Day 0 and anything before it give 0, which also ends the recursion below at the first days
    // of MinYear.
    if (Julian < 1 || !validDateNumber(Julian))
        return 0;
    int d = 0, m = 0, y = 0;
    DateToDMY(Julian, d, m, y);
    const qint32 jan1 = fullDmyToDate(1, 1, y);
    const int jan1Dow = DayOfWeek(jan1);
    // Mondays from 1 January up to the date.
    const int daysToFirstMonday = (8 - jan1Dow) % 7;
    const qint32 firstMonday = jan1 + daysToFirstMonday;
    int kw = Julian >= firstMonday ? (Julian - firstMonday) / 7 + 1 : 0;
    if (jan1Dow >= 2 && jan1Dow <= 4) // Tuesday to Thursday: that week counts as week 1
        ++kw;
    // When 1 January falls on Friday to Sunday, the days before the first Monday belong to the
    // last week of the previous year.
    if (kw == 0)
        return GetKW(jan1 - 1);
    // A week 53 turns into week 1 when the next 1 January falls on Monday to Thursday; MaxYear has
    // no next year to look at.
    if (kw == 53 && y < MaxYear) {
        const int nextDow = DayOfWeek(fullDmyToDate(1, 1, y + 1));
        if (nextDow >= 1 && nextDow <= 4)
            kw = 1;
    }
    return kw;
}

int ToDates::GetVJahr(qint32 Julian)
{
    int d = 0, m = 0, y = 0;
    DateToDMY(Julian, d, m, y);
    // The quarter of the year: August (8) gives 7/3 + 1 = 3; an invalid day gives 0.
    return m == 0 ? 0 : (m - 1) / 3 + 1;
}

// --- time of day -------------------------------------------------------------------

void ToDates::TimeToHMS(qint32 T, int &Hours, int &Minutes, int &Seconds)
{
    if (!validTimeNumber(T)) {
        Hours = Minutes = Seconds = 0;
        return;
    }
    Hours = T / 3600;
    Minutes = T % 3600 / 60;
    Seconds = T % 60;
}

qint32 ToDates::HMStoTime(int Hours, int Minutes, int Seconds)
{
    // Hours are reduced first, then the total wraps into one day: 25:00:00 gives 3600, 23:60:00
    // reaches 86400 and wraps to 0, and -1:00:00 gives 82800.
    const qint64 total = qint64(Hours % 24) * 3600 + qint64(Minutes) * 60 + Seconds;
    return positiveMod(total, SecondsInDay);
}

qint32 ToDates::IncTime(qint32 T, int Hours, int Minutes, int Seconds)
{
    if (!validTimeNumber(T))
        return BadTime;
    const qint64 delta = qint64(Hours) * 3600 + qint64(Minutes) * 60 + Seconds;
    // Wraps across midnight: 23:30 plus one hour gives 1800.
    return positiveMod(T + delta, SecondsInDay);
}

qint32 ToDates::DecTime(qint32 T, int Hours, int Minutes, int Seconds)
{
    if (!validTimeNumber(T))
        return BadTime;
    const qint64 delta = qint64(Hours) * 3600 + qint64(Minutes) * 60 + Seconds;
    return positiveMod(T - delta, SecondsInDay);
}

void ToDates::TimeDiff(qint32 Time1, qint32 Time2, int &Hours, int &Minutes, int &Seconds)
{
    if (!validTimeNumber(Time1) || !validTimeNumber(Time2)) {
        Hours = Minutes = Seconds = 0;
        return;
    }
    // The absolute difference does not wrap: 23:00 and 01:00 give 22 hours, not 2.
    TimeToHMS(qAbs(Time1 - Time2), Hours, Minutes, Seconds);
}

// --- pictures ----------------------------------------------------------------------

QString ToDates::upper(const QString &s) const
{
    // The text goes through Latin-1 bytes, so characters outside Latin-1 do not come through
    // unchanged.
    return QString::fromLatin1(oStrings().AnsiUpperCase(ShortString(s.toLatin1())));
}

QString ToDates::formatDate(bool bad, int Day, int Month, int Year, int weekday, const QString &Picture) const
{
    // The picture is cut to MaxPictureLength. The result has exactly its length, with field
    // letters replaced and every other character kept.
    const QString pic = Picture.left(MaxPictureLength);
    QString out = pic;
    if (bad) {
        blankLetters(out, pic, {u'd', u'm', u'y', u'n', u'w'});
        return out;
    }
    // Every put function finds its fields in pic, not in out, so letters already written into out
    // (a month name, say) are never taken for fields.
    const auto up = [this](const QString &s) { return upper(s); };
    putNumber(out, pic, u'd', Day);
    putNumber(out, pic, u'm', Month);
    putNumber(out, pic, u'y', Year);
    // Month and weekday are in range here, since bad covers every invalid date.
    putName(out, pic, u'n', QString::fromLatin1(kMonthNames[Month - 1]), up);
    putName(out, pic, u'w', QString::fromLatin1(kDayNames[weekday]), up);
    return out;
}

QString ToDates::DateToDateString(qint32 Julian, const QString &Picture) const
{
    int d = 0, m = 0, y = 0;
    DateToDMY(Julian, d, m, y);
    return formatDate(d == 0, d, m, y, DayOfWeek(Julian), Picture);
}

QString ToDates::DMYtoDateString(int Day, int Month, int Year, const QString &Picture) const
{
    const qint32 julian = DMYtoDate(Day, Month, Year);
    // The caller's Day and Month are printed as given, with the pivoted year. Whether the date is
    // bad is decided by the day number, as is the weekday.
    return formatDate(julian == BadDate, Day, Month, applyPivot(Year), DayOfWeek(julian), Picture);
}

QString ToDates::formatTime(qint32 T, const QString &Picture) const
{
    const QString pic = Picture.left(MaxPictureLength);
    QString out = pic;
    if (!validTimeNumber(T)) {
        blankLetters(out, pic, {u'h', u'm', u's'});
        return out;
    }
    int h = 0, m = 0, s = 0;
    TimeToHMS(T, h, m, s);
    // With a t field the hour becomes 12-hour: 13:05 under "hh:mm te" gives "01:05 pm", and 00:10
    // gives "12:10 am".
    if (findReadField(pic, u't') >= 0) {
        putLetter(out, pic, u't', h < 12 ? u'a' : u'p');
        putLetter(out, pic, u'e', u'm');
        if (h == 0)
            h = 12;
        else if (h > 12)
            h -= 12;
    }
    putNumber(out, pic, u'h', h);
    putNumber(out, pic, u'm', m);
    putNumber(out, pic, u's', s);
    return out;
}

QString ToDates::TimeToTimeString(qint32 T, const QString &Picture) const
{
    return formatTime(T, Picture);
}

QString ToDates::TimeToAmPmString(qint32 T, const QString &Picture) const
{
    QString pic = Picture.left(MaxPictureLength);
    // The mark is appended, not cut off again: a 40-character picture gives
    // up its last place for it.
    if (findReadField(pic, u't') < 0)
        pic = pic.left(MaxPictureLength - 1) + u't';
    return formatTime(T, pic);
}

void ToDates::DateStringToDMY(const QString &S, const QString &Picture, int &Day, int &Month, int &Year) const
{
    QString pic = Picture.left(MaxPictureLength);
    // ISO dates are accepted where the German form is expected.
    if (pic == kDmyPicture && S.size() == 10 && S.at(4) == u'-' && S.at(7) == u'-')
        pic = kIsoPicture;
    // A text of another length leaves Month at 0 and every field at its default, so the date comes
    // out invalid.
    const bool fits = S.size() == pic.size();

    Month = kDefaultMonth;
    if (const qsizetype start = findReadField(pic, u'n'); start >= 0 && fits) {
        const qsizetype len = runLength(pic, start, u'n');
        const QString got = collectField(S, start, len);
        Month = -1;
        if (!got.isEmpty()) {
            // Both sides are capitalised and cut or padded to the run, so "Mar" under "nnn"
            // matches March. The first match wins, so a one-place run reading "J" gives January.
            const QString key = upper(got).leftJustified(len, u' ', true);
            for (int i = 0; i < 12; ++i) {
                const QString name = upper(QString::fromLatin1(kMonthNames[i])).leftJustified(len, u' ', true);
                if (name == key) {
                    Month = i + 1;
                    break;
                }
            }
        }
    }
    // A numeric month is read only when the picture has no name field or the text does not fit; an
    // unmatched name stays -1.
    if (Month == 0)
        Month = readNumber(S, pic, u'm', kDefaultMonth);
    // Without a day field the first of the month is taken.
    Day = readNumber(S, pic, u'd', 1);
    Year = readNumber(S, pic, u'y', kDefaultYear);
}

qint32 ToDates::DateStringToDate(const QString &S, const QString &Picture) const
{
    int d = 0, m = 0, y = 0;
    DateStringToDMY(S, Picture, d, m, y);
    return DMYtoDate(d, m, y);
}

qint32 ToDates::TimeStringToTime(const QString &S, const QString &Picture) const
{
    const QString pic = Picture.left(MaxPictureLength);
    QString text = S;
    // "12:30" under "hh:mm:ss" is read as "12:30:00".
    if (pic == kHmsPicture && text.size() == 5)
        text += QStringLiteral(":00");
    // A text that does not fit its picture is no time (it would otherwise
    // read as a valid midnight).
    if (text.size() != pic.size())
        return BadTime;

    int h = readNumber(text, pic, u'h', 0);
    const int m = readNumber(text, pic, u'm', 0);
    const int s = readNumber(text, pic, u's', 0);
    if (h < 0 || m < 0 || s < 0)
        return BadTime;

    if (const qsizetype t = findReadField(pic, u't'); t >= 0) {
        const char16_t mark = text.at(t).unicode();
        // Only the small mark counts, matching putLetter, and a blank counts as am. "12:15 a"
        // gives 00:15, and an hour outside 1 to 12 is rejected.
        if (mark == u'a' || mark == u' ') {
            if (h == 12)
                h = 0;
            else if (h < 1 || h > 12)
                return BadTime;
        } else if (mark == u'p') {
            // pm adds 12 to hours 0 to 11, so "12:15 p" stays 12:15 and "01:15 p" gives 13:15;
            // larger hours go on to the 23 limit below.
            if (h <= 11)
                h += 12;
        } else {
            return BadTime;
        }
        if (const qsizetype e = findReadField(pic, u'e'); e >= 0) {
            const char16_t c = text.at(e).unicode();
            if (c != u'm' && c != u' ')
                return BadTime;
        }
    }
    // 60 minutes or seconds are allowed and carry into the next unit.
    if (h > 23 || m > 60 || s > 60)
        return BadTime;
    // Example: "10:60:00" gives 11:00:00 (39600), and "23:59:60" reaches 86400 and wraps to 0.
    return HMStoTime(h, m, s);
}

// --- platform values ---------------------------------------------------------------

void ToDates::DecodeDate(const QDateTime &aDateTime, int &Year, int &Month, int &Day)
{
    const QDate d = aDateTime.date();
    if (!d.isValid()) {
        Year = Month = Day = 0;
        return;
    }
    d.getDate(&Year, &Month, &Day);
}

// The parts are taken from date() and time(), not from the whole value: a
// local wall-clock time that the spring change skips is an invalid QDateTime
// but still carries its date and time.
void ToDates::DecodeTime(const QDateTime &aDateTime, int &Hour, int &Min, int &Sec, int &MSec)
{
    const QTime t = aDateTime.time();
    if (!t.isValid()) {
        Hour = Min = Sec = MSec = 0;
        return;
    }
    Hour = t.hour();
    Min = t.minute();
    Sec = t.second();
    MSec = t.msec();
}

qint32 ToDates::DateTimeToDate(const QDateTime &aDateTime)
{
    if (!aDateTime.date().isValid())
        return BadDate;
    int y = 0, m = 0, d = 0;
    DecodeDate(aDateTime, y, m, d);
    // No two-digit rule here: a platform value carries its full year.
    return fullDmyToDate(d, m, y);
}

qint32 ToDates::DateTimeToTime(const QDateTime &aDateTime)
{
    if (!aDateTime.time().isValid())
        return BadTime;
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(aDateTime, h, m, s, ms);
    return h * 3600 + m * 60 + s;
}

QDateTime ToDates::DateUndTimeToDateTime(qint32 aDate, qint32 atime)
{
    int d = 0, m = 0, y = 0;
    DateToDMY(aDate, d, m, y);
    // An invalid day number gives an invalid QDateTime; an invalid time becomes midnight through
    // TimeToHMS.
    if (d == 0)
        return {};
    int h = 0, mi = 0, s = 0;
    TimeToHMS(atime, h, mi, s);
    // Built without a zone, so Qt takes it as local time.
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

QDateTime ToDates::DateToDateTime(qint32 Julian)
{
    return DateUndTimeToDateTime(Julian, 0);
}

// --- sort keys ---------------------------------------------------------------------

QString ToDates::DateToSortString(qint32 Julian, bool Isam)
{
    return sortKey(Julian, Isam);
}

QString ToDates::TimeToSortString(qint32 T, bool Isam)
{
    return sortKey(T, Isam);
}

QString ToDates::VDefDatestringToSortString(const QString &s, bool Isam) const
{
    return DateToSortString(DateStringToDate(s, kDmyPicture), Isam);
}

QString ToDates::VDefTimestringToSortString(const QString &s, bool Isam) const
{
    return TimeToSortString(TimeStringToTime(s, kHmsPicture), Isam);
}

QString ToDates::GetDatumESC(const QString &datum, const QString &utc) const
{
    // Larger than any result below, so an unreadable date or time gives the greatest value.
    constexpr qint64 kTop = 1'000'000'000'000;
    const qint32 date = DateStringToDate(datum, kDmyPicture);
    if (date == BadDate)
        return QString::number(kTop);
    qint32 time = 0;
    if (!utc.isEmpty()) {
        // An empty utc means midnight; otherwise only a five-character hh:mm text is accepted.
        time = TimeStringToTime(utc, QStringLiteral("hh:mm"));
        if (time == BadTime)
            return QString::number(kTop);
    }
    int d = 0, m = 0, y = 0, h = 0, mi = 0, s = 0;
    DateToDMY(date, d, m, y);
    TimeToHMS(time, h, mi, s);
    // Example: 24.12.2023 with "18:30" gives key 202312241830 and result 797687758170; later
    // instants give smaller numbers.
    const qint64 key = ((((qint64(y) * 100 + m) * 100 + d) * 100 + h) * 100) + mi;
    return QString::number(kTop - key);
}

// --- typed texts ---------------------------------------------------------------------

QString ToDates::VervollstaendigeDatum(const QString &s) const
{
    if (s.isEmpty() || s.size() > 10)
        return s;
    QString t = s;
    t.replace(u',', u'.');
    const QStringList parts = t.split(u'.');
    if (parts.size() > 3)
        return s;

    int d = 0, m = 0, y = 0, wd = 0;
    // A missing month or year comes from today's date.
    GetDate(y, m, d, wd);

    const QString &dayPart = parts.at(0);
    // The day must have one or two digits; it is not checked against the month.
    if (!allDigits(dayPart) || dayPart.size() > 2)
        return s;
    const int day = dayPart.toInt();

    int month = m;
    if (parts.size() > 1 && !parts.at(1).isEmpty()) {
        if (!allDigits(parts.at(1)) || parts.at(1).size() > 2)
            return s;
        month = parts.at(1).toInt();
    }

    int year = y;
    if (parts.size() > 2 && !parts.at(2).isEmpty()) {
        const QString &yp = parts.at(2);
        // A year needs a month before it and must have one, two or four digits. Values below 100
        // are pivoted.
        if (parts.at(1).isEmpty() || !allDigits(yp) || (yp.size() != 4 && yp.size() > 2))
            return s;
        year = applyPivot(yp.toInt());
    }
    // Example: "5,3" gives "05.03." followed by the current year; "45.13" gives "45.13." and the
    // current year, since no calendar check is made.
    return QStringLiteral("%1.%2.%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

QString ToDates::VervollstaendigeUhrzeit(const QString &s)
{
    if (s.size() > 10)
        return s;
    QString t = s;
    t.replace(u',', u'.');
    // "9:30" and "9,30" give "09:30"; the minutes are not checked.
    if (t.size() == 4 && (t.at(1) == u':' || t.at(1) == u'.'))
        return u'0' + t.left(1) + u':' + t.mid(2);
    // "930" gives "09:30".
    if (t.size() == 3 && !t.contains(u':') && !t.contains(u'.'))
        return u'0' + t.left(1) + u':' + t.mid(1);
    // "0930" gives "09:30"; any other text comes back unchanged.
    if (t.size() == 4 && allDigits(t))
        return t.left(2) + u':' + t.mid(2);
    return s;
}

QString ToDates::DMY2YMD(const QString &s)
{
    // "24.12.2023" gives "20231224"; the positions are fixed and the text is not checked.
    return s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
}

QString ToDates::YMD2DMY(const QString &s)
{
    // "20231224" gives "24.12.2023".
    return s.mid(6, 2) + u'.' + s.mid(4, 2) + u'.' + s.mid(0, 4);
}

QString ToDates::H_M2HM(const QString &s)
{
    // "18:30" gives "1830".
    return s.mid(0, 2) + s.mid(3, 2);
}

// --- waiting ---------------------------------------------------------------------------

void ToDates::waitms(int ms)
{
    // The same wait as waitms2; both hand the time to EventWait::forMs.
    EventWait::forMs(ms);
}

void ToDates::waitms2(int ms)
{
    EventWait::forMs(ms);
}
