/*
 * Unpacks a ZIP file into a target folder in two phases. pruefe reads the end record and the whole
 * central directory and checks every entry (name, symbolic links, encryption, method, sizes,
 * packing ratio, local header, overlaps), building a list of Eintrag without writing anything.
 * Entpacken then creates the folders and lets entpackeEintrag stream each file through raw inflate
 * into TextFile::writeStreamed, checking its size and CRC. All entries share one QFile that is
 * seeked per entry, so they are handled one after another. EntpackenImHintergrund runs the same
 * work on the global thread pool and queues the result back to the application object.
 */
#include "ZipArchiv.h"

#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QThreadPool>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// Signatures of the ZIP local header, central directory entry, end record and ZIP64 end locator,
// then the id of the ZIP64 extra field.
constexpr quint32 kLocalSig = 0x04034b50;
constexpr quint32 kCentralSig = 0x02014b50;
constexpr quint32 kEndSig = 0x06054b50;
constexpr quint32 kZip64LocatorSig = 0x07064b50;
constexpr quint16 kZip64ExtraId = 0x0001;
// Size of both the read buffer and the inflate output buffer.
constexpr qint64 kChunk = 64 * 1024;
// The central directory is read whole; a real one is a few bytes per entry.
constexpr qint64 kMaxCentralDir = qint64(32) << 20;

// Little-endian reads; callers make sure the bytes exist.
quint16 le16(const uchar *p)
{
    return quint16(p[0] | (p[1] << 8));
}
quint32 le32(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

struct Eintrag
{
    // The name bytes exactly as stored, compared later with the local header's name.
    QByteArray rohName;
    QString name; // as written in the archive, for messages
    QString relativ; // checked relative path below the target
    bool ordner = false;
    quint16 methode = 0;
    quint32 crc = 0;
    // Sizes from the central directory; the unpacked stream is checked against both.
    qint64 gepackt = 0;
    qint64 entpackt = 0;
    qint64 lokal = 0; // offset of the local header
    qint64 daten = 0; // offset of the packed data
};

QString damaged(const QString &detail = QString())
{
    return detail.isEmpty() ? QStringLiteral("Die ZIP-Datei ist beschädigt.")
                            : QStringLiteral("Die ZIP-Datei ist beschädigt: %1").arg(detail);
}

// Reads exactly n bytes at pos; false when the file is shorter.
bool lies(QFile &f, qint64 pos, qint64 n, QByteArray &out)
{
    // The range is checked against the file size before seeking, so a short file fails instead of
    // giving a partial buffer.
    if (pos < 0 || n < 0 || pos + n > f.size() || !f.seek(pos))
        return false;
    out = f.read(n);
    return out.size() == n;
}

// The entry name as a relative path below the target, or empty when the name
// is not acceptable: absolute, with a drive, with "..", with a NUL, or
// nothing but separators. Backslashes count as separators, so their forms
// of the same tricks are caught too.
QString sichererPfad(const QByteArray &roh, const QString &name)
{
    if (roh.contains('\0') || name.contains(QChar(0)) || name.isEmpty())
        return {};
    // Example: "a/./b\c" becomes "a/b/c", while "/x", "C:x", "a/../b" and "./" (no part left) are
    // refused. A trailing separator is kept and marks a folder.
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n.at(1) == QLatin1Char(':')))
        return {};
    QStringList teile;
    for (const QString &t : n.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (t == QLatin1String(".."))
            return {};
        if (t != QLatin1String("."))
            teile << t;
    }
    if (teile.isEmpty())
        return {};
    QString r = teile.join(QLatin1Char('/'));
    if (n.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    return r;
}

// True when a part of rel below ziel (the file itself included) is an
// existing symbolic link: writing there could end up outside the target.
bool durchLink(const QString &ziel, const QString &rel)
{
    QString pfad = ziel;
    // Parts are tested from the target downwards. The walk stops at the first missing part, since
    // nothing below it can exist yet.
    for (const QString &teil : rel.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        pfad += QLatin1Char('/') + teil;
        const QFileInfo fi(pfad);
        if (fi.isSymLink())
            return true;
        if (!fi.exists())
            return false;
    }
    return false;
}

