// Test helper for tst_crashsafety: saves, changes and deletes QSOs through
// TLogbuch in an endless loop until it is killed. Before each change it
// reports on stdout the hashes of the file's bytes before and after the
// change ("BEGIN n old new"), and "DONE n ms" when the store returned after
// ms milliseconds, so the test can tell which two contents the file may have
// after a kill, and aim its kills at the changes.
//
// Usage: brisko_crash_writer <data folder> <seed>

#include "TDatenLock.h"
#include "TLogbuch.h"
#include "TextFile.h"
#include "ToStrings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

namespace {

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void say(const QByteArray &line)
{
    // One write per line: a pipe write this short is never split, and the
    // line is out before the change starts.
    const QByteArray l = line + '\n';
    if (::write(1, l.constData(), size_t(l.size())) != l.size())
        _exit(3);
}

QString neueZeile(QRandomGenerator &rng, quint64 n)
{
    static const char *modi[] = {"SSB", "CW", "FT8", "RTTY", "FM"};
    return TLogbuch::QSOZeile({QStringLiteral("DL%1ABC").arg(n % 10),
                               QStringLiteral("%1.%2.2024")
                                   .arg(1 + rng.bounded(28), 2, 10, QLatin1Char('0'))
                                   .arg(1 + rng.bounded(12), 2, 10, QLatin1Char('0')),
                               QStringLiteral("%1:%2")
                                   .arg(rng.bounded(24), 2, 10, QLatin1Char('0'))
                                   .arg(rng.bounded(60), 2, 10, QLatin1Char('0')),
                               QString::fromLatin1(modi[rng.bounded(5)]), QStringLiteral("14,205"),
                               QStringLiteral("59"), QStringLiteral("57"), QStringLiteral("Jürgen %1").arg(n),
                               QStringLiteral("Köln"), QStringLiteral("JO30LW"), QStringLiteral("G01"),
                               QStringLiteral("Lauf %1").arg(n), QStringLiteral("DK9XY"), QStringLiteral("JO31AB")});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    ToStrings strings;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QRandomGenerator rng(quint32(QByteArray(argv[2]).toUInt()));

    // Like the program: the data folder's lock first.
    TDatenLock sperre(dir);
    if (!sperre.tryLock())
        return 4;

    TLogbuch logbuch(dir);
    const QString pfad = logbuch.Pfad();
    say("READY");
    for (quint64 n = 1;; ++n) {
        const QByteArray alt = readAll(pfad);
        TextFile::Encoding enc = TextFile::Encoding::Windows1252;
        QStringList zeilen = TextFile::splitLines(TextFile::decode(alt, &enc));
        const int art = zeilen.isEmpty() ? 0 : int(rng.bounded(10));
        const int index = zeilen.isEmpty() ? -1 : int(rng.bounded(quint32(zeilen.size())));
        const QStringList werte = index < 0 ? QStringList() : TLogbuch::QSOFelder(zeilen.at(index));
        const int treffer = index < 0 ? -1 : TLogbuch::FindeQSOZeile(zeilen, werte);
        const QString zeile = neueZeile(rng, n);

        // The content the store must leave when the change completes.
        if (art < 6)
            zeilen.append(zeile);
        else if (art < 8)
            zeilen[treffer] = zeile;
        else
            zeilen.removeAt(treffer);
        TextFile::Encoding neuEnc = enc;
        const QByteArray neu = TextFile::encode(TextFile::joinLines(zeilen), neuEnc);

        say("BEGIN " + QByteArray::number(n) + ' ' + hashOf(alt) + ' ' + hashOf(neu));
        QElapsedTimer dauer;
        dauer.start();
        bool ok = false;
        if (art < 6)
            ok = logbuch.HaengeQSOAn(zeile) == zeilen.size();
        else if (art < 8)
            ok = logbuch.ErsetzeQSO(werte, zeile) == zeilen.size();
        else
            ok = logbuch.LoescheQSOZeile(werte);
        if (!ok)
            return 5;
        say("DONE " + QByteArray::number(n) + ' ' + QByteArray::number(dauer.elapsed()));
    }
}
