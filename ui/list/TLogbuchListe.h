#pragma once

#include "TLaenderDatei.h"
#include "TLogbuch.h"
#include "TQSO.h"
#include "TQSOFilter.h"
#include "TextFile.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <vector>

// The items of the logbook list: one row per line of "logbuch.csv", newest
// first (row 0 is the last line). Loading keeps the file's bytes and where
// each line starts; the 14 fields of a line are read only when a row is
// asked for, so a large logbook opens in about the time its bytes take to
// read and costs little more memory than the file.
//
// Roles: text1 ... text14 (the fields, as the field reader gives them, for
// display: a value longer than kAnzeigeLaenge is cut there), felder (all 14
// display values as one list, one call per row), tag (the 0-based line),
// land, qso, satz (the row read aloud).
// Werte() gives the full 14 values that identify the QSO in the file.
//
// A search text (setFilter) keeps only the QSOs it lets pass (TQSOFilter):
// the rows are then the numbers of those lines, newest first, found on the
// bytes held; a load applies the search again.
class TLogbuchListe : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by TQSOListe")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Lines of the file as loaded, also while a search hides some.
    Q_PROPERTY(int gesamt READ gesamt NOTIFY countChanged)

public:
    enum Rolle {
        RolleText1 = Qt::UserRole + 1,
        RolleText14 = RolleText1 + TLogbuch::kFelder - 1,
        RolleFelder,
        RolleTag,
        // The entity of the row's call (empty without country data).
        RolleLand,
        // The row as a named QSO (TQSO), its values as shown.
        RolleQSO,
        // The row as one sentence for a screen reader (Satz).
        RolleSatz,
    };
    enum class Ladeergebnis { Geladen, Fehlt, Lesefehler };

    // A value shown in a row is cut to this many UTF-16 units: a text item
    // would lay out a megabyte-long value on every scroll.
    static constexpr int kAnzeigeLaenge = 300;

    explicit TLogbuchListe(QObject *parent = nullptr);

    // Reads the file at pfad into the list: rows beyond the new count are
    // removed or added, the others change their data. A missing file
    // or one that cannot be read leaves the list as it was; *fehler then gets
    // a German text for the unreadable file.
    Ladeergebnis Lade(const QString &pfad, QString *fehler = nullptr);
    // Empties the list.
    void Leere();
    // The country file the rows' entities come from (null: none); the rows
    // that exist show it at once.
    void SetzeLaender(std::shared_ptr<const TLaenderDatei> laender);

    // The search text; the rows follow it at once. Returns whether the
    // rows may have changed (the text differs).
    bool setFilter(const QString &text);
    [[nodiscard]] const QString &filter() const { return m_filter.text(); }
    // The entity look-up for Land: terms of the search (TQSOFilter). A
    // search in force with such a term is applied again: it may have been
    // typed before the country data was there.
    void setLandVon(TQSOFilter::LandVon landVon);
    // A search with at least one term is in force.
    [[nodiscard]] bool gefiltert() const { return !m_filter.leer(); }
    [[nodiscard]] int gesamt() const { return int(Zeilen()); }
    // The row that shows line tag; -1 when no row does.
    [[nodiscard]] int RowZuTag(int tag) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The 14 values of a row exactly as the field reader gives them (empty
    // list for a row out of range).
    [[nodiscard]] Q_INVOKABLE QStringList Werte(int row) const;
    // The same as a QSO (not there for a row out of range).
    [[nodiscard]] Q_INVOKABLE TQSO QSO(int row) const;
    // The 0-based line of a row in the file as loaded; -1 out of range.
    [[nodiscard]] Q_INVOKABLE int Tag(int row) const;
    // Field n (1..14) of a row, full length.
    [[nodiscard]] Q_INVOKABLE QString Feld(int row, int n) const;

    // A QSO as a screen reader reads a row: "DL1ABC, 12.12.2026, 12:34 UTC,
    // 14,074 MHz, SSB, 59", then what else it has (report received, name,
    // QTH, the entity); empty values are left out.
    [[nodiscard]] static QString Satz(const TQSO &q, const QString &land = {});

    // Bytes held for the open list (file bytes, line starts, parsed rows).
    [[nodiscard]] qsizetype Speicherbedarf() const;

Q_SIGNALS:
    void countChanged();

private:
    using Felder = std::array<QString, TLogbuch::kFelder>;
    struct Zwischenspeicher
    {
        qsizetype line = -1;
        Felder felder;
    };

    [[nodiscard]] QString Zeile(qsizetype line) const;
    [[nodiscard]] const Felder &Geparst(int row) const;
    void LeereZwischenspeicher();
    // The line a row shows; -1 for a row beyond the content.
    [[nodiscard]] qsizetype Linie(int row) const;
    // The lines the search lets pass, newest first.
    [[nodiscard]] std::vector<qint32> Treffer() const;
    // The rows change to anzahl: the rows both counts have change their
    // data, the others are removed or added at the end.
    void Umstellen(int anzahl);

    struct Inhalt
    {
        // The file's bytes; a UTF-16 file is decoded once into text instead
        // (its line breaks are 16-bit units).
        QByteArray bytes;
        qsizetype bom = 0; // length of the byte-order mark at the start of bytes
        QString text;
        TextFile::Encoding encoding = TextFile::Encoding::Windows1252;
        // Start of every line in bytes (or text), then the end of the data.
        std::vector<qsizetype> start{0};
    };
    void Uebernimm(Inhalt &&neu);
    [[nodiscard]] qsizetype Zeilen() const { return qsizetype(m_inhalt.start.size()) - 1; }

    Inhalt m_inhalt;
    TQSOFilter m_filter;
    std::shared_ptr<const TLaenderDatei> m_laender;
    TQSOFilter::LandVon m_landVon;
    // With a search in force: the line of every row.
    std::vector<qint32> m_treffer;
    // What the search reads of each line (bytes only), from the first search
    // until the content changes.
    mutable std::unique_ptr<TQSOFilter::Spalten> m_spalten;
    // Rows reported; differs from the content's rows only while a load or
    // a search changes the count.
    int m_anzahl = 0;
    // Lines parsed lately; a view asks for the same rows again and again.
    static constexpr int kZwischen = 128;
    mutable std::array<Zwischenspeicher, kZwischen> m_zwischen;
};
