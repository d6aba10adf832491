/*
 * Maps one flat row index onto up to three stacked sections: offers with their "Vorschlag" header,
 * the history with an optional "bisherige Werte" header, and an optional second group whose header
 * is the given text. No row objects are stored; text and istGruppe peel off each section's row
 * count in turn, and rowCount adds them up.
 */
#include "TAppComboAuswahlModel.h"

namespace {
const QString kBisherige = QStringLiteral("bisherige Werte");
const QString kVorschlag = QStringLiteral("Vorschlag");
} // namespace

void TAppComboAuswahlModel::SetzeVorschlaege(const QStringList &werte)
{
    // Equal lists skip the reset, so the open list keeps its scroll position and selection.
    if (werte == m_vorschlaege)
        return;
    beginResetModel();
    m_vorschlaege = werte;
    endResetModel();
}

TAppComboAuswahlModel::TAppComboAuswahlModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void TAppComboAuswahlModel::Fuelle(const QStringList &werte, bool mitErsterGruppe, const QString &zwischenueberschrift,
                                   const QStringList &werte2, bool mitZweiterGruppe)
{
    beginResetModel();
    m_werte = werte;
    m_kopf1 = mitErsterGruppe;
    m_zwischen = zwischenueberschrift;
    m_werte2 = werte2;
    m_zweite = mitZweiterGruppe;
    endResetModel();
}

int TAppComboAuswahlModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Example: two offers, header, three values, second group with two values gives 3 + 1 + 3 + 1
    // + 2 = 10 rows.
    qsizetype n = vorschlagZeilen() + (m_kopf1 ? 1 : 0) + m_werte.size();
    if (m_zweite)
        n += 1 + m_werte2.size();
    return int(n);
}

QString TAppComboAuswahlModel::text(int row) const
{
    if (row < 0)
        return {};
    // The offers take v rows: the header at row 0 and the values at 1..v-1; two offers give v = 3.
    if (const int v = vorschlagZeilen(); v > 0) {
        if (row == 0)
            return kVorschlag;
        if (row < v)
            return m_vorschlaege.at(row - 1);
        row -= v;
    }
    if (m_kopf1) {
        if (row == 0)
            return kBisherige;
        --row;
    }
    if (row < m_werte.size())
        return m_werte.at(row);
    row -= int(m_werte.size());
    if (!m_zweite)
        return {};
    if (row == 0)
        return m_zwischen;
    --row;
    return row < m_werte2.size() ? m_werte2.at(row) : QString();
}

bool TAppComboAuswahlModel::istGruppe(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    if (const int v = vorschlagZeilen(); v > 0) {
        if (row < v)
            return row == 0;
        row -= v;
    }
    if (m_kopf1 && row == 0)
        return true;
    // The second header follows the first header, if any, and all first-group values.
    return m_zweite && row == (m_kopf1 ? 1 : 0) + m_werte.size();
}

QVariant TAppComboAuswahlModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case TextRolle:
        return text(index.row());
    case GruppeRolle:
        return istGruppe(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> TAppComboAuswahlModel::roleNames() const
{
    return {{TextRolle, "wert"}, {GruppeRolle, "gruppe"}};
}