// Reads and checks the whole directory of the archive; nothing is written.
bool pruefe(QFile &f, const ZipArchiv::Grenzen &grenzen, const QString &ziel, std::vector<Eintrag> &eintraege,
            QString &fehler)
{
    const qint64 n = f.size();
    if (n < 22) {
        fehler = QStringLiteral("Die Datei ist kein ZIP-Archiv.");
        return false;
    }
    // End record: 22 bytes plus a comment of up to 65535 bytes at the end.
    const qint64 endeBereich = qMin<qint64>(n, 22 + 65535);
    QByteArray ende;
    if (!lies(f, n - endeBereich, endeBereich, ende)) {
        fehler = damaged();
        return false;
    }
    const auto *e = reinterpret_cast<const uchar *>(ende.constData());
    qsizetype eocd = -1;
    // The search runs backwards from the last place a 22-byte record fits, so the signature
    // nearest the end wins.
    for (qsizetype p = ende.size() - 22; p >= 0; --p) {
        if (le32(e + p) == kEndSig) {
            eocd = p;
            break;
        }
    }
    if (eocd < 0) {
        fehler = QStringLiteral("Die Datei ist kein ZIP-Archiv.");
        return false;
    }
    // End record fields: disk numbers at +4 and +6, entries on this disk at +8, all entries at
    // +10, directory size at +12, directory offset at +16. All-ones values, or a locator 20 bytes
    // before, mark ZIP64.
    const quint16 anzahl = le16(e + eocd + 10);
    const quint32 cdSize = le32(e + eocd + 12);
    const quint32 cdOffset = le32(e + eocd + 16);
    const bool zip64Locator = eocd >= 20 && le32(e + eocd - 20) == kZip64LocatorSig;
    if (zip64Locator || anzahl == 0xFFFF || le16(e + eocd + 8) == 0xFFFF || cdSize == 0xFFFFFFFFu
        || cdOffset == 0xFFFFFFFFu) {
        fehler = QStringLiteral("ZIP64-Archive werden nicht unterstützt.");
        return false;
    }
    const qint64 eocdPos = n - endeBereich + eocd;
    if (le16(e + eocd + 4) != 0 || le16(e + eocd + 6) != 0 || le16(e + eocd + 8) != anzahl) {
        fehler = QStringLiteral("Mehrteilige ZIP-Archive werden nicht unterstützt.");
        return false;
    }
    // The directory must end before the end record starts.
    if (qint64(cdOffset) + cdSize > eocdPos) {
        fehler = damaged(QStringLiteral("Inhaltsverzeichnis außerhalb der Datei"));
        return false;
    }
    if (anzahl > grenzen.maxEintraege) {
        fehler = QStringLiteral("Das ZIP-Archiv hat zu viele Einträge (%1, höchstens %2).")
                     .arg(anzahl)
                     .arg(grenzen.maxEintraege);
        return false;
    }
    if (cdSize > kMaxCentralDir) {
        fehler = damaged(QStringLiteral("Inhaltsverzeichnis zu groß"));
        return false;
    }
    QByteArray cd;
    if (!lies(f, cdOffset, cdSize, cd)) {
        fehler = damaged();
        return false;
    }

    const auto *d = reinterpret_cast<const uchar *>(cd.constData());
    // A name is decoded as UTF-8 when flag bit 11 is set or no IBM437 decoder exists; otherwise it
    // is read as code page 437.
    QStringDecoder cp437("IBM437");
    qint64 summe = 0;
    qsizetype p = 0;
    eintraege.clear();
    eintraege.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        if (p + 46 > cd.size() || le32(d + p) != kCentralSig) {
            fehler = damaged(QStringLiteral("Inhaltsverzeichnis unvollständig"));
            return false;
        }
        const quint16 flags = le16(d + p + 8);
        Eintrag en;
        en.methode = le16(d + p + 10);
        en.crc = le32(d + p + 16);
        const quint32 csize = le32(d + p + 20);
        const quint32 usize = le32(d + p + 24);
        const quint16 nameLen = le16(d + p + 28);
        const quint16 extraLen = le16(d + p + 30);
        const quint16 commentLen = le16(d + p + 32);
        const quint32 lokal = le32(d + p + 42);
        // Name, extra field and comment must all lie inside the directory read.
        if (p + 46 + nameLen + extraLen + commentLen > cd.size()) {
            fehler = damaged(QStringLiteral("Inhaltsverzeichnis unvollständig"));
            return false;
        }
        en.rohName = QByteArray(reinterpret_cast<const char *>(d + p + 46), nameLen);
        en.name = (flags & 0x0800) || !cp437.isValid() ? QString::fromUtf8(en.rohName) : cp437.decode(en.rohName);
        // Extra fields: a ZIP64 field means sizes beyond what is read here.
        for (qsizetype x = p + 46 + nameLen; x + 4 <= p + 46 + nameLen + extraLen;) {
            const quint16 id = le16(d + x);
            const quint16 len = le16(d + x + 2);
            if (id == kZip64ExtraId) {
                fehler = QStringLiteral("ZIP64-Einträge werden nicht unterstützt: ") + en.name;
                return false;
            }
            x += 4 + len;
        }
        p += 46 + nameLen + extraLen + commentLen;

        if (csize == 0xFFFFFFFFu || usize == 0xFFFFFFFFu || lokal == 0xFFFFFFFFu) {
            fehler = QStringLiteral("ZIP64-Einträge werden nicht unterstützt: ") + en.name;
            return false;
        }
        en.relativ = sichererPfad(en.rohName, en.name);
        if (en.relativ.isEmpty()) {
            fehler = QStringLiteral("Unzulässiger Name im ZIP-Archiv: ") + en.name;
            return false;
        }
        if (durchLink(ziel, en.relativ)) {
            fehler = QStringLiteral("Der Name im ZIP-Archiv führt über eine symbolische Verknüpfung: ") + en.name;
            return false;
        }
        // Bit 0 traditional, bit 6 strong encryption; method 99 is AES.
        if ((flags & 0x0041) || en.methode == 99) {
            fehler = QStringLiteral("Verschlüsselte ZIP-Einträge werden nicht unterstützt: ") + en.name;
            return false;
        }
        en.ordner = en.relativ.endsWith(QLatin1Char('/'));
        // Only stored (0) and deflate (8) are unpacked. Folders skip this check because they are
        // only created.
        if (!en.ordner && en.methode != 0 && en.methode != 8) {
            fehler = QStringLiteral("ZIP-Packverfahren %1 wird nicht unterstützt: ").arg(en.methode) + en.name;
            return false;
        }
        en.gepackt = csize;
        en.entpackt = usize;
        en.lokal = lokal;
        if (en.methode == 0 && csize != usize) {
            fehler = damaged(en.name);
            return false;
        }
        summe += usize;
        if (summe > grenzen.maxGesamt) {
            fehler = QStringLiteral("Das ZIP-Archiv ist entpackt zu groß (über %1 MiB).").arg(grenzen.maxGesamt >> 20);
            return false;
        }
        // Entries up to verhaeltnisAb unpacked bytes are not judged by ratio. Above it, the
        // unpacked size may be at most maxVerhaeltnis times the packed size, counting at least 1
        // packed byte. Example: with a limit of 100, 1000 packed bytes may unpack to 100000.
        if (en.entpackt > grenzen.verhaeltnisAb && en.entpackt > qMax<qint64>(en.gepackt, 1) * grenzen.maxVerhaeltnis) {
            fehler = QStringLiteral("Das ZIP-Archiv ist verdächtig stark gepackt (ZIP-Bombe?): ") + en.name;
            return false;
        }

        // The local header must agree: same name, data inside the file.
        QByteArray kopf;
        if (!lies(f, en.lokal, 30, kopf) || le32(reinterpret_cast<const uchar *>(kopf.constData())) != kLocalSig) {
            fehler = damaged(en.name);
            return false;
        }
        const auto *k = reinterpret_cast<const uchar *>(kopf.constData());
        // The local extra field may differ from the central one, so the data offset is computed
        // from the local lengths at +26 and +28.
        const quint16 lokalNameLen = le16(k + 26);
        const quint16 lokalExtraLen = le16(k + 28);
        QByteArray lokalName;
        if (!lies(f, en.lokal + 30, lokalNameLen, lokalName) || lokalName != en.rohName) {
            fehler = damaged(QStringLiteral("Namen passen nicht zusammen: ") + en.name);
            return false;
        }
        en.daten = en.lokal + 30 + lokalNameLen + lokalExtraLen;
        if (en.daten + en.gepackt > eocdPos) {
            fehler = damaged(en.name);
            return false;
        }
        eintraege.push_back(std::move(en));
    }

    // Entries sharing packed data multiply a small file into a huge output.
    std::vector<const Eintrag *> sortiert;
    for (const Eintrag &en : eintraege)
        sortiert.push_back(&en);
    // Sorted by local header offset, each header must start at or after the end of the previous
    // entry's data. Two entries with the same header fail too, since daten lies past lokal.
    std::sort(sortiert.begin(), sortiert.end(), [](const Eintrag *a, const Eintrag *b) { return a->lokal < b->lokal; });
    for (size_t i = 1; i < sortiert.size(); ++i) {
        if (sortiert[i]->lokal < sortiert[i - 1]->daten + sortiert[i - 1]->gepackt) {
            fehler = damaged(QStringLiteral("überlappende Einträge"));
            return false;
        }
    }
    return true;
}

