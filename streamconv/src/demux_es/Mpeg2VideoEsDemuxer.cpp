/*
 * Groups MPEG-2 units into whole pictures by counting fields. A picture coding extension adds two
 * for a frame picture and one for a field picture, so a count above one means a complete picture
 * is held. The next picture or sequence header, or the end of the input, then sends it.
 */
#include "demux_es/Mpeg2VideoEsDemuxer.h"

namespace streamconv {

namespace {

constexpr std::uint8_t kPicture = 0x00;
constexpr std::uint8_t kSequenceHeader = 0xB3;
constexpr std::uint8_t kExtension = 0xB5;
constexpr std::uint8_t kLastSlice = 0xAF;
constexpr std::uint32_t kPictureCodingExtension = 8;
constexpr std::uint32_t kFrameStructure = 3;

}  // namespace

// Slice codes 0x01 to 0xAF start no unit, so a picture's slices stay in the unit before them.
long Mpeg2VideoEsDemuxer::FindUnitStart(Bytes b, std::size_t from) const {
    for (std::size_t i = from; i + 4 <= b.size(); ++i)
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1 && (b[i + 3] == kPicture || b[i + 3] > kLastSlice))
            return long(i);
    return -1;
}

void Mpeg2VideoEsDemuxer::ReadSequenceHeader(Bytes u) {
    // Width and height are 12 bits each across three bytes: 2D 02 40 gives 720 by 576.
    m_info.width = (std::uint32_t(U8(u, 4)) << 4) | (U8(u, 5) >> 4);
    m_info.height = (std::uint32_t(U8(u, 5) & 15) << 8) | U8(u, 6);
    m_info.interlace = 0;
    std::uint32_t rateCode = U8(u, 7) & 15;
    m_interval = rateCode == 3 ? 1000.0f / 25.0f : rateCode == 5 ? 1000.0f / 30.0f : kDefaultInterval;
    m_fieldCount = 0;
    m_sequenceSeen = true;
}

void Mpeg2VideoEsDemuxer::HandleUnit(Bytes u) {
    if (u.size() < 4) return;
    std::uint8_t code = u[3];
    std::uint32_t kind = 0;
    if (code == kPicture) {
        // The coding type is the three bits after the 10-bit temporal reference.
        switch ((U8(u, 5) >> 3) & 7) {
        case 1:
            kind = kFrameI;
            break;
        case 2:
            kind = kFrameP;
            break;
        case 3:
            kind = kFrameB;
            break;
        default:
            break;
        }
    } else if (code == kSequenceHeader) {
        // A repeated sequence header opens the next picture's frame: the complete picture
        // collected so far goes out first, or it would be merged with the next one.
        if (m_sequenceSeen && m_fieldCount > 1) EmitCollected(m_frameKind);
        ReadSequenceHeader(u);
    } else if (code == kExtension && (U8(u, 4) >> 4) == kPictureCodingExtension) {
        m_fieldCount += (U8(u, 6) & 3) == kFrameStructure ? 2 : 1;
    }
    // Units before the first sequence header are dropped, as size and rate are unknown.
    if (!m_sequenceSeen) return;
    // At the second field's picture header the count is still one, so both fields end up in one
    // frame.
    if (kind != 0 && m_fieldCount > 1) {
        EmitCollected(m_frameKind);
        m_fieldCount = 0;
    }
    Collect(u);
    // Set after EmitCollected above, so the finished picture goes out with its own type.
    if (kind != 0) m_frameKind = kind;
}

// A picture with just one field counted is not sent.
void Mpeg2VideoEsDemuxer::EndOfInput() {
    if (m_sequenceSeen && m_fieldCount > 1) EmitCollected(m_frameKind);
    m_fieldCount = 0;
}

void Mpeg2VideoEsDemuxer::ResetCodec() {
    m_sequenceSeen = false;
    m_fieldCount = 0;
    m_frameKind = 0;
}

}  // namespace streamconv
