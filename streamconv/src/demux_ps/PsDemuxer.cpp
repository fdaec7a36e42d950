#include "demux_ps/PsDemuxer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/ByteReader.h"
#include "common/PesTimeStamp.h"
#include "session/RemuxerMuxer.h"

namespace streamconv {

namespace {

constexpr std::uint8_t kPackStart = 0xBA;
constexpr std::uint8_t kStreamMap = 0xBC;
constexpr std::size_t kPackHeaderSize = 14;
constexpr std::size_t kPackWithFrameNumber = 20;
constexpr std::size_t kMaxStreamMap = 1030;
constexpr std::size_t kPesFixedHeader = 9;
constexpr std::uint32_t kPtsFlags = 63;  // byte 7 above this carries a time stamp
constexpr std::uint32_t kMaxIntervalTicks = 1440000;
constexpr std::uint32_t kDefaultIntervalTicks = 3600;
constexpr float kDefaultInterval = 40.0f;
constexpr std::uint32_t kAacAdtsStreamType = 15;
constexpr std::uint32_t kStreamVideo = 1, kStreamAudio = 2, kStreamPrivate = 4;

constexpr DescriptorRules kPsRules{false, true, false, false};

bool IsPesId(std::uint8_t id) {
    return id == 0xBD || id == 0xBF || (id >= 0xC0 && id <= 0xCF) || (id >= 0xE0 && id <= 0xEF);
}
bool IsVideoId(std::uint8_t id) {
    return id >= 0xE0 && id <= 0xEF;
}
bool IsAudioId(std::uint8_t id) {
    return id >= 0xC0 && id <= 0xDF;
}

bool IsVideoType(std::uint32_t t) {
    switch (t) {
    case 2:
    case 16:
    case 27:
    case 36:
    case 128:
    case 176:
    case 177:
    case 178:
        return true;
    default:
        return false;
    }
}
bool IsAudioType(std::uint32_t t) {
    switch (t) {
    case 3:
    case 4:
    case 15:
    case 144:
    case 145:
    case 146:
    case 150:
    case 152:
    case 153:
    case 156:
        return true;
    default:
        return false;
    }
}

std::uint32_t IntervalTicks(std::uint32_t ticks) {
    return ticks == 0 || ticks > kMaxIntervalTicks ? kDefaultIntervalTicks : ticks;
}

}  // namespace

std::uint32_t PsDemuxer::CheckInput() {
    return m_target == REMUXER_CONTAINER_RTP && m_resolvedVideoCodec == kVideoPrivate ? kErrUnsupported : kOk;
}

void PsDemuxer::Parse() {
    std::size_t pos = 0;
    while (!Stopped()) {
        long n = ReadUnit(m_input.View().subspan(pos));
        if (n == kNeedMore) break;
        if (n == kBadData) {
            Resynchronise(pos);
            if (pos >= m_input.Size()) break;
            continue;
        }
        pos += std::size_t(n);
    }
    m_input.Consume(pos);
}

void PsDemuxer::Resynchronise(std::size_t& pos) {
    m_framePending = false;
    m_frame.Clear();
    Bytes rest = m_input.View().subspan(pos + 1);
    for (std::size_t i = 0; i + 4 <= rest.size(); ++i)
        if (rest[i] == 0 && rest[i + 1] == 0 && rest[i + 2] == 1 && rest[i + 3] == kPackStart) {
            pos += 1 + i;
            return;
        }
    std::size_t keep = rest.size() < 3 ? rest.size() : 3;
    pos = m_input.Size() - keep;
}

void PsDemuxer::DropStuckUnit() {
    // A PES or map longer than the input buffer: skip past its start and look for the next pack.
    m_input.Consume(1);
    std::size_t pos = 0;
    Resynchronise(pos);
    m_input.Consume(pos);
}

long PsDemuxer::ReadUnit(Bytes u) {
    if (u.size() < 4) return kNeedMore;
    if (u[0] != 0 || u[1] != 0 || u[2] != 1) return kBadData;
    std::uint8_t id = u[3];
    if (id == kPackStart) return ReadPackHeader(u);
    if (id == kStreamMap) return ReadStreamMap(u);
    if (IsPesId(id) && m_mapSeen) return ReadPes(u);
    return ReadSkipped(u);
}

long PsDemuxer::ReadPackHeader(Bytes u) {
    if (u.size() < kPackHeaderSize) return kNeedMore;
    if ((u[4] >> 6) != 1) return kBadData;
    std::size_t length = kPackHeaderSize + (u[13] & 7);
    if (u.size() < length) return kNeedMore;
    if (length == kPackWithFrameNumber) m_current.frameNumberBase = Be32(u, 16);
    m_current.kind = kKindP;
    return long(length);
}

long PsDemuxer::ReadStreamMap(Bytes u) {
    if (u.size() < 6) return kNeedMore;
    std::size_t length = Be16(u, 4) + 6;
    if (length > kMaxStreamMap) return kBadData;
    if (u.size() < length) return kNeedMore;
    Bytes map = u.first(length);
    if (length < 16) return kBadData;
    std::size_t info = Be16(map, 8);
    if (info > length - 10) return kBadData;
    ReadDescriptorList(map.subspan(10, info), kPsRules, m_descriptors);
    if (12 + info > length) return kBadData;
    std::size_t esLength = Be16(map, 10 + info);
    if (esLength > length - info - 12) return kBadData;
    std::size_t end = length - 4;
    std::size_t pos = 12 + info;
    while (pos + 4 <= end) {
        std::uint32_t type = map[pos];
        std::size_t infoLength = Be16(map, pos + 2);
        if (pos + 4 + infoLength > end) return kBadData;
        ReadDescriptorList(map.subspan(pos + 4, infoLength), kPsRules, m_descriptors);
        if (IsVideoType(type)) {
            m_streamFlags |= kStreamVideo;
            m_videoStreamType = type;
        } else if (IsAudioType(type)) {
            m_streamFlags |= kStreamAudio;
            m_audioStreamType = type;
        } else if (type == 189 || type == 191) {
            m_streamFlags |= kStreamPrivate;
            m_privateStreamType = type;
        }
        if (m_target == REMUXER_CONTAINER_RTP && ReadMediaHeader(m_header).videoCodec == kVideoPrivate) {
            if (type == 27) m_resolvedVideoCodec = kVideoH264;
            if (type == 176) m_resolvedVideoCodec = kVideoPrivate;
        }
        pos += 4 + infoLength;
    }
    if (m_descriptors.videoSeen && m_descriptors.video.width != 0 && m_descriptors.video.height != 0)
        m_descriptorMode = true;
    m_mapSeen = true;
    m_current.kind = kKindKey;
    return long(length);
}

long PsDemuxer::ReadSkipped(Bytes u) {
    if (u.size() < 6) return kNeedMore;
    std::size_t length = Be16(u, 4) + 6;
    if (u.size() < length) return kNeedMore;
    if (IsVideoId(u[3]) && length > 9 && U8(u, 7) > kPtsFlags && length > 13 + std::size_t(U8(u, 8)) &&
        m_target == REMUXER_CONTAINER_RTP && ReadMediaHeader(m_header).videoCodec == kVideoPrivate)
        m_resolvedVideoCodec = kVideoPrivate;
    return long(length);
}

long PsDemuxer::ReadPes(Bytes u) {
    if (u.size() < 14) return kNeedMore;
    std::size_t length = Be16(u, 4) + 6;
    std::size_t headerEnd = kPesFixedHeader + u[8];
    if (u.size() < headerEnd || u.size() < length) return kNeedMore;
    Bytes pes = u.first(length);
    if (!(pes[6] & 0x80) || length < headerEnd) return kBadData;
    std::uint8_t id = pes[3];
    if (IsVideoId(id)) {
        // Priority bit (0x08) clear marks a B frame in the descriptor framing.
        if (!m_descriptorMode)
            m_current.kind = kKindP;
        else if (!(pes[6] & 0x08))
            m_current.kind = kKindB;
    } else {
        m_current.kind = IsAudioId(id) ? kKindAudio : kKindPrivate;
    }
    m_current.encryption = (pes[6] >> 4) & 3;
    if (pes[7] > kPtsFlags) m_current.pts = ReadPts45k(pes, 9);
    m_current.descriptors = m_descriptors;
    Bytes payload = pes.subspan(headerEnd);
    if (m_descriptorMode)
        ReadPesDescriptorMode(payload, pes[headerEnd - 1]);
    else
        ReadPesPlain(payload);
    return long(length);
}

void PsDemuxer::AppendPayload(Bytes payload) {
    if (m_frameOverflow) return;
    if (!m_frame.Append(payload)) {
        // A frame larger than the frame buffer cannot be passed on whole: drop all of it.
        m_frame.Clear();
        m_frameOverflow = true;
        ReportOverflow();
    }
}

void PsDemuxer::ReadPesPlain(Bytes payload) {
    bool differs = m_current.kind != m_pending.kind || m_current.pts != m_pending.pts;
    if (differs && (!m_frame.Empty() || m_frameOverflow)) {
        if (!m_frameOverflow) EmitFrame(m_pending);
        m_frame.Clear();
        m_frameOverflow = false;
    }
    AppendPayload(payload);
    m_pending = m_current;
}

bool PsDemuxer::IsVideoStreamTypeHeld() const {
    return m_videoStreamType == 27 || m_videoStreamType == 36 || m_videoStreamType == 128 ||
           m_videoStreamType == 178;
}

void PsDemuxer::ReadPesDescriptorMode(Bytes payload, std::uint8_t last) {
    bool first = !(last & 0x02);
    bool final = !(last & 0x01);
    if (first && m_framePending) {
        m_framePending = false;
        if (m_current.kind != m_pending.kind || m_current.pts != m_pending.pts) {
            if (!m_frameOverflow) EmitFrame(m_pending);
            m_frame.Clear();
            m_frameOverflow = false;
        }
    }
    AppendPayload(payload);
    if (!final) return;
    std::uint32_t ms = m_current.pts / kPts45kPerMs;
    if (m_current.kind == kKindP) {
        AdvanceDateTime90k(m_descriptors.time.dateTime, ms, m_lastRefTimeStamp);
        m_current.descriptors.time.dateTime = m_descriptors.time.dateTime;
        m_lastRefTimeStamp = ms;
    } else if (m_current.kind == kKindKey) {
        m_lastRefTimeStamp = ms;
    }
    bool video = m_current.kind == kKindB || m_current.kind == kKindP || m_current.kind == kKindKey;
    if (video && IsVideoStreamTypeHeld()) {
        m_framePending = true;
        m_pending = m_current;
        return;
    }
    if (!m_frameOverflow) EmitFrame(m_current);
    m_frame.Clear();
    m_frameOverflow = false;
}

std::uint32_t PsDemuxer::FillVideoWords(const PesRecord& r) {
    const DescriptorState& d = r.descriptors;
    if (d.timeSeen)
        CopyDateTime(d.time.dateTime, m_info);
    else
        m_stamper.Stamp(m_info, m_info.timeStamp);
    if (!m_descriptorMode) {
        VideoFramePara para;
        std::uint32_t code = GetVideoFramePara(ReadMediaHeader(m_header).videoCodec, m_frame.View(), para);
        if (code != kOk) return code;
        m_info.width = para.width;
        m_info.height = para.height;
        m_info.frameInterval =
            para.frameRate > 0.0f && para.frameRate < 100.0f ? 1000.0f / para.frameRate : kDefaultInterval;
        m_info.frameNumber = ++m_frameCounter;
        return para.frameType == kParaB ? kKindB : para.frameType == kParaP ? kKindP : kKindKey;
    }
    std::uint32_t width = d.video.width, height = d.video.height;
    if (d.displaySeen) {
        width = d.display.width == 0 || d.display.width > width ? width : d.display.width;
        height = d.display.height == 0 || d.display.height > height ? height : d.display.height;
    }
    m_info.width = width;
    m_info.height = height;
    m_info.frameNumber = r.frameNumberBase;
    m_info.frameInterval = float(IntervalTicks(d.video.intervalTicks)) / 90.0f;
    return r.kind;
}

std::uint32_t PsDemuxer::EmitFrame(const PesRecord& record) {
    if (!m_sink) return kErrState;
    const DescriptorState& d = record.descriptors;
    std::uint32_t kind = record.kind;
    m_info.timeStamp = record.pts / kPts45kPerMs;
    if (kind == kKindKey || kind == kKindP) {
        std::uint32_t result = FillVideoWords(record);
        if (result >= kErrHandle) return result;
        kind = result;
    }
    m_info.interlace = d.video.interlace;
    m_info.groupKind = d.video.bits65;
    m_info.videoFlag4 = d.time.version >= 2 ? d.video.flag4 : 1;
    m_info.videoFlag3 = d.video.flag3;
    m_info.videoBits11 = d.video.bits11;
    m_info.descriptorVersion = d.time.version;
    m_info.companyMark = d.time.mark;
    m_info.timeByte12 = d.time.byte12;
    m_info.encryption = record.encryption;
    switch (kind) {
    case kKindB:
        m_info.frameType = kFrameB;
        m_info.frameNumber = record.frameNumberBase + ++m_bCounter;
        m_info.videoCodec = m_resolvedVideoCodec;
        break;
    case kKindP:
        m_info.frameType = kFrameP;
        m_bCounter = 0;
        m_info.videoCodec = m_resolvedVideoCodec;
        break;
    case kKindKey:
        m_info.frameType = kFrameI;
        m_bCounter = 0;
        m_info.videoCodec = m_resolvedVideoCodec;
        if (m_streamFlags & kStreamAudio) m_info.audioStreamType = m_audioStreamType;
        if (d.audioSeen) {
            m_info.audioValid = 1;
            m_info.audioChannels = d.audio.channels;
            m_info.audioSampleRate = d.audio.sampleRate;
            m_info.audioBitRate = d.audio.bitRate;
            m_info.audioCodec = d.audio.codec;
        }
        break;
    case kKindAudio:
    case kKindPrivate:
        m_info.frameType = kind == kKindAudio ? kFrameAudio : kFramePrivate;
        m_bCounter = 0;
        m_info.frameNumber = kNoValue;
        m_info.frameInterval = kDefaultInterval;
        break;
    default:
        return kErrUnsupported;
    }
    if (kind == kKindPrivate) return m_sink->InputFrame(m_frame.View(), m_info);
    if (kind == kKindAudio) {
        if (record.pts == 0 && m_frame.Empty()) return kOk;
        m_info.aacAdts = m_audioStreamType == kAacAdtsStreamType ? 1 : 0;
        return m_sink->InputFrame(m_frame.View(), m_info);
    }
    if (m_videoStreamType < 2 || m_videoStreamType > 178) return kErrUnsupported;
    return m_sink->InputFrame(m_frame.View(), m_info);
}

void PsDemuxer::FlushAtStop() {
    // The last frame has no successor to end it, from a file or from a stream.
    bool emit = m_descriptorMode ? m_framePending : !m_frame.Empty();
    if (emit && !m_frameOverflow) EmitFrame(m_pending);
}

void PsDemuxer::ResetParser() {
    m_frame.Clear();
    m_frameOverflow = false;
    m_current = {};
    m_pending = {};
    m_framePending = false;
    m_bCounter = 0;
}

}  // namespace streamconv
