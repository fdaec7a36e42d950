/*
 * Turns frames into MPEG program stream packets, handed to a callback and an output file.
 * InputFrame empties m_work and routes the frame by type; video first sends a pack header, with a
 * stream map on key frames, as a piece of its own. PacketizeUnit then has PesMux build one packet
 * at a time in m_work, and Output delivers and clears it. m_endOfFrame links these steps: an input
 * method sets it when the frame's last unit begins, and PesMux clears it in the packet that
 * completes that unit. Audio is refused until a key frame's stream map has been built.
 */
#include "mux_ps/PsMuxer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/NalStarts.h"
#include "common/StartCodeScan.h"
#include "mux/MpegMuxCommon.h"
#include "mux/PrivateDescriptorWriter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace streamconv {

namespace {

constexpr std::uint8_t kStreamVideo = 0xE0;
constexpr std::uint8_t kStreamAudio = 0xC0;
constexpr std::uint8_t kStreamPrivate1 = 0xBD;
constexpr std::uint8_t kStreamPrivate2 = 0xBF;
constexpr std::uint32_t kBlockPayloadMarkA = 0x1003;
constexpr std::uint32_t kBlockPayloadMarkB = 0x1004;
constexpr std::size_t kMinUnitFrame = 4;
constexpr std::size_t kPackHeaderSize = 20;
constexpr std::size_t kPesBaseHeader = 9;
constexpr std::size_t kPtsSize = 5;
constexpr std::uint8_t kStuffFirstPiece = 0x02;  // cleared in a unit's first packet
constexpr std::uint8_t kStuffUnitEnd = 0x01;     // cleared when the unit ends in the packet
constexpr std::uint8_t kStuffFrameEnd = 0x04;    // cleared when the frame ends in the packet

constexpr std::uint32_t kPrivateTypes[] = {2,   3,   4,   5,   7,   8,    9,    11,   12,  13,
                                           257, 258, 259, 260, 512, 2049, 4097, 4098, 4100};

bool IsPrivateType(std::uint32_t type) {
    return std::find(std::begin(kPrivateTypes), std::end(kPrivateTypes), type) != std::end(kPrivateTypes);
}

bool BeginsWithStartCode4(std::span<const std::uint8_t> f) {
    // Needs at least one byte after the start code, so a bare 00 00 00 01 does not count.
    return f.size() > 4 && f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 1;
}

// Next 00 00 00 01 at or after from; the frame size when there is none.
void PutBe16At(std::uint8_t* p, std::size_t v) {
    // Stores v high byte first, as the packet length fields need it: 0x0123 becomes 01 23. Bits
    // above the low 16 are lost.
    p[0] = std::uint8_t(v >> 8);
    p[1] = std::uint8_t(v);
}

}  // namespace

PsMuxer::~PsMuxer() {
    Stop();
    m_work.Release();
}

std::uint32_t PsMuxer::Init() {
    m_work.Release();
    m_adts.clear();
    return m_work.Allocate(kWorkBufferSize) ? kOk : kErrNoMemory;
}

std::uint32_t PsMuxer::SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) {
    std::uint32_t magic = HeaderMagic(header);
    // Headers with either of two magics are converted to the current layout first; magic and
    // system format are then set for every header, so what is emitted names this container.
    m_header = magic == kMagicH264 || magic == kMagicMpeg4G711 ? EmittedHeaderFromOld(header) : header;
    MediaHeaderFields f = ReadMediaHeader(m_header);
    f.magic = kMagicCurrent;
    f.systemFormat = REMUXER_CONTAINER_PS;
    WriteMediaHeader(f, m_header);
    m_videoCodec = f.videoCodec;
    m_audioCodec = f.audioCodec;
    m_packetSize = PesPacketSizeFromHint(packetSizeHint);
    return kOk;
}

std::uint32_t PsMuxer::OpenOutputFile(const char* name) {
    if (!name) return kErrParameter;
    // Stop also empties m_work, drops a pending name and resets headerSent, so a callback gets the
    // header again after a new file is opened.
    Stop();
    if (!m_output.OpenFile(name)) {
        Stop();
        return kErrFile;
    }
    // The file starts with the media header, and the state turns to running only once that is
    // written.
    if (std::uint32_t code = m_output.WriteFile(m_header); code != kOk) return code;
    m_state = kStateRunning;
    return kOk;
}

std::uint32_t PsMuxer::SwitchOutputFile(const char* name) {
    // Only stores the name. InputVideo opens the file at the next key frame, so the new file
    // begins with a picture that decodes by itself.
    return m_pendingName.Set(name);
}

