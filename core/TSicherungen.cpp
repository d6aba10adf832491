/*
 * Keeps dated copies of the logbook file in the "Sicherungen" folder beside the data and restores
 * them. sichere() does the work under m_mutex: it reads the log, skips the copy when the newest
 * backup already holds the same bytes, writes a new one named by its UTC time, records the day in
 * m_tag and then prunes old copies. Sichere() and SichereImHintergrund() wrap it and pass failures
 * to melde(), which shows them on the object's own thread. After Anmelden(), the store's
 * before-write hook calls SichereVorDemSchreiben(), which backs up once per UTC day.
 */
#include "TSicherungen.h"

#include "ErrorReport.h"
#include "TLogbuch.h"
#include "TextFile.h"
#include "ToSetups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>

const QString TSicherungen::kOrdnerName = QStringLiteral("Sicherungen");

namespace {

// Fixed-width and zero-padded, so names sort as text in time order.
const QString kFormat = QStringLiteral("yyyy-MM-dd-HHmmss");

QString nameFuer(const QDateTime &zeit)
{
    // The time is converted to UTC, so the name does not depend on the local zone; 14:05:09 UTC
    // gives "logbuch-…-140509.csv".
    return QStringLiteral("logbuch-") + zeit.toUTC().toString(kFormat) + QStringLiteral(".csv");
}

// Lines as the store counts them.
int zaehleZeilen(const QByteArray &bytes)
{
    // UTF-16 files are decoded and split into lines. Other encodings are counted by their line
    // ends after skipping the byte order mark.
    qsizetype bom = 0;
    const TextFile::Encoding enc = TextFile::detect(bytes, &bom);
    if (enc == TextFile::Encoding::Utf16LeBom || enc == TextFile::Encoding::Utf16BeBom)
        return int(TextFile::splitLines(TextFile::decode(bytes)).size());
    TextFile::LineEnds enden;
    enden.add(QByteArrayView(bytes).sliced(bom));
    return int(enden.lines());
}

QString vergleichsPfad(const QString &pfad)
{
    // Absolute and cleaned, so different spellings of the same file compare equal.
    return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
}

} // namespace

TSicherungen::TSicherungen(const QString &dirDaten, Uhr uhr, QObject *parent)
    : QObject(parent)
    , m_dirDaten(dirDaten)
    , m_logbuch(TLogbuch(dirDaten).Pfad())
    , m_ordner(ToSetups::MitTrenner(dirDaten) + kOrdnerName)
    , m_uhr(std::move(uhr))
{
    // One thread, so background backups run one after another and never overlap.
    m_pool.setMaxThreadCount(1);
}

TSicherungen::~TSicherungen()
{
    // The hook captures this, so it is cleared before the object goes away. Waiting for the pool
    // keeps a queued job from using a destroyed object.
    if (m_angemeldet)
        TLogbuch::SetzeVorDemSchreiben({});
    m_pool.waitForDone();
}

QDateTime TSicherungen::jetzt() const
{
    // An injected clock (uhr) replaces the system time when set.
    return (m_uhr ? m_uhr() : QDateTime::currentDateTimeUtc()).toUTC();
}

bool TSicherungen::IstSicherungsname(const QString &name, QDateTime *zeit)
{
    static const QRegularExpression muster(QStringLiteral("^logbuch-(\\d{4}-\\d\\d-\\d\\d-\\d{6})\\.csv$"));
    const QRegularExpressionMatch m = muster.match(name);
    if (!m.hasMatch())
        return false;
    // The pattern checks only the shape of the name; fromString also rejects impossible values
    // such as month 13.
    QDateTime t = QDateTime::fromString(m.captured(1), kFormat);
    if (!t.isValid())
        return false;
    // Names carry UTC, so the parsed time is marked as UTC.
    t.setTimeSpec(Qt::UTC);
    if (zeit)
        *zeit = t;
    return true;
}

QList<TSicherungen::Sicherung> TSicherungen::Liste() const
{
    QList<Sicherung> r;
    const QDir dir(m_ordner);
    const QFileInfoList infos = dir.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : infos) {
        Sicherung s;
        // Links are skipped even when their name matches.
        if (info.isSymLink() || !IstSicherungsname(info.fileName(), &s.zeit))
            continue;
        s.name = info.fileName();
        s.pfad = info.filePath();
        s.groesse = info.size();
        const TextFile::Bytes b = TextFile::readBytes(s.pfad);
        // An unreadable backup is listed with 0 QSOs rather than left out.
        s.qsos = b.ok ? zaehleZeilen(b.bytes) : 0;
        r.append(s);
    }
    // Newest first.
    std::sort(r.begin(), r.end(), [](const Sicherung &a, const Sicherung &b) { return a.zeit > b.zeit; });
    return r;
}

