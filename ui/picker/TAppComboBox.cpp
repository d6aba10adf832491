/*
 * Holds the state behind one QML picker field: its text, a history list read from and written back
 * to a text file, optional offers, and the open or closed state of its list and date picker. The
 * list model is refilled by fuelleBox from the history, the offers and the second group. Focus,
 * Enter, list picks and text changes go out as signals to the screen. LoadFile sets the file that
 * SaveFile writes, and SaveFile writes only after AddText or AddCommaText changed the list.
 */
#include "TAppComboBox.h"

#include "ErrorReport.h"
#include "TFileBaseObj.h"
#include "ToDates.h"
#include "ToStrings.h"

#include <QTimeZone>

namespace {
const QString kDatumBild = QStringLiteral("dd.MM.yyyy");
const QString kZeitBild = QStringLiteral("hh:mm");
} // namespace

TAppComboBox::TAppComboBox(int MaxWidth, const QString &Ueberschrift, const QString &HintText, bool MitClear,
                           bool TextUpperCase, int imageindex, AppComboTyp typ, QObject *parent)
    : QObject(parent)
    , m_hint(HintText)
    , m_ueberschrift(Ueberschrift)
    , m_typ(typ)
    , m_maxWidth(MaxWidth)
    , m_imageindex(imageindex)
    , m_mitClear(MitClear)
    , m_upper(TextUpperCase)
{ }

TAppComboBox::~TAppComboBox() = default;

// ---- text ----

void TAppComboBox::setText(const QString &s)
{
    // Upper case is applied before the line feed is looked for.
    QString t = m_upper ? s.toUpper() : s;
    // A pasted line feed would reach a one-line value; only the first is
    // removed, and the flag tells the screen that something was confirmed.
    bool flag = false;
    const qsizetype lf = t.indexOf(u'\n');
    if (lf >= 0) {
        t.remove(lf, 1);
        flag = !t.isEmpty();
    }
    // Unchanged text returns only when no line feed came in; a confirming line feed sends the
    // signals even if the text stays the same.
    if (t == m_text && lf < 0)
        return;
    const bool war = m_text.isEmpty();
    m_text = t;
    Q_EMIT textChanged();
    // The hint follows the text's emptiness, so it is signalled only when that flips.
    if (war != m_text.isEmpty())
        Q_EMIT hintChanged();
    Q_EMIT DoChange(this, flag);
}

void TAppComboBox::eingabe(const QString &s)
{
    if (m_filter.isEmpty()) {
        setText(s);
        return;
    }
    QString t;
    t.reserve(s.size());
    // The line feed passes the filter, so setText still sees the confirmation.
    for (QChar c : s)
        if (c == u'\n' || m_filter.contains(c))
            t += c;
    setText(t);
    // The view may show characters that were filtered out: tell it again.
    if (t != s)
        Q_EMIT textChanged();
}

// ---- history ----

void TAppComboBox::LoadFile(const QString &Filename)
{
    m_filename = Filename;
    const TextFile::Content c = TextFile::read(oFileBase().ResolveCaseInsensitive(Filename));
    if (!c.ok) {
        // Keep the list and never write over a file we could not read.
        m_unlesbar = true;
        return;
    }
    m_unlesbar = false;
    // A missing file leaves the list and m_auswahlDa as they were; the file is written only once
    // AddText or AddCommaText has marked a change.
    if (!c.exists)
        return;
    m_auswahl = c.lines;
    m_auswahlDa = true;
    m_encoding = c.encoding;
    m_geaendert = false;
}

bool TAppComboBox::SaveFile(int maxanz, QString *fehler)
{
    // With no file set or no list yet, there is nothing to save, and that counts as success.
    if (m_filename.isEmpty() || !m_auswahlDa)
        return true;
    if (m_unlesbar)
        return false;
    // Unchanged since loading: the file already holds the list (a file
    // written by other means, however long, stays as it is).
    if (!m_geaendert)
        return true;
    // A negative maxanz keeps every entry. AddText puts the newest entry first, so a cut to 100 of
    // 120 entries drops the 20 oldest.
    if (maxanz >= 0 && m_auswahl.size() > maxanz)
        m_auswahl.resize(maxanz);
    QString err;
    if (!TextFile::write(oFileBase().ResolveCaseInsensitive(m_filename), m_auswahl, m_encoding, &err)) {
        // With fehler given, the caller gets the text and reports it; without it, the error is
        // reported here.
        if (fehler)
            *fehler = err;
        else
            ErrorReport::report(err);
        return false;
    }
    m_geaendert = false;
    return true;
}

