/*
 * Exercises TLogbuch in two layers: the record line (how a QSO's fields are turned into one
 * semicolon-separated line, neutralised and read back) and the file store (append, change, delete,
 * undo, count, search, encoding and failure handling). Seeded generators (Erzeuger,
 * Zufallslogbuch) feed property tests, so every failing run repeats exactly. Zeilenreferenz is a
 * slow model that decodes and rewrites the whole file on each step, and the byte-level store must
 * match it byte for byte. QtTest calls init and cleanup around every test function and every data
 * row, so each gets a fresh temporary directory. Fehlerfang redirects ErrorReport so that tests
 * can count the failure messages.
 */
#include "TLogbuch.h"
#include "TQSO.h"

#include "ErrorReport.h"
#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "TextFile.h"
#include "ToStrings.h"
#include "UnixSocketFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

#include <optional>

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Builds a field list from UTF-8 literals and pads it with null strings up to TLogbuch::kFelder;
// literals beyond that count are kept. For example, qso({"DL1ABC", "a"}) gives two values followed
// by null fields. The tests treat kFelder as 14 (recordLine expects 13 separators).
QStringList qso(std::initializer_list<const char *> texte)
{
    QStringList r;
    for (const char *t : texte)
        r.append(QString::fromUtf8(t));
    // Padding uses null QStrings, so a short list compares equal to a reader result whose missing
    // fields are empty.
    while (r.size() < TLogbuch::kFelder)
        r.append(QString());
    return r;
}

QStringList leer14()
{
    // A record of kFelder null values; the name assumes kFelder is 14.
    return QStringList(TLogbuch::kFelder, QString());
}

// A typical QSO as the entry screen saves it.
QStringList beispiel(const QString &call = QStringLiteral("DL1ABC"))
{
    // The values in record order, as namedQSO_data names them: call, date, UTC, mode, frequency,
    // RST sent and received, name, QTH, locator, DOK, remark, own call, own locator. The comma in
    // the frequency is not a separator, because only ';' separates fields.
    return {call,
            QStringLiteral("24.12.2023"),
            QStringLiteral("18:05"),
            QStringLiteral("SSB"),
            QStringLiteral("14,205"),
            QStringLiteral("59"),
            QStringLiteral("57"),
            QStringLiteral("Jürgen"),
            QStringLiteral("Köln"),
            QStringLiteral("JO30LW"),
            QStringLiteral("G01"),
            QStringLiteral("Gutes Signal"),
            QStringLiteral("DK9XY"),
            QStringLiteral("JO31AB")};
}

// The values each field is expected to read back as once stored, which makes this the expected
// side of every round-trip comparison.
QStringList lesewerte(const QStringList &felder)
{
    QStringList r;
    for (const QString &f : felder)
        r.append(TLogbuch::Lesewert(f));
    return r;
}

// The naive line: each field only has its semicolons turned into commas, with no handling of
// quotes or line breaks. Tests use it to show where QSOZeile must differ from a plain join and
// where it must equal one.
QString plainJoin(const QStringList &felder)
{
    QStringList t;
    for (const QString &f : felder)
        t.append(TLogbuch::OhneSemikolon(f));
    return t.join(u';');
}

// Random field texts from an alphabet full of what a separated line fears.
class Erzeuger
{
public:
    // The alphabet is built once from the ordinary set, plus the risky set unless nurGewoehnlich
    // is true. Doubled characters such as ';' and '"' are drawn more often.
    Erzeuger(quint32 seed, bool nurGewoehnlich)
        : m_rng(seed)
    {
        const char16_t gewoehnlich[] = u"aZ09 ,;;/-.äöüÄÖÜßéДжЯ€'\t";
        const char16_t heikel[] = u"\"\"\"\";;,,  \r\n\t\x0b\x0c\x1f\x7f\x85\xa0\xfeff\x2028";
        // The test skips the zero that ends each char16_t literal, which is why a real NUL is
        // appended on its own below.
        for (char16_t c : gewoehnlich)
            if (c)
                m_alphabet.append(QChar(c));
        if (!nurGewoehnlich) {
            for (char16_t c : heikel)
                if (c)
                    m_alphabet.append(QChar(c));
            m_alphabet.append(QChar(0)); // NUL inside a field
            // Surrogate pairs and lone surrogates are drawn only in the risky mode, so ordinary
            // texts stay exactly representable.
            m_mitPaaren = true;
        }
    }

    QString text()
    {
        // Length 0 to 13, so empty fields occur about one time in fourteen.
        const int laenge = int(m_rng.bounded(14));
        QString s;
        for (int i = 0; i < laenge; ++i) {
            // One draw in 100 gives a valid pair and one gives a lone surrogate. Without
            // m_mitPaaren all 100 outcomes pick from the alphabet.
            const quint32 w = m_rng.bounded(100);
            if (m_mitPaaren && w == 0) {
                s += QString::fromUtf8("\xF0\x9F\x93\xBB"); // a surrogate pair
            } else if (m_mitPaaren && w == 1) {
                // The range 0xD800 to 0xDFFF covers both high and low surrogates; standing alone,
                // either one is ill-formed UTF-16.
                s += QChar(char16_t(0xD800 + m_rng.bounded(0x800))); // broken surrogate
            } else {
                s += m_alphabet.at(qsizetype(m_rng.bounded(quint32(m_alphabet.size()))));
            }
        }
        return s;
    }

    // One random text per field, so no padding is needed.
    QStringList qso()
    {
        QStringList r;
        for (int i = 0; i < TLogbuch::kFelder; ++i)
            r.append(text());
        return r;
    }

private:
    // Seeded, so the same seed yields the same text sequence across runs.
    QRandomGenerator m_rng;
    QString m_alphabet;
    bool m_mitPaaren = false;
};

// Catches what the store reports instead of showing it.
class Fehlerfang
{
public:
    Fehlerfang()
    {
        // Reports are only collected between construction and destruction. The lambda captures
        // this, so the handler must be reset before the object goes away.
        ErrorReport::setHandler([this](const QString &text) { meldungen.append(text); });
    }
    // An empty handler restores the default reporting for later tests.
    ~Fehlerfang() { ErrorReport::setHandler({}); }
    QStringList meldungen;
};

QByteArray mitBom(const QByteArray &bom, QStringConverter::Encoding enc, const QString &text)
{
    // Stateless conversion writes no byte-order mark of its own; the mark is prepended by hand, so
    // a test can also build a file with the wrong mark or none.
    QStringEncoder e(enc, QStringConverter::Flag::Stateless);
    return bom + QByteArray(e.encode(text));
}

// The store as a list of decoded lines: every operation reads all lines,
// changes one and writes all lines back. The byte-level store must leave
// exactly the same file and give the same results.
class Zeilenreferenz
{
public:
    // Holds only the path; every operation rereads the file, so it never caches state that the
    // store could contradict.
    explicit Zeilenreferenz(const QString &pfad)
        : m_pfad(pfad)
    { }

    // On a read failure it reports kSchreibfehler and writes nothing. A missing file starts as an
    // empty list in Windows-1252. The result is the new line count; for example, three existing
    // lines give 4.
    int haenge(const QString &zeile)
    {
        TextFile::Content c = TextFile::read(m_pfad);
        if (!c.ok)
            return TLogbuch::kSchreibfehler;
        QStringList zeilen = c.exists ? c.lines : QStringList();
        zeilen.append(ohneUmbruch(zeile));
        // The new line's index is passed on, so the broken-UTF-8 path encodes only this line and
        // copies the others byte for byte.
        if (!schreibe(zeilen, c.exists ? c.encoding : TextFile::Encoding::Windows1252, zeilen.size() - 1))
            return TLogbuch::kSchreibfehler;
        return int(zeilen.size());
    }

    // Returns kNichtGefunden for a missing file or when no line reads as werte, otherwise the line
    // count, which a replace leaves unchanged.
    int ersetze(const QStringList &werte, const QString &zeile)
    {
        TextFile::Content c = TextFile::read(m_pfad);
        if (!c.exists)
            return TLogbuch::kNichtGefunden;
        // FindeQSOZeile gives the last matching line (see identicalLinesHitTheLaterOne), so the
        // model changes the same copy the store does.
        const int i = TLogbuch::FindeQSOZeile(c.lines, werte);
        if (i < 0)
            return TLogbuch::kNichtGefunden;
        c.lines[i] = ohneUmbruch(zeile);
        if (!schreibe(c.lines, c.encoding, i))
            return TLogbuch::kSchreibfehler;
        return int(c.lines.size());
    }

    // Deleting is a pure success flag: false for a missing file or no match, else whether the
    // rewrite worked.
    bool loesche(const QStringList &werte)
    {
        TextFile::Content c = TextFile::read(m_pfad);
        const int i = c.exists ? TLogbuch::FindeQSOZeile(c.lines, werte) : -1;
        if (i < 0)
            return false;
        c.lines.removeAt(i);
        // No line is newly encoded (neu = -1), and entfernt tells the raw byte lines which one to
        // drop, so they line up with the shortened decoded list.
        return schreibe(c.lines, c.encoding, -1, i);
    }

