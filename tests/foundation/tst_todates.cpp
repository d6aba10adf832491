/*
 * Tests ToDates, which numbers days from 1 January 1600 (day 0) to 31 December 3999 and times as
 * seconds since midnight. It formats and reads both through letter pictures, reads a replaceable
 * clock in a settable time zone, and does calendar arithmetic, sort keys and completion of typed
 * dates and times. The fixture owns one ToDates fixed at Friday 15.03.2024 14:05:09.250 in
 * Europe/Berlin, so every result that depends on now is stable; the clock and zone tests build
 * their own instances. ScopedTz changes the process TZ variable for tests that go through the C
 * library's local time and restores it afterwards, and day() computes expected day numbers
 * independently through QDate.
 */
#include "ToDates.h"
#include "ToStrings.h"

#include <QDate>
#include <QTest>
#include <QTimeZone>

#include <climits>
#include <ctime>

// Sets the process time zone for one test and puts the old one back.
class ScopedTz
{
public:
    // Records whether TZ was set at all, not only its value, so the destructor can tell an unset
    // variable from an empty one. tzset makes the C library pick up the new zone at once.
    explicit ScopedTz(const char *tz)
        : m_set(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~ScopedTz()
    {
        // An unset TZ is unset again rather than set to empty, since the C library may treat an
        // empty TZ differently from a missing one.
        if (m_set)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        // Without this second tzset the library would keep the test's zone for the rest of the
        // run.
        tzset();
    }

private:
    bool m_set;
    QByteArray m_old;
};

// Calendar, picture formatting and reading, clock and UTC of the date library.
class TstToDates : public QObject
{
    Q_OBJECT

public:
    // The fixed moment is a Friday; the weekday, completion and DiffTimeMS rows depend on that.
    TstToDates()
    {
        // A fixed clock and zone so nothing depends on the machine.
        m_dates.setTimeZone(berlin());
        m_dates.setFixedNow(QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9, 250), berlin()));
    }

private:
    static QTimeZone berlin() { return QTimeZone("Europe/Berlin"); }
    // Counts days from 1.1.1600 with QDate, the same numbering ToDates uses: day(1600, 1, 1) is 0
    // and day(2024, 3, 15) is 154937, as the dayNumbers rows check.
    static qint32 day(int y, int m, int d) { return qint32(QDate(1600, 1, 1).daysTo(QDate(y, m, d))); }
    // A UTC instant, so clock rows name the moment independently of any zone.
    static QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    }

    // Members are built in declaration order, so m_strings exists before m_dates is constructed
    // and is destroyed after it.
    ToStrings m_strings;
    // The instance oDates() must return while this object lives.
    ToDates m_dates;

private Q_SLOTS:
    void accessorFindsInstance();

    void dayNumbers_data();
    void dayNumbers();
    void wholeRangeAgainstQDate();
    void leapYearsAndMonthLengths_data();
    void leapYearsAndMonthLengths();
    void badDayNumbersSplitToZero_data();
    void badDayNumbersSplitToZero();

    void formatDate_data();
    void formatDate();
    void formatDmyWithTwoDigitYear();
    void readDate_data();
    void readDate();
    void readDmyRawFields();

    void formatTime_data();
    void formatTime();
    void amPmString_data();
    void amPmString();
    void readTime_data();
    void readTime();

    void clockUtcInBerlin_data();
    void clockUtcInBerlin();
    void eachCallReadsTheClock();
    void clockAcceptsAnyTimeSpec();
    void getTimeAndDate();
    void diffTimeMs_data();
    void diffTimeMs();

    void platformValues();
    void platformValuesInTheSpringGap();
    void unknownSystemZone();

    void incDate_data();
    void incDate();
    void incDateWochentage_data();
    void incDateWochentage();
    void timeArithmetic();
    void calendarWeek_data();
    void calendarWeek();
    void quarter_data();
    void quarter();

    void sortStrings();
    void datumEsc_data();
    void datumEsc();
    void completeDate_data();
    void completeDate();
    void completeTime_data();
    void completeTime();
    void rearrange_data();
    void rearrange();

    void parsersSurviveHostileInput_data();
    void parsersSurviveHostileInput();
};

void TstToDates::accessorFindsInstance()
{
    // The global accessor must reach the fixture's own instance, not a copy or another object.
    QCOMPARE(&oDates(), &m_dates);
}

// --- calendar -------------------------------------------------------------------------

void TstToDates::dayNumbers_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected");

    // Day numbers count from 0 on 1.1.1600, so 31 January is day 30 and 1 February is day 31.
    QTest::newRow("first day") << 1 << 1 << 1600 << 0;
    QTest::newRow("31 Jan 1600") << 31 << 1 << 1600 << 30;
    QTest::newRow("1 Feb 1600") << 1 << 2 << 1600 << 31;
    // 1600 is divisible by 400 and thus a leap year: 31 + 28 = 59 days come before 29 February.
    QTest::newRow("29 Feb 1600") << 29 << 2 << 1600 << 59;
    QTest::newRow("1 Mar 1600") << 1 << 3 << 1600 << 60;
    QTest::newRow("29 Feb 2000") << 29 << 2 << 2000 << 146156;
    QTest::newRow("15 Mar 2024") << 15 << 3 << 2024 << 154937;
    QTest::newRow("last day") << 31 << 12 << 3999 << 876581;
    // Century years not divisible by 400 have no 29 February.
    QTest::newRow("29 Feb 1700") << 29 << 2 << 1700 << -1;
    QTest::newRow("29 Feb 1900") << 29 << 2 << 1900 << -1;
    QTest::newRow("29 Feb 2100") << 29 << 2 << 2100 << -1;
    // The expected value is computed through QDate instead of written out.
    QTest::newRow("29 Feb 2024") << 29 << 2 << 2024 << day(2024, 2, 29);
    // The range ends with 3999: the first day of 4000 is already invalid, as is any day of 1599.
    QTest::newRow("year 4000") << 1 << 1 << 4000 << -1;
    QTest::newRow("before 1600") << 31 << 12 << 1599 << -1;
    QTest::newRow("31 April") << 31 << 4 << 2024 << -1;
    QTest::newRow("day 0") << 0 << 1 << 2024 << -1;
    QTest::newRow("day 32") << 32 << 1 << 2024 << -1;
    QTest::newRow("month 0") << 1 << 0 << 2024 << -1;
    QTest::newRow("month 13") << 1 << 13 << 2024 << -1;
    // Years 0 to 39 are read as 2000 to 2039 and 40 to 99 as 1940 to 1999, so 15.3.24 gives the
    // same day number as 15.3.2024.
    QTest::newRow("two-digit 24") << 15 << 3 << 24 << 154937;
    QTest::newRow("two-digit 39") << 31 << 12 << 39 << day(2039, 12, 31);
    QTest::newRow("two-digit 40") << 1 << 1 << 40 << day(1940, 1, 1);
    QTest::newRow("two-digit 99") << 1 << 1 << 99 << day(1999, 1, 1);
    QTest::newRow("two-digit 0") << 1 << 1 << 0 << day(2000, 1, 1);
    QTest::newRow("two-digit leap 0") << 29 << 2 << 0 << day(2000, 2, 29);
    // A negative year and the year 100 are neither two-digit years nor in range.
    QTest::newRow("negative year") << 1 << 1 << -1 << -1;
    QTest::newRow("year 100") << 1 << 1 << 100 << -1;
}

void TstToDates::dayNumbers()
{
    QFETCH(int, d);
    QFETCH(int, m);
    QFETCH(int, y);
    QFETCH(int, expected);
    QCOMPARE(ToDates::DMYtoDate(d, m, y), expected);
    // ValidDate must agree with DMYtoDate on every row: a date is valid exactly when a number of 0
    // or more comes back.
    QCOMPARE(ToDates::ValidDate(d, m, y), expected >= 0);
}

