#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QString>

// Plain values shared by the tethering manager, the app profile and their users.

// A remote manager as seen by the local one.
struct TTetheringManagerInfo
{
    QString ManagerIdentifier; // unique per running manager
    QString ManagerText;
    QHostAddress Address;
    quint16 Port = 0; // the remote manager's session port
};

enum class TResourceKind : quint8 { Shared = 0, Mirror = 1 };
enum class TResourceType : quint8 { Data = 0, Stream = 1 };

// A resource as a remote profile lists it (name and kind only).
struct TRemoteResourceInfo
{
    QString Name;
    TResourceKind Kind = TResourceKind::Shared;
};

// A profile of a paired remote manager.
struct TTetheringProfileInfo
{
    QString ManagerIdentifier;
    QString ProfileIdentifier;
    QString ProfileText;
    QString ProfileGroup;
    QList<TRemoteResourceInfo> Resources;
};

// The value of a resource: a text or a stream of bytes.
struct TResourceValue
{
    TResourceType DataType = TResourceType::Data;
    QString AsString; // for Data
    QByteArray AsStream; // for Stream
    // For a Stream received into a file (tarvane-peer): the file's path; AsStream
    // stays empty and the receiver owns the file.
    QString AsFile;

    static TResourceValue Text(const QString &s)
    {
        TResourceValue v;
        v.AsString = s;
        return v;
    }
    static TResourceValue Stream(const QByteArray &b)
    {
        TResourceValue v;
        v.DataType = TResourceType::Stream;
        v.AsStream = b;
        return v;
    }
    // The value as text; a stream reads as its bytes in UTF-8.
    [[nodiscard]] QString Text() const
    {
        return DataType == TResourceType::Data ? AsString : QString::fromUtf8(AsStream);
    }
};

// A resource received from a remote profile: a mirrored resource that changed
// (Name = the resource, Hint = the sender's hint) or a stream sent to the
// profile (Name empty, Hint = the sender's description).
struct TRemoteResource
{
    QString Name;
    QString Hint;
    TResourceValue Value;
    QString FromProfileIdentifier;
};

Q_DECLARE_METATYPE(TTetheringManagerInfo)
Q_DECLARE_METATYPE(TTetheringProfileInfo)
Q_DECLARE_METATYPE(TRemoteResource)
