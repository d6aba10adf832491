#pragma once

#include "TAppComboAuswahlModel.h"

#include "TextFile.h"

#include <QDateTime>
#include <QMetaMethod>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Kind of picker (numbering is part of the contract: 0-3 are date/time kinds).
enum AppComboTyp {
    appcomboDatum = 0,
    appComboZeit = 1,
    appComboDatumUTC = 2,
    appComboZeitUTC = 3,
    appComboSonst = 4,
    appComboEdit = 5,
    appComboLabel = 6,
    appComboBox = 7,
};

// The program's entry control for values typed often: an edit with a hint,
// an optional clear button, a drop-down button and a pop-up box listing the
// values used last (the history file). The object holds all state and rules;
// the QML component AppComboBox.qml is its view and reports the user's
// actions back through the invokable operations. Screens follow its events
// through the Do* signals, connected with themselves as context so that a
// screen that goes first is simply disconnected.
class TAppComboBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the content form")

    Q_PROPERTY(int typ READ Typ CONSTANT)
    Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString hintText READ HintText NOTIFY hintChanged)
    Q_PROPERTY(bool hintVisible READ HintVisible NOTIFY hintChanged)
    Q_PROPERTY(bool clearVisible READ ClearVisible NOTIFY textChanged)
    Q_PROPERTY(bool mitClear READ MitClear CONSTANT)
    Q_PROPERTY(bool btnVisible READ BtnVisible CONSTANT)
    Q_PROPERTY(bool textUpperCase READ TextUpperCase CONSTANT)
    Q_PROPERTY(bool enabled READ getEnabled WRITE SetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool editVisible READ EditVisible WRITE SetEditVisible NOTIFY editChanged)
    Q_PROPERTY(double editHeight READ EditHeight WRITE SetEditHeight NOTIFY editChanged)
    Q_PROPERTY(double fontSize READ FontSize WRITE SetFontSize NOTIFY editChanged)
    Q_PROPERTY(int keyboardType READ KeyboardType WRITE SetKeyboardType NOTIFY editChanged)
    Q_PROPERTY(int returnKeyType READ ReturnKeyType WRITE SetReturnKeyType NOTIFY editChanged)
    Q_PROPERTY(QString filterChar READ FilterChar WRITE SetFilterChar NOTIFY editChanged)
    Q_PROPERTY(int maxWidth READ MaxWidth CONSTANT)
    Q_PROPERTY(QString sUeberschrift READ Ueberschrift CONSTANT)
    // What the field is, for a screen reader ("Frequenz in MHz"); the view
    // names its buttons after it ("Verlauf öffnen: …", "… leeren").
    Q_PROPERTY(QString name READ Name NOTIFY editChanged)
    Q_PROPERTY(int imageindex READ Imageindex CONSTANT)
    Q_PROPERTY(bool boxVisible READ IsVisible NOTIFY boxVisibleChanged)
    Q_PROPERTY(bool nichtVorhandenVisible READ NichtVorhandenVisible NOTIFY auswahlChanged)
    Q_PROPERTY(TAppComboAuswahlModel *auswahl READ Auswahl CONSTANT)
    Q_PROPERTY(bool hasFocus READ HasFocus NOTIFY hasFocusChanged)