// Every day of the range against Qt's proleptic Gregorian calendar: the split
// back into day, month, year, the weekday and the ISO calendar week.
void TstToDates::wholeRangeAgainstQDate()
{
    const QDate first(1600, 1, 1);
    QDate q = first;
    // Walks all 876582 days once, advancing q in step so each number is compared with the date
    // QDate expects.
    for (qint32 j = ToDates::MinDate; j <= ToDates::MaxDate; ++j, q = q.addDays(1)) {
        int d = 0, m = 0, y = 0;
        ToDates::DateToDMY(j, d, m, y);
        if (d != q.day() || m != q.month() || y != q.year())
            QFAIL(qPrintable(QStringLiteral("day %1 split to %2.%3.%4, expected %5")
                                 .arg(j)
                                 .arg(d)
                                 .arg(m)
                                 .arg(y)
                                 .arg(q.toString(Qt::ISODate))));
        // The split result must convert back to the same number, so the two directions are
        // inverses over the whole range.
        if (ToDates::DMYtoDate(d, m, y) != j)
            QFAIL(qPrintable(QStringLiteral("%1 did not come back to day %2").arg(q.toString(Qt::ISODate)).arg(j)));
        // ToDates counts weekdays from 0 for Sunday to 6 for Saturday. QDate uses 1 for Monday to
        // 7 for Sunday, so % 7 turns Sunday's 7 into 0 and leaves the others.
        if (ToDates::DayOfWeek(j) != q.dayOfWeek() % 7)
            QFAIL(qPrintable(QStringLiteral("weekday of %1").arg(q.toString(Qt::ISODate))));
        // The first days of 1600 belong to a week of 1599, which is out of range.
        if (q.year() > 1600 || q.month() > 1 || q.day() > 2) {
            if (ToDates::GetKW(j) != q.weekNumber())
                QFAIL(qPrintable(QStringLiteral("week of %1: %2, expected %3")
                                     .arg(q.toString(Qt::ISODate))
                                     .arg(ToDates::GetKW(j))
                                     .arg(q.weekNumber())));
        }
    }
    // After the last pass q is one day past 31.12.3999, which confirms that MaxDate is that day.
    QCOMPARE(q, QDate(4000, 1, 1));
}

void TstToDates::leapYearsAndMonthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("february");

    // 1600, 2000 and 2400 are divisible by 400 and are leap years; 1700, 1900 and 2100 are not.
    QTest::newRow("1600") << 1600 << true << 29;
    QTest::newRow("1700") << 1700 << false << 28;
    QTest::newRow("1900") << 1900 << false << 28;
    QTest::newRow("2000") << 2000 << true << 29;
    QTest::newRow("2023") << 2023 << false << 28;
    QTest::newRow("2024") << 2024 << true << 29;
    QTest::newRow("2100") << 2100 << false << 28;
    QTest::newRow("2400") << 2400 << true << 29;
    // 4000 lies past the supported range and is reported as not leap, with a 28-day February.
    QTest::newRow("4000") << 4000 << false << 28;
}

void TstToDates::leapYearsAndMonthLengths()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QFETCH(int, february);
    QCOMPARE(ToDates::IsLeapYear(year), leap);
    QCOMPARE(ToDates::DaysInMonth(2, year), february);
    QCOMPARE(ToDates::DaysInMonth(1, year), 31);
    QCOMPARE(ToDates::DaysInMonth(4, year), 30);
    // Months outside 1 to 12 give zero days rather than an error.
    QCOMPARE(ToDates::DaysInMonth(0, year), 0);
    QCOMPARE(ToDates::DaysInMonth(13, year), 0);
    // Two-digit years go through the pivot: 00 is 2000.
    QCOMPARE(ToDates::DaysInMonth(2, 0), 29);
}

