#pragma once

#include "TTetherTypes.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class TTetheringAppProfile;
class TTetheringManager;

// The desktop side of the PC link: a listening tethering manager that pairs
// with an app that knows its key and names the same callsign, and a profile
// of group "AppTRV" that mirrors the app's shared resources. Checks each
// received app logbook, appends its records to import.adi and confirms it;
// serves requested files from the serve folder. Logs to stderr.
class TTarvanePeer : public QObject
{
    Q_OBJECT
public:
    struct Optionen
    {
        QString call;
        QString importDir;
        QString serveDir;
        QStringList listen{QStringLiteral("0.0.0.0")};
        quint16 port = 0;
        int authTimeoutMs = 3000;
        int leerlaufMs = 10 * 60 * 1000;
        QByteArray schluessel; // 16 bytes
        QString id; // the peer's fixed id
    };

    // Served files and queued writes are bounded by these.
    static constexpr qint64 kMaxLieferung = 8ll * 1024 * 1024;
    static constexpr qint64 kMaxWarteschlange = 16ll * 1024 * 1024;

    explicit TTarvanePeer(const Optionen &o, QObject *parent = nullptr);
    ~TTarvanePeer() override;

    // False with a message on stderr when the import folder or a port cannot be opened.
    bool start();

    // A name that may be served: a plain file directly inside the serve folder.
    [[nodiscard]] static bool NameZulaessig(const QString &name);
    // A received app logbook is taken when it has its header end "<EOH>" and
    // at least one record; the records (everything after the header) are
    // appended to import (created with a header line when new) in pieces,
    // never through a symbolic link. False with the reason in fehler.
    static bool HaengeAn(const QString &empfangen, const QString &import, QString &fehler);

private:
    void empfangen(const TRemoteResource &r);
    void importiere(const QString &datei, const QString &basis, const QString &endung, const QString &meldeName);
    void liefere(const QString &name, const TRemoteResource &r);
    void kopplungAbgelehnt(const QString &text);
    [[nodiscard]] QString freierName(const QString &basis, const QString &endung) const;
    static void log(const QString &text);

    Optionen m_o;
    TTetheringManager *m_manager;
    TTetheringAppProfile *m_profil;
    QElapsedTimer m_letzteAblehnung;
    int m_unterdrueckt = 0;
};
