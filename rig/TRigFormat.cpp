/*
 * Stateless helpers that turn Hamlib readings into the logbook entry's mode, its MHz text and a
 * heading.
 */
#include "TRigFormat.h"

#include <QHash>

#include <cmath>

QString TRigFormat::ModeAusHamlib(const QString &hamlibMode, const QString &datenmode)
{
    static const QHash<QString, QString> tabelle = {
        {QStringLiteral("USB"), QStringLiteral("SSB")},   {QStringLiteral("LSB"), QStringLiteral("SSB")},
        {QStringLiteral("CW"), QStringLiteral("CW")},     {QStringLiteral("CWR"), QStringLiteral("CW")},
        {QStringLiteral("AM"), QStringLiteral("AM")},     {QStringLiteral("SAM"), QStringLiteral("AM")},
        {QStringLiteral("DSB"), QStringLiteral("AM")},    {QStringLiteral("FM"), QStringLiteral("FM")},
        {QStringLiteral("FMN"), QStringLiteral("FM")},    {QStringLiteral("WFM"), QStringLiteral("FM")},
        {QStringLiteral("RTTY"), QStringLiteral("RTTY")}, {QStringLiteral("RTTYR"), QStringLiteral("RTTY")},
    };
    // Case and surrounding spaces are ignored, so " usb " becomes "USB" and maps to "SSB". A name
    // missing from the table yields an empty string.
    const QString m = hamlibMode.trimmed().toUpper();
    // Hamlib 4.5 prints its packet FM mode as "FM-D".
    if (m == u"PKTUSB" || m == u"PKTLSB" || m == u"PKTFM" || m == u"FM-D")
        return datenmode.trimmed().isEmpty() ? QStringLiteral("FT8") : datenmode.trimmed().toUpper();
    return tabelle.value(m);
}

QString TRigFormat::FrequenzText(qint64 hz)
{
    if (hz < 0)
        return {};
    // Worked example: 14074500 Hz gives "074500", and trailing zeros are chopped down to "0745",
    // giving "14,0745". For 144300000 Hz the chopping stops at three digits, giving "144,300".
    QString nachkomma = QString::number(hz % 1000000).rightJustified(6, u'0');
    while (nachkomma.size() > 3 && nachkomma.endsWith(u'0'))
        nachkomma.chop(1);
    return QString::number(hz / 1000000) + u',' + nachkomma;
}

double TRigFormat::Richtung(double azimut, bool langerWeg)
{
    if (!std::isfinite(azimut))
        return 0.0;
    // Worked example: -90 gives an fmod of -90, and adding 360 gives 270. On the long path, 270
    // becomes 450, which folds to 90.
    double r = std::fmod(azimut + (langerWeg ? 180.0 : 0.0), 360.0);
    if (r < 0)
        r += 360.0;
    // fmod of a tiny negative value plus 360 can round to exactly 360
    return r >= 360.0 ? 0.0 : r;
}
