/*
 * Checks how ShellOpener turns free text into a URL, which URLs it lets through, and how Scope
 * swaps the process-wide opener. toUrl rows compare the fully encoded form, so scheme case and
 * every percent-escape count. erlaubteUrl rows accept only http, https, bare hosts and mailto, and
 * leave the reason string alone on success. Scope objects nest like a stack: each one installs its
 * opener, and when it ends the one before is current again. A Recorder collects targets instead of
 * opening them, so the test can see which installed opener received the call.
 */
#include "ShellOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Keeps every target it is asked to open and reports success, so a test can see which opener was
// current when open() ran.
class Recorder : public ShellOpener
{
public:
    bool open(const QString &target) override
    {
        targets << target;
        return true;
    }
    QStringList targets;
};
} // namespace

class tst_ShellOpener : public QObject
{
    Q_OBJECT
private slots:
    void toUrl_data();
    void toUrl();
    void erlaubteUrl_data();
    void erlaubteUrl();
    void existingFileBecomesFileUrl();
    void scopeInstallsAndRestores();
};

void tst_ShellOpener::toUrl_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("encoded");

    // An empty or blank target gives an empty URL, whose encoded form is the empty string.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
    QTest::newRow("https") << QStringLiteral("https://www.example.org/a?b=c")
                           << QStringLiteral("https://www.example.org/a?b=c");
    QTest::newRow("bare host gets http") << QStringLiteral("www.example.org")
                                         << QStringLiteral("http://www.example.org");
    QTest::newRow("mail address") << QStringLiteral("mailto:dl0abc@example.org")
                                  << QStringLiteral("mailto:dl0abc@example.org");
    // The export's mail link: pre-encoded line breaks stay, blanks are encoded.
    QTest::newRow("mail link with body")
        << QStringLiteral("mailto:?Subject=QSO von DL1ABC&Body=CALL : DK2XY%0AUTC : 12:30%0A")
        << QStringLiteral("mailto:?Subject=QSO%20von%20DL1ABC&Body=CALL%20:%20DK2XY%0AUTC%20:%2012:30%0A");
    // A remark with "#" must not be cut off as a fragment.
    QTest::newRow("mail link with hash") << QStringLiteral("MAILTO:?Body=COMMENT : Antenne #2")
                                         << QStringLiteral("mailto:?Body=COMMENT%20:%20Antenne%20%232");
    // A percent sign that is not followed by two hex digits is escaped as %25, and the blank as
    // %20: "50% QRM" becomes "50%25%20QRM".
    QTest::newRow("lone percent in body")
        << QStringLiteral("mailto:?Body=50% QRM") << QStringLiteral("mailto:?Body=50%25%20QRM");
}

void tst_ShellOpener::toUrl()
{
    QFETCH(QString, target);
    QFETCH(QString, encoded);
    const QUrl url = ShellOpener::toUrl(target);
    // Comparing the Latin-1 text of toEncoded() catches any difference in escaping, including the
    // lowering of MAILTO to mailto.
    QCOMPARE(QString::fromLatin1(url.toEncoded()), encoded);
}

void tst_ShellOpener::erlaubteUrl_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("erlaubt");
    QTest::newRow("https") << QStringLiteral("https://www.example.org/a") << true;
    QTest::newRow("http upper case") << QStringLiteral("HTTP://www.example.org/") << true;
    QTest::newRow("bare host") << QStringLiteral("www.example.org") << true;
    QTest::newRow("mail link") << QStringLiteral("mailto:?Subject=x&Body=y") << true;
    QTest::newRow("mail link upper case") << QStringLiteral("MAILTO:dl0abc@example.org") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("file URL") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("existing file") << QStringLiteral("/etc/hostname") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("data") << QStringLiteral("data:text/html,<b>x</b>") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://example.org/") << false;
    QTest::newRow("custom scheme") << QStringLiteral("steam://run/1") << false;
    // The scheme is http but there is no host, so an allowed scheme alone is not enough.
    QTest::newRow("http without host") << QStringLiteral("http:/etc/passwd") << false;
}

void tst_ShellOpener::erlaubteUrl()
{
    QFETCH(QString, target);
    QFETCH(bool, erlaubt);
    // The reason is preset to a marker. On success it must come back unchanged, and on rejection
    // it must hold one of the two expected phrases.
    QString grund = QStringLiteral("unberührt");
    const QUrl url = ShellOpener::erlaubteUrl(target, &grund);
    // An empty URL is how erlaubteUrl signals a rejection.
    QCOMPARE(!url.isEmpty(), erlaubt);
    if (erlaubt)
        QCOMPARE(grund, QStringLiteral("unberührt"));
    else
        QVERIFY(grund.contains(QStringLiteral("nicht geöffnet")) || grund.contains(QStringLiteral("keine Adresse")));
}

void tst_ShellOpener::existingFileBecomesFileUrl()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file name holds a colon, so it could read as "scheme:rest". An existing file must still
    // give a local file URL with exactly the same path.
    const QString name = dir.filePath(QStringLiteral("notes:1.txt"));
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    const QUrl url = ShellOpener::toUrl(name);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), name);
}

void tst_ShellOpener::scopeInstallsAndRestores()
{
    // This is the opener that is current before any Scope exists, and it must be current again
    // once both scopes have ended.
    ShellOpener *desktop = &ShellOpener::current();
    Recorder outer;
    {
        ShellOpener::Scope s1(&outer);
        QCOMPARE(&ShellOpener::current(), &outer);
        Recorder inner;
        {
            ShellOpener::Scope s2(&inner);
            // Only the innermost installed opener receives the call, which is why outer.targets
            // stays empty below.
            QVERIFY(ShellOpener::current().open(QStringLiteral("https://example.org")));
        }
        // Ending s2 brings back the opener that s1 installed, not the one that was current before
        // any Scope existed.
        QCOMPARE(&ShellOpener::current(), &outer);
        QCOMPARE(inner.targets, QStringList{QStringLiteral("https://example.org")});
        QVERIFY(outer.targets.isEmpty());
    }
    QCOMPARE(&ShellOpener::current(), desktop);
}

// No QCoreApplication is created, because nothing in these tests needs an event loop.
QTEST_APPLESS_MAIN(tst_ShellOpener)
#include "tst_shellopener.moc"