TSicherungen::Ergebnis TSicherungen::sichere(QString &fehler)
{
    // The lock serialises backups with pruning and with the m_tag check in SichereVorDemSchreiben.
    QMutexLocker lock(&m_mutex);
    fehler.clear();
    const QDateTime zeit = jetzt();
    const TextFile::Bytes log = TextFile::readBytes(m_logbuch);
    // A missing logbook is no error: there is nothing to keep.
    if (!log.exists)
        return KeinLogbuch;
    if (!log.ok) {
        fehler = log.error;
        return Fehler;
    }
    // The newest backup by its name; identical bytes need no second copy.
    QStringList namen = QDir(m_ordner).entryList(QDir::Files | QDir::Hidden);
    namen.erase(std::remove_if(namen.begin(), namen.end(), [](const QString &n) { return !IstSicherungsname(n); }),
                namen.end());
    std::sort(namen.begin(), namen.end()); // the name's time sorts as text
    if (!namen.isEmpty()) {
        const TextFile::Bytes neueste = TextFile::readBytes(QDir(m_ordner).filePath(namen.last()));
        if (neueste.ok && neueste.bytes == log.bytes) {
            // m_tag is set even when no copy is made, so the daily check before writing is
            // satisfied.
            m_tag = zeit.date();
            return Gleich;
        }
    }
    if (!QDir().mkpath(m_ordner)) {
        fehler = QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(QDir::toNativeSeparators(m_ordner));
        return Fehler;
    }
    // Two backups within one second: the later takes the next free second.
    QDateTime t = zeit;
    // If …-120000 exists, …-120001 is tried next, and so on.
    while (QFileInfo::exists(QDir(m_ordner).filePath(nameFuer(t))))
        t = t.addSecs(1);
    QString schreibfehler;
    if (!TextFile::writeBytes(QDir(m_ordner).filePath(nameFuer(t)), log.bytes, &schreibfehler)) {
        fehler = schreibfehler;
        return Fehler;
    }
    // The day comes from the real time, not from the shifted name time t.
    m_tag = zeit.date();
    // Pruning runs only after a successful write, so the old copies stay when the new one fails.
    aufraeumen();
    return Angelegt;
}

void TSicherungen::melde(Ergebnis e, const QString &fehler)
{
    // Any result other than Fehler re-arms reporting. A run of failures is reported once, and the
    // next failure after a success is reported again.
    if (e != Fehler) {
        m_gemeldet = false;
        return;
    }
    if (m_gemeldet)
        return;
    m_gemeldet = true;
    ErrorReport::report(QStringLiteral("Das Logbuch konnte nicht gesichert werden.\n") + fehler);
}

TSicherungen::Ergebnis TSicherungen::Sichere(QString *fehler, bool melden)
{
    QString f;
    const Ergebnis e = sichere(f);
    // In silent mode an error is only returned. A success still reaches melde, so the report flag
    // is reset.
    if (!melden && e == Fehler) {
        if (fehler)
            *fehler = f;
        return e;
    }
    // The report shows a dialog: only this object's thread may show it.
    if (QThread::currentThread() == thread())
        melde(e, f);
    else
        QMetaObject::invokeMethod(
            this, [this, e, f] { melde(e, f); }, Qt::QueuedConnection);
    if (fehler)
        *fehler = f;
    return e;
}

void TSicherungen::SichereImHintergrund()
{
    // Runs on the pool thread. The result is posted back, so melde and fertig run on the object's
    // thread.
    m_pool.start([this] {
        QString f;
        const Ergebnis e = sichere(f);
        QMetaObject::invokeMethod(
            this,
            [this, e, f] {
                melde(e, f);
                Q_EMIT fertig(int(e));
            },
            Qt::QueuedConnection);
    });
}

void TSicherungen::Warte()
{
    m_pool.waitForDone();
}

void TSicherungen::SichereVorDemSchreiben()
{
    {
        QMutexLocker lock(&m_mutex);
        // The lock is released before Sichere(), because sichere() takes the same lock.
        if (m_tag.isValid() && m_tag == jetzt().date())
            return;
    }
    Sichere();
}

void TSicherungen::Anmelden()
{
    m_angemeldet = true;
    const QString logbuch = vergleichsPfad(m_logbuch);
    // Only writes to this data directory's logbook start a backup; other files the store writes
    // pass through.
    TLogbuch::SetzeVorDemSchreiben([this, logbuch](const QString &pfad) {
        if (vergleichsPfad(pfad) == logbuch)
            SichereVorDemSchreiben();
    });
}

