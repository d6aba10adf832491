#pragma once

#include "TTetherTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>

class TTetheringManager;
struct TTetherFrame;

// A resource of the local profile. A shared one is published: every change of
// its value goes to the remote profiles of the same group that mirror it. A
// mirror one takes the value of the remote shared resource of that name and
// reports each change through OnResourceReceived.
struct TLocalResource
{
    QString Name;
    TResourceKind Kind = TResourceKind::Shared;
    TResourceType ResType = TResourceType::Data;
    QString Hint;
    TResourceValue Value;
};

// The app profile of a tethering manager: a group, a list of resources and
// streams sent to remote profiles of the same group.
class TTetheringAppProfile : public QObject
{
    Q_OBJECT
public:
    explicit TTetheringAppProfile(QObject *parent = nullptr);
    ~TTetheringAppProfile() override;

    void setManager(TTetheringManager *manager);
    [[nodiscard]] TTetheringManager *Manager() const { return m_manager; }
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void setEnabled(bool an) { m_enabled = an; }
    [[nodiscard]] QString Group() const { return m_group; }
    void setGroup(const QString &g) { m_group = g; }
    [[nodiscard]] QString Text() const { return m_text; }
    void setText(const QString &t) { m_text = t; }
    [[nodiscard]] QString Identifier() const { return m_id; }

    void addResource(const QString &name, TResourceKind kind, TResourceType typ = TResourceType::Data);
    [[nodiscard]] const QList<TLocalResource> &Resources() const { return m_resources; }
    // nullptr when the profile has no resource of that name.
    [[nodiscard]] TLocalResource *FindByName(const QString &name);

    // Sets a resource's value; a shared one is sent to the mirroring remotes.
    // False when there is no such resource or the value is too large to send.
    bool setText(const QString &name, const QString &text);
    bool setStream(const QString &name, const QByteArray &bytes);

    // Remote profiles of the same group on the paired managers.
    [[nodiscard]] QList<TTetheringProfileInfo> ConnectedProfiles() const;
    // Sends a stream with a description to one remote profile.
    bool SendStream(const TTetheringProfileInfo &ziel, const QString &beschreibung, const QByteArray &bytes);

    // For the manager.
    [[nodiscard]] TTetheringProfileInfo info() const;
    void empfange(const TTetherFrame &f, const TTetheringProfileInfo &quelle);
    void managerWeg() { m_manager = nullptr; }

Q_SIGNALS:
    // A mirrored resource changed or a stream arrived.
    void OnResourceReceived(QObject *sender, const TRemoteResource &resource);

private:
    bool setzeWert(const QString &name, const TResourceValue &wert);

    QPointer<TTetheringManager> m_manager;
    bool m_enabled = false;
    QString m_group;
    QString m_text;
    QString m_id;
    QList<TLocalResource> m_resources;
};
