/*
 * Records which country numbers the log holds, both overall and per band, and builds the "new
 * country" or "new band" hint from them. AusRufen resolves each logged call through the country
 * file and feeds it to Fuege. Hinweis then queries both sets.
 */
#include "TGearbeiteteLaender.h"

namespace {

qint64 paar(int land, int band)
{
    // The band takes the low 8 bits and the country number sits above them. A negative number
    // still gets its own key: for example, -3 with band 5 gives -763.
    return (qint64(land) << 8) | quint8(band);
}

} // namespace

void TGearbeiteteLaender::Fuege(int landkennung, int band)
{
    if (landkennung == 0)
        return;
    m_laender.insert(landkennung);
    // Bands outside 0..255 would not fit the 8-bit slot, so such a call counts only for its
    // country.
    if (band >= 0 && band < 256)
        m_paare.insert(paar(landkennung, band));
}

bool TGearbeiteteLaender::Gearbeitet(int landkennung, int band) const
{
    return band >= 0 && band < 256 && m_paare.contains(paar(landkennung, band));
}

TGearbeiteteLaender TGearbeiteteLaender::AusRufen(const TLaenderDatei &laender, const QList<RufBand> &rufe)
{
    TGearbeiteteLaender g;
    for (const RufBand &r : rufe)
        g.Fuege(TLaenderDatei::Landkennung(laender.Suche(r.ruf)), r.band);
    return g;
}

QString TGearbeiteteLaender::Hinweis(const TLaenderDatei &laender, const TLaenderDatei::Treffer &land, int band) const
{
    const int kennung = TLaenderDatei::Landkennung(land);
    if (kennung == 0)
        return {};
    if (!Gearbeitet(kennung))
        return QStringLiteral("Neues Land!");
    if (band == kKeinBand || Gearbeitet(kennung, band))
        return {};
    const QString name = land.nDXCC > 0 ? laender.Landname(land.nDXCC) : land.sName;
    return QStringLiteral("Neues Band für ") + (name.isEmpty() ? land.sName : name);
}
