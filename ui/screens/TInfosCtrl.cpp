/*
 * Serves the QML info screen: a fixed table of four entries maps each tag to a page layout, and
 * the page texts come from resource text files. Abschnitte turns one such file into an ordered
 * list of typed parts, while Text hands it over whole. The version part and the web link are
 * filled from the app's version and one fixed address, which both webSeite and WebLinkClick use.
 */
#include "TInfosCtrl.h"

#include "QmlSingleton.h"
#include "TAppCtrl.h"
#include "TWebObj.h"

#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QVariantMap>

namespace {

// One entry of the information list; the strings are literals, so the table is built at compile
// time.
struct Eintrag
{
    const char16_t *text;
    int bild;
    int tag;
    const char16_t *seite;
};

// Image indexes are those of the main window's image list.
constexpr Eintrag kEintraege[] = {
    {u"Hilfe", 9, TInfosCtrl::kTagHilfe, u"layoutHilfe"},
    {u"Kontakt", 6, TInfosCtrl::kTagKontakt, u"layoutKontakt"},
    {u"Datenschutz", 11, TInfosCtrl::kTagDatenschutz, u"layoutDatenschutz"},
    {u"Impressum", 5, TInfosCtrl::kTagImpressum, u"layoutImpressum"},
};

const QString kWebSeite = QStringLiteral("https://tarvane.example.com/");

} // namespace

TInfosCtrl::TInfosCtrl(QObject *parent)
    : QObject(parent)
{ }

TInfosCtrl::~TInfosCtrl() = default;

// Hands QML the instance from qmlSingleton instead of building a new object.
TInfosCtrl *TInfosCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TInfosCtrl>();
}

QVariantList TInfosCtrl::eintraege() const
{
    QVariantList r;
    for (const Eintrag &e : kEintraege) {
        r.append(QVariantMap{{QStringLiteral("text"), QString::fromUtf16(e.text)},
                             {QStringLiteral("bild"), e.bild},
                             {QStringLiteral("tag"), e.tag},
                             {QStringLiteral("seite"), QString::fromUtf16(e.seite)}});
    }
    return r;
}

QString TInfosCtrl::SeiteFuerTag(int tag)
{
    for (const Eintrag &e : kEintraege) {
        if (e.tag == tag)
            return QString::fromUtf16(e.seite);
    }
    return {};
}

QString TInfosCtrl::appVersion() const
{
    return TAppCtrl::GetAppVersion();
}

QString TInfosCtrl::webSeite() const
{
    return kWebSeite;
}

QString TInfosCtrl::webSeiteText() const
{
    return QStringLiteral("TARVANE im Web: tarvane.example.com");
}

void TInfosCtrl::WebLinkClick()
{
    oWeb().Go2Internet(kWebSeite);
}

QString TInfosCtrl::Text(const QString &name)
{
    // A missing resource gives an empty text, and Abschnitte then an empty list.
    QFile f(QStringLiteral(":/Brisko/qml/info/texte/") + name + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QVariantList TInfosCtrl::Abschnitte(const QString &name)
{
    QVariantList r;
    const auto teil = [&r](const QString &art, const QString &text) {
        r.append(QVariantMap{{QStringLiteral("art"), art}, {QStringLiteral("text"), text}});
    };
    // Lines are trimmed after splitting, so the CR of CRLF files and any indentation drop out;
    // markers must then match exactly, e.g. "# Kontakt" gives {ueberschrift, "Kontakt"}.
    const QStringList zeilen = Text(name).split(u'\n');
    for (QString zeile : zeilen) {
        zeile = zeile.trimmed();
        if (zeile.isEmpty())
            continue;
        if (zeile.startsWith(QStringLiteral("# ")))
            teil(QStringLiteral("ueberschrift"), zeile.mid(2));
        else if (zeile == QStringLiteral("[version]"))
            teil(QStringLiteral("version"), TAppCtrl::GetAppVersion());
        else if (zeile == QStringLiteral("[link]"))
            teil(QStringLiteral("link"), QString());
        else
            teil(QStringLiteral("text"), zeile);
    }
    return r;
}