std::uint32_t PsMuxer::Stop() {
    m_state = kStateStopped;
    m_output.CloseFile();
    m_work.Clear();
    m_output.headerSent = false;
    m_pendingName.Clear();
    return kOk;
}

std::uint32_t PsMuxer::SetSdpInfo(const RemuxerSdpInfo& sdp) {
    // Allocated on first use and overwritten by later calls.
    if (!m_sdp) m_sdp.reset(new (std::nothrow) RemuxerSdpInfo);
    if (!m_sdp) return kErrNoMemory;
    *m_sdp = sdp;
    return kOk;
}

std::uint32_t PsMuxer::InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (m_state == kStateStopped) return kErrStopped;
    if (frame.empty() || !m_work.Allocated()) return kErrParameter;
    // Read low byte first: a frame that begins 03 10 gives 0x1003. Such a video frame changes
    // H.264 to the private codec, so the frame goes out whole rather than being searched for start
    // codes. A one-byte frame gives 0.
    std::uint32_t mark = frame.size() >= 2 ? std::uint32_t(frame[0]) | (std::uint32_t(frame[1]) << 8) : 0;
    if ((mark == kBlockPayloadMarkA || mark == kBlockPayloadMarkB) && info.frameType != kFrameAudio &&
        m_videoCodec == kVideoH264)
        m_videoCodec = kVideoPrivate;
    MarkEmittedHeader(m_header, info.videoFlag3);
    m_work.Clear();
    switch (info.frameType) {
    case kFrameI:
    case kFrameP:
    case kFrameB:
        return InputVideo(frame, info);
    case kFrameAudio:
        return InputAudio(frame, info);
    case kFramePrivate:
        return InputPrivate(frame, info);
    default:
        return kErrUnsupported;
    }
}

std::uint32_t PsMuxer::InputVideo(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (m_firstFrame) {
        m_firstFrame = false;
        // The opposite correction, tried on the first video frame only: data declared private that
        // begins with a start code is handled as H.264.
        if (m_videoCodec == kVideoPrivate && BeginsWithStartCode4(frame)) m_videoCodec = kVideoH264;
    }
    if (info.frameType == kFrameI) {
        std::string name;
        // The name is taken into a local string before the call, because OpenOutputFile runs Stop,
        // which clears the pending name. It also clears m_work, so this must come before the
        // headers are put there.
        if (m_pendingName.Take(name)) {
            if (std::uint32_t code = OpenOutputFile(name.c_str()); code != kOk) return code;
        }
        PutPackHeader(info);
        if (m_target == REMUXER_CONTAINER_PS_SYSTEM_HEADERS) PutSystemHeader();
        PutStreamMap(info);
        // From here on InputAudio accepts frames, since the map describing the streams has been
        // built.
        m_videoSeen = true;
        m_mapGroupKind = info.groupKind;
    } else if (info.frameType == kFrameP) {
        // A P frame repeats the map only for a new nonzero kind: after a map for kind 1, kinds 0
        // and 1 add nothing and kind 2 writes another.
        if (info.groupKind != 0 && info.groupKind != m_mapGroupKind) {
            PutStreamMap(info);
            m_mapGroupKind = info.groupKind;
        }
        PutPackHeader(info);
    } else {
        PutPackHeader(info);
    }
    if (!m_work.Empty()) {
        // The headers go out as their own piece, not marked as a frame end. Output empties m_work,
        // so the packets start with the whole buffer.
        if (std::uint32_t code = Output(REMUXER_OUTPUT_VIDEO, false, info); code != kOk) return code;
    }
    switch (m_videoCodec) {
    case kVideoH264:
    case kVideoH265:
    case kVideoSvac:
        return WriteNalUnits(frame, info);
    case kVideoPrivate:
    case kVideoMpeg2:
    case kVideoMpeg4Visual:
    case kVideoMjpeg:
        // Here the whole frame is a single unit, so the first unit is also the last.
        m_endOfFrame = true;
        return PacketizeUnit({frame, true}, kStreamVideo, REMUXER_OUTPUT_VIDEO, info);
    default:
        return kErrUnsupported;
    }
}