void TstToDates::badDayNumbersSplitToZero_data()
{
    QTest::addColumn<int>("julian");
    // Negative numbers, numbers past MaxDate and the int extremes must all split without overflow.
    QTest::newRow("bad date") << -1;
    QTest::newRow("after 3999") << ToDates::MaxDate + 1;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TstToDates::badDayNumbersSplitToZero()
{
    QFETCH(int, julian);
    // The fields are pre-filled with 9, so the checks show that DateToDMY overwrites every field
    // with 0.
    int d = 9, m = 9, y = 9;
    ToDates::DateToDMY(julian, d, m, y);
    QCOMPARE(d, 0);
    QCOMPARE(m, 0);
    QCOMPARE(y, 0);
    // 7 lies outside the 0 to 6 weekday range and marks a bad date.
    QCOMPARE(ToDates::DayOfWeek(julian), 7);
    // A bad date keeps the picture's separators and blanks its fields.
    QCOMPARE(m_dates.DateToDateString(julian, "dd.mm.yyyy"), QStringLiteral("  .  .    "));
}

// --- dates and pictures ------------------------------------------------------------------

void TstToDates::formatDate_data()
{
    QTest::addColumn<int>("julian");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");

    // d15 is a Friday, and d5 shows how single-digit days and months are filled.
    const int d15 = day(2024, 3, 15); // a Friday
    const int d5 = day(2024, 3, 5);
    QTest::newRow("logbook") << d15 << "dd.mm.yyyy"
                             << "15.03.2024";
    QTest::newRow("ADIF") << d15 << "yyyymmdd"
                          << "20240315";
    QTest::newRow("ISO") << d15 << "yyyy-mm-dd"
                         << "2024-03-15";
    QTest::newRow("zero-filled") << d5 << "dd.mm.yyyy"
                                 << "05.03.2024";
    // Lower-case letters fill with zeros and upper-case letters with blanks: day 5 in DD gives "
    // 5".
    QTest::newRow("upper case pads blanks") << d5 << "DD.MM.YYYY"
                                            << " 5. 3.2024";
    // A run mixing both cases is one field; starting with a lower-case letter, it fills with
    // zeros.
    QTest::newRow("mixed case run") << d5 << "dD/mM/yy"
                                    << "05/03/24";
    // A run shorter than the value keeps its rightmost digits: 15 in d gives 5, and 2024 in yy
    // gives 24.
    QTest::newRow("short runs take rightmost digits") << d15 << "d.m.yy"
                                                      << "5.3.24";
    QTest::newRow("slash") << d15 << "mm/dd/yyyy"
                           << "03/15/2024";
    // Only the first run of each letter is a field; later runs stay as text.
    QTest::newRow("first run only") << d15 << "dd.dd"
                                    << "15.dd";
    // When both cases appear in separate runs, the lower-case run is the field and the upper-case
    // one stays text.
    QTest::newRow("lower-case run first") << d15 << "DD dd"
                                          << "DD 15";
    // An n run gives the English month name and a w run the English day name; a run of three gives
    // the short form.
    QTest::newRow("month name") << d15 << "dd nnn yyyy"
                                << "15 Mar 2024";
    QTest::newRow("month name capitals") << d15 << "NNN"
                                         << "MAR";
    // A run longer than the name pads it with blanks to the run's length: nine letters give
    // "March" and four blanks.
    QTest::newRow("month name padded") << d15 << "nnnnnnnnn|"
                                       << "March    |";
    QTest::newRow("day name") << d15 << "www, dd.mm."
                              << "Fri, 15.03.";
    // Capital letters give the name in capitals.
    QTest::newRow("day name capitals") << d15 << "WWWWWWWWW"
                                       << "FRIDAY   ";
    // Day 0 is a Saturday.
    QTest::newRow("first day") << 0 << "wwwwwwww dd.mm.yyyy"
                               << "Saturday 01.01.1600";
    QTest::newRow("last day") << int(ToDates::MaxDate) << "yyyymmdd"
                              << "39991231";
    // Date formatting leaves time letters such as h and s as text.
    QTest::newRow("time letters stay") << d15 << "dd.mm.yyyy hh:ss"
                                       << "15.03.2024 hh:ss";
    QTest::newRow("empty picture") << d15 << ""
                                   << "";
    // Pictures are cut to their first 40 characters before filling, so only 30 of the 40 x remain
    // after the 10-character date.
    QTest::newRow("picture cut to 40") << d15 << QString("dd.mm.yyyy") + QString(40, u'x')
                                       << QString("15.03.2024") + QString(30, u'x');
    QTest::newRow("bad logbook") << -1 << "dd.mm.yyyy"
                                 << "  .  .    ";
    QTest::newRow("bad ADIF") << -1 << "yyyymmdd"
                              << "        ";
    // With a bad date every field letter of either case turns into a blank, so this 10-character
    // picture becomes 10 blanks.
    QTest::newRow("bad names either case") << -1 << "Nnn WWW dD"
                                           << "          ";
    // Non-date letters stay, even for a bad date.
    QTest::newRow("bad keeps time letters") << -1 << "dd.mm.yyyy hh"
                                            << "  .  .     hh";
}

void TstToDates::formatDate()
{
    QFETCH(int, julian);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    QCOMPARE(m_dates.DateToDateString(julian, picture), expected);
}

void TstToDates::formatDmyWithTwoDigitYear()
{
    // DMYtoDateString goes through the two-digit pivot: 24 prints as 2024 and 40 as 1940.
    QCOMPARE(m_dates.DMYtoDateString(15, 3, 24, "dd.mm.yyyy"), QStringLiteral("15.03.2024"));
    QCOMPARE(m_dates.DMYtoDateString(1, 1, 40, "yyyy"), QStringLiteral("1940"));
    // 29.2.1900 does not exist and prints as blanks.
    QCOMPARE(m_dates.DMYtoDateString(29, 2, 1900, "dd.mm.yyyy"), QStringLiteral("  .  .    "));
    QCOMPARE(m_dates.DMYtoDateString(15, 3, 24, "www"), QStringLiteral("Fri"));
    // DayOfWeekDMY uses the same pivot, gives 5 for a Friday and 7 for a date that does not exist.
    QCOMPARE(ToDates::DayOfWeekDMY(15, 3, 24), 5);
    QCOMPARE(ToDates::DayOfWeekDMY(29, 2, 1900), 7);
}

void TstToDates::readDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("expected");

    const int d15 = day(2024, 3, 15);
    QTest::newRow("logbook") << "15.03.2024"
                             << "dd.mm.yyyy" << d15;
    // An ISO date is accepted only when the picture is exactly the lower-case "dd.mm.yyyy". With
    // capitals, or a slash in place of a dash, the text is read by position and fails.
    QTest::newRow("ISO in logbook picture") << "2024-03-15"
                                            << "dd.mm.yyyy" << d15;
    QTest::newRow("ISO only for that picture") << "2024-03-15"
                                               << "DD.MM.YYYY" << -1;
    QTest::newRow("ISO needs both dashes") << "2024-03/15"
                                           << "dd.mm.yyyy" << -1;
    QTest::newRow("ADIF") << "20240315"
                          << "yyyymmdd" << d15;
    // Separator positions are not checked, only the digit fields, so slashes or dashes in place of
    // points read the same date.
    QTest::newRow("separators ignored") << "15/03/2024"
                                        << "dd.mm.yyyy" << d15;
    QTest::newRow("dashes in German order") << "15-03-2024"
                                            << "dd.mm.yyyy" << d15;
    // A blank in front of a digit is allowed within a field: " 5" reads as 5.
    QTest::newRow("leading blank") << " 5. 3.2024"
                                   << "dd.mm.yyyy" << day(2024, 3, 5);
    // The text must have exactly the picture's length; one character short or long fails.
    QTest::newRow("too short") << "15.03.24"
                               << "dd.mm.yyyy" << -1;
    QTest::newRow("too long") << "15.03.20245"
                              << "dd.mm.yyyy" << -1;
    QTest::newRow("empty") << ""
                           << "dd.mm.yyyy" << -1;
    // A four-digit field holding 0039 is still a year below 100 and goes through the pivot to
    // 2039.
    QTest::newRow("four-digit 0039") << "15.03.0039"
                                     << "dd.mm.yyyy" << day(2039, 3, 15);
    QTest::newRow("two-digit 39") << "15.03.39"
                                  << "dd.mm.yy" << day(2039, 3, 15);
    QTest::newRow("two-digit 40") << "15.03.40"
                                  << "dd.mm.yy" << day(1940, 3, 15);
    QTest::newRow("1600-01-01") << "01.01.1600"
                                << "dd.mm.yyyy" << 0;
    QTest::newRow("3999-12-31") << "31.12.3999"
                                << "dd.mm.yyyy" << int(ToDates::MaxDate);
    QTest::newRow("year 4000") << "01.01.4000"
                               << "dd.mm.yyyy" << -1;
    QTest::newRow("year 1599") << "31.12.1599"
                               << "dd.mm.yyyy" << -1;
    QTest::newRow("29.02.1900") << "29.02.1900"
                                << "dd.mm.yyyy" << -1;
    QTest::newRow("29.02.2000") << "29.02.2000"
                                << "dd.mm.yyyy" << day(2000, 2, 29);
    QTest::newRow("31.04.") << "31.04.2024"
                            << "dd.mm.yyyy" << -1;
    // A field of blanks is no value: a blank year does not fall back to 2000 the way a missing
    // year field does.
    QTest::newRow("all blank") << "  .  .    "
                               << "dd.mm.yyyy" << -1;
    QTest::newRow("blank year is no year") << "15.03.    "
                                           << "dd.mm.yyyy" << -1;
    QTest::newRow("blank day") << "  .03.2024"
                               << "dd.mm.yyyy" << -1;
    // Only digits and leading blanks count; a letter or a sign makes the field invalid.
    QTest::newRow("letter in day") << "1a.03.2024"
                                   << "dd.mm.yyyy" << -1;
    QTest::newRow("sign in year") << "15.03.-024"
                                  << "dd.mm.yyyy" << -1;
    // Only ASCII digits are accepted. Fullwidth digits fail, and so do characters whose low byte
    // equals an ASCII digit, so the reader must compare whole characters.
    QTest::newRow("fullwidth digits") << QString::fromUtf8("１５.03.2024") << "dd.mm.yyyy" << -1;
    QTest::newRow("low byte looks like digit") << QString::fromUtf8("\u0131\u0135.03.2024") << "dd.mm.yyyy" << -1;
    // Month names match in any case and under either picture case.
    QTest::newRow("month name") << "15 Mar 2024"
                                << "dd nnn yyyy" << d15;
    QTest::newRow("month name capitals") << "15 MAR 2024"
                                         << "dd nnn yyyy" << d15;
    QTest::newRow("month name small") << "15 mar 2024"
                                      << "DD NNN YYYY" << d15;
    // Only English month names are known.
    QTest::newRow("German month name") << "15 Mrz 2024"
                                       << "dd nnn yyyy" << -1;
    // A full name padded with blanks to the run's nine letters is read; with no day field, the day
    // is 1.
    QTest::newRow("full month name padded") << "May      2024"
                                            << "nnnnnnnnnyyyy" << day(2024, 5, 1);
    // A blank name field fails.
    QTest::newRow("blank month name") << "15     2024"
                                      << "dd nnn yyyy" << -1;
    // Fields missing from the picture take defaults: the year 2000 and the day 1. A missing month
    // has no default.
    QTest::newRow("no year means 2000") << "15.03"
                                        << "dd.mm" << day(2000, 3, 15);
    QTest::newRow("no day means first") << "03.2024"
                                        << "mm.yyyy" << day(2024, 3, 1);
    QTest::newRow("no month is invalid") << "15.2024"
                                         << "dd.yyyy" << -1;
}

void TstToDates::readDate()
{
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(int, expected);
    QCOMPARE(m_dates.DateStringToDate(text, picture), expected);
}

void TstToDates::readDmyRawFields()
{
    int d = 0, m = 0, y = 0;
    // DateStringToDMY hands back the fields as read, without the pivot: 24 stays 24.
    m_dates.DateStringToDMY("15.03.24", "dd.mm.yy", d, m, y);
    QCOMPARE(QList<int>({d, m, y}), QList<int>({15, 3, 24}));
    // Wrong length: every field keeps its default.
    m_dates.DateStringToDMY("15.3.2024", "dd.mm.yyyy", d, m, y);
    // The defaults are day 1, month 0 and year 0.
    QCOMPARE(QList<int>({d, m, y}), QList<int>({1, 0, 0}));
    // A blank day and a field of letters both come back as -1, while the readable year is still
    // set.
    m_dates.DateStringToDMY("  .xx.2024", "dd.mm.yyyy", d, m, y);
    QCOMPARE(QList<int>({d, m, y}), QList<int>({-1, -1, 2024}));
}

// --- times and pictures --------------------------------------------------------------------

