/*
 * Keeps all calls of a MASTER.SCP text in one byte block in which each call is bounded by '\n'. A
 * substring hit can therefore be widened to its whole call by searching for the neighbouring
 * newlines. LeseText builds the block and reads the release version. Vorschlaege first scans the
 * log's calls, then runs a QByteArrayMatcher over the block.
 */
#include "TRufVorschlaege.h"

#include "TDatenDatei.h"

#include <QByteArrayMatcher>

bool TRufVorschlaege::LeseText(QByteArrayView text)
{
    m_rufe.clear();
    m_rufe.reserve(text.size() + 1);
    // The leading '\n' gives the first call a left boundary like every other call, so lastIndexOf
    // finds it in Vorschlaege.
    m_rufe.append('\n');
    m_anzahl = 0;
    m_version = VersionAusText(text);
    TDatenDatei::JedeZeile(text, [&](QByteArrayView zeile) {
        // A line holds one call; anything else is not a call and is left out.
        bool ruf = true;
        // Letters, digits and '/' only; a '#' comment line or a line holding a blank fails and is
        // skipped.
        for (char c : zeile)
            ruf = ruf && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/');
        if (!ruf)
            return;
        // Stored in upper case because the search text is upper-cased as well.
        m_rufe.append(zeile.toByteArray().toUpper());
        m_rufe.append('\n');
        ++m_anzahl;
    });
    m_rufe.squeeze();
    return m_anzahl > 0;
}

bool TRufVorschlaege::LeseDatei(const QString &pfad, QString *fehler)
{
    return TDatenDatei::Lies(pfad, fehler, QStringLiteral("Rufzeichen"),
                             [&](const QByteArray &text) { return LeseText(text); });
}

qint64 TRufVorschlaege::VersionAusText(QByteArrayView text)
{
    // Only the comment block at the top is searched.
    qsizetype pos = 0;
    // Only lines starting with '#' are read; the first line without one ends the search.
    while (pos < text.size() && text[pos] == '#') {
        qsizetype ende = text.indexOf('\n', pos);
        if (ende < 0)
            ende = text.size();
        const QByteArrayView zeile = text.sliced(pos, ende - pos);
        pos = ende + 1;
        const qsizetype r = zeile.indexOf(QByteArrayView("Release"));
        if (r < 0)
            continue;
        QByteArray ziffern;
        // The 7 skips "Release". "# Release 2023.05.02.00" collects "2023050200", skipping dots
        // and blanks. Any other character ends the number.
        for (char c : zeile.sliced(r + 7)) {
            if (c >= '0' && c <= '9')
                ziffern.append(c);
            else if (c != '.' && c != ' ' && c != '\r' && c != '\t')
                break;
        }
        bool ok = false;
        // At most 18 digits always fit in qint64. A "Release" line with no digits fails to
        // convert, and the next comment line is tried.
        const qint64 v = ziffern.left(18).toLongLong(&ok);
        if (ok)
            return v;
    }
    return 0;
}

QStringList TRufVorschlaege::Vorschlaege(QStringView text, const QStringList &logRufe) const
{
    const QString such = text.trimmed().toString().toUpper();
    QStringList out;
    if (such.size() < kMindestZeichen)
        return out;
    for (const QString &r : logRufe) {
        // The log alone can fill all kHoechstens places, and then the file is not searched.
        if (out.size() == kHoechstens)
            return out;
        const QString ruf = r.trimmed().toUpper();
        if (ruf.contains(such) && !out.contains(ruf))
            out << ruf;
    }
    // The file holds ASCII only: a text with anything else matches no line.
    for (QChar c : such)
        if (c.unicode() > 0x7f || c == u'\n')
            return out;
    const QByteArray s = such.toLatin1();
    const QByteArrayMatcher matcher(s);
    qsizetype pos = 0;
    while (out.size() < kHoechstens) {
        const qsizetype treffer = matcher.indexIn(m_rufe, pos);
        if (treffer < 0)
            break;
        // Worked on "\nDL1ABC\nDK2XY\n" with "2XY": the hit is at 10. The '\n' before it is at 7,
        // so anfang is 8, and the next '\n' is at 13, giving "DK2XY".
        const qsizetype anfang = m_rufe.lastIndexOf('\n', treffer) + 1;
        const qsizetype ende = m_rufe.indexOf('\n', treffer + s.size());
        const QString ruf = QString::fromLatin1(m_rufe.constData() + anfang, ende - anfang);
        if (!out.contains(ruf))
            out << ruf;
        // The search resumes at the newline closing this call, so each call is matched at most
        // once. The block ends in '\n', so ende is never -1.
        pos = ende;
    }
    return out;
}
