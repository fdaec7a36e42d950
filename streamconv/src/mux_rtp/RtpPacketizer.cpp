/*
 * Cuts media frames into RTP packets that are built one at a time in a single buffer and handed to
 * the output callback. InputFrame routes a frame by its type, and the chosen sender repeats one
 * cycle per packet: BeginPacket writes the header, Append adds payload, SendPacket pads and
 * delivers. The codec ids come mainly from the stored media header, so Init and SetHeader have to
 * run before the first frame. SendPacket is the one gate to the callback and decides what goes
 * ahead of a packet and whether the packet is dropped.
 */
#include "mux_rtp/RtpPacketizer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/ByteReader.h"
#include "common/NalStarts.h"
#include "common/StartCodeScan.h"
#include "mux/MpegMuxCommon.h"
#include "mux/PrivateDescriptorWriter.h"

#include <algorithm>
#include <array>

namespace streamconv {

namespace {

constexpr std::size_t kRtpHeaderSize = 12;
constexpr std::uint8_t kVersion2 = 0x80;
// Set when a header extension follows the 12 fixed bytes; the descriptor and private packets use
// it.
constexpr std::uint8_t kExtensionBit = 0x10;
constexpr std::uint8_t kPaddingBit = 0x20;
constexpr std::uint8_t kMarkerBit = 0x80;
constexpr std::uint8_t kVideoPayloadType = 96;
constexpr std::uint8_t kPrivatePayloadType = 112;
constexpr std::uint32_t kVideoSsrc = 0x7B;
constexpr std::uint32_t kAudioSsrc = 0x7C;
// RTP video runs on a 90 kHz clock and frame times are in milliseconds, so 40 ms becomes 3600
// ticks. The 32-bit product wraps after about 13 hours, as RTP timestamps may.
constexpr std::uint32_t kVideoClockPerMs = 90;
constexpr std::uint32_t kNarrowClockPerMs = 8;
constexpr std::uint8_t kFuA = 28;
constexpr std::uint8_t kH265Fu = 49;
constexpr std::uint8_t kFuStart = 0x80;
constexpr std::uint8_t kFuEnd = 0x40;
constexpr std::size_t kExtensionHeaderSize = 4;
// Leading bytes of a private frame that are repeated in each continuation packet. They include the
// 4-byte extension header, so each packet can be parsed by itself.
constexpr std::size_t kPrivateKeptBytes = 12;
constexpr std::uint32_t kTimeExtensionProfile = 1;
constexpr std::uint32_t kVideoExtensionProfile = 2;
constexpr std::uint32_t kTimeLowBits = 1;
constexpr std::uint32_t kAacPayloadType = 104;
constexpr std::uint32_t kMpegAudioPayloadType = 14;
// Bit length of the one AU header in an AAC packet: 13 bits of size and 3 bits of index.
constexpr std::uint16_t kAuHeadersLengthBits = 16;

struct AudioRow {
    std::uint32_t codec;
    std::uint32_t payloadType;
};
// Several codecs share one payload type, so the number alone does not identify the codec. The
// values below 96 are static RTP assignments, those from 96 up are dynamic.
constexpr AudioRow kAudioRows[] = {
    {kAudioG711U, 0},
    {kAudioG711A, 8},
    {kAudioPcm7000, 11},
    {kAudioPcm16, 11},
    {kAudioOld1011, 98},
    {kAudioOld1012, 98},
    {kAudioOld1013, 98},
    {kAudioG722, 98},
    {kAudioG726, 103},
    {kAudioG726b, 103},
    {kAudioG726_16, 102},
    {kAudioAac, kAacPayloadType},
    {kAudioMpeg, kMpegAudioPayloadType},
};

bool Begins4(std::span<const std::uint8_t> f) {
    return f.size() >= 4 && f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 1;
}

}  // namespace

std::uint32_t RtpAudioPayloadType(std::uint32_t audioCodec) {
    for (const AudioRow& r : kAudioRows)
        if (r.codec == audioCodec) return r.payloadType;
    // The sentinel lies outside the 7-bit payload type range, so it cannot be mistaken for a real
    // type. SendAudio refuses the frame on it.
    return kNoRtpPayloadType;
}

// Releasing first lets Init be called again on an object that already holds a buffer.
std::uint32_t RtpPacketizer::Init() {
    m_packet.Release();
    return m_packet.Allocate(kPacketBufferSize) ? kOk : kErrNoMemory;
}

std::uint32_t RtpPacketizer::SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) {
    SetRawHeader(header);
    // A hint outside 512 to 8192 is replaced by the default, not clamped: 9000 gives 5120, and so
    // does 300. The limit covers payload only. The upper bound leaves room in the 8392-byte buffer
    // for the RTP header, fragment bytes and padding.
    m_packetSize = packetSizeHint >= kMinPacketSize && packetSizeHint <= kMaxPacketSize ? packetSizeHint
                                                                                        : kDefaultPacketSize;
    return kOk;
}