void TstToDates::formatTime_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");

    // 14 h 5 min 9 s = 50709 seconds since midnight.
    const int t1405 = 14 * 3600 + 5 * 60 + 9;
    QTest::newRow("logbook") << t1405 << "hh:mm"
                             << "14:05";
    QTest::newRow("ADIF") << t1405 << "hhmm"
                          << "1405";
    QTest::newRow("seconds") << t1405 << "hh:mm:ss"
                             << "14:05:09";
    QTest::newRow("midnight") << 0 << "hh:mm"
                              << "00:00";
    // 86399 is the last second of a day.
    QTest::newRow("last second") << 86399 << "hh:mm:ss"
                                 << "23:59:59";
    // Upper-case letters pad with blanks, as in date pictures.
    QTest::newRow("upper case blanks") << 5 * 3600 + 7 * 60 << "HH:MM"
                                       << " 5: 7";
    // Time formatting leaves date letters as text.
    QTest::newRow("date letters stay") << t1405 << "dd hh:mm"
                                       << "dd 14:05";
    QTest::newRow("bad logbook") << -1 << "hh:mm"
                                 << "  :  ";
    QTest::newRow("bad ADIF") << -1 << "hhmm"
                              << "    ";
    // 86400 already lies outside the day and formats as blanks; a mixed-case run such as Ss is a
    // field too.
    QTest::newRow("beyond a day is bad") << 86400 << "HH:mm:Ss"
                                         << "  :  :  ";
    // t selects 12-hour form and prints a or p, and an e after it prints m. Midnight is 12 am and
    // noon is 12 pm, so 0 seconds give "12:00 am".
    QTest::newRow("12h midnight") << 0 << "hh:mm te"
                                  << "12:00 am";
    QTest::newRow("12h before noon") << 11 * 3600 + 59 * 60 << "hh:mm te"
                                     << "11:59 am";
    QTest::newRow("12h noon") << 12 * 3600 << "hh:mm te"
                              << "12:00 pm";
    // 13:05 becomes 01:05 pm.
    QTest::newRow("12h afternoon") << 13 * 3600 + 5 * 60 << "hh:mm te"
                                   << "01:05 pm";
    QTest::newRow("12h late") << 23 * 3600 + 59 * 60 << "hh:mm t"
                              << "11:59 p";
    // Capitals blank-pad the hour, but the marks stay lower case.
    QTest::newRow("12h capitals keep small marks") << 13 * 3600 + 5 * 60 << "HH:mm TE"
                                                   << " 1:05 pm";
    // Without a t before it, an e is plain text and the hour stays in 24-hour form.
    QTest::newRow("e without t is text") << t1405 << "hh:mm e"
                                         << "14:05 e";
}

void TstToDates::formatTime()
{
    QFETCH(int, t);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    QCOMPARE(m_dates.TimeToTimeString(t, picture), expected);
}

void TstToDates::amPmString_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");

    // When the picture has no mark, TimeToAmPmString uses 12-hour form and appends a single a or p
    // directly.
    QTest::newRow("mark added") << 13 * 3600 + 5 * 60 << "hh:mm"
                                << "01:05p";
    QTest::newRow("mark present") << 9 * 3600 << "hh:mm te"
                                  << "09:00 am";
    // A picture already 40 characters long has no room, so the mark replaces its last character
    // and the result stays at 40.
    QTest::newRow("full picture keeps the mark")
        << 0 << QString("hh:mm") + QString(35, u'.') << QString("12:00") + QString(34, u'.') + u'a';
}

void TstToDates::amPmString()
{
    QFETCH(int, t);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    QCOMPARE(m_dates.TimeToAmPmString(t, picture), expected);
}

void TstToDates::readTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("expected");

    // 14:05 = 14 · 3600 + 5 · 60 = 50700.
    QTest::newRow("logbook") << "14:05"
                             << "hh:mm" << 50700;
    QTest::newRow("ADIF") << "1405"
                          << "hhmm" << 50700;
    QTest::newRow("midnight") << "00:00"
                              << "hh:mm" << 0;
    QTest::newRow("23:59") << "23:59"
                           << "hh:mm" << 86340;
    // Minute 60 carries into the next hour: 12:60 reads as 13:00 = 46800, and 23:60 wraps to
    // midnight.
    QTest::newRow("60 minutes carry") << "12:60"
                                      << "hh:mm" << 46800;
    QTest::newRow("23:60 wraps") << "23:60"
                                 << "hh:mm" << 0;
    // 61 minutes and hour 24 are out of range, with no carry.
    QTest::newRow("61 minutes") << "12:61"
                                << "hh:mm" << -1;
    QTest::newRow("24:00") << "24:00"
                           << "hh:mm" << -1;
    // A blank hour fails, while a blank before a digit is allowed.
    QTest::newRow("blank hour") << "  :30"
                                << "hh:mm" << -1;
    QTest::newRow("leading blank") << " 9:30"
                                   << "hh:mm" << 34200;
    // The separator character is not checked.
    QTest::newRow("other separator") << "09.30"
                                     << "hh:mm" << 34200;
    QTest::newRow("letter") << "1x:00"
                            << "hh:mm" << -1;
    // The text length must match the picture's, so ADIF and logbook forms do not mix and "9:30"
    // needs its leading blank or zero.
    QTest::newRow("ADIF text, logbook picture") << "1405"
                                                << "hh:mm" << -1;
    QTest::newRow("logbook text, ADIF picture") << "14:05"
                                                << "hhmm" << -1;
    QTest::newRow("short typed") << "9:30"
                                 << "hh:mm" << -1;
    QTest::newRow("empty") << ""
                           << "hh:mm" << -1;
    QTest::newRow("seconds") << "14:05:30"
                             << "hh:mm:ss" << 50730;
    // The lower-case "hh:mm:ss" picture also accepts text without seconds and counts them as 0;
    // the capital picture does not.
    QTest::newRow("seconds appended") << "14:05"
                                      << "hh:mm:ss" << 50700;
    QTest::newRow("seconds only for that picture") << "14:05"
                                                   << "HH:MM:SS" << -1;
    QTest::newRow("61 seconds") << "14:05:61"
                                << "hh:mm:ss" << -1;
    // In 12-hour text, 12 am is midnight and 12:30 pm is 45000, half past noon; 01:05 pm is 13:05
    // = 47100.
    QTest::newRow("12 am") << "12:00 am"
                           << "hh:mm te" << 0;
    QTest::newRow("12 pm") << "12:30 pm"
                           << "hh:mm te" << 45000;
    QTest::newRow("1 pm") << "01:05 pm"
                          << "hh:mm te" << 47100;
    // The marks are read only in lower case, though the picture letters may be capitals.
    QTest::newRow("capital A is no mark") << "01:05 AM"
                                          << "hh:mm te" << -1;
    QTest::newRow("capital M is no mark") << "01:05 pM"
                                          << "hh:mm te" << -1;
    QTest::newRow("capital picture letters") << "01:05 pm"
                                             << "HH:MM TE" << 47100;
    // A blank mark counts as am: 01:05 gives 3900.
    QTest::newRow("blank mark is am") << "01:05   "
                                      << "hh:mm te" << 3900;
    // An am hour above 12 fails, and so does hour 0 with am, while 00:05 pm is read as 12:05 =
    // 43500.
    QTest::newRow("13 am") << "13:05 am"
                           << "hh:mm te" << -1;
    QTest::newRow("0 am") << "00:05 am"
                          << "hh:mm te" << -1;
    QTest::newRow("0 pm") << "00:05 pm"
                          << "hh:mm te" << 43500;
    // Only a or p are marks, and the second character must be m or a blank.
    QTest::newRow("other mark") << "01:05 xm"
                                << "hh:mm te" << -1;
    QTest::newRow("e not m") << "01:05 px"
                             << "hh:mm te" << -1;
    QTest::newRow("e blank") << "01:05 p "
                             << "hh:mm te" << 47100;
    QTest::newRow("12h wrong length") << "1:05 pm"
                                      << "hh:mm te" << -1;
}

void TstToDates::readTime()
{
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(int, expected);
    QCOMPARE(m_dates.TimeStringToTime(text, picture), expected);
}

// --- clock and UTC ---------------------------------------------------------------------------

