#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <functional>

// Reads an ADIF file (.adi) record by record, on its bytes.
//
// - The header (text and tags up to <EOH>) is optional; its fields are dropped.
// - Tags in any case: <NAME:LEN>, <NAME:LEN:TYPE>, <EOR>, <EOH>. Text between
//   tags is ignored, and so is a tag without a length other than <EOR>/<EOH>.
// - Encoding: UTF-8 with or without BOM (a file that is well-formed UTF-8),
//   UTF-16 with BOM, else Windows-1252.
// - Lengths in a UTF-8 file may count bytes, UTF-16 units or code points;
//   where the readings differ, the one after which the next tag (or the end)
//   follows wins.
// - A record that cannot be read is reported with its number and a German
//   reason, and reading goes on after its <EOR>: a length past the end of
//   the file, a tag without '>', a field longer than kMaxFeldLaenge, a NUL
//   byte in a value, a last record without <EOR>. Every step moves forward,
//   so any input ends in time linear in its size.
class TADIFLeser
{
public:
    enum class Kodierung { Windows1252, Utf8 };
    // Longer values are refused: no field of a QSO needs more.
    static constexpr qsizetype kMaxFeldLaenge = 1024 * 1024;
    // Tag names and lengths are short; a longer run is no tag (and keeps
    // every look-ahead bounded).
    static constexpr qsizetype kMaxName = 64;
    static constexpr qsizetype kMaxZiffern = 18;
    // Letters, digits and '_' (the bytes of a tag name), looked up: called
    // for every byte of every tag.
    [[nodiscard]] static bool IstNamenZeichen(unsigned char c) { return kNamenZeichen[c]; }

    struct Feld
    {
        QByteArrayView name; // as written, any case
        QByteArrayView wert; // the value's bytes in the file's encoding
    };
    struct Satz
    {
        int nummer = 0; // 1-based, counting readable and unreadable records
        QVarLengthArray<Feld, 32> felder;
    };
    struct Fehler
    {
        int nummer = 0;
        QString grund;
    };

    explicit TADIFLeser(QByteArray bytes);

    [[nodiscard]] Kodierung kodierung() const { return m_kodierung; }
    // The decoded text of a value.
    [[nodiscard]] QString text(QByteArrayView wert) const;
    // The same appended to ziel (no text of its own for each value).
    void haengeTextAn(QString &ziel, QByteArrayView wert) const;

    // Walks the whole file: satz for each readable record, fehler for each
    // one that cannot be read, in file order. The views of a Satz live as
    // long as the reader.
    void lies(const std::function<void(const Satz &)> &satz, const std::function<void(const Fehler &)> &fehler);

    // The same step by step: beginne() passes the header; each liesSatz()
    // reads from position() through the next record and reports it (or
    // reaches the end, reporting a last record without <EOR>).
    void beginne();
    [[nodiscard]] bool amEnde() const { return m_pos >= m_bytes.size(); }
    void liesSatz(const std::function<void(const Satz &)> &satz, const std::function<void(const Fehler &)> &fehler);
    [[nodiscard]] qsizetype position() const { return m_pos; }
    // No header can start any more from position(): a record read from there
    // by other means is read as liesSatz() would read it.
    [[nodiscard]] bool kopfVorbei() const { return m_kopfVorbei || m_saetze > 0; }
    // Counts a record read by other means from position() to ende (after its
    // <EOR>); its number.
    int uebernimm(qsizetype ende);
    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }
    // Where a value of this length from start ends (start + laenge must lie
    // within the file): in a UTF-8 file with bytes above 0x7F in it, the
    // reading (bytes, UTF-16 units, code points) after which a tag follows.
    [[nodiscard]] qsizetype wertEnde(qsizetype start, qsizetype laenge) const;

    // After lies(): records met (readable and not), and whether anything of
    // ADIF was found at all (a header end, a record or a broken tag).
    [[nodiscard]] int saetze() const { return m_saetze; }
    [[nodiscard]] bool adifGefunden() const { return m_adifGefunden; }
    // While lies() runs: the bytes read up to the end of the record last
    // reported, of groesse() (for a progress display).
    [[nodiscard]] qsizetype stand() const { return m_stand; }
    [[nodiscard]] qsizetype groesse() const { return m_bytes.size(); }

    // Case-insensitive comparison of a tag name with an upper-case ASCII name.
    [[nodiscard]] static bool nameIst(QByteArrayView name, QByteArrayView gross);

private:
    static constexpr std::array<bool, 256> kNamenZeichen = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const int k = c | 0x20;
            t[size_t(c)] = (k >= 'a' && k <= 'z') || (c >= '0' && c <= '9') || c == '_';
        }
        return t;
    }();

    bool folgtTag(qsizetype pos) const;
    qsizetype nachEOR(qsizetype ab) const;
    qsizetype nachEOH(qsizetype ab) const;

    QByteArray m_bytes;
    qsizetype m_start = 0; // after the mark
    Kodierung m_kodierung = Kodierung::Windows1252;
    int m_saetze = 0;
    bool m_adifGefunden = false;
    qsizetype m_stand = 0;
    qsizetype m_pos = 0;
    bool m_kopfVorbei = false;
};
