#pragma once

#include "TSingleton.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>

class ToStrings;

// The program's date and time library. One instance lives from start to end;
// reach it through oDates(). Needs the string library (oStrings()) for the
// upper-case month and day names.
//
// A date is a day number: 0 is 1 January 1600, valid years are 1600 to 3999,
// the bad date is -1. A time is seconds since midnight (0 to 86399), the bad
// time is -1. Both convert to and from text through pictures such as
// "dd.mm.yyyy", "yyyymmdd", "hh:mm" or "hhmm" (at most 40 characters).
//
// The clock and the local time zone can be replaced (tests fix "now" and the
// zone); by default they are the system clock and the system time zone.
class ToDates : public TSingleton<ToDates, ToStrings>
{
public:
    static constexpr const char kDienstName[] = "ToDates";
    static constexpr qint32 BadDate = -1;
    static constexpr qint32 BadTime = -1;
    static constexpr qint32 MinDate = 0; // 1600-01-01
    static constexpr qint32 MaxDate = 876581; // 3999-12-31
    static constexpr qint32 SecondsInDay = 86400;
    static constexpr int MinYear = 1600;
    static constexpr int MaxYear = 3999;
    static constexpr int Threshold2000 = 1940; // two-digit years from here are 19xx
    static constexpr int MaxPictureLength = 40;
    static constexpr QChar DateSlash = u'/';
    static constexpr QChar TimeColon = u':';

    using NowFunction = std::function<QDateTime()>;

    ToDates();
    ~ToDates();
    ToDates(const ToDates &) = delete;
    ToDates &operator=(const ToDates &) = delete;

    // --- clock and zone (seams) ------------------------------------------
    // The source of "now" (any time zone or offset; it is taken as an instant). An
    // empty function restores QDateTime::currentDateTime().
    void setClock(NowFunction now);
    // A clock that always reads the given instant.
    void setFixedNow(const QDateTime &now);
    // The local time zone; an invalid zone restores the system time zone. When
    // that cannot be resolved either, local time is the C library's.
    void setTimeZone(const QTimeZone &zone);
    [[nodiscard]] QTimeZone timeZone() const { return m_zone; }

    // --- clock ---------------------------------------------------------------
    // One reading of the clock, as local date-time of the time zone.
    [[nodiscard]] QDateTime Now() const;
    [[nodiscard]] qint32 Today() const;
    [[nodiscard]] qint32 TodayUTC() const;
    [[nodiscard]] qint32 CurrentTime() const;
    [[nodiscard]] qint32 CurrentTimeUTC() const;
    [[nodiscard]] qint32 CurrentTimeLocal() const;
    [[nodiscard]] QString TodayString(const QString &Picture) const;
    [[nodiscard]] QString TodayStringUTC(const QString &Picture) const;
    [[nodiscard]] QString CurrentTimeString(const QString &Picture) const;
    [[nodiscard]] QString CurrentTimeStringUTC(const QString &Picture) const;
    [[nodiscard]] QString CurrentTimeStringLocal(const QString &Picture) const;
    // Local clock time as hours, minutes, seconds and milliseconds.
    void GetTime(int &H, int &M, int &S, int &U) const;
    // Today as year, month, day and weekday (0 Sunday ... 6 Saturday).
    void GetDate(int &Jahr, int &Monat, int &Tag, int &wochentag) const;
    // Whether daylight saving is in force now, and UTC minus local time in minutes.
    [[nodiscard]] bool Sommerzeit_eingestellt() const;
    [[nodiscard]] int getZeitZoneVersatz() const;
    // Milliseconds from the given local clock time to now (a time later today
    // counts as yesterday's); clamped to the 16-bit range.
    [[nodiscard]] qint16 DiffTimeMS(int H, int M, int S, int U) const;

    // --- calendar ----------------------------------------------------------
    [[nodiscard]] static bool IsLeapYear(int Year);
    [[nodiscard]] static int DaysInMonth(int Month, int Year);
    [[nodiscard]] static bool ValidDate(int Day, int Month, int Year);
    [[nodiscard]] static qint32 DMYtoDate(int Day, int Month, int Year);
    static void DateToDMY(qint32 Julian, int &Day, int &Month, int &Year);
    // 0 Sunday ... 6 Saturday; 7 for the bad date.
    [[nodiscard]] static int DayOfWeek(qint32 Julian);
    [[nodiscard]] static int DayOfWeekDMY(int Day, int Month, int Year);
    [[nodiscard]] static qint32 IncDate(qint32 Julian, int Days, int Months, int Years);
    [[nodiscard]] static qint32 IncDateWochentage(qint32 Julian, int Days);
    [[nodiscard]] static int GetKW(qint32 Julian);
    [[nodiscard]] static int GetVJahr(qint32 Julian);

