#pragma once

#include "TLogbuchListe.h"
#include "TQSO.h"
#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class TMaxLayout;
class TQSOListeMeldungen;

// The logbook screen: loads "logbuch.csv" into the list, keeps the selected
// QSO, places the columns for the list's width and deletes the selected QSO.
// Change mode and the QSO view take the selected QSO (a TQSO) from here
// (AuswahlFuerEingabe); the entry rules replace it. The views bind to its
// properties; the main window opens the screen and routes the tool buttons.
class TQSOListe
    : public QObject
    , public TSingleton<TQSOListe>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TLogbuchListe *model READ model CONSTANT)
    // lLogbuchUeberschrift: "QSO-Liste  (n von m QSO)" while a search is in
    // force, else the text last set.
    Q_PROPERTY(QString ueberschrift READ ueberschrift WRITE setUeberschrift NOTIFY ueberschriftChanged)
    // The search text over the list (TQSOFilter).
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // llogbuchcall: the call of the selected QSO
    Q_PROPERTY(QString call READ call NOTIFY callChanged)
    // Row of the selected QSO, -1 for none.
    Q_PROPERTY(int ausgewaehlt READ ausgewaehlt NOTIFY ausgewaehltChanged)
    // Width W of the list area; the columns follow it.
    Q_PROPERTY(qreal breite READ breite WRITE setBreite NOTIFY breiteChanged)
    // One entry per text object "Text1" ... "Text14" in display order:
    // {feld: 1..14, x, sichtbar, titel}.
    Q_PROPERTY(QVariantList spalten READ spalten NOTIFY spaltenChanged)
    // The same by field (index 0 for field 1): {x, sichtbar}.
    Q_PROPERTY(QVariantList lage READ lage NOTIFY spaltenChanged)
    // The column captions by field ("Call" ... "Mein Loc").
    Q_PROPERTY(QStringList titel READ titel CONSTANT)
    // The column captions as a named QSO, for the header row.
    Q_PROPERTY(TQSO titelQSO READ titelQSO CONSTANT)
    Q_PROPERTY(int yKopf READ yKopf CONSTANT)
    Q_PROPERTY(int yZeile READ yZeile CONSTANT)
    // The entity's column (not one of the 14 fields): its x and whether the
    // width shows it.
    Q_PROPERTY(int landX READ landX CONSTANT)
    Q_PROPERTY(int landBreite READ landBreite CONSTANT)
    Q_PROPERTY(bool landSichtbar READ landSichtbar NOTIFY spaltenChanged)

