#pragma once

#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The information list "Hilfe & Info's" and its text pages. The page texts
// are resource files (ui/qml/info/texte/), one per page: a line starting with
// "# " is a heading, "[version]" and "[link]" stand for the version label and
// the web link, every other non-empty line is one paragraph.
// QML reaches it as the singleton TInfosCtrl.
class TInfosCtrl
    : public QObject
    , public TSingleton<TInfosCtrl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList eintraege READ eintraege CONSTANT)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString webSeite READ webSeite CONSTANT)
    Q_PROPERTY(QString webSeiteText READ webSeiteText CONSTANT)

public:
    static constexpr const char kDienstName[] = "TInfosCtrl";
    // Tags of the list entries (they select the page).
    static constexpr int kTagHilfe = 6;
    static constexpr int kTagKontakt = 7;
    static constexpr int kTagDatenschutz = 10;
    static constexpr int kTagImpressum = 11;

    // No default argument: QML would build a second instance instead of
    // calling create().
    explicit TInfosCtrl(QObject *parent);
    ~TInfosCtrl() override;

    static TInfosCtrl *create(QQmlEngine *, QJSEngine *);

    // The four entries in list order: {text, bild (image index), tag, seite
    // (objectName of the page layout)}.
    QVariantList eintraege() const;
    // The page layout's objectName for a tag; empty for an unknown tag.
    Q_INVOKABLE static QString SeiteFuerTag(int tag);

    // The version label's text (GetAppVersion).
    QString appVersion() const;
    // The desktop program's web page and the link label's text.
    QString webSeite() const;
    QString webSeiteText() const;
    // Click on the help page's link label: the page opens in the browser.
    Q_INVOKABLE void WebLinkClick();

    // A page's parts in order: {art: "ueberschrift" | "text" | "version" |
    // "link", text}. name is the text file's base name ("hilfe", "kontakt",
    // "impressum").
    Q_INVOKABLE static QVariantList Abschnitte(const QString &name);
    // A text file as it is ("datenschutz" for the privacy memo).
    Q_INVOKABLE static QString Text(const QString &name);
};