std::uint32_t RtpPacketizer::SetRawHeader(const MediaHeaderBytes& header) {
    m_header = header;
    // The stored copy is what goes to the callback, so its container field has to say RTP whatever
    // the caller's header held.
    PutLe16(m_header, 8, REMUXER_CONTAINER_RTP);
    return kOk;
}

std::uint32_t RtpPacketizer::OpenOutputFile(const char* name) {
    return name ? kErrUnsupported : kErrParameter;
}
std::uint32_t RtpPacketizer::SwitchOutputFile(const char* name) {
    return name ? kErrUnsupported : kErrParameter;
}

// Resets the numbering and the header flag, so later output would begin with the media header and
// sequence 0 again. The buffer is emptied but stays allocated.
std::uint32_t RtpPacketizer::Stop() {
    m_state = kStateStopped;
    m_packet.Clear();
    m_output.headerSent = false;
    std::fill(std::begin(m_sequence), std::end(m_sequence), std::uint16_t(0));
    return kOk;
}

// The record form is accepted but this multiplexer sends nothing in it.
std::uint32_t RtpPacketizer::SetRecordCallBack(RemuxerOutputCallBack, void* user) {
    m_output.SetRecordCallBack(nullptr, user);
    return kOk;
}

std::uint32_t RtpPacketizer::AudioCodec(const RemuxerFrameInfo& info) const {
    // A codec derived from the incoming payload type wins over the one in the media header; zero
    // means none was derived.
    return info.audioCodecFromPayloadType != 0 ? info.audioCodecFromPayloadType : Le16(m_header, 12);
}

std::uint32_t RtpPacketizer::InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (m_state == kStateStopped) return kErrStopped;
    if (!m_packet.Allocated() || frame.empty()) return kErrParameter;
    const std::uint32_t videoCodec = Le16(m_header, 10);
    if (videoCodec == kVideoPrivate && info.videoCodec == kVideoPrivate) return kErrUnsupported;
    MarkEmittedHeader(m_header, info.videoFlag3);
    switch (info.frameType) {
    case kFrameI: {
        std::uint32_t audioType = RtpAudioPayloadType(AudioCodec(info));
        // Parameter sets are collected before anything of the key frame is sent, because
        // SendPacket consults m_validSets and m_setsChanged. With the order reversed, the
        // descriptor packets of the first usable key frame would be dropped.
        RtpParamSets::Result sets = m_sets.Collect(videoCodec, frame, audioType);
        if (sets != RtpParamSets::Result::kNotRead && m_sets.TakeChange(m_validSets)) m_setsChanged = true;
        if (sets == RtpParamSets::Result::kComplete) m_validSets = true;
        if (std::uint32_t code = SendDescriptorPackets(info); code != kOk) return code;
        return SendVideo(frame, info);
    }
    case kFrameP:
    case kFrameB:
        return SendVideo(frame, info);
    case kFrameAudio:
        return SendAudio(frame, info);
    // Whatever is not video or audio is treated as private data.
    default:
        return SendPrivate(frame, info);
    }
}