std::uint32_t PsMuxer::WriteNalUnits(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (frame.size() < kMinUnitFrame) return kErrState;
    // The start codes the demultiplexer found, where it gives them; each is checked.
    NalStartCursor starts(frame, info.nalStarts);
    std::size_t start = starts.Next(0);
    // Bytes before the first 4-byte start code belong to no unit.
    if (start == frame.size()) return kErrState;
    bool first = true;
    while (start < frame.size()) {
        // Searching from start + 4 skips the start code just found. With codes at 0 and 30 in a
        // 5000-byte frame, the units are bytes 0 to 29 and 30 to 4999, each including its start
        // code.
        std::size_t end = starts.Next(start + 4);
        // Set before the last unit is packed, because PesMux reads it there. Only the first unit
        // of the frame carries a time stamp.
        if (end == frame.size()) m_endOfFrame = true;
        Unit unit{frame.subspan(start, end - start), first};
        if (std::uint32_t code = PacketizeUnit(unit, kStreamVideo, REMUXER_OUTPUT_VIDEO, info); code != kOk)
            return code;
        first = false;
        start = end;
    }
    return kOk;
}

std::uint32_t PsMuxer::InputAudio(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    AudioParams audio{m_audioCodec, m_header[14], ReadMediaHeader(m_header).sampleRate,
                      ReadMediaHeader(m_header).bitRate};
    // Values in the media header serve as defaults that the frame's own information may replace.
    AudioParamsFromFrameInfo(info, audio);
    if (!m_videoSeen) return kErrUnsupported;
    m_endOfFrame = true;
    // Audio that is not AAC, or AAC that already has its ADTS header, goes out unchanged. Raw AAC
    // gets a header in front, as the stream carries each frame with its own parameters.
    if (audio.codec != kAudioAac || info.aacAdts != 0)
        return PacketizeUnit({frame, true}, kStreamAudio, REMUXER_OUTPUT_AUDIO, info);
    std::size_t total = frame.size() + kAdtsHeaderSize;
    // Growing by more than needed spares a reallocation for slightly larger frames. The buffer is
    // a member, and the span passed below points into it until packing is done.
    if (m_adts.size() < total) m_adts.resize(frame.size() + 1024);
    WriteAdtsHeader(m_adts.data(), audio.sampleRate, audio.channels, frame.size());
    std::memcpy(m_adts.data() + kAdtsHeaderSize, frame.data(), frame.size());
    return PacketizeUnit({{m_adts.data(), total}, true}, kStreamAudio, REMUXER_OUTPUT_AUDIO, info);
}

std::uint32_t PsMuxer::InputPrivate(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (frame.size() < kMinUnitFrame) return kErrState;
    // The type is read high byte first, so bytes 01 02 mean 258, which is in the list. Types
    // outside it are refused.
    std::uint32_t type = (std::uint32_t(frame[0]) << 8) | frame[1];
    if (!IsPrivateType(type)) return kErrUnsupported;
    m_endOfFrame = true;
    return PacketizeUnit({frame, true}, kStreamPrivate1, REMUXER_OUTPUT_PRIVATE, info);
}

std::uint32_t PsMuxer::PacketizeUnit(const Unit& unit, std::uint8_t streamId, std::uint32_t outputType,
                                     const RemuxerFrameInfo& info) {
    // 40 becomes 1800. The product is kept in 32 bits and wraps for large time stamps.
    std::uint32_t t45 = info.timeStamp * 45u;
    std::span<const std::uint8_t> rest = unit.bytes;
    bool last = false;
    bool firstPiece = true;
    while (!rest.empty()) {
        last = last || rest.size() <= m_packetSize;
        // Has to be worked out before PesMux, which clears m_endOfFrame when it completes the
        // unit.
        bool frameEnd = last && m_endOfFrame;
        std::size_t taken = PesMux(rest, streamId, unit.withPts && firstPiece, firstPiece, t45, info);
        rest = rest.subspan(taken);
        firstPiece = false;
        if (std::uint32_t code = Output(outputType, frameEnd, info); code != kOk) return code;
    }
    return kOk;
}