void TstToDates::clockUtcInBerlin_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("localDate");
    QTest::addColumn<QString>("localTime");
    QTest::addColumn<QString>("utcDate");
    QTest::addColumn<QString>("utcTime");
    QTest::addColumn<bool>("dst");
    // versatz is the zone's offset in minutes with the sign turned: -60 for UTC+1 in winter and
    // -120 for UTC+2 in summer.
    QTest::addColumn<int>("versatz");

    QTest::newRow("winter afternoon") << utc(2024, 3, 15, 13, 5, 9) << "15.03.2024"
                                      << "14:05:09"
                                      << "15.03.2024"
                                      << "13:05:09" << false << -60;
    // Between 23:00 and midnight UTC, the local date in Berlin is already the next day, in winter
    // and summer alike.
    QTest::newRow("after local midnight, winter") << utc(2024, 1, 14, 23, 30) << "15.01.2024"
                                                  << "00:30:00"
                                                  << "14.01.2024"
                                                  << "23:30:00" << false << -60;
    QTest::newRow("before local midnight") << utc(2024, 1, 14, 22, 59, 59) << "14.01.2024"
                                           << "23:59:59"
                                           << "14.01.2024"
                                           << "22:59:59" << false << -60;
    QTest::newRow("new year locally, old year in UTC") << utc(2023, 12, 31, 23, 15) << "01.01.2024"
                                                       << "00:15:00"
                                                       << "31.12.2023"
                                                       << "23:15:00" << false << -60;
    QTest::newRow("after local midnight, summer") << utc(2024, 6, 30, 23, 59, 59) << "01.07.2024"
                                                  << "01:59:59"
                                                  << "30.06.2024"
                                                  << "23:59:59" << true << -120;
    QTest::newRow("UTC midnight, summer") << utc(2024, 7, 1, 0, 0) << "01.07.2024"
                                          << "02:00:00"
                                          << "01.07.2024"
                                          << "00:00:00" << true << -120;
    // On 31.03.2024 the clocks jump at 01:00 UTC from 02:00 to 03:00 local time, so the local
    // times one second apart differ by an hour and a second.
    QTest::newRow("last second before spring change") << utc(2024, 3, 31, 0, 59, 59) << "31.03.2024"
                                                      << "01:59:59"
                                                      << "31.03.2024"
                                                      << "00:59:59" << false << -60;
    QTest::newRow("first second after spring change") << utc(2024, 3, 31, 1, 0) << "31.03.2024"
                                                      << "03:00:00"
                                                      << "31.03.2024"
                                                      << "01:00:00" << true << -120;
    // On 27.10.2024 local 02:30 occurs twice, once in summer time and once in winter time; only
    // the flag and the offset tell the two apart.
    QTest::newRow("repeated hour, first pass") << utc(2024, 10, 27, 0, 30) << "27.10.2024"
                                               << "02:30:00"
                                               << "27.10.2024"
                                               << "00:30:00" << true << -120;
    QTest::newRow("repeated hour, second pass") << utc(2024, 10, 27, 1, 30) << "27.10.2024"
                                                << "02:30:00"
                                                << "27.10.2024"
                                                << "01:30:00" << false << -60;
    QTest::newRow("after autumn change") << utc(2024, 10, 27, 2, 0) << "27.10.2024"
                                         << "03:00:00"
                                         << "27.10.2024"
                                         << "02:00:00" << false << -60;
}

void TstToDates::clockUtcInBerlin()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, localDate);
    QFETCH(QString, localTime);
    QFETCH(QString, utcDate);
    QFETCH(QString, utcTime);
    QFETCH(bool, dst);
    QFETCH(int, versatz);

    // A fresh ToDates per row leaves the fixture's fixed clock untouched.
    ToDates dates;
    dates.setTimeZone(berlin());
    dates.setFixedNow(now);

    QCOMPARE(dates.TodayString("dd.mm.yyyy"), localDate);
    QCOMPARE(dates.CurrentTimeString("hh:mm:ss"), localTime);
    QCOMPARE(dates.CurrentTimeStringLocal("hh:mm:ss"), localTime);
    QCOMPARE(dates.TodayStringUTC("dd.mm.yyyy"), utcDate);
    QCOMPARE(dates.CurrentTimeStringUTC("hh:mm:ss"), utcTime);
    // Numbers and strings must agree: each numeric reading equals its string form read back with
    // the same picture.
    QCOMPARE(dates.TodayUTC(), dates.DateStringToDate(utcDate, "dd.mm.yyyy"));
    QCOMPARE(dates.CurrentTimeUTC(), dates.TimeStringToTime(utcTime, "hh:mm:ss"));
    QCOMPARE(dates.Today(), dates.DateStringToDate(localDate, "dd.mm.yyyy"));
    QCOMPARE(dates.CurrentTime(), dates.TimeStringToTime(localTime, "hh:mm:ss"));
    QCOMPARE(dates.Sommerzeit_eingestellt(), dst);
    QCOMPARE(dates.getZeitZoneVersatz(), versatz);
}

void TstToDates::eachCallReadsTheClock()
{
    ToDates dates;
    dates.setTimeZone(QTimeZone::utc());
    int reads = 0;
    // Each clock read returns the next second, starting at 23:59:59, so the day each call sees
    // shows when it read the clock.
    dates.setClock([&reads] { return utc(2024, 3, 15, 23, 59, 59).addSecs(reads++); });
    QCOMPARE(dates.TodayStringUTC("dd.mm.yyyy"), QStringLiteral("15.03.2024"));
    QCOMPARE(dates.CurrentTimeStringUTC("hh:mm:ss"), QStringLiteral("00:00:00"));
    // The date call saw the first second, still 15.03., and the time call read again and got
    // midnight of the next day. Two reads show that each call reads the clock exactly once and
    // nothing is cached between calls.
    QCOMPARE(reads, 2);
    // An empty clock is the system clock again.
    dates.setClock({});
    // Only a lower bound can be checked against the real clock.
    QVERIFY(dates.Today() > ToDates::DMYtoDate(1, 1, 2024));
}

void TstToDates::clockAcceptsAnyTimeSpec()
{
    ToDates dates;
    dates.setTimeZone(berlin());
    // The same instant given as Berlin wall time, UTC and a fixed offset.
    const QDateTime variants[] = {
        QDateTime(QDate(2024, 7, 1), QTime(1, 30), berlin()),
        utc(2024, 6, 30, 23, 30),
        QDateTime(QDate(2024, 6, 30), QTime(18, 30), Qt::OffsetFromUTC, -5 * 3600),
    };
    // Each form must give the same local date, UTC date and UTC time, so the clock value is
    // converted by instant, not by its wall-clock fields.
    for (const QDateTime &v : variants) {
        dates.setFixedNow(v);
        QCOMPARE(dates.TodayString("dd.mm.yyyy"), QStringLiteral("01.07.2024"));
        QCOMPARE(dates.TodayStringUTC("dd.mm.yyyy"), QStringLiteral("30.06.2024"));
        QCOMPARE(dates.CurrentTimeStringUTC("hh:mm"), QStringLiteral("23:30"));
    }
    // An invalid zone falls back to the system zone instead of breaking the clock.
    dates.setTimeZone(QTimeZone("No/Such_Zone"));
    QCOMPARE(dates.timeZone(), QTimeZone::systemTimeZone());
}

void TstToDates::getTimeAndDate()
{
    int h = 0, m = 0, s = 0, u = 0;
    // GetTime splits the fixed time, milliseconds included.
    m_dates.GetTime(h, m, s, u);
    QCOMPARE(QList<int>({h, m, s, u}), QList<int>({14, 5, 9, 250}));
    int jahr = 0, monat = 0, tag = 0, wt = 0;
    // GetDate's weekday 5 is Friday, in the count that starts with 0 for Sunday.
    m_dates.GetDate(jahr, monat, tag, wt);
    QCOMPARE(QList<int>({jahr, monat, tag, wt}), QList<int>({2024, 3, 15, 5}));
}

void TstToDates::diffTimeMs_data()
{
    QTest::addColumn<QList<int>>("since");
    QTest::addColumn<int>("expected");
    // now is 14:05:09.250
    QTest::newRow("same second") << QList<int>{14, 5, 9, 0} << 250;
    QTest::newRow("just now") << QList<int>{14, 5, 9, 250} << 0;
    QTest::newRow("32 s ago") << QList<int>{14, 4, 37, 250} << 32000;
    // Results are capped at 32767, the largest qint16, so five minutes back saturates.
    QTest::newRow("long ago saturates") << QList<int>{14, 0, 0, 0} << 32767;
    // A time later than now is taken as yesterday's, which here is always more than the cap away.
    QTest::newRow("later today counts as yesterday") << QList<int>{14, 6, 0, 0} << 32767;
}

