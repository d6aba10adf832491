#pragma once

#include "TGeraetModelle.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// Hamlib's models of one kind for the settings drawer, filtered by what the
// user types (every word must occur in maker or name, or the number is the
// model's). The first row is always "Aus" (model 0) while the filter is empty.
class TGeraetModellListe : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the device settings")
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool geladen READ geladen NOTIFY geladenChanged)

public:
    enum Rolle { ModellRolle = Qt::UserRole + 1, AnzeigeRolle, HerstellerRolle, NameRolle };

    explicit TGeraetModellListe(QObject *parent);

    void setModelle(const QList<TGeraetModell> &modelle);
    [[nodiscard]] bool geladen() const { return m_geladen; }
    [[nodiscard]] const QString &filter() const { return m_filter; }
    void setFilter(const QString &filter);

    // "Yaesu FT-991 (1035)", "Aus" for 0, the bare number for a model
    // Hamlib does not list.
    [[nodiscard]] QString Anzeige(int modell) const;
    [[nodiscard]] static QString Anzeige(const TGeraetModell &m);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void filterChanged();
    void geladenChanged();

private:
    void filtere();

    QList<TGeraetModell> m_alle;
    QList<TGeraetModell> m_sichtbar;
    QString m_filter;
    bool m_geladen = false;
};
