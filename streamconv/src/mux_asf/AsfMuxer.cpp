/*
 * Builds an ASF stream from frames: headers, fixed-size data packets and, for a file with video, a
 * key-frame index. InputFrame writes the headers at the first carried frame; AddVideo or AddAudio
 * then stamps objects from its own running clock, and AddPayloads spreads them over packets that
 * both streams share. Closed packets go through Send to the callback and the file. Sizes and
 * duration are known only at the end, so Finish rewrites the headers in the file. SetHeader must
 * come first, since it decides which streams exist.
 */
#include "mux_asf/AsfMuxer.h"

#include "common/ByteReader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace streamconv {

namespace {

constexpr std::size_t kPacketHeaderSize = 14;
constexpr std::size_t kPayloadHeaderSize = 17;
constexpr std::size_t kAudioPieceMargin = 31;  // packet and payload headers
constexpr std::size_t kMinPayloadRoom = 64;
constexpr std::size_t kMaxNameLength = 259;
constexpr std::uint8_t kKeyFrameBit = 0x80;
constexpr std::uint8_t kReplicatedDataLength = 8;
constexpr float kDefaultIntervalMs = 40.0f;
constexpr float kUnknownIntervalMs = 93206.0f;  // the demultiplexers' "not known"

struct AudioRow {
    std::uint32_t codec;
    std::uint32_t tag;
};
constexpr AudioRow kAudioRows[] = {{kAudioG711U, 7}, {kAudioG711A, 6}, {kAudioG722, 0x65}};

std::uint32_t AudioTag(std::uint32_t codec) {
    for (const AudioRow& r : kAudioRows)
        if (r.codec == codec) return r.tag;
    return 0;
}

// The first letter lands in the lowest byte, so "H264" gives 0x34363248 and reads in order once
// written little-endian.
constexpr std::uint32_t Fourcc(const char (&f)[5]) {
    return std::uint32_t(std::uint8_t(f[0])) | (std::uint32_t(std::uint8_t(f[1])) << 8) |
           (std::uint32_t(std::uint8_t(f[2])) << 16) | (std::uint32_t(std::uint8_t(f[3])) << 24);
}

std::uint32_t VideoFourcc(std::uint32_t codec) {
    switch (codec) {
    case kVideoPrivate:
    case kVideoH264:
        return Fourcc("H264");
    case kVideoMpeg4Visual:
        return Fourcc("MP4V");
    case kVideoMjpeg:
        return Fourcc("MJPG");
    default:
        return 0;
    }
}

void PutLe16At(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
void PutLe32At(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

}  // namespace

// Stop can still deliver the last packet, so the callback and its user pointer must outlive this
// object.
AsfMuxer::~AsfMuxer() {
    Stop();
}

std::uint32_t AsfMuxer::Init() {
    return m_packet.Allocate(m_packetSize) ? kOk : kErrNoMemory;
}

// A hint outside the allowed range selects the default size. Call this between streams: packets of
// one stream must share one size, since Finish multiplies their count by m_packetSize.
std::uint32_t AsfMuxer::SetHeader(const MediaHeaderBytes& header, std::uint32_t packetSizeHint) {
    m_header = header;
    std::uint32_t size = packetSizeHint >= kMinPacketSize && packetSizeHint <= kMaxPacketSize
                             ? packetSizeHint
                             : kDefaultPacketSize;
    if (size != m_packetSize || !m_packet.Allocated()) {
        m_packetSize = size;
        if (!m_packet.Allocate(m_packetSize)) return kErrNoMemory;
    }
    AssignStreams(false);
    return kOk;
}

void AsfMuxer::AssignStreams(bool countMjpeg) {
    std::uint32_t video = Le16(m_header, 10);
    bool hasVideo = video == kVideoPrivate || video == kVideoH264 || video == kVideoMpeg4Visual ||
                    (countMjpeg && video == kVideoMjpeg);
    m_videoStream = hasVideo ? 1 : 0;
    // Stream numbers run from 1 without gaps: audio is 2 beside video and 1 alone; 0 marks an
    // absent stream.
    m_audioStream = AudioTag(Le16(m_header, 12)) != 0 ? m_videoStream + 1 : 0;
}

std::uint32_t AsfMuxer::OpenOutputFile(const char* name) {
    if (!name || !*name) return kErrParameter;
    // Flushes the current stream into the old file and resets the state set below. Stop leaves
    // MJPEG out of the streams, so they are assigned again afterwards with MJPEG counted.
    Stop();
    AssignStreams(true);
    if (!m_videoStream && !m_audioStream) return kErrParameter;
    if (!m_output.OpenFile(name)) return kErrFile;
    m_indexing = m_videoStream != 0;
    m_state = kStateRunning;
    return kOk;
}

std::uint32_t AsfMuxer::SwitchOutputFile(const char* name) {
    if (!name || !*name) return kErrParameter;
    if (std::strlen(name) > kMaxNameLength) return kErrOverflow;
    return m_pendingName.Set(name);
}

void AsfMuxer::ResetStream() {
    m_packet.Clear();
    m_payloads = 0;
    m_packetOpen = m_packetFull = false;
    m_packets = m_videoObjects = m_audioObjects = 0;
    m_videoClock = m_audioClock = 0;
    m_sendTime = m_sendDuration = 0;
    m_width = m_height = 0;
    m_sizeTaken = false;
    m_largestAudioPiece = 0;
    m_index.clear();
    m_indexing = false;
    m_firstKeyFrame = true;
    m_previousEntry = {};
    m_maxIndexCount = 0;
    m_headersWritten = false;
    m_output.headerSent = false;
}

// Finish needs the open file and the counters, so it runs before CloseFile and ResetStream, and
// the cleanup goes ahead even when it fails. A repeated call writes nothing, since
// m_headersWritten is then false.
std::uint32_t AsfMuxer::Stop() {
    m_state = kStateStopped;
    std::uint32_t code = Finish();
    m_output.CloseFile();
    ResetStream();
    m_pendingName.Clear();
    // Streams as the header names them, so that a stopped stream can be started again.
    AssignStreams(false);
    return code;
}

std::uint32_t AsfMuxer::InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (m_state == kStateStopped) return kErrStopped;
    if (frame.empty() || !m_packet.Allocated()) return kErrParameter;
    if (info.frameType < kFrameI || info.frameType > kFrameAudio) return kErrUnsupported;
    if (info.frameType == kFrameI) {
        std::string name;
        if (m_pendingName.Take(name)) {
            if (std::uint32_t code = OpenOutputFile(name.c_str()); code != kOk) return code;
        }
        if (!m_sizeTaken) {
            m_sizeTaken = true;
            m_width = info.width;
            m_height = info.height;
        }
    }
    const bool audio = info.frameType == kFrameAudio;
    if ((audio && !m_audioStream) || (!audio && !m_videoStream)) return kOk;
    if (!m_headersWritten) {
        if (std::uint32_t code = WriteHeaders(); code != kOk) return code;
        m_headersWritten = true;
    }
    // A source that cannot tell (or tells a negative span, as a last object past the file's
    // stated duration does) gets the default interval.
    const bool known = info.frameInterval >= 0.0f && info.frameInterval < kUnknownIntervalMs;
    // A NaN interval fails both comparisons and so also becomes 40 ms.
    float interval = known ? info.frameInterval : kDefaultIntervalMs;
    return audio ? AddAudio(frame, interval) : AddVideo(frame, info, interval);
}

std::uint32_t AsfMuxer::AddVideo(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info,
                                 float interval) {
    MediaObject object;
    const bool key = info.frameType == kFrameI;
    object.streamNumber = std::uint8_t(m_videoStream | (key ? kKeyFrameBit : 0));
    object.number = std::uint8_t(++m_videoObjects);
    object.size = std::uint32_t(frame.size());
    // The clock keeps fractions and just the stamp is cut to whole milliseconds, so rounding does
    // not add up: with 33.5 ms frames the stamps are 0, 33 and 67.
    object.presentationMs = std::uint32_t(m_videoClock);
    m_sendTime = object.presentationMs;
    m_sendDuration = std::uint32_t(interval);
    std::uint32_t before = m_packets;
    if (std::uint32_t code = AddPayloads(object, frame); code != kOk) return code;
    if (key && m_indexing) AddIndexEntry(object.presentationMs, before, m_packets);
    m_videoClock += double(interval);
    return kOk;
}

// Cuts the frame into pieces that each fit one packet and spreads the interval over the full ones.
// With pieces of 1000 bytes, a 3000-byte frame of 100 ms has a step of 33 and stamps 0, 33 and 66.
std::uint32_t AsfMuxer::AddAudio(std::span<const std::uint8_t> frame, float interval) {
    const std::size_t n = std::min<std::size_t>(m_packetSize - kAudioPieceMargin, frame.size());
    const std::size_t fullPieces = frame.size() / n;
    const double start = m_audioClock;
    const double step = double(std::uint32_t(double(interval) / double(fullPieces)));
    m_largestAudioPiece = std::max<std::uint32_t>(m_largestAudioPiece, std::uint32_t(n));
    m_sendDuration = std::uint32_t(interval);
    for (std::size_t at = 0; at < frame.size(); at += n) {
        std::span<const std::uint8_t> piece = frame.subspan(at, std::min(n, frame.size() - at));
        MediaObject object;
        object.streamNumber = std::uint8_t(m_audioStream | kKeyFrameBit);
        object.number = std::uint8_t(++m_audioObjects);
        object.size = std::uint32_t(piece.size());
        object.presentationMs = std::uint32_t(m_audioClock);
        // A unit as large as the piece makes AddPayloads place it whole or not at all.
        object.unit = piece.size();
        m_sendTime = object.presentationMs;
        if (std::uint32_t code = AddPayloads(object, piece); code != kOk) return code;
        if (piece.size() == n) m_audioClock += step;
    }
    // Counting from the saved start removes the loss from the truncated step: 100 in the example
    // above, not 99.
    m_audioClock = start + double(interval);
    return kOk;
}

void AsfMuxer::OpenPacket() {
    m_packet.Clear();
    m_packet.Resize(kPacketHeaderSize);
    m_payloads = 0;
    m_packetOpen = true;
    m_packetFull = false;
}

std::uint32_t AsfMuxer::AddPayloads(const MediaObject& object, std::span<const std::uint8_t> data) {
    std::size_t offset = 0;
    while (offset < data.size()) {
        // A full packet is closed when more data arrives, or by Finish. After a successful return
        // m_packets is therefore the zero-based number of the packet that holds the object's last
        // bytes, which AddIndexEntry relies on.
        if (!m_packetOpen || m_packetFull) {
            if (m_packetOpen) {
                if (std::uint32_t code = ClosePacket(); code != kOk) return code;
            }
            OpenPacket();
        }
        std::size_t room = m_packetSize - m_packet.Size();
        std::size_t take =
            room > kPayloadHeaderSize ? std::min(data.size() - offset, room - kPayloadHeaderSize) : 0;
        // Rounds down to whole units. When nothing fits, the loop goes round with a fresh packet;
        // kAudioPieceMargin keeps an audio piece small enough for an empty packet, without which
        // the loop would never end.
        take -= take % object.unit;
        if (take == 0) {
            m_packetFull = true;
            continue;
        }
        std::uint8_t* p = m_packet.Data() + m_packet.Size();
        p[0] = object.streamNumber;
        p[1] = object.number;
        PutLe32At(p + 2, std::uint32_t(offset));
        p[6] = kReplicatedDataLength;
        PutLe32At(p + 7, object.size);
        PutLe32At(p + 11, object.presentationMs + kAsfPrerollMs);
        PutLe16At(p + 15, std::uint32_t(take));
        std::memcpy(p + kPayloadHeaderSize, data.data() + offset, take);
        m_packet.Resize(m_packet.Size() + kPayloadHeaderSize + take);
        offset += take;
        // The payload count has six bits.
        if (++m_payloads == kMaxPayloads || m_packetSize - m_packet.Size() < kMinPayloadRoom)
            m_packetFull = true;
    }
    return kOk;
}

std::uint32_t AsfMuxer::ClosePacket() {
    std::size_t padding = m_packetSize - m_packet.Size();
    std::size_t used = m_packet.Size();
    m_packet.Resize(m_packetSize);
    std::memset(m_packet.Data() + used, 0, padding);
    std::uint8_t* p = m_packet.Data();
    const std::uint8_t fixed[5] = {0x82, 0x00, 0x00, 0x91, 0x5D};
    std::memcpy(p, fixed, sizeof(fixed));
    PutLe16At(p + 5, std::uint32_t(padding));
    PutLe32At(p + 7, m_sendTime);
    PutLe16At(p + 11, m_sendDuration);
    p[13] = std::uint8_t(0x80 | m_payloads);
    ++m_packets;
    m_packetOpen = false;
    // A packet may mix audio and video payloads, so it goes out under the video type whatever it
    // holds.
    return Send(m_packet.View(), REMUXER_OUTPUT_VIDEO);
}

void AsfMuxer::AddIndexEntry(std::uint32_t presentationMs, std::uint32_t firstPacket,
                             std::uint32_t packetsAfter) {
    // Counts from packet firstPacket through the one with the frame's end: 3 closed before and 5
    // after gives packets 3, 4 and 5, a count of 3.
    AsfIndexEntry entry{firstPacket, std::uint16_t(packetsAfter - firstPacket + 1)};
    m_maxIndexCount = std::max<std::uint32_t>(m_maxIndexCount, entry.count);
    // Slots before this key frame's time must point to the key frame preceding it, so they get the
    // previous entry; before the first key frame there is none, and its own entry is used. The new
    // entry waits for the next key frame or Finish.
    FillIndex(std::uint64_t(presentationMs) + kAsfPrerollMs, m_firstKeyFrame ? entry : m_previousEntry);
    m_firstKeyFrame = false;
    m_previousEntry = entry;
}

void AsfMuxer::FillIndex(std::uint64_t untilMs, AsfIndexEntry entry) {
    while (std::uint64_t(m_index.size()) * kIndexIntervalMs < untilMs) m_index.push_back(entry);
}

AsfFileValues AsfMuxer::FileValues() const {
    AsfFileValues f;
    f.dataPackets = m_packets;
    f.packetSize = m_packetSize;
    f.maxBitRate = 1 + (m_audioStream ? ReadMediaHeader(m_header).bitRate : 0);
    return f;
}

AsfVideoValues AsfMuxer::VideoValues() const {
    return {m_videoStream, m_width, m_height, VideoFourcc(Le16(m_header, 10))};
}

AsfAudioValues AsfMuxer::AudioValues() const {
    MediaHeaderFields h = ReadMediaHeader(m_header);
    return {m_audioStream, AudioTag(h.audioCodec), h.channels,     h.sampleRate,
            h.bitRate,     m_largestAudioPiece,    h.bitsPerSample};
}

std::uint32_t AsfMuxer::WriteHeaders() {
    AsfFileValues file = FileValues();
    // The file size includes the header's own length, so the header is built once to measure it
    // and again with the value. Finish later corrects the copy in the file, not the one the
    // callback received.
    file.fileSize = AsfHeaderObject(file, VideoValues(), AudioValues()).size() + kAsfDataObjectHeaderSize;
    AsfBytes header = AsfHeaderObject(file, VideoValues(), AudioValues());
    m_headerObjectSize = header.size();
    AsfBytes data = AsfDataObjectHeader(kAsfDataObjectHeaderSize, 0);
    header.insert(header.end(), data.begin(), data.end());
    return Send(header, REMUXER_OUTPUT_HEADER);
}

std::uint32_t AsfMuxer::Send(std::span<const std::uint8_t> bytes, std::uint32_t type) {
    m_output.Deliver(bytes, {type, 0, 0, false});
    return m_output.WriteFile(bytes);
}

std::uint32_t AsfMuxer::Finish() {
    if (!m_headersWritten) return kOk;
    // The last packet goes out with or without a file.
    if (m_packetOpen && m_payloads > 0) {
        // Must precede the index and the sizes below, because it adds to m_packets.
        if (std::uint32_t code = ClosePacket(); code != kOk) return code;
    }
    if (!m_output.FileOpen()) return kOk;
    const std::uint64_t duration = std::uint64_t(std::max(m_videoClock, m_audioClock));
    AsfBytes index;
    if (m_indexing && !m_index.empty()) {
        FillIndex(duration + kAsfPrerollMs, m_previousEntry);
        index = AsfSimpleIndexObject(m_index, kIndexIntervalMs, m_maxIndexCount);
    }
    const std::uint64_t dataSize = kAsfDataObjectHeaderSize + std::uint64_t(m_packets) * m_packetSize;
    AsfFileValues file = FileValues();
    file.fileSize = m_headerObjectSize + dataSize + index.size();
    file.durationMs = duration;
    // Bytes times 8000 over milliseconds gives bits per second: 1,000,000 bytes in 4000 ms is
    // 2,000,000. The test avoids a division by zero.
    std::uint64_t bitRate = duration == 0 ? 0 : file.fileSize * 8000 / duration;
    file.maxBitRate = std::uint32_t(bitRate + (m_audioStream ? ReadMediaHeader(m_header).bitRate : 0) + 1);
    if (std::uint32_t code = m_output.WriteFile(index); code != kOk) return code;
    // Overwrites the first header in place after the index has been appended, so it must keep the
    // length stored in m_headerObjectSize; a longer one would run into the packets.
    AsfBytes header = AsfHeaderObject(file, VideoValues(), AudioValues());
    AsfBytes data = AsfDataObjectHeader(dataSize, m_packets);
    header.insert(header.end(), data.begin(), data.end());
    if (m_output.File().SeekTo(0, RemuxerSeekOrigin::kBegin) != kOk) {
        m_output.CloseFile();
        return kErrFile;
    }
    return m_output.WriteFile(header);
}

}  // namespace streamconv
