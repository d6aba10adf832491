#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>

// The logbook store: "logbuch.csv" in the data directory, one QSO per line,
// 14 fields separated by ';' (no quoting, CR LF after every line, the
// encoding found when reading is kept on writing).
//
// A QSO is passed as a QStringList of its 14 texts in this order:
//     Call, Datum, UTC, Mode, Freq, RSTs, RSTr, Name, QTH, Loc, DOK,
//     Bemerkung, MeinCall, MeinLoc
// (indices kCall ... kMeinLoc; TQSO carries them by name and gives this
// list with Werte()). A shorter list counts as filled up with empty texts,
// entries after the 14th are ignored.
//
// Nothing is cached: every operation reads the whole file and, when it
// changes something, writes it back whole and atomically. A failed write is
// reported through ErrorReport and the operation returns a failure result;
// the old file stays as it was. Needs oStrings() (the field reader).
//
// The program's logbook is one store object, owned by AppServices and
// reached through oLogbuch(): every write the program makes goes through it,
// and it signals each successful write (on the thread that wrote), so the
// call index and the statistics follow the file without reading it again.
// Tests and tools may make a store of their own on another folder.
class TLogbuch : public QObject
{
    Q_OBJECT

public:
    enum Feld {
        kCall,
        kDatum,
        kUTC,
        kMode,
        kFreq,
        kRSTs,
        kRSTr,
        kName,
        kQTH,
        kLoc,
        kDOK,
        kBemerkung,
        kMeinCall,
        kMeinLoc,
        kFelder // 14
    };
    // Results of HaengeQSOAn / ErsetzeQSO besides a line count.
    static constexpr int kNichtGefunden = -1;
    static constexpr int kSchreibfehler = -2;

    // Data directory from oSetups().
    explicit TLogbuch(QObject *parent = nullptr);
    // Works in the given data directory (a "/" is appended when missing).
    explicit TLogbuch(const QString &dirDaten, QObject *parent = nullptr);
    ~TLogbuch() override;

    // The program's store (AppServices registers it); stops the program
    // with a message when there is none.
    [[nodiscard]] static TLogbuch &Programm();
    // Registers the program's store; nullptr removes it.
    static void SetzeProgramm(TLogbuch *logbuch);

    [[nodiscard]] QString Pfad() const { return m_pfad; }

    // All lines of the file; exists false (and no lines) when there is no
    // file or it cannot be read.
    [[nodiscard]] QStringList LadeLogbuchZeilen(bool &exists) const;
    // The same file as its bytes, mark included (TextFile::detect tells the
    // encoding): no string per line; TextFile::nextLine walks the lines.
    [[nodiscard]] QByteArray LadeLogbuchBytes(bool &exists) const;

    // Every ';' replaced by ','.
    [[nodiscard]] static QString OhneSemikolon(const QString &s);

    // The text a field is stored as: OhneSemikolon, and for the few texts
    // the field reader would not give back as written, neutralised so that
    // the stored line always reads back as Lesewert of each text:
    // - CR and LF become blanks (they would split the record);
    // - when a double quote opens or closes the trimmed text, or the text
    //   holds '","', every double quote of the text becomes a single quote
    //   (the reader strips such quotes, and '","' or '";"' switch it to
    //   quoted fields for the whole line);
    // - a broken UTF-16 surrogate becomes U+FFFD.
    // Any other text is stored exactly as OhneSemikolon gives it.
    [[nodiscard]] static QString Feldtext(const QString &s);
    // The value the stored field reads back as: Feldtext, trimmed.
    [[nodiscard]] static QString Lesewert(const QString &s);

