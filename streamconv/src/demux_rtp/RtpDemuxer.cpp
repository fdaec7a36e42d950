#include "demux_rtp/RtpDemuxer.h"

#include "media_header/MediaHeader.h"
#include "session/RemuxerMuxer.h"

#include <cstring>

namespace streamconv {

namespace {

constexpr std::size_t kRtpHeader = 12;
constexpr std::size_t kMaxPacket = 0x200000;
constexpr std::size_t kFrameBufferSize = 0x200000;
constexpr std::size_t kAudioBufferSize = 10240;
constexpr std::size_t kParameterSetSize = 1024;
constexpr std::uint32_t kPrivatePayloadType = 112;
constexpr std::uint32_t kPrivateVideoPayloadType = 113;
constexpr std::uint32_t kEncryptionProfile = 0x4000;
constexpr std::uint8_t kEncryptionMarker = 0x80;
constexpr std::uint32_t kSdpVideo = 1, kSdpAudio = 2;
constexpr std::uint32_t kRtpVideoClockPerMs = 90;
constexpr std::uint32_t kStreamKeySet = 1, kStreamKeyClear = 0;

struct AudioPayloadType {
    std::uint32_t payloadType, codec;
};
constexpr AudioPayloadType kAudioPayloadTypes[] = {
    {0, kAudioG711U}, {8, kAudioG711A},     {11, kAudioPcm16}, {14, kAudioMpeg},
    {98, kAudioG722}, {102, kAudioG726_16}, {103, kAudioG726}, {104, kAudioAac},
};
constexpr std::uint32_t kVideoPayloadTypes[] = {26, 32, 35, 96, 99, 105, 113};

bool IsVideoPayloadType(std::uint32_t pt) {
    for (std::uint32_t v : kVideoPayloadTypes)
        if (v == pt) return true;
    return false;
}

}  // namespace

std::uint32_t RtpDemuxer::Init() {
    if (!m_frame.Allocate(kFrameBufferSize) || !m_audio.Allocate(kAudioBufferSize) ||
        !m_parameterSets.Allocate(kParameterSetSize))
        return kErrNoMemory;
    return kOk;
}

std::uint32_t RtpDemuxer::SetHeader(const MediaHeaderBytes& header, std::uint32_t target) {
    m_header = header;
    m_target = target;
    MediaHeaderFields f = ReadMediaHeader(header);
    m_videoCodec = f.videoCodec;
    m_audioCodec = f.audioCodec;
    return kOk;
}

std::uint32_t RtpDemuxer::Stop() {
    m_state = kStateStopped;
    m_frame.Clear();
    m_audio.Clear();
    m_expectedSequence = 0xFFFF;
    m_discarding = false;
    m_record = {};
    m_keySeen = false;
    m_bWindow = 0;
    m_dateTimeFlag = false;
    m_parameterSets.Clear();
    m_frameEncryption = 0;
    m_encryptedKind = kKindP;
    return kOk;
}

std::uint32_t RtpDemuxer::GetProgress(std::uint32_t* percent) {
    if (!percent) return kErrParameter;
    if (m_state.load() == kStateStopped) return kErrStopped;
    *percent = kNoProgress;
    return kErrUnsupported;
}

std::uint32_t RtpDemuxer::SetSdpInfo(const RemuxerSdpInfo& info) {
    m_sdp = info;
    m_sdpSet = true;
    for (const RemuxerSdpMedia& m : m_sdp.media) {
        if (m.nKind != kSdpVideo) continue;
        if (m.nParameterSetLength > kParameterSetSize) return kErrParameter;
        m_parameterSets.Clear();
        m_parameterSets.Append({m.byParameterSets, m.nParameterSetLength});
    }
    return kOk;
}

std::uint32_t RtpDemuxer::SetStreamKey(std::uint32_t kind, const std::uint8_t* key, std::uint32_t bits) {
    if (kind == kStreamKeyClear) {
        m_cipher.Clear();
        return kOk;
    }
    if (kind != kStreamKeySet || bits == 0) return kErrUnsupported;
    m_cipher.SetKey(key, bits);
    return kOk;
}

void RtpDemuxer::DropFrame() {
    m_frame.Clear();
    m_frameEncryption = 0;
    m_encryptedKind = kKindP;
}

std::uint32_t RtpDemuxer::InputData(std::uint32_t, std::span<const std::uint8_t> data) {
    if (m_state.load() == kStateStopped) return kErrStopped;
    if (data.data() == nullptr || data.size() < kRtpHeader || data.size() > kMaxPacket) return kErrParameter;
    Packet p;
    std::size_t csrc = data[0] & 0x0F;
    bool padding = data[0] & 0x20;
    bool extension = data[0] & 0x10;
    p.marker = data[1] & 0x80;
    p.payloadType = data[1] & 0x7F;
    p.sequence = Be16(data, 2);
    p.timeStamp = Be32(data, 4);
    m_encryption = 0;
    std::size_t begin = kRtpHeader + 4 * csrc;
    std::size_t end = data.size();
    if (end < begin) {
        DropFrame();
        return kOk;
    }
    if (padding) {
        std::size_t count = data[end - 1];
        if (count > end - begin) {
            DropFrame();
            return kOk;
        }
        end -= count;
        p.paddingLength = count;
        p.padding = data.subspan(end, count);
    }
    if (extension && p.payloadType != kPrivatePayloadType) {
        if (end - begin < 4) {
            DropFrame();
            return kOk;
        }
        std::size_t size = 4 + 4 * std::size_t(Be16(data, begin + 2));
        if (size > end - begin) {
            DropFrame();
            return kOk;
        }
        if (Be16(data, begin) == kEncryptionProfile && size > 4 + 5 && data[begin + 4] == kEncryptionMarker)
            m_encryption = data[begin + 4 + 5] >> 4;
        begin += size;
    } else if (p.payloadType == kPrivatePayloadType && !extension) {
        return kErrState;
    }
    p.payload = data.subspan(begin, end - begin);
    if (p.payload.empty()) return kOk;
    return m_sdpSet ? DispatchWithSdp(p) : Dispatch(p);
}

std::uint32_t RtpDemuxer::Dispatch(const Packet& p) {
    if (p.payloadType > kPrivateVideoPayloadType) return kErrUnsupported;
    for (const AudioPayloadType& a : kAudioPayloadTypes) {
        if (a.payloadType != p.payloadType) continue;
        if (!m_keySeen) return kErrAudio;
        m_info.audioCodecFromPayloadType = a.codec;
        return ReadAudio(p);
    }
    if (IsVideoPayloadType(p.payloadType)) {
        if (p.payloadType == kPrivateVideoPayloadType)
            m_videoCodec = kVideoPrivate;
        else if (m_videoCodec == kVideoPrivate)
            m_videoCodec = kVideoH264;
        return ReadVideo(p, p.timeStamp / kRtpVideoClockPerMs);
    }
    if (p.payloadType == kPrivatePayloadType) return ReadPrivatePayload(p, p.timeStamp / kRtpVideoClockPerMs);
    return kErrUnsupported;
}

std::uint32_t RtpDemuxer::DispatchWithSdp(const Packet& p) {
    if (m_sdp.nCount == 0) return kErrUnsupported;
    for (const RemuxerSdpMedia& m : m_sdp.media) {
        if (m.nKind == 0 || m.nPayloadType != p.payloadType) continue;
        if (m.nKind == kSdpVideo) {
            // A clock below 1 kHz cannot give milliseconds by division: take it as 90 kHz.
            std::uint32_t perMs = m.nClockRate >= 1000 ? m.nClockRate / 1000 : kRtpVideoClockPerMs;
            return ReadVideo(p, p.timeStamp / perMs);
        }
        if (m.nKind == kSdpAudio) return ReadAudio(p);
        return kErrUnsupported;
    }
    if (p.payloadType == kPrivatePayloadType) return ReadPrivatePayload(p, p.timeStamp / kRtpVideoClockPerMs);
    return kErrUnsupported;
}

std::uint32_t RtpDemuxer::AudioSampleRate() const {
    if (m_desc.audioSeen && m_desc.audio.sampleRate != 0) return m_desc.audio.sampleRate;
    return ReadMediaHeader(m_header).sampleRate;
}

std::uint32_t RtpDemuxer::ReadAudio(const Packet& p) {
    Bytes pl = p.payload;
    std::uint32_t ts = p.timeStamp;
    std::uint32_t rate = AudioSampleRate();
    auto scaled = [&] { return rate == 0 ? 0u : std::uint32_t(std::uint64_t(ts) * 1000 / rate); };
    switch (m_audioCodec) {
    case kAudioG711U:
    case kAudioG711A:
        return EmitAudio(pl, ts >> 3);
    case kAudioOld1011:
    case kAudioOld1012:
    case kAudioOld1013:
    case kAudioG722:
        return EmitAudio(pl, ts >> 4);
    case kAudioAdpcm3000:
        if (pl.size() < 2) return kErrState;
        return EmitAudio(pl.subspan(1), ts >> 3);
    case kAudioMpeg:
        if (pl.size() < 5) return kErrState;
        return EmitAudio(pl.subspan(4), ts / kRtpVideoClockPerMs);
    case kAudioAac: {
        if (m_target == REMUXER_CONTAINER_RTP) return EmitAudio(pl, scaled());
        if (pl.size() < 4 || Be16(pl, 0) != 16) return kErrAudio;
        std::size_t au = (std::size_t(pl[2]) << 5) | (pl[3] >> 3);
        if (au != pl.size() - 4) return kErrAudio;
        return EmitAudio(pl.subspan(4), scaled());
    }
    case kAudioPcm7000:
    case kAudioPcm16: {
        if (!m_audio.Append(pl)) {
            m_audio.Clear();
            return kErrOverflow;
        }
        if (!p.marker) return kOk;
        std::uint32_t code = EmitAudio(m_audio.View(), scaled());
        m_audio.Clear();
        return code;
    }
    case kAudioG726:
    case kAudioG726b:
    case kAudioG726_16:
        return EmitAudio(pl, scaled());
    default:
        return kOk;
    }
}

std::uint32_t RtpDemuxer::EmitAudio(Bytes frame, std::uint32_t ms) {
    if (!m_keySeen) return kErrState;
    m_bWindow = 0;
    m_info.frameType = kFrameAudio;
    m_info.frameNumber = kNoValue;
    m_info.timeStamp = ms;
    m_info.frameInterval = 40.0f;
    m_info.encryption = m_encryption;
    if (!m_sink) return kErrState;
    return m_sink->InputFrame(frame, m_info);
}

}  // namespace streamconv