// Builds one packet of at most m_packetSize bytes at the end of m_work and returns how many bytes
// of rest it used. At least two stuffing bytes are present, since the last one carries the
// position flags.
std::size_t PsMuxer::PesMux(std::span<const std::uint8_t> rest, std::uint8_t streamId, bool withPts,
                            bool firstPiece, std::uint32_t t45, const RemuxerFrameInfo& info) {
    const std::size_t s = m_packetSize;
    const std::size_t r = rest.size();
    const std::size_t h = kPesBaseHeader + (withPts ? kPtsSize : 0);
    std::size_t stuffing = 2;
    std::size_t payload;
    bool complete;
    // Too much data for one packet, so it is filled: with s = 1000 and a time stamp, h is 14 and
    // the payload is 1000 - 14 - 2 = 984.
    if (h + r + 2 > s) {
        payload = s - h - 2;
        complete = false;
    } else if (h + r + 2 == s) {
        payload = r;
        complete = true;
    } else {
        // A packet with room to spare is padded to a multiple of 4. With h = 14 and r = 85 the sum
        // is 101, m is 1, stuffing is 5 and the packet is 104 bytes.
        std::size_t m = (h + r + 2) % 4;
        stuffing = m == 0 ? 2 : 6 - m;
        // Padding can push the packet past the limit when s is not a multiple of 4. With s = 102
        // the same data no longer fits, so 83 bytes go now and 2 remain.
        complete = h + stuffing + r <= s;
        payload = complete ? r : s - stuffing - h;
    }
    std::size_t packet = h + stuffing + payload;
    // payload exceeds r only if s is below h plus the stuffing and the subtraction wrapped.
    // Returning r counts the rest as taken, which ends the caller's loop.
    if (m_work.Size() + packet > m_work.Capacity() || payload > r) return r;

    std::uint8_t* p = m_work.Data() + m_work.Size();
    p[0] = 0;
    p[1] = 0;
    p[2] = 1;
    p[3] = streamId;
    // The length counts only what follows the field, so a 1000-byte packet stores 994.
    PutBe16At(p + 4, packet - 6);
    std::uint8_t priority = info.frameType == kFrameB ? 0 : 0x08;
    // Bits 4 and 5 hold the scrambling value, bit 3 the priority that B frames lack, and bit 2
    // marks the start of a unit. Encryption 1 on a P frame's first piece gives 0x9C.
    p[6] = std::uint8_t(0x80 | ((info.encryption & 3) << 4) | priority | (firstPiece ? 0x04 : 0));
    p[7] = withPts ? 0x80 : 0;
    // The optional header length covers the time stamp and the stuffing, 5 + 2 = 7 in the smallest
    // case with a time stamp; a reader finds the payload by it.
    p[8] = std::uint8_t((withPts ? kPtsSize : 0) + stuffing);
    std::size_t at = kPesBaseHeader;
    if (withPts) {
        WritePts(p + at, t45);
        at += kPtsSize;
    }
    std::memset(p + at, 0xFF, stuffing);
    std::uint8_t lastStuffing = 0xFF;
    // Flags are active when cleared. A whole frame in one packet gives 0xF8, the first of several
    // pieces 0xFD, and a middle piece keeps 0xFF.
    if (firstPiece) lastStuffing &= std::uint8_t(~kStuffFirstPiece);
    if (complete) {
        lastStuffing &= std::uint8_t(~kStuffUnitEnd);
        if (m_endOfFrame) {
            lastStuffing &= std::uint8_t(~kStuffFrameEnd);
            // Cleared once used, so the mark is set in one packet of the frame.
            m_endOfFrame = false;
        }
    }
    at += stuffing;
    p[at - 1] = lastStuffing;
    std::memcpy(p + at, rest.data(), payload);
    // The packet was written straight past the current size, within the capacity checked above;
    // only now does it become part of the buffer.
    m_work.Resize(m_work.Size() + packet);
    return payload;
}

void PsMuxer::PutPackHeader(const RemuxerFrameInfo& info) {
    std::array<std::uint8_t, kPackHeaderSize> b{0x00, 0x00, 0x01, 0xBA};
    WriteScr(b.data() + 4, info.timeStamp * 45u);
    std::uint32_t rate = m_target == REMUXER_CONTAINER_PS_SYSTEM_HEADERS ? kMuxRate : 0;
    // The 22-bit rate is followed by two marker bits, so a rate of 0 is stored as 00 00 03.
    std::uint32_t rateField = (rate << 2) | 3;
    b[10] = std::uint8_t(rateField >> 16);
    b[11] = std::uint8_t(rateField >> 8);
    b[12] = std::uint8_t(rateField);
    // The low three bits say that 6 stuffing bytes follow. Two are 0xFF and the other four carry
    // the frame number, high byte first, where an ordinary reader skips them.
    b[13] = 0xFE;
    b[14] = b[15] = 0xFF;
    b[16] = std::uint8_t(info.frameNumber >> 24);
    b[17] = std::uint8_t(info.frameNumber >> 16);
    b[18] = std::uint8_t(info.frameNumber >> 8);
    b[19] = std::uint8_t(info.frameNumber);
    Put(b);
}

