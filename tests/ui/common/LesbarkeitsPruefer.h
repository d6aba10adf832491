#pragma once

// Legibility and touch check of what a window shows: walks the Qt Quick item
// tree (popups, drawers and dialogs included) and measures every shown text,
// its contrast against the nearest opaque item behind it and every touch
// target's hit area. Colour maths: TKontrast (ui/layout).
//
// Qt Quick tests reach it as the singleton Lesbarkeit (import BriskoTest):
//     const b = Lesbarkeit.pruefe(fenster)
//     verify(b.fehler.length === 0, b.fehler.join("\n"))
// C++ tests call pruefe() directly.

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QQuickItem;

class LesbarkeitsPruefer : public QObject
{
    Q_OBJECT
public:
    static constexpr double kMindestSchrift = 12; // QML pixels
    static constexpr double kMindestZiel = 40; // QML pixels, each side

    using QObject::QObject;

    // Checks the whole window the item is shown in. The answer:
    //   fehler: list of texts, one per fault (empty: everything passes)
    //   kleinsteSchrift, kleinsteSchriftWo   smallest text size and where
    //   kleinsterKontrast, kleinsterKontrastWo
    //   kleinstesZiel ("BxH"), kleinstesZielWo, zielFlaeche (the smaller side)
    //   texte, ziele                          how many were measured
    Q_INVOKABLE QVariantMap pruefe(QQuickItem *imFenster) const;
    // WCAG contrast of two colours (TKontrast), for checks of non-text parts.
    Q_INVOKABLE double kontrast(const QColor &a, const QColor &b) const;
};
