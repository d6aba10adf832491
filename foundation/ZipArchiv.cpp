#include "ZipArchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>

// ---- DEFLATE decoder -----------------------------------------------------------
// A straightforward canonical-Huffman decoder; archives fetched by the program
// are small, so clarity beats table tricks here.

namespace {

struct InflateError
{
};

struct Huffman
{
    std::array<short, 16> count{};
    std::array<short, 288> symbol{};
};

class Inflater
{
public:
    Inflater(const QByteArray &in, qsizetype maxOut, QByteArray &out)
        : m_in(reinterpret_cast<const uchar *>(in.constData())), m_inLen(in.size()),
          m_maxOut(maxOut), m_out(out)
    {
    }

    void run()
    {
        bool last = false;
        do {
            last = bits(1) != 0;
            switch (bits(2)) {
            case 0: stored(); break;
            case 1: fixed(); break;
            case 2: dynamic(); break;
            default: throw InflateError{};
            }
        } while (!last);
    }

private:
    int bits(int need)
    {
        quint32 val = m_bitBuf;
        while (m_bitCnt < need) {
            if (m_inPos >= m_inLen)
                throw InflateError{};
            val |= quint32(m_in[m_inPos++]) << m_bitCnt;
            m_bitCnt += 8;
        }
        m_bitBuf = val >> need;
        m_bitCnt -= need;
        return int(val & ((1u << need) - 1));
    }

    void put(char c)
    {
        if (m_out.size() >= m_maxOut)
            throw InflateError{};
        m_out.append(c);
    }

    void stored()
    {
        m_bitBuf = 0;
        m_bitCnt = 0;
        if (m_inPos + 4 > m_inLen)
            throw InflateError{};
        const unsigned len = m_in[m_inPos] | (m_in[m_inPos + 1] << 8);
        const unsigned nlen = m_in[m_inPos + 2] | (m_in[m_inPos + 3] << 8);
        m_inPos += 4;
        if (len != (~nlen & 0xffffu) || m_inPos + qsizetype(len) > m_inLen
            || m_out.size() + qsizetype(len) > m_maxOut)
            throw InflateError{};
        m_out.append(reinterpret_cast<const char *>(m_in + m_inPos), len);
        m_inPos += len;
    }

    int decode(const Huffman &h)
    {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= 15; ++len) {
            code |= bits(1);
            const int count = h.count[len];
            if (code - count < first)
                return h.symbol[index + (code - first)];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        throw InflateError{};
    }

    // Builds the decoding table; returns 0 for a complete code, >0 for an
    // incomplete one, <0 for an over-subscribed one.
    static int construct(Huffman &h, const short *length, int n)
    {
        h.count.fill(0);
        for (int s = 0; s < n; ++s)
            h.count[length[s]]++;
        if (h.count[0] == n)
            return 0;
        int left = 1;
        for (int len = 1; len <= 15; ++len) {
            left <<= 1;
            left -= h.count[len];
            if (left < 0)
                return left;
        }
        std::array<short, 16> offs{};
        for (int len = 1; len < 15; ++len)
            offs[len + 1] = short(offs[len] + h.count[len]);
        for (int s = 0; s < n; ++s)
            if (length[s] != 0)
                h.symbol[offs[length[s]]++] = short(s);
        return left;
    }

    void codes(const Huffman &lencode, const Huffman &distcode)
    {
        static constexpr short lbase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr short lext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr int dbase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                          33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                          1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static constexpr short dext[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                           6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int sym = decode(lencode);
            if (sym < 256) {
                put(char(sym));
                continue;
            }
            if (sym == 256)
                return;
            sym -= 257;
            if (sym >= 29)
                throw InflateError{};
            const int len = lbase[sym] + bits(lext[sym]);
            const int dsym = decode(distcode);
            if (dsym >= 30)
                throw InflateError{};
            const qsizetype dist = dbase[dsym] + bits(dext[dsym]);
            if (dist > m_out.size())
                throw InflateError{};
            for (int i = 0; i < len; ++i)
                put(m_out.at(m_out.size() - dist));
        }
    }

