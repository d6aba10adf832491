/*
 * Layout helpers for the content form: opening and closing full-size screens, keeping the tool
 * bar's back label in step through a TVKBackFunc callback, and size rules for picker pop-ups and
 * group headers. CloseMaxLayout stores the tool bar and callback, so that zeigeBezeichnung can ask
 * the callback for the label, either at once or when the slide-out ends. QML reaches the instance
 * through create().
 */
#include "TAppCtrl.h"

#include "BriskoVersion.h"
#include "QmlSingleton.h"
#include "TKnopf.h"
#include "TMaxLayout.h"
#include "ToSetups.h"

#include <QQmlEngine>
#include <QVariantMap>
#include <QtGlobal>

#include <algorithm>

TAppCtrl::TAppCtrl(QObject *parent)
    : QObject(parent)
{ }

TAppCtrl::~TAppCtrl() = default;

TAppCtrl *TAppCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TAppCtrl>();
}

bool TAppCtrl::IstSchmal(QSizeF f)
{
    // Examples: 800×500 is narrow (height below 600), 1024×768 is not, and 700×900 is narrow
    // because it is taller than wide.
    return f.width() < 600 || f.height() < 600 || f.width() < f.height();
}

void TAppCtrl::VKBackAnzeigen(TVKBackToolbar *toolbar, const QString &szurueck)
{
    if (szurueck.isEmpty() || !toolbar)
        return;
    toolbar->lzurueckLabel().setText(szurueck);
    TKnopf &btn = toolbar->BtnZurueckKnopf();
    // The label is always set; the button is visible only on a narrow window.
    btn.setSichtbar(IstSchmal(toolbar->Hauptfenstergroesse()));
    btn.setText(szurueck);
}

void TAppCtrl::OpenMaxLayout(TMaxLayout &l, TVKBackToolbar *toolbar, const TVKBackFunc &VKBack, bool, const QString &)
{
    l.setSichtbar(true);
    QString s;
    // The callback is only asked for the label; no callback or a false result leaves the tool bar
    // as it is.
    if (VKBack && VKBack(true, s))
        VKBackAnzeigen(toolbar, s);
}

void TAppCtrl::CloseMaxLayout(TMaxLayout &l, TVKBackToolbar *toolbar, const TVKBackFunc &VKBack, bool anim)
{
    // Kept because an animated close asks the callback only when the slide has ended.
    m_VKBackToolbar = toolbar;
    m_VKBack = VKBack;
    if (!anim) {
        l.setSichtbar(false);
        zeigeBezeichnung();
        return;
    }
    l.starteGleitenAus([this] { zeigeBezeichnung(); });
}

void TAppCtrl::zeigeBezeichnung()
{
    // Cleared first, so VKBackBez is empty when the callback reports nothing.
    m_VKBackBez.clear();
    if (m_VKBack && m_VKBack(true, m_VKBackBez))
        VKBackAnzeigen(m_VKBackToolbar, m_VKBackBez);
}

double TAppCtrl::GruppenKopfAbstandOben(double fensterBreite, double fensterHoehe)
{
    // A scale of zero or below counts as 1. Example: 1400×800 at scale 2 gives 700×400, so 30;
    // 600×680 at scale 2 gives a width of 300, so 5.
    const double scale = oSetups().GlobScale > 0 ? oSetups().GlobScale : 1.0;
    return (fensterHoehe / scale < 350 || fensterBreite / scale < 350) ? 5 : 30;
}

bool TAppCtrl::ListBoxKlickVerhalten()
{
    return oSetups().GetApp().ListBoxVollBtn;
}

QSizeF TAppCtrl::ResizeAuswahlBox(const QList<TAuswahlTeil> &teile, QSizeF formlayoutinhalt, int maxwidth)
{
    // Margins and panel heights add up; the last list part sets the row height and count. Example:
    // a 50 panel and a list of 10 rows of 40 with margins 5 and 5 give 65 + 400 = 465, which a 400
    // high content cuts to 370.
    double fest = 5;
    double zeilenHoehe = 40;
    int zeilen = 0;
    for (const TAuswahlTeil &t : teile) {
        switch (t.art) {
        case TAuswahlTeil::ListBox:
        case TAuswahlTeil::ListView:
            zeilenHoehe = t.zeilenHoehe;
            zeilen = t.zeilen;
            fest += t.randOben + t.randUnten;
            break;
        case TAuswahlTeil::Panel:
            fest += t.hoehe;
            break;
        case TAuswahlTeil::Anderes:
            break;
        }
    }
    double h = fest + zeilen * zeilenHoehe;
    if (zeilen == 0)
        h += 30;
    h = std::min(h, formlayoutinhalt.height() - 30);
    const double w = std::min<double>(maxwidth, formlayoutinhalt.width());
    return {w, h};
}

QSizeF TAppCtrl::ResizeAuswahlBoxListe(const QVariantList &teile, QSizeF formlayoutinhalt, int maxwidth)
{
    QList<TAuswahlTeil> liste;
    for (const QVariant &v : teile) {
        const QVariantMap m = v.toMap();
        TAuswahlTeil t;
        const QString art = m.value(QStringLiteral("art")).toString();
        // Any other art stays Anderes and adds nothing to the height.
        if (art == QLatin1String("listbox"))
            t.art = TAuswahlTeil::ListBox;
        else if (art == QLatin1String("listview"))
            t.art = TAuswahlTeil::ListView;
        else if (art == QLatin1String("panel"))
            t.art = TAuswahlTeil::Panel;
        t.zeilenHoehe = m.value(QStringLiteral("zeilenHoehe")).toDouble();
        t.zeilen = m.value(QStringLiteral("zeilen")).toInt();
        t.randOben = m.value(QStringLiteral("randOben")).toDouble();
        t.randUnten = m.value(QStringLiteral("randUnten")).toDouble();
        t.hoehe = m.value(QStringLiteral("hoehe")).toDouble();
        liste.append(t);
    }
    return ResizeAuswahlBox(liste, formlayoutinhalt, maxwidth);
}

QString TAppCtrl::GetAppVersion()
{
    return BriskoVersion::text();
}

void TAppCtrl::MasterButtonVisible(TKnopf &MasterButton, bool v)
{
    MasterButton.setSichtbar(v);
}

void TAppCtrl::StartMitAniIndikator(TMaxLayout &parent, const QString &swarte, const std::function<void()> &proc)
{
    parent.setWarten(true, swarte);
    // proc runs here, on the caller's thread; the overlay stays until LayoutDisableAniIndikator.
    if (proc)
        proc();
}

void TAppCtrl::LayoutDisableAniIndikator(TMaxLayout &layout)
{
    layout.setWarten(false);
}