std::uint32_t RtpPacketizer::SendVideo(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    // The codec is taken from the stored header, not from the frame info. The private video codec
    // is packetised as H.264.
    switch (Le16(m_header, 10)) {
    case kVideoH264:
    case kVideoPrivate:
        return SendNalUnits(frame, info, false);
    case kVideoH265:
        return SendNalUnits(frame, info, true);
    case kVideoMpeg4Visual:
        return SendMpeg4Visual(frame, info);
    default:
        return kErrUnsupported;
    }
}

// Splits an Annex B frame at its start codes and sends each NAL unit without its start code, whole
// if it fits and through SendFragments if not. The RTP marker goes on the packet that ends the
// last unit of the frame.
std::uint32_t RtpPacketizer::SendNalUnits(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info,
                                          bool h265) {
    if (frame.size() < 4) return kErrState;
    if (!Begins4(frame)) return h265 ? kErrAudio : kErrUnsupported;
    const Packet video{kVideoPayloadType, false,     false, info.timeStamp * kVideoClockPerMs,
                       Sequence::kVideo,  kVideoSsrc};
    // The start codes the demultiplexer found, where it gives them; each is checked.
    NalStartCursor starts(frame, info.nalStarts);
    std::size_t start = 0;
    while (start < frame.size()) {
        // Searching from start + 1 steps past the current start code. A result equal to the frame
        // size means no further unit follows.
        std::size_t next = starts.Next(start + 1);
        bool lastNal = next == frame.size();
        // The 4 skipped bytes are the start code, so each boundary has to be a four-byte one. Two
        // of those cannot overlap, which keeps the length from going below zero.
        std::span<const std::uint8_t> nal = frame.subspan(start + 4, next - start - 4);
        // Advancing before the checks below lets both continue statements move on to the next
        // unit.
        start = next;
        if (nal.empty()) continue;
        if (nal.size() > m_packetSize) {
            if (std::uint32_t code = SendFragments(nal, info, h265, lastNal); code != kOk) return code;
            continue;
        }
        Packet p = video;
        p.marker = lastNal;
        BeginPacket(p);
        Append(nal);
        SendPacket(REMUXER_OUTPUT_VIDEO, lastNal, info);
    }
    return kOk;
}

// Sends an oversized NAL unit as fragments. The unit's own header is not copied; its fields are
// spread over the fragment bytes so a receiver can rebuild it. For a 12000-byte H.264 unit
// starting with 0x65 and a packet size of 5120, the pieces are 5119, 5120 and 1760 bytes, each
// behind 0x7C and then 0x85, 0x05 and 0x45.
std::uint32_t RtpPacketizer::SendFragments(std::span<const std::uint8_t> nal, const RemuxerFrameInfo& info,
                                           bool h265, bool lastNal) {
    const std::size_t headerBytes = h265 ? 2 : 1;
    if (nal.size() <= headerBytes) return kErrState;
    std::array<std::uint8_t, 3> fu{};
    std::size_t fuSize;
    std::uint8_t type;
    if (h265) {
        type = std::uint8_t((nal[0] & 0x7E) >> 1);
        // Keeps the forbidden bit and the top layer-id bit and puts type 49 in between. The real
        // type moves to the third byte: a first byte of 0x26 is type 19, giving 0x62 here and 0x93
        // in the first fragment.
        fu[0] = std::uint8_t((nal[0] & 0x81) | (kH265Fu << 1));
        fu[1] = nal[1];
        fuSize = 3;
    } else {
        type = std::uint8_t(nal[0] & 0x1F);
        fuSize = 2;
    }
    std::size_t at = headerBytes;
    bool first = true;
    while (at < nal.size()) {
        // The first piece is shorter by the unit header already skipped. As callers pass only
        // units larger than the packet size, the first piece can never also be the last, so start
        // and end bits do not meet in one fragment.
        std::size_t take =
            std::min<std::size_t>(first ? m_packetSize - headerBytes : m_packetSize, nal.size() - at);
        bool last = at + take == nal.size();
        if (!h265) fu[0] = std::uint8_t((nal[0] & (first ? 0xE0 : 0x60)) | kFuA);
        fu[fuSize - 1] = std::uint8_t(type | (first ? kFuStart : 0) | (last ? kFuEnd : 0));
        bool frameEnd = last && lastNal;
        BeginPacket({kVideoPayloadType, frameEnd, false, info.timeStamp * kVideoClockPerMs, Sequence::kVideo,
                     kVideoSsrc});
        Append({fu.data(), fuSize});
        Append(nal.subspan(at, take));
        SendPacket(REMUXER_OUTPUT_VIDEO, frameEnd, info);
        at += take;
        first = false;
    }
    return kOk;
}

