#include "TLogLaender.h"

#include "TLogbuch.h"
#include "TRufIndex.h"

QList<TGearbeiteteLaender::RufBand> TLogLaender::RufeUndBaender(const QStringList &zeilen)
{
    QList<TGearbeiteteLaender::RufBand> out;
    out.reserve(zeilen.size());
    for (const QString &zeile : zeilen) {
        const QStringList f = TLogbuch::QSOFelder(zeile);
        const QString ruf = f.value(TLogbuch::kCall).trimmed();
        if (ruf.isEmpty())
            continue;
        out.push_back({ruf, TRufIndex::BandAusFrequenz(f.value(TLogbuch::kFreq))});
    }
    return out;
}

TGearbeiteteLaender TLogLaender::Gearbeitet(const TLaenderDatei &laender, const TLogbuch &logbuch)
{
    bool exists = false;
    return TGearbeiteteLaender::AusRufen(laender, RufeUndBaender(logbuch.LadeLogbuchZeilen(exists)));
}