    QStringList zeilen() const { return TextFile::read(m_pfad).lines; }

private:
    // The decoded lines written back, with one exception: in a UTF-8 file
    // whose bytes are not well-formed, decoding turned the broken bytes into
    // U+FFFD, and writing that back would destroy them in lines nobody
    // touched. There each line other than the changed one (neu) keeps the
    // bytes it was read from, every line followed by CR LF as write() does;
    // the line at entfernt was deleted.
    bool schreibe(const QStringList &zeilen, TextFile::Encoding encoding, qsizetype neu, qsizetype entfernt = -1)
    {
        // The raw bytes decide whether the byte-preserving path applies; the decoded lines alone
        // cannot tell.
        const QByteArray alt = readBytes(m_pfad);
        qsizetype bom = 0;
        // Only a file detected as UTF-8 with a mark whose remaining bytes do not survive decoding
        // takes the raw path. bom receives the mark's length so that the mark is skipped and later
        // copied as it was.
        const bool kaputt = TextFile::detect(alt, &bom) == TextFile::Encoding::Utf8Bom
            && !TextFile::utf8KeepsBytes(QByteArrayView(alt).sliced(bom));
        if (!kaputt)
            return TextFile::write(m_pfad, zeilen, encoding);
        QList<QByteArrayView> roh;
        qsizetype pos = 0;
        QByteArrayView z;
        // The byte lines come from the same splitter the store uses, so the line ends are the same
        // ones the decoding saw.
        while (TextFile::nextLine(QByteArrayView(alt).sliced(bom), pos, z))
            roh.append(z);
        // The removal comes before the count check, so the byte lines match the decoded list after
        // the delete.
        if (entfernt >= 0)
            roh.removeAt(entfernt);
        // An append adds an index beyond the raw lines. The empty placeholder keeps both lists the
        // same length, and its bytes are never used because that index is encoded from the text.
        if (neu >= roh.size())
            roh.append(QByteArrayView());
        // A mismatch means the byte split and the decoding disagree about lines. Comparing them
        // further would pair the wrong lines, so the run stops.
        if (roh.size() != zeilen.size())
            qFatal("byte lines and decoded lines differ in number");
        // The original mark bytes are kept as they were read.
        QByteArray bytes = alt.first(bom);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            QByteArray zeile;
            if (i == neu) {
                // The encoder's output goes in unchanged, with no line end added here; a line that
                // cannot be encoded fails the whole write.
                if (!TextFile::encodeLine(zeilen.at(i), encoding, zeile))
                    return false;
            } else {
                // Untouched lines keep their exact bytes, broken ones included, and get CR LF
                // whatever ending they had.
                zeile = roh.at(i).toByteArray() + "\r\n";
            }
            bytes += zeile;
        }
        return TextFile::writeBytes(m_pfad, bytes);
    }

    static QString ohneUmbruch(QString z)
    {
        // Each CR and each LF becomes one blank, so CR LF turns into two blanks, as
        // appendKeepsExistingLines expects ("a  b").
        z.replace(u'\r', u' ').replace(u'\n', u' ');
        return z;
    }
    QString m_pfad;
};

// Random QSOs for the equivalence runs: mostly texts Windows-1252 holds
// (umlauts, the bytes 0x80-0x9F, blanks and quotes), now and then one it
// does not (which turns a Windows-1252 logbook into UTF-8).
class Zufallslogbuch
{
public:
    // The risky generator gets seed + 1, so its stream differs from m_rng's while staying
    // reproducible.
    explicit Zufallslogbuch(quint32 seed)
        : m_rng(seed)
        , m_heikel(seed + 1, false)
    { }

    QString text()
    {
        // Mostly characters Windows-1252 can hold, plus separators, quotes and a tab, so most
        // logbooks stay Windows-1252.
        static const QString alphabet = QString::fromUtf8("DLOK0129 ,;.:/-äöüßÄÉ€‚ƒ\u0081\u008d\"'\t");
        // One text in 60 comes from the risky generator; such a text can force a Windows-1252
        // logbook to switch to UTF-8 on the next write.
        if (m_rng.bounded(60) == 0)
            return m_heikel.text(); // line breaks, surrogates, Cyrillic, NUL
        QString s;
        // 0 to 8 characters, so empty values are common.
        const int n = int(m_rng.bounded(9));
        for (int i = 0; i < n; ++i)
            s += alphabet.at(m_rng.bounded(int(alphabet.size())));
        return s;
    }

    QStringList qso()
    {
        QStringList f;
        // Near-duplicates (a prefix and a copy with a leading blank) test that matching compares
        // whole values as read.
        static const char *const calls[] = {"DL1ABC", "DK9XY", "OE3ZZ", "DL1AB", "", " DL1ABC"};
        // Two draws in three pick a fixed call, which makes identical records likely; the rest get
        // a random text.
        f.append(m_rng.bounded(3) ? QString::fromLatin1(calls[m_rng.bounded(6)]) : text());
        // Each later field is a random text three times in four, otherwise null.
        for (int i = 1; i < TLogbuch::kFelder; ++i)
            f.append(m_rng.bounded(4) ? text() : QString());
        return f;
    }

    // A record line as the program writes it, or now and then a raw one.
    QString zeile()
    {
        const QStringList f = qso();
        // One line in twelve is empty and one in twelve is a plain join that may hold raw quotes
        // or line breaks; the other ten go through QSOZeile.
        switch (m_rng.bounded(12)) {
        case 0:
            return QString();
        case 1:
            return f.join(u';'); // as a hand-edited file may hold
        default:
            return TLogbuch::QSOZeile(f);
        }
    }

    // Lets the test draw its own choices from the same seeded stream, so a whole run depends only
    // on the seed.
    quint32 bounded(quint32 n) { return m_rng.bounded(n); }

private:
    QRandomGenerator m_rng;
    Erzeuger m_heikel;
};

} // namespace

// QtTest runs the private slots in declaration order; every slot X_data supplies rows to X, and
// init and cleanup wrap each row.
class tst_TLogbuch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // the record line
    void ohneSemikolon();
    void recordLine_data();
    void recordLine();
    void nastyTexts_data();
    void nastyTexts();
    void nastyNeighboursReadBack_data();
    void nastyNeighboursReadBack();
    void readingFields_data();
    void readingFields();
    void roundTripProperty_data();
    void roundTripProperty();
    void ordinaryTextsGiveExactLine_data();
    void ordinaryTextsGiveExactLine();
    void findMatchesReference();
    void splitMatchesReader_data();
    void splitMatchesReader();

    // the store
    void missingFile();
    void appendToMissingFile();
    void appendKeepsExistingLines();
    void identicalLinesHitTheLaterOne();
    void emptyLinesAreQSOs();
    void deletingTheOnlyQSOLeavesEmptyFile();
    void notFoundWritesNothing();
    void shortAndLongLines();
    void encodingIsKept_data();
    void encodingIsKept();
    void storeSignalsEachWrite_data();
    void storeSignalsEachWrite();
    void namedQSO_data();
    void namedQSO();
    void storeRoundTrip();
    void strangeFiles_data();
    void strangeFiles();
    void unreadableFileIsNotOverwritten();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void writeFailureIsReported();
    void diskFullKeepsOldFile();
    void brokenUtf8KeepsUntouchedLines_data();
    void brokenUtf8KeepsUntouchedLines();
    void storeMatchesLineReference_data();
    void storeMatchesLineReference();

private:
    // The store's file is always logbuch.csv inside the directory given to TLogbuch, as
    // appendToMissingFile checks through Pfad().
    QString pfad() const { return m_tmp->filePath(QStringLiteral("logbuch.csv")); }
    // Kept in an optional so that init can create a fresh directory and cleanup can delete it with
    // its contents.
    std::optional<QTemporaryDir> m_tmp;
    // Its FindeWertCSV is the reference field reader that splitMatchesReader compares against.
    ToStrings m_strings;
};

void tst_TLogbuch::init()
{
    // emplace replaces any earlier directory with a new, uniquely named one.
    m_tmp.emplace();
    QVERIFY(m_tmp->isValid());
}

void tst_TLogbuch::cleanup()
{
    m_tmp.reset();
}

// --- the record line --------------------------------------------------------

void tst_TLogbuch::ohneSemikolon()
{
    // Each semicolon becomes a comma in place, so the length and positions stay; an empty input
    // stays empty.
    QCOMPARE(TLogbuch::OhneSemikolon(QStringLiteral(";a;;b;")), QStringLiteral(",a,,b,"));
    QCOMPARE(TLogbuch::OhneSemikolon(QString()), QString());
}

void tst_TLogbuch::recordLine_data()
{
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("zeile");

    // These rows use only texts the reader returns unchanged, so the line must equal the plain
    // join exactly.
    QTest::newRow("full QSO")
        << beispiel()
        << QStringLiteral("DL1ABC;24.12.2023;18:05;SSB;14,205;59;57;Jürgen;Köln;JO30LW;G01;Gutes Signal;DK9XY;JO31AB");
    QTest::newRow("only call, date, time, mode, freq and own call")
        << qso({"DL1ABC", "01.02.2024", "09:30", "CW", "7.012", "", "", "", "", "", "", "", "DK9XY", ""})
        << QStringLiteral("DL1ABC;01.02.2024;09:30;CW;7.012;;;;;;;;DK9XY;");
    // Fourteen empty fields still give thirteen separators, so an all-empty QSO is a line of ';'
    // only.
    QTest::newRow("all empty") << leer14() << QStringLiteral(";;;;;;;;;;;;;");
    QTest::newRow("semicolon in the remark")
        << qso({"DL1ABC", "", "", "", "", "", "", "", "", "", "", "Antenne; Dipol;", "", ""})
        << QStringLiteral("DL1ABC;;;;;;;;;;;Antenne, Dipol,;;");
    QTest::newRow("leading blank in the name is written")
        << qso({"", "", "", "", "", "", "", " Hans", "", "", "", "", "", ""}) << QStringLiteral(";;;;;;; Hans;;;;;;");
    // A quote directly before a comma is kept here, while the nastyTexts rows show quotes in other
    // places becoming apostrophes.
    QTest::newRow("quote before a comma stays")
        << qso({"", "", "", "", "", "", "", "", "", "", "", "er sagte \"hallo\", dann", "", ""})
        << QStringLiteral(";;;;;;;;;;;er sagte \"hallo\", dann;;");
    QTest::newRow("harmless double quotes stay")
        << qso({"", "", "", "", "", "", "", "", "Club \"Alpha\" Berlin", "", "", "a\"b\"c", "", ""})
        << QStringLiteral(";;;;;;;;Club \"Alpha\" Berlin;;;a\"b\"c;;");
    // A one-value list is padded with empty fields up to kFelder.
    QTest::newRow("short list is filled up") << QStringList{QStringLiteral("X")} << QStringLiteral("X;;;;;;;;;;;;;");
    // beispiel holds only ordinary texts, so its plain join is the expected line, and the
    // fifteenth entry must not appear.
    QTest::newRow("entries after the 14th are ignored")
        << (beispiel() << QStringLiteral("zuviel")) << plainJoin(beispiel());
}