// Cuts the frame at fixed sizes without looking at its content. Only the last piece carries the
// RTP marker, while the callback gets the frame-end flag with each piece.
std::uint32_t RtpPacketizer::SendMpeg4Visual(std::span<const std::uint8_t> frame,
                                             const RemuxerFrameInfo& info) {
    for (std::size_t at = 0; at < frame.size();) {
        std::size_t take = std::min<std::size_t>(m_packetSize, frame.size() - at);
        bool last = at + take == frame.size();
        BeginPacket({kVideoPayloadType, last, false, info.timeStamp * kVideoClockPerMs, Sequence::kVideo,
                     kVideoSsrc});
        Append(frame.subspan(at, take));
        SendPacket(REMUXER_OUTPUT_VIDEO, true, info);
        at += take;
    }
    return kOk;
}

// Sends one frame as one packet. The negotiated packet size is not applied here; the limit is the
// buffer, which leaves 8380 bytes after the RTP header.
std::uint32_t RtpPacketizer::SendAudio(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    std::uint32_t codec = AudioCodec(info);
    std::uint32_t payloadType = RtpAudioPayloadType(codec);
    if (payloadType == kNoRtpPayloadType) return kErrUnsupported;
    // AAC and MPEG audio tick at the sample rate, so 48000 Hz gives 48 ticks per millisecond. The
    // other codecs use an 8 kHz clock.
    std::uint32_t clock = payloadType == kAacPayloadType || payloadType == kMpegAudioPayloadType
                              ? info.audioSampleRate / 1000
                              : kNarrowClockPerMs;
    BeginPacket(
        {std::uint8_t(payloadType), true, false, clock * info.timeStamp, Sequence::kAudio, kAudioSsrc});
    bool fits = true;
    if (payloadType == kMpegAudioPayloadType) {
        // The four-byte MPEG audio header holds a fragment offset, which is zero because the frame
        // is never split.
        const std::uint8_t rfc2250[4] = {};
        fits = Append(rfc2250) && Append(frame);
    } else if (payloadType == kAacPayloadType && info.aacAdts != 0) {
        if (frame.size() < kAdtsHeaderSize) return kErrState;
        std::size_t au = frame.size() - kAdtsHeaderSize;
        // Length of the AU headers in bits, then the 13-bit unit size with a zero index. A unit of
        // 300 bytes gives 0x09 0x60. The ADTS header is left out of both the size and the payload.
        const std::uint8_t section[4] = {0x00, kAuHeadersLengthBits, std::uint8_t(au >> 5),
                                         std::uint8_t((au & 0x1F) << 3)};
        fits = Append(section) && Append(frame.subspan(kAdtsHeaderSize));
    } else {
        fits = Append(frame);
    }
    // An audio frame that no packet can hold is not sent as an empty packet.
    if (!fits) {
        m_packet.Clear();
        return kErrOverflow;
    }
    SendPacket(REMUXER_OUTPUT_AUDIO, true, info);
    return kOk;
}