// Streams one entry from the archive into its file. fehler gets the reason
// when the data are damaged; write failures come from the write path.
bool entpackeEintrag(QFile &f, const Eintrag &en, const QString &ziel, QString &fehler)
{
    if (!f.seek(en.daten)) {
        fehler = damaged(en.name);
        return false;
    }
    z_stream zs{};
    bool zOffen = false;
    if (en.methode == 8) {
        // Negative window bits select raw deflate without a zlib header, the form ZIP stores.
        if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) {
            fehler = QStringLiteral("Entpacken nicht möglich (zu wenig Speicher?): ") + en.name;
            return false;
        }
        zOffen = true;
    }
    QByteArray ein(kChunk, Qt::Uninitialized);
    QByteArray aus(kChunk, Qt::Uninitialized);
    QString datenFehler;

    // produziere is handed to TextFile::writeStreamed and pushes the entry's bytes into the sink
    // it receives. It reads f from the position seeked above and records data errors in
    // datenFehler.
    const auto produziere = [&](const TextFile::Sink &sink) -> bool {
        qint64 rest = en.gepackt;
        qint64 erzeugt = 0;
        uLong crc = crc32(0L, Z_NULL, 0);
        // Some writers store an empty file as deflated without any data.
        bool fertig = en.methode == 0 || (en.gepackt == 0 && en.entpackt == 0);
        // weiter fails before any byte beyond the declared size reaches the sink, keeps the CRC
        // current, and returns the sink's own result.
        const auto weiter = [&](const char *data, qint64 len) {
            erzeugt += len;
            if (erzeugt > en.entpackt) {
                datenFehler = QStringLiteral("Ein Eintrag ist größer als angegeben (ZIP-Bombe?): ") + en.name;
                return false;
            }
            crc = crc32(crc, reinterpret_cast<const Bytef *>(data), uInt(len));
            return sink(QByteArrayView(data, len));
        };
        while (rest > 0) {
            const qint64 n = f.read(ein.data(), qMin(rest, kChunk));
            if (n <= 0) {
                datenFehler = damaged(en.name);
                return false;
            }
            rest -= n;
            if (en.methode == 0) {
                if (!weiter(ein.constData(), n))
                    return false;
                continue;
            }
            zs.next_in = reinterpret_cast<Bytef *>(ein.data());
            zs.avail_in = uInt(n);
            // Inflate repeats while input is left or the output buffer came back full, since more
            // output may be pending. Z_BUF_ERROR with no output means this chunk is used up.
            do {
                zs.next_out = reinterpret_cast<Bytef *>(aus.data());
                zs.avail_out = uInt(kChunk);
                const int r = inflate(&zs, Z_NO_FLUSH);
                if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) {
                    datenFehler = damaged(en.name);
                    return false;
                }
                const qint64 neu = kChunk - zs.avail_out;
                if (neu > 0 && !weiter(aus.constData(), neu))
                    return false;
                if (r == Z_STREAM_END) {
                    fertig = true;
                    break;
                }
                if (r == Z_BUF_ERROR && neu == 0)
                    break; // needs more input
            } while (zs.avail_in > 0 || zs.avail_out == 0);
            // After the stream's end no packed byte may remain, neither in this chunk nor in the
            // rest of the packed size.
            if (fertig && (zs.avail_in > 0 || rest > 0)) {
                datenFehler = damaged(en.name); // data after the end of the stream
                return false;
            }
        }
        // The entry passes only if the stream ended and both the byte count and the CRC match the
        // directory.
        if (!fertig || erzeugt != en.entpackt || crc != en.crc) {
            datenFehler = damaged(en.name);
            return false;
        }
        return true;
    };

    const QString zielDatei = ziel + QLatin1Char('/') + en.relativ;
    QString schreibFehler;
    // Parent folders are created first, since a file's folder may have no entry of its own.
    bool ok = QDir().mkpath(QFileInfo(zielDatei).absolutePath());
    if (!ok)
        schreibFehler = QStringLiteral("Fehler beim Erstellen des Ordners ") + QFileInfo(zielDatei).absolutePath();
    else
        ok = TextFile::writeStreamed(zielDatei, produziere, &schreibFehler);
    // The zlib state is released only after writeStreamed is done with produziere.
    if (zOffen)
        inflateEnd(&zs);
    if (!ok)
        fehler = datenFehler.isEmpty() ? schreibFehler : datenFehler;
    return ok;
}

} // namespace

