#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The reading step the station data files share (country file, contest
// calls, DOK list): the file's bytes go to the reader; a missing or
// unreadable file, or one the reader finds nothing in, gives false and a
// German error naming the file.
class TDatenDatei
{
public:
    // `was` names what the file should hold, for the error ("Länder", "DOKs").
    static bool Lies(const QString &pfad, QString *fehler, const QString &was,
                     const std::function<bool(const QByteArray &)> &lesen);
};
