/*
 * Builds a parameter-set record from the units of a key frame and tells whether it is new. Collect
 * checks that the frame opens with a start code, writes the record's header through Begin and
 * passes the frame to the NAL or the MPEG-4 Visual scan, both of which append sets through Add.
 * TakeChange then compares the result with the copy kept in m_sent, so it belongs after a Collect
 * whose result the caller has looked at.
 */
#include "mux_rtp/RtpParamSets.h"

#include "common/RemuxerCodes.h"
#include "common/StartCodeScan.h"

#include <algorithm>

namespace streamconv {

namespace {

constexpr std::uint32_t kVideoPayloadType = 96;
constexpr std::uint8_t kStartCode4[] = {0, 0, 0, 1};
constexpr std::uint8_t kStartCode3[] = {0, 0, 1};

constexpr std::uint32_t kH264Sps = 7, kH264Pps = 8;
constexpr std::uint32_t kH265Vps = 32, kH265Pps = 34;  // VPS, SPS and PPS
constexpr std::uint8_t kMpeg4VisualSequence = 0xB0, kMpeg4VisualObject = 0xB5, kMpeg4VisualVol = 0x20,
                       kMpeg4VisualVo = 0x00;
constexpr int kMpeg4VisualCountedUnits = 3;

void PutLe32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int k = 0; k < 4; ++k) v.push_back(std::uint8_t(x >> (8 * k)));
}

bool Begins4(std::span<const std::uint8_t> f) {
    return f.size() >= 4 && f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 1;
}

}  // namespace

void RtpParamSets::Begin(std::uint32_t audioPayloadType) {
    m_record.clear();
    PutLe32(m_record, kVideoPayloadType);
    PutLe32(m_record, audioPayloadType);
}

void RtpParamSets::Add(std::span<const std::uint8_t> startCode, std::span<const std::uint8_t> unit) {
    std::size_t need = m_record.size() + 4 + startCode.size() + unit.size();
    // Room for another 512 bytes is reserved along with what is needed, so that the sets that
    // follow in the same frame seldom reallocate.
    if (need > m_record.capacity()) m_record.reserve(need + kRecordSize);
    // The size word counts the start code too: a 10-byte unit behind a 4-byte start code is stored
    // with size 14.
    PutLe32(m_record, std::uint32_t(startCode.size() + unit.size()));
    m_record.insert(m_record.end(), startCode.begin(), startCode.end());
    m_record.insert(m_record.end(), unit.begin(), unit.end());
}

RtpParamSets::Result RtpParamSets::Collect(std::uint32_t videoCodec, std::span<const std::uint8_t> frame,
                                           std::uint32_t audioPayloadType) {
    switch (videoCodec) {
    case kVideoH264:
    case kVideoPrivate:
        // This test comes before Begin because Begin clears the record, and a frame that is not
        // read must leave it untouched.
        if (!Begins4(frame)) return Result::kNotRead;
        Begin(audioPayloadType);
        return CollectNal(frame, false);
    case kVideoH265:
        if (!Begins4(frame)) return Result::kNotRead;
        Begin(audioPayloadType);
        return CollectNal(frame, true);
    case kVideoMpeg4Visual:
        if (frame.size() < 3 || frame[0] != 0 || frame[1] != 0 || frame[2] != 1) return Result::kNotRead;
        Begin(audioPayloadType);
        return CollectMpeg4Visual(frame);
    default:
        return Result::kNotRead;
    }
}

// Every unit followed by another 4-byte start code is looked at; the last set must be a PPS.
RtpParamSets::Result RtpParamSets::CollectNal(std::span<const std::uint8_t> frame, bool h265) {
    std::uint32_t lastType = 0;
    bool any = false;
    std::size_t start = 0;
    for (;;) {
        std::size_t next = FindStartCode4From(frame.data(), frame.size(), start + 4);
        // The scan gives the frame size when it finds no further start code, so the unit behind
        // the last one is never stored.
        if (next == frame.size()) break;
        std::span<const std::uint8_t> unit = frame.subspan(start + 4, next - start - 4);
        if (!unit.empty()) {
            // H.264 keeps the type in the low five bits (0x67 gives 7, an SPS); H.265 keeps it in
            // bits 1 to 6 (0x44 gives 34, a PPS).
            std::uint32_t type = h265 ? (unit[0] & 0x7Eu) >> 1 : unit[0] & 0x1Fu;
            bool wanted = h265 ? type >= kH265Vps && type <= kH265Pps : type == kH264Sps || type == kH264Pps;
            if (wanted) {
                Add(kStartCode4, unit);
                lastType = type;
                any = true;
            }
        }
        start = next;
    }
    return any && lastType == (h265 ? kH265Pps : kH264Pps) ? Result::kComplete : Result::kIncomplete;
}

RtpParamSets::Result RtpParamSets::CollectMpeg4Visual(std::span<const std::uint8_t> frame) {
    int counted = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t next = FindStartCodePrefix(frame.data(), frame.size(), start + 3);
        if (next == frame.size()) break;
        std::span<const std::uint8_t> unit = frame.subspan(start + 3, next - start - 3);
        if (!unit.empty()) {
            std::uint8_t code = unit[0];
            if (code == kMpeg4VisualSequence || code == kMpeg4VisualObject || code == kMpeg4VisualVol) {
                Add(kStartCode3, unit);
                // Only these three kinds count towards completeness; the 0x00 unit below is stored
                // but not counted.
                ++counted;
            } else if (code == kMpeg4VisualVo) {
                Add(kStartCode3, unit);
            }
        }
        start = next;
    }
    // The count must be exactly three, so a repeated unit makes the result incomplete just as a
    // lacking one does.
    return counted == kMpeg4VisualCountedUnits ? Result::kComplete : Result::kIncomplete;
}

bool RtpParamSets::TakeChange(bool validBefore) {
    // The comparison skips the 8 header bytes, so a new audio payload type alone is no change. The
    // size test comes first and keeps std::equal within m_sent.
    bool changed =
        !validBefore || m_record.size() != m_sent.size() ||
        !std::equal(m_record.begin() + std::ptrdiff_t(std::min(kHeaderSize, m_record.size())), m_record.end(),
                    m_sent.begin() + std::ptrdiff_t(std::min(kHeaderSize, m_sent.size())));
    if (changed) m_sent = m_record;
    return changed;
}

}  // namespace streamconv
