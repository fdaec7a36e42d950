// The maker's payload type 112: private units of descriptors, parameter sets and private data.
// A unit opens with a 4-byte private header (type, length in 32-bit words; big-endian).
#include "demux_rtp/RtpDemuxer.h"
#include "session/RemuxerMuxer.h"

namespace streamconv {

namespace {

constexpr std::size_t kPrivateHeader = 4;
constexpr std::size_t kContinuationSkip = 12;
constexpr std::uint32_t kTypeDescriptors1 = 1, kTypeDescriptors2 = 2;
constexpr std::uint32_t kTypeSpan13 = 13, kTypeSpan102 = 0x102, kTypeSpan103 = 0x103;
constexpr std::uint32_t kTypeCollect104 = 0x104;
constexpr std::uint32_t kTypeParameterSets = 0x1000;
constexpr std::uint32_t kTypeWholePackets = 0x1001;
constexpr std::uint32_t kPassedTypes[] = {3, 4, 5, 7, 8, 9, 11, 12, 0x101, 0x200, 0x801, 0x1002, 0x1004};
constexpr std::uint32_t kSetsHex = 1, kSetsRaw = 2;
constexpr std::size_t kSetsText = 8;
constexpr DescriptorRules kRtpRules{false, false, true, true};

bool IsSpanning(std::uint32_t t) {
    return t == kTypeSpan13 || t == kTypeSpan102 || t == kTypeSpan103;
}

bool IsPassed(std::uint32_t t) {
    for (std::uint32_t v : kPassedTypes)
        if (v == t) return true;
    return false;
}

int HexDigit(std::uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::uint32_t RtpDemuxer::EmitPrivate(Bytes data, std::uint32_t ms) {
    m_info.frameType = kFramePrivate;
    m_info.frameNumber = kNoValue;
    m_info.timeStamp = ms;
    m_info.frameInterval = 40.0f;
    if (!m_sink) return kErrState;
    return m_sink->InputFrame(data, m_info);
}

// Picks the part of the payload that belongs to the unit and appends it to m_frame. Spanning
// payloads of 1400 and 500 bytes give 1400 + (500 - 12) = 1888, since packets after the first lose
// their 12-byte head; type 0x1001 is taken whole each time.
std::uint32_t RtpDemuxer::CollectPrivate(const Packet& p, std::uint32_t type) {
    Bytes pl = p.payload;
    Bytes part;
    if (type == kTypeWholePackets) {
        part = pl;
    } else if (type == kTypeCollect104) {
        part = m_frame.Empty() ? pl : pl.size() > kContinuationSkip ? pl.subspan(kContinuationSkip) : Bytes{};
    } else if (pl.size() > kContinuationSkip) {
        // The first packet of a unit is stored whole, so a one-packet unit keeps its header.
        part = m_unitComplete || m_frame.Empty() ? pl : pl.subspan(kContinuationSkip);
    }
    if (!m_frame.Append(part)) {
        m_frame.Clear();
        // Marks the unit as ended, so that the next packet begins a new one and does not extend a
        // cut one.
        m_unitComplete = true;
        return kErrOverflow;
    }
    return kOk;
}

std::uint32_t RtpDemuxer::ReadPrivatePayload(const Packet& p, std::uint32_t ms) {
    Bytes pl = p.payload;
    // Later packets of a type 0x1001 unit have no private header, so no type may be read from
    // them; the other types repeat the header in each packet.
    bool continuation = m_lastPrivateType == kTypeWholePackets && !m_unitComplete;
    if (!continuation) {
        if (pl.size() < kPrivateHeader) return kErrState;
        std::uint32_t type = Be16(pl, 0);
        if (type != m_lastPrivateType || m_unitComplete) {
            // A new unit of another kind drops what an unfinished one collected.
            if (!m_unitComplete) m_frame.Clear();
        }
        m_lastPrivateType = type;
    }
    std::uint32_t type = m_lastPrivateType;
    bool collected = IsSpanning(type) || type == kTypeCollect104 || type == kTypeWholePackets;
    if (collected) {
        if (m_unitComplete) m_frame.Clear();
        std::uint32_t code = CollectPrivate(p, type);
        if (code != kOk) return code;
        if (!p.marker) {
            m_unitComplete = false;
            return kOk;
        }
    }
    m_unitComplete = true;
    if (collected) {
        Bytes unit = m_frame.View();
        std::uint32_t code;
        if (type == kTypeWholePackets) {
            code = EmitPrivate(unit, ms);
        } else if (unit.size() < kPrivateHeader) {
            code = kErrState;
        } else {
            // The stored header is the first packet's, so its length is rewritten for the joined
            // unit: 1888 bytes give (1888 - 4) / 4 = 471 words.
            PutBe16(m_frame.Span(), 2, std::uint32_t((unit.size() - kPrivateHeader) / 4));
            code = EmitPrivate(m_frame.View(), ms);
        }
        m_frame.Clear();
        return code;
    }
    std::size_t stated = std::size_t(Be16(pl, 2)) * 4;
    // A packet without a private header is of type 0x1001 and has left already, so at least 4
    // bytes are present and the subtraction cannot wrap.
    if (pl.size() - kPrivateHeader < stated) return kErrState;
    if (type == kTypeDescriptors1 || type == kTypeDescriptors2) return ReadPrivateDescriptors(pl, stated, ms);
    if (IsPassed(type)) return EmitPrivate(pl.first(kPrivateHeader + stated), ms);
    if (type == kTypeParameterSets) return ReadParameterSets(pl, stated);
    return kErrUnsupported;
}

std::uint32_t RtpDemuxer::ReadPrivateDescriptors(Bytes unit, std::size_t stated, std::uint32_t ms) {
    Bytes list = unit.subspan(kPrivateHeader, stated);
    bool hadTime = m_desc.timeSeen;
    // Cleared to learn whether this list itself holds a time, then merged with the old value so
    // that timeSeen, once set, stays set here.
    m_desc.timeSeen = false;
    DescriptorListResult r = ReadDescriptorList(list, kRtpRules, m_desc);
    if (m_desc.timeSeen) m_dateTimeFlag = true;
    m_desc.timeSeen = m_desc.timeSeen || hadTime;
    // Copied even if the list turns out bad further on; FillVideoDescription reads it to admit B
    // frames after a P frame.
    if (m_desc.videoSeen) m_record.bPermission = m_desc.video.bits65;
    if (!r.ok) return kErrState;
    if (r.foreignTagAt >= list.size()) return kOk;
    // The foreign tag and what follows it, from the four bytes before it, are private data.
    std::size_t from = kPrivateHeader + r.foreignTagAt - 4;
    return EmitPrivate(unit.subspan(from, kPrivateHeader + stated - from), ms);
}

// Replaces the sets that CompleteKeyFrame puts before key frames. After the 4-byte private header
// come the form at offset 4 and the text at 8, so the text length is stated - 4.
std::uint32_t RtpDemuxer::ReadParameterSets(Bytes unit, std::size_t stated) {
    if (stated < 4) return kOk;
    std::size_t n = stated - 4;
    // Checked before the old sets are cleared, so an oversized list leaves them in force.
    if (n > m_parameterSets.Capacity()) return kErrOverflow;
    std::uint32_t form = Be16(unit, 4);
    Bytes text = unit.subspan(kSetsText < unit.size() ? kSetsText : unit.size());
    if (form == kSetsRaw) {
        if (text.size() < n) return kErrState;
        m_parameterSets.Clear();
        m_parameterSets.Append(text.first(n));
        return kOk;
    }
    if (form != kSetsHex) return kOk;
    // Two digits make one byte: '6' and '7' become 0x67. An odd last digit is ignored, so n = 9
    // gives 4 bytes.
    std::size_t count = n / 2;
    if (text.size() < 2 * count) return kErrState;
    m_parameterSets.Clear();
    for (std::size_t i = 0; i < count; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            // Half-read sets would spoil the key frames they are put before, so none are kept; the
            // earlier ones are already gone.
            m_parameterSets.Clear();
            return kErrState;
        }
        m_parameterSets.AppendByte(std::uint8_t(hi << 4 | lo));
    }
    return kOk;
}

}  // namespace streamconv