void tst_TLogbuch::recordLine()
{
    QFETCH(QStringList, felder);
    QFETCH(QString, zeile);
    const QString z = TLogbuch::QSOZeile(felder);
    QCOMPARE(z, zeile);
    // Whatever the input length, a record line always has exactly kFelder - 1 separators.
    QCOMPARE(z.count(u';'), 13);
}

// Texts the reader would not give back as written; each is stored
// neutralised and reads back as exactly what was stored.
void tst_TLogbuch::nastyTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("gelesen");

    // Each row gives the text, what Feldtext stores and what Lesewert reads. CR and LF each become
    // a blank, and reading trims the ends: "ab\r" is stored as "ab " and read as "ab".
    QTest::newRow("CR LF in the remark") << "Zeile 1\r\nZeile 2"
                                         << "Zeile 1  Zeile 2"
                                         << "Zeile 1  Zeile 2";
    QTest::newRow("lone LF") << "a\nb"
                             << "a b"
                             << "a b";
    QTest::newRow("lone CR at the end") << "ab\r"
                                        << "ab "
                                        << "ab";
    QTest::newRow("only a line break") << "\n"
                                       << " "
                                       << "";
    // Quotes the reader could take as field quoting become apostrophes, while blanks and tabs
    // around them are kept in the stored text and dropped on reading.
    QTest::newRow("quoted name") << "\"Bob\""
                                 << "'Bob'"
                                 << "'Bob'";
    QTest::newRow("quoted name with blanks around") << "  \"Bob\" "
                                                    << "  'Bob' "
                                                    << "'Bob'";
    QTest::newRow("closing quote only") << "Meier\""
                                        << "Meier'"
                                        << "Meier'";
    QTest::newRow("opening quote only") << "\"Berlin"
                                        << "'Berlin"
                                        << "'Berlin";
    QTest::newRow("a lone quote") << "\""
                                  << "'"
                                  << "'";
    QTest::newRow("two quotes") << "\"\""
                                << "''"
                                << "''";
    QTest::newRow("quote comma quote") << "a\",\"b"
                                       << "a','b"
                                       << "a','b";
    // The semicolon between the quotes becomes a comma first, so this row stores the same line as
    // "quote comma quote".
    QTest::newRow("quote semicolon quote") << "a\";\"b"
                                           << "a','b"
                                           << "a','b";
    QTest::newRow("quote before comma stays") << "er sagte \"hallo\", dann"
                                              << "er sagte \"hallo\", dann"
                                              << "er sagte \"hallo\", dann";
    QTest::newRow("tab before closing quote") << "\t\"x\"\t"
                                              << "\t'x'\t"
                                              << "'x'";
    QTest::newRow("quote and line break") << "\"a\r\nb\""
                                          << "'a  b'"
                                          << "'a  b'";
    // A lone surrogate is stored and read as U+FFFD, while a valid pair stays as it is.
    QTest::newRow("broken surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")
                                      << QStringLiteral("a\uFFFDb") << QStringLiteral("a\uFFFDb");
    QTest::newRow("surrogate pair stays")
        << QString::fromUtf8("\xF0\x9F\x93\xBB \"x\"") << QString::fromUtf8("\xF0\x9F\x93\xBB 'x'")
        << QString::fromUtf8("\xF0\x9F\x93\xBB 'x'");
}

void tst_TLogbuch::nastyTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, gespeichert);
    QFETCH(QString, gelesen);
    // Feldtext is the stored form and Lesewert the value it reads back as; both are checked
    // against the table before the line tests.
    QCOMPARE(TLogbuch::Feldtext(text), gespeichert);
    QCOMPARE(TLogbuch::Lesewert(text), gelesen);

    // In every field position, next to ordinary neighbours and next to itself.
    for (int n = 0; n < TLogbuch::kFelder; ++n) {
        // Quote handling depends on neighbouring fields, so the text is tried in each position
        // among ordinary values and also filling every field at once.
        QStringList f = beispiel();
        f[n] = text;
        QCOMPARE(TLogbuch::QSOFelder(TLogbuch::QSOZeile(f)), lesewerte(f));
        QStringList alle(TLogbuch::kFelder, text);
        QCOMPARE(TLogbuch::QSOFelder(TLogbuch::QSOZeile(alle)), lesewerte(alle));
    }
}

// Neighbouring fields that together would switch the reader to quoted fields.
void tst_TLogbuch::nastyNeighboursReadBack_data()
{
    // Each row is built so that the plain join really is misread; the first check in the test
    // proves it, so the row cannot pass vacuously.
    QTest::addColumn<QStringList>("felder");
    QTest::newRow("name ends and QTH starts with a quote")
        << qso({"DL1ABC", "24.12.2023", "18:05", "SSB", "14,205", "59", "57", "Meier\"", "\"Berlin", "JO62", "", "",
                "DK9XY", ""});
    QTest::newRow("remark with quote comma quote")
        << qso({"DL1ABC", "24.12.2023", "18:05", "SSB", "14,205", "59", "57", "Hans", "Ulm", "", "",
                "Antenne \",\" Dipol", "DK9XY", "JO31"});
    QTest::newRow("quoted everything") << qso({"\"DL1ABC\"", "\"24.12.2023\"", "\"18:05\"", "\"SSB\"", "\"14,205\"",
                                               "\"59\"", "\"57\"", "\"Hans\"", "\"Ulm\"", "\"JO62\"", "\"\"", "\"x\"",
                                               "\"DK9XY\"", "\"JO31\""});
}

void tst_TLogbuch::nastyNeighboursReadBack()
{
    QFETCH(QStringList, felder);
    // Written as they stand, these texts are misread ...
    QVERIFY(TLogbuch::QSOFelder(plainJoin(felder)) != lesewerte(felder));
    // ... stored through the record line they read back as saved.
    const QString zeile = TLogbuch::QSOZeile(felder);
    // The line QSOZeile writes reads back as the Lesewert of every field.
    QCOMPARE(TLogbuch::QSOFelder(zeile), lesewerte(felder));
    // A one-line list must give index 0, so the search matches on the values as read.
    QCOMPARE(TLogbuch::FindeQSOZeile({zeile}, lesewerte(felder)), 0);
}

void tst_TLogbuch::readingFields_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QStringList>("felder");

    // The reader trims each field, so a name written with a leading blank comes back without it.
    QTest::newRow("name with leading blank comes back without it")
        << QStringLiteral(";;;;;;; Hans;;;;;;") << qso({"", "", "", "", "", "", "", "Hans"});
    QTest::newRow("fewer than 14 fields")
        << QStringLiteral("DL1ABC;24.12.2023;18:05") << qso({"DL1ABC", "24.12.2023", "18:05"});
    // Fields beyond the fourteenth are dropped, and missing ones read as empty.
    QTest::newRow("more than 14 fields") << QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16")
                                         << qso({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                                 "14"});
    QTest::newRow("empty line") << QString() << leer14();
    QTest::newRow("blanks around fields")
        << QStringLiteral("  DL1ABC ;\t24.12.2023\t;;;;;;;;;;;;  ") << qso({"DL1ABC", "24.12.2023"});
}

void tst_TLogbuch::readingFields()
{
    QFETCH(QString, zeile);
    QFETCH(QStringList, felder);
    // The reader pads or cuts every line to kFelder values.
    QCOMPARE(TLogbuch::QSOFelder(zeile), felder);
    // The search must find each line by exactly the values the reader gives for it.
    QCOMPARE(TLogbuch::FindeQSOZeile({zeile}, felder), 0);
}

void tst_TLogbuch::roundTripProperty_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 20240101") << 20240101u;
    QTest::newRow("seed 777") << 777u;
}

// Every record the program writes reads back as the values saved: each field
// as Lesewert of its text, which differs from the trimmed text (with ';' as
// ',') only where a line break, a double quote or a broken surrogate stood.
void tst_TLogbuch::roundTripProperty()
{
    // Four thousand risky records per seed.
    QFETCH(quint32, seed);
    Erzeuger gen(seed, false);
    QStringList zeilen;
    QList<QStringList> werte;
    for (int k = 0; k < 4000; ++k) {
        const QStringList f = gen.qso();
        const QString zeile = TLogbuch::QSOZeile(f);
        // No line break may survive into a record line, or one QSO would become two lines in the
        // file.
        QVERIFY(!zeile.contains(u'\r') && !zeile.contains(u'\n'));
        QCOMPARE(zeile.count(u';'), 13);
        const QStringList gelesen = TLogbuch::QSOFelder(zeile);
        for (int n = 0; n < TLogbuch::kFelder; ++n) {
            const QString roh = TLogbuch::OhneSemikolon(f[n]);
            const QString gespeichert = TLogbuch::Feldtext(f[n]);
            // Feldtext changes characters one for one and never adds or removes any; CR LF becomes
            // two blanks, not one.
            QCOMPARE(gespeichert.size(), roh.size());
            // Any changed position must hold a quote, CR, LF or surrogate in the input, so no
            // other character is ever altered.
            for (qsizetype i = 0; i < roh.size(); ++i) {
                if (gespeichert[i] != roh[i]) {
                    const QChar c = roh[i];
                    QVERIFY2(c == u'"' || c == u'\r' || c == u'\n' || c.isSurrogate(),
                             qPrintable(QStringLiteral("changed %1 in \"%2\"").arg(c).arg(roh)));
                }
            }
            // The value read is exactly the stored text trimmed, so trimming is the only
            // difference between what was stored and what comes back.
            QVERIFY2(gelesen[n] == ToStrings::trimView(gespeichert),
                     qPrintable(QStringLiteral("field %1 of '%2': read '%3'").arg(n + 1).arg(zeile, gelesen[n])));
        }
        // Changing the QSO writes what was read; that line reads the same again.
        QCOMPARE(TLogbuch::QSOFelder(TLogbuch::QSOZeile(gelesen)), gelesen);
        zeilen.append(zeile);
        werte.append(gelesen);
    }
    // Each record is found again by its values (the last identical line).
    for (int k = 0; k < zeilen.size(); k += 37) {
        const int gefunden = TLogbuch::FindeQSOZeile(zeilen, werte[k]);
        QVERIFY(gefunden >= k);
        QCOMPARE(TLogbuch::QSOFelder(zeilen[gefunden]), werte[k]);
    }
}

