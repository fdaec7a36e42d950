/*
 * Writes an AVI file in one forward pass and then goes back to complete its front. The first
 * accepted frame makes InputFrame write a provisional header area and "movi" list header; each
 * stored frame then becomes a chunk in the file and an entry in the in-memory index. Stop calls
 * Finish, which appends the index, seeks to the start and writes the same header area again with
 * the final counts and sizes. This works because WriteHeaders fills exactly kHeaderAreaSize bytes
 * both times. Init must have allocated the buffer, and OpenOutputFile must have reset the counts,
 * before frames arrive.
 */
#include "mux_avi/AviMuxer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/ByteReader.h"
#include "mux/MpegMuxCommon.h"

#include <cmath>
#include <cstring>
#include <new>

namespace streamconv {

namespace {

constexpr std::uint32_t kAvihFlags = 0x910;  // has index, interleaved, trust chunk type
constexpr std::uint32_t kKeyFrameFlag = 0x10;
constexpr std::size_t kStreamListSize = 2048;
constexpr std::size_t kIndexEntrySize = 16;
constexpr std::size_t kListHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kVideoSuggestedBuffer = 0x100000;
constexpr std::uint32_t kAudioSuggestedBuffer = 12288;
constexpr std::uint32_t kAverageBytesPerSecond = 8000;
constexpr float kDefaultRate = 25.0f;
constexpr float kMaxRate = 100.0f;
constexpr float kDefaultIntervalMs = 40.0f;
// The demultiplexers' interval for "not known": 0x7FFFFF ticks of 90 kHz.
constexpr float kUnknownIntervalMs = 93206.0f;

struct AudioFormat {
    std::uint32_t codec;
    std::uint16_t tag;
};
constexpr AudioFormat kAudioFormats[] = {
    {kAudioMpeg, 0x0050}, {kAudioAac, 0x00FF}, {kAudioG711U, 0x0007}, {kAudioG711A, 0x0006}};

// A result of 0 means the codec has no place in this file: HasAudio then reports false, no audio
// stream is declared and audio frames are dropped.
std::uint16_t AudioTag(std::uint32_t codec) {
    for (const AudioFormat& f : kAudioFormats)
        if (f.codec == codec) return f.tag;
    return 0;
}

// SetHeader turns a nullptr from here into kErrParameter, because WriteHeaders needs four
// characters to copy.
const char* VideoFourcc(std::uint32_t codec) {
    switch (codec) {
    case kVideoH264:
        return "H264";
    case kVideoMpeg4Visual:
        return "MP4V";
    case kVideoMjpeg:
        return "MJPG";
    default:
        return nullptr;
    }
}

// Little-endian fields appended to a buffer.
class Writer {
public:
    explicit Writer(FixedBuffer& b) : m_b(b) {}
    void U32(std::uint32_t v) {
        const std::uint8_t x[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                   std::uint8_t(v >> 24)};
        m_b.Append(x);
    }
    void U16(std::uint32_t v) {
        const std::uint8_t x[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
        m_b.Append(x);
    }
    void Fourcc(const char* f) { m_b.Append({reinterpret_cast<const std::uint8_t*>(f), 4}); }
    void Bytes(std::span<const std::uint8_t> b) { m_b.Append(b); }
    // A "JUNK" chunk of zeros that ends at the given offset from the buffer's start.
    void JunkTo(std::size_t end) {
        // The chunk's own 8 header bytes come out of the gap, so at least 8 bytes must remain
        // before end or the unsigned subtraction wraps. The video list holds 124 bytes, which
        // leaves a body of 2048 - 124 - 8 = 1916.
        std::size_t body = end - m_b.Size() - kChunkHeaderSize;
        Fourcc("JUNK");
        U32(std::uint32_t(body));
        std::size_t at = m_b.Size();
        m_b.Resize(at + body);
        std::memset(m_b.Data() + at, 0, body);
    }
    std::size_t Size() const { return m_b.Size(); }

private:
    FixedBuffer& m_b;
};

}  // namespace

// A file still open is completed here, with its index and final header.
AviMuxer::~AviMuxer() {
    Stop();
}

std::uint32_t AviMuxer::Init() {
    m_chunk.Release();
    // clear keeps the vector's capacity, so shrink_to_fit asks for the old memory back before the
    // fresh reservation below.
    m_index.clear();
    m_index.shrink_to_fit();
    if (!m_chunk.Allocate(m_chunkBufferSize)) return kErrNoMemory;
    try {
        m_index.reserve(kIndexStart);
    } catch (const std::bad_alloc&) {
        // With the buffer released, InputFrame sees Allocated() as false and refuses frames after
        // a failed Init.
        m_chunk.Release();
        return kErrNoMemory;
    }
    return kOk;
}

std::uint32_t AviMuxer::SetHeader(const MediaHeaderBytes& header, std::uint32_t bufferSize) {
    std::uint32_t magic = HeaderMagic(header);
    // Headers with either of two magics are converted first, so ReadMediaHeader below works on one
    // layout.
    m_header = magic == kMagicH264 || magic == kMagicMpeg4G711 ? EmittedHeaderFromOld(header) : header;
    PutLe16(m_header, 8, REMUXER_CONTAINER_AVI);
    MediaHeaderFields f = ReadMediaHeader(m_header);
    m_videoCodec = f.videoCodec == kVideoPrivate ? kVideoH264 : f.videoCodec;
    m_audioCodec = f.audioCodec;
    m_channels = f.channels;
    m_sampleRate = f.sampleRate;
    m_bitRate = f.bitRate;
    if (!VideoFourcc(m_videoCodec)) return kErrParameter;
    // A bufferSize outside 10240 to 0x300000 is ignored without an error and the present size
    // stays. The lower bound leaves room for the 8192-byte header area; a size in range
    // reallocates at once through Init.
    if (bufferSize >= kMinChunkBuffer && bufferSize <= kMaxChunkBuffer) {
        m_chunkBufferSize = bufferSize;
        return Init();
    }
    return kOk;
}

void AviMuxer::ResetCounts() {
    m_index.clear();
    m_videoChunks = m_audioChunks = 0;
    // The "LIST", size and "movi" fields count from the start, so the total covers the whole list
    // even before the first chunk.
    m_moviBytes = kListHeaderSize;
    m_indexOffset = m_previousSize = m_previousPad = 0;
    m_headersWritten = false;
}

std::uint32_t AviMuxer::OpenOutputFile(const char* name) {
    if (!name) return kErrParameter;
    // Stop has to come before ResetCounts, since completing a file that is still open needs its
    // index and counts.
    Stop();
    // A second file starts with counts, index and header of its own.
    ResetCounts();
    if (!m_output.OpenFile(name)) {
        Stop();
        return kErrFile;
    }
    m_state = kStateRunning;
    return kOk;
}

std::uint32_t AviMuxer::SwitchOutputFile(const char* name) {
    return name ? kErrUnsupported : kErrParameter;
}

std::uint32_t AviMuxer::SetState(std::uint32_t state) {
    m_state = state;
    return kOk;
}

std::uint32_t AviMuxer::Stop() {
    m_state = kStateStopped;
    // With no file open there is nothing to complete, so repeated calls return kOk.
    if (!m_output.FileOpen()) return kOk;
    std::uint32_t code = Finish();
    m_output.CloseFile();
    return code;
}

bool AviMuxer::HasAudio() const {
    return AudioTag(m_audioCodec) != 0;
}

std::uint32_t AviMuxer::InputFrame(std::span<const std::uint8_t> frame, const RemuxerFrameInfo& info) {
    if (m_state == kStateStopped) return kErrStopped;
    if (frame.empty() || !m_chunk.Allocated()) return kErrParameter;
    if (info.frameType == kFrameI && !m_parametersTaken) {
        // Picture size and rate come from the first key frame alone; later key frames leave them
        // as they are.
        m_parametersTaken = true;
        m_width = info.width;
        m_height = info.height;
        float interval = info.frameInterval;
        // A missing or unknown interval counts as 40 ms, which gives 25 frames per second. An
        // interval of 5 ms would give 200, above kMaxRate, and falls back to 25 as well. The
        // negated test below also catches a NaN.
        if (interval == 0.0f || interval >= kUnknownIntervalMs) interval = kDefaultIntervalMs;
        m_frameRate = 1000.0f / interval;
        if (!(m_frameRate >= 0.0f && m_frameRate <= kMaxRate)) m_frameRate = kDefaultRate;
    } else if (info.frameType != kFrameI && info.frameType != kFrameP && info.frameType != kFrameB &&
               info.frameType != kFrameAudio) {
        return kErrUnsupported;
    }
    // The area has to be reserved before any chunk. If audio or a P frame comes first, width and
    // height are still 0 here and Finish writes the real ones. The list size stays 0 until then
    // too.
    if (!m_headersWritten) {
        if (std::uint32_t code = WriteHeaders(); code != kOk) return code;
        const std::uint8_t movi[] = {'L', 'I', 'S', 'T', 0, 0, 0, 0, 'm', 'o', 'v', 'i'};
        if (std::uint32_t code = Write(movi); code != kOk) return code;
        m_headersWritten = true;
    }
    bool video = info.frameType != kFrameAudio;
    if (!video) {
        // Reporting success lets a caller keep feeding both streams when the audio codec cannot be
        // stored.
        if (!HasAudio()) return kOk;
        // The stream format already carries the AAC configuration, so the ADTS header is cut off.
        // A frame with nothing after that header is refused.
        if (m_audioCodec == kAudioAac && info.aacAdts != 0) {
            if (frame.size() <= kAdtsHeaderSize) return kErrState;
            frame = frame.subspan(kAdtsHeaderSize);
        }
    }
    // The frame is not copied into m_chunk. The limit holds because the main header declares this
    // capacity as the suggested buffer size, and a reader must fit a chunk with its 8-byte header
    // into it.
    if (frame.size() > m_chunk.Capacity() - kChunkHeaderSize) return kErrOverflow;
    if (std::uint32_t code = WriteChunk(frame, video); code != kOk) return code;
    // Indexed only once the chunk is written, so that an entry does not point at a chunk whose
    // write failed. Every audio chunk counts as a key frame.
    if (std::uint32_t code = AddIndexEntry(video, info.frameType == kFrameI || !video, frame.size());
        code != kOk)
        return code;
    // The limit is 1900 MiB, which leaves room for the index, at most about 10 MiB, below 2 GiB.
    // This frame is already stored, so it still returns kOk; the state is now stopped, and further
    // frames get kErrStopped while it stays so.
    if (m_moviBytes > kMoviLimit) Stop();
    return kOk;
}

std::uint32_t AviMuxer::WriteChunk(std::span<const std::uint8_t> data, bool video) {
    std::uint32_t size = std::uint32_t(data.size());
    const std::uint8_t head[8] = {'0',
                                  std::uint8_t(video ? '0' : '1'),
                                  std::uint8_t(video ? 'd' : 'w'),
                                  std::uint8_t(video ? 'c' : 'b'),
                                  std::uint8_t(size),
                                  std::uint8_t(size >> 8),
                                  std::uint8_t(size >> 16),
                                  std::uint8_t(size >> 24)};
    const std::uint8_t pad[1] = {0};
    // Chunks start on even offsets. The size field leaves the pad byte out but m_moviBytes
    // includes it: 5 bytes of data add 8 + 5 + 1 = 14.
    std::uint32_t padBytes = size & 1;
    if (std::uint32_t code = Write(head); code != kOk) return code;
    if (std::uint32_t code = Write(data); code != kOk) return code;
    if (padBytes) {
        if (std::uint32_t code = Write(pad); code != kOk) return code;
    }
    m_moviBytes += kChunkHeaderSize + size + padBytes;
    (video ? m_videoChunks : m_audioChunks)++;
    return kOk;
}

std::uint32_t AviMuxer::AddIndexEntry(bool video, bool key, std::size_t size) {
    // The first entry also needs 8 bytes for the "idx1" chunk header. Capacity grows by a fixed
    // step here, before the insertions, which keeps the vector from choosing its own growth and
    // bounds it by kIndexLimit.
    std::size_t need = m_index.size() + kIndexEntrySize + (m_index.empty() ? kChunkHeaderSize : 0);
    if (need > m_index.capacity()) {
        std::size_t grown = m_index.capacity() + kIndexStep;
        if (grown > kIndexLimit || need > grown) return kErrNoMemory;
        try {
            m_index.reserve(grown);
        } catch (const std::bad_alloc&) {
            return kErrNoMemory;
        }
    }
    auto put32 = [this](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) m_index.push_back(std::uint8_t(v >> (8 * k)));
    };
    if (m_index.empty()) {
        m_index.insert(m_index.end(), {'i', 'd', 'x', '1'});
        put32(0);
        // Offsets count from the "movi" characters, so the first chunk is at 4. After a 5-byte
        // frame the next one is at 4 + 5 + 1 + 8 = 18. The zero size just written is filled in by
        // Finish.
        m_indexOffset = 4;
    } else {
        m_indexOffset += m_previousSize + m_previousPad + kChunkHeaderSize;
    }
    m_index.insert(m_index.end(), {'0', std::uint8_t(video ? '0' : '1'), std::uint8_t(video ? 'd' : 'w'),
                                   std::uint8_t(video ? 'c' : 'b')});
    put32(key ? kKeyFrameFlag : 0);
    put32(m_indexOffset);
    put32(std::uint32_t(size));
    m_previousSize = std::uint32_t(size);
    m_previousPad = std::uint32_t(size & 1);
    return kOk;
}

// Runs once before the first chunk and again from Finish. The stream count depends on the audio
// codec, not on whether audio arrived, so the layout is the same both times.
std::uint32_t AviMuxer::WriteHeaders() {
    m_chunk.Clear();
    Writer w(m_chunk);
    const std::uint32_t streams = HasAudio() ? 2 : 1;
    float rate = std::fabs(m_frameRate) < 0.000001f ? kDefaultRate : m_frameRate;

    w.Fourcc("RIFF");
    // The RIFF size leaves out its own first 8 bytes. On the final run the index must already be
    // complete, because its length is part of the sum.
    w.U32(std::uint32_t(m_index.size() + m_moviBytes + kHeaderAreaSize - 8));
    w.Fourcc("AVI ");
    w.Fourcc("LIST");
    // 20 bytes precede the list's contents, so 8172 makes the header list end exactly at 8192,
    // with the closing junk chunk inside it.
    w.U32(std::uint32_t(kHeaderAreaSize - 20));
    w.Fourcc("hdrl");
    w.Fourcc("avih");
    w.U32(56);
    // Microseconds per frame: 25 frames per second give 40000.
    w.U32(std::uint32_t(1000000.0 / double(rate)));
    w.U32(0);
    w.U32(0);
    w.U32(kAvihFlags);
    w.U32(m_videoChunks + m_audioChunks);
    w.U32(0);
    w.U32(streams);
    w.U32(std::uint32_t(m_chunk.Capacity()));
    w.U32(m_width);
    w.U32(m_height);
    for (int i = 0; i < 4; ++i) w.U32(0);

    // Video stream list.
    std::size_t listStart = w.Size();
    const char* fourcc = VideoFourcc(m_videoCodec);
    double whole = std::floor(double(rate));
    // Frames per second are rate over scale. 25 is written as 25 over 1, and 12.5 as 12500000 over
    // 1000000.
    bool integral = double(rate) - whole < 0.0001;
    w.Fourcc("LIST");
    w.U32(kStreamListSize - 8);
    w.Fourcc("strl");
    w.Fourcc("strh");
    w.U32(56);
    w.Fourcc("vids");
    w.Fourcc(fourcc);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(integral ? 1 : 1000000);
    w.U32(integral ? std::uint32_t(whole) : std::uint32_t(double(rate) * 1000000.0));
    w.U32(0);
    w.U32(m_videoChunks);
    w.U32(kVideoSuggestedBuffer);
    w.U32(0);
    w.U32(0);
    w.U16(0);
    w.U16(0);
    w.U16(m_width);
    w.U16(m_height);
    w.Fourcc("strf");
    w.U32(40);
    w.U32(40);
    w.U32(m_width);
    w.U32(m_height);
    w.U16(1);
    w.U16(24);
    w.Fourcc(fourcc);
    w.U32(m_width * m_height * 3);
    for (int i = 0; i < 4; ++i) w.U32(0);
    w.JunkTo(listStart + kStreamListSize);

    if (streams == 2) {
        listStart = w.Size();
        const std::uint16_t tag = AudioTag(m_audioCodec);
        const bool aac = m_audioCodec == kAudioAac;
        const bool mpeg = m_audioCodec == kAudioMpeg;
        // For AAC and MPEG audio one chunk is one frame, so scale is the samples in a frame: AAC
        // at 48000 Hz runs at 48000 / 1024 = 46.875 chunks per second.
        std::uint32_t scale = aac ? 1024 : mpeg ? 1152 : 1;
        std::uint32_t sampleRate = aac || mpeg ? m_sampleRate : 8000;
        // Bytes that follow the 18-byte wave format; they must match what is written below, 2 for
        // the AAC configuration and 22 for the MPEG fields.
        std::uint32_t extra = aac ? 2 : mpeg ? 22 : 0;
        w.Fourcc("LIST");
        w.U32(kStreamListSize - 8);
        w.Fourcc("strl");
        w.Fourcc("strh");
        w.U32(56);
        w.Fourcc("auds");
        w.U32(aac ? 0 : tag);
        w.U32(aac ? 1 : 0);
        w.U32(0);
        w.U32(0);
        w.U32(scale);
        w.U32(sampleRate);
        w.U32(0);
        w.U32(m_audioChunks);
        w.U32(kAudioSuggestedBuffer);
        w.U32(0xFFFFFFFFu);
        w.U32(aac || mpeg ? 0 : 1);
        w.U32(0);
        w.U32(0);
        w.Fourcc("strf");
        w.U32(18 + extra);
        w.U16(tag);
        w.U16(m_channels);
        w.U32(m_sampleRate);
        w.U32(kAverageBytesPerSecond);
        w.U16(aac ? 4096 : mpeg ? 1152 : 1);
        w.U16(aac || mpeg ? 0 : 8);
        w.U16(extra);
        if (aac) {
            std::uint32_t index = AacSampleRateIndex(m_sampleRate);
            // Packs object type 2, the 4-bit rate index and the 4-bit channel count into two
            // bytes. 48000 Hz has index 3, so stereo gives 11 90; the cast drops the index bit
            // already held by the first byte.
            const std::uint8_t config[2] = {std::uint8_t((index >> 1) | 0x10),
                                            std::uint8_t(((index << 4) | m_channels) << 3)};
            w.Bytes(config);
        } else if (mpeg) {
            w.U16(2);  // layer 2
            w.U32(m_bitRate);
            // Mode 1 stands for stereo and 8 for a single channel.
            w.U16(m_channels > 1 ? 1 : 8);
            w.U16(0);
            w.U16(1);
            w.U16(16);
            w.U32(0);
            w.U32(0);
        }
        w.JunkTo(listStart + kStreamListSize);
    }
    // Fills what the lists left: 6048 zero bytes without audio and 4000 with it.
    w.JunkTo(kHeaderAreaSize);
    return Write(m_chunk.View());
}

std::uint32_t AviMuxer::Finish() {
    // The index is written at the end of the "movi" list, so this must precede the seek. Its size
    // leaves out the 8-byte chunk header: one entry makes 24 bytes and a size of 16.
    if (!m_index.empty()) PutLe32(m_index, 4, std::uint32_t(m_index.size() - 8));
    if (std::uint32_t code = Write(m_index); code != kOk) return code;
    if (m_output.File().SeekTo(0, RemuxerSeekOrigin::kBegin) != kOk) {
        m_output.CloseFile();
        return kErrFile;
    }
    if (std::uint32_t code = WriteHeaders(); code != kOk) return code;
    // The list size leaves out "LIST" and itself. One 5-byte frame gives 12 + 14 - 8 = 18, the
    // "movi" characters plus the padded chunk.
    std::uint32_t moviSize = std::uint32_t(m_moviBytes - 8);
    const std::uint8_t movi[] = {'L',
                                 'I',
                                 'S',
                                 'T',
                                 std::uint8_t(moviSize),
                                 std::uint8_t(moviSize >> 8),
                                 std::uint8_t(moviSize >> 16),
                                 std::uint8_t(moviSize >> 24),
                                 'm',
                                 'o',
                                 'v',
                                 'i'};
    return Write(movi);
}

}  // namespace streamconv
