/*
 * Encodes and decodes the frames of a session. payload writes the type byte and then only the
 * fields of that type, and encode puts a 4-byte big-endian length in front. decode reads the same
 * fields in the same order and rejects unknown types, out-of-range enum bytes, and missing or
 * leftover bytes. TTetherFrameReader sits in front of decode: it buffers raw bytes and hands out
 * one payload once its header and all of its bytes have arrived, and it refuses a header that
 * announces more than its cap.
 */
#include "TTetherFrame.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {
// Both ends must use the same QDataStream version, because the layout of strings and byte arrays
// depends on it.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
// Upper bounds for counts read from the network, so a forged count cannot make
// the reader allocate or loop without end.
constexpr quint32 kMaxProfiles = 64;
constexpr quint32 kMaxResources = 256;

void schreibeProfile(QDataStream &s, const QList<TTetheringProfileInfo> &profiles)
{
    // Counts go out as quint32 and kinds as one byte, matching what leseProfile reads.
    s << quint32(profiles.size());
    for (const auto &p : profiles) {
        s << p.ProfileIdentifier << p.ProfileText << p.ProfileGroup << quint32(p.Resources.size());
        for (const auto &r : p.Resources)
            s << r.Name << quint8(r.Kind);
    }
}

// Returns false as soon as a count exceeds its bound or the stream fails; any entries read before
// that stay in profiles.
bool leseProfile(QDataStream &s, QList<TTetheringProfileInfo> &profiles)
{
    quint32 n = 0;
    s >> n;
    if (s.status() != QDataStream::Ok || n > kMaxProfiles)
        return false;
    for (quint32 i = 0; i < n; ++i) {
        TTetheringProfileInfo p;
        quint32 m = 0;
        s >> p.ProfileIdentifier >> p.ProfileText >> p.ProfileGroup >> m;
        if (s.status() != QDataStream::Ok || m > kMaxResources)
            return false;
        for (quint32 j = 0; j < m; ++j) {
            TRemoteResourceInfo r;
            quint8 kind = 0;
            s >> r.Name >> kind;
            // A kind byte above Mirror is refused rather than cast into an enum value that does
            // not exist.
            if (kind > quint8(TResourceKind::Mirror))
                return false;
            r.Kind = TResourceKind(kind);
            p.Resources.append(r);
        }
        profiles.append(p);
    }
    return s.status() == QDataStream::Ok;
}
} // namespace

QByteArray TTetherFrame::encode() const
{
    const QByteArray p = payload();
    QByteArray frame(4, '\0');
    // The length counts only the payload, not the 4 header bytes; e.g. a 9-byte payload gets the
    // header 00 00 00 09.
    qToBigEndian<quint32>(quint32(p.size()), frame.data());
    frame.append(p);
    return frame;
}

QByteArray TTetherFrame::payload() const
{
    QByteArray payload;
    {
        QDataStream s(&payload, QIODevice::WriteOnly);
        s.setVersion(kStreamVersion);
        s << quint8(typ);
        switch (typ) {
        case Hello:
        case Challenge:
            // The field order for each type is the wire format, and decode must read the same
            // fields in the same order.
            s << version << managerId << managerText << call << nonce;
            break;
        case Auth:
        case AuthOk:
            s << proof;
            break;
        case AuthFail:
            s << grund << proof;
            break;
        case StreamStart:
            s << quint8(art) << zielProfil << quellProfil << name << hint << laenge;
            break;
        case StreamTeil:
            s << teil;
            break;
        case Profiles:
            schreibeProfile(s, profiles);
            break;
        case Resource:
            s << zielProfil << quellProfil << name << hint << quint8(wert.DataType) << wert.AsString << wert.AsStream;
            break;
        case Stream:
            s << zielProfil << quellProfil << hint << wert.AsStream;
            break;
        case Error:
            s << text;
            break;
        case UnPair:
        case Shutdown:
        case StreamEnde:
            break;
        }
    }
    return payload;
}

bool TTetherFrame::decode(const QByteArray &payload, TTetherFrame &out)
{
    QDataStream s(payload);
    s.setVersion(kStreamVersion);
    quint8 t = 0;
    s >> t;
    if (s.status() != QDataStream::Ok)
        return false;
    // out is reset first, so fields that this type does not carry stay at their defaults.
    out = TTetherFrame();
    out.typ = Typ(t);
    switch (t) {
    case Hello:
    case Challenge:
        s >> out.version;
        // Reading stops after the version, so the caller can still refuse a peer whose later
        // fields may differ; the atEnd check is skipped for this case.
        if (s.status() == QDataStream::Ok && out.version != kVersion)
            return true; // the caller refuses the version
        s >> out.managerId >> out.managerText >> out.call >> out.nonce;
        // A nonce of any other length fails the frame, so the handshake can rely on kNonceBytes.
        if (out.nonce.size() != kNonceBytes)
            return false;
        break;
    case Auth:
    case AuthOk:
        s >> out.proof;
        break;
    case AuthFail:
        s >> out.grund >> out.proof;
        break;
    case StreamStart: {
        quint8 art = 0;
        s >> art >> out.zielProfil >> out.quellProfil >> out.name >> out.hint >> out.laenge;
        // Only Resource and Stream are valid stream kinds; any other byte fails the frame.
        if (art != Resource && art != Stream)
            return false;
        out.art = Typ(art);
        break;
    }
    case StreamTeil:
        s >> out.teil;
        break;
    case Profiles:
        if (!leseProfile(s, out.profiles))
            return false;
        break;
    case Resource: {
        quint8 dt = 0;
        s >> out.zielProfil >> out.quellProfil >> out.name >> out.hint >> dt >> out.wert.AsString >> out.wert.AsStream;
        if (dt > quint8(TResourceType::Stream))
            return false;
        out.wert.DataType = TResourceType(dt);
        break;
    }
    case Stream:
        s >> out.zielProfil >> out.quellProfil >> out.hint >> out.wert.AsStream;
        // The data type is not on the wire for Stream, because it is always a stream value.
        out.wert.DataType = TResourceType::Stream;
        break;
    case Error:
        s >> out.text;
        break;
    case UnPair:
    case Shutdown:
    case StreamEnde:
        break;
    // Type bytes 0 and above 14 are unknown.
    default:
        return false;
    }
    // A frame must be read exactly: short fields or trailing bytes mean it is not ours.
    return s.status() == QDataStream::Ok && s.atEnd();
}

TTetherFrameReader::Ergebnis TTetherFrameReader::next(QByteArray &payload)
{
    // Nothing is taken from the buffer until a whole frame is there, so BrauchtMehr leaves the
    // buffer as it was.
    if (m_puffer.size() < 4)
        return Ergebnis::BrauchtMehr;
    const quint32 laenge = qFromBigEndian<quint32>(m_puffer.constData());
    // The widening to qint64 keeps the comparison exact for every header value up to 0xFFFFFFFF.
    if (qint64(laenge) > m_max)
        return Ergebnis::ZuGross;
    if (m_puffer.size() < 4 + qint64(laenge))
        return Ergebnis::BrauchtMehr;
    payload = m_puffer.mid(4, laenge);
    // The frame is cut from the front, so the bytes after it begin the next header.
    m_puffer.remove(0, 4 + qsizetype(laenge));
    return Ergebnis::Frame;
}
