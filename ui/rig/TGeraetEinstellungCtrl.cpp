#include "TGeraetEinstellungCtrl.h"

#include "TGeraetDienst.h"

#include <QCoreApplication>
#include <QThreadPool>

using namespace Qt::StringLiterals;

TGeraetEinstellungCtrl::TGeraetEinstellungCtrl(TGeraetDienst &dienst, ModellQuelle quelle, QObject *parent)
    : QObject(parent)
    , m_dienst(dienst)
    , m_quelle(std::move(quelle))
    , m_modelle(this)
    , m_wert(dienst.einstellung())
{
    connect(&m_dienst, &TGeraetDienst::zustandGeaendert, this, &TGeraetEinstellungCtrl::zustandGeaendert);
    connect(&m_dienst, &TGeraetDienst::fehlerGeaendert, this, &TGeraetEinstellungCtrl::zustandGeaendert);
    // The names of the models replace the bare numbers once they are read.
    connect(&m_modelle, &TGeraetModellListe::geladenChanged, this, &TGeraetEinstellungCtrl::wertGeaendert);
}

void TGeraetEinstellungCtrl::setzeWert(const TGeraetEinstellung &neu)
{
    if (neu == m_wert)
        return;
    m_wert = neu;
    Q_EMIT wertGeaendert();
}

void TGeraetEinstellungCtrl::setModell(int modell)
{
    TGeraetEinstellung e = m_wert;
    e.modell = qMax(0, modell);
    setzeWert(e);
}

void TGeraetEinstellungCtrl::setAnschluss(const QString &anschluss)
{
    TGeraetEinstellung e = m_wert;
    e.anschluss = anschluss.trimmed();
    setzeWert(e);
}

void TGeraetEinstellungCtrl::setBaud(int baud)
{
    TGeraetEinstellung e = m_wert;
    e.baud = qMax(0, baud);
    setzeWert(e);
}

void TGeraetEinstellungCtrl::setAbfrage(int ms)
{
    TGeraetEinstellung e = m_wert;
    // The same floor as reading the file: a smaller interval would poll a
    // serial radio faster than it answers.
    e.abfrageMs = qMax(TGeraetEinstellung::kAbfrageMinimum, ms);
    setzeWert(e);
}

void TGeraetEinstellungCtrl::setDatenmode(const QString &mode)
{
    TGeraetEinstellung e = m_wert;
    const QString m = mode.trimmed().toUpper();
    e.datenmode = m.isEmpty() ? TGeraetEinstellung().datenmode : m;
    setzeWert(e);
}

bool TGeraetEinstellungCtrl::geaendert() const
{
    return !(m_wert == m_dienst.einstellung());
}

bool TGeraetEinstellungCtrl::aktiv() const
{
    return m_dienst.aktiv();
}

QString TGeraetEinstellungCtrl::zustandText() const
{
    return m_dienst.zustandText();
}

QString TGeraetEinstellungCtrl::fehler() const
{
    return m_schreibFehler.isEmpty() ? m_dienst.fehler() : m_schreibFehler;
}

void TGeraetEinstellungCtrl::ladeModelle()
{
    if (m_laedt || m_modelle.geladen() || !m_quelle)
        return;
    m_laedt = true;
    QPointer<TGeraetEinstellungCtrl> selbst(this);
    ModellQuelle quelle = m_quelle;
    QThreadPool::globalInstance()->start([selbst, quelle] {
        const QList<TGeraetModell> liste = quelle();
        // Back on the owner's thread; a controller gone by then gets nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [selbst, liste] {
                if (!selbst)
                    return;
                selbst->m_laedt = false;
                selbst->m_modelle.setModelle(liste);
            },
            Qt::QueuedConnection);
    });
}

bool TGeraetEinstellungCtrl::uebernehmen()
{
    const QString vorher = m_schreibFehler;
    m_schreibFehler.clear();
    const bool ok = m_wert.schreibe(m_dienst.gruppe());
    if (!ok)
        m_schreibFehler = u"Die Einstellungen konnten nicht in BRISKO.conf gespeichert werden."_s;
    // Runs with the values even when the file refused them: the user sees
    // the device's answer now and the error about the file.
    m_dienst.starte(m_wert);
    Q_EMIT wertGeaendert();
    if (vorher != m_schreibFehler)
        Q_EMIT zustandGeaendert();
    return ok;
}

void TGeraetEinstellungCtrl::verwerfen()
{
    setzeWert(m_dienst.einstellung());
}