void tst_TLogbuch::ordinaryTextsGiveExactLine_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 5") << 5u;
    QTest::newRow("seed 99") << 99u;
}

void tst_TLogbuch::ordinaryTextsGiveExactLine()
{
    QFETCH(quint32, seed);
    Erzeuger gen(seed, true);
    for (int k = 0; k < 3000; ++k) {
        const QStringList f = gen.qso();
        // The ordinary alphabet has no double quote, line break or surrogate, so QSOZeile may only
        // turn semicolons into commas.
        QCOMPARE(TLogbuch::QSOZeile(f), plainJoin(f));
    }
}

// The quick pre-check of the search must not change its result: compare with
// a plain field-by-field search on lines that share many values.
void tst_TLogbuch::findMatchesReference()
{
    // Fixed seeds make the 600 lines the same on every run.
    Erzeuger gen(4242, false);
    QRandomGenerator rng(4243);
    QStringList zeilen;
    // Starting every line from beispiel and changing each field with chance 1 in 4 yields many
    // lines that differ in one or two values, which is where a quick pre-check could wrongly
    // reject a match.
    for (int k = 0; k < 600; ++k) {
        QStringList f = beispiel();
        for (int n = 0; n < TLogbuch::kFelder; ++n) {
            if (rng.bounded(4) == 0)
                f[n] = gen.text();
        }
        // raw lines too, as a file edited by hand may hold them
        zeilen.append(rng.bounded(3) == 0 ? f.join(u';') : TLogbuch::QSOZeile(f));
    }
    // The reference reads every line from the end and returns the first whose values match, which
    // is the last match in the file, or -1 if none.
    auto referenz = [&](const QStringList &v) {
        for (qsizetype i = zeilen.size() - 1; i >= 0; --i) {
            if (TLogbuch::QSOFelder(zeilen[i]) == v)
                return int(i);
        }
        return -1;
    };
    for (int k = 0; k < zeilen.size(); ++k) {
        const QStringList v = TLogbuch::QSOFelder(zeilen[k]);
        QCOMPARE(TLogbuch::FindeQSOZeile(zeilen, v), referenz(v));
        QStringList anders = v;
        // Appending 'x' to one value usually matches no line, but may match another; the reference
        // decides either way.
        anders[rng.bounded(TLogbuch::kFelder)] += u'x';
        QCOMPARE(TLogbuch::FindeQSOZeile(zeilen, anders), referenz(anders));
    }
}

void tst_TLogbuch::splitMatchesReader_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("nurGewoehnlich");
    QTest::newRow("ordinary texts, seed 11") << 11u << true;
    QTest::newRow("ordinary texts, seed 3141") << 3141u << true;
    QTest::newRow("quotes, breaks, surrogates, seed 12") << 12u << false;
    QTest::newRow("quotes, breaks, surrogates, seed 2718") << 2718u << false;
}

// The one-pass split of usual lines gives exactly what the field reader gives
// field by field, empty values null as there; lines with a double quote are
// left to the reader.
void tst_TLogbuch::splitMatchesReader()
{
    QFETCH(quint32, seed);
    QFETCH(bool, nurGewoehnlich);
    // Two seeds run with ordinary texts and two with quotes, breaks and surrogates, so both reader
    // paths are covered.
    Erzeuger gen(seed, nurGewoehnlich);
    QRandomGenerator rng(seed + 1);
    const ToStrings &s = m_strings;
    int ohneQuotes = 0;
    for (int k = 0; k < 5000; ++k) {
        // raw pieces, as a hand-edited or foreign file may hold: any number
        // of fields, blanks and commas anywhere, quotes now and then
        QStringList stuecke;
        // 0 to 18 pieces, so lines have fewer fields than kFelder, exactly kFelder, or more.
        const int anzahl = int(rng.bounded(19));
        for (int i = 0; i < anzahl; ++i)
            stuecke.append(gen.text());
        const QString zeile = stuecke.join(u';');

        QStringList referenz;
        // FindeWertCSV counts fields from 1, the record from 0.
        for (int n = 1; n <= TLogbuch::kFelder; ++n)
            referenz.append(s.FindeWertCSV(n, zeile, true));
        const QStringList felder = TLogbuch::QSOFelder(zeile);
        QCOMPARE(felder, referenz);
        // QStringList comparison treats null and empty as equal, so nullness is checked field by
        // field.
        for (int n = 0; n < TLogbuch::kFelder; ++n)
            QCOMPARE(felder[n].isNull(), referenz[n].isNull());

        std::array<QStringView, TLogbuch::kFelder> views;
        // The one-pass split refuses exactly the lines that contain a double quote; for the others
        // the views point into zeile.
        const bool geteilt = TLogbuch::QSOFelderOhneQuotes(zeile, views);
        QCOMPARE(geteilt, !zeile.contains(u'"'));
        if (geteilt) {
            ++ohneQuotes;
            for (int n = 0; n < TLogbuch::kFelder; ++n)
                QCOMPARE(views[size_t(n)], QStringView(referenz[n]));
        }
        // the same split on the line's bytes, in UTF-8 and where it fits in Windows-1252
        QByteArray ansi;
        // Only lines whose every character fits Windows-1252 are also checked in that encoding.
        const bool passt = TextFile::toWindows1252(zeile, &ansi);
        const QByteArray utf8 = zeile.toUtf8();
        std::array<QByteArrayView, TLogbuch::kFelder> bytes;
        QCOMPARE(TLogbuch::QSOFelderOhneQuotes(QByteArrayView(utf8), bytes), geteilt);
        // A lone surrogate has no UTF-8 form, so the byte fields are compared only when the UTF-8
        // bytes decode back to the same line.
        const bool ohneBrueche = QString::fromUtf8(utf8) == zeile; // no broken surrogate
        for (int n = 0; geteilt && ohneBrueche && n < TLogbuch::kFelder; ++n)
            QCOMPARE(bytes[size_t(n)], referenz[n].toUtf8());
        if (passt) {
            QCOMPARE(TLogbuch::QSOFelderOhneQuotes(QByteArrayView(ansi), bytes), geteilt);
            for (int n = 0; geteilt && n < TLogbuch::kFelder; ++n)
                QCOMPARE(TextFile::fromWindows1252(bytes[size_t(n)]), referenz[n]);
        }
    }
    // both kinds of line were met
    QVERIFY(ohneQuotes > 100);
    // In risky mode most lines contain a quote, so fewer than 4900 quote-free lines proves the
    // quoted path was taken as well.
    if (!nurGewoehnlich)
        QVERIFY(ohneQuotes < 4900);
}

// --- the store --------------------------------------------------------------

void tst_TLogbuch::missingFile()
{
    // No file has been written, so every call below works on a missing logbook.
    TLogbuch lb(m_tmp->path());
    // The flag starts true so that the reset to false is actually observed.
    bool exists = true;
    QVERIFY(lb.LadeLogbuchZeilen(exists).isEmpty());
    QVERIFY(!exists);
    exists = true;
    QCOMPARE(lb.ZaehleQSO(exists), 0);
    QVERIFY(!exists);
    // Changing and deleting on a missing file find nothing and must not create the file.
    QCOMPARE(lb.ErsetzeQSO(beispiel(), TLogbuch::QSOZeile(beispiel())), TLogbuch::kNichtGefunden);
    QVERIFY(!lb.LoescheQSOZeile(beispiel()));
    QVERIFY(!QFileInfo::exists(pfad()));
}

void tst_TLogbuch::appendToMissingFile()
{
    TLogbuch lb(m_tmp->path());
    // The store places its file inside the directory it was given.
    QCOMPARE(lb.Pfad(), pfad());
    // An append returns the new number of QSOs: 1 for a new file.
    QCOMPARE(lb.HaengeQSOAn(TLogbuch::QSOZeile(beispiel())), 1);
    // Windows-1252 without byte-order mark: umlauts in one byte each.
    QCOMPARE(
        readBytes(pfad()),
        QByteArray(
            "DL1ABC;24.12.2023;18:05;SSB;14,205;59;57;J\xFCrgen;K\xF6ln;JO30LW;G01;Gutes Signal;DK9XY;JO31AB\r\n"));
    bool exists = false;
    QCOMPARE(lb.ZaehleQSO(exists), 1);
    QVERIFY(exists);
}

void tst_TLogbuch::appendKeepsExistingLines()
{
    // Mixed line ends and no final line break.
    QVERIFY(writeBytes(pfad(), "alt 1\r\nalt 2\nalt 3"));
    TLogbuch lb(m_tmp->path());
    // The append returns 4 (three old lines plus the new one) and rewrites every line end as CR
    // LF, including the missing last one.
    QCOMPARE(lb.HaengeQSOAn(QStringLiteral("neu")), 4);
    QCOMPARE(readBytes(pfad()), QByteArray("alt 1\r\nalt 2\r\nalt 3\r\nneu\r\n"));
    // a line handed in with a line break stays one line
    QCOMPARE(lb.HaengeQSOAn(QStringLiteral("a\r\nb")), 5);
    bool exists = false;
    // Line breaks in a line handed to the store become blanks, so the file gains exactly one line.
    QCOMPARE(lb.LadeLogbuchZeilen(exists).last(), QStringLiteral("a  b"));
}

