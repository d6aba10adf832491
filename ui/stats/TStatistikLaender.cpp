/*
 * A list model of the counted entities for QML: Setze replaces the whole list together with the
 * band columns of the matrix, and sortiere orders it by name or by QSO count. Each row gives its
 * entity's first QSO as display texts and one mark per column, telling whether the entity was
 * worked on that band.
 */
#include "TStatistikLaender.h"

#include "ToBaender.h"

#include <algorithm>

TStatistikLaender::TStatistikLaender(QObject *parent)
    : QAbstractListModel(parent)
{ }

QString TStatistikLaender::DatumText(int datum)
{
    // Dates are yyyymmdd numbers, e.g. 20240305 gives "05.03.2024"; zero or below shows the
    // no-date text.
    if (datum <= 0)
        return TStatistik::kOhneDatumText;
    return QStringLiteral("%1.%2.%3")
        .arg(datum % 100, 2, 10, QLatin1Char('0'))
        .arg(datum / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(datum / 10000, 4, 10, QLatin1Char('0'));
}

QString TStatistikLaender::UTCText(int minuten)
{
    // Minutes of the day, e.g. 754 gives "12:34"; a negative value gives an empty text.
    if (minuten < 0)
        return {};
    return QStringLiteral("%1:%2")
        .arg(minuten / 60, 2, 10, QLatin1Char('0'))
        .arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

QString TStatistikLaender::BandText(int band)
{
    // An index outside the band table shows the no-band text.
    if (band < 0 || band >= kAnzBaender)
        return TStatistik::kOhneBandText;
    return oBaender().arrBaender[size_t(band)].sNameADIF;
}

void TStatistikLaender::Setze(const QList<TStatistik::LandZahlen> &laender, const QList<int> &spaltenBaender,
                              const QMap<int, int> &laenderJeBand)
{
    beginResetModel();
    m_laender = laender;
    m_spalten = spaltenBaender;
    m_baenderNamen.clear();
    m_jeBand.clear();
    // Names and counts are kept parallel to m_spalten, one per column.
    for (const int b : m_spalten) {
        m_baenderNamen.append(BandText(b));
        m_jeBand.append(laenderJeBand.value(b));
    }
    sortiere();
    endResetModel();
    Q_EMIT geaendert();
}

void TStatistikLaender::setNachAnzahl(bool n)
{
    if (n == m_nachAnzahl)
        return;
    m_nachAnzahl = n;
    // Only the order changes, yet a reset tells the view that every row may have moved.
    beginResetModel();
    sortiere();
    endResetModel();
    Q_EMIT nachAnzahlChanged();
}

void TStatistikLaender::sortiere()
{
    // The figures come by name; a stable sort keeps that order among equal counts.
    std::sort(m_laender.begin(), m_laender.end(), [](const TStatistik::LandZahlen &a, const TStatistik::LandZahlen &b) {
        const int c = QString::localeAwareCompare(a.name, b.name);
        // Equal names are ordered by entity number.
        return c != 0 ? c < 0 : a.nummer < b.nummer;
    });
    if (m_nachAnzahl) {
        std::stable_sort(
            m_laender.begin(), m_laender.end(),
            [](const TStatistik::LandZahlen &a, const TStatistik::LandZahlen &b) { return a.qsos > b.qsos; });
    }
}

int TStatistikLaender::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_laender.size());
}

QVariant TStatistikLaender::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_laender.size())
        return {};
    const TStatistik::LandZahlen &l = m_laender.at(index.row());
    switch (role) {
    // The default display role shows the name too.
    case Qt::DisplayRole:
    case Name:
        return l.name;
    case Nummer:
        return l.nummer;
    case QSOs:
        return l.qsos;
    case ErstesDatum:
        return DatumText(l.erstes.datum);
    case ErstesUTC:
        return UTCText(l.erstes.minuten);
    case ErstesCall:
        return l.erstes.call;
    case ErstesBand:
        return BandText(l.erstes.band);
    case ErstesMode:
        return l.erstes.mode;
    case Marken: {
        QVariantList m;
        m.reserve(m_spalten.size());
        // Bit b of baender marks band b; the b >= 0 check keeps the shift defined.
        for (const int b : m_spalten)
            m.append(b >= 0 && (l.baender & (quint32(1) << b)) != 0);
        return m;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> TStatistikLaender::roleNames() const
{
    // These names are the roles QML delegates read.
    return {
        {Name, "name"},
        {Nummer, "nummer"},
        {QSOs, "qsos"},
        {ErstesDatum, "erstesDatum"},
        {ErstesUTC, "erstesUTC"},
        {ErstesCall, "erstesCall"},
        {ErstesBand, "erstesBand"},
        {ErstesMode, "erstesMode"},
        {Marken, "marken"},
    };
}
