/*
 * Connects the radio and rotator services to the QSO entry's frequency and mode pickers. A radio
 * change is written into a picker only while the take-over switch is on, the entry shows its own
 * QSO, and the user is not editing that field. A change that arrives while a stored QSO is shown
 * is marked open, and nachholen writes it when the entry is its own again, when a new QSO starts,
 * or when the switch is turned on. The controller also keeps the switch in the registry, a bearing
 * for the rotator and the rotator's last error message.
 */
#include "TFunkgeraetCtrl.h"

#include "QmlSingleton.h"
#include "RegistryStore.h"
#include "TAppComboBox.h"
#include "TAppComboBoxTabelle.h"
#include "TFunkgeraet.h"
#include "TGeraetModelle.h"
#include "TQSOEingabe.h"
#include "TRotor.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
QString funkKey()
{
    return TGeraetEinstellung::registryKey(QString::fromLatin1(TGeraetEinstellung::kGruppeFunkgeraet));
}
} // namespace

TFunkgeraetCtrl::TFunkgeraetCtrl(TQSOEingabe &eingabe, QObject *parent)
    : QObject(parent)
    , m_eingabe(eingabe)
    , m_funk(oFunkgeraet())
    , m_rotor(oRotor())
    , m_funkEinstellung(m_funk, &TGeraetModelle::Funkgeraete, this)
    , m_rotorEinstellung(m_rotor, &TGeraetModelle::Rotoren, this)
{
    QString text;
    // A missing value keeps the member's initial setting. Only "0", or "false" in any letter case
    // (after trimming), turns the switch off; any other text, even an empty one, turns it on.
    if (RegistryStore::readUserThenSystem(funkKey(), QString::fromLatin1(kSchluesselUebernehmen), text))
        m_uebernehmen = !(text.trimmed() == u"0" || text.trimmed().compare(u"false", Qt::CaseInsensitive) == 0);

    connect(&m_funk, &TFunkgeraet::frequenzGeaendert, this, &TFunkgeraetCtrl::frequenzVomFunkgeraet);
    connect(&m_funk, &TFunkgeraet::modeGeaendert, this, &TFunkgeraetCtrl::modeVomFunkgeraet);
    // State and error changes share one notifier, because zustandText shows the error in place of
    // the state.
    connect(&m_funk, &TGeraetDienst::zustandGeaendert, this, &TFunkgeraetCtrl::zustandGeaendert);
    connect(&m_funk, &TGeraetDienst::fehlerGeaendert, this, &TFunkgeraetCtrl::zustandGeaendert);
    connect(&m_rotor, &TGeraetDienst::zustandGeaendert, this, &TFunkgeraetCtrl::drehenGeaendert);
    // A success clears the message. Signals go out only when the text changes, so the same error
    // repeated signals once.
    connect(&m_rotor, &TRotor::gedreht, this, [this](bool ok, const QString &fehler) {
        const QString meldung = ok ? QString() : fehler;
        if (meldung == m_drehMeldung)
            return;
        m_drehMeldung = meldung;
        Q_EMIT drehenGeaendert();
    });
    // The entry its own again after a view or change.
    connect(&m_eingabe, &TQSOEingabe::zustandChanged, this, [this] {
        // Only the step from a foreign QSO back to its own one catches up; staying on its own QSO
        // does nothing.
        const bool fremd = m_eingabe.FremdesQSO();
        if (m_warFremd && !fremd)
            nachholen();
        m_warFremd = fremd;
    });
    // A new QSO starts from the remembered values; the radio's values win
    // over them where it changed unseen (before this controller existed, as
    // at the program's start) and where they were cleared.
    m_frequenzOffen = !m_funk.frequenzText().isEmpty();
    m_modeOffen = !m_funk.mode().isEmpty();
    connect(&m_eingabe, &TQSOEingabe::neuesQSO, this, [this] {
        const TAppComboBoxTabelle &p = *m_eingabe.Picker();
        // The flags are combined with OR, so a value already open stays open. An empty frequency
        // field with a known radio frequency (hz >= 0) also counts as open.
        m_frequenzOffen = m_frequenzOffen || (p.comboeditFreq->getText().isEmpty() && m_funk.hz() >= 0);
        m_modeOffen = m_modeOffen || (p.comboeditMode->getText().isEmpty() && !m_funk.mode().isEmpty());
        nachholen();
    });

    TAppComboBoxTabelle &p = *m_eingabe.Picker();
    // hasFocusChanged fires on both entering and leaving. The text captured then is what
    // darfSchreiben compares against to detect an edit.
    connect(p.comboeditFreq, &TAppComboBox::hasFocusChanged, this,
            [this, c = p.comboeditFreq] { m_freqBeimEintritt = c->getText(); });
    connect(p.comboeditMode, &TAppComboBox::hasFocusChanged, this,
            [this, c = p.comboeditMode] { m_modeBeimEintritt = c->getText(); });
}

TFunkgeraetCtrl::~TFunkgeraetCtrl() = default;

TFunkgeraetCtrl *TFunkgeraetCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TFunkgeraetCtrl>();
}

bool TFunkgeraetCtrl::funkgeraetGesetzt() const
{
    return m_funk.aktiv();
}

