#pragma once

#include "TSingleton.h"

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;
class TKnopf;
class TMaxLayout;

// The back-navigation callback: bez = true only reports the label of the back
// button in sbez (result: something to report); bez = false performs one back
// step (result: something was closed).
using TVKBackFunc = std::function<bool(bool bez, QString &sbez)>;

// The main tool bar as the layout helpers see it: its back button and back
// label, and the size of the main window that decides whether it is narrow.
class TVKBackToolbar
{
public:
    virtual ~TVKBackToolbar() = default;
    [[nodiscard]] virtual QSizeF Hauptfenstergroesse() const = 0;
    virtual TKnopf &BtnZurueckKnopf() = 0;
    virtual TKnopf &lzurueckLabel() = 0;
};

// One part of a value picker's pop-up box, for ResizeAuswahlBox.
struct TAuswahlTeil
{
    enum Art { ListBox, ListView, Panel, Anderes };
    Art art = Anderes;
    double zeilenHoehe = 0; // list box / list view: item height
    int zeilen = 0; // list box / list view: item count
    double randOben = 0; // list box / list view: top margin
    double randUnten = 0; // list box / list view: bottom margin
    double hoehe = 0; // panel: its height
};

class ToSetups;

// Opens and closes the screen layouts of the content form, keeps the back
// button in step, and holds the look rules shared by all screens. The rules
// are computed here; the QML items apply them.
class TAppCtrl
    : public QObject
    , public TSingleton<TAppCtrl, ToSetups>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr const char kDienstName[] = "TAppCtrl";
    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit TAppCtrl(QObject *parent);
    ~TAppCtrl() override;

    static TAppCtrl *create(QQmlEngine *, QJSEngine *);

    // True when the back button shows: narrow or taller than wide.
    [[nodiscard]] static bool IstSchmal(QSizeF hauptfenster);

    // Back label in the tool bar; an empty label changes nothing.
    void VKBackAnzeigen(TVKBackToolbar *toolbar, const QString &szurueck);
    // Opens a screen full size and shows the label its callback reports.
    // Never animated; anim and szurueck have no effect.
    void OpenMaxLayout(TMaxLayout &l, TVKBackToolbar *toolbar, const TVKBackFunc &VKBack, bool anim = false,
                       const QString &szurueck = {});
    // Closes a screen, with anim after a 0.2 s slide to the right.
    void CloseMaxLayout(TMaxLayout &l, TVKBackToolbar *toolbar, const TVKBackFunc &VKBack, bool anim);

    // Top margin of a picker list's group header for the main window's size.
    Q_INVOKABLE static double GruppenKopfAbstandOben(double fensterBreite, double fensterHoehe);
    // Whether a whole list row acts as its inner control (ListBoxVollBtn).
    Q_INVOKABLE static bool ListBoxKlickVerhalten();
    // Size of a picker's pop-up box.
    [[nodiscard]] static QSizeF ResizeAuswahlBox(const QList<TAuswahlTeil> &teile, QSizeF formlayoutinhalt,
                                                 int maxwidth);
    // The same for QML: each part a map with art ("listbox", "listview",
    // "panel"), zeilenHoehe, zeilen, randOben, randUnten, hoehe.
    Q_INVOKABLE static QSizeF ResizeAuswahlBoxListe(const QVariantList &teile, QSizeF formlayoutinhalt, int maxwidth);
    Q_INVOKABLE static QString GetAppVersion();

    // Attaches (shows) or detaches (hides) a side-menu button.
    static void MasterButtonVisible(TKnopf &MasterButton, bool v);

    // Shows the busy overlay with swarte over the layout, then runs proc.
    static void StartMitAniIndikator(TMaxLayout &parent, const QString &swarte, const std::function<void()> &proc);
    static void LayoutDisableAniIndikator(TMaxLayout &layout);

    // Label obtained after the last close.
    [[nodiscard]] QString VKBackBez() const { return m_VKBackBez; }

private:
    void zeigeBezeichnung();

    QString m_VKBackBez;
    TVKBackFunc m_VKBack;
    TVKBackToolbar *m_VKBackToolbar = nullptr;
};

// The program's layout helper; qFatal()s when none exists.
inline TAppCtrl &oAppCtrl()
{
    return TAppCtrl::dienst();
}
