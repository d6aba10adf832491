#pragma once

#include "TLaenderDatei.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

// Which countries the log holds on which band, for the hint "Neues Land!" /
// "Neues Band für Japan" while a call is typed. A country is an entity number
// (TLaenderDatei::Landkennung): a WAE-only entity counts as the entity whose
// number it carries.
class TGearbeiteteLaender
{
public:
    static constexpr int kKeinBand = -1;

    // A call of the log and its band (index in the band table, kKeinBand when
    // the frequency lies outside every band).
    struct RufBand
    {
        QString ruf;
        int band = kKeinBand;
    };

    void Fuege(int landkennung, int band);
    // The pairs of every call of the log that the country file knows.
    [[nodiscard]] static TGearbeiteteLaender AusRufen(const TLaenderDatei &laender, const QList<RufBand> &rufe);

    [[nodiscard]] bool Gearbeitet(int landkennung) const { return m_laender.contains(landkennung); }
    [[nodiscard]] bool Gearbeitet(int landkennung, int band) const;

    // "Neues Land!" when the country is not in the log; "Neues Band für
    // <country>" when it is, but not on this band (kKeinBand: no band hint);
    // empty otherwise or without an entity. The country is named as the
    // entity it counts as.
    [[nodiscard]] QString Hinweis(const TLaenderDatei &laender, const TLaenderDatei::Treffer &land, int band) const;

private:
    QSet<int> m_laender;
    QSet<qint64> m_paare; // landkennung << 8 | band
};
