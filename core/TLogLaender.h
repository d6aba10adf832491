#pragma once

#include "TGearbeiteteLaender.h"
#include "TLaenderDatei.h"

#include <QList>
#include <QStringList>

class TLogbuch;

// The countries of the own log, for "Neues Land!" / "Neues Band für …": every
// QSO's full call (with its portable prefix, which the call index leaves out)
// and its band from the frequency as the call index finds it. Needs
// oStrings() and oBaender(); reads the file, so callers run it off the
// screen thread.
class TLogLaender
{
public:
    // The (call, band) pairs of logbook lines; lines without a call are left out.
    [[nodiscard]] static QList<TGearbeiteteLaender::RufBand> RufeUndBaender(const QStringList &zeilen);
    // The same pairs of a logbook file's bytes (mark included), without a
    // text per line: a line is decoded only when it holds a double quote or,
    // in a UTF-8 file, bytes above 0x7F.
    [[nodiscard]] static QList<TGearbeiteteLaender::RufBand> RufeUndBaender(const QByteArray &logbuch);
    [[nodiscard]] static TGearbeiteteLaender Gearbeitet(const TLaenderDatei &laender, const TLogbuch &logbuch);
};
