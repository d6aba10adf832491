/*
 * Checks a Qt Quick window for legibility and touch size. ordne flattens the visible item tree
 * into paint order, recording each item's combined opacity and clipped scene rectangle, and pruefe
 * walks that list once. For each text it estimates the drawn pixel size (schriftGroesse) and
 * samples three points of the text (textPunkte). At each point it takes the colour behind from
 * entries painted earlier (hintergrund) and keeps the worst contrast. Items that istZiel accepts
 * are measured as touch targets by their scene rectangle, and faults, counts and the smallest
 * values with their place (wo) come back in one map.
 */
#include "LesbarkeitsPruefer.h"

#include "TKontrast.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One painted item as ordne records it; its index in the list is its paint order, which
// hintergrund relies on to find what lies below.
struct Eintrag
{
    QQuickItem *item;
    double deckkraft; // opacity with all ancestors
    QRectF sichtbar; // scene rectangle left after the clipping ancestors
};

// Every shown item in the order it is painted: children by z (stable), those
// below zero under their parent.
void ordne(QQuickItem *item, double deckkraft, const QRectF &clip, QList<Eintrag> &liste)
{
    // A hidden item drops its whole subtree, so its children never reach the list even if they are
    // visible themselves.
    if (!item->isVisible())
        return;
    deckkraft *= item->opacity();
    // Nearly transparent subtrees count as not shown: a parent at 0.5 with a child at 0.001 gives
    // 0.0005 and the child is skipped.
    if (deckkraft <= 0.001)
        return;
    const QRectF szene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // The visible part may come out empty when the clip excludes the item; pruefe then skips the
    // entry.
    const QRectF sichtbar = clip.intersected(szene);
    QList<QQuickItem *> kinder = item->childItems();
    // stable_sort keeps siblings of equal z in their child order.
    std::stable_sort(kinder.begin(), kinder.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    // Only a clipping item narrows its children; otherwise they inherit the clip the item itself
    // received, not the item's own rectangle.
    const QRectF kindClip = item->clip() ? sichtbar : clip;
    // A control's background lies under the control's own drawing (a
    // Label's background is its child).
    const auto *hinten = item->property("background").value<QQuickItem *>();
    // Children with negative z, and the control's background, go into the list before the item, so
    // hintergrund sees them underneath its text.
    auto unten = [hinten](QQuickItem *k) { return k->z() < 0 || k == hinten; };
    for (QQuickItem *k : kinder) {
        if (unten(k))
            ordne(k, deckkraft, kindClip, liste);
    }
    // The item is recorded between its lower and upper children, which is where it paints.
    liste.append({item, deckkraft, sichtbar});
    for (QQuickItem *k : kinder) {
        if (!unten(k))
            ordne(k, deckkraft, kindClip, liste);
    }
}

// QQuickPlaceholderText is also caught here; pruefe excludes it separately.
bool istText(const QQuickItem *i)
{
    return i->inherits("QQuickText") || i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit");
}

// Where an item is: its own name, else its class, and the nearest named
// ancestors.
QString wo(const QQuickItem *item)
{
    QStringList teile;
    // A text over 30 characters is cut to 27 plus an ellipsis: 40 characters become 28.
    QString text = item->property("text").toString().simplified();
    if (text.size() > 30)
        text = text.left(27) + QStringLiteral("…");
    // The object name wins over the class name, and the shown text is added in quotes.
    teile << (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName())
            + (text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text));
    int n = 0;
    // Climbs to the root but stops after two named ancestors; unnamed ones are passed over without
    // counting.
    for (const QQuickItem *p = item->parentItem(); p && n < 2; p = p->parentItem()) {
        if (!p->objectName().isEmpty()) {
            teile << p->objectName();
            ++n;
        }
    }
    return teile.join(QStringLiteral(" in "));
}