public:
    // Virtual keyboard kinds (a hint for on-screen keyboards).
    enum Tastatur {
        TastaturStandard,
        TastaturURL,
        TastaturZiffern,
        TastaturDezimal,
        TastaturZahlenUndZeichen,
        TastaturAlphabet
    };
    Q_ENUM(Tastatur)

    // Init: the QML view lays the picker out; the arguments set its state.
    TAppComboBox(int MaxWidth, const QString &Ueberschrift, const QString &HintText, bool MitClear, bool TextUpperCase,
                 int imageindex, AppComboTyp typ, QObject *parent = nullptr);
    ~TAppComboBox() override;

    int tag = 0;

    // --- text ---
    [[nodiscard]] QString getText() const { return m_text; }
    // Runs the same change rules as typing.
    void setText(const QString &s);
    // Text typed or pasted by the user: the allowed characters are applied
    // first (a line feed passes for the change rule), then setText.
    Q_INVOKABLE void eingabe(const QString &s);

    // --- history ---
    // Replaces the history by the file's lines when the file exists and can
    // be read; a missing file keeps the list. The name is looked up without
    // regard to case in its folder.
    void LoadFile(const QString &Filename);
    // Cuts the list to maxanz (from the end) and writes it. Writes only when
    // the list changed since it was loaded or saved, and never over a file
    // that exists but could not be read. A write error goes to *fehler when
    // given, else to ErrorReport. False on a failed write.
    bool SaveFile(int maxanz, QString *fehler = nullptr);
    // Puts the current text at the top (a value equal without regard to case
    // moves up and keeps its letter case).
    void AddText();
    void AddCommaText(const QString &commatext1, const QString &zwischenueberschrift, const QString &commatext2);
    [[nodiscard]] QString GetCommatext() const;
    // Replaces the values the box offers for this session only: the history
    // file is not written because of them.
    void SetzeAuswahl(const QStringList &werte);
    // Values offered above the history under "Vorschlag" (a DOK known for
    // the call); never written to the history file. Empty: none.
    void SetzeVorschlaege(const QStringList &werte);
    [[nodiscard]] QStringList Vorschlaege() const { return m_model.Vorschlaege(); }
    [[nodiscard]] QStringList TSAuswahl() const { return m_auswahl; }
    [[nodiscard]] bool HatAuswahl() const { return m_auswahlDa; }
    [[nodiscard]] QString Filename() const { return m_filename; }
    [[nodiscard]] bool DateiUnlesbar() const { return m_unlesbar; }

    // --- focus ---
    Q_INVOKABLE void ResetFocus();
    Q_INVOKABLE void setFocus();
    [[nodiscard]] bool HasFocus() const { return m_focus; }
    // The view reports the edit's focus (enter/exit rules).
    Q_INVOKABLE void fokusGeaendert(bool hatFokus);
    // Enter released in the edit.
    Q_INVOKABLE void keyEnter();
    // Back key: closes an open box or date picker (true); else takes the
    // focus (false).
    Q_INVOKABLE bool vkback();

    // --- box ---
    [[nodiscard]] bool IsVisible() const { return m_boxOffen; }
    // The box or the date picker is open: it takes the back key first.
    [[nodiscard]] bool PopupOffen() const { return m_boxOffen || m_datumOffen; }
    // Mouse-down on the drop-down button: DoEnter, then open the box.
    Q_INVOKABLE void BtnMausDown();
    // Closes the date/time popup of a date or time picker, if it is open.
    void DatumPickerSchliessen();
    Q_INVOKABLE void OeffneBox();
    Q_INVOKABLE void SchliesseBox();
    // A row of the box chosen: a group header does nothing.
    Q_INVOKABLE void waehle(int row);
    [[nodiscard]] TAppComboAuswahlModel *Auswahl() { return &m_model; }
    [[nodiscard]] bool NichtVorhandenVisible() const { return m_nichtVorhanden; }
    // Size of the box's inner area: fixed part + rows × row height (30 more
    // without rows), at most the content height − 30; width MaxWidth, at
    // most the content width.
    [[nodiscard]] static QSizeF ResizeAuswahlBox(double festeHoehe, int zeilen, double zeilenhoehe, QSizeF inhalt,
                                                 int maxwidth);
    Q_INVOKABLE QSizeF auswahlBoxGroesse(double festeHoehe, double zeilenhoehe, double inhaltBreite,
                                         double inhaltHoehe) const;

    // --- date / time picker ---
    [[nodiscard]] bool IstDatumZeit() const { return m_typ <= appComboZeitUTC; }
    // Starting value of the picker for the kind and the current text.
    [[nodiscard]] QDateTime DatumStartwert() const;
    // A click or tap into the edit, or Alt+Down: the date kinds show their
    // picker. Entering the edit by key does not, or the Enter chain would
    // open it for every QSO.
    Q_INVOKABLE void DatumPickerOeffnen();
    // The view reports its date picker opening and closing.
    Q_INVOKABLE void datumPickerOffen(bool offen);
    Q_INVOKABLE void datumGewaehlt(int jahr, int monat, int tag);
    Q_INVOKABLE void zeitGewaehlt(int stunde, int minute);

    // --- look ---
    void SetEnabled(bool e);
    [[nodiscard]] bool getEnabled() const { return m_enabled; }
    void SetKeyboardType(int k);
    void SetReturnKeyType(int k);
    void SetFilterChar(const QString &f);
    void SetFontSize(double size);
    void setHintText(const QString &s);
    void SetEditVisible(bool v);
    void SetEditHeight(double h);

    [[nodiscard]] int Typ() const { return m_typ; }
    [[nodiscard]] QString HintText() const { return m_hint; }
    [[nodiscard]] bool HintVisible() const { return !m_hint.isEmpty() && m_text.isEmpty(); }
    [[nodiscard]] bool ClearVisible() const { return m_mitClear && !m_text.isEmpty(); }
    [[nodiscard]] bool MitClear() const { return m_mitClear; }
    [[nodiscard]] bool BtnVisible() const { return m_typ > appComboZeitUTC && m_typ != appComboEdit; }
    [[nodiscard]] bool TextUpperCase() const { return m_upper; }
    [[nodiscard]] bool EditVisible() const { return m_editVisible; }
    [[nodiscard]] double EditHeight() const { return m_editHeight; }
    [[nodiscard]] double FontSize() const { return m_fontSize; }
    [[nodiscard]] int KeyboardType() const { return m_keyboard; }
    [[nodiscard]] int ReturnKeyType() const { return m_returnKey; }
    [[nodiscard]] QString FilterChar() const { return m_filter; }
    [[nodiscard]] int MaxWidth() const { return m_maxWidth; }
    [[nodiscard]] QString Ueberschrift() const { return m_ueberschrift; }
    // Empty: the box's title stands in.
    [[nodiscard]] QString Name() const { return m_name.isEmpty() ? m_ueberschrift : m_name; }
    void SetzeName(const QString &name);
    [[nodiscard]] int Imageindex() const { return m_imageindex; }