    // --- time of day -------------------------------------------------------
    static void TimeToHMS(qint32 T, int &Hours, int &Minutes, int &Seconds);
    [[nodiscard]] static qint32 HMStoTime(int Hours, int Minutes, int Seconds);
    [[nodiscard]] static qint32 IncTime(qint32 T, int Hours, int Minutes, int Seconds);
    [[nodiscard]] static qint32 DecTime(qint32 T, int Hours, int Minutes, int Seconds);
    static void TimeDiff(qint32 Time1, qint32 Time2, int &Hours, int &Minutes, int &Seconds);

    // --- pictures ----------------------------------------------------------
    [[nodiscard]] QString DateToDateString(qint32 Julian, const QString &Picture) const;
    [[nodiscard]] QString DMYtoDateString(int Day, int Month, int Year, const QString &Picture) const;
    [[nodiscard]] QString TimeToTimeString(qint32 T, const QString &Picture) const;
    [[nodiscard]] QString TimeToAmPmString(qint32 T, const QString &Picture) const;
    [[nodiscard]] qint32 DateStringToDate(const QString &S, const QString &Picture) const;
    void DateStringToDMY(const QString &S, const QString &Picture, int &Day, int &Month, int &Year) const;
    [[nodiscard]] qint32 TimeStringToTime(const QString &S, const QString &Picture) const;

    // --- platform date-time values ------------------------------------------
    static void DecodeDate(const QDateTime &aDateTime, int &Year, int &Month, int &Day);
    static void DecodeTime(const QDateTime &aDateTime, int &Hour, int &Min, int &Sec, int &MSec);
    // A value without a date (time) gives the bad date (time). The parts are
    // read even when the whole value is invalid, as a local time skipped by
    // the spring change is.
    [[nodiscard]] static qint32 DateTimeToDate(const QDateTime &aDateTime);
    [[nodiscard]] static qint32 DateTimeToTime(const QDateTime &aDateTime);
    // Local date-time values; the bad date gives an invalid QDateTime.
    [[nodiscard]] static QDateTime DateUndTimeToDateTime(qint32 aDate, qint32 atime);
    [[nodiscard]] static QDateTime DateToDateTime(qint32 Julian);

    // --- sort keys ---------------------------------------------------------
    // Decimal text, or (Isam) four characters holding the number's bytes,
    // most significant first.
    [[nodiscard]] static QString DateToSortString(qint32 Julian, bool Isam);
    [[nodiscard]] static QString TimeToSortString(qint32 T, bool Isam);
    [[nodiscard]] QString VDefDatestringToSortString(const QString &s, bool Isam) const;
    [[nodiscard]] QString VDefTimestringToSortString(const QString &s, bool Isam) const;
    // 10^12 - yyyymmddhhmm of a "dd.mm.yyyy" date and an "hh:mm" time.
    [[nodiscard]] QString GetDatumESC(const QString &datum, const QString &utc) const;

    // --- typed texts -------------------------------------------------------
    [[nodiscard]] QString VervollstaendigeDatum(const QString &s) const;
    [[nodiscard]] static QString VervollstaendigeUhrzeit(const QString &s);
    [[nodiscard]] static QString DMY2YMD(const QString &s);
    [[nodiscard]] static QString YMD2DMY(const QString &s);
    [[nodiscard]] static QString H_M2HM(const QString &s);
    [[nodiscard]] static QString DatumDeutsch(const QString &s) { return s; }
    [[nodiscard]] static QString DatumConvert(const QString &s) { return s; }

    // --- waiting -------------------------------------------------------------
    // Both wait while the event loop keeps running and end early when the
    // application is told to quit (EventWait). The quit needs no passing on:
    // it ends the application's main loop as well, with its own exit code.
    static void waitms(int ms);
    static void waitms2(int ms);

private:
    [[nodiscard]] QDateTime utcNow() const;
    [[nodiscard]] QString upper(const QString &s) const;
    [[nodiscard]] QString formatDate(bool bad, int Day, int Month, int Year, int weekday, const QString &Picture) const;
    [[nodiscard]] QString formatTime(qint32 T, const QString &Picture) const;

    NowFunction m_now;
    QTimeZone m_zone;
};

inline ToDates &oDates()
{
    return ToDates::dienst();
}
