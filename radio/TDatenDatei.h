#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

    // Calls f with each line of text, trimmed, leaving out empty lines and
    // comments ('#').
    template<class F>
    static void JedeZeile(QByteArrayView text, F &&f)
    {
        qsizetype pos = 0;
        while (pos < text.size()) {
            qsizetype ende = text.indexOf('\n', pos);
            if (ende < 0)
                ende = text.size();
            const QByteArrayView zeile = text.sliced(pos, ende - pos).trimmed();
            pos = ende + 1;
            if (!zeile.isEmpty() && !zeile.startsWith('#'))
                f(zeile);
        }
    }
};