// Text size in QML pixels as drawn: the font's size, scaled like the item,
// shrunk where the item fits its text to its width.
double schriftGroesse(const QQuickItem *item, const QString &text)
{
    const QFont font = item->property("font").value<QFont>();
    // Point sizes convert at 96 dpi: 12 pt becomes 16 px.
    double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    // The zero-width guard avoids dividing by zero; such an item keeps its unscaled size.
    if (item->width() > 0) {
        const QRectF s = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // The scene-to-item width ratio carries every scale above the item: a 100-wide item drawn
        // 150 wide turns 16 px into 24.
        px *= s.width() / item->width();
    }
    // fontSizeMode: anything but FixedSize (0) may shrink the font down to
    // minimumPixelSize to fit; measure what is left.
    if (item->property("fontSizeMode").toInt() != 0 && item->property("wrapMode").toInt() == 0) {
        double natuerlich = 0;
        for (const QString &zeile : text.split(QLatin1Char('\n')))
            natuerlich = std::max(natuerlich, QFontMetricsF(font).horizontalAdvance(zeile));
        const double platz =
            item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
        if (natuerlich > platz && natuerlich > 0)
            px = std::max(item->property("minimumPixelSize").toDouble(), std::floor(px * platz / natuerlich));
    }
    return px;
}

// Scene points where the text's letters are: left, middle and right of the
// laid-out text inside the item.
QList<QPointF> textPunkte(const QQuickItem *item)
{
    const double w = item->width();
    const double h = item->height();
    const double l = item->property("leftPadding").toDouble();
    const double r = item->property("rightPadding").toDouble();
    const double o = item->property("topPadding").toDouble();
    const double u = item->property("bottomPadding").toDouble();
    double cw = item->property("contentWidth").toDouble();
    double ch = item->property("contentHeight").toDouble();
    // Content size falls back to the item size and is held between 1 and the padded space, so text
    // wider than the item is treated as filling it.
    cw = std::clamp(cw > 0 ? cw : w, 1.0, std::max(1.0, w - l - r));
    ch = std::clamp(ch > 0 ? ch : h, 1.0, std::max(1.0, h - o - u));
    // The effective alignment is preferred when the item has one; otherwise the declared alignment
    // is used.
    const int ha = item->property("effectiveHorizontalAlignment").isValid()
        ? item->property("effectiveHorizontalAlignment").toInt()
        : item->property("horizontalAlignment").toInt();
    const int va = item->property("verticalAlignment").toInt();
    // Left and top are the default when neither right/centre nor bottom/centre bits are set.
    double x = l;
    if (ha & Qt::AlignRight)
        x = w - r - cw;
    else if (ha & Qt::AlignHCenter)
        x = l + (w - l - r - cw) / 2;
    double y = o;
    if (va & Qt::AlignBottom)
        y = h - u - ch;
    else if (va & Qt::AlignVCenter)
        y = o + (h - o - u - ch) / 2;
    const double my = y + ch / 2;
    // Samples 4 px in from each end and the middle, on the vertical centre; for content under 8
    // wide the ends move to cw/2, e.g. cw 6 puts all three points at x+3.
    return {item->mapToScene(QPointF(x + std::min(4.0, cw / 2), my)), item->mapToScene(QPointF(x + cw / 2, my)),
            item->mapToScene(QPointF(x + cw - std::min(4.0, cw / 2), my))};
}

// The colour behind a point: the items painted before index bis, from the
// nearest opaque one up, translucent ones blended over it; the window's
// colour when nothing opaque is there.
QColor hintergrund(const QList<Eintrag> &liste, qsizetype bis, const QPointF &p, const QColor &fenster)
{
    // Translucent layers found between the point and the nearest opaque item, nearest first.
    QList<QPair<QColor, double>> schichten;
    QColor grund = fenster;
    // Walks back from the entry just below the text, so only items painted earlier count.
    for (qsizetype i = bis - 1; i >= 0; --i) {
        const Eintrag &e = liste.at(i);
        // Only Rectangles whose visible area holds the point supply colours; every other item type
        // is passed over.
        if (!e.item->inherits("QQuickRectangle") || !e.sichtbar.contains(p))
            continue;
        const QColor c = e.item->property("color").value<QColor>();
        if (c.alpha() == 0)
            continue;
        // A fully opaque colour at full combined opacity ends the search, because it hides
        // everything below.
        if (c.alpha() == 255 && e.deckkraft >= 0.999) {
            grund = c;
            break;
        }
        schichten.append({c, e.deckkraft});
    }
    // schichten holds the nearest layer first, so blending from its end paints the deepest layer
    // first, as on screen.
    for (qsizetype i = schichten.size() - 1; i >= 0; --i)
        grund = TKontrast::Mischen(schichten.at(i).first, grund, schichten.at(i).second);
    return grund;
}

