/*
 * Loads the country file, MASTER.SCP and the DOK list from the package folder and the data folder
 * into one Daten value, then hands it to the object. Starte runs Lade on a one-thread pool and
 * queues uebernehme back to the object's thread; LadeJetzt does the same on the calling thread.
 * uebernehme replaces Daten as a whole and marks the object ready. A file-level pointer set by
 * SetzeProgramm gives access to the program's instance.
 */
#include "TStationsDaten.h"

#include "TextFile.h"

#include <QDir>
#include <QLoggingCategory>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcRadio, "brisko.radio", QtWarningMsg)

// The text of a file, nullopt when it does not exist; an existing file that
// cannot be read adds a German error.
std::optional<QByteArray> lies(const QString &pfad, QStringList &fehler)
{
    TextFile::Bytes b = TextFile::readBytes(pfad);
    // A missing file is not an error; only an existing file that cannot be read adds a message.
    if (!b.ok)
        fehler << b.error;
    if (!b.exists || !b.ok)
        return std::nullopt;
    return std::move(b.bytes);
}

QString imOrdner(const QString &ordner, const char *name)
{
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(QString::fromLatin1(name));
}

struct Kandidat
{
    QString pfad;
    TLaenderDatei::Format format;
    bool paket;
};

// Not owned; the destructor clears it when it points at the object being destroyed.
TStationsDaten *g_programm = nullptr;

} // namespace

TStationsDaten *TStationsDaten::Programm()
{
    return g_programm;
}

void TStationsDaten::SetzeProgramm(TStationsDaten *daten)
{
    g_programm = daten;
}

QString TStationsDaten::PaketOrdner()
{
    return QStringLiteral("/usr/share/hamradio-files");
}

QString TStationsDaten::HinweisPaketFehlt()
{
    return QStringLiteral("Länder- und Rufzeichendaten fehlen (Paket hamradio-files installieren).");
}

TStationsDaten::TStationsDaten(const QString &datenOrdner, QObject *parent, const QString &paketOrdner)
    : QObject(parent)
    , m_datenOrdner(datenOrdner)
    , m_paketOrdner(paketOrdner)
{
    // With one thread, at most one Lade runs at a time.
    m_pool.setMaxThreadCount(1);
}

TStationsDaten::~TStationsDaten()
{
    if (g_programm == this)
        g_programm = nullptr;
    // Blocks until a background load still running has returned.
    m_pool.waitForDone();
}

TStationsDaten::Daten TStationsDaten::Lade(const QString &datenOrdner, const QString &paketOrdner)
{
    Daten d;

    // Country file: the package's (cty.csv before cty.dat, as it carries the
    // entity numbers), replaced by one of the data folder with a newer
    // version line.
    const Kandidat kandidaten[] = {
        {imOrdner(paketOrdner, "cty.csv"), TLaenderDatei::Format::CSV, true},
        {imOrdner(paketOrdner, "cty.dat"), TLaenderDatei::Format::DAT, true},
        {imOrdner(datenOrdner, "cty.csv"), TLaenderDatei::Format::CSV, false},
        {imOrdner(datenOrdner, "cty.dat"), TLaenderDatei::Format::DAT, false},
    };
    std::shared_ptr<TLaenderDatei> best;
    std::shared_ptr<TLaenderDatei> csv; // the newest cty.csv read, for numbers
    bool paketDa = false;
    for (const Kandidat &k : kandidaten) {
        const std::optional<QByteArray> text = lies(k.pfad, d.fehler);
        if (!text)
            continue;
        if (k.paket)
            paketDa = true;
        const int version = TLaenderDatei::VersionAusText(*text);
        // A file is read when nothing is read yet, or when a data-folder file is newer than best.
        // A cty.csv is also read when it is newer than the csv kept for numbers. Example: package
        // cty.csv 20240101 becomes best and csv, and package cty.dat is skipped. A data-folder
        // cty.dat 20240301 is then read and becomes best.
        const bool lesen = !best || (!k.paket && version > best->Version())
            || (k.format == TLaenderDatei::Format::CSV && (!csv || version > csv->Version()));
        if (!lesen)
            continue;
        auto datei = std::make_shared<TLaenderDatei>();
        if (!datei->LeseText(*text, k.format)) {
            d.fehler << QStringLiteral("Die Datei %1 enthält keine Länder.").arg(k.pfad);
            continue;
        }
        if (k.format == TLaenderDatei::Format::CSV && (!csv || datei->Version() > csv->Version()))
            csv = datei;
        // Package files never replace an earlier best, so the package's cty.dat does not displace
        // the package's cty.csv.
        if (!best || (!k.paket && datei->Version() > best->Version())) {
            best = datei;
            d.laenderPfad = k.pfad;
        }
    }
    // When the chosen file is not the kept csv, it takes the entity numbers from that csv by
    // primary prefix.
    if (best && best != csv && csv)
        best->UebernimmNummern(*csv);
    d.laender = best;

    // MASTER.SCP the same way, by its release line.
    std::shared_ptr<TRufVorschlaege> scp;
    for (const QString &pfad : {imOrdner(paketOrdner, "MASTER.SCP"), imOrdner(datenOrdner, "MASTER.SCP")}) {
        const std::optional<QByteArray> text = lies(pfad, d.fehler);
        // The package file is tried first; the data folder's replaces it only with a higher
        // release number.
        if (!text || (scp && TRufVorschlaege::VersionAusText(*text) <= scp->Version()))
            continue;
        auto neu = std::make_shared<TRufVorschlaege>();
        if (neu->LeseText(*text)) {
            scp = neu;
            d.vorschlaegePfad = pfad;
        } else {
            d.fehler << QStringLiteral("Die Datei %1 enthält keine Rufzeichen.").arg(pfad);
        }
    }
    d.vorschlaege = scp;

    // The DOK list is read from the package folder only.
    if (const std::optional<QByteArray> text = lies(imOrdner(paketOrdner, "WAG_call_history.txt"), d.fehler)) {
        auto doks = std::make_shared<TDOKVerlauf>();
        if (doks->LeseText(*text))
            d.doks = doks;
    }

    // Set when neither of the package's country files exists.
    d.paketFehlt = !paketDa;
    for (const QString &f : std::as_const(d.fehler))
        qCWarning(lcRadio).noquote() << f;
    return d;
}

void TStationsDaten::Starte()
{
    // A second call while loading, or after loading, is ignored; LadeJetzt has no such guard.
    if (m_bereit || m_laedt)
        return;
    m_laedt = true;
    // Copied so the worker thread does not read members of this object.
    const QString daten = m_datenOrdner, paket = m_paketOrdner;
    m_pool.start([this, daten, paket] {
        auto d = std::make_shared<Daten>(Lade(daten, paket));
        // Queued to this object's thread; dropped if the object is gone.
        QMetaObject::invokeMethod(
            this, [this, d] { uebernehme(std::move(*d)); }, Qt::QueuedConnection);
    });
}

void TStationsDaten::LadeJetzt()
{
    uebernehme(Lade(m_datenOrdner, m_paketOrdner));
}

void TStationsDaten::uebernehme(Daten d)
{
    // The object is marked ready and bereitChanged is emitted even when no file was found.
    m_daten = std::move(d);
    m_laedt = false;
    m_bereit = true;
    Q_EMIT bereitChanged();
}

QString TStationsDaten::HinweisEinmal()
{
    // Returns empty before loading, when the package was found, or once the notice has been given.
    if (!m_bereit || !m_daten.paketFehlt || m_hinweisGezeigt)
        return {};
    m_hinweisGezeigt = true;
    return HinweisPaketFehlt();
}
