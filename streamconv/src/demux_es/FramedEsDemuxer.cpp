/*
 * Pairs a caller's description records with the frames that follow them and passes each pair to
 * the sink. InputData dispatches on the type: a description fills m_video or m_audio and sets its
 * pending flag, and the next frame of that kind uses it up. Video frames are walked for picture
 * size and slice type first. Nothing is sent until a video I-frame has arrived, and audio waits
 * for it too. Both kinds share m_frame, so it is emptied after each frame.
 */
#include "demux_es/FramedEsDemuxer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/ByteReader.h"
#include "session/RemuxerMuxer.h"

#include <cstring>

namespace streamconv {

namespace {

constexpr std::uint32_t kDataVideo = 1, kDataAudio = 2, kDataVideoDescription = 4, kDataAudioDescription = 5;
constexpr std::size_t kVideoDescriptionSize = 48;
constexpr std::size_t kAudioDescriptionSize = 32;
constexpr std::size_t kAudioTimeAt = 16;
constexpr std::size_t kDateTimeAt = 16;
constexpr float kDefaultInterval = 40.0f;

// Copies the bits with memcpy, since reading the integer through a float pointer would break the
// aliasing rules.
float LeFloat(Bytes b, std::size_t at) {
    std::uint32_t bits = Le32(b, at);
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

bool IsStart3(Bytes b, std::size_t i) {
    return i + 3 <= b.size() && b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1;
}

}  // namespace

// Drops the frame data and pending descriptions but keeps the sink and media header. The next run
// must again begin with an I-frame.
std::uint32_t FramedEsDemuxer::Stop() {
    m_state = kStateStopped;
    m_frame.Clear();
    m_video = {};
    m_audio = {};
    m_videoPending = m_audioPending = m_videoStarted = false;
    return kOk;
}

std::uint32_t FramedEsDemuxer::GetProgress(std::uint32_t* percent) {
    if (!percent) return kErrParameter;
    if (m_state.load() == kStateStopped) return kErrStopped;
    *percent = kNoProgress;
    return kErrUnsupported;
}

std::uint32_t FramedEsDemuxer::InputData(std::uint32_t type, std::span<const std::uint8_t> data) {
    if (m_state.load() == kStateStopped) return kErrStopped;
    if (data.data() == nullptr) return kErrParameter;
    switch (type) {
    case kDataVideoDescription:
        return ReadVideoDescription(data);
    case kDataVideo:
        return ReadVideoFrame(data);
    case kDataAudioDescription:
        return ReadAudioDescription(data);
    case kDataAudio:
        return ReadAudioFrame(data);
    default:
        return kErrUnsupported;
    }
}

// A second description before the frame overwrites the fields set here.
std::uint32_t FramedEsDemuxer::ReadVideoDescription(Bytes d) {
    if (d.size() < kVideoDescriptionSize) return kErrParameter;
    m_video.frameNumber = Le32(d, 0);
    m_video.timeStamp = Le32(d, 4);
    float rate = LeFloat(d, 8);
    // A rate of 25 gives 40 ms. Zero, NaN and rates of 100 or more fail the test and give the
    // default 40 ms; without it a zero rate would divide by zero.
    bool usable = (rate >= 0.001f || rate <= -0.001f) && rate < 100.0f;
    m_video.frameInterval = usable ? 1000.0f / rate : kDefaultInterval;
    std::uint32_t* words[] = {&m_video.year,   &m_video.month,  &m_video.day,        &m_video.hour,
                              &m_video.minute, &m_video.second, &m_video.millisecond};
    // Seven 32-bit words at offsets 16 to 40 end at byte 44, within the 48 bytes checked above.
    for (std::size_t i = 0; i < 7; ++i) *words[i] = Le32(d, kDateTimeAt + 4 * i);
    m_videoPending = true;
    return kOk;
}

std::uint32_t FramedEsDemuxer::ReadAudioDescription(Bytes d) {
    if (d.size() < kAudioDescriptionSize) return kErrParameter;
    m_audio.timeStamp = Le32(d, kAudioTimeAt);
    m_audioPending = true;
    return kOk;
}

// Walks the NAL units up to the first slice, whose type decides the frame type. A frame with no
// start code or no slice gives kErrState.
std::uint32_t FramedEsDemuxer::WalkFrame() {
    Bytes f = m_frame.View();
    std::size_t at = 0;
    while (at < f.size() && !IsStart3(f, at)) ++at;
    if (at >= f.size()) return kErrState;
    std::uint32_t lastType = 0;
    while (at < f.size()) {
        // Matching the 3-byte code also finds 4-byte ones; their extra leading zero then counts as
        // the tail of the NAL before.
        std::size_t begin = at + 3;
        std::size_t end = begin;
        while (end < f.size() && !IsStart3(f, end)) ++end;
        Bytes nal = f.subspan(begin, end - begin);
        lastType = nal.empty() ? 0 : nal[0] & 31;
        if (lastType == 1 || lastType == 5) {
            // Slice types 5 to 9 repeat 0 to 4, so 2 and 7 both mean I. Types outside the listed
            // pairs leave frameType as it was.
            switch (ReadSliceType(nal)) {
            case 0:
            case 5:
                m_video.frameType = kFrameP;
                break;
            case 1:
            case 6:
                m_video.frameType = kFrameB;
                break;
            case 2:
            case 7:
                m_video.frameType = kFrameI;
                break;
            default:
                break;
            }
            // Later slices belong to the same frame, as the caller has already delimited it.
            return kOk;
        }
        if (lastType == 7) {
            H264SpsInfo sps;
            // A parameter set that fails to parse or gives a zero dimension must not replace the
            // size fields.
            if (ParseH264Sps(nal, sps) && sps.width != 0 && sps.height != 0) {
                m_video.width = sps.width;
                m_video.height = sps.height;
                m_video.interlace = sps.interlace;
            }
        }
        at = end;
    }
    return lastType == 1 || lastType == 5 ? kOk : kErrState;
}

std::uint32_t FramedEsDemuxer::ReadVideoFrame(Bytes d) {
    if (ReadMediaHeader(m_header).videoCodec != kVideoH264) return kErrUnsupported;
    if (!m_videoPending) return kErrState;
    // Cleared before the bytes are looked at, so a frame that overflows or fails the walk still
    // uses up its description.
    m_videoPending = false;
    if (!m_frame.Append(d)) {
        m_frame.Clear();
        return kErrOverflow;
    }
    std::uint32_t code = WalkFrame();
    std::uint32_t result = code;
    if (code == kOk) {
        m_video.videoCodec = kVideoH264;
        if (m_video.frameType == kFrameI) m_videoStarted = true;
        // Before the first I-frame the frame is dropped but the caller still gets kOk.
        if (m_videoStarted && m_sink) result = m_sink->InputFrame(m_frame.View(), m_video);
    }
    m_video = {};
    m_frame.Clear();
    return result;
}

// Works like ReadVideoFrame without a codec check or a walk: the bytes go on as given, and audio
// before the first I-frame is dropped with kOk.
std::uint32_t FramedEsDemuxer::ReadAudioFrame(Bytes d) {
    if (!m_audioPending) return kErrState;
    m_audioPending = false;
    if (!m_frame.Append(d)) {
        m_frame.Clear();
        return kErrOverflow;
    }
    m_audio.frameType = kFrameAudio;
    std::uint32_t result = kOk;
    if (m_videoStarted && m_sink) result = m_sink->InputFrame(m_frame.View(), m_audio);
    m_audio = {};
    m_frame.Clear();
    return result;
}

}  // namespace streamconv