Q_SIGNALS:
    // --- events of the screen ---
    // Enter in the edit. Without a receiver Enter does nothing at all (the
    // focus stays), so the picker asks whether one is connected.
    void DoExecute(TAppComboBox *sender);
    // Every text change; bestaetigt: a pasted line feed confirmed the text.
    void DoChange(TAppComboBox *sender, bool bestaetigt);
    // A value chosen in the box.
    void DoItemClick(TAppComboBox *sender, const QString &item);
    // The edit gets the focus, or the drop-down button is pressed. With a
    // receiver connected a date picker does not open its calendar.
    void DoEnter(TAppComboBox *sender);
    // The edit loses the focus.
    void DoExit(TAppComboBox *sender);
    // Each time the box opens, before it is filled: a receiver that offers
    // values of the moment (the current time) sets them here.
    void DoBoxOeffnen(TAppComboBox *sender);

    void textChanged();
    void hintChanged();
    void enabledChanged();
    void editChanged();
    void boxVisibleChanged();
    void auswahlChanged();
    void hasFocusChanged();
    // The view moves the keyboard focus into (true) or out of the edit.
    void fokusAnfordern(bool an);
    // The view shows its date/time popup (zeitModus for the time kinds).
    // Date parts as plain numbers, so no time zone shifts them on the way.
    void datumPickerZeigen(int jahr, int monat, int tag, int stunde, int minute, bool zeitModus);
    void datumPickerVerbergen();

private:
    void fuelleBox();
    template<typename Signal>
    [[nodiscard]] bool verbunden(Signal signal) const
    {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }

    QString m_text;
    QString m_hint;
    QString m_name;
    QString m_ueberschrift;
    QString m_filter;
    QString m_filename;
    QString m_zwischenueberschrift;
    QStringList m_auswahl;
    QStringList m_auswahl2;
    TAppComboAuswahlModel m_model;
    TextFile::Encoding m_encoding = TextFile::Encoding::Windows1252;
    AppComboTyp m_typ;
    int m_maxWidth;
    int m_imageindex;
    int m_keyboard = TastaturURL;
    int m_returnKey = 0;
    double m_fontSize = 0;
    double m_editHeight = 40;
    bool m_auswahlDa = false; // history list created
    bool m_zweiteGruppe = false;
    bool m_geaendert = false; // list differs from the file
    bool m_unlesbar = false; // the file exists but could not be read
    bool m_mitClear;
    bool m_upper;
    bool m_enabled = true;
    bool m_editVisible = true;
    bool m_boxOffen = false;
    bool m_nichtVorhanden = true;
    bool m_focus = false;
    bool m_datumOffen = false;
    bool m_inAenderung = false;
};