void TFunkgeraetCtrl::setUebernehmen(bool an)
{
    if (an == m_uebernehmen)
        return;
    m_uebernehmen = an;
    // The switch is stored as 1 or 0, which the constructor parses back. A failed write only logs;
    // the switch in memory still changes.
    if (!RegistryStore::writeUserElseSystem(funkKey(), QString::fromLatin1(kSchluesselUebernehmen), an ? 1 : 0))
        qWarning("brisko.ui: the radio switch could not be kept in BRISKO.conf");
    Q_EMIT uebernehmenGeaendert();
    // Switched on: the pickers show the radio's values at once.
    if (an && m_funk.erreichbar()) {
        // When the radio is reachable, the flags reset to whether it has values, and nachholen
        // writes those values at once.
        m_frequenzOffen = !m_funk.frequenzText().isEmpty();
        m_modeOffen = !m_funk.mode().isEmpty();
        nachholen();
    }
}

QString TFunkgeraetCtrl::zustandText() const
{
    return m_funk.fehler().isEmpty() ? m_funk.zustandText() : m_funk.fehler();
}

bool TFunkgeraetCtrl::zustandFehler() const
{
    // This is an error only while the radio is active: it has an error text or cannot be reached.
    return m_funk.aktiv() && (!m_funk.fehler().isEmpty() || !m_funk.erreichbar());
}

void TFunkgeraetCtrl::setPeilung(double grad)
{
    // NaN, infinity or a negative value becomes -1, meaning no bearing. A value above 360 is kept
    // as it is. Both signals fire because drehenSichtbar depends on the bearing.
    const double neu = std::isfinite(grad) && grad >= 0 ? grad : -1.0;
    if (neu == m_peilung)
        return;
    m_peilung = neu;
    Q_EMIT peilungGeaendert();
    Q_EMIT drehenGeaendert();
}

bool TFunkgeraetCtrl::drehenSichtbar() const
{
    return m_rotor.aktiv() && m_peilung >= 0;
}

bool TFunkgeraetCtrl::antenneDrehen(bool langerWeg)
{
    if (!drehenSichtbar())
        return false;
    // A stale error message is cleared before the rotator moves. The result is whatever drehe
    // returns.
    if (!m_drehMeldung.isEmpty()) {
        m_drehMeldung.clear();
        Q_EMIT drehenGeaendert();
    }
    return m_rotor.drehe(m_peilung, langerWeg);
}

bool TFunkgeraetCtrl::darfSchreiben(const TAppComboBox *c) const
{
    if (!m_uebernehmen || m_eingabe.FremdesQSO())
        return false;
    const TAppComboBoxTabelle &p = *m_eingabe.Picker();
    // Any picker that is not the frequency picker is compared with the mode's entry text. Only
    // these two pickers reach this method.
    const QString &beimEintritt = c == p.comboeditFreq ? m_freqBeimEintritt : m_modeBeimEintritt;
    // The write is refused only for a focused field whose text differs from the text at entry. A
    // focused field that is still unchanged is overwritten.
    return !(c->HasFocus() && c->getText() != beimEintritt);
}

void TFunkgeraetCtrl::frequenzVomFunkgeraet()
{
    if (!m_uebernehmen)
        return;
    TAppComboBox *c = m_eingabe.Picker()->comboeditFreq;
    // A stored QSO in the fields: written when the entry is its own again.
    m_frequenzOffen = m_eingabe.FremdesQSO();
    // An edit in progress wins; the radio's next change is written again.
    if (!darfSchreiben(c))
        return;
    const QString text = m_funk.frequenzText();
    c->setText(text);
    // Updating the entry text makes the written value not count as a user edit, so the radio's
    // next change can still be written.
    if (c->HasFocus())
        m_freqBeimEintritt = text;
    // After a save the summary shows the stored QSO until the next edit.
    if (m_eingabe.lqsoansicht() == TQSOEingabe::kDetail)
        m_eingabe.ZeigeZusammenfassung();
}

void TFunkgeraetCtrl::modeVomFunkgeraet()
{
    if (!m_uebernehmen)
        return;
    TAppComboBox *c = m_eingabe.Picker()->comboeditMode;
    m_modeOffen = m_eingabe.FremdesQSO();
    if (!darfSchreiben(c))
        return;
    const QString mode = m_funk.mode();
    c->setText(mode);
    if (c->HasFocus())
        m_modeBeimEintritt = mode;
    // RapporteZumMode is called only after a mode write that went through.
    m_eingabe.RapporteZumMode();
    if (m_eingabe.lqsoansicht() == TQSOEingabe::kDetail)
        m_eingabe.ZeigeZusammenfassung();
}

void TFunkgeraetCtrl::nachholen()
{
    // While the QSO is foreign or the switch is off, the flags stay set, so a later call still
    // catches up. Each flag is cleared before the write; the write then sets it again from
    // FremdesQSO.
    if (m_eingabe.FremdesQSO() || !m_uebernehmen)
        return;
    if (m_frequenzOffen) {
        m_frequenzOffen = false;
        frequenzVomFunkgeraet();
    }
    if (m_modeOffen) {
        m_modeOffen = false;
        modeVomFunkgeraet();
    }
}
