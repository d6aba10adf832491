#include "TQSOListe.h"

#include "QmlSingleton.h"
#include "TAppCtrl.h"
#include "TMaxLayout.h"
#include "TQSOListeMeldungen.h"
#include "TStationsDaten.h"
#include "ToSetups.h"

#include <QQmlEngine>
#include <QVariantMap>

#include <algorithm>

namespace {

const QString kTitelListe = QStringLiteral("QSO-Liste");

// Shown when the QSO to be deleted is no longer in the file: the file was
// changed by another program since the list was loaded.
const QString kNichtMehrDa =
    QStringLiteral("Das ausgewählte QSO steht nicht mehr im Logbuch (die Datei wurde inzwischen verändert). "
                   "Es wurde nichts gelöscht.");

} // namespace

TQSOListe::TQSOListe(TLogbuch &logbuch, TQSOListeMeldungen *meldungen, QObject *parent)
    : QObject(parent)
    , m_logbuch(logbuch)
    , m_meldungen(meldungen)
{
    // The entity column shows once the program's station data are loaded.
    if (TStationsDaten *d = TStationsDaten::Programm()) {
        connect(d, &TStationsDaten::bereitChanged, this, [this, d] { m_model.SetzeLaender(d->Laender()); });
        if (d->Bereit())
            m_model.SetzeLaender(d->Laender());
    }
}

TQSOListe::~TQSOListe() = default;

TQSOListe *TQSOListe::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TQSOListe>();
}

const std::array<TQSOListe::Spalte, TLogbuch::kFelder> &TQSOListe::SpaltenTabelle()
{
    // The frequency stands left of the mode although the mode is the
    // earlier field; the operator's own columns are never shown.
    static const std::array<Spalte, TLogbuch::kFelder> s{{
        {1, 3, 0, u"Call"},
        {2, 100, 0, u"Datum"},
        {3, 200, 0, u"UTC"},
        {5, 250, 0, u"Freq"},
        {4, 320, 0, u"Mode"},
        {6, 385, 350, u"RSTs"},
        {7, 440, 450, u"RSTr"},
        {10, 520, 550, u"Loc"},
        {11, 620, 650, u"DOK"},
        {8, 720, 750, u"Name"},
        {9, 870, 900, u"QTH"},
        {12, 1020, 1050, u"Bem."},
        {13, 0, -1, u"Mein Call"},
        {14, 0, -1, u"Mein Loc"},
    }};
    return s;
}

int TQSOListe::SpaltenX(const Spalte &s, qreal breite)
{
    // With the entity's column DOK, Name and QTH move closer (a DOK and a
    // locator need less than their 100 px), so a 1280-wide window shows it.
    if (!SpalteSichtbar(kLandSpalte, breite))
        return s.x;
    switch (s.feld) {
    case TLogbuch::kDOK + 1:
        return 600;
    case TLogbuch::kName + 1:
        return 660;
    case TLogbuch::kQTH + 1:
        return 790;
    default:
        return s.x;
    }
}

bool TQSOListe::SpalteSichtbar(const Spalte &s, qreal breite)
{
    return s.abBreite == 0 || (s.abBreite > 0 && breite > s.abBreite);
}

QString TQSOListe::UeberschriftFuer(int anzahl)
{
    return QStringLiteral("QSO-Liste  (%1 QSO)").arg(anzahl);
}

QString TQSOListe::UeberschriftFuer(int gefunden, int gesamt)
{
    return QStringLiteral("QSO-Liste  (%1 von %2 QSO)").arg(gefunden).arg(gesamt);
}

QString TQSOListe::WarteText()
{
    return QStringLiteral("Init.Logbuchliste");
}

QString TQSOListe::ueberschrift() const
{
    if (m_model.gefiltert())
        return UeberschriftFuer(m_model.rowCount(), m_model.gesamt());
    return m_ueberschrift;
}

void TQSOListe::setUeberschrift(const QString &t)
{
    if (t == m_ueberschrift)
        return;
    m_ueberschrift = t;
    Q_EMIT ueberschriftChanged();
}

void TQSOListe::setFilter(const QString &text)
{
    const int tag = m_model.Tag(m_ausgewaehlt);
    const QString vorher = ueberschrift();
    if (!m_model.setFilter(text))
        return;
    const int n = m_model.rowCount();
    const int row = m_model.RowZuTag(tag);
    m_ausgewaehlt = row >= 0 ? row : (n > 0 ? 0 : -1);
    // Also for the same index: the view's own index moved with the rows.
    Q_EMIT ausgewaehltChanged();
    if (m_ausgewaehlt >= 0)
        ZeigeAuswahl();
    else
        setCall(QString());
    Q_EMIT filterChanged();
    if (ueberschrift() != vorher)
        Q_EMIT ueberschriftChanged();
}

