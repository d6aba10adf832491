#pragma once

#include "TTetherTypes.h"

#include <QDir>
#include <QObject>
#include <QString>

class TTetheringAppProfile;
class TTetheringManager;

// The desktop side of the PC link: a listening tethering manager with the
// pairing password of the station callsign and a profile of group "AppTRV"
// that mirrors the app's shared resources. Stores each received app logbook
// in the import folder and confirms it; serves requested files from the
// serve folder. Logs to stderr.
class TTarvanePeer : public QObject
{
    Q_OBJECT
public:
    struct Optionen
    {
        QString call;
        QString importDir;
        QString serveDir;
        QString listen = QStringLiteral("0.0.0.0");
        quint16 port = 0;
        int authTimeoutMs = 10000;
    };

    explicit TTarvanePeer(const Optionen &o, QObject *parent = nullptr);
    ~TTarvanePeer() override;

    // False with a message on stderr when the port cannot be opened.
    bool start();

    // A name that may be served: a plain file directly inside the serve folder.
    [[nodiscard]] static bool NameZulaessig(const QString &name);

private:
    void empfangen(const TRemoteResource &r);
    void importiere(const QByteArray &daten, const QString &basis, const QString &endung, const QString &meldeName);
    void liefere(const QString &name, const TRemoteResource &r);
    [[nodiscard]] QString freierName(const QString &basis, const QString &endung) const;
    static void log(const QString &text);

    Optionen m_o;
    TTetheringManager *m_manager;
    TTetheringAppProfile *m_profil;
};
