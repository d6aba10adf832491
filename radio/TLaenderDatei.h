#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

// The country file of the field (cty.csv or cty.dat): every DXCC entity with
// its zones, continent, coordinates and UTC offset, the prefixes and exact
// calls that belong to it, and the overrides a single prefix or call carries.
// Look-up by exact call, then by the longest matching prefix, after the rules
// loggers use for portable forms (see Suche).
//
// Coordinates: latitude north-positive; longitude kept as the file gives it,
// west-positive (dLaengeWest); dLaengeOst() turns it round.
//
// Read-only after loading: one instance may be shared between threads.
class TLaenderDatei
{
public:
    // One entity as the file's header line gives it.
    struct Land
    {
        QString sName;
        QString sPrefix; // primary prefix, without the '*'
        int nDXCC = 0; // entity number; 0 when unknown (cty.dat without cty.csv)
        int nCQ = 0;
        int nITU = 0;
        QString sKontinent; // two letters: AF AN AS EU NA OC SA
        double dBreite = 0;
        double dLaengeWest = 0;
        double dUTC = 0; // as the file gives it: hours to add to local time for UTC (Japan -9)
        bool bWAE = false; // '*': listed for WAE only, counts as the entity of its number
    };

    // What a look-up found. bGefunden false: no entity (unknown prefix, or
    // maritime/aeronautical mobile: bMobil).
    struct Treffer
    {
        bool bGefunden = false;
        bool bMobil = false; // "/MM" or "/AM": no entity
        int nLand = -1; // index into Laender()
        QString sName;
        int nDXCC = 0;
        int nCQ = 0;
        int nITU = 0;
        QString sKontinent;
        double dBreite = 0;
        double dLaengeWest = 0;
        double dUTC = 0;
        bool bWAE = false;
        [[nodiscard]] double dLaengeOst() const { return -dLaengeWest; }
    };

    enum class Format { CSV, DAT };

    TLaenderDatei() = default;

    // Reads a file's text. CSV: one entity per line with its number; DAT: the
    // colon form without numbers. Lines that cannot be read are counted in
    // Fehlerzeilen() and skipped. Returns false when no entity was read.
    bool LeseText(QByteArrayView text, Format format);
    bool LeseDatei(const QString &pfad, QString *fehler = nullptr);

    // Entity numbers for a file read as DAT: taken from a CSV file's entities
    // by primary prefix ('*' included). Returns how many entities got one.
    int UebernimmNummern(const TLaenderDatei &csv);

    // The version date of a country file (the "=VERyyyymmdd" exact call) as
    // yyyymmdd; 0 when it has none.
    [[nodiscard]] static int VersionAusText(QByteArrayView text);
    [[nodiscard]] int Version() const { return m_version; }

    [[nodiscard]] Treffer Suche(QStringView call) const;

    // The base call as the worked-before hint counts it: of the parts between
    // '/', the longest one holding both a letter and a digit (the first of
    // equally long ones); without such a part, the longest part. Upper case.
    [[nodiscard]] static QString Basisruf(QStringView call);

    [[nodiscard]] const std::vector<Land> &Laender() const { return m_laender; }
    // The name of the entity a number counts as (the one not marked WAE);
    // empty when the number is unknown.
    [[nodiscard]] QString Landname(int dxcc) const;
    // What counts as one country: the entity number, or for an entity
    // without one a negative key of its own.
    [[nodiscard]] static int Landkennung(const Treffer &t);

    [[nodiscard]] int Fehlerzeilen() const { return m_fehlerzeilen; }
    [[nodiscard]] int AnzahlPrefixe() const { return m_prefixe.anzahl; }
    [[nodiscard]] int AnzahlExakt() const { return m_exakt.anzahl; }

private:
    // A prefix or exact call with its values after overrides.
    struct Eintrag
    {
        int nLand = -1;
        qint16 nCQ = 0;
        qint16 nITU = 0;
        char kont[2] = {0, 0};
        double dBreite = 0;
        double dLaengeWest = 0;
        double dUTC = 0;
    };

    // Open-addressing table from a call or prefix to an entry, the keys in
    // one byte block: hashing and allocating 26 000 small QByteArray keys
    // would be most of the loading time.
    struct Tafel
    {
        struct Platz
        {
            quint32 streu = 0;
            quint32 anfang = 0;
            qint32 laenge = 0;
            qint32 eintrag = -1; // -1: empty
        };
        QByteArray schluessel;
        std::vector<Platz> plaetze; // size a power of two
        int anzahl = 0;

        void leere(int erwartet);
        // False when the key is there already (the first one stays).
        bool fuegeEin(QByteArrayView key, int eintrag);
        [[nodiscard]] int suche(QByteArrayView key) const;
        [[nodiscard]] static quint32 streuwert(QByteArrayView key);
    };

    void neuesLand(Land land, const QByteArray &praefix);
    bool leseAlias(QByteArrayView token, int land);
    [[nodiscard]] int suchePrefix(QByteArrayView call) const;
    [[nodiscard]] Treffer treffer(int eintrag) const;

    std::vector<Land> m_laender;
    std::vector<Eintrag> m_eintraege;
    Tafel m_prefixe; // prefix → index into m_eintraege
    Tafel m_exakt; // exact call → index into m_eintraege
    int m_maxPrefix = 0;
    int m_version = 0;
    int m_fehlerzeilen = 0;
};