void tst_TLogbuch::identicalLinesHitTheLaterOne()
{
    // x and y are written twice each as x, y, x, y.
    const QString x = TLogbuch::QSOZeile(beispiel());
    const QString y = TLogbuch::QSOZeile(beispiel(QStringLiteral("OE1XYZ")));
    TLogbuch lb(m_tmp->path());
    for (const QString &z : {x, y, x, y})
        lb.HaengeQSOAn(z);
    bool exists = false;
    // Both copies of x match; the later one, at index 2, is found.
    QCOMPARE(TLogbuch::FindeQSOZeile(lb.LadeLogbuchZeilen(exists), beispiel()), 2);

    QStringList neu = beispiel();
    neu[TLogbuch::kBemerkung] = QStringLiteral("geändert");
    // The change hits index 2 and returns the unchanged count of 4.
    QCOMPARE(lb.ErsetzeQSO(beispiel(), TLogbuch::QSOZeile(neu)), 4);
    QCOMPARE(lb.LadeLogbuchZeilen(exists), (QStringList{x, y, TLogbuch::QSOZeile(neu), y}));

    // Deleting y removes its later copy at index 3 and keeps the one at index 1.
    QVERIFY(lb.LoescheQSOZeile(beispiel(QStringLiteral("OE1XYZ"))));
    QCOMPARE(lb.LadeLogbuchZeilen(exists), (QStringList{x, y, TLogbuch::QSOZeile(neu)}));
}

void tst_TLogbuch::emptyLinesAreQSOs()
{
    // Four lines, two of them empty.
    QVERIFY(writeBytes(pfad(), "\r\nDL1ABC\r\n\r\nOE1XYZ\r\n"));
    TLogbuch lb(m_tmp->path());
    bool exists = false;
    // Empty lines count as QSOs because each reads as kFelder empty values.
    QCOMPARE(lb.ZaehleQSO(exists), 4);
    const QStringList zeilen = lb.LadeLogbuchZeilen(exists);
    QCOMPARE(zeilen.size(), 4);
    QCOMPARE(TLogbuch::QSOFelder(zeilen[0]), leer14());
    // The empty lines are at 0 and 2, and the later one is found.
    QCOMPARE(TLogbuch::FindeQSOZeile(zeilen, leer14()), 2);
    QVERIFY(lb.LoescheQSOZeile(leer14()));
    // Only the empty line at index 2 is removed; the leading empty line stays.
    QCOMPARE(readBytes(pfad()), QByteArray("\r\nDL1ABC\r\nOE1XYZ\r\n"));
}

void tst_TLogbuch::deletingTheOnlyQSOLeavesEmptyFile()
{
    TLogbuch lb(m_tmp->path());
    QCOMPARE(lb.HaengeQSOAn(TLogbuch::QSOZeile(beispiel())), 1);
    // Deleting the last record leaves an existing file of 0 bytes, not a missing file.
    QVERIFY(lb.LoescheQSOZeile(beispiel()));
    QVERIFY(QFileInfo::exists(pfad()));
    QCOMPARE(QFileInfo(pfad()).size(), 0);
    bool exists = false;
    // An empty existing file counts 0 QSOs but still reports that it exists.
    QCOMPARE(lb.ZaehleQSO(exists), 0);
    QVERIFY(exists);
    QVERIFY(lb.LadeLogbuchZeilen(exists).isEmpty());
    QVERIFY(exists);
    // the next QSO goes into the empty file
    QCOMPARE(lb.HaengeQSOAn(QStringLiteral("x")), 1);
    // The next append into the empty file writes the line with CR LF and no byte-order mark.
    QCOMPARE(readBytes(pfad()), QByteArray("x\r\n"));
}

void tst_TLogbuch::notFoundWritesNothing()
{
    // Two lines: "DL1ABC;a" and "b;c".
    const QByteArray vorher = "DL1ABC;a\nb;c\r\n";
    QVERIFY(writeBytes(pfad(), vorher));
    // The modification time is set an hour back, so a rewrite with identical bytes would still
    // show up.
    const QDateTime zeit = QDateTime::currentDateTimeUtc().addSecs(-3600);
    {
        // The file is closed at the end of this block, before the store opens it.
        QFile f(pfad());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    TLogbuch lb(m_tmp->path());
    // Neither lookup finds a record, so both must leave the file untouched.
    QCOMPARE(lb.ErsetzeQSO(beispiel(), QStringLiteral("neu")), TLogbuch::kNichtGefunden);
    QVERIFY(!lb.LoescheQSOZeile(beispiel()));
    // a value that is only part of a field is no match
    QVERIFY(!lb.LoescheQSOZeile(qso({"DL1AB", "a"})));
    QCOMPARE(readBytes(pfad()), vorher);
    // An unchanged time proves the file was not even rewritten.
    QCOMPARE(QFileInfo(pfad()).lastModified().toUTC(), zeit);
}

void tst_TLogbuch::shortAndLongLines()
{
    // A three-field line and a sixteen-field line.
    QVERIFY(writeBytes(pfad(), "DL1ABC;24.12.2023;18:05\r\n1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16\r\n"));
    TLogbuch lb(m_tmp->path());
    const QStringList kurz = qso({"DL1ABC", "24.12.2023", "18:05"});
    const QStringList lang = qso({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"});
    // The long line matches on its first fourteen values; the replacement drops fields 15 and 16
    // and returns the count, 2.
    QCOMPARE(lb.ErsetzeQSO(lang, TLogbuch::QSOZeile(lang)), 2);
    // The short line matches values padded with empty fields.
    QVERIFY(lb.LoescheQSOZeile(kurz));
    QCOMPARE(readBytes(pfad()), QByteArray("1;2;3;4;5;6;7;8;9;10;11;12;13;14\r\n"));
}

void tst_TLogbuch::encodingIsKept_data()
{
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QStringConverter::Encoding>("encoding");
    // Each row writes the file with a byte-order mark in its encoding, and the store must keep
    // that encoding for every later write.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") << QStringConverter::Utf8;
    QTest::newRow("UTF-16 LE with BOM") << QByteArray("\xFF\xFE") << QStringConverter::Utf16LE;
    QTest::newRow("UTF-16 BE with BOM") << QByteArray("\xFE\xFF") << QStringConverter::Utf16BE;
}

void tst_TLogbuch::encodingIsKept()
{
    QFETCH(QByteArray, bom);
    QFETCH(QStringConverter::Encoding, encoding);
    const QString a = TLogbuch::QSOZeile(beispiel(QStringLiteral("UA3ABC")));
    // Cyrillic values make the file's encoding matter for the bytes written.
    const QString b = TLogbuch::QSOZeile(qso({"R1ANF", "", "", "", "", "", "", "Дмитрий", "Москва"}));
    QVERIFY(writeBytes(pfad(), mitBom(bom, encoding, a + QStringLiteral("\r\n") + b + QStringLiteral("\r\n"))));

    TLogbuch lb(m_tmp->path());
    bool exists = false;
    // Lines are read back as written, whatever the encoding.
    QCOMPARE(lb.LadeLogbuchZeilen(exists), (QStringList{a, b}));
    const QString c = TLogbuch::QSOZeile(beispiel(QStringLiteral("DL2ÄÖÜ")));
    // The new line is encoded like the rest, and the mark stays at the front.
    QCOMPARE(lb.HaengeQSOAn(c), 3);
    QCOMPARE(
        readBytes(pfad()),
        mitBom(bom, encoding, a + QStringLiteral("\r\n") + b + QStringLiteral("\r\n") + c + QStringLiteral("\r\n")));

    QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(a)));
    // After a is deleted, b moves to index 0 and is replaced by a; the count is 2.
    QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(b), a), 2);
    QCOMPARE(readBytes(pfad()), mitBom(bom, encoding, a + QStringLiteral("\r\n") + c + QStringLiteral("\r\n")));
}

void tst_TLogbuch::storeSignalsEachWrite_data()
{
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QStringConverter::Encoding>("encoding");
    QTest::addColumn<QString>("umbruch");
    // Latin-1 gives the same bytes as Windows-1252 for these texts, whose only non-ASCII letters
    // are umlauts; the LF row also checks a file with bare LF line ends.
    QTest::newRow("Windows-1252") << QByteArray() << QStringConverter::Latin1 << u"\r\n"_s;
    QTest::newRow("LF only") << QByteArray() << QStringConverter::Latin1 << u"\n"_s;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") << QStringConverter::Utf8 << u"\r\n"_s;
    QTest::newRow("UTF-16 LE with BOM") << QByteArray("\xFF\xFE") << QStringConverter::Utf16LE << u"\r\n"_s;
}