// Expects the frame to start with its own RTP extension header, whose length field is rewritten
// for each packet. With a packet size of 5120, a 6000-byte frame gives a packet of 5120 bytes with
// length 1279, then one of 12 repeated and 880 new bytes with length 222.
std::uint32_t RtpPacketizer::SendPrivate(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (frame.size() < kExtensionHeaderSize) return kErrState;
    std::array<std::uint8_t, kPrivateKeptBytes> kept{};
    // A frame shorter than 12 bytes leaves zeros at the end, but such a frame fits in the first
    // packet and the copy is then unused.
    std::copy_n(frame.begin(), std::min(kept.size(), frame.size()), kept.begin());
    const std::uint32_t ts = info.timeStamp * kVideoClockPerMs;
    std::size_t at = 0;
    bool first = true;
    while (at < frame.size()) {
        std::size_t take = first ? std::min<std::size_t>(frame.size(), m_packetSize)
                                 : std::min<std::size_t>(frame.size() - at, m_packetSize - kPrivateKeptBytes);
        bool last = at + take == frame.size();
        BeginPacket({kPrivatePayloadType, last, true, ts, Sequence::kPrivate, kVideoSsrc});
        // Offset just behind the RTP header, where the extension header begins. Its length field
        // sits 2 bytes further on.
        std::size_t body = m_packet.Size();
        if (!first) Append(kept);
        Append(frame.subspan(at, take));
        std::size_t inPacket = m_packet.Size() - body;
        // RTP counts the extension length in 32-bit words and leaves out the 4-byte extension
        // header itself.
        std::uint32_t words = std::uint32_t((inPacket - kExtensionHeaderSize) / 4);
        m_packet.Data()[body + 2] = std::uint8_t(words >> 8);
        m_packet.Data()[body + 3] = std::uint8_t(words);
        SendPacket(REMUXER_OUTPUT_PRIVATE, true, info);
        at += take;
        first = false;
    }
    return kOk;
}

// Sends two packets that consist of an RTP header and an extension only, told apart by the profile
// number: 1 for time, 2 for video. They share the timestamp of the key frame that follows.
std::uint32_t RtpPacketizer::SendDescriptorPackets(const RemuxerFrameInfo& info) {
    const std::uint32_t ts = info.timeStamp * kVideoClockPerMs;
    // Time extension.
    BeginPacket({kPrivatePayloadType, true, true, ts, Sequence::kPrivate, kVideoSsrc});
    TimeDescriptorValues time{info.companyMark, info.descriptorVersion, info.timeByte12, kTimeLowBits};
    TimeDescriptorBytes timeDescriptor = WriteTimeDescriptor(time, info);
    const std::uint8_t timeHeader[] = {0, kTimeExtensionProfile, 0, std::uint8_t(timeDescriptor.size() / 4)};
    Append(timeHeader);
    Append(timeDescriptor);
    SendPacket(REMUXER_OUTPUT_VIDEO, false, info);

    // Video extension: video, display and audio descriptors.
    VideoDescriptorValues v = VideoDescriptorFromFrame(info);
    if (info.descriptorVersion <= 1) {
        v.flag4 = 1;
        v.flag3 = 0;
    }
    v.byte10Low = 0;
    v.bits11 = info.descriptorVersion == kVideoH264 ? info.videoBits11 : 3;
    v.byte11High = info.interlace == 0 ? 0x10 : 0;
    VideoDescriptorBytes video = WriteVideoDescriptor(v);
    // The length is written ahead of the descriptors, so it is summed up front. Its two conditions
    // must stay the same as those guarding the appends below, or the receiver would misjudge where
    // the extension ends.
    std::size_t length = video.size() + (info.displayValid ? DisplayDescriptorBytes{}.size() : 0) +
                         (info.audioValid ? AudioDescriptorBytes{}.size() : 0);
    BeginPacket({kPrivatePayloadType, true, true, ts, Sequence::kPrivate, kVideoSsrc});
    const std::uint8_t videoHeader[] = {0, kVideoExtensionProfile, 0, std::uint8_t(length / 4)};
    Append(videoHeader);
    Append(video);
    if (info.displayValid) Append(WriteDisplayDescriptor(info));
    if (info.audioValid)
        Append(WriteAudioDescriptor(info.audioChannels - 1, info.audioSampleRate, info.audioBitRate,
                                    info.audioCodec));
    SendPacket(REMUXER_OUTPUT_VIDEO, false, info);
    return kOk;
}