bool ZipArchiv::Entpacken(const QString &zipDatei, const QString &zielOrdner, QString &fehler)
{
    return Entpacken(zipDatei, zielOrdner, fehler, Grenzen{});
}

bool ZipArchiv::Entpacken(const QString &zipDatei, const QString &zielOrdner, QString &fehler, const Grenzen &grenzen)
{
    fehler.clear();
    QFile f(zipDatei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die ZIP-Datei „%1“ konnte nicht gelesen werden: %2")
                     .arg(QDir::toNativeSeparators(zipDatei), f.errorString());
        return false;
    }
    // The target is made absolute and cleaned once, so the link checks and all joined paths start
    // from the same form.
    const QString ziel = QDir::cleanPath(QFileInfo(zielOrdner).absoluteFilePath());
    std::vector<Eintrag> eintraege;
    // Every entry is checked before anything is created, so a refused archive leaves the target
    // untouched.
    if (!pruefe(f, grenzen, ziel, eintraege, fehler))
        return false;

    if (!QDir().mkpath(ziel)) {
        fehler = QStringLiteral("Fehler beim Erstellen des Ordners ") + zielOrdner;
        return false;
    }
    // Entries are handled in directory order over the one shared QFile. The first failure stops
    // the run, and what was written before it stays.
    for (const Eintrag &en : eintraege) {
        if (en.ordner) {
            if (!QDir(ziel).mkpath(en.relativ)) {
                fehler = QStringLiteral("Fehler beim Erstellen des Ordners ") + ziel + QLatin1Char('/') + en.relativ;
                return false;
            }
            continue;
        }
        if (!entpackeEintrag(f, en, ziel, fehler))
            return false;
    }
    return true;
}

void ZipArchiv::EntpackenImHintergrund(const QString &zipDatei, const QString &zielOrdner, const Grenzen &grenzen,
                                       QObject *kontext, Fertig fertig)
{
    // wache turns null when the context is destroyed. mitKontext tells that case apart from a call
    // without a context, in which fertig is always called.
    QPointer<QObject> wache(kontext);
    const bool mitKontext = kontext != nullptr;
    // Everything is captured by value, since the task runs later on a pool thread.
    QThreadPool::globalInstance()->start(
        [zipDatei, zielOrdner, grenzen, wache, mitKontext, fertig = std::move(fertig)] {
            QString fehler;
            const bool ok = Entpacken(zipDatei, zielOrdner, fehler, grenzen);
            // The result is queued to the application object, so fertig runs in that object's
            // thread rather than on the pool thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [wache, mitKontext, fertig, ok, fehler] {
                    if ((wache || !mitKontext) && fertig)
                        fertig(ok, fehler);
                },
                Qt::QueuedConnection);
        });
}
