/*
 * Table-driven checks of ToStrings::FindeWertCSVPrim and FindeWertCSV, which return the field at a
 * 1-based column of a logbook line. Every row goes through both functions. The first must also say
 * through found whether the field exists, and the second must give the same text. The rows cover
 * the plain semicolon form, the quoted-semicolon and quoted-comma forms, and how the form is
 * picked from the whole line. fourteenFieldRecord walks a full record, once plain and once with a
 * quoted remark.
 */
#include "ToStrings.h"

#include <QTest>

// Reading one field out of a logbook line in its three forms.
class TstFindeWertCSV : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void field_data();
    void field();
    void fourteenFieldRecord();
};

void TstFindeWertCSV::field_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("dotrim");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("da");

    // plain form
    QTest::newRow("plain first") << "a;b;c" << 1 << true << "a" << true;
    QTest::newRow("plain last") << "a;b;c" << 3 << true << "c" << true;
    // A column past the last field gives an empty string with da false, which tells it apart from
    // an empty field that exists.
    QTest::newRow("plain missing") << "a;b;c" << 4 << true << "" << false;
    QTest::newRow("column 0") << "a;b;c" << 0 << true << "" << false;
    QTest::newRow("negative column") << "a;b;c" << -3 << true << "" << false;
    QTest::newRow("empty line") << "" << 1 << true << "" << false;
    // An empty field between two separators exists, so da is true even though the text is empty.
    QTest::newRow("empty field") << "a;;c" << 2 << true << "" << true;
    // A trailing separator opens one more, empty field: "a;b;" has three fields, not four.
    QTest::newRow("after last separator") << "a;b;" << 3 << true << "" << true;
    QTest::newRow("beyond last separator") << "a;b;" << 4 << true << "" << false;
    QTest::newRow("blank field") << "a;   ;c" << 2 << true << "" << true;
    QTest::newRow("leading blank trimmed") << "a; Hans ;c" << 2 << true << "Hans" << true;
    QTest::newRow("control chars trimmed") << "a;\tHans\r;c" << 2 << true << "Hans" << true;
    QTest::newRow("line end trimmed") << "a;b;JO31\r\n" << 3 << true << "JO31" << true;
    // Only the leading quote is stripped here: "Hans" x comes back as Hans" x with the inner quote
    // kept.
    QTest::newRow("quote pair removed") << "a;\"Hans\" x;c" << 2 << true << "Hans\" x" << true;

    // keepBlank: without dotrim one leading blank survives on values of 3+
    QTest::newRow("keep blank") << "a;  Hans ;c" << 2 << false << " Hans" << true;
    // Several leading blanks shrink to one, as "  Hans " above gives " Hans", and trailing blanks
    // are still dropped.
    QTest::newRow("keep blank three characters") << "a; Max;c" << 2 << false << " Max" << true;
    QTest::newRow("keep blank short value") << "a; Jo;c" << 2 << false << "Jo" << true;
    // The kept character must be a blank: a leading tab is removed like any other control
    // character.
    QTest::newRow("keep blank needs leading blank") << "a;\tHans;c" << 2 << false << "Hans" << true;
    // A field of blanks only trims to nothing, so no blank is put back.
    QTest::newRow("keep blank only blanks") << "a;    ;c" << 2 << false << "" << true;

    // quoted-semicolon form
    QTest::newRow("quoted second") << "\"a\";\"b c\";\"d\"" << 2 << true << "b c" << true;
    QTest::newRow("quoted last") << "\"a\";\"b c\";\"d\"" << 3 << true << "d" << true;
    QTest::newRow("quoted missing") << "\"a\";\"b\"" << 3 << true << "" << false;
    // In the quoted form a semicolon inside quotes belongs to the field, so "x;y" is one field.
    QTest::newRow("quoted semicolon inside") << "\"x;y\";\"z\"" << 1 << true << "x;y" << true;
    QTest::newRow("quoted after inner semicolon") << "\"x;y\";\"z\"" << 2 << true << "z" << true;
    QTest::newRow("quoted empty between") << "\"a\";;\"c\"" << 2 << true << "" << true;
    QTest::newRow("quoted after empty") << "\"a\";;\"c\"" << 3 << true << "c" << true;
    QTest::newRow("quoted empty quotes") << "\"a\";\"\";\"c\"" << 2 << true << "" << true;
    // The quote-semicolon-quote sequence anywhere in the line picks the quoted form, and an
    // unquoted first field is still read in it.
    QTest::newRow("mixed unquoted first") << "x;\"a\";\"b\"" << 1 << true << "x" << true;
    QTest::newRow("mixed quoted") << "x;\"a\";\"b\"" << 2 << true << "a" << true;
    // Quote next to a separator without the three-character sequence: plain form.
    QTest::newRow("lone quotes stay plain") << "\"abc;\"d\";e" << 1 << true << "abc" << true;
    // Meier" is followed by a semicolon but no quote, so the line stays plain and column 3 is
    // Köln.
    QTest::newRow("name ending in quote stays plain") << "DL1ABC;Meier\";Köln;JO30" << 3 << true << "Köln" << true;
    QTest::newRow("quote-semicolon-quote switches form")
        << "DL1ABC;\"Meier\";\"Köln\";JO30" << 3 << true << "Köln" << true;
    // Plain fields after the last quoted one are still read.
    QTest::newRow("plain after quoted") << "\"a\";b;c;d" << 4 << true << "d" << true;
    QTest::newRow("plain after quoted middle") << "\"a\";b;c;d" << 3 << true << "c" << true;
    // Counting carries on through the plain fields: "a";b;c;d has four fields, so column 5 is
    // missing.
    QTest::newRow("plain after quoted missing") << "\"a\";b;c;d" << 5 << true << "" << false;

    // quoted-comma form
    QTest::newRow("comma first") << "\"a\",\"b\",\"c\"" << 1 << true << "a" << true;
    QTest::newRow("comma second") << "\"a\",\"b\",\"c\"" << 2 << true << "b" << true;
    QTest::newRow("comma last") << "\"a\",\"b\",\"c\"" << 3 << true << "c" << true;
    QTest::newRow("comma missing") << "\"a\",\"b\",\"c\"" << 4 << true << "" << false;
    // Within the quoted-comma form a semicolon is ordinary text, so column 1 is a;b.
    QTest::newRow("comma semicolon inside") << "\"a;b\",\"c\"" << 1 << true << "a;b" << true;
    // The form is chosen on the whole line: a remark holding quote, comma,
    // quote turns a plain line into the quoted-comma form.
    QTest::newRow("plain line read as comma form")
        << "DL1ABC;01.02.2024;12:00;SSB;14,2;59;59;Hans;Berlin;JO62;D01;sagte \"ja\",\"nein\" heute;DL2XYZ;JO31" << 1
        << true << "DL1ABC;01.02.2024;12:00;SSB;14,2;59;59;Hans;Berlin;JO62;D01;sagte \"ja" << true;
    // Column 2 starts after the quote-comma-quote and runs to the line end, swallowing the
    // remaining semicolon fields.
    QTest::newRow("plain line read as comma form, rest")
        << "DL1ABC;01.02.2024;12:00;SSB;14,2;59;59;Hans;Berlin;JO62;D01;sagte \"ja\",\"nein\" heute;DL2XYZ;JO31" << 2
        << true << "nein\" heute;DL2XYZ;JO31" << true;
}

