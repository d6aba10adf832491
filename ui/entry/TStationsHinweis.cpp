/*
 * Answers the entry's questions about a typed call from the station data's country file, and keeps
 * a table of the log's worked countries per band in step with the log. The table is gathered on a
 * one-thread pool (Pruefe). The result comes back queued to uebernehme, which keeps it only while
 * its order number still equals m_auftrag; every reset of the data counts m_auftrag up. Small
 * appends are added in place by angehaengt, and any other write marks the table stale and gathers
 * again. A size-and-time stamp of the log file tells whether the table still matches the file.
 */
#include "TStationsHinweis.h"

#include "TLogLaender.h"
#include "TLogbuch.h"
#include "TRufIndex.h"
#include "TRufVorschlaege.h"
#include "TStationsAuskunft.h"
#include "TStationsDaten.h"

#include <QFileInfo>

TStationsHinweis::TStationsHinweis(TLogbuch &logbuch, TStationsDaten *daten, QObject *parent)
    : QObject(parent)
    , m_log(logbuch)
{
    // One worker thread, so two gatherings never run side by side; a newer one waits behind an
    // older one.
    m_pool.setMaxThreadCount(1);
    // The store signals on the thread that wrote; with this object as the
    // context a write on another thread arrives queued.
    connect(&m_log, &TLogbuch::QSOAngehaengt, this,
            [this](int, const QString &neu, int) { angehaengt(QStringList{neu}); });
    connect(&m_log, &TLogbuch::QSOsAngehaengt, this, [this](int, const QStringList &neu, int) { angehaengt(neu); });
    connect(&m_log, &TLogbuch::QSOGeaendert, this, &TStationsHinweis::veraltet);
    connect(&m_log, &TLogbuch::QSOGeloescht, this, &TStationsHinweis::veraltet);
    connect(&m_log, &TLogbuch::QSOEingefuegt, this, &TStationsHinweis::veraltet);
    SetzeDaten(daten);
}

TStationsHinweis::~TStationsHinweis()
{
    // A gathering still running posts to this object; the post is dropped
    // with the object.
    m_pool.waitForDone();
}

void TStationsHinweis::SetzeDaten(TStationsDaten *daten)
{
    if (m_daten)
        disconnect(m_daten, nullptr, this, nullptr);
    m_daten = daten;
    m_laender.reset();
    m_gearbeitet.reset();
    m_veraltet = true;
    ++m_auftrag; // a gathering with the old data is dropped
    // Cleared so that Pruefe can queue a gathering with the new data while an old one may still be
    // running.
    m_sammelt = false;
    if (m_daten) {
        connect(m_daten, &TStationsDaten::bereitChanged, this, &TStationsHinweis::datenBereit);
        // Once the data object is gone, the country file and the table go too, so every answer is
        // empty from then on.
        connect(m_daten, &QObject::destroyed, this, [this] {
            m_daten = nullptr;
            m_laender.reset();
            m_gearbeitet.reset();
            Q_EMIT geaendert();
        });
        // Data that are already loaded send no bereitChanged, so they are taken over at once.
        if (m_daten->Bereit())
            datenBereit();
    }
    Q_EMIT geaendert();
}

void TStationsHinweis::datenBereit()
{
    // The old table belongs to the old country file; until the new gathering is taken over,
    // LaenderBereit is false and no country hint is given.
    m_laender = m_daten ? m_daten->Laender() : nullptr;
    m_gearbeitet.reset();
    m_veraltet = true;
    ++m_auftrag;
    m_sammelt = false;
    Pruefe();
    Q_EMIT geaendert();
}

TStationsHinweis::Stempel TStationsHinweis::stempel() const
{
    const QFileInfo fi(m_log.Pfad());
    if (!fi.exists())
        return {};
    // A missing file gives the default stamp (size -1, invalid time), so two checks of a missing
    // file compare equal.
    return {fi.size(), fi.lastModified()};
}

void TStationsHinweis::Pruefe()
{
    if (!m_laender || m_sammelt)
        return;
    // Nothing to do when a table exists, no write marked it stale and the file still has the stamp
    // it had when gathered; a file changed from outside differs in size or time and is gathered
    // again.
    if (m_gearbeitet && !m_veraltet && stempel() == m_stand)
        return;
    m_sammelt = true;
    const quint64 nr = ++m_auftrag;
    // Taken before the read: a write during the read leaves the file with another stamp, and
    // uebernehme then gathers once more.
    const Stempel s = stempel();
    // The worker holds its own share of the country file, so it stays alive until the gathering
    // ends even if SetzeDaten or datenBereit replaces m_laender.
    std::shared_ptr<const TLaenderDatei> laender = m_laender;
    const TLogbuch *log = &m_log;
    m_pool.start([this, laender, log, s, nr] {
        auto g = std::make_shared<TGearbeiteteLaender>(TLogLaender::Gearbeitet(*laender, *log));
        QMetaObject::invokeMethod(
            this, [this, g, s, nr] { uebernehme(g, s, nr); }, Qt::QueuedConnection);
    });
}

