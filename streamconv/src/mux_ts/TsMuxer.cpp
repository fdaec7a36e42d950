/*
 * Turns one encoded frame at a time into transport-stream packets and hands them to the callbacks
 * and the output file. Init has to succeed first, because it creates the writer and buffer that
 * InputFrame needs; SetHeader then settles the stream types. For each frame, InputFrame picks a
 * prefix, FillWriterFrame sets the times and, at key frames, the writer's configuration, the
 * writer packetises into m_out, and SendFrame delivers the bytes behind a one-time media header.
 * The configuration, header and clock carry over between frames, and Stop resets the clock.
 */
#include "mux_ts/TsMuxer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/ByteReader.h"
#include "mux/MpegMuxCommon.h"

#include <cstring>
#include <new>

namespace streamconv {

namespace {

constexpr std::uint32_t kPrivateStreamType = 0xBD;
constexpr std::uint32_t kPrivateVideoStreamType = 0xB0;
constexpr std::uint32_t kH264StreamType = 0x1B;
constexpr std::uint32_t kAacStreamType = 0x0F;
constexpr std::uint32_t kTimeLowBits = 7;
constexpr std::uint32_t kInitialIntervalTicks = 3600;
// The clock runs at 45 kHz, half the 90 kHz rate of transport-stream time stamps.
constexpr std::uint32_t kTicks45PerMs = 45;
constexpr std::uint32_t kMaxGroupKind = 3;
constexpr std::uint8_t kNalDelimiter = 0x09;
constexpr std::uint8_t kAccessUnitDelimiter[] = {0x00, 0x00, 0x00, 0x01, 0x09, 0x30, 0x00, 0x00};

bool BeginsWithStartCode(std::span<const std::uint8_t> f) {
    if (f.size() >= 3 && f[0] == 0 && f[1] == 0 && f[2] == 1) return true;
    return f.size() >= 4 && f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 1;
}

// Whether a target-9 video frame gets a delimiter in front.
bool NeedsDelimiter(std::span<const std::uint8_t> f, std::size_t limit) {
    if (f.size() < 5 || f[0] != 0 || f[1] != 0 || (f[2] != 0 && f[2] != 1)) return false;
    // Byte 3 holds the NAL header after a 3-byte start code and byte 4 after a 4-byte one, so a
    // frame that already opens with a delimiter is left alone in both forms.
    if (f[3] == kNalDelimiter || f[4] == kNalDelimiter) return false;
    std::size_t end = f.size();
    while (end > 0 && f[end - 1] == 0) --end;
    return end + sizeof(kAccessUnitDelimiter) + 1 <= limit;
}

}  // namespace

std::uint32_t TsMuxer::Init() {
    // The old writer and buffer go first, so a failed Init leaves neither behind and InputFrame
    // then refuses every frame.
    m_writer.reset();
    m_out.Release();
    m_config = TsWriterConfig{};
    m_config.streamFlags = LargeForm() ? (kTsStreamVideo | kTsStreamAudio)
                                       : (kTsStreamVideo | kTsStreamAudio | kTsStreamPrivate);
    m_config.descriptorFlags =
        LargeForm() ? 0 : (kTsTimeDescriptor | kTsVideoDescriptor | kTsAudioDescriptor);
    m_config.incrementTables = LargeForm();
    m_config.privateStreamType = kPrivateStreamType;
    m_config.timeLowBits = kTimeLowBits;
    m_config.intervalTicks = kInitialIntervalTicks;
    m_config.packetSize = LargeForm() ? kLargePacketSize : kDefaultPesPacketSize;
    m_writer.reset(new (std::nothrow) TsPacketWriter);
    if (!m_writer || !m_out.Allocate(kOutputBufferSize)) {
        m_writer.reset();
        m_out.Release();
        return kErrNoMemory;
    }
    return m_writer->SetConfig(m_config) ? kOk : kErrParameter;
}

std::uint32_t TsMuxer::SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) {
    std::uint32_t magic = HeaderMagic(header);
    // A header in the current form is kept and only its container field is rewritten; an old form
    // is converted, so the code below reads one layout.
    if (magic == kMagicCurrent) {
        m_header = header;
        PutLe16(m_header, 8, REMUXER_CONTAINER_TS);
    } else if (IsOldForm(magic)) {
        m_header = EmittedHeaderFromOld(header);
    } else {
        return kErrUnsupported;
    }
    MediaHeaderFields f = ReadMediaHeader(m_header);
    std::uint32_t videoType = TsVideoStreamType(f.videoCodec);
    std::uint32_t audioType = TsAudioStreamType(f.audioCodec);
    // A codec without a stream type is refused, unless the header says that the stream is absent;
    // an absent stream is dropped from the flags instead.
    if ((f.videoCodec != kVideoNone && videoType == kNoStreamType) ||
        (f.audioCodec != 0 && audioType == kNoStreamType))
        return kErrUnsupported;
    // Flags are only cleared here; Init is what sets them again.
    if (f.videoCodec == kVideoNone) m_config.streamFlags &= ~kTsStreamVideo;
    if (f.audioCodec == 0) m_config.streamFlags &= ~kTsStreamAudio;
    m_config.videoStreamType = videoType;
    m_config.audioStreamType = audioType;
    m_config.width = m_config.height = m_config.interlace = m_config.groupKind = 0;
    m_config.flag4 = m_config.flag3 = m_config.bits11 = 0;
    m_config.intervalTicks = kInitialIntervalTicks;
    m_config.channelsLessOne = f.channels - 1;
    m_config.sampleRate = f.sampleRate;
    m_config.bitRate = f.bitRate;
    m_config.packetSize = LargeForm() ? kLargePacketSize : PesPacketSizeFromHint(packetSizeHint);
    // For target 9, a header with neither video nor audio leaves no stream flag set, and SetConfig
    // refuses that.
    if (!m_writer || !m_writer->SetConfig(m_config)) return kErrParameter;
    return kOk;
}