    void fixed()
    {
        static const std::pair<Huffman, Huffman> tables = [] {
            std::pair<Huffman, Huffman> t;
            short lengths[288];
            int s = 0;
            for (; s < 144; ++s) lengths[s] = 8;
            for (; s < 256; ++s) lengths[s] = 9;
            for (; s < 280; ++s) lengths[s] = 7;
            for (; s < 288; ++s) lengths[s] = 8;
            construct(t.first, lengths, 288);
            for (s = 0; s < 30; ++s) lengths[s] = 5;
            construct(t.second, lengths, 30);
            return t;
        }();
        codes(tables.first, tables.second);
    }

    void dynamic()
    {
        static constexpr short order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        const int nlen = bits(5) + 257;
        const int ndist = bits(5) + 1;
        const int ncode = bits(4) + 4;
        if (nlen > 286 || ndist > 30)
            throw InflateError{};

        short lengths[286 + 30] = {};
        int index = 0;
        for (; index < ncode; ++index)
            lengths[order[index]] = short(bits(3));
        Huffman lencode, distcode;
        if (construct(lencode, lengths, 19) != 0)
            throw InflateError{};

        index = 0;
        while (index < nlen + ndist) {
            int sym = decode(lencode);
            if (sym < 16) {
                lengths[index++] = short(sym);
                continue;
            }
            short len = 0;
            int rep = 0;
            if (sym == 16) {
                if (index == 0)
                    throw InflateError{};
                len = lengths[index - 1];
                rep = 3 + bits(2);
            } else if (sym == 17) {
                rep = 3 + bits(3);
            } else {
                rep = 11 + bits(7);
            }
            if (index + rep > nlen + ndist)
                throw InflateError{};
            while (rep--)
                lengths[index++] = len;
        }
        if (lengths[256] == 0)
            throw InflateError{};

        int err = construct(lencode, lengths, nlen);
        if (err < 0 || (err > 0 && nlen - lencode.count[0] != 1))
            throw InflateError{};
        err = construct(distcode, lengths + nlen, ndist);
        if (err < 0 || (err > 0 && ndist - distcode.count[0] != 1))
            throw InflateError{};
        codes(lencode, distcode);
    }

    const uchar *m_in;
    qsizetype m_inLen;
    qsizetype m_inPos = 0;
    quint32 m_bitBuf = 0;
    int m_bitCnt = 0;
    qsizetype m_maxOut;
    QByteArray &m_out;
};

// ---- archive structure ---------------------------------------------------------

quint16 le16(const uchar *p) { return quint16(p[0] | (p[1] << 8)); }
quint32 le32(const uchar *p) { return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24); }

constexpr quint32 kLocalSig = 0x04034b50;
constexpr quint32 kCentralSig = 0x02014b50;
constexpr quint32 kEndSig = 0x06054b50;

// The entry name as a relative path below the target, or empty when the name
// would leave the target folder.
QString safeRelativePath(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))
        || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return {};
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    for (const QString &p : parts)
        if (p == QLatin1String(".."))
            return {};
    return name;
}

} // namespace

bool ZipArchiv::Inflate(const QByteArray &deflated, qsizetype maxSize, QByteArray &out)
{
    out.clear();
    try {
        Inflater(deflated, maxSize, out).run();
        return true;
    } catch (const InflateError &) {
        out.clear();
        return false;
    }
}

