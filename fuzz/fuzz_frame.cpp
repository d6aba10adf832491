// The PC link's frame layer: any bytes from a peer, cut into frames by the
// reader (with a small cap) and decoded. A decoded frame encodes to a frame
// that the reader cuts out again and that decodes to the same payload.

#include "FuzzSupport.h"
#include "TTetherFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const qint64 cap = 1 + (qint64(mode) << 8); // up to 64 KiB
    TTetherFrameReader reader(cap);
    // The bytes arrive in pieces as a socket delivers them.
    const qsizetype piece = 1 + in.byte();
    const QByteArray rest = in.rest();
    for (qsizetype pos = 0; pos < rest.size(); pos += piece) {
        const QByteArray chunk = rest.mid(pos, piece);
        reader.append(chunk);
        QByteArray payload;
        for (;;) {
            const auto r = reader.next(payload);
            if (r == TTetherFrameReader::Ergebnis::BrauchtMehr)
                break;
            if (r == TTetherFrameReader::Ergebnis::ZuGross)
                return 0; // the session ends here
            Fuzz::require(payload.size() <= cap, "a payload stays within the cap");
            TTetherFrame frame;
            if (!TTetherFrame::decode(payload, frame))
                continue;
            const QByteArray wire = frame.encode();
            TTetherFrameReader again(TTetherFrame::kMaxPayload);
            again.append(wire);
            QByteArray p2;
            Fuzz::require(again.next(p2) == TTetherFrameReader::Ergebnis::Frame, "an encoded frame is one frame");
            Fuzz::require(again.gepuffert() == 0, "nothing after the frame");
            TTetherFrame f2;
            Fuzz::require(TTetherFrame::decode(p2, f2), "an encoded frame decodes");
            Fuzz::require(f2.encode() == wire, "decode -> encode is stable");
        }
        Fuzz::require(reader.gepuffert() <= cap + 4, "the reader buffers at most one frame");
    }
    return 0;
}