bool TQSOListe::FilterLeeren()
{
    if (filter().isEmpty())
        return false;
    setFilter(QString());
    return true;
}

void TQSOListe::setCall(const QString &c)
{
    if (c == m_call)
        return;
    m_call = c;
    Q_EMIT callChanged();
}

void TQSOListe::setAusgewaehlt(int row)
{
    if (row == m_ausgewaehlt)
        return;
    m_ausgewaehlt = row;
    Q_EMIT ausgewaehltChanged();
}

void TQSOListe::setBreite(qreal b)
{
    if (qFuzzyCompare(b + 1, m_breite + 1))
        return;
    bool anders = SpalteSichtbar(kLandSpalte, b) != SpalteSichtbar(kLandSpalte, m_breite);
    for (const Spalte &s : SpaltenTabelle())
        anders = anders || SpalteSichtbar(s, b) != SpalteSichtbar(s, m_breite);
    m_breite = b;
    Q_EMIT breiteChanged();
    if (anders)
        Q_EMIT spaltenChanged();
}

QVariantList TQSOListe::spalten() const
{
    QVariantList l;
    for (const Spalte &s : SpaltenTabelle()) {
        l.append(QVariantMap{{QStringLiteral("feld"), s.feld},
                             {QStringLiteral("x"), SpaltenX(s, m_breite)},
                             {QStringLiteral("sichtbar"), SpalteSichtbar(s, m_breite)},
                             {QStringLiteral("titel"), QString::fromUtf16(s.titel)}});
    }
    return l;
}

QVariantList TQSOListe::lage() const
{
    QVariantList l(TLogbuch::kFelder);
    for (const Spalte &s : SpaltenTabelle()) {
        l[s.feld - 1] = QVariantMap{{QStringLiteral("x"), SpaltenX(s, m_breite)},
                                    {QStringLiteral("sichtbar"), SpalteSichtbar(s, m_breite)}};
    }
    return l;
}

QStringList TQSOListe::titel() const
{
    QStringList t(TLogbuch::kFelder);
    for (const Spalte &s : SpaltenTabelle())
        t[s.feld - 1] = QString::fromUtf16(s.titel);
    return t;
}

QString TQSOListe::Pfad() const
{
    return m_logbuch.Pfad();
}

void TQSOListe::LadeQSOListe()
{
    if (!m_warteLayout) {
        FuelleQSOListe();
        return;
    }
    // The overlay goes away also when the load ends with an error.
    struct Aus
    {
        TMaxLayout *l;
        ~Aus() { TAppCtrl::LayoutDisableAniIndikator(*l); }
    } aus{m_warteLayout};
    TAppCtrl::StartMitAniIndikator(*m_warteLayout, WarteText(), [this] { FuelleQSOListe(); });
}

void TQSOListe::FuelleQSOListe()
{
    const int gemerkt = m_ausgewaehlt;
    const int gemerkteZeile = m_model.Tag(m_ausgewaehlt);
    const int zeilenVorher = m_model.gesamt();
    QString fehler;
    switch (m_model.Lade(Pfad(), &fehler)) {
    case TLogbuchListe::Ladeergebnis::Fehlt:
        m_meldungen->Hinweis(kTitelListe, QStringLiteral("Kein Logbuch."));
        return;
    case TLogbuchListe::Ladeergebnis::Lesefehler:
        m_meldungen->Hinweis(kTitelListe, fehler);
        return;
    case TLogbuchListe::Ladeergebnis::Geladen:
        break;
    }
    const int n = m_model.rowCount();
    Q_EMIT anzahlGezaehlt(m_model.gesamt());
    setUeberschrift(UeberschriftFuer(m_model.gesamt()));
    // With a search the heading counts the rows found as well.
    if (m_model.gefiltert())
        Q_EMIT ueberschriftChanged();
    // While no line went away, the selected line holds the same QSO (or
    // its changed form, which replaced it in place) even when newer QSOs
    // were added or a search moved it: it stays selected. After a delete
    // the row index stays, which shows the next older QSO.
    int row = -1;
    if (gemerkteZeile >= 0 && m_model.gesamt() >= zeilenVorher)
        row = m_model.RowZuTag(gemerkteZeile);
    if (row < 0)
        row = gemerkt >= 0 && gemerkt < n ? gemerkt : (n > 0 ? 0 : -1);
    m_ausgewaehlt = row;
    // Also for the same index: the view's own index was reset with the model.
    Q_EMIT ausgewaehltChanged();
    setCall(QString());
    ZeigeAuswahl();
}