void TstToDates::diffTimeMs()
{
    QFETCH(QList<int>, since);
    QFETCH(int, expected);
    // since holds hour, minute, second and millisecond.
    QCOMPARE(int(m_dates.DiffTimeMS(since[0], since[1], since[2], since[3])), expected);
}

void TstToDates::platformValues()
{
    const QDateTime v(QDate(2024, 3, 15), QTime(14, 5, 9, 999));
    QCOMPARE(ToDates::DateTimeToDate(v), day(2024, 3, 15));
    // 14:05:09.999 gives 50709: milliseconds are cut, not rounded.
    QCOMPARE(ToDates::DateTimeToTime(v), 50709); // milliseconds dropped
    QCOMPARE(ToDates::DateUndTimeToDateTime(day(2024, 3, 15), 50709), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
    // Day 0 becomes midnight on 1.1.1600.
    QCOMPARE(ToDates::DateToDateTime(0), QDateTime(QDate(1600, 1, 1), QTime(0, 0)));
    // Bad values give bad values, not an exception or a made-up date.
    QVERIFY(!ToDates::DateUndTimeToDateTime(ToDates::BadDate, 0).isValid());
    QVERIFY(!ToDates::DateToDateTime(ToDates::MaxDate + 1).isValid());
    QCOMPARE(ToDates::DateTimeToDate(QDateTime()), ToDates::BadDate);
    QCOMPARE(ToDates::DateTimeToTime(QDateTime()), ToDates::BadTime);
    // A platform value carries its full year: year 24 is no 2024.
    QCOMPARE(ToDates::DateTimeToDate(QDateTime(QDate(24, 3, 15), QTime(0, 0), Qt::UTC)), ToDates::BadDate);
    int y = 0, m = 0, d = 0;
    // DecodeDate's arguments come in the order year, month, day.
    ToDates::DecodeDate(v, y, m, d);
    QCOMPARE(QList<int>({y, m, d}), QList<int>({2024, 3, 15}));
}

// A local wall-clock time that the spring change skips is still a date and a
// time: the picker hands such values back and forth.
void TstToDates::platformValuesInTheSpringGap()
{
    // The process zone is set to Berlin so the local times built from day numbers fall into the
    // skipped hour.
    const ScopedTz tz("Europe/Berlin");
    const qint32 d = day(2024, 3, 31);
    const qint32 t = 2 * 3600 + 30 * 60;
    // 02:30 on 31.03.2024 does not exist locally. The round trip must still give back the same day
    // and seconds instead of shifting by the change.
    const QDateTime v = ToDates::DateUndTimeToDateTime(d, t);
    QCOMPARE(ToDates::DateTimeToDate(v), d);
    QCOMPARE(ToDates::DateTimeToTime(v), t);
    const QDateTime inZone(QDate(2024, 3, 31), QTime(2, 30, 15, 500), berlin());
    int h = 0, m = 0, s = 0, u = 0;
    // For a value in the Berlin zone, the wall-clock fields come back as given, milliseconds
    // included, although that time was skipped.
    ToDates::DecodeTime(inZone, h, m, s, u);
    QCOMPARE(ToDates::DateTimeToDate(inZone), d);
    // The 15 seconds are counted and the milliseconds dropped, giving t + 15.
    QCOMPARE(ToDates::DateTimeToTime(inZone), t + 15);
    QCOMPARE(QList<int>({h, m, s, u}), QList<int>({2, 30, 15, 500}));
}

// A time zone name the system cannot resolve must not turn every clock
// reading into the bad date: the C library takes such a zone as UTC.
void TstToDates::unknownSystemZone()
{
    const ScopedTz tz("No/Such_Zone");
    ToDates dates;
    dates.setFixedNow(utc(2024, 3, 15, 13, 5, 9));
    // Local and UTC readings agree, and the offset is 0 with no summer time.
    QCOMPARE(dates.TodayString("dd.mm.yyyy"), QStringLiteral("15.03.2024"));
    QCOMPARE(dates.CurrentTimeString("hh:mm:ss"), QStringLiteral("13:05:09"));
    QCOMPARE(dates.TodayStringUTC("dd.mm.yyyy"), QStringLiteral("15.03.2024"));
    QCOMPARE(dates.CurrentTimeStringUTC("hh:mm"), QStringLiteral("13:05"));
    QCOMPARE(dates.getZeitZoneVersatz(), 0);
    QVERIFY(!dates.Sommerzeit_eingestellt());
}

// --- arithmetic -------------------------------------------------------------------------------

void TstToDates::incDate_data()
{
    QTest::addColumn<int>("julian");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("expected");

    QTest::newRow("days") << day(2024, 3, 15) << 10 << 0 << 0 << day(2024, 3, 25);
    QTest::newRow("back a day over a year") << day(2024, 1, 1) << -1 << 0 << 0 << day(2023, 12, 31);
    QTest::newRow("month over year end") << day(2024, 12, 15) << 0 << 1 << 0 << day(2025, 1, 15);
    QTest::newRow("month back over year start") << day(2024, 1, 15) << 0 << -1 << 0 << day(2023, 12, 15);
    // A month added to 31 January gives 31 February, which runs on into March: February 2023 has
    // 28 days, giving 3 March, and February 2024 has 29, giving 2 March.
    QTest::newRow("31 Jan plus a month") << day(2023, 1, 31) << 0 << 1 << 0 << day(2023, 3, 3);
    QTest::newRow("31 Jan plus a month, leap") << day(2024, 1, 31) << 0 << 1 << 0 << day(2024, 3, 2);
    // 29.2.2025 does not exist and runs on to 1 March.
    QTest::newRow("29 Feb plus a year") << day(2024, 2, 29) << 0 << 0 << 1 << day(2025, 3, 1);
    QTest::newRow("years back") << day(2024, 3, 15) << 0 << 0 << -1 << day(2023, 3, 15);
    // Leaving the range on either side gives -1.
    QTest::newRow("past the last day") << int(ToDates::MaxDate) << 1 << 0 << 0 << -1;
    QTest::newRow("before the first day") << 0 << -1 << 0 << 0 << -1;
    // 2024 − 2000 leaves year 24, which IncDate does not treat as a two-digit year, so the result
    // is bad.
    QTest::newRow("years below 1600 are no two-digit years") << day(2024, 3, 15) << 0 << 0 << -2000 << -1;
    QTest::newRow("bad date") << -1 << 1 << 0 << 0 << -1;
    // INT_MAX in every argument must not overflow into a valid date.
    QTest::newRow("huge") << day(2024, 3, 15) << INT_MAX << INT_MAX << INT_MAX << -1;
}

void TstToDates::incDate()
{
    QFETCH(int, julian);
    QFETCH(int, days);
    QFETCH(int, months);
    QFETCH(int, years);
    QFETCH(int, expected);
    QCOMPARE(ToDates::IncDate(julian, days, months, years), expected);
}

void TstToDates::incDateWochentage_data()
{
    QTest::addColumn<int>("julian");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("expected");
    // Day 0 plus 5 gives 5 and 10 minus 10 gives 0; leaving the range or starting from a bad date
    // gives -1.
    QTest::newRow("forward") << 0 << 5 << 5;
    QTest::newRow("back") << 10 << -10 << 0;
    QTest::newRow("past the end") << int(ToDates::MaxDate) << 1 << -1;
    QTest::newRow("bad date stays bad") << -1 << 1 << -1;
}

void TstToDates::incDateWochentage()
{
    QFETCH(int, julian);
    QFETCH(int, days);
    QFETCH(int, expected);
    QCOMPARE(ToDates::IncDateWochentage(julian, days), expected);
}

void TstToDates::timeArithmetic()
{
    QCOMPARE(ToDates::HMStoTime(14, 5, 9), 50709);
    // HMStoTime wraps at a day: 25 h is 3600, 23:59:60 is 86400 and so 0, and -1 s is 86399.
    QCOMPARE(ToDates::HMStoTime(25, 0, 0), 3600);
    QCOMPARE(ToDates::HMStoTime(23, 59, 60), 0);
    QCOMPARE(ToDates::HMStoTime(0, 0, -1), 86399);
    int h = 9, m = 9, s = 9;
    ToDates::TimeToHMS(50709, h, m, s);
    QCOMPARE(QList<int>({h, m, s}), QList<int>({14, 5, 9}));
    // BadTime splits to zeros.
    ToDates::TimeToHMS(ToDates::BadTime, h, m, s);
    QCOMPARE(QList<int>({h, m, s}), QList<int>({0, 0, 0}));

    // IncTime and DecTime wrap at midnight too: 86399 + 1 s gives 0, and 3600 + 25 h = 93600 wraps
    // to 7200.
    QCOMPARE(ToDates::IncTime(86399, 0, 0, 1), 0);
    QCOMPARE(ToDates::IncTime(3600, 25, 0, 0), 7200);
    QCOMPARE(ToDates::DecTime(0, 0, 0, 1), 86399);
    // 7200 − 5400 = 1800.
    QCOMPARE(ToDates::DecTime(7200, 1, 30, 0), 1800);
    // Bad input stays bad, both BadTime itself and 86400, one past the last second.
    QCOMPARE(ToDates::IncTime(ToDates::BadTime, 0, 0, 1), ToDates::BadTime);
    QCOMPARE(ToDates::DecTime(86400, 0, 0, 1), ToDates::BadTime);

    // TimeDiff gives the distance regardless of order: 50709 − 3600 = 47109 = 13:05:09.
    ToDates::TimeDiff(3600, 50709, h, m, s);
    QCOMPARE(QList<int>({h, m, s}), QList<int>({13, 5, 9}));
    ToDates::TimeDiff(50709, 3600, h, m, s);
    QCOMPARE(QList<int>({h, m, s}), QList<int>({13, 5, 9}));
}

void TstToDates::calendarWeek_data()
{
    QTest::addColumn<int>("julian");
    QTest::addColumn<int>("expected");
    // ISO weeks start on Monday, and week 1 holds the year's first Thursday, so Friday 1.1.2021
    // still belongs to week 53 of 2020.
    QTest::newRow("Fri 1 Jan 2021 in week 53") << day(2021, 1, 1) << 53;
    QTest::newRow("Mon 4 Jan 2021") << day(2021, 1, 4) << 1;
    QTest::newRow("Thu 1 Jan 2015") << day(2015, 1, 1) << 1;
    // 2015 began on a Thursday and so has 53 weeks.
    QTest::newRow("Thu 31 Dec 2015") << day(2015, 12, 31) << 53;
    // Tuesday 31.12.2024 lies in the week of Thursday 2.1.2025, which is week 1.
    QTest::newRow("Tue 31 Dec 2024 in next year's week 1") << day(2024, 12, 31) << 1;
    QTest::newRow("Mon 1 Jan 2024") << day(2024, 1, 1) << 1;
    QTest::newRow("Sun 31 Dec 2023") << day(2023, 12, 31) << 52;
    QTest::newRow("15 Mar 2024") << day(2024, 3, 15) << 11;
    // Day 0 belongs to a week of 1599, outside the range, and gives 0 like a bad date.
    QTest::newRow("day 0") << 0 << 0;
    QTest::newRow("bad date") << -1 << 0;
    QTest::newRow("last day") << int(ToDates::MaxDate) << 52;
}

void TstToDates::calendarWeek()
{
    QFETCH(int, julian);
    QFETCH(int, expected);
    QCOMPARE(ToDates::GetKW(julian), expected);
}

void TstToDates::quarter_data()
{
    QTest::addColumn<int>("julian");
    QTest::addColumn<int>("expected");
    // GetVJahr gives the quarter from 1 to 4, and 0 for a bad date.
    QTest::newRow("1 Jan") << day(2024, 1, 1) << 1;
    QTest::newRow("31 Mar") << day(2024, 3, 31) << 1;
    QTest::newRow("1 Apr") << day(2024, 4, 1) << 2;
    QTest::newRow("30 Sep") << day(2024, 9, 30) << 3;
    QTest::newRow("31 Dec") << day(2024, 12, 31) << 4;
    QTest::newRow("bad date") << -1 << 0;
}

void TstToDates::quarter()
{
    QFETCH(int, julian);
    QFETCH(int, expected);
    QCOMPARE(ToDates::GetVJahr(julian), expected);
}

// --- keys and typed texts ------------------------------------------------------------------------

void TstToDates::sortStrings()
{
    // Without the flag the key is the number in decimal.
    QCOMPARE(ToDates::DateToSortString(154937, false), QStringLiteral("154937"));
    QCOMPARE(ToDates::TimeToSortString(50700, false), QStringLiteral("50700"));
    // 154937 = 0x00025D39, most significant byte first.
    const QString key = ToDates::DateToSortString(154937, true);
    // With the flag, each of the four characters holds one byte of the number.
    QCOMPARE(key.size(), 4);
    const QChar bytes[] = {QChar(0x00), QChar(0x02), QChar(0x5D), QChar(0x39)};
    QCOMPARE(key, QString(bytes, 4));
    // The four-character keys sort like the numbers.
    QVERIFY(ToDates::DateToSortString(255, true) < ToDates::DateToSortString(256, true));
    QVERIFY(ToDates::DateToSortString(day(2024, 3, 15), true) < ToDates::DateToSortString(day(2024, 3, 16), true));
    // The VDef forms read the text with the default pictures first; a time with seconds is also
    // accepted and gives 50709.
    QCOMPARE(m_dates.VDefDatestringToSortString("15.03.2024", false), QStringLiteral("154937"));
    QCOMPARE(m_dates.VDefTimestringToSortString("14:05", false), QStringLiteral("50700"));
    QCOMPARE(m_dates.VDefTimestringToSortString("14:05:09", false), QStringLiteral("50709"));
}

void TstToDates::datumEsc_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date and time") << "15.03.2024"
                                   << "14:05"
                                   << "797596848595";
    // A date without a time gives its own key, different from the one with 14:05.
    QTest::newRow("no time") << "15.03.2024"
                             << ""
                             << "797596850000";
    // An ISO date gives the same key as the dotted form.
    QTest::newRow("ISO date") << "2024-03-15"
                              << "14:05"
                              << "797596848595";
    // A missing or malformed date or time gives the same fixed key, which hostile input must
    // produce as well.
    QTest::newRow("no date") << ""
                             << "14:05"
                             << "1000000000000";
    QTest::newRow("malformed date") << "15.3.2024"
                                    << "14:05"
                                    << "1000000000000";
    QTest::newRow("malformed time") << "15.03.2024"
                                    << "1405"
                                    << "1000000000000";
}