std::uint32_t TsMuxer::OpenOutputFile(const char* name) {
    if (!name) return kErrParameter;
    // Stop resets the clock, the probe and the header-sent mark, so each newly opened file gets
    // its own media header and starts again at time zero.
    Stop();
    if (!m_output.OpenFile(name)) {
        Stop();
        return kErrFile;
    }
    m_state = kStateRunning;
    return kOk;
}

std::uint32_t TsMuxer::SwitchOutputFile(const char* name) {
    return m_pendingName.Set(name);
}

std::uint32_t TsMuxer::Stop() {
    m_state = kStateStopped;
    m_output.CloseFile();
    m_firstFrame = true;
    m_clock = 0;
    m_output.headerSent = false;
    m_pendingName.Clear();
    m_probed = false;
    return kOk;
}

std::uint32_t TsMuxer::SetOutputCallBack(RemuxerOutputCallBack callback, void* user) {
    return callback ? OutputMuxerBase::SetOutputCallBack(callback, user) : kErrParameter;
}

std::uint32_t TsMuxer::SetRecordCallBack(RemuxerOutputCallBack callback, void* user) {
    return callback ? OutputMuxerBase::SetRecordCallBack(callback, user) : kErrParameter;
}

std::uint32_t TsMuxer::InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (!m_writer || !m_out.Allocated() || frame.empty()) return kErrParameter;
    const bool video = info.frameType == kFrameI || info.frameType == kFrameP || info.frameType == kFrameB;
    if (info.frameType == kFrameI) {
        std::string name;
        if (m_pendingName.Take(name)) {
            if (std::uint32_t code = OpenOutputFile(name.c_str()); code != kOk) return code;
        }
        if (!m_probed) {
            m_probed = true;
            if (m_config.videoStreamType == kPrivateVideoStreamType && BeginsWithStartCode(frame)) {
                m_config.videoStreamType = kH264StreamType;
                PutLe16(m_header, 10, kVideoH264);
                if (!m_writer->SetConfig(m_config)) return kErrParameter;
            }
        }
    }
    MediaHeaderFields h = ReadMediaHeader(m_header);
    AudioParams audio{h.audioCodec, h.channels, h.sampleRate, h.bitRate};
    AudioParamsFromFrameInfo(info, audio);

    m_frame.prefix = {};
    m_frame.body = frame;
    if (m_config.audioStreamType == kAacStreamType && info.frameType == kFrameAudio && info.aacAdts == 0) {
        // The prefix is only a view, so the ADTS bytes are kept in a member that outlives this
        // block and is still valid when the writer copies them.
        WriteAdtsHeader(m_adts.data(), audio.sampleRate, audio.channels, frame.size());
        m_frame.prefix = m_adts;
    } else if (LargeForm() && video && m_config.videoStreamType == kH264StreamType &&
               NeedsDelimiter(frame, kOutputBufferSize)) {
        m_frame.prefix = kAccessUnitDelimiter;
    }
    // This must run before ProcessFrame: at a key frame it hands the writer the values that go
    // into the tables written ahead of that same frame.
    if (std::uint32_t code = FillWriterFrame(info); code != kOk) return code;
    std::size_t written = 0;
    switch (m_writer->ProcessFrame(m_frame, {m_out.Data(), m_out.Capacity()}, written)) {
    case TsWriterResult::kOk:
        break;
    case TsWriterResult::kBadArgument:
        return kErrParameter;
    case TsWriterResult::kNoRoom:
        return kErrOverflow;
    }
    // Nothing is sent unless the whole frame fitted; the buffer is then cut to the bytes written,
    // which SendFrame passes on as one block.
    m_out.Resize(written);
    return SendFrame(info);
}