public:
    static constexpr const char kDienstName[] = "TQSOListe";
    struct Spalte
    {
        int feld; // 1..14
        int x; // X offset
        int abBreite; // shown when W is above this; -1 never shown, 0 always
        const char16_t *titel;
    };
    // The entity's column, right of QTH and 100 wide (its text is cut there).
    static constexpr Spalte kLandSpalte{0, 920, 1000, u"Land"};
    static constexpr int kLandBreite = 95;
    static constexpr int kYKopf = 18;
    static constexpr int kYZeile = 8;

    // What a key pressed in the list did (Taste).
    enum Tastenwirkung {
        TasteNichtGenutzt = 0,
        TasteGenutzt = 1,
        // A letter or digit: the view moves the focus to the search field
        // and types it there.
        TasteSucht = 2,
    };
    Q_ENUM(Tastenwirkung)

    // The list shows the store's file, deletes through the store and asks
    // and tells the user through meldungen (neither owned; both must outlive
    // the list).
    TQSOListe(TLogbuch &logbuch, TQSOListeMeldungen *meldungen, QObject *parent = nullptr);
    ~TQSOListe() override;

    // The one instance for QML (the program creates it before the engine).
    static TQSOListe *create(QQmlEngine *, QJSEngine *);

    // The column table in display order (Text5 stands left of Text4).
    [[nodiscard]] static const std::array<Spalte, TLogbuch::kFelder> &SpaltenTabelle();
    [[nodiscard]] static bool SpalteSichtbar(const Spalte &s, qreal breite);
    // A column's x for the width (the columns close up for the entity's).
    [[nodiscard]] static int SpaltenX(const Spalte &s, qreal breite);
    // "QSO-Liste  (n QSO)"
    [[nodiscard]] static QString UeberschriftFuer(int anzahl);
    // "QSO-Liste  (n von m QSO)"
    [[nodiscard]] static QString UeberschriftFuer(int gefunden, int gesamt);

    [[nodiscard]] TLogbuchListe *model() { return &m_model; }
    [[nodiscard]] QString ueberschrift() const;
    void setUeberschrift(const QString &t);
    [[nodiscard]] QString filter() const { return m_model.filter(); }
    // The rows follow the text at once; the selected QSO stays selected
    // when it is still shown, else the first row is selected.
    void setFilter(const QString &text);
    // The back step's first part: empties a search text. Returns whether
    // there was one.
    Q_INVOKABLE bool FilterLeeren();
    [[nodiscard]] QString call() const { return m_call; }
    [[nodiscard]] int ausgewaehlt() const { return m_ausgewaehlt; }
    // The screen layout the busy overlay lies over while the list is filled.
    void setWarteLayout(TMaxLayout *layout) { m_warteLayout = layout; }
    // "Init.Logbuchliste"
    [[nodiscard]] static QString WarteText();
    [[nodiscard]] qreal breite() const { return m_breite; }
    void setBreite(qreal b);
    [[nodiscard]] QVariantList spalten() const;
    [[nodiscard]] QVariantList lage() const;
    [[nodiscard]] QStringList titel() const;
    [[nodiscard]] TQSO titelQSO() const { return TQSO::AusWerten(titel()); }
    [[nodiscard]] int yKopf() const { return kYKopf; }
    [[nodiscard]] int yZeile() const { return kYZeile; }
    [[nodiscard]] int landX() const { return kLandSpalte.x; }
    [[nodiscard]] int landBreite() const { return kLandBreite; }
    [[nodiscard]] bool landSichtbar() const { return SpalteSichtbar(kLandSpalte, m_breite); }

    // Fills the list behind the busy overlay "Init.Logbuchliste".
    Q_INVOKABLE void LadeQSOListe();
    // Loads the file into the list: "Kein Logbuch." (list kept) when it is
    // missing; else the count, newest first, the selection kept by index.
    Q_INVOKABLE void FuelleQSOListe();
    // A click on a row: it becomes the selection, its call shows.
    Q_INVOKABLE void ListViewLogbuchItemClick(int row);
    // A key pressed while the list has the focus (Qt::Key, modifiers, its
    // text; seitenZeilen: the rows one page shows). Up/Down move the
    // selection by a row, Page Up/Page Down by a page, Home/End to the
    // newest/oldest QSO; Enter/Space open the QSO view, Delete asks to
    // delete. Acts on the rows shown, so also on a search's rows.
    Q_INVOKABLE int Taste(int key, int modifiers, const QString &text, int seitenZeilen);
    // "Löschen": asks, then LoescheQSO with the answer.
    Q_INVOKABLE void Loeschen();
    // The answer to the delete question: on yes the selected QSO's line goes
    // (found again by its 14 values) and the list is loaded again.
    void LoescheQSO(int antwort);

    // "Ändern" (second tool button or F12 while the list is shown): change
    // mode for the selected QSO (the first when none is selected).
    Q_INVOKABLE void Aendern();
    // The call label, the info button and its picture: the QSO view of the
    // selected QSO (the first when none is selected).
    Q_INVOKABLE void btnqsoansichtClick();

    // The selected QSO as read (not there without a selection).
    [[nodiscard]] Q_INVOKABLE TQSO QSODerAuswahl() const;
    // For copying into the entry fields: selects the first QSO when none is
    // selected; no QSO for an empty list.
    Q_INVOKABLE TQSO AuswahlFuerEingabe();

Q_SIGNALS:
    void ueberschriftChanged();
    void filterChanged();
    void callChanged();
    void ausgewaehltChanged();
    void breiteChanged();
    void spaltenChanged();
    // The list load counted the logbook: the main window's count label shows
    // the count, a line break and "QSO".
    void anzahlGezaehlt(int anzahl);
    // The entry rules take over: AendereQSO with this QSO (not there for an
    // empty list).
    void aendernAngefordert(const TQSO &qso);
    // The content form opens the QSO view after QSOInEingabe with this QSO
    // (not there for an empty list: nothing is copied).
    void qsoAnsichtAngefordert(const TQSO &qso);
    // The delete question was answered yes and the list loaded again; a
    // QSO view of the deleted QSO closes.
    void loeschenBestaetigt();

private:
    void setCall(const QString &c);
    void setAusgewaehlt(int row);
    // Selects row (clamped to the rows) and shows its call.
    void Waehle(int row);
    void ZeigeAuswahl();
    [[nodiscard]] QString Pfad() const;

    TLogbuch &m_logbuch;
    TQSOListeMeldungen *m_meldungen;
    TLogbuchListe m_model;
    QString m_ueberschrift = QStringLiteral("QSO-Liste");
    QString m_call;
    int m_ausgewaehlt = -1;
    TMaxLayout *m_warteLayout = nullptr;
    qreal m_breite = 0;
};
