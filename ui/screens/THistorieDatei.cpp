/*
 * Keeps a picker's value list in memory between LoadFile and SaveFile and writes it back in the
 * encoding it was read with.
 */
#include "THistorieDatei.h"

#include "ErrorReport.h"

#include <QLocale>

void THistorieDatei::LoadFile(const QString &dateiname)
{
    m_dateiname = dateiname;
    const TextFile::Content inhalt = TextFile::read(dateiname);
    m_werte = inhalt.lines;
    m_encoding = inhalt.encoding;
    // A failed read blocks every later SaveFile, so a file that exists is never replaced by a
    // short list.
    m_unlesbar = !inhalt.ok;
    if (m_unlesbar)
        ErrorReport::report(inhalt.error);
}

void THistorieDatei::AddText(const QString &text)
{
    if (text.isEmpty())
        return;
    const QLocale locale;
    for (qsizetype i = 0; i < m_werte.size(); ++i) {
        // The first case-insensitive match moves to the top and keeps its stored spelling.
        if (locale.toLower(m_werte.at(i)) == locale.toLower(text)) {
            m_werte.move(i, 0);
            return;
        }
    }
    m_werte.prepend(text);
}

bool THistorieDatei::SaveFile(int maxanz)
{
    if (m_dateiname.isEmpty() || m_unlesbar)
        return false;
    // A negative maxanz counts as zero and empties the list.
    while (m_werte.size() > qMax(0, maxanz))
        m_werte.removeLast();
    QString fehler;
    if (!TextFile::write(m_dateiname, m_werte, m_encoding, &fehler)) {
        ErrorReport::report(fehler);
        return false;
    }
    return true;
}
