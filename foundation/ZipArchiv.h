#pragma once

#include <QByteArray>
#include <QString>

// Reads ZIP archives as downloads deliver them: stored and deflated entries,
// no encryption, no ZIP64. Extraction never writes outside the target folder.
class ZipArchiv
{
public:
    // Extracts every entry of zipDatei into zielOrdner (created if missing),
    // replacing files of the same name; each file is written whole or not at
    // all. False with a reason in fehler when the archive is damaged, holds
    // something unsupported or unsafe (absolute paths, ".."), or a file
    // cannot be written; entries before the failing one stay extracted.
    static bool Entpacken(const QString &zipDatei, const QString &zielOrdner, QString &fehler);

    // Raw DEFLATE (RFC 1951) data to bytes. Fails on damaged data and when
    // the output would exceed maxSize.
    static bool Inflate(const QByteArray &deflated, qsizetype maxSize, QByteArray &out);

    // CRC-32 as ZIP uses it (IEEE 802.3 polynomial).
    [[nodiscard]] static quint32 Crc32(const QByteArray &data);
};