// The rules run in order, so a TapHandler child makes an item a target before any later rule can
// exclude it.
bool istZiel(const QQuickItem *i)
{
    // Flickables, overlays and popup items are containers, not targets.
    if (i->inherits("QQuickFlickable") || i->inherits("QQuickOverlay") || i->inherits("QQuickPopupItem"))
        return false;
    bool tippen = false;
    for (QObject *k : i->children())
        tippen = tippen || k->inherits("QQuickTapHandler");
    if (tippen)
        return true;
    // The parts of a control (indicator, content) take no input of their own:
    // the control's area is the target. A mouse area or control inside one does.
    if (!i->inherits("QQuickControl") && !i->inherits("QQuickMouseArea") && !i->inherits("QQuickTextInput")) {
        for (const QQuickItem *p = i->parentItem(); p; p = p->parentItem()) {
            if (p->inherits("QQuickControl") && !p->inherits("QQuickPopupItem") && !p->inherits("QQuickPane")
                && !p->inherits("QQuickOverlay"))
                return false;
        }
    }
    // Among texts only a QQuickTextInput that is not read-only counts.
    if (istText(i)) {
        // Read-only texts take the mouse only to select.
        return i->inherits("QQuickTextInput") && !i->property("readOnly").toBool();
    }
    // A scroll bar is a second way to scroll: the content itself flicks.
    if (i->inherits("QQuickScrollBar"))
        return false;
    // Everything left is a target when it accepts any mouse button.
    return i->acceptedMouseButtons() != Qt::NoButton;
}

} // namespace