void TQSOListe::ZeigeAuswahl()
{
    if (m_ausgewaehlt >= 0)
        setCall(m_model.data(m_model.index(m_ausgewaehlt), TLogbuchListe::RolleText1).toString());
}

void TQSOListe::ListViewLogbuchItemClick(int row)
{
    if (row < 0 || row >= m_model.rowCount())
        return;
    setAusgewaehlt(row);
    ZeigeAuswahl();
}

void TQSOListe::Waehle(int row)
{
    const int n = m_model.rowCount();
    if (n == 0)
        return;
    setAusgewaehlt(std::clamp(row, 0, n - 1));
    ZeigeAuswahl();
}

int TQSOListe::Taste(int key, int modifiers, const QString &text, int seitenZeilen)
{
    // Combinations with Ctrl, Alt or Meta belong to others (shortcuts).
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return TasteNichtGenutzt;
    const int seite = std::max(1, seitenZeilen);
    const int n = m_model.rowCount();
    // Without a selection every move starts above the first row.
    const int jetzt = m_ausgewaehlt;
    switch (key) {
    case Qt::Key_Up:
        Waehle(jetzt < 0 ? 0 : jetzt - 1);
        return TasteGenutzt;
    case Qt::Key_Down:
        Waehle(jetzt + 1);
        return TasteGenutzt;
    case Qt::Key_PageUp:
        Waehle(jetzt < 0 ? 0 : jetzt - seite);
        return TasteGenutzt;
    case Qt::Key_PageDown:
        Waehle(jetzt < 0 ? seite - 1 : jetzt + seite);
        return TasteGenutzt;
    case Qt::Key_Home:
        Waehle(0);
        return TasteGenutzt;
    case Qt::Key_End:
        Waehle(n - 1);
        return TasteGenutzt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        btnqsoansichtClick();
        return TasteGenutzt;
    case Qt::Key_Delete:
        Loeschen();
        return TasteGenutzt;
    default:
        break;
    }
    if (text.size() == 1 && text.at(0).isLetterOrNumber())
        return TasteSucht;
    return TasteNichtGenutzt;
}

void TQSOListe::Loeschen()
{
    m_meldungen->JaNeinFrage(QStringLiteral("QSO löschen?"),
                             QStringLiteral("Soll das selektierte QSO aus der Liste gelöscht werden?"), true,
                             [this](int antwort) { LoescheQSO(antwort); });
}

void TQSOListe::LoescheQSO(int antwort)
{
    if (antwort != TQSOListeMeldungen::kJa)
        return;
    const QStringList werte = QSODerAuswahl().Werte();
    if (!werte.isEmpty()) {
        TLogbuch::Rueckgaengig alt;
        if (m_logbuch.LoescheQSOZeile(werte, alt)) {
            if (alt.art != TLogbuch::Rueckgaengig::Nichts) {
                m_meldungen->Geloescht([this, alt](QString &fehler) mutable {
                    if (m_logbuch.MacheRueckgaengig(alt, fehler) < 0)
                        return false;
                    LadeQSOListe();
                    return true;
                });
            }
        } else {
            // A failed write has been reported already; a QSO that is gone
            // is told here, as nothing was deleted.
            bool exists = false;
            if (!m_logbuch.EnthaeltQSO(werte, exists) && exists)
                m_meldungen->Hinweis(QStringLiteral("QSO löschen"), kNichtMehrDa);
        }
    }
    LadeQSOListe();
    Q_EMIT loeschenBestaetigt();
}

void TQSOListe::Aendern()
{
    Q_EMIT aendernAngefordert(AuswahlFuerEingabe());
}

void TQSOListe::btnqsoansichtClick()
{
    Q_EMIT qsoAnsichtAngefordert(AuswahlFuerEingabe());
}

TQSO TQSOListe::QSODerAuswahl() const
{
    return m_model.QSO(m_ausgewaehlt);
}

TQSO TQSOListe::AuswahlFuerEingabe()
{
    if (m_ausgewaehlt < 0 && m_model.rowCount() > 0) {
        setAusgewaehlt(0);
        ZeigeAuswahl();
    }
    return QSODerAuswahl();
}