// Every write that succeeded is signalled once with its line, the line as
// stored and the new count, whichever way the file was written; a write
// that found nothing signals nothing.
void tst_TLogbuch::storeSignalsEachWrite()
{
    QFETCH(QByteArray, bom);
    QFETCH(QStringConverter::Encoding, encoding);
    QFETCH(QString, umbruch);
    // Each line differs only in the call, so a signal's line can be recorded by its call.
    const auto z = [](const char *call) { return TLogbuch::QSOZeile(beispiel(QString::fromLatin1(call))); };
    const QString a = z("DL1A"), b = z("DL1B"), c = z("DL1C"), d = z("DL1D"), e = z("DL1E");
    // The file starts as a, b, c at indexes 0 to 2.
    QVERIFY(writeBytes(pfad(), mitBom(bom, encoding, a + umbruch + b + umbruch + c + umbruch)));

    TLogbuch lb(m_tmp->path());
    QStringList gehoert;
    // Signals are recorded as short strings, so one comparison checks their order, kind, indexes
    // and counts.
    const auto call = [](const QString &zeile) { return TLogbuch::QSOFelder(zeile).at(TLogbuch::kCall); };
    connect(&lb, &TLogbuch::QSOAngehaengt, this, [&](int zeile, const QString &neu, int anzahl) {
        gehoert.append(u"added %1 %2 %3"_s.arg(zeile).arg(call(neu)).arg(anzahl));
    });
    connect(&lb, &TLogbuch::QSOsAngehaengt, this, [&](int erste, const QStringList &neu, int anzahl) {
        QStringList calls;
        for (const QString &n : neu)
            calls.append(call(n));
        gehoert.append(u"bulk %1 %2 %3"_s.arg(erste).arg(calls.join(u',')).arg(anzahl));
    });
    connect(&lb, &TLogbuch::QSOGeaendert, this, [&](int zeile, const QString &neu, int anzahl) {
        gehoert.append(u"changed %1 %2 %3"_s.arg(zeile).arg(call(neu)).arg(anzahl));
    });
    connect(&lb, &TLogbuch::QSOGeloescht, this,
            [&](int zeile, int anzahl) { gehoert.append(u"deleted %1 %2"_s.arg(zeile).arg(anzahl)); });
    connect(&lb, &TLogbuch::QSOEingefuegt, this, [&](int zeile, const QString &neu, int anzahl) {
        gehoert.append(u"inserted %1 %2 %3"_s.arg(zeile).arg(call(neu)).arg(anzahl));
    });

    // d is appended at index 3, giving 4 QSOs.
    QCOMPARE(lb.HaengeQSOAn(d), 4);
    // b at index 1 becomes e; the count stays 4.
    QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(b), e), 4);
    TLogbuch::Rueckgaengig r;
    QString fehler;
    // r receives what the delete needs for an undo; deleting a at index 0 leaves 3.
    QVERIFY(lb.LoescheQSOZeile(TLogbuch::QSOFelder(a), r));
    // The undo puts a back at index 0 and signals an insert, not an append; the result is a, e, c,
    // d.
    QCOMPARE(lb.MacheRueckgaengig(r, fehler), 4);
    // c at index 2 becomes b, and r now records that change.
    QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(c), b, r), 4);
    // The undo writes c back at the same index and signals it as a change.
    QCOMPARE(lb.MacheRueckgaengig(r, fehler), 4);
    // Two lines in one write give one bulk signal starting at index 4, with count 6.
    QCOMPARE(lb.HaengeQSOsAn({z("DL1F"), z("DL1G")}), 6);
    // An empty bulk append returns the count and signals nothing.
    QCOMPARE(lb.HaengeQSOsAn({}), 6);
    // Writes that find nothing add nothing to gehoert.
    QCOMPARE(lb.ErsetzeQSO(TLogbuch::QSOFelder(z("DL9X")), a), TLogbuch::kNichtGefunden);
    QVERIFY(!lb.LoescheQSOZeile(TLogbuch::QSOFelder(z("DL9X"))));
    QCOMPARE(gehoert,
             (QStringList{u"added 3 DL1D 4"_s, u"changed 1 DL1E 4"_s, u"deleted 0 3"_s, u"inserted 0 DL1A 4"_s,
                          u"changed 2 DL1B 4"_s, u"changed 2 DL1C 4"_s, u"bulk 4 DL1F,DL1G 6"_s}));
}

void tst_TLogbuch::namedQSO_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("name");
    // The property names in record order; each row checks that the name reads the value at its
    // index.
    const char *namen[] = {"Call", "Datum", "UTC", "Mode", "Freq",      "RSTs",     "RSTr",
                           "Name", "QTH",   "Loc", "DOK",  "Bemerkung", "MeinCall", "MeinLoc"};
    for (int n = 0; n < TLogbuch::kFelder; ++n)
        QTest::newRow(namen[n]) << n << QString::fromLatin1(namen[n]);
}

// Each field's name, as QML reads it, is the field at its place in the
// record; a QSO goes to and from its values and its line unchanged.
void tst_TLogbuch::namedQSO()
{
    QFETCH(int, feld);
    QFETCH(QString, name);
    QStringList werte;
    for (int n = 0; n < TLogbuch::kFelder; ++n)
        werte.append(u"w%1"_s.arg(n));
    // Distinct values w0 to w13 make any swapped field show up.
    const TQSO q = TQSO::AusWerten(werte);
    // Reads the property the way QML does, through the gadget's meta-object.
    const QMetaProperty p = TQSO::staticMetaObject.property(TQSO::staticMetaObject.indexOfProperty(name.toLatin1()));
    QVERIFY(p.isValid());
    QCOMPARE(p.readOnGadget(&q).toString(), werte.at(feld));

    // Values given means a QSO exists.
    QVERIFY(q.vorhanden);
    QCOMPARE(q.Werte(), werte);
    QCOMPARE(q.Zeile(), TLogbuch::QSOZeile(werte));
    // Parsing the line again must give an equal TQSO, so the QSO survives the line in both
    // directions.
    QCOMPARE(TQSO::AusZeile(q.Zeile()), q);
    // Missing values are empty, values beyond the 14th are ignored.
    const QStringList kurz = werte.mid(0, feld + 1);
    // A list cut after the current field must come back padded with empty values.
    QStringList gefuellt = kurz;
    while (gefuellt.size() < TLogbuch::kFelder)
        gefuellt.append(QString());
    QCOMPARE(TQSO::AusWerten(kurz).Werte(), gefuellt);
    // A fifteenth value is dropped.
    QCOMPARE(TQSO::AusWerten(werte + QStringList{u"zu viel"_s}), q);
    // No values are no QSO: it has no values to be found by.
    QVERIFY(!TQSO::AusWerten({}).vorhanden);
    // A default TQSO has no values.
    QVERIFY(TQSO().Werte().isEmpty());
}

// Thousands of generated records through the file and back.
void tst_TLogbuch::storeRoundTrip()
{
    // Risky texts, so the file holds quotes, surrogates and other characters Windows-1252 cannot
    // encode.
    Erzeuger gen(31337, false);
    QList<QStringList> gespeichert;
    QStringList zeilen;
    for (int k = 0; k < 3000; ++k) {
        const QStringList f = gen.qso();
        // The expected values are the Lesewert of each field, not the raw texts.
        zeilen.append(TLogbuch::QSOZeile(f));
        gespeichert.append(lesewerte(f));
    }
    TLogbuch lb(m_tmp->path());
    // the bulk in one write, the last ones through the store
    QString fehler;
    // The bulk is written directly, avoiding 2950 single appends, and fehler gives the reason if
    // the write fails.
    QVERIFY2(TextFile::write(pfad(), zeilen.mid(0, 2950), TextFile::Encoding::Windows1252, &fehler),
             qPrintable(fehler));
    // Each append through the store returns the new count, k + 1.
    for (int k = 2950; k < zeilen.size(); ++k)
        QCOMPARE(lb.HaengeQSOAn(zeilen[k]), k + 1);

    bool exists = false;
    const QStringList gelesen = lb.LadeLogbuchZeilen(exists);
    QCOMPARE(gelesen.size(), gespeichert.size());
    for (int k = 0; k < gelesen.size(); ++k)
        QCOMPARE(TLogbuch::QSOFelder(gelesen[k]), gespeichert[k]);

    // Changing a QSO by the values the list shows hits it and stores the change.
    QRandomGenerator rng(7);
    // Twenty random changes.
    for (int runde = 0; runde < 20; ++runde) {
        const int k = int(rng.bounded(quint32(gespeichert.size())));
        const QStringList neu = gen.qso();
        // The index is taken before the change, as the list would show it; because the search
        // finds the last match, an earlier identical record k resolves to a later index.
        const int index = TLogbuch::FindeQSOZeile(lb.LadeLogbuchZeilen(exists), gespeichert[k]);
        // A replace keeps 3000 QSOs.
        QCOMPARE(lb.ErsetzeQSO(gespeichert[k], TLogbuch::QSOZeile(neu)), 3000);
        // The expectation is updated at the changed index, which need not be k.
        gespeichert[index] = lesewerte(neu);
        QCOMPARE(TLogbuch::QSOFelder(lb.LadeLogbuchZeilen(exists).at(index)), gespeichert[index]);
    }
}

void tst_TLogbuch::strangeFiles_data()
{
    QTest::addColumn<QByteArray>("inhalt");

    // 64 KiB of seeded random bytes.
    QByteArray binaer(64 * 1024, Qt::Uninitialized);
    QRandomGenerator rng(99);
    for (char &c : binaer)
        c = char(rng.bounded(256));
    QTest::newRow("binary bytes") << binaer;
    // The length is given because the embedded NULs would otherwise end the literal early.
    QTest::newRow("NUL bytes") << QByteArray("DL1ABC;\0\0;x\r\n\0\0\0\r\n;;\0", 22);
    // A 10 MB single line.
    QTest::newRow("10 MB line") << QByteArray(10 * 1024 * 1024, 'A') + ";B\r\nC";
    // A UTF-8 mark followed by ill-formed bytes.
    QTest::newRow("invalid UTF-8 after a UTF-8 BOM") << QByteArray("\xEF\xBB\xBF"
                                                                   "DL1\xFF\xC3;\x80\xE2\x82\r\n\xC0\xAF;x");
    QTest::newRow("only a BOM") << QByteArray("\xEF\xBB\xBF");
    // Seven bytes: the mark plus an odd number of UTF-16 bytes.
    QTest::newRow("odd-sized UTF-16") << QByteArray("\xFF\xFE"
                                                    "a\0;\0b",
                                                    7);
    // Bare CR as line end, including an empty line between two CRs.
    QTest::newRow("CR only line ends") << QByteArray("a;b\rc;d\r\re");
    QTest::newRow("mixed line ends") << QByteArray("a\r\r\nb\n\rc\n\n\r\r\n");
    QTest::newRow("UTF-8 BOM, text after the last line end") << QByteArray("\xEF\xBB\xBFx\r\ny");
    // UTF-16 with every kind of line end, and text after the last one.
    QTest::newRow("UTF-16 mixed line ends") << mitBom("\xFF\xFE", QStringConverter::Utf16LE, u"a\r\r\nb\nc"_s);
}