QVariantMap LesbarkeitsPruefer::pruefe(QQuickItem *imFenster) const
{
    QVariantMap antwort;
    QStringList fehler;
    // Without an item or a window the answer holds just one fault and no counts.
    if (!imFenster || !imFenster->window()) {
        antwort[QStringLiteral("fehler")] = QStringList{QStringLiteral("kein Fenster")};
        return antwort;
    }
    QQuickWindow *fenster = imFenster->window();
    QQuickItem *wurzel = fenster->contentItem();
    QList<Eintrag> liste;
    // The walk starts at the content item with full opacity, clipped to the window's size.
    ordne(wurzel, 1.0, QRectF(QPointF(0, 0), fenster->size()), liste);

    // Sentinels that the first measurement replaces; the answer turns them into 0 when nothing was
    // measured.
    double kleinsteSchrift = std::numeric_limits<double>::max();
    double kleinsterKontrast = std::numeric_limits<double>::max();
    double kleinsteSeite = std::numeric_limits<double>::max();
    QString schriftWo, kontrastWo, zielWo, zielGroesse;
    int texte = 0;
    int ziele = 0;

    auto pruefeText = [&](const Eintrag &e, qsizetype index, const QString &text, const QColor &farbe,
                          const QString &art) {
        // Blank texts are neither counted nor checked.
        if (text.trimmed().isEmpty())
            return;
        ++texte;
        const double px = schriftGroesse(e.item, text);
        if (px < kleinsteSchrift) {
            kleinsteSchrift = px;
            // art appended so that a placeholder is told apart from the field's text.
            schriftWo = wo(e.item) + art;
        }
        // A small tolerance: 11.995 px still passes a 12 px minimum.
        if (px < kMindestSchrift - 0.01)
            fehler << QStringLiteral("Schrift %1 px: %2%3").arg(px, 0, 'f', 1).arg(wo(e.item), art);
        // Disabled texts still count for size; only their contrast is skipped.
        if (!e.item->isEnabled())
            return; // disabled controls need no contrast
        double schlechtester = std::numeric_limits<double>::max();
        QColor hinten;
        QColor vorne;
        for (const QPointF &p : textPunkte(e.item)) {
            // index limits the background to items painted before this text.
            const QColor h = hintergrund(liste, index, p, fenster->color());
            // The text colour is blended over its background by the item's combined opacity, so a
            // faded text is checked as drawn.
            const QColor v = TKontrast::Mischen(farbe, h, e.deckkraft);
            const double k = TKontrast::Verhaeltnis(v, h);
            // The worst of the three points is kept together with its colours for the report.
            if (k < schlechtester) {
                schlechtester = k;
                hinten = h;
                vorne = v;
            }
        }
        const QString beschreibung =
            QStringLiteral("%1%2 (%3 auf %4)").arg(wo(e.item), art, vorne.name().toUpper(), hinten.name().toUpper());
        if (schlechtester < kleinsterKontrast) {
            kleinsterKontrast = schlechtester;
            kontrastWo = beschreibung;
        }
        // A ratio at most 0.005 below the minimum still passes.
        if (schlechtester < TKontrast::kMindestKontrast - 0.005)
            fehler << QStringLiteral("Kontrast %1:1: %2").arg(schlechtester, 0, 'f', 2).arg(beschreibung);
    };

    for (qsizetype i = 0; i < liste.size(); ++i) {
        const Eintrag &e = liste.at(i);
        QQuickItem *item = e.item;
        // Fully clipped items are skipped for both text and target checks.
        if (e.sichtbar.isEmpty())
            continue;
        // The placeholder item is left out; its text is checked through the field's
        // placeholderText below.
        if (istText(item) && !item->inherits("QQuickPlaceholderText")) {
            pruefeText(e, i, item->property("text").toString(), item->property("color").value<QColor>(), QString());
            // The placeholder is checked with its own colour even when the field also holds text.
            const QString platzhalter = item->property("placeholderText").toString();
            if (!platzhalter.isEmpty())
                pruefeText(e, i, platzhalter, item->property("placeholderTextColor").value<QColor>(),
                           QStringLiteral(" (Platzhalter \"%1\")").arg(platzhalter));
        }
        // Disabled items are not counted as targets.
        if (item->isEnabled() && istZiel(item)) {
            ++ziele;
            const QRectF s = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // The smaller side ranks targets, but each side must reach kMindestZiel on its own:
            // 48×36 fails.
            const double seite = std::min(s.width(), s.height());
            const QString groesse = QStringLiteral("%1×%2").arg(s.width(), 0, 'f', 0).arg(s.height(), 0, 'f', 0);
            if (seite < kleinsteSeite) {
                kleinsteSeite = seite;
                zielWo = wo(item);
                zielGroesse = groesse;
            }
            if (s.width() < kMindestZiel - 0.01 || s.height() < kMindestZiel - 0.01)
                fehler << QStringLiteral("Ziel %1: %2").arg(groesse, wo(item));
        }
    }

    // Identical faults, e.g. the same size at the same place, are reported once.
    fehler.removeDuplicates();
    antwort[QStringLiteral("fehler")] = fehler;
    antwort[QStringLiteral("texte")] = texte;
    antwort[QStringLiteral("ziele")] = ziele;
    antwort[QStringLiteral("kleinsteSchrift")] = texte ? kleinsteSchrift : 0.0;
    antwort[QStringLiteral("kleinsteSchriftWo")] = schriftWo;
    // Contrast ratios never exceed 21, so a value of 100 or more means no enabled text was
    // measured, and 0 is reported.
    antwort[QStringLiteral("kleinsterKontrast")] = kleinsterKontrast < 100 ? kleinsterKontrast : 0.0;
    antwort[QStringLiteral("kleinsterKontrastWo")] = kontrastWo;
    antwort[QStringLiteral("kleinstesZiel")] = zielGroesse;
    antwort[QStringLiteral("kleinstesZielWo")] = zielWo;
    antwort[QStringLiteral("zielFlaeche")] = ziele ? kleinsteSeite : 0.0;
    return antwort;
}

// Same maths as the text check, exposed for QML.
double LesbarkeitsPruefer::kontrast(const QColor &a, const QColor &b) const
{
    return TKontrast::Verhaeltnis(a, b);
}
