// Frame completion of the RTP demultiplexer: the frame's kind and picture parameters, the
// parameter sets before key frames, the frame description, decryption and hand-over.
#include "codec_headers/CodecHeaders.h"
#include "demux_rtp/RtpDemuxer.h"
#include "session/RemuxerMuxer.h"

namespace streamconv {

namespace {

constexpr float kUnknownInterval = 93206.0f;  // the largest 23-bit tick count in ms
constexpr float kMinDescriptorInterval = 0.0001f;
// IDR pictures (19, 20) and the VPS, SPS and PPS units (32 to 34) sent ahead of them all mark a
// key frame.
constexpr std::uint32_t kH265KeyTypes[] = {19, 20, 32, 33, 34};
constexpr std::uint32_t kNalIdr = 5;

bool Starts4(Bytes f, std::uint8_t code) {
    return f.size() >= 4 && f[0] == 0 && f[1] == 0 && f[2] == 1 && f[3] == code;
}
bool StartsLong(Bytes f) {
    return f.size() >= 5 && f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 1;
}

// Derives the kind from the two bytes ReadMpeg4Visual keeps apart from an encrypted frame. Header
// codes count as a key frame. For a picture (0xB6) the top two bits of the next byte decide: 0x50
// >> 6 is 1, which gives 2. CompleteFrame compares the result with the kKind constants, so the
// numbers must agree.
std::uint32_t Mpeg4VisualEncryptedKind(const std::uint8_t kept[2]) {
    switch (kept[0]) {
    case 0x00:
    case 0x20:
    case 0xB0:
    case 0xB2:
    case 0xB5:
        return 3;
    case 0xB6: {
        std::uint32_t codingType = kept[1] >> 6;
        return codingType == 0 ? 3 : codingType == 1 ? 2 : 1;
    }
    default:
        return 2;
    }
}

}  // namespace

// The encrypted cases return before the parser with rate, width and height at 0; CompleteKeyFrame
// takes 0 as unknown and keeps the values already in m_record.
std::uint32_t RtpDemuxer::FrameKind(std::uint32_t& kind, float& rate, std::uint32_t& width,
                                    std::uint32_t& height) {
    Bytes f = m_frame.View();
    rate = 0.0f;
    width = height = 0;
    if (m_frameEncryption != 0 && m_videoCodec == kVideoH264) {
        // NoteNalKind gathered this kind packet by packet, because ReadH264 does not store the NAL
        // header bytes of encrypted units.
        kind = m_encryptedKind;
        return kOk;
    }
    if (m_frameEncryption != 0 && m_videoCodec == kVideoMpeg4Visual) {
        kind = Mpeg4VisualEncryptedKind(m_mpeg4VisualKept);
        return kOk;
    }
    if (m_frameEncryption != 0 && m_videoCodec == kVideoH265) {
        // Just the first unit is looked at. A header byte of 0x26 gives (0x26 >> 1) & 63 = 19, a
        // key frame; without a start code the type is 0 and the frame counts as P.
        std::size_t at = NextLongStartCode(f, 0);
        std::uint32_t type = at + 4 < f.size() ? (f[at + 4] >> 1) & 63 : 0;
        kind = kKindP;
        for (std::uint32_t k : kH265KeyTypes)
            if (k == type) kind = kKindKey;
        return kOk;
    }
    VideoFramePara para;
    std::uint32_t code = GetVideoFramePara(m_videoCodec, f, para);
    if (code != kOk) return code;
    kind = para.frameType;
    width = para.width;
    height = para.height;
    m_record.interlace = para.interlace;
    rate = para.frameRate;
    return kOk;
}

bool RtpDemuxer::PrependParameterSets() {
    return m_frame.Insert(0, m_parameterSets.View());
}

std::uint32_t RtpDemuxer::CompleteKeyFrame(std::uint32_t ms, float rate, std::uint32_t width,
                                           std::uint32_t height) {
    Bytes f = m_frame.View();
    bool sets = !m_parameterSets.Empty();
    // A frame that opens with a picture (0xB6) or group (0xB3) code has no VOL header in front, so
    // the stored sets are inserted ahead of it.
    if (m_videoCodec == kVideoMpeg4Visual && sets && (Starts4(f, 0xB6) || Starts4(f, 0xB3))) {
        PrependParameterSets();
        // The view is taken again because f still has the length from before the insertion.
        Bytes all = m_frame.View();
        long vol = -1;
        for (std::size_t i = 0; i + 4 <= all.size(); ++i)
            if (Starts4(all.subspan(i), 0x20)) {
                vol = long(i);
                break;
            }
        if (vol < 0) return kErrState;
        Mpeg4VisualVolInfo info;
        if (ParseMpeg4VisualVol(all.subspan(std::size_t(vol) + 4), info)) {
            m_record.width = info.width;
            m_record.height = info.height;
            m_record.interlace = info.interlace;
        }
        // A rate of 25 gives 40 ms; a rate outside the range leaves the earlier interval in place.
        if (rate > 0.0f && rate < 100.0f) m_record.parsedInterval = 1000.0f / rate;
        m_record.bPermission = 0;
    } else if (m_videoCodec == kVideoH264 && sets && StartsLong(f) && (f[4] & 31) == kNalIdr) {
        // The frame opens with an IDR unit (0x65 & 31 = 5), so its parameter sets are not in front
        // of it. One that opens with an SPS takes the last branch.
        if (!PrependParameterSets()) return kErrOverflow;
        Bytes ps = m_parameterSets.View();
        // Walks the stored sets from start code to start code: with codes at 0 and 20 the first
        // unit is bytes 4 to 19. If several SPS units parse, the last one sets the record.
        std::size_t at = NextLongStartCode(ps, 0);
        while (at < ps.size()) {
            std::size_t end = NextLongStartCode(ps, at + 4);
            Bytes nal = ps.subspan(at + 4, end - at - 4);
            H264SpsInfo sps;
            if (!nal.empty() && (nal[0] & 31) == 7 && ParseH264Sps(nal, sps)) {
                m_record.width = sps.width;
                m_record.height = sps.height;
                m_record.interlace = sps.interlace;
                if (sps.hasFrameRate && sps.frameRate > 0.05f && sps.frameRate < 70.0f)
                    m_record.parsedInterval = 1000.0f / sps.frameRate;
            }
            at = end;
        }
        m_record.bPermission = 0;
    } else if (m_videoCodec == kVideoH265 && sets) {
        // CompleteAtMarker and ReadVideo do not drop the frame on this code, so its bytes stay in
        // m_frame and later packets are appended behind them.
        return kErrUnsupported;
    } else {
        if (width != 0 && height != 0) {
            m_record.width = width;
            m_record.height = height;
        }
        if (rate > 0.05f && rate < 70.0f) m_record.parsedInterval = 1000.0f / rate;
    }
    m_record.kind = kKindKey;
    m_record.timeStamp = ms;
    // Reached only on success: a failed key frame uses up no frame number and does not open the
    // way for P and B frames.
    m_record.frameNumber = ++m_frameCounter;
    m_keySeen = true;
    return kOk;
}

std::uint32_t RtpDemuxer::CompleteFrame(std::uint32_t ms) {
    std::uint32_t kind = 0;
    float rate = 0.0f;
    std::uint32_t width = 0, height = 0;
    std::uint32_t code = FrameKind(kind, rate, width, height);
    if (code != kOk) return code;
    if (kind == kKindB || kind == kKindP) {
        if (!m_keySeen) return kErrState;
        m_record.kind = kind;
        m_record.timeStamp = ms;
        m_record.frameNumber = ++m_frameCounter;
    } else if (kind == kKindKey) {
        code = CompleteKeyFrame(ms, rate, width, height);
        if (code != kOk) return code;
    } else {
        return kErrState;
    }
    if (!FillVideoDescription()) return kErrState;
    return EmitVideo(true);
}

// m_bWindow limits the B frames after a P frame: 0 admits none, 1 two, 2 one more. With
// bPermission set, a P frame makes it 1, the first B frame 2, the second 0, and a third is refused
// until another P frame reopens it.
bool RtpDemuxer::FillVideoDescription() {
    const VideoDescriptor& v = m_desc.video;
    switch (m_record.kind) {
    case kKindKey:
        m_info.frameType = kFrameI;
        m_bWindow = 0;
        if (m_dateTimeFlag) m_lastRefTime = m_record.timeStamp;
        break;
    case kKindP:
        m_info.frameType = kFrameP;
        m_bWindow = 0;
        if (m_dateTimeFlag) {
            // The clock moves by the time between reference frames, so m_lastRefTime must be
            // updated after this call; B frames leave both alone.
            AdvanceDateTime90k(m_desc.time.dateTime, m_record.timeStamp, m_lastRefTime);
            m_lastRefTime = m_record.timeStamp;
        }
        if (m_record.bPermission != 0) m_bWindow = 1;
        break;
    case kKindB:
        if (m_bWindow == 0) return false;
        m_info.frameType = kFrameB;
        m_bWindow = m_bWindow == 1 ? 2 : 0;
        break;
    default:
        return false;
    }
    m_info.frameNumber = m_record.frameNumber;
    m_info.timeStamp = m_record.timeStamp;
    std::uint32_t width = v.width != 0 && v.height != 0 ? v.width : m_record.width;
    std::uint32_t height = v.width != 0 && v.height != 0 ? v.height : m_record.height;
    // Coded heights are whole 16-line macroblocks, so 600 lines are coded as 38 * 16 = 608. These
    // two sizes are turned back to the picture height.
    if (width == 800 && height == 608) height = 600;
    if (width == 176 && height == 128) height = 120;
    m_info.width = width;
    m_info.height = height;
    m_info.interlace = m_desc.videoSeen ? v.interlace : m_record.interlace;
    m_info.groupKind = m_record.bPermission;
    m_info.descriptorVersion = m_desc.time.version;
    m_info.companyMark = m_desc.time.mark;
    m_info.timeByte12 = m_desc.time.byte12;
    m_info.videoFlag4 = m_desc.time.version >= 2 ? v.flag4 : 1;
    m_info.videoFlag3 = v.flag3;
    m_info.videoBits11 = v.bits11;
    m_info.encryption = m_frameEncryption;
    // Ticks run at 90 kHz: 3600 / 90 = 40 ms. The descriptor comes first, then the interval parsed
    // from the stream, then the unknown value.
    float descriptorInterval = float(v.intervalTicks) / 90.0f;
    m_info.frameInterval = descriptorInterval >= kMinDescriptorInterval ? descriptorInterval
                           : m_record.parsedInterval > 0.0f             ? m_record.parsedInterval
                                                                        : kUnknownInterval;
    if (m_dateTimeFlag)
        CopyDateTime(m_desc.time.dateTime, m_info);
    else if (m_record.kind != kKindB)
        m_stamper.Stamp(m_info, m_record.timeStamp);
    m_info.displayValid = m_desc.displaySeen ? 1 : 0;
    m_info.display[0] = m_desc.display.word;
    m_info.display[1] = m_desc.display.value;
    m_info.display[2] = m_desc.display.width;
    m_info.display[3] = m_desc.display.height;
    return true;
}

// Works in place on m_frame and depends on m_info.encryption, so FillVideoDescription must run
// before it. Without a key the frame goes out still encrypted with its mark kept; after decryption
// the mark is cleared to tell the sink the data is plain.
void RtpDemuxer::Decrypt() {
    if (m_info.encryption == 0 || !m_cipher.HasKey()) return;
    std::uint32_t rounds = m_info.encryption == 2 ? kRoundsFull : kRoundsReduced;
    if (m_videoCodec == kVideoH265)
        m_cipher.DecryptH265Frame(m_frame.Span(), rounds);
    else
        m_cipher.DecryptH264Frame(m_frame.Span(), rounds);
    m_info.encryption = 0;
}

std::uint32_t RtpDemuxer::EmitVideo(bool decrypt) {
    if (decrypt) Decrypt();
    m_info.videoCodec = m_videoCodec;
    if (!m_sink) return kErrState;
    return m_sink->InputFrame(m_frame.View(), m_info);
}

}  // namespace streamconv
