/*
 * Keeps Hamlib's full model list and the rows the view shows. setModelle and setFilter both
 * rebuild the visible rows through filtere, which resets the whole model. geladen turns true on
 * the first setModelle and stays true. Anzeige builds each model's display text.
 */
#include "TGeraetModellListe.h"

using namespace Qt::StringLiterals;

namespace {
const TGeraetModell kAus{0, {}, u"Aus"_s};
}

TGeraetModellListe::TGeraetModellListe(QObject *parent)
    : QAbstractListModel(parent)
{
    // With no models and an empty filter, the view starts with the single "Aus" row until the list
    // arrives.
    filtere();
}

void TGeraetModellListe::setModelle(const QList<TGeraetModell> &modelle)
{
    m_alle = modelle;
    filtere();
    // Only the first list emits geladenChanged; a later list just refilters.
    if (!m_geladen) {
        m_geladen = true;
        Q_EMIT geladenChanged();
    }
}

void TGeraetModellListe::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    filtere();
    Q_EMIT filterChanged();
}

void TGeraetModellListe::filtere()
{
    const QStringList woerter = m_filter.simplified().split(u' ', Qt::SkipEmptyParts);
    QList<TGeraetModell> neu;
    // A filter of blanks alone also counts as empty after simplified(), so it still shows "Aus".
    if (woerter.isEmpty())
        neu.append(kAus);
    bool zahl = false;
    // Only a single word that parses as an integer matches by number. With "1035", model 1035 is
    // shown, and so is any model whose maker and name contain "1035". With two or more words, no
    // number match is tried.
    const int nummer = woerter.size() == 1 ? woerter.first().toInt(&zahl) : 0;
    for (const TGeraetModell &m : std::as_const(m_alle)) {
        if (zahl && m.modell == nummer) {
            neu.append(m);
            continue;
        }
        const QString text = m.hersteller + u' ' + m.name;
        bool passt = true;
        // Every word must occur, ignoring case. With no words, every model passes.
        for (const QString &w : woerter)
            passt = passt && text.contains(w, Qt::CaseInsensitive);
        if (passt)
            neu.append(m);
    }
    // Models that are no longer shown vanish at once because the model is reset rather than
    // updated row by row.
    beginResetModel();
    m_sichtbar = std::move(neu);
    endResetModel();
}

QString TGeraetModellListe::Anzeige(const TGeraetModell &m)
{
    if (m.modell == 0)
        return kAus.name;
    const QString text = m.hersteller.isEmpty() ? m.name : m.hersteller + u' ' + m.name;
    return text + u" ("_s + QString::number(m.modell) + u')';
}

QString TGeraetModellListe::Anzeige(int modell) const
{
    if (modell == 0)
        return kAus.name;
    // Searches the full list, not the filtered rows, so a filter never changes the label of the
    // chosen model.
    for (const TGeraetModell &m : m_alle)
        if (m.modell == modell)
            return Anzeige(m);
    return u"Modell "_s + QString::number(modell);
}

int TGeraetModellListe::rowCount(const QModelIndex &parent) const
{
    // A flat list: no index has child rows.
    return parent.isValid() ? 0 : int(m_sichtbar.size());
}

QVariant TGeraetModellListe::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TGeraetModell &m = m_sichtbar.at(index.row());
    switch (role) {
    case ModellRolle:
        return m.modell;
    case Qt::DisplayRole:
    case AnzeigeRolle:
        return Anzeige(m);
    case HerstellerRolle:
        return m.hersteller;
    case NameRolle:
        return m.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> TGeraetModellListe::roleNames() const
{
    return {{ModellRolle, "modell"}, {AnzeigeRolle, "anzeige"}, {HerstellerRolle, "hersteller"}, {NameRolle, "name"}};
}