void PsMuxer::PutSystemHeader() {
    // The 22-bit rate bound sits between two marker bits, hence the shift by one. The length of 18
    // in the table is its 24 bytes less the first 6, so it has to follow any added entry.
    std::uint32_t bound = 0x800001 | (kMuxRate << 1);
    const std::uint8_t b[] = {0x00,
                              0x00,
                              0x01,
                              0xBB,
                              0x00,
                              18,
                              std::uint8_t(bound >> 16),
                              std::uint8_t(bound >> 8),
                              std::uint8_t(bound),
                              0x04,
                              0xE1,
                              0x7F,
                              0xE0,
                              0xE0,
                              0x80,
                              0xC0,
                              0xC0,
                              0x08,
                              0xBD,
                              0xE0,
                              0x80,
                              0xBF,
                              0xE0,
                              0x80};
    Put(b);
}

void PsMuxer::PutStreamMap(const RemuxerFrameInfo& info) {
    // Lengths are filled in at the end, relative to this offset: the map starts at 0 on a P frame
    // but after the pack header on a key frame.
    std::size_t begin = m_work.Size();
    const std::uint8_t head[] = {0x00, 0x00, 0x01, 0xBC, 0x00, 0x00, 0xE0, 0xFF, 0x00, 0x00};
    Put(head);
    TimeDescriptorValues time{kCompanyMark, info.descriptorVersion, info.timeByte12, info.encryption & 3};
    Put(WriteTimeDescriptor(time, info));
    Put(WriteIdentityDescriptor(info.companyMark));
    std::size_t infoEnd = m_work.Size();
    const std::uint8_t mapLength[] = {0x00, 0x00};
    Put(mapLength);
    std::size_t entriesBegin = m_work.Size();

    if (std::uint32_t type = PsVideoStreamType(m_videoCodec); type != kNoStreamType) {
        // Must equal the descriptors written below. The display descriptor is counted and written
        // under the same condition, or a reader would lose the next entry. A codec without a
        // stream type gets no entry.
        std::size_t length =
            VideoDescriptorBytes{}.size() + (info.displayValid ? DisplayDescriptorBytes{}.size() : 0);
        const std::uint8_t entry[] = {std::uint8_t(type), kStreamVideo, std::uint8_t(length >> 8),
                                      std::uint8_t(length)};
        Put(entry);
        VideoDescriptorValues v = VideoDescriptorFromFrame(info);
        v.capInterval = true;
        Put(WriteVideoDescriptor(v));
        if (info.displayValid) Put(WriteDisplayDescriptor(info));
    }
    AudioParams audio{m_audioCodec, m_header[14], ReadMediaHeader(m_header).sampleRate,
                      ReadMediaHeader(m_header).bitRate};
    AudioParamsFromFrameInfo(info, audio);
    if (std::uint32_t type = PsAudioStreamType(audio.codec); type != kNoStreamType) {
        const std::uint8_t entry[] = {std::uint8_t(type), kStreamAudio, 0x00,
                                      std::uint8_t(AudioDescriptorBytes{}.size())};
        Put(entry);
        Put(WriteAudioDescriptor(audio.channels - 1, audio.sampleRate, audio.bitRate));
    }
    // Two entries without descriptors for the private streams, then four zero bytes in the place
    // of the CRC.
    const std::uint8_t tail[] = {
        kStreamPrivate1, kStreamPrivate1, 0, 0, kStreamPrivate2, kStreamPrivate2, 0, 0, 0, 0, 0, 0};
    Put(tail);

    std::uint8_t* p = m_work.Data();
    // Each length leaves out what precedes it: 6 bytes for the packet and 10 for the descriptors.
    // The entry length also leaves out the last 4 bytes, so a map with only the private entries
    // stores 8.
    PutBe16At(p + begin + 4, m_work.Size() - begin - 6);
    PutBe16At(p + begin + 8, infoEnd - begin - 10);
    PutBe16At(p + infoEnd, m_work.Size() - 4 - entriesBegin);
}

std::uint32_t PsMuxer::Output(std::uint32_t outputType, bool frameEnd, const RemuxerFrameInfo& info) {
    if (m_output.HasCallBack()) {
        // The callback gets the media header once before its first data; the file received its
        // copy when it was opened.
        if (!m_output.headerSent) {
            m_output.Deliver(m_header, {REMUXER_OUTPUT_HEADER, 0, 0, false});
            m_output.headerSent = true;
        }
        m_output.Deliver(m_work.View(),
                         {outputType, FrameCodeFromType(info.frameType), info.timeStamp, frameEnd});
    }
    std::uint32_t code = m_output.WriteFile(m_work.View());
    // Must follow both deliveries, which use views of m_work. It also runs when the write fails,
    // so the next packet starts in an empty buffer.
    m_work.Clear();
    return code;
}

}  // namespace streamconv
