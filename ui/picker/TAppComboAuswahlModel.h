#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Rows of a value picker's pop-up list: optional offers (header
// "Vorschlag" and values, not part of the history), an optional group header
// "bisherige Werte", the history values, then an optional second group
// (its header and values). Rows are computed from the lists on demand, so a
// history of 100 000 lines costs no more than the rows the view shows.
class TAppComboAuswahlModel : public QAbstractListModel
{
    Q_OBJECT
    // Reached from QML only as TAppComboBox.auswahl.
    QML_ANONYMOUS

public:
    enum Rolle { TextRolle = Qt::UserRole + 1, GruppeRolle };

    explicit TAppComboAuswahlModel(QObject *parent = nullptr);

    // Refills the list (fill step of the box).
    void Fuelle(const QStringList &werte, bool mitErsterGruppe, const QString &zwischenueberschrift,
                const QStringList &werte2, bool mitZweiterGruppe);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Offers shown above everything else; an empty list shows none.
    void SetzeVorschlaege(const QStringList &werte);
    [[nodiscard]] QStringList Vorschlaege() const { return m_vorschlaege; }

    // Text and kind of one row (for the picker and tests).
    [[nodiscard]] QString text(int row) const;
    [[nodiscard]] bool istGruppe(int row) const;

private:
    [[nodiscard]] int vorschlagZeilen() const { return m_vorschlaege.isEmpty() ? 0 : 1 + int(m_vorschlaege.size()); }

    QStringList m_vorschlaege;
    QStringList m_werte;
    QStringList m_werte2;
    QString m_zwischen;
    bool m_kopf1 = false;
    bool m_zweite = false;
};