void TstFindeWertCSV::field()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(bool, dotrim);
    QFETCH(QString, expected);
    QFETCH(bool, da);
    ToStrings s;
    // found starts as the opposite of the expected value, so a function that never sets it fails
    // the check.
    bool found = !da;
    QCOMPARE(s.FindeWertCSVPrim(column, line, found, dotrim), expected);
    QCOMPARE(found, da);
    // The wrapper has no found flag and must still return the same text, empty for missing fields.
    QCOMPARE(s.FindeWertCSV(column, line, dotrim), expected);
}

void TstFindeWertCSV::fourteenFieldRecord()
{
    ToStrings s;
    const QStringList fields = {"DL1ABC", "01.02.2024", "12:00",  "FT8", "14,074", "-10",    "-12",
                                "Hans",   "Berlin",     "JO62QM", "D01", "",       "DL2XYZ", "JO31"};
    const QString line = fields.join(';');
    // Each field of the joined record, including the empty remark at index 11, reads back at its
    // 1-based column.
    for (int n = 1; n <= 14; ++n)
        QCOMPARE(s.FindeWertCSV(n, line, true), fields.at(n - 1));
    bool da = true;
    // Column 15 lies past the fourteenth field and must clear da, which was set to true
    // beforehand.
    QCOMPARE(s.FindeWertCSVPrim(15, line, da, true), QString());
    QVERIFY(!da);

    // A remark ending in a quote does not lose the fields after it.
    QStringList quoted = fields;
    // The quoted remark gives ;"Q and P"; but never quote-semicolon-quote, so the line stays in
    // plain form. The surrounding quotes come off to give QRP.
    quoted[11] = "\"QRP\"";
    const QString qline = quoted.join(';');
    QCOMPARE(s.FindeWertCSV(12, qline, true), QString("QRP"));
    QCOMPARE(s.FindeWertCSV(13, qline, true), QString("DL2XYZ"));
    QCOMPARE(s.FindeWertCSV(14, qline, true), QString("JO31"));
    QCOMPARE(s.FindeWertCSV(1, qline, true), QString("DL1ABC"));
    QCOMPARE(s.FindeWertCSV(8, qline, true), QString("Hans"));
}

QTEST_APPLESS_MAIN(TstFindeWertCSV)
#include "tst_findewertcsv.moc"