QStringList TSicherungen::Aufraeumen()
{
    QMutexLocker lock(&m_mutex);
    return aufraeumen();
}

QStringList TSicherungen::aufraeumen()
{
    struct Name
    {
        QString name;
        QDateTime zeit;
    };
    QList<Name> alle;
    const QDir dir(m_ordner);
    for (const QString &n : dir.entryList(QDir::Files | QDir::Hidden)) {
        QDateTime t;
        if (IstSicherungsname(n, &t))
            alle.append({n, t});
    }
    // Newest first, so the first name seen for a day is that day's newest.
    std::sort(alle.begin(), alle.end(), [](const Name &a, const Name &b) { return a.zeit > b.zeit; });
    const QDate heute = jetzt().date();
    QSet<QDate> tage;
    QStringList entfernt;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const QDate tag = alle.at(i).zeit.date();
        // The first seen of a day is its newest.
        const bool neuesteDesTages = !tage.contains(tag) && tag > heute.addDays(-kTage) && tag <= heute;
        tage.insert(tag);
        // Every backup among the kNeueste newest is kept. The newest of each day in the last kTage
        // days up to today is also kept; everything else is deleted.
        if (i < kNeueste || neuesteDesTages)
            continue;
        const QFileInfo info(dir.filePath(alle.at(i).name));
        // A link is never removed. A failed removal is left out of the returned list.
        if (!info.isSymLink() && QFile::remove(info.filePath()))
            entfernt.append(alle.at(i).name);
    }
    return entfernt;
}

bool TSicherungen::StelleWiederHer(const QString &name, QString &fehler, int *anzahl)
{
    fehler.clear();
    if (!IstSicherungsname(name)) {
        fehler = QStringLiteral("„%1“ ist keine Sicherung des Logbuchs.").arg(name);
        return false;
    }
    const TextFile::Bytes b = TextFile::readBytes(QDir(m_ordner).filePath(name));
    if (!b.exists || !b.ok) {
        fehler = b.exists ? b.error : QStringLiteral("Die Sicherung „%1“ gibt es nicht mehr.").arg(name);
        return false;
    }
    // The current log is kept as a backup first; without that copy nothing
    // is replaced.
    QString f;
    // The current log is saved with reporting off; the error is folded into this method's message
    // instead.
    if (Sichere(&f, false) == Fehler) {
        fehler = QStringLiteral("Das aktuelle Logbuch konnte nicht gesichert werden, es wurde nicht ersetzt.\n") + f;
        return false;
    }
    TLogbuch eigenes(m_dirDaten);
    // The store set in m_store is used when there is one; otherwise a temporary store for the data
    // directory does the replacement.
    TLogbuch &store = m_store ? *m_store : eigenes;
    const int n = store.ErsetzeLogbuch(b.bytes, fehler);
    if (anzahl)
        *anzahl = n;
    // ErsetzeLogbuch returns a negative count on failure, and fehler then holds its reason.
    return n >= 0;
}

TSicherungen::Inhalt TSicherungen::Vorschau(const QString &name, int zeilen) const
{
    Inhalt r;
    if (!IstSicherungsname(name)) {
        r.fehler = QStringLiteral("„%1“ ist keine Sicherung des Logbuchs.").arg(name);
        return r;
    }
    const QFileInfo info(QDir(m_ordner).filePath(name));
    // A link is not read, so it cannot pass for a backup.
    const TextFile::Bytes b = info.isSymLink() ? TextFile::Bytes{} : TextFile::readBytes(info.filePath());
    if (!b.exists || !b.ok) {
        r.fehler = b.exists ? b.error : QStringLiteral("Die Sicherung „%1“ gibt es nicht mehr.").arg(name);
        return r;
    }
    const QStringList texte = TextFile::splitLines(TextFile::decode(b.bytes));
    r.ok = true;
    // The count covers every line, but the first and last dates come only from lines with a valid
    // date.
    r.qsos = int(texte.size());
    QDate erstes;
    QDate letztes;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QStringList werte = TLogbuch::QSOFelder(texte.at(i));
        // Only the first zeilen lines are kept for display; all lines are still scanned for dates.
        if (i < zeilen)
            r.zeilen.append(werte);
        // A line without a valid date does not count.
        const QDate d = QDate::fromString(werte.value(TLogbuch::kDatum).trimmed(), QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            continue;
        if (!erstes.isValid() || d < erstes)
            erstes = d;
        if (!letztes.isValid() || d > letztes)
            letztes = d;
    }
    const QString format = QStringLiteral("dd.MM.yyyy");
    r.erstesDatum = erstes.isValid() ? erstes.toString(format) : QString();
    r.letztesDatum = letztes.isValid() ? letztes.toString(format) : QString();
    return r;
}
