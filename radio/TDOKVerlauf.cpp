/*
 * Builds a call-to-DOK table from text with one "call,DOK" record per line, and answers lookups by
 * the exact call or, failing that, by its base call. LeseDatei reads the file through
 * TDatenDatei::Lies and passes the bytes to LeseText, which rebuilds the hash from scratch.
 */
#include "TDOKVerlauf.h"

#include "TDatenDatei.h"
#include "TLaenderDatei.h"

bool TDOKVerlauf::LeseText(QByteArrayView text)
{
    m_dok.clear();
    TDatenDatei::JedeZeile(text, [&](QByteArrayView zeile) {
        const qsizetype komma = zeile.indexOf(',');
        if (komma <= 0)
            return;
        const QString ruf = QString::fromLatin1(zeile.first(komma).trimmed()).toUpper();
        // Further fields, if a later file has them, are not the DOK.
        QByteArrayView rest = zeile.sliced(komma + 1);
        if (const qsizetype k = rest.indexOf(','); k >= 0)
            rest = rest.first(k);
        const QString dok = QString::fromLatin1(rest.trimmed()).toUpper();
        // The first line for a call wins, so later repeats are ignored. A call whose DOK field is
        // blank never enters.
        if (!dok.isEmpty() && !m_dok.contains(ruf))
            m_dok.insert(ruf, dok);
    });
    return !m_dok.isEmpty();
}

bool TDOKVerlauf::LeseDatei(const QString &pfad, QString *fehler)
{
    return TDatenDatei::Lies(pfad, fehler, QStringLiteral("DOKs"),
                             [&](const QByteArray &text) { return LeseText(text); });
}

QString TDOKVerlauf::DOK(QStringView call) const
{
    const QString ruf = call.trimmed().toString().toUpper();
    if (ruf.isEmpty())
        return {};
    if (const auto it = m_dok.constFind(ruf); it != m_dok.cend())
        return it.value();
    // For example, DL1ABC/P finds no exact key, so DL1ABC is looked up.
    return m_dok.value(TLaenderDatei::Basisruf(ruf));
}