void TAppComboBox::AddText()
{
    if (m_text.isEmpty())
        return;
    m_auswahlDa = true;
    qsizetype i = -1;
    // The comparison ignores case, so "dl1abc" finds "DL1ABC". A hit at index 0 changes nothing
    // and marks no change.
    for (qsizetype k = 0; k < m_auswahl.size(); ++k) {
        if (m_auswahl.at(k).compare(m_text, Qt::CaseInsensitive) == 0) {
            i = k;
            break;
        }
    }
    if (i < 0) {
        m_auswahl.prepend(m_text);
        m_geaendert = true;
    } else if (i > 0) {
        m_auswahl.move(i, 0);
        m_geaendert = true;
    }
    fuelleBox();
}

void TAppComboBox::AddCommaText(const QString &commatext1, const QString &zwischenueberschrift,
                                const QString &commatext2)
{
    m_auswahl = ToStrings::CommaTextListe(commatext1);
    m_auswahlDa = true;
    m_geaendert = true;
    m_zwischenueberschrift = zwischenueberschrift;
    m_auswahl2 = ToStrings::CommaTextListe(commatext2);
    // The second group is shown only when it has a header text.
    m_zweiteGruppe = !zwischenueberschrift.isEmpty();
    fuelleBox();
}

void TAppComboBox::SetzeAuswahl(const QStringList &werte)
{
    m_auswahl = werte;
    m_auswahlDa = true;
    // A closed box is not refilled here, since OeffneBox fills it at every opening.
    if (m_boxOffen)
        fuelleBox();
}

void TAppComboBox::SetzeVorschlaege(const QStringList &werte)
{
    m_model.SetzeVorschlaege(werte);
    fuelleBox();
}

QString TAppComboBox::GetCommatext() const
{
    return ToStrings::CommaText(m_auswahl);
}

// ---- focus and keys ----

void TAppComboBox::ResetFocus()
{
    Q_EMIT fokusAnfordern(false);
    fokusGeaendert(false);
}

void TAppComboBox::setFocus()
{
    Q_EMIT fokusAnfordern(true);
    fokusGeaendert(true);
}

void TAppComboBox::fokusGeaendert(bool hatFokus)
{
    // The early return keeps DoEnter and DoExit to one per real change, although both the view and
    // ResetFocus or setFocus report focus here.
    if (hatFokus == m_focus)
        return;
    m_focus = hatFokus;
    Q_EMIT hasFocusChanged();
    if (hatFokus) {
        Q_EMIT DoEnter(this);
    } else {
        if (IstDatumZeit())
            Q_EMIT datumPickerVerbergen();
        Q_EMIT DoExit(this);
    }
}

void TAppComboBox::DatumPickerSchliessen()
{
    if (IstDatumZeit())
        Q_EMIT datumPickerVerbergen();
}

void TAppComboBox::DatumPickerOeffnen()
{
    if (!IstDatumZeit() || verbunden(&TAppComboBox::DoEnter))
        return;
    const QDateTime s = DatumStartwert();
    // The last argument is true for both time types, so the picker offers hour and minute.
    Q_EMIT datumPickerZeigen(s.date().year(), s.date().month(), s.date().day(), s.time().hour(), s.time().minute(),
                             m_typ == appComboZeit || m_typ == appComboZeitUTC);
}

void TAppComboBox::datumPickerOffen(bool offen)
{
    m_datumOffen = offen;
}

void TAppComboBox::keyEnter()
{
    if (!verbunden(&TAppComboBox::DoExecute))
        return;
    // The focus is dropped first, so DoExit is emitted before DoExecute.
    ResetFocus();
    Q_EMIT DoExecute(this);
}

bool TAppComboBox::vkback()
{
    // The back step closes the innermost open part first: the date picker, then the list. It
    // returns true only when one of these was closed.
    if (m_datumOffen) {
        m_datumOffen = false;
        Q_EMIT datumPickerVerbergen();
        return true;
    }
    if (m_boxOffen) {
        SchliesseBox();
        return true;
    }
    if (m_focus)
        ResetFocus();
    return false;
}

// ---- box ----

void TAppComboBox::BtnMausDown()
{
    Q_EMIT DoEnter(this);
    OeffneBox();
}

void TAppComboBox::OeffneBox()
{
    // DoBoxOeffnen is emitted before fuelleBox, so lists changed by a receiver on a direct
    // connection are what the box shows.
    Q_EMIT DoBoxOeffnen(this);
    // Filled at every opening, so a history loaded again is what it shows.
    fuelleBox();
    if (m_boxOffen)
        return;
    m_boxOffen = true;
    Q_EMIT boxVisibleChanged();
}

void TAppComboBox::SchliesseBox()
{
    if (!m_boxOffen)
        return;
    m_boxOffen = false;
    Q_EMIT boxVisibleChanged();
}