std::uint32_t TsMuxer::FillWriterFrame(const RemuxerFrameInfo& info) {
    if (info.groupKind >= kMaxGroupKind) return kErrState;
    // The first frame after a Stop becomes the time origin, so its step is 0 whatever its time
    // stamp is.
    if (m_firstFrame) {
        m_lastTimeStamp = info.timeStamp;
        m_firstFrame = false;
    }
    // The signed difference survives a wrap of the 32-bit time stamp: from 0xFFFFFFF0 to 0x10 the
    // step is 32 ms. A step of 40 ms adds 1800 ticks, and a negative step moves the clock back.
    std::int32_t step = std::int32_t(info.timeStamp - m_lastTimeStamp);
    m_clock += std::uint32_t(step) * kTicks45PerMs;
    m_lastTimeStamp = info.timeStamp;

    m_frame.pcrTime = m_clock;
    m_frame.ptsTime = m_clock;
    m_frame.bFrame = false;
    switch (info.frameType) {
    case kFrameI:
        m_frame.kind = kTsKindI;
        break;
    case kFrameP:
        m_frame.kind = kTsKindP;
        break;
    case kFrameAudio:
        m_frame.kind = kTsKindAudio;
        break;
    case kFramePrivate:
        m_frame.kind = kTsKindPrivate;
        break;
    case kFrameB:
        m_frame.kind = kTsKindB;
        m_frame.bFrame = true;
        // A B frame's clock reference is set one frame interval before its presentation time;
        // other kinds use the same value for both.
        m_frame.pcrTime = m_clock - TruncatedTicks(info.frameInterval, float(kTicks45PerMs));
        break;
    default:
        return kErrUnsupported;
    }
    m_frame.keyFrame = info.frameType == kFrameI;
    // Picture and descriptor values are taken over at key frames only, since the writer emits its
    // tables only then.
    if (m_frame.keyFrame) {
        m_config.width = info.width;
        m_config.height = info.height;
        m_config.interlace = info.interlace;
        m_config.groupKind = info.groupKind;
        m_config.flag3 = info.videoFlag3;
        m_config.bits11 = info.descriptorVersion == kVideoH264 ? info.videoBits11 : 3;
        m_config.flag4 = info.descriptorVersion >= 2 ? info.videoFlag4 : 1;
        m_config.intervalTicks = IntervalTicks90k(info.frameInterval);
        // Zero in an audio field means that the frame does not state it, so the value from the
        // header or an earlier key frame stays.
        if (info.audioChannels != 0) m_config.channelsLessOne = info.audioChannels - 1;
        if (info.audioSampleRate != 0) m_config.sampleRate = info.audioSampleRate;
        if (info.audioBitRate != 0) m_config.bitRate = info.audioBitRate;
        if (!m_writer->SetConfig(m_config)) return kErrParameter;
    }
    m_frame.frameNumber = info.frameNumber;
    m_frame.mark = info.companyMark;
    m_frame.byte12 = info.timeByte12;
    m_frame.version = info.descriptorVersion;
    m_frame.dateOf = info;
    return kOk;
}

std::uint32_t TsMuxer::SendFrame(const RemuxerFrameInfo& info) {
    if (!m_output.headerSent) {
        MarkEmittedHeader(m_header, info.videoFlag3);
        // The mark is set before the write, so a header that fails to be written is not sent a
        // second time; the frame that came with it is not sent either.
        m_output.headerSent = true;
        if (std::uint32_t code = Output(m_header, {REMUXER_OUTPUT_HEADER, 0, 0, false}); code != kOk)
            return code;
    }
    std::uint32_t type = info.frameType == kFrameAudio     ? REMUXER_OUTPUT_AUDIO
                         : info.frameType == kFramePrivate ? REMUXER_OUTPUT_PRIVATE
                                                           : REMUXER_OUTPUT_VIDEO;
    return Output(m_out.View(), {type, FrameCodeFromType(info.frameType), info.timeStamp, true});
}

std::uint32_t TsMuxer::Output(std::span<const std::uint8_t> bytes, const MuxerRecordInfo& record) {
    // Delivery comes first and does not depend on the file; the code returned is that of the file
    // write alone.
    m_output.Deliver(bytes, record);
    return m_output.WriteFile(bytes);
}

}  // namespace streamconv