void TstToDates::datumEsc()
{
    QFETCH(QString, datum);
    QFETCH(QString, zeit);
    QFETCH(QString, expected);
    QCOMPARE(m_dates.GetDatumESC(datum, zeit), expected);
}

void TstToDates::completeDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // today is 15.03.2024
    QTest::newRow("day") << "5"
                         << "05.03.2024";
    QTest::newRow("day with point") << "5."
                                    << "05.03.2024";
    QTest::newRow("day and month") << "5.4"
                                   << "05.04.2024";
    // Commas work like points, and trailing separators are dropped.
    QTest::newRow("commas") << "5,4,"
                            << "05.04.2024";
    // Two-digit years follow the same pivot as elsewhere: 25 is 2025 and 50 is 1950.
    QTest::newRow("two-digit year") << "5.4.25"
                                    << "05.04.2025";
    QTest::newRow("two-digit year before pivot") << "5.4.50"
                                                 << "05.04.1950";
    QTest::newRow("full date") << "1.1.2023"
                               << "01.01.2023";
    QTest::newRow("already complete") << "05.04.2023"
                                      << "05.04.2023";
    // Text that cannot be completed comes back unchanged: empty text, letters, more than ten
    // characters, a missing month, a three-digit year or four parts.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("letters") << "abc"
                             << "abc";
    QTest::newRow("too long") << "15.03.2024 "
                              << "15.03.2024 ";
    QTest::newRow("missing month") << "5..24"
                                   << "5..24";
    QTest::newRow("three-digit year") << "5.4.202"
                                      << "5.4.202";
    QTest::newRow("too many parts") << "1.2.3.4"
                                    << "1.2.3.4";
}

void TstToDates::completeDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(m_dates.VervollstaendigeDatum(typed), expected);
}

