/*
 * Converts a QSO between its named fields and the 14 values in record order through one table of
 * member pointers, so reading and writing use the same order; AusZeile and Zeile go through
 * TLogbuch's field reader and record line.
 */
#include "TQSO.h"

#include "TLogbuch.h"

#include <array>

namespace {

// The members in record order, so position and name cannot drift apart.
constexpr std::array<QString TQSO::*, TLogbuch::kFelder> kFelder{
    &TQSO::Call, &TQSO::Datum, &TQSO::UTC, &TQSO::Mode, &TQSO::Freq,      &TQSO::RSTs,     &TQSO::RSTr,
    &TQSO::Name, &TQSO::QTH,   &TQSO::Loc, &TQSO::DOK,  &TQSO::Bemerkung, &TQSO::MeinCall, &TQSO::MeinLoc,
};

} // namespace

TQSO TQSO::AusWerten(const QStringList &werte)
{
    TQSO q;
    q.vorhanden = !werte.isEmpty();
    // For example, five values fill Call to Freq and leave the rest empty, while a list of 20
    // stops at MeinLoc.
    const int n = int(std::min<qsizetype>(werte.size(), TLogbuch::kFelder));
    for (int i = 0; i < n; ++i)
        q.*kFelder[size_t(i)] = werte.at(i);
    return q;
}

TQSO TQSO::AusZeile(QStringView zeile)
{
    return AusWerten(TLogbuch::QSOFelder(zeile));
}

QStringList TQSO::Werte() const
{
    if (!vorhanden)
        return {};
    QStringList w;
    w.reserve(TLogbuch::kFelder);
    for (QString TQSO::*f : kFelder)
        w.append(this->*f);
    return w;
}

QString TQSO::Zeile() const
{
    return TLogbuch::QSOZeile(Werte());
}
