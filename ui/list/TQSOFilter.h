#pragma once

#include "TLogbuch.h"
#include "TextFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <vector>

// The search text of the logbook list. It is split at blanks into terms; a
// QSO passes when every term matches it, and a term matches when
// - the call contains it, without regard to case, or
// - it names the band of the QSO's frequency ("20m", "70cm"; the band
//   table's short names, any case), or
// - it equals the mode, without regard to case ("CW", "ft8"), or
// - it names the QSO's year ("2024"), month ("2024-05", "05.2024",
//   "5.2024") or day ("2024-05-12", "12.05.2024").
// A term Land:"name" (quoted, as entity names hold blanks; Land:name for one
// word) is of its own kind: it matches the QSOs whose call belongs to that
// entity (DXCC), without regard to case, as the look-up given tells
// (nothing without one).
// A text without terms lets every QSO pass.
//
// The fields come as the list holds them: as bytes of the file (Windows-1252
// or UTF-8, split without decoding) or as text.
class TQSOFilter
{
public:
    // call (as in the file, trimmed) → the name of its entity; "" for none.
    using LandVon = std::function<QString(const QString &call)>;

    explicit TQSOFilter(const QString &text = QString(), LandVon landVon = {});

    [[nodiscard]] const QString &text() const { return m_text; }
    // No term: every QSO passes.
    [[nodiscard]] bool leer() const { return m_begriffe.empty(); }
    // A Land: term is among the terms (its result depends on the look-up).
    [[nodiscard]] bool hatLand() const;

    // The 14 fields as bytes of a file in the given encoding (Windows-1252
    // or UTF-8), as split by TLogbuch::QSOFelderOhneQuotes.
    [[nodiscard]] bool Passt(const std::array<QByteArrayView, TLogbuch::kFelder> &felder,
                             TextFile::Encoding encoding) const;
    // The 14 fields as text.
    [[nodiscard]] bool Passt(const std::array<QStringView, TLogbuch::kFelder> &felder) const;
    [[nodiscard]] bool Passt(const QStringList &werte) const;

    // What a search reads of each line of a Windows-1252 or UTF-8 file,
    // worked out once per content: then a search compares short texts and
    // reads date or frequency only for a term that asks, instead of taking
    // every line apart again. A line with a double quote, a call or mode
    // with bytes above 0x7F, or a mode longer than seven bytes is marked
    // langsam and must go through Passt(felder).
    struct Spalten
    {
        QByteArrayView inhalt; // the file's bytes after the mark; must outlive the columns
        TextFile::Encoding encoding = TextFile::Encoding::Windows1252;
        std::vector<quint32> callAnfang{0}; // start of each line's call in calls, then the end
        QByteArray calls; // the calls in lower case, one after the other
        std::vector<quint64> mode; // lower case, up to 7 bytes, and the length in the top byte
        struct Feld
        {
            quint32 anfang; // in inhalt
            quint32 laenge;
        };
        std::vector<Feld> datum, frequenz; // trimmed
        std::vector<quint8> langsam;
        // Read from datum and frequenz at the first search that asks (Vorbereiten).
        std::vector<qint32> datumWert; // yyyy * 10000 + mm * 100 + dd; 0 for no date
        std::vector<double> frequenzWert; // as Str2Double reads it
    };
    // Reads the dates or frequencies of s when this search asks for them
    // and they have not been read yet; before Passt(s, i).
    void Vorbereiten(Spalten &s) const;
    // Appends a line, as split by TLogbuch::QSOFelderOhneQuotes (views into
    // s.inhalt); a line with a double quote is appended with ohneQuotes false.
    static void NimmAuf(Spalten &s, const std::array<QByteArrayView, TLogbuch::kFelder> &felder, bool ohneQuotes);
    // Line i of s when it is not langsam: the same as Passt on its fields.
    [[nodiscard]] bool Passt(const Spalten &s, qsizetype i) const;

private:
    struct Begriff
    {
        QString text;
        // The term case-folded when that is all ASCII (compared on the
        // bytes then), else empty.
        QByteArray ascii;
        // Index of the band the term names in the band table; -1 for none.
        int band = -1;
        // Date the term names: year only, year and month, or a day.
        int jahr = 0;
        int monat = 0;
        int tag = 0;
        // The ASCII term in the form of Spalten::mode; 0 when no mode can equal it.
        quint64 modeKurz = 0;
        // The entity a Land: term names; empty for other terms.
        QString land;
    };
    template<typename Feld, typename Decoder>
    bool landPasst(const Begriff &b, const Feld &call, const Decoder &decode) const;

    struct Grenzen
    {
        double min, max;
    };
    [[nodiscard]] bool ImBand(double f, int i) const;

    template<typename Feld, typename Decoder, typename Frequenz>
    bool passtAlle(const Feld &call, const Feld &datum, const Feld &mode, const Feld &freq, const Decoder &decode,
                   const Frequenz &frequenzVon) const;

    QString m_text;
    std::vector<Begriff> m_begriffe;
    // The band table's limits, when a term names a band.
    std::vector<Grenzen> m_grenzen;
    LandVon m_landVon;
};