void TStationsHinweis::SammleJetzt()
{
    // Waits for a running gathering, then counts m_auftrag up so its queued result is dropped in
    // uebernehme.
    m_pool.waitForDone();
    m_sammelt = false;
    ++m_auftrag;
    if (!m_laender)
        return;
    const Stempel s = stempel();
    m_gearbeitet = std::make_shared<TGearbeiteteLaender>(TLogLaender::Gearbeitet(*m_laender, m_log));
    m_stand = s;
    m_veraltet = false;
    Q_EMIT geaendert();
}

void TStationsHinweis::uebernehme(std::shared_ptr<TGearbeiteteLaender> g, Stempel s, quint64 auftrag)
{
    // Example: Pruefe starts order 5, then SetzeDaten makes m_auftrag 6; the result carrying 5 is
    // ignored.
    if (auftrag != m_auftrag)
        return;
    m_sammelt = false;
    m_gearbeitet = std::move(g);
    m_stand = s;
    m_veraltet = false;
    // Written while it was read: once more.
    if (!(stempel() == s))
        Pruefe();
    Q_EMIT geaendert();
}

void TStationsHinweis::angehaengt(const QStringList &zeilen)
{
    // A large import is gathered on the worker thread, not looked up here.
    constexpr qsizetype kHierHoechstens = 1000;
    // Without a current table, while gathering, when stale, or for more than 1000 lines, the
    // append is left to a full gathering.
    if (!m_gearbeitet || m_sammelt || m_veraltet || !m_laender || zeilen.size() > kHierHoechstens) {
        veraltet();
        return;
    }
    // Each appended line's call is looked up, and its entity is added to the table with the line's
    // band.
    for (const TGearbeiteteLaender::RufBand &r : TLogLaender::RufeUndBaender(zeilen))
        m_gearbeitet->Fuege(TLaenderDatei::Landkennung(m_laender->Suche(r.ruf)), r.band);
    // The stamp follows this program's own write, so Pruefe does not take it for an outside
    // change.
    m_stand = stempel();
    Q_EMIT geaendert();
}

void TStationsHinweis::veraltet()
{
    m_veraltet = true;
    Pruefe();
}

TStationsHinweis::Auskunft TStationsHinweis::Frage(QStringView call, QStringView eigenerLocator,
                                                   QStringView stationsLocator, int band) const
{
    Auskunft a;
    if (!m_laender || call.trimmed().isEmpty())
        return a;
    a.land = m_laender->Suche(call);
    if (!a.land.bGefunden)
        return a;
    a.zeile = TStationsAuskunft::Zeile(a.land, eigenerLocator, stationsLocator);
    double km = 0, grad = 0;
    bool ungefaehr = false;
    // peilung is set only when Weg finds a path; otherwise it stays -1.
    if (TStationsAuskunft::Weg(a.land, eigenerLocator, stationsLocator, km, grad, ungefaehr))
        a.peilung = grad;
    if (m_gearbeitet) {
        a.landHinweis = m_gearbeitet->Hinweis(*m_laender, a.land, band);
        // A hint for an entity that is already worked means a new band; neuesLand is set only when
        // the entity is not worked on any band.
        a.neuesLand = !a.landHinweis.isEmpty() && !m_gearbeitet->Gearbeitet(TLaenderDatei::Landkennung(a.land));
    }
    return a;
}

QString TStationsHinweis::Land(QStringView call) const
{
    if (!m_laender || call.trimmed().isEmpty())
        return {};
    const TLaenderDatei::Treffer t = m_laender->Suche(call);
    return t.bGefunden ? t.sName : QString();
}

QStringList TStationsHinweis::Vorschlaege(QStringView text, const QStringList &logRufe) const
{
    const std::shared_ptr<const TRufVorschlaege> scp = m_daten ? m_daten->Vorschlaege() : nullptr;
    if (scp)
        return scp->Vorschlaege(text, logRufe);
    // Without MASTER.SCP the log's calls still help.
    if (text.trimmed().size() < TRufVorschlaege::kMindestZeichen)
        return {};
    // Without MASTER.SCP the log's calls are not filtered by text: the first kHoechstens of them
    // come back as given.
    return logRufe.mid(0, TRufVorschlaege::kHoechstens);
}

QString TStationsHinweis::DOK(QStringView call) const
{
    const std::shared_ptr<const TDOKVerlauf> doks = m_daten ? m_daten->DOKs() : nullptr;
    return doks ? doks->DOK(call) : QString();
}

QString TStationsHinweis::HinweisEinmal()
{
    return m_daten ? m_daten->HinweisEinmal() : QString();
}
