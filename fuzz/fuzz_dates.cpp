// The date and time readers: any text under any picture, the typed-text
// completions and the sort keys. A date that reads as valid under the
// program's own picture writes and reads back as the same day.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ToDates &d = Fuzz::dates();
    Fuzz::Input in(data, size);
    // The first byte is the mode: bit 0 makes all three texts raw UTF-16 units instead of UTF-8,
    // and bit 1 goes to both sort-string calls. The picture and s are then split off at 0xFF
    // bytes, and t takes whatever is left.
    const uint8_t mode = in.byte();
    const bool raw = mode & 1;
    const QString picture = Fuzz::text(in.chunk(), raw);
    const QString s = Fuzz::text(in.chunk(), raw);
    const QString t = Fuzz::text(in.rest(), raw);

    const qint32 datum = d.DateStringToDate(s, picture);
    Fuzz::require(datum == ToDates::BadDate || (datum >= ToDates::MinDate && datum <= ToDates::MaxDate),
                  "a date is bad or in range");
    // These start at zero, so DMYtoDateString below gets defined values whatever DateStringToDMY
    // writes into them.
    int day = 0, month = 0, year = 0;
    d.DateStringToDMY(s, picture, day, month, year);
    const qint32 zeit = d.TimeStringToTime(s, picture);
    Fuzz::require(zeit == ToDates::BadTime || (zeit >= 0 && zeit < ToDates::SecondsInDay),
                  "a time is bad or within the day");
    (void)d.DateToDateString(datum, picture);
    (void)d.TimeToTimeString(zeit, picture);
    (void)d.TimeToAmPmString(zeit, picture);
    (void)d.DMYtoDateString(day, month, year, picture);

    // Only these two fixed pictures are held to a round trip; under the fuzzed picture, only the
    // range checks above must hold.
    for (const QString &pic : {QStringLiteral("dd.mm.yyyy"), QStringLiteral("yyyymmdd")}) {
        const qint32 j = d.DateStringToDate(s, pic);
        if (j != ToDates::BadDate)
            Fuzz::require(d.DateStringToDate(d.DateToDateString(j, pic), pic) == j, "a read date writes back");
    }
    for (const QString &pic : {QStringLiteral("hh:mm"), QStringLiteral("hhmm")}) {
        const qint32 z = d.TimeStringToTime(s, pic);
        // Reading back drops the seconds. For example, z = 45296 (12:34:56) must come back as
        // 45296 - 56 = 45240, which is 12:34.
        if (z != ToDates::BadTime)
            Fuzz::require(d.TimeStringToTime(d.TimeToTimeString(z, pic), pic) == z - z % 60, "a read time writes back");
    }

    (void)d.VervollstaendigeDatum(s);
    (void)ToDates::VervollstaendigeUhrzeit(s);
    (void)ToDates::DMY2YMD(s);
    (void)ToDates::YMD2DMY(s);
    (void)ToDates::H_M2HM(s);
    (void)d.VDefDatestringToSortString(s, mode & 2);
    (void)d.VDefTimestringToSortString(t, mode & 2);
    (void)d.GetDatumESC(s, t);
    return 0;
}
