/*
 * Keeps the open dialogs as a list of entries with increasing ids, which the QML host reads
 * through offen and answers through Antwort with an id and a code. zeige appends an entry and
 * signals offenChanged; Antwort removes the entry and then calls its continuation. ZeigeModal
 * waits for that continuation in a nested QEventLoop, while ZeigeNichtModal returns at once. While
 * hostBereit is false nothing is listed: the text goes to stderr, and a modal dialog answers with
 * its default.
 */
#include "TDialogServiceQml.h"
#include "QmlSingleton.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

#include <cstdio>

namespace {
// Each kind of dialog: the name the QML host switches on and the title shown
// when the dialog brings none of its own.
struct ArtEintrag
{
    TDialogArt art;
    const char *name;
    const char16_t *titel;
};
constexpr ArtEintrag kArten[] = {
    {TDialogArt::Bestaetigung, "Bestaetigung", u"Bestätigung"},
    {TDialogArt::Information, "Information", u"Information"},
    {TDialogArt::Warnung, "Warnung", u"Warnung"},
    {TDialogArt::Fehler, "Fehler", u"Fehler"},
};

// A linear search over the four entries; an art that is not found gives null, so artName and
// ArtTitel give empty strings.
const ArtEintrag *artEintrag(TDialogArt a)
{
    for (const ArtEintrag &e : kArten)
        if (e.art == a)
            return &e;
    return nullptr;
}

QString artName(TDialogArt a)
{
    const ArtEintrag *e = artEintrag(a);
    return e ? QString::fromLatin1(e->name) : QString();
}
} // namespace

TDialogServiceQml::TDialogServiceQml(QObject *parent)
    : QObject(parent)
{ }

TDialogServiceQml::~TDialogServiceQml() = default;

TDialogServiceQml *TDialogServiceQml::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TDialogServiceQml>();
}

QString TDialogServiceQml::KnopfText(int code)
{
    switch (code) {
    case mrYes:
        return QStringLiteral("Ja");
    case mrNo:
        return QStringLiteral("Nein");
    case mrCancel:
        return QStringLiteral("Abbrechen");
    default:
        // Every code other than yes, no and cancel, mrOk included, is labelled OK.
        return QStringLiteral("OK");
    }
}

QString TDialogServiceQml::ArtTitel(TDialogArt art)
{
    const ArtEintrag *e = artEintrag(art);
    return e ? QString::fromUtf16(e->titel) : QString();
}

void TDialogServiceQml::setHostBereit(bool b)
{
    if (b == m_hostBereit)
        return;
    m_hostBereit = b;
    Q_EMIT hostBereitChanged();
}

QVariantList TDialogServiceQml::offen() const
{
    QVariantList liste;
    for (const Eintrag &e : m_offen) {
        QVariantList knoepfe;
        for (int code : e.daten.knoepfe)
            knoepfe.append(QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("text"), KnopfText(code)}});
        QString text = e.daten.text;
        // QML gets plain line feeds: "Export\r\n\r\nText" becomes "Export\n\nText".
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        liste.append(QVariantMap{
            {QStringLiteral("id"), e.id},
            {QStringLiteral("art"), artName(e.daten.art)},
            {QStringLiteral("titel"), e.daten.titel.isEmpty() ? ArtTitel(e.daten.art) : e.daten.titel},
            {QStringLiteral("text"), text},
            {QStringLiteral("knoepfe"), knoepfe},
            {QStringLiteral("vorgabe"), e.daten.vorgabe},
            {QStringLiteral("escape"), e.daten.escapeAntwort()},
        });
    }
    return liste;
}

int TDialogServiceQml::zeige(const TDialogDaten &d, std::function<void(int)> fertig)
{
    // Ids start at 1 and only grow, so an answer for an entry that was already removed matches
    // nothing.
    const int id = m_naechsteId++;
    m_offen.append(Eintrag{id, d, std::move(fertig)});
    Q_EMIT offenChanged();
    return id;
}

void TDialogServiceQml::ZeigeKurzmeldung(const QString &ueberschrift, const QString &text)
{
    if (!m_hostBereit) {
        std::fprintf(stderr, "Brisko: %s\n", qPrintable(ueberschrift + QLatin1Char(' ') + text));
        return;
    }
    Q_EMIT kurzmeldung(ueberschrift, text);
}

int TDialogServiceQml::ZeigeModal(const TDialogDaten &d)
{
    if (!m_hostBereit) {
        std::fprintf(stderr, "Brisko: %s\n", qPrintable(d.text));
        return d.vorgabe;
    }
    int antwort = 0;
    bool fertig = false;
    QEventLoop schleife;
    QPointer<QEventLoop> s(&schleife);
    const int id = zeige(d, [&antwort, &fertig, s](int code) {
        antwort = code;
        fertig = true;
        if (s)
            s->quit();
    });
    // The answer may only come from the user: the loop ends with it, or with
    // the program when it is quitting (the dialog then counts as cancelled).
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &schleife, &QEventLoop::quit);
    // A host that answers while offenChanged is being handled sets fertig before this point; exec
    // is then skipped, because its quit has already happened and nothing would end the loop.
    if (!fertig)
        schleife.exec();
    if (fertig)
        return antwort;
    // The loop was left through aboutToQuit: the entry is removed so the host stops showing it,
    // and the Escape answer is returned, which is cancel for a Yes/No/Cancel question.
    for (qsizetype i = 0; i < m_offen.size(); ++i) {
        if (m_offen[i].id == id) {
            m_offen.removeAt(i);
            Q_EMIT offenChanged();
            break;
        }
    }
    return d.escapeAntwort();
}

void TDialogServiceQml::ZeigeNichtModal(const TDialogDaten &d, std::function<void(int)> fertig)
{
    // Without a host a notice only prints, and fertig is never called.
    if (!m_hostBereit) {
        std::fprintf(stderr, "Brisko: %s\n", qPrintable(d.text));
        return;
    }
    zeige(d, std::move(fertig));
}

void TDialogServiceQml::Antwort(int id, int code)
{
    for (qsizetype i = 0; i < m_offen.size(); ++i) {
        if (m_offen[i].id != id)
            continue;
        // The entry leaves the list and offenChanged is emitted before fertig runs; an unknown id
        // does nothing.
        Eintrag e = m_offen.takeAt(i);
        Q_EMIT offenChanged();
        if (e.fertig)
            e.fertig(code);
        return;
    }
}
