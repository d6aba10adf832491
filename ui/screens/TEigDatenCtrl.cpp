/*
 * Binds the two own-data pickers to the remembered values in TVorgabewerte. The setters write both
 * the remembered value and the picker's text. Enter and leaving a picker both call speichere,
 * which adds the text to the picker's history, saves that history and writes the own data.
 * Bestaetigt also asks for a summary refresh and returns the other field.
 */
#include "TEigDatenCtrl.h"

#include "QmlSingleton.h"
#include "TAppComboBox.h"
#include "TAppComboBoxTabelle.h"
#include "TVorgabewerte.h"

#include <QJSEngine>
#include <QPointer>

TEigDatenCtrl::TEigDatenCtrl(TVorgabewerte &vorgabewerte, TAppComboBoxTabelle &picker, QObject *parent)
    : QObject(parent)
    , m_vorgabewerte(vorgabewerte)
    , m_picker(picker)
{
    // Typing in a picker remembers its text (the entry rules wire that);
    // the properties follow the pickers.
    connect(m_picker.comboeditMeinCall, &TAppComboBox::textChanged, this, &TEigDatenCtrl::meinCallChanged);
    connect(m_picker.comboeditMeinLoc, &TAppComboBox::textChanged, this, &TEigDatenCtrl::meinLocChanged);
    // Enter in either picker stores and moves to the other one; leaving it stores.
    for (const Feld feld : {MeinCall, MeinLoc}) {
        TAppComboBox *c = this->picker(feld);
        // Enter runs Bestaetigt and focuses the field it returns, so Enter in the callsign moves
        // to the locator and back.
        connect(c, &TAppComboBox::DoExecute, this, [this, feld] { this->picker(Bestaetigt(feld))->setFocus(); });
        connect(c, &TAppComboBox::DoExit, this, [this, feld] { Verlassen(feld); });
    }
}

TAppComboBox *TEigDatenCtrl::picker(int feld) const
{
    // Any number other than MeinCall selects the locator picker.
    return feld == MeinCall ? m_picker.comboeditMeinCall : m_picker.comboeditMeinLoc;
}

TEigDatenCtrl::~TEigDatenCtrl() = default;

TEigDatenCtrl *TEigDatenCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TEigDatenCtrl>();
}

QString TEigDatenCtrl::meinCall() const
{
    return m_vorgabewerte.slastMeinCall;
}

QString TEigDatenCtrl::meinLoc() const
{
    return m_vorgabewerte.slastMeinLoc;
}

void TEigDatenCtrl::setMeinCall(const QString &text)
{
    // Returns early only when the remembered value and the picker's text both equal the new text.
    // If the picker has drifted, the text is written again and the signal fires.
    if (text == m_vorgabewerte.slastMeinCall && text == m_picker.comboeditMeinCall->getText())
        return;
    m_vorgabewerte.slastMeinCall = text;
    m_picker.comboeditMeinCall->setText(text);
    Q_EMIT meinCallChanged();
}

void TEigDatenCtrl::setMeinLoc(const QString &text)
{
    if (text == m_vorgabewerte.slastMeinLoc && text == m_picker.comboeditMeinLoc->getText())
        return;
    m_vorgabewerte.slastMeinLoc = text;
    m_picker.comboeditMeinLoc->setText(text);
    Q_EMIT meinLocChanged();
}

void TEigDatenCtrl::speichere(int feld)
{
    TAppComboBox *c = picker(feld);
    // The results of saving the history and the own data are ignored, so a failed write is not
    // reported here.
    c->AddText();
    (void)c->SaveFile(TAppComboBoxTabelle::kMaxWerte);
    (void)m_vorgabewerte.SchreibeEigdaten();
}

int TEigDatenCtrl::Bestaetigt(int feld)
{
    speichere(feld);
    Q_EMIT zusammenfassungGeaendert();
    return feld == MeinCall ? MeinLoc : MeinCall;
}

void TEigDatenCtrl::Verlassen(int feld)
{
    speichere(feld);
}

QString TEigDatenCtrl::Bereinigt(int feld, const QString &text)
{
    const QString &erlaubt = feld == MeinCall ? TAppComboBoxTabelle::kCallZeichen : TAppComboBoxTabelle::kLocZeichen;
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        // The character is upper-cased before the check, so a lower-case letter passes when its
        // capital is allowed. Any character that is not allowed is dropped rather than stopping
        // the text.
        const QChar gross = c.toUpper();
        if (erlaubt.contains(gross))
            r += gross;
    }
    return r;
}