    // The record line: the 14 Feldtext values joined by ';'.
    [[nodiscard]] static QString QSOZeile(const QStringList &felder);
    // The 14 values of a line as the field reader gives them.
    [[nodiscard]] static QStringList QSOFelder(QStringView zeile);
    // The same values as views into a line that holds no double quote (the
    // usual record line), split in one pass without copying; false, and
    // felder untouched, for a line with a double quote, which only QSOFelder
    // reads.
    static bool QSOFelderOhneQuotes(QStringView zeile, std::array<QStringView, kFelder> &felder);
    // The same on the bytes of a Windows-1252 or UTF-8 line (';', '"' and
    // blanks are single bytes there), so a file's lines need no decoding.
    static bool QSOFelderOhneQuotes(QByteArrayView zeile, std::array<QByteArrayView, kFelder> &felder);

    // Index of the line holding the QSO with these 14 values, searching from
    // the last line up (of identical lines the later one wins); -1 when none.
    [[nodiscard]] static int FindeQSOZeile(const QStringList &zeilen, const QStringList &werte);
    // Whether the file holds the QSO with these 14 values, as FindeQSOZeile
    // on its lines says, found on the file's bytes; exists false when there
    // is no file or it cannot be read.
    [[nodiscard]] bool EnthaeltQSO(const QStringList &werte, bool &exists) const;

    // Appends a record line (creating the file); the new number of lines, or
    // kSchreibfehler.
    int HaengeQSOAn(const QString &zeile);
    // Appends several record lines in one write (creating the file), so a
    // large import replaces the file once: the new number of lines, or
    // kSchreibfehler (the file stays as it was). One QSOsAngehaengt tells
    // of all lines. Nothing to append writes nothing.
    int HaengeQSOsAn(const QStringList &zeilen);
    // The same with the lines as bytes: every line, none with a line break,
    // in Windows-1252 or (utf8) UTF-8 without mark, each followed by CR LF.
    // They are written as they are when the file is written in that
    // encoding, and decoded only where texts are needed (another encoding,
    // a listener of QSOsAngehaengt).
    int HaengeQSOsAn(QByteArrayView zeilen, bool utf8);
    // Replaces the line of the stored QSO (identified by its 14 values as
    // read) with a new record line: the number of lines, kNichtGefunden
    // (nothing written), or kSchreibfehler.
    int ErsetzeQSO(const QStringList &werte, const QString &neueZeile);
    // Removes the line of the stored QSO; false when not found (nothing
    // written) or the write failed.
    bool LoescheQSOZeile(const QStringList &werte);

    // What undoing a delete or a change needs: the old line as it was
    // stored, where it stood and the lines around it.
    struct Rueckgaengig
    {
        enum Art { Nichts, Geloescht, Geaendert };
        Art art = Nichts;
        int zeile = -1; // 0-based line the QSO had
        QString altText; // the old line
        QByteArray altBytes; // its bytes as stored (no break); empty for a UTF-16 file
        int encoding = 0; // TextFile::Encoding of the file then
        QString neueZeile; // after a change: the line stored in its place
        bool hatVorher = false; // the line above, by its 14 values
        QStringList vorher;
        bool hatNachher = false; // the line below
        QStringList nachher;
    };
    // The text when the place of the old line cannot be found any more.
    static const QString kRueckgaengigNichtMoeglich;
    // As ErsetzeQSO / LoescheQSOZeile; on success r holds what undoing needs
    // (cleared otherwise).
    int ErsetzeQSO(const QStringList &werte, const QString &neueZeile, Rueckgaengig &r);
    bool LoescheQSOZeile(const QStringList &werte, Rueckgaengig &r);
    // Puts the old line back, byte for byte, where it was: at its line when
    // the lines around it are still there, else next to its neighbours found
    // by their 14 values; a change is undone on the changed line. The number
    // of lines; kNichtGefunden (nothing written, fehler =
    // kRueckgaengigNichtMoeglich) when the place is gone; kSchreibfehler.
    // A record is used once: r is cleared when the old line is back, so a
    // second call cannot put it in twice.
    int MacheRueckgaengig(Rueckgaengig &r, QString &fehler);