void TstToDates::completeTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // A point, colon or comma splits hours from minutes, and the hour is zero-filled.
    QTest::newRow("point") << "9.30"
                           << "09:30";
    QTest::newRow("colon") << "9:30"
                           << "09:30";
    QTest::newRow("comma") << "9,30"
                           << "09:30";
    // Three digits are one hour digit and two minute digits, so 930 is 09:30.
    QTest::newRow("three digits") << "930"
                                  << "09:30";
    QTest::newRow("four digits") << "1405"
                                 << "14:05";
    QTest::newRow("complete") << "14:05"
                              << "14:05";
    QTest::newRow("empty") << ""
                           << "";
    // A single minute digit after a separator is not completed.
    QTest::newRow("three with point") << "9.3"
                                      << "9.3";
    QTest::newRow("over ten characters") << "12345678901"
                                         << "12345678901";
}

void TstToDates::completeTime()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(ToDates::VervollstaendigeUhrzeit(typed), expected);
}

void TstToDates::rearrange_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("expected");
    // DMY2YMD reorders by fixed positions without checking, so "15.03.2024" gives year, month and
    // day as "20240315".
    QTest::newRow("DMY2YMD") << "DMY2YMD"
                             << "15.03.2024"
                             << "20240315";
    QTest::newRow("YMD2DMY") << "YMD2DMY"
                             << "20240315"
                             << "15.03.2024";
    QTest::newRow("H_M2HM") << "H_M2HM"
                            << "14:05"
                            << "1405";
    // In short input, missing positions give empty pieces: "15.0" has no year, "0" as month and
    // "15" as day, so the result is "015".
    QTest::newRow("DMY2YMD short") << "DMY2YMD"
                                   << "15.0"
                                   << "015";
    // YMD2DMY always inserts its two points, so empty input gives "..".
    QTest::newRow("YMD2DMY empty") << "YMD2DMY"
                                   << ""
                                   << "..";
    // "1" has only the hour piece, and no minute piece follows.
    QTest::newRow("H_M2HM short") << "H_M2HM"
                                  << "1"
                                  << "1";
    // In these rows DatumDeutsch and DatumConvert hand the input back unchanged.
    QTest::newRow("DatumDeutsch") << "DatumDeutsch"
                                  << "15.03.2024"
                                  << "15.03.2024";
    QTest::newRow("DatumConvert") << "DatumConvert"
                                  << "x"
                                  << "x";
}

void TstToDates::rearrange()
{
    QFETCH(QString, op);
    QFETCH(QString, in);
    QFETCH(QString, expected);
    QString out;
    // Dispatch on the op column lets one data table cover five functions.
    if (op == "DMY2YMD")
        out = ToDates::DMY2YMD(in);
    else if (op == "YMD2DMY")
        out = ToDates::YMD2DMY(in);
    else if (op == "H_M2HM")
        out = ToDates::H_M2HM(in);
    else if (op == "DatumDeutsch")
        out = ToDates::DatumDeutsch(in);
    else
        out = ToDates::DatumConvert(in);
    QCOMPARE(out, expected);
}

// --- hostile input -----------------------------------------------------------------------------

void TstToDates::parsersSurviveHostileInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << QString();
    // The 1 MB inputs check that no reader depends on length beyond the picture's.
    QTest::newRow("1 MB letters") << QString(1 << 20, u'x');
    QTest::newRow("1 MB digits") << QString(1 << 20, u'1');
    // The repeated text is a valid date only in its first ten characters; the whole text must
    // still be rejected for its length.
    QTest::newRow("1 MB pattern") << QString("15.03.2024").repeated(100'000);
    QTest::newRow("control characters") << QString("\x01\x02\t\n\r\x1b\x7f");
    // A NUL inside a date or time must not end the text early and let the rest read as valid.
    QTest::newRow("NUL") << QString(QChar(0));
    QTest::newRow("NUL in a date") << QString("15.03.2") + QChar(0) + QString("24");
    QTest::newRow("NUL in a time") << QString("14:0") + QChar(0);
    // Lone surrogates are invalid UTF-16 and must be handled as ordinary non-digits.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
    QTest::newRow("lone low surrogate in a date") << QString("15.03.20") + QChar(0xDC00) + u'4';
    QTest::newRow("surrogates of time length") << QString(5, QChar(0xDBFF));
    QTest::newRow("ten dashes") << QString(10, u'-');
    // ISO-shaped text made of letters must fail the ISO branch too.
    QTest::newRow("ISO shaped letters") << QString("abcd-ef-gh");
}

// Every reader gives the bad value (or an unchanged or harmless text) and
// every writer stays within the picture's 40 characters, whatever comes in.
void TstToDates::parsersSurviveHostileInput()
{
    QFETCH(QString, input);
    const QString date = QStringLiteral("15.03.2024");

    QCOMPARE(m_dates.DateStringToDate(input, "dd.mm.yyyy"), ToDates::BadDate);
    QCOMPARE(m_dates.DateStringToDate(input, "yyyymmdd"), ToDates::BadDate);
    QCOMPARE(m_dates.DateStringToDate(input, "dd nnn yyyy"), ToDates::BadDate);
    QCOMPARE(m_dates.TimeStringToTime(input, "hh:mm"), ToDates::BadTime);
    QCOMPARE(m_dates.TimeStringToTime(input, "hhmm"), ToDates::BadTime);
    QCOMPARE(m_dates.TimeStringToTime(input, "hh:mm:ss"), ToDates::BadTime);
    QCOMPARE(m_dates.TimeStringToTime(input, "hh:mm te"), ToDates::BadTime);
    int d = 0, m = 0, y = 0;
    m_dates.DateStringToDMY(input, "dd.mm.yyyy", d, m, y);
    QVERIFY(!ToDates::ValidDate(d, m, y));
    QCOMPARE(m_dates.GetDatumESC(input, input), QStringLiteral("1000000000000"));
    // With a good date, an empty time gives the no-time key of datumEsc; any other input as the
    // time gives the bad key.
    QCOMPARE(m_dates.GetDatumESC(date, input),
             input.isEmpty() ? QStringLiteral("797596850000") : QStringLiteral("1000000000000"));
    // The VDef forms give -1 for anything they cannot read.
    QCOMPARE(m_dates.VDefDatestringToSortString(input, false), QStringLiteral("-1"));
    QCOMPARE(m_dates.VDefTimestringToSortString(input, false), QStringLiteral("-1"));

    // The input as picture: the result is the cut picture with fields filled.
    const qint32 d15 = day(2024, 3, 15);
    // With the input used as the picture, date and time formatting replace fields in place, so the
    // length equals the picture cut to MaxPictureLength.
    const QString cut = input.left(ToDates::MaxPictureLength);
    QCOMPARE(m_dates.DateToDateString(d15, input).size(), cut.size());
    QCOMPARE(m_dates.DateToDateString(ToDates::BadDate, input).size(), cut.size());
    QCOMPARE(m_dates.TimeToTimeString(50700, input).size(), cut.size());
    QCOMPARE(m_dates.TimeToTimeString(ToDates::BadTime, input).size(), cut.size());
    // TimeToAmPmString may add a mark, but never beyond the limit.
    QVERIFY(m_dates.TimeToAmPmString(50700, input).size() <= ToDates::MaxPictureLength);
    // Reading with the input as the picture may succeed, but only with a day number in range.
    const qint32 read = m_dates.DateStringToDate(date, input);
    QVERIFY(read == ToDates::BadDate || (read >= ToDates::MinDate && read <= ToDates::MaxDate));
    const qint32 t = m_dates.TimeStringToTime(input, input);
    QVERIFY(t == ToDates::BadTime || (t >= 0 && t < ToDates::SecondsInDay));

    // Typed-text helpers: long texts come back unchanged, short ones never grow wild.
    const QString completed = m_dates.VervollstaendigeDatum(input);
    QVERIFY(completed == input || completed.size() == 10);
    const QString completedTime = ToDates::VervollstaendigeUhrzeit(input);
    QVERIFY(completedTime == input || completedTime.size() == 5);
    // The rearrangers take only fixed positions, so their output is bounded by the longest form:
    // 8, 10 and 4 characters.
    QVERIFY(ToDates::DMY2YMD(input).size() <= 8);
    QVERIFY(ToDates::YMD2DMY(input).size() <= 10);
    QVERIFY(ToDates::H_M2HM(input).size() <= 4);
}

// QTEST_APPLESS_MAIN creates no QCoreApplication, and none of these tests needs one.
QTEST_APPLESS_MAIN(TstToDates)
#include "tst_todates.moc"
