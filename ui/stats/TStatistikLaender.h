#pragma once

#include "TStatistik.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The entities (DXCC) worked in the statistics' choice, one row each: name,
// QSOs, the first QSO and a mark for each band of the band × entity matrix.
// Sorted by name or by QSOs (most first, then by name).
class TStatistikLaender : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by TStatistikCtrl")
    Q_PROPERTY(bool nachAnzahl READ nachAnzahl WRITE setNachAnzahl NOTIFY nachAnzahlChanged)
    // The bands of the matrix' columns (short names, long waves first) and
    // the entities worked on each.
    Q_PROPERTY(QStringList baender READ baender NOTIFY geaendert)
    Q_PROPERTY(QList<int> jeBand READ jeBand NOTIFY geaendert)

public:
    enum Rolle {
        Name = Qt::UserRole + 1,
        Nummer,
        QSOs,
        ErstesDatum, // "05.03.2026", or "ohne Datum"
        ErstesUTC, // "07:09", or ""
        ErstesCall,
        ErstesBand, // "20m", or "ohne Band"
        ErstesMode,
        Marken, // list of bool, one per column of baender
    };

    explicit TStatistikLaender(QObject *parent = nullptr);

    // New figures: the rows and the matrix' columns follow them.
    void Setze(const QList<TStatistik::LandZahlen> &laender, const QList<int> &spaltenBaender,
               const QMap<int, int> &laenderJeBand);

    [[nodiscard]] bool nachAnzahl() const { return m_nachAnzahl; }
    void setNachAnzahl(bool n);
    [[nodiscard]] QStringList baender() const { return m_baenderNamen; }
    [[nodiscard]] QList<int> jeBand() const { return m_jeBand; }
    // The entity of a row (as given, in the order shown).
    [[nodiscard]] const TStatistik::LandZahlen &Land(int row) const { return m_laender.at(row); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] static QString DatumText(int datum);
    [[nodiscard]] static QString UTCText(int minuten);
    [[nodiscard]] static QString BandText(int band);

Q_SIGNALS:
    void nachAnzahlChanged();
    void geaendert();

private:
    void sortiere();

    QList<TStatistik::LandZahlen> m_laender;
    QList<int> m_spalten; // band index per column
    QStringList m_baenderNamen;
    QList<int> m_jeBand;
    bool m_nachAnzahl = false;
};