quint32 ZipArchiv::Crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : data)
        crc = table[(crc ^ uchar(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool ZipArchiv::Entpacken(const QString &zipDatei, const QString &zielOrdner, QString &fehler)
{
    fehler.clear();
    QFile f(zipDatei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("ZIP-Datei nicht lesbar: ") + f.errorString();
        return false;
    }
    const QByteArray data = f.readAll();
    f.close();
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    const auto damaged = [&fehler] {
        fehler = QStringLiteral("ZIP-Datei fehlerhaft");
        return false;
    };

    // End record: 22 bytes plus a comment of up to 65535 bytes at the end.
    qsizetype eocd = -1;
    for (qsizetype p = n - 22; p >= 0 && p >= n - 22 - 65535; --p) {
        if (le32(d + p) == kEndSig) {
            eocd = p;
            break;
        }
    }
    if (eocd < 0)
        return damaged();
    const quint16 entries = le16(d + eocd + 10);
    const quint32 cdSize = le32(d + eocd + 12);
    const quint32 cdOffset = le32(d + eocd + 16);
    if (entries == 0xFFFF || cdOffset == 0xFFFFFFFFu) {
        fehler = QStringLiteral("ZIP64-Archive werden nicht unterstützt");
        return false;
    }
    if (le16(d + eocd + 4) != 0 || le16(d + eocd + 6) != 0 || qsizetype(cdOffset) + cdSize > eocd)
        return damaged();

    QDir ziel(zielOrdner);
    if (!ziel.mkpath(QStringLiteral("."))) {
        fehler = QStringLiteral("Fehler beim Erstellen des Ordners ") + zielOrdner;
        return false;
    }
    QStringDecoder cp437("IBM437");

    qsizetype p = cdOffset;
    for (int i = 0; i < entries; ++i) {
        if (p + 46 > eocd || le32(d + p) != kCentralSig)
            return damaged();
        const quint16 flags = le16(d + p + 8);
        const quint16 method = le16(d + p + 10);
        const quint32 crc = le32(d + p + 16);
        const quint32 csize = le32(d + p + 20);
        const quint32 usize = le32(d + p + 24);
        const quint16 nameLen = le16(d + p + 28);
        const quint16 extraLen = le16(d + p + 30);
        const quint16 commentLen = le16(d + p + 32);
        const quint32 localOffset = le32(d + p + 42);
        if (p + 46 + nameLen > eocd)
            return damaged();
        const QByteArray rawName(reinterpret_cast<const char *>(d + p + 46), nameLen);
        p += 46 + nameLen + extraLen + commentLen;

        const QString name = (flags & 0x0800) || !cp437.isValid() ? QString::fromUtf8(rawName)
                                                                    : cp437.decode(rawName);
        const QString rel = safeRelativePath(name);
        if (rel.isEmpty()) {
            fehler = QStringLiteral("Unzulässiger Name im ZIP-Archiv: ") + name;
            return false;
        }
        if (flags & 0x0001) {
            fehler = QStringLiteral("Verschlüsselte ZIP-Einträge werden nicht unterstützt: ") + name;
            return false;
        }
        if (rel.endsWith(QLatin1Char('/'))) {
            if (!ziel.mkpath(rel)) {
                fehler = QStringLiteral("Fehler beim Erstellen des Ordners ") + ziel.filePath(rel);
                return false;
            }
            continue;
        }

        if (qsizetype(localOffset) + 30 > n || le32(d + localOffset) != kLocalSig)
            return damaged();
        const qsizetype start = qsizetype(localOffset) + 30 + le16(d + localOffset + 26)
                                + le16(d + localOffset + 28);
        if (start + qsizetype(csize) > n)
            return damaged();
        const QByteArray packed = QByteArray::fromRawData(reinterpret_cast<const char *>(d + start), csize);

        QByteArray content;
        if (method == 0) {
            if (csize != usize)
                return damaged();
            content = QByteArray(packed.constData(), packed.size());
        } else if (method == 8) {
            if (!Inflate(packed, usize, content) || content.size() != qsizetype(usize))
                return damaged();
        } else {
            fehler = QStringLiteral("ZIP-Packverfahren %1 wird nicht unterstützt: ").arg(method) + name;
            return false;
        }
        if (Crc32(content) != crc)
            return damaged();

        const QString target = ziel.filePath(rel);
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            fehler = QStringLiteral("Fehler beim Erstellen des Ordners ") + QFileInfo(target).absolutePath();
            return false;
        }
        QSaveFile out(target);
        // flush() first: commit() does not check its own final flush, so a
        // short write there would replace the file with a cut-off one.
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.flush()
            || !out.commit()) {
            fehler = out.errorString() + QStringLiteral(" Fehler beim Schreiben ") + target;
            return false;
        }
    }
    return true;
}