void tst_TLogbuch::strangeFiles()
{
    QFETCH(QByteArray, inhalt);
    QVERIFY(writeBytes(pfad(), inhalt));
    TLogbuch lb(m_tmp->path());
    bool exists = false;
    // Any content must load and report an existing file.
    const QStringList zeilen = lb.LadeLogbuchZeilen(exists);
    QVERIFY(exists);
    bool exists2 = false;
    // The count agrees with the number of lines loaded.
    QCOMPARE(lb.ZaehleQSO(exists2), int(zeilen.size()));
    QVERIFY(exists2);
    // Every line must be parseable without failing, whatever it holds.
    for (const QString &z : zeilen)
        (void)TLogbuch::QSOFelder(z);
    // None of these files holds beispiel, so change and delete find nothing.
    QCOMPARE(lb.ErsetzeQSO(beispiel(), QStringLiteral("neu")), TLogbuch::kNichtGefunden);
    QVERIFY(!lb.LoescheQSOZeile(beispiel()));
    // Reading alone must leave the bytes as they were.
    QCOMPARE(readBytes(pfad()), inhalt); // nothing written back
}

void tst_TLogbuch::unreadableFileIsNotOverwritten()
{
    // A logbook that exists but cannot be read must not be replaced by a
    // file holding only the new QSO.
    QVERIFY(QDir(m_tmp->path()).mkdir(QStringLiteral("logbuch.csv")));
    // The directory holds a file, so losing the directory's contents would be detected.
    QVERIFY(writeBytes(pfad() + QStringLiteral("/inhalt"), "bleibt"));
    // Declared before the store, so the store's report is caught.
    Fehlerfang fang;
    TLogbuch lb(m_tmp->path());
    // The append fails with exactly one report instead of replacing the unreadable entry.
    QCOMPARE(lb.HaengeQSOAn(TLogbuch::QSOZeile(beispiel())), TLogbuch::kSchreibfehler);
    QCOMPARE(fang.meldungen.size(), 1);
    QVERIFY(QFileInfo(pfad()).isDir());
    QCOMPARE(readBytes(pfad() + QStringLiteral("/inhalt")), QByteArray("bleibt"));
    bool exists = true;
    // A directory at the path does not count as an existing logbook.
    QCOMPARE(lb.ZaehleQSO(exists), 0);
    QVERIFY(!exists);
}

// logbuch.csv exists but cannot be read (a socket, which fails as root
// too): changing, deleting and appending report it and write nothing.
void tst_TLogbuch::unreadableFileChangesNothing_data()
{
    // Each row runs one operation against a socket at the file's path.
    QTest::addColumn<QString>("operation");
    QTest::newRow("change") << QStringLiteral("ErsetzeQSO");
    QTest::newRow("delete") << QStringLiteral("LoescheQSOZeile");
    QTest::newRow("append") << QStringLiteral("HaengeQSOAn");
}

void tst_TLogbuch::unreadableFileChangesNothing()
{
    QFETCH(QString, operation);
    // The socket occupies the logbook's path for the whole test.
    UnixSocketFile socket(pfad());
    QVERIFY(socket.isValid());
    // Declared before the store, so its reports are caught.
    Fehlerfang fang;
    TLogbuch lb(m_tmp->path());
    bool erfolg = true;
    // A change or append fails when it returns a negative code, and a delete fails when it returns
    // false.
    if (operation == QLatin1String("ErsetzeQSO"))
        erfolg = lb.ErsetzeQSO(beispiel(), TLogbuch::QSOZeile(beispiel(QStringLiteral("DK2XY")))) >= 0;
    else if (operation == QLatin1String("LoescheQSOZeile"))
        erfolg = lb.LoescheQSOZeile(beispiel());
    else
        erfolg = lb.HaengeQSOAn(TLogbuch::QSOZeile(beispiel())) >= 0;
    QVERIFY(!erfolg);
    // Exactly one message per failed operation, naming the file and ending with the sentence that
    // the logbook was not changed.
    QCOMPARE(fang.meldungen.size(), 1);
    QVERIFY2(fang.meldungen.first().contains(QStringLiteral("logbuch.csv"))
                 && fang.meldungen.first().contains(QStringLiteral("nicht gelesen werden"))
                 && fang.meldungen.first().endsWith(QStringLiteral("Das Logbuch wurde nicht verändert.")),
             qPrintable(fang.meldungen.first()));
    // Still the socket, and nothing written next to it.
    const QFileInfo info(pfad());
    QVERIFY(info.exists() && !info.isFile() && !info.isDir());
    // No temporary or replacement file may be left next to the socket.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("logbuch.csv")});
    // The flag starts true so that a reset to false is observed.
    bool exists = true;
    QCOMPARE(lb.LadeLogbuchZeilen(exists), QStringList());
    QVERIFY(!exists);
}

void tst_TLogbuch::writeFailureIsReported()
{
    Fehlerfang fang;
    // A directory that does not exist.
    const QString fehlt = m_tmp->filePath(QStringLiteral("gibtesnicht"));
    TLogbuch lb(fehlt);
    // The append fails because the directory is missing.
    QCOMPARE(lb.HaengeQSOAn(TLogbuch::QSOZeile(beispiel())), TLogbuch::kSchreibfehler);
    QCOMPARE(fang.meldungen.size(), 1);
    QVERIFY2(fang.meldungen.first().contains(QStringLiteral("logbuch.csv")), qPrintable(fang.meldungen.first()));
    // The store must not create the missing directory.
    QVERIFY(!QFileInfo::exists(fehlt)); // the data directory is not created
}

// A write that fails half-way (disk full, file size limit) keeps the old
// logbook and claims no success.
void tst_TLogbuch::diskFullKeepsOldFile()
{
    // Twenty records give a file large enough to split at its middle.
    TLogbuch lb(m_tmp->path());
    for (int k = 0; k < 20; ++k)
        QVERIFY(lb.HaengeQSOAn(TLogbuch::QSOZeile(beispiel(QStringLiteral("DL%1ABC").arg(k)))) > 0);
    const QByteArray vorher = readBytes(pfad());

    // Created after the setup, so only the three failures below are counted.
    Fehlerfang fang;
    QStringList neu = beispiel(QStringLiteral("DL5ABC"));
    neu[TLogbuch::kBemerkung] = QStringLiteral("geändert");
    int ersetzt = 0;
    bool geloescht = true;
    int angehaengt = 0;
    {
        // The file size limit is half the current file, so any full rewrite stops partway.
        const FileSizeLimit voll(rlim_t(vorher.size() / 2));
        // The change, delete and append all run while the limit holds.
        ersetzt = lb.ErsetzeQSO(beispiel(QStringLiteral("DL5ABC")), TLogbuch::QSOZeile(neu));
        geloescht = lb.LoescheQSOZeile(beispiel(QStringLiteral("DL7ABC")));
        angehaengt = lb.HaengeQSOAn(TLogbuch::QSOZeile(neu));
    }

    // Each failed write leaves the earlier logbook byte for byte.
    QCOMPARE(readBytes(pfad()), vorher);
    QCOMPARE(ersetzt, TLogbuch::kSchreibfehler);
    QVERIFY(!geloescht);
    QCOMPARE(angehaengt, TLogbuch::kSchreibfehler);
    // One report for each failed operation.
    QCOMPARE(fang.meldungen.size(), 3);
    // No partly written temporary file is left behind.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList{QStringLiteral("logbuch.csv")});
}

void tst_TLogbuch::brokenUtf8KeepsUntouchedLines_data()
{
    QTest::addColumn<QByteArray>("inhalt"); // after the UTF-8 mark
    QTest::addColumn<int>("zeile"); // line whose values are changed or deleted; -1 appends
    QTest::addColumn<QString>("neu"); // new line; null deletes
    QTest::addColumn<QByteArray>("erwartet"); // after the UTF-8 mark

    // Holds ü, so the new line needs UTF-8.
    const QString neu = u"DL2NEU;02.01.2021;Müller"_s;
    // A newly written line is its UTF-8 bytes plus CR LF.
    const QByteArray neuBytes = neu.toUtf8() + "\r\n";
    // Broken bytes: a Windows-1252 umlaut, a lead byte before an ASCII byte,
    // a lone continuation byte, a sequence cut off at the line end.
    const QByteArray a = "A1;J\xFCrgen;\xC3(";
    const QByteArray qso = "DL1ABC;01.01.2021;\x80x";
    const QByteArray b = "B2;M\xC3\xBCller;\xE2\x82";

    // Three CR LF lines after the mark: a at 0, qso at 1, b at 2.
    const QByteArray crlf = a + "\r\n" + qso + "\r\n" + b + "\r\n";
    QTest::newRow("CR LF, delete") << crlf << 1 << QString() << a + "\r\n" + b + "\r\n";
    QTest::newRow("CR LF, change") << crlf << 1 << neu << a + "\r\n" + neuBytes + b + "\r\n";
    // An append leaves the three old lines untouched and adds the new line at the end.
    QTest::newRow("CR LF, append") << crlf << -1 << neu << crlf + neuBytes;
    QTest::newRow("CR LF, change the last line") << crlf << 2 << neu << a + "\r\n" + qso + "\r\n" + neuBytes;

    // Other line ends become CR LF (as write() gives them); the bytes of the
    // lines stay.
    const QByteArray gemischt = a + "\n" + qso + "\r" + b;
    // The mixed file as the store writes it back: same line bytes, every end CR LF.
    const QByteArray normal = a + "\r\n" + qso + "\r\n" + b + "\r\n";
    QTest::newRow("mixed line ends, delete") << gemischt << 1 << QString() << a + "\r\n" + b + "\r\n";
    QTest::newRow("mixed line ends, change") << gemischt << 0 << neu << neuBytes + qso + "\r\n" + b + "\r\n";
    QTest::newRow("mixed line ends, append") << gemischt << -1 << neu << normal + neuBytes;
    // With LF line ends, changing the last line gives every untouched line CR LF.
    QTest::newRow("LF only, change") << QByteArray(a + "\n" + qso + "\n" + b + "\n") << 2 << neu
                                     << a + "\r\n" + qso + "\r\n" + neuBytes;
}