void TAppComboBox::waehle(int row)
{
    // Header rows and rows out of range cannot be picked.
    if (row < 0 || row >= m_model.rowCount() || m_model.istGruppe(row))
        return;
    const QString wert = m_model.text(row);
    setText(wert);
    SchliesseBox();
    // setText runs first, so DoChange comes before DoItemClick.
    Q_EMIT DoItemClick(this, wert);
}

void TAppComboBox::fuelleBox()
{
    const bool werte = m_auswahlDa && !m_auswahl.isEmpty();
    // With offers above them the history values get their header too.
    const bool vorschlaege = !m_model.Vorschlaege().isEmpty();
    // The first header needs history values plus a second group or offers; history alone shows no
    // header.
    m_model.Fuelle(m_auswahl, werte && (m_zweiteGruppe || vorschlaege), m_zwischenueberschrift, m_auswahl2,
                   m_zweiteGruppe);
    const bool etwas = werte || vorschlaege;
    // m_nichtVorhanden is true when neither history nor offers exist; auswahlChanged fires only
    // when that flips.
    if (m_nichtVorhanden == etwas) {
        m_nichtVorhanden = !etwas;
        Q_EMIT auswahlChanged();
    }
}

QSizeF TAppComboBox::ResizeAuswahlBox(double festeHoehe, int zeilen, double zeilenhoehe, QSizeF inhalt, int maxwidth)
{
    // Example: festeHoehe 40 and 5 rows of 20 give 140; with a content height of 120 the cap makes
    // it 90. Zero rows add 30 for the empty box.
    double h = festeHoehe + zeilen * zeilenhoehe;
    if (zeilen == 0)
        h += 30;
    h = qMin(h, inhalt.height() - 30);
    const double w = qMin(double(maxwidth), inhalt.width());
    return {w, h};
}

QSizeF TAppComboBox::auswahlBoxGroesse(double festeHoehe, double zeilenhoehe, double inhaltBreite,
                                       double inhaltHoehe) const
{
    return ResizeAuswahlBox(festeHoehe, m_model.rowCount(), zeilenhoehe, QSizeF(inhaltBreite, inhaltHoehe), m_maxWidth);
}

// ---- date and time ----

QDateTime TAppComboBox::DatumStartwert() const
{
    // A date type keeps the present time of day and a time type keeps today's date, in local time
    // or UTC by type. Text that does not parse gives the present moment.
    const QDateTime jetzt = oDates().Now();
    const QDateTime utc = jetzt.toUTC();
    const QDate d = QDate::fromString(m_text, kDatumBild);
    const QTime t = QTime::fromString(m_text, kZeitBild);
    switch (m_typ) {
    case appcomboDatum:
        return d.isValid() ? QDateTime(d, jetzt.time(), jetzt.timeZone()) : jetzt;
    case appComboZeit:
        return t.isValid() ? QDateTime(jetzt.date(), t, jetzt.timeZone()) : jetzt;
    case appComboDatumUTC:
        return d.isValid() ? QDateTime(d, utc.time(), QTimeZone::utc()) : utc;
    case appComboZeitUTC:
        return t.isValid() ? QDateTime(utc.date(), t, QTimeZone::utc()) : utc;
    default:
        return jetzt;
    }
}

void TAppComboBox::datumGewaehlt(int jahr, int monat, int tag)
{
    const QDate d(jahr, monat, tag);
    // Dates that do not exist, such as 31.02., leave the text as it is.
    if (d.isValid())
        setText(d.toString(kDatumBild));
}

void TAppComboBox::zeitGewaehlt(int stunde, int minute)
{
    // A time out of range leaves the text as it is.
    if (stunde >= 0 && stunde < 24 && minute >= 0 && minute < 60)
        setText(QTime(stunde, minute).toString(kZeitBild));
}

// ---- look ----

void TAppComboBox::SetEnabled(bool e)
{
    if (e == m_enabled)
        return;
    m_enabled = e;
    Q_EMIT enabledChanged();
}

void TAppComboBox::SetKeyboardType(int k)
{
    // All edit look properties share the single editChanged signal.
    m_keyboard = k;
    Q_EMIT editChanged();
}

void TAppComboBox::SetReturnKeyType(int k)
{
    m_returnKey = k;
    Q_EMIT editChanged();
}

void TAppComboBox::SetFilterChar(const QString &f)
{
    m_filter = f;
    Q_EMIT editChanged();
}

void TAppComboBox::SetFontSize(double size)
{
    m_fontSize = size;
    Q_EMIT editChanged();
}

void TAppComboBox::SetzeName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT editChanged();
}

void TAppComboBox::setHintText(const QString &s)
{
    m_hint = s;
    Q_EMIT hintChanged();
}

void TAppComboBox::SetEditVisible(bool v)
{
    m_editVisible = v;
    Q_EMIT editChanged();
}

void TAppComboBox::SetEditHeight(double h)
{
    m_editHeight = h;
    Q_EMIT editChanged();
}
