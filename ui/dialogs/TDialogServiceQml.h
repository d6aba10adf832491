#pragma once

#include "TDialogService.h"
#include "TSingleton.h"

#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The program's dialog service: the open dialogs are a list the QML host
// (qml/dialogs/Meldungen.qml) shows, newest on top. A modal dialog runs a
// nested event loop until its answer arrives; a notice returns at once.
// Without a host (before the window exists) a modal dialog writes its text
// to stderr and answers with its default button.
class TDialogServiceQml
    : public QObject
    , public TDialogService
    , public TSingleton<TDialogServiceQml>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DialogService)
    QML_SINGLETON
    Q_PROPERTY(QVariantList offen READ offen NOTIFY offenChanged)
    Q_PROPERTY(bool hostBereit READ hostBereit WRITE setHostBereit NOTIFY hostBereitChanged)
    // How long a short message stays (ms).
    Q_PROPERTY(int kurzmeldungDauer READ kurzmeldungDauer CONSTANT)
public:
    static constexpr int kKurzmeldungDauer = 3000;
    static constexpr const char kDienstName[] = "TDialogServiceQml";
    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit TDialogServiceQml(QObject *parent);
    ~TDialogServiceQml() override;

    static TDialogServiceQml *create(QQmlEngine *, QJSEngine *);

    int ZeigeModal(const TDialogDaten &d) override;
    void ZeigeNichtModal(const TDialogDaten &d, std::function<void(int)> fertig) override;
    void ZeigeKurzmeldung(const QString &ueberschrift, const QString &text) override;
    [[nodiscard]] int kurzmeldungDauer() const { return kKurzmeldungDauer; }

    // Each entry: id, art ("Bestaetigung", "Information", "Warnung", "Fehler"),
    // titel, text, knoepfe (list of {code, text}), vorgabe, escape.
    [[nodiscard]] QVariantList offen() const;
    [[nodiscard]] bool hostBereit() const { return m_hostBereit; }
    void setHostBereit(bool b);

    // The host reports the answer of the dialog with this id.
    Q_INVOKABLE void Antwort(int id, int code);

    [[nodiscard]] static QString KnopfText(int code);
    [[nodiscard]] static QString ArtTitel(TDialogArt art);

Q_SIGNALS:
    void offenChanged();
    void hostBereitChanged();
    // The host shows this short message (and replaces one still shown).
    void kurzmeldung(const QString &ueberschrift, const QString &text);

private:
    struct Eintrag
    {
        int id = 0;
        TDialogDaten daten;
        std::function<void(int)> fertig;
    };
    int zeige(const TDialogDaten &d, std::function<void(int)> fertig);

    QList<Eintrag> m_offen;
    int m_naechsteId = 1;
    bool m_hostBereit = false;
};