// In a UTF-8 logbook with bytes that are not well-formed, a change, delete or
// append replaces only the bytes of the line concerned; the record is found
// by its values as read (broken bytes read as U+FFFD).
void tst_TLogbuch::brokenUtf8KeepsUntouchedLines()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, zeile);
    QFETCH(QString, neu);
    QFETCH(QByteArray, erwartet);
    // The UTF-8 byte-order mark the file starts with.
    const QByteArray bom("\xEF\xBB\xBF");
    QVERIFY(writeBytes(pfad(), bom + inhalt));
    TLogbuch lb(m_tmp->path());
    bool exists = false;
    // The lines as the store decodes them, with broken bytes read as U+FFFD.
    const QStringList zeilen = lb.LadeLogbuchZeilen(exists);
    QVERIFY(exists);
    // Every row's content holds three lines.
    QCOMPARE(zeilen.size(), 3);
    // A negative zeile means append, which gives 4 QSOs.
    if (zeile < 0) {
        QCOMPARE(lb.HaengeQSOAn(neu), 4);
    } else {
        // The record is looked up by the values read from the decoded line, U+FFFD included.
        const QStringList werte = TLogbuch::QSOFelder(zeilen.at(zeile));
        // A null neu means delete; otherwise change, which keeps 3 QSOs.
        if (neu.isNull())
            QVERIFY(lb.LoescheQSOZeile(werte));
        else
            QCOMPARE(lb.ErsetzeQSO(werte, neu), 3);
    }
    QCOMPARE(readBytes(pfad()), bom + erwartet);
}

void tst_TLogbuch::storeMatchesLineReference_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<quint32>("seed");
    // Each form names how the starting file is built; the test picks it apart by substrings of
    // these names.
    const char *const formen[] = {"missing",
                                  "empty",
                                  "Windows-1252",
                                  "Windows-1252, LF",
                                  "Windows-1252, no last break",
                                  "UTF-8",
                                  "UTF-8, only the mark",
                                  "UTF-8, broken bytes",
                                  "UTF-8, broken bytes, LF",
                                  "UTF-8, two marks",
                                  "UTF-8, CR only",
                                  "UTF-8, mixed breaks",
                                  "UTF-8, broken bytes, CR only",
                                  "UTF-8, cut off at the end",
                                  "UTF-8 without mark",
                                  "UTF-16 LE",
                                  "UTF-16 BE"};
    // Each form runs with two seeds, counting up from 100, so every row has its own seed.
    quint32 seed = 100;
    for (const char *form : formen) {
        for (int k = 0; k < 2; ++k, ++seed)
            QTest::addRow("%s, seed %u", form, seed) << QString::fromLatin1(form) << seed;
    }
}

// Random appends, changes and deletes on a random logbook, each done by the
// store and by the decoded-lines reference on a copy: same results, same
// bytes after every step.
void tst_TLogbuch::storeMatchesLineReference()
{
    QFETCH(QString, form);
    QFETCH(quint32, seed);
    // One seeded generator drives both the starting content and every later step.
    Zufallslogbuch gen(seed);

    QStringList anfang;
    // Forms whose name contains "empty" or "only", and "missing", start with no lines; the rest
    // start with 60.
    const int anzahl = form.contains(u"empty") || form.contains(u"only") || form == u"missing" ? 0 : 60;
    for (int k = 0; k < anzahl; ++k)
        anfang.append(gen.zeile());
    // Later steps treat the joined text as having CR LF after every line.
    QString text = TextFile::joinLines(anfang);
    // "LF" matches both LF forms and none of the UTF-16 names.
    if (form.contains(u"LF"))
        text.replace(u"\r\n"_s, u"\n"_s);
    if (form.contains(u"CR only"))
        text.replace(u"\r\n"_s, u"\r"_s);
    if (form.contains(u"mixed breaks")) {
        text.clear();
        const QStringView enden[] = {u"\r\n", u"\n", u"\r", u"\r\n"};
        for (qsizetype k = 0; k < anfang.size(); ++k) {
            text += anfang.at(k);
            text += enden[k % 4];
        }
    }
    // Removes the final CR LF, so the last line has no end.
    if (form.contains(u"no last break"))
        text.chop(2);
    QByteArray bytes;
    // Characters Windows-1252 cannot hold become 'x', so the whole text encodes and the file
    // starts as Windows-1252.
    if (form.startsWith(u"Windows-1252")) {
        QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
        for (QChar &c : text) // what Windows-1252 cannot hold becomes 'x'
            if (!TextFile::fitsWindows1252(QStringView(&c, 1)))
                c = u'x';
        QVERIFY(TextFile::toWindows1252(text, &bytes));
    } else if (form == u"UTF-8 without mark") {
        // UTF-8 bytes without a mark, which the store reads as Windows-1252.
        bytes = text.toUtf8(); // read as Windows-1252
    } else if (form.startsWith(u"UTF-8")) {
        bytes = mitBom("\xEF\xBB\xBF", QStringConverter::Utf8, text);
        // A multi-byte sequence cut off at the end of the file.
        if (form.contains(u"cut off"))
            bytes.append("\xE2\x82");
        // Ill-formed bytes in the middle, which may fall inside a line.
        if (form.contains(u"broken"))
            bytes.insert(bytes.size() / 2, "\xC3(\xFF");
        // A second mark in front of the first.
        if (form.contains(u"two marks"))
            bytes.insert(0, "\xEF\xBB\xBF");
    } else if (form == u"UTF-16 LE") {
        bytes = mitBom("\xFF\xFE", QStringConverter::Utf16LE, text);
    } else if (form == u"UTF-16 BE") {
        bytes = mitBom("\xFE\xFF", QStringConverter::Utf16BE, text);
    }

    // Thousands of synced writes: in memory where the system offers it.
    const QString basis =
        QFileInfo(u"/dev/shm"_s).isWritable() ? u"/dev/shm/brisko-XXXXXX"_s : QDir::tempPath() + u"/brisko-XXXXXX"_s;
    // The store works on one directory and the reference on the other, both starting from the same
    // bytes.
    QTemporaryDir dir(basis);
    QTemporaryDir refDir(basis);
    QVERIFY(dir.isValid() && refDir.isValid());
    const QString datei = dir.filePath(QStringLiteral("logbuch.csv"));
    // The reference uses the same file name as the store.
    Zeilenreferenz ref(refDir.filePath(QStringLiteral("logbuch.csv")));
    TLogbuch lb(dir.path());
    // For "missing", neither file exists until the first append.
    if (form != u"missing") {
        QVERIFY(writeBytes(datei, bytes));
        QVERIFY(writeBytes(refDir.filePath(QStringLiteral("logbuch.csv")), bytes));
    }

    // Sixty random steps; after each one the two files are compared.
    for (int schritt = 0; schritt < 60; ++schritt) {
        const QStringList zeilen = ref.zeilen();
        // values of a stored QSO, now and then of one that is not there
        QStringList werte = zeilen.isEmpty() ? gen.qso() : TLogbuch::QSOFelder(zeilen.at(gen.bounded(zeilen.size())));
        // One step in eight adds 'x' to a value, which usually makes the record unfindable.
        if (gen.bounded(8) == 0)
            werte[gen.bounded(TLogbuch::kFelder)] += u'x';
        {
            // Found on the bytes as on the lines.
            bool exists = false;
            // The store's search on bytes must agree with a search on the decoded lines, and the
            // exists flag with the file's existence.
            QCOMPARE(lb.EnthaeltQSO(werte, exists), TLogbuch::FindeQSOZeile(zeilen, werte) >= 0);
            QCOMPARE(exists, QFileInfo::exists(datei));
        }
        // Draws 0 to 3 append, 4 to 7 change and 8 to 9 delete; draw 0 copies a stored line, so
        // identical lines appear.
        const quint32 art = gen.bounded(10);
        QString was;
        if (art < 4) {
            // sometimes a copy of a stored line: identical lines
            const QString z = !zeilen.isEmpty() && art == 0 ? zeilen.at(gen.bounded(zeilen.size())) : gen.zeile();
            was = u"append "_s + z;
            // Both must return the same count or error code.
            QCOMPARE(lb.HaengeQSOAn(z), ref.haenge(z));
        } else if (art < 8) {
            const QString z = gen.zeile();
            was = u"change to "_s + z;
            // Change results must match: the count, kNichtGefunden or kSchreibfehler.
            QCOMPARE(lb.ErsetzeQSO(werte, z), ref.ersetze(werte, z));
        } else {
            was = u"delete "_s + werte.join(u'|');
            // Delete results must match as success flags.
            QCOMPARE(lb.LoescheQSOZeile(werte), ref.loesche(werte));
        }
        // The files must be byte-identical after every step; the message names the step and the
        // operation.
        QVERIFY2(readBytes(datei) == readBytes(refDir.filePath(QStringLiteral("logbuch.csv"))),
                 qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(was)));
        bool exists = false;
        // The store's count must equal the reference's number of decoded lines.
        QCOMPARE(lb.ZaehleQSO(exists), int(ref.zeilen().size()));
    }
}

// Runs the tests under a QCoreApplication, with no GUI; the moc include below is needed because
// the Q_OBJECT test class is defined in this file.
QTEST_GUILESS_MAIN(tst_TLogbuch)
#include "tst_TLogbuch.moc"
