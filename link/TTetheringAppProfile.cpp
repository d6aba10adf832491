/*
 * Keeps one app profile's named resources and links them to a manager: setzeWert stores a value
 * and, for a shared resource of an enabled profile that has a manager, hands it to sendeResource.
 * empfange takes the frames the manager routes here, updates mirror resources and signals each
 * accepted frame. setManager registers the profile with a manager, and the destructor removes it
 * again; the manager calls managerWeg when it goes first, and m_manager is a QPointer, so a
 * deleted manager reads as null too.
 */
#include "TTetheringAppProfile.h"

#include "TTetherFrame.h"
#include "TTetheringManager.h"

#include <QUuid>

TTetheringAppProfile::TTetheringAppProfile(QObject *parent)
    : QObject(parent)
    , m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{ }

TTetheringAppProfile::~TTetheringAppProfile()
{
    if (m_manager)
        m_manager->entferneProfil(this);
}

void TTetheringAppProfile::setManager(TTetheringManager *manager)
{
    // Leaving the old manager first keeps the profile in at most one manager's list; nullptr only
    // detaches.
    if (m_manager)
        m_manager->entferneProfil(this);
    m_manager = manager;
    if (manager)
        manager->registriereProfil(this);
}

void TTetheringAppProfile::addResource(const QString &name, TResourceKind kind, TResourceType typ)
{
    TLocalResource r;
    r.Name = name;
    r.Kind = kind;
    r.ResType = typ;
    // The empty value already carries the declared type. Names are not checked for duplicates;
    // FindByName then finds the first of them.
    r.Value.DataType = typ;
    m_resources.append(r);
}

TLocalResource *TTetheringAppProfile::FindByName(const QString &name)
{
    // Iterates by reference, so the pointer returned points into m_resources; a later addResource
    // may move the elements.
    for (TLocalResource &r : m_resources) {
        if (r.Name == name)
            return &r;
    }
    return nullptr;
}

bool TTetheringAppProfile::setzeWert(const QString &name, const TResourceValue &wert)
{
    TLocalResource *r = FindByName(name);
    if (!r)
        return false;
    // The receiver drops a value over its cap; do not send what it cannot take.
    if (m_manager && !m_manager->passt(wert))
        return false;
    // ResType follows the value, so a text set on a Data resource turns it into a Text one.
    r->Value = wert;
    r->ResType = wert.DataType;
    // A mirror resource, or a profile that is disabled, only stores the value; the result stays
    // true even when no remote mirrors it, as the count sendeResource returns is not checked.
    if (r->Kind == TResourceKind::Shared && m_enabled && m_manager)
        m_manager->sendeResource(this, r->Name, r->Hint, r->Value);
    return true;
}

bool TTetheringAppProfile::setText(const QString &name, const QString &text)
{
    return setzeWert(name, TResourceValue::Text(text));
}

bool TTetheringAppProfile::setStream(const QString &name, const QByteArray &bytes)
{
    return setzeWert(name, TResourceValue::Stream(bytes));
}

QList<TTetheringProfileInfo> TTetheringAppProfile::ConnectedProfiles() const
{
    QList<TTetheringProfileInfo> r;
    if (!m_manager)
        return r;
    for (const auto &p : m_manager->RemoteProfiles()) {
        if (p.ProfileGroup == m_group)
            r.append(p);
    }
    return r;
}

bool TTetheringAppProfile::SendStream(const TTetheringProfileInfo &ziel, const QString &beschreibung,
                                      const QByteArray &bytes)
{
    // Refused before anything is sent: no manager, a disabled profile, bytes over the manager's
    // payload limit, or a description over 4096 characters.
    if (!m_manager || !m_enabled || !m_manager->passt(TResourceValue::Stream(bytes)) || beschreibung.size() > 4096)
        return false;
    return m_manager->sendeStream(this, ziel, beschreibung, bytes);
}

TTetheringProfileInfo TTetheringAppProfile::info() const
{
    TTetheringProfileInfo p;
    // Without a manager the manager identifier is empty.
    p.ManagerIdentifier = m_manager ? m_manager->Identifier() : QString();
    p.ProfileIdentifier = m_id;
    p.ProfileText = m_text;
    p.ProfileGroup = m_group;
    // Only name and kind are published; sendeResource on the remote side reads the kind to find
    // the mirrors.
    for (const auto &r : m_resources)
        p.Resources.append({r.Name, r.Kind});
    return p;
}

void TTetheringAppProfile::empfange(const TTetherFrame &f, const TTetheringProfileInfo &quelle)
{
    TRemoteResource res;
    res.FromProfileIdentifier = quelle.ProfileIdentifier;
    res.Hint = f.hint;
    res.Value = f.wert;
    // A stream frame skips the lookup: it is signalled with an empty Name and changes no local
    // resource.
    if (f.typ == TTetherFrame::Resource) {
        TLocalResource *r = FindByName(f.name);
        if (!r || r->Kind != TResourceKind::Mirror)
            return; // not subscribed here
        r->Value = f.wert;
        r->ResType = f.wert.DataType;
        res.Name = f.name;
    }
    Q_EMIT OnResourceReceived(this, res);
}
