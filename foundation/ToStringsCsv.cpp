// ToStrings, the topic "separated fields": the fields of ';' and ','
// separated lines, comma texts and ADIF fields.

#include "ToStrings.h"

#include <QtGlobal>

namespace {

// Splits a comma text into out, which is cleared first. A quoted item runs to its closing quote,
// and a doubled quote inside it yields one quote. An unquoted item ends at a comma or at any
// character at or below the blank, so blanks separate items too. Two commas in a row give an empty
// item. Example: `a, "b""c" d,` gives a, b"c, d and a final empty item.
void parseCommaText(const QString &text, QStringList &out)
{
    out.clear();
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    // Blanks are code values 1 to 32; NUL is not a blank, because atEnd treats it as the end of
    // the text.
    auto blank = [&](const QChar *q) { return q < end && q->unicode() >= 1 && q->unicode() <= u' '; };
    auto atEnd = [&](const QChar *q) { return q >= end || q->unicode() == 0; }; // NUL ends the text
    while (blank(p))
        ++p;
    while (!atEnd(p)) {
        QString item;
        if (*p == u'"') {
            ++p;
            while (!atEnd(p)) {
                if (*p == u'"') {
                    if (p + 1 < end && p[1] == u'"') {
                        item += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += *p++;
            }
        } else {
            const QChar *start = p;
            while (!atEnd(p) && p->unicode() > u' ' && *p != u',')
                ++p;
            item = QString(start, p - start);
        }
        out << item;
        while (blank(p))
            ++p;
        // A comma that ends the text adds an empty item here, because the loop stops before
        // reading another item. Otherwise the blanks after the comma are skipped and the next pass
        // reads the item.
        if (!atEnd(p) && *p == u',') {
            if (atEnd(p + 1))
                out << QString();
            do
                ++p;
            while (blank(p));
        }
    }
}

// A single empty item is written as "" so that parsing gives back one item rather than none. Empty
// items in a longer list stay bare; a trailing comma still parses back to an empty item.
QString joinCommaText(const QStringList &items)
{
    if (items.size() == 1 && items.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList parts;
    parts.reserve(items.size());
    for (const QString &s : items) {
        bool quote = false;
        for (QChar c : s) {
            // Quoting is needed for any character that parseCommaText would treat as a separator
            // or as an item end.
            if (c.unicode() <= u' ' || c == u'"' || c == u',') {
                quote = true;
                break;
            }
        }
        if (quote)
            parts << u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        else
            parts << s;
    }
    return parts.join(u',');
}

} // namespace

// --- ADIF and separated lines ------------------------------------------------------

QString ToStrings::StrADIF(const QString &head, const QString &wert, const QString &typ) const
{
    // N is the length of the trimmed value in UTF-16 code units. Example: head CALL, wert " DL1ABC
    // ", typ empty gives "<CALL:6>DL1ABC ".
    const QStringView v = trimView(wert);
    QString r;
    r.reserve(head.size() + typ.size() + v.size() + 16);
    r += u'<';
    r += head;
    r += u':';
    r += QString::number(v.size());
    if (!typ.isEmpty()) {
        r += u':';
        r += typ;
    }
    r += u'>';
    r += v;
    r += u' ';
    return r;
}

QString ToStrings::FindeWertCSVPrim(int Spalte, QStringView s, bool &da, bool dotrim) const
{
    // da stays false for an empty line, a column below 1 and a column past the end; take is the
    // only place that sets it true.
    da = false;
    if (s.isEmpty() || Spalte < 1)
        return {};

    enum class Form { Plain, QuotedSemicolon, QuotedComma };
    Form form = Form::Plain;
    if (s.contains(u'"')) { // most lines have no quote at all
        // Three characters decide: a lone quote next to a separator (a name
        // ending in a quote) leaves the line in the plain form.
        if (s.contains(u"\";\""))
            form = Form::QuotedSemicolon;
        else if (s.contains(u"\",\""))
            form = Form::QuotedComma;
    }

    // Trims, strips one pair of quotes and keeps one leading blank on request.
    auto take = [&](QStringView raw) -> QString {
        QStringView t = trimView(raw);
        // The blank test uses the untrimmed raw text, but the length test uses the trimmed t. With
        // dotrim false, " abc" gives " abc" and " ab" gives "ab".
        const bool keepBlank = !dotrim && t.size() >= 3 && raw.startsWith(u' ');
        if (t.startsWith(u'"'))
            t = t.sliced(1);
        if (t.endsWith(u'"'))
            t.chop(1);
        // da is true even when the field exists but is empty. SetzeWertCSV relies on this to tell
        // an empty field from a missing one.
        da = true;
        if (t.isEmpty())
            return {};
        if (!keepBlank)
            return t.toString();
        QString r;
        r.reserve(t.size() + 1);
        r += u' ';
        r += t;
        return r;
    };

    // Example: "a;b;c" with Spalte 3 skips two semicolons and lands on c. Asking for column 4 runs
    // into end and returns with da false.
    if (form == Form::Plain) {
        // Hot path (every logbook line): one pass up to the wanted field.
        const QChar *p = s.data();
        const QChar *const end = p + s.size();
        for (int i = 1; i < Spalte; ++i) {
            while (p != end && *p != u';')
                ++p;
            if (p == end)
                return {};
            ++p;
        }
        const QChar *fieldEnd = p;
        while (fieldEnd != end && *fieldEnd != u';')
            ++fieldEnd;
        return take(QStringView(p, fieldEnd));
    }

    QStringView copy = s;
    for (int i = 1; i <= Spalte; ++i) {
        const bool last = i == Spalte;
        switch (form) {
        case Form::Plain: {
            const qsizetype p = copy.indexOf(u';');
            if (p < 0)
                return last ? take(copy) : QString();
            if (last)
                return take(copy.first(p));
            copy = copy.sliced(p + 1);
            break;
        }
        case Form::QuotedSemicolon: {
            // q finds the `";` that closes a quoted field, so semicolons inside the quotes are
            // kept. semi marks the end of an unquoted field.
            const qsizetype q = copy.indexOf(u"\";"); // position of the closing quote
            const qsizetype semi = copy.indexOf(u';');
            if (semi < 0)
                return last ? take(copy) : QString();
            if (last) {
                if (copy.startsWith(u';')) {
                    da = true; // an existing empty field
                    return {};
                }
                if (copy.startsWith(u'"'))
                    return q < 0 ? take(QStringView()) : take(copy.first(q + 1));
                return take(copy.first(semi));
            }
            // Unquoted fields may follow the last quoted one: they are read
            // like plain fields instead of being lost.
            if (copy.startsWith(u'"') && q >= 0)
                copy = copy.sliced(q + 2);
            else
                copy = copy.sliced(semi + 1);
            break;
        }
        // Each field ends at `",`; the last field takes whatever is left. Example: `"a","b"` with
        // Spalte 2 skips past `",` to `"b"`, finds no further `",` and returns b.
        case Form::QuotedComma: {
            const qsizetype q = copy.indexOf(u"\",");
            if (q < 0)
                return last ? take(copy) : QString();
            if (last)
                return take(copy.first(q + 1));
            copy = copy.sliced(q + 2);
            break;
        }
        }
    }
    return {};
}

QString ToStrings::FindeWertCSV(int Spalte, QStringView s, bool dotrim) const
{
    bool da = false;
    return FindeWertCSVPrim(Spalte, s, da, dotrim);
}

// No trimming and no quote handling: quotes and blanks stay in the value. A missing column gives
// the empty text.
QString ToStrings::FindeWertCSVFast(int Spalte, QStringView s) const
{
    if (Spalte < 1)
        return {};
    QStringView copy = s;
    for (int i = 1; i < Spalte; ++i) {
        const qsizetype p = copy.indexOf(u';');
        if (p < 0)
            return {};
        copy = copy.sliced(p + 1);
    }
    const qsizetype p = copy.indexOf(u';');
    return (p < 0 ? copy : copy.first(p)).toString();
}

// Overwrites the scratch list TSCommaTemp, which is why this is not const. The list keeps the
// parse of the most recent call.
QString ToStrings::FindeWertComma(int Spalte, const QString &s)
{
    parseCommaText(s, TSCommaTemp);
    return (Spalte >= 1 && Spalte <= TSCommaTemp.size()) ? TSCommaTemp.at(Spalte - 1) : QString();
}

QStringList ToStrings::CommaTextListe(const QString &s)
{
    QStringList l;
    parseCommaText(s, l);
    return l;
}

QString ToStrings::CommaText(const QStringList &items)
{
    return joinCommaText(items);
}

// A column outside the parsed items leaves s unchanged. Otherwise the whole text is rebuilt by
// joinCommaText, so quoting and blanks are normalized.
void ToStrings::SetzeWertComma(int Spalte, QString &s, const QString &wert)
{
    parseCommaText(s, TSCommaTemp);
    if (Spalte < 1 || Spalte > TSCommaTemp.size())
        return;
    TSCommaTemp[Spalte - 1] = wert;
    s = joinCommaText(TSCommaTemp);
}

// Every ';' becomes `","` and the line is wrapped in quotes, so "a;b" becomes `"a","b"`.
// Komma2Semikolon reverses this.
void ToStrings::Semikolon2Komma(QStringList &sl) const
{
    for (QString &line : sl)
        line = u'"' + QString(line).replace(u';', QStringLiteral("\",\"")) + u'"';
}

void ToStrings::Komma2Semikolon(QStringList &sl) const
{
    for (QString &line : sl) {
        QString t = line;
        if (t.startsWith(u'"'))
            t.remove(0, 1);
        if (t.endsWith(u'"'))
            t.chop(1);
        line = t.replace(QStringLiteral("\",\""), QStringLiteral(";"));
    }
}

// Collects the fields, trimmed and unquoted, until FindeWertCSVPrim reports a missing column. It
// then pads with empty fields up to Spalte. Example: "a; b;c" with Spalte 5 and wert x gives
// "a;b;c;;x;".
QString ToStrings::SetzeWertCSV(int Spalte, const QString &s, const QString &wert) const
{
    if (Spalte < 1 || Spalte > 100)
        return s;
    QStringList fields;
    bool da = true;
    for (int i = 1; da; ++i) {
        const QString v = FindeWertCSVPrim(i, s, da, true);
        if (da)
            fields << v;
    }
    while (fields.size() < Spalte)
        fields << QString();
    fields[Spalte - 1] = wert;
    QString r;
    for (const QString &f : std::as_const(fields)) {
        r += f;
        r += u';';
    }
    return r;
}

// Only the first point is removed, treating it as a thousands separator: "1.234" gives 1234. A
// comma, an empty value or a failed conversion gives 0.
int ToStrings::GetIntCSV(int Spalte, const QString &s) const
{
    QString v = FindeWertCSV(Spalte, s, true);
    if (const qsizetype p = v.indexOf(u'.'); p >= 0)
        v.remove(p, 1);
    if (v.isEmpty() || v.contains(u','))
        return 0;
    bool ok = false;
    const int r = v.toInt(&ok);
    return ok ? r : 0;
}

// Points become commas and the text is cut at the first blank, so "12.5 kg" is read as "12,5". A
// malformed value gives 0.
double ToStrings::GetFloatCSV(int Spalte, const QString &s) const
{
    QString v = FindeWertCSV(Spalte, s, true);
    v.replace(u'.', u',');
    if (const qsizetype b = v.indexOf(u' '); b >= 0)
        v.truncate(b);
    bool ok = false;
    const double r = StrToFloat(v, ok);
    return ok ? r : 0;
}

// The length in the tag is not used. The value runs from the '>' after "<feld:" to the next '<' or
// the end of the line. Example: "<call:6>DL1ABC <EOR>" with feld CALL gives DL1ABC.
QString ToStrings::FindeWertADIF(const QString &feld, const QString &s) const
{
    const QString tag = u'<' + feld + u':';
    const qsizetype p = s.indexOf(tag, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype gt = s.indexOf(u'>', p + tag.size());
    if (gt < 0)
        return {};
    const qsizetype lt = s.indexOf(u'<', gt + 1);
    const QStringView v = QStringView(s).sliced(gt + 1, (lt < 0 ? s.size() : lt) - gt - 1);
    return trimView(v).toString();
}
