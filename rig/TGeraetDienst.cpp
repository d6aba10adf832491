/*
 * Runs one device's worker on a thread of its own. starte stops any previous run, then creates the
 * thread and worker and wires the worker's queued signals to lambdas tagged with that start's
 * generation number. stoppe raises the generation, asks the thread to quit without waiting, and
 * parks it in m_alteThreads. Late signals from an old worker then no longer match and are dropped.
 */
#include "TGeraetDienst.h"

#include "TGeraetArbeiter.h"
#include "THamlibGlobal.h"

TGeraetDienst::TGeraetDienst(const QString &gruppe, const QString &geraetName, ZugangFabrik standard, QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe)
    , m_geraetName(geraetName)
    , m_fabrik(std::move(standard))
{ }

TGeraetDienst::~TGeraetDienst()
{
    stoppe();
    // Waits for each parked thread that still exists, so a device call in progress finishes before
    // the service is gone; threads that already deleted themselves show up as null and are
    // skipped.
    for (const QPointer<QThread> &t : std::as_const(m_alteThreads)) {
        if (t) {
            t->wait();
            delete t.data();
        }
    }
}

void TGeraetDienst::setZugangFabrik(ZugangFabrik fabrik)
{
    m_fabrik = std::move(fabrik);
}

void TGeraetDienst::starteAusEinstellungen()
{
    starte(TGeraetEinstellung::lese(m_gruppe));
}

void TGeraetDienst::stoppe()
{
    ++m_generation;
    if (m_thread) {
        m_thread->requestInterruption();
        m_thread->quit();
        m_alteThreads.append(m_thread);
    }
    m_thread = nullptr;
    m_arbeiter = nullptr;
    // Threads that finished and deleted themselves leave null QPointers; removing them keeps the
    // list from growing over many restarts.
    m_alteThreads.removeAll(QPointer<QThread>());
    const bool geaendert = m_laeuft || m_erreichbar;
    m_laeuft = false;
    m_erreichbar = false;
    m_beantwortet = false;
    setzeFehler({});
    if (geaendert)
        emit zustandGeaendert();
}

void TGeraetDienst::starte(const TGeraetEinstellung &einstellung)
{
    stoppe();
    m_einstellung = einstellung;
    // Model 0 or a missing factory leaves the service stopped, with the state already cleared by
    // stoppe.
    if (!m_einstellung.aktiv() || !m_fabrik)
        return;
    THamlibGlobal::bereite();
    const quint64 generation = m_generation;
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("brisko-") + m_gruppe.toLower());
    auto *arbeiter = new TGeraetArbeiter(m_fabrik, m_einstellung);
    arbeiter->moveToThread(thread);
    connect(thread, &QThread::started, arbeiter, &TGeraetArbeiter::beginne);
    connect(thread, &QThread::finished, arbeiter, &QObject::deleteLater);
    // Both the worker and the thread delete themselves once the thread's event loop ends, so
    // neither is deleted directly here.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(arbeiter, &TGeraetArbeiter::gelesen, this,
            [this, generation](qint64 hz, const QString &mode, double azimut) {
                if (generation != m_generation)
                    return;
                m_erreichbar = true;
                m_beantwortet = true;
                setzeFehler({});
                neuerWert(hz, mode, azimut);
                emit zustandGeaendert();
            });
    connect(arbeiter, &TGeraetArbeiter::verloren, this, [this, generation] {
        // Ignored while the device is already shown as unreachable after an answer or a failure,
        // so repeated losses emit nothing further.
        if (generation != m_generation || (!m_erreichbar && m_beantwortet))
            return;
        m_erreichbar = false;
        m_beantwortet = true;
        emit zustandGeaendert();
    });
    connect(arbeiter, &TGeraetArbeiter::fehler, this, [this, generation](const QString &text) {
        if (generation != m_generation)
            return;
        const bool erste = !m_beantwortet;
        m_beantwortet = true;
        setzeFehler(text);
        // Only the first failure since the start switches the state line from connecting to
        // unreachable; later error texts only emit fehlerGeaendert through setzeFehler.
        if (erste)
            emit zustandGeaendert();
    });
    connect(arbeiter, &TGeraetArbeiter::gedreht, this, [this, generation](bool ok, const QString &text) {
        if (generation == m_generation)
            drehErgebnis(ok, text);
    });
    m_thread = thread;
    m_arbeiter = arbeiter;
    m_laeuft = true;
    thread->start();
    emit zustandGeaendert();
}

QString TGeraetDienst::zustandText() const
{
    if (!aktiv())
        return {};
    if (m_erreichbar)
        return wertText();
    // Until the first answer or failure: the device may simply be slow to open.
    if (!m_beantwortet)
        return m_geraetName + QStringLiteral(" wird verbunden …");
    return m_geraetName + QStringLiteral(" nicht erreichbar");
}

void TGeraetDienst::drehErgebnis(bool, const QString &)
{ }

bool TGeraetDienst::sendeDrehen(double azimut)
{
    TGeraetArbeiter *arbeiter = m_arbeiter.data();
    if (!arbeiter)
        return false;
    QMetaObject::invokeMethod(
        arbeiter, [arbeiter, azimut] { arbeiter->drehe(azimut); }, Qt::QueuedConnection);
    return true;
}

void TGeraetDienst::setzeFehler(const QString &text)
{
    if (text == m_fehler)
        return;
    m_fehler = text;
    emit fehlerGeaendert(m_fehler);
}