void RtpPacketizer::BeginPacket(const Packet& p) {
    // Video, private and audio packets are numbered by separate counters, each wrapping from 65535
    // to 0. A number is used up here, even if SendPacket later drops the packet.
    std::uint16_t& sequence = m_sequence[static_cast<int>(p.sequence)];
    // Multi-byte fields are big-endian, as RTP requires. A marked video packet without extension
    // starts with 0x80 0xE0.
    const std::uint8_t header[kRtpHeaderSize] = {std::uint8_t(kVersion2 | (p.extension ? kExtensionBit : 0)),
                                                 std::uint8_t((p.marker ? kMarkerBit : 0) | p.payloadType),
                                                 std::uint8_t(sequence >> 8),
                                                 std::uint8_t(sequence),
                                                 std::uint8_t(p.timeStamp >> 24),
                                                 std::uint8_t(p.timeStamp >> 16),
                                                 std::uint8_t(p.timeStamp >> 8),
                                                 std::uint8_t(p.timeStamp),
                                                 std::uint8_t(p.ssrc >> 24),
                                                 std::uint8_t(p.ssrc >> 16),
                                                 std::uint8_t(p.ssrc >> 8),
                                                 std::uint8_t(p.ssrc)};
    ++sequence;
    m_packet.Clear();
    m_packet.Append(header);
}

bool RtpPacketizer::Append(std::span<const std::uint8_t> bytes) {
    return m_packet.Append(bytes);
}

void RtpPacketizer::SendPacket(std::uint32_t outputType, bool frameEnd, const RemuxerFrameInfo& info) {
    // The last padding byte holds the padding count, itself included, as RTP defines it. A 17-byte
    // packet gets 0, 0, 3 and becomes 20 bytes. The buffer size is a multiple of 4, so rounding up
    // cannot pass its end.
    if (std::size_t rest = m_packet.Size() % 4; rest != 0) {
        std::size_t pad = 4 - rest;
        const std::uint8_t padding[3] = {0, 0, std::uint8_t(pad)};
        m_packet.Append({padding + 3 - pad, pad});
        m_packet.Data()[0] |= kPaddingBit;
    }
    // The media header goes out once, ahead of the first packet, even when that packet itself is
    // dropped below.
    if (!m_output.headerSent) {
        m_output.headerSent = true;
        m_output.Deliver(m_header, {REMUXER_OUTPUT_HEADER, 0, 0, false});
    }
    // A changed set record is delivered right before the packet that follows it, so the receiver
    // has the new sets before data that depends on them.
    if (m_setsChanged) {
        m_setsChanged = false;
        m_output.Deliver(m_sets.Record(), {REMUXER_OUTPUT_PARAMETER_SETS, 5, 0, false});
    } else if (!m_validSets) {
        // Without valid sets the packet is discarded silently; InputFrame still returns kOk for
        // the frame.
        m_packet.Clear();
        return;
    }
    m_output.Deliver(m_packet.View(),
                     {outputType, FrameCodeFromType(info.frameType), info.timeStamp, frameEnd});
    // The delivered view points into the buffer, so it may be emptied only after Deliver returns.
    m_packet.Clear();
}

}  // namespace streamconv