    // Puts these bytes in place of the whole logbook (a restored backup),
    // in one atomic write, and signals LogbuchErsetzt. The number of lines
    // afterwards, or kSchreibfehler with fehler set (the file stays as it
    // was).
    int ErsetzeLogbuch(const QByteArray &bytes, QString &fehler);
    // What taking back a bulk append needs: the file's bytes before it
    // (warDa false: there was no file) and a fingerprint of the file as the
    // append left it.
    struct Anhang
    {
        bool gueltig = false;
        bool warDa = false;
        QByteArray vorher;
        QByteArray nachherHash; // SHA-256 of the whole file after the append
        int ersteZeile = 0; // 0-based line of the first appended QSO
        int zeilen = 0; // lines appended
    };
    // As HaengeQSOsAn; on success with lines appended r holds what taking
    // them back needs (cleared otherwise).
    int HaengeQSOsAn(const QStringList &zeilen, Anhang &r);
    int HaengeQSOsAn(QByteArrayView zeilen, bool utf8, Anhang &r);
    // Puts the file back byte for byte as it was before that append (no
    // file when there was none), but only while it is still exactly the file
    // the append wrote: the number of lines; kNichtGefunden (nothing
    // written, fehler = kRueckgaengigNichtMoeglich) when it changed since;
    // kSchreibfehler (reported, file unchanged). r is used once.
    int NimmAnhangZurueck(Anhang &r, QString &fehler);

    // Called before every write of a logbook file, on the writing thread
    // (the daily backup). One hook; an empty function removes it.
    using VorDemSchreiben = std::function<void(const QString &pfad)>;
    static void SetzeVorDemSchreiben(VorDemSchreiben hook);

    // Number of lines (an empty file has 0); exists false when there is no
    // file or it cannot be read.
    [[nodiscard]] int ZaehleQSO(bool &exists) const;

    // A successful write as the listeners take it one line at a time (a
    // bulk append is one Angehaengt per line).
    struct Schreibvorgang
    {
        enum Art { Angehaengt, Ersetzt, Geloescht, Eingefuegt };
        Art art = Angehaengt;
        int zeile = 0; // 0-based line appended, replaced, removed or inserted
        QString neueZeile; // the line as stored (append, replace, insert)
        int anzahl = 0; // number of lines after the write
    };

Q_SIGNALS:
    // Each successful write, on the thread that wrote; zeile is 0-based,
    // neueZeile the line as stored, anzahl the number of lines afterwards.
    // A QSO appended at the end (HaengeQSOAn).
    void QSOAngehaengt(int zeile, const QString &neueZeile, int anzahl);
    // Several QSOs appended in one write (HaengeQSOsAn), from ersteZeile on.
    void QSOsAngehaengt(int ersteZeile, const QStringList &neueZeilen, int anzahl);
    // A stored QSO changed in place (ErsetzeQSO, undoing a change).
    void QSOGeaendert(int zeile, const QString &neueZeile, int anzahl);
    // A stored QSO removed (LoescheQSOZeile).
    void QSOGeloescht(int zeile, int anzahl);
    // A line put back at a position (undoing a delete).
    void QSOEingefuegt(int zeile, const QString &neueZeile, int anzahl);
    // The whole file was replaced (ErsetzeLogbuch): anything kept about its
    // lines is void.
    void LogbuchErsetzt(int anzahl);
    // The QSOs of a bulk append taken back (NimmAnhangZurueck): entfernt
    // lines from ersteZeile on are gone, anzahl lines remain.
    void QSOsEntfernt(int ersteZeile, int entfernt, int anzahl);

private:
    int haengeAn(const QString &neu);
    // The bulk appends: the lines as texte, or (texte null) as kodiert.
    int haengeVieleAn(const QStringList *texte, QByteArrayView kodiert, bool kodiertUtf8, Anhang *r);
    [[nodiscard]] bool gehoert(Schreibvorgang::Art art) const;
    void melde(Schreibvorgang::Art art, int zeile, const QString &neu, int anzahl);

    QString m_pfad;
    // One write at a time: an import writes from a worker thread while the
    // screen thread may save a QSO.
    mutable QRecursiveMutex m_schreiben;
};

// The program's logbook store.
inline TLogbuch &oLogbuch()
{
    return TLogbuch::Programm();
}
