#include "demux_asf/AsfDemuxer.h"

#include "common/H264StartCodes.h"
#include "session/RemuxerMuxer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

namespace streamconv {

namespace {

using Guid = std::array<std::uint8_t, 16>;
constexpr Guid kHeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Guid kFileProperties = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                  0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
constexpr Guid kStreamProperties = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                    0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
constexpr Guid kDataObject = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                              0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr std::uint8_t kAudioMediaPrefix[4] = {0x40, 0x9E, 0x69, 0xF8};
constexpr std::size_t kObjectHeader = 24;
constexpr std::uint64_t kMinHeaderObject = 30;
constexpr std::uint64_t kMinDataObject = 50;
constexpr std::uint64_t kMaxHeaderObject = 16u << 20;  // header objects are read whole
constexpr std::uint32_t kDurationHighMs = 429497;      // 2^32 x 100 ns in ms
constexpr std::uint32_t k100nsPerMs = 10000;
constexpr std::chrono::milliseconds kIdleWait(10);
// Video type-specific data: width 4, height 4, flags 1, format size 2, then the bitmap header
// (its compression code 16 bytes in) and the codec's own data behind its 40 bytes.
constexpr std::size_t kVideoFormatSize = 9, kVideoFormat = 11, kBitmapCompression = 16, kBitmapHeader = 40;
constexpr std::uint32_t kH264Fourccs[] = {0x34363248 /* H264 */, 0x34363268 /* h264 */,
                                          0x31637661 /* avc1 */};

bool Is(Bytes b, const Guid& g) {
    return b.size() >= 16 && std::memcmp(b.data(), g.data(), 16) == 0;
}

std::uint32_t ReadField(ByteReader& r, std::uint32_t type) {
    switch (type) {
    case 1:
        return r.U8();
    case 2:
        return r.Le16();
    case 3:
        return r.Le32();
    default:
        return 0;
    }
}

}  // namespace

std::uint32_t AsfDemuxer::OpenSourceFile(const char* name) {
    if (!name) return kErrParameter;
    Stop();
    if (!m_sink) return kErrHandle;
    if (!m_file.Open(name, RemuxerFileMode::kRead)) return kErrFile;
    std::int64_t size = m_file.Size();
    m_fileSize = size > 0 ? std::uint64_t(size) : 0;
    std::uint32_t code = ReadHeader();
    if (code != kOk) {
        Stop();
        return code;
    }
    m_packet.assign(m_packetSize, 0);
    m_object.reserve(m_video.number != 0 ? 64 * 1024 : 4 * 1024);
    m_state = kStateRunning;
    m_stopEvent.Reset();
    if (!m_reader.Start([this] { ReadLoop(); })) {
        Stop();
        return kErrNoMemory;
    }
    return kOk;
}

std::uint32_t AsfDemuxer::Stop() {
    m_state = kStateStopped;
    m_stopEvent.Set();
    m_reader.Join();
    m_file.Close();
    m_fileSize = m_dataStart = m_dataEnd = 0;
    m_durationMs = m_packetSize = m_totalPackets = m_width = m_height = 0;
    m_h264 = false;
    m_parameterSets.clear();
    m_frame.Release();
    m_video = {};
    m_audio = {};
    m_packet.clear();
    m_object.clear();
    m_info = {};
    m_finished = false;
    return kOk;
}

std::uint32_t AsfDemuxer::GetProgress(std::uint32_t* percent) {
    if (!percent) return kErrParameter;
    if (m_state.load() == kStateStopped) return kErrStopped;
    *percent = kNoProgress;
    return kErrUnsupported;
}

std::uint32_t AsfDemuxer::ReadHeader() {
    std::uint8_t head[kObjectHeader + 6];
    if (m_file.ReadAt(0, head, sizeof(head)) != kOk) return kErrFile;
    Bytes h(head, sizeof(head));
    std::uint64_t headerSize = Le64(h, 16);
    if (!Is(h, kHeaderObject) || headerSize < kMinHeaderObject || headerSize > m_fileSize ||
        headerSize > kMaxHeaderObject)
        return kErrFile;
    std::vector<std::uint8_t> header(static_cast<std::size_t>(headerSize));
    if (m_file.ReadAt(0, header.data(), header.size()) != kOk) return kErrFile;
    std::uint32_t code = ReadHeaderObjects(Bytes(header.data(), header.size()).subspan(kMinHeaderObject));
    if (code != kOk) return code;
    std::uint8_t data[kMinDataObject];
    if (headerSize + kMinDataObject > m_fileSize ||
        m_file.ReadAt(std::int64_t(headerSize), data, sizeof(data)) != kOk)
        return kErrFile;
    Bytes d(data, sizeof(data));
    std::uint64_t dataSize = Le64(d, 16);
    if (!Is(d, kDataObject) || dataSize < kMinDataObject) return kErrFile;
    m_dataEnd = std::min(headerSize + dataSize, m_fileSize);
    m_totalPackets = Le32(d, 40);
    m_dataStart = headerSize + kMinDataObject;
    if (m_packetSize == 0 || m_packetSize > m_fileSize) return kErrFile;
    return kOk;
}

std::uint32_t AsfDemuxer::ReadHeaderObjects(Bytes body) {
    while (body.size() >= kObjectHeader) {
        std::uint64_t size = Le64(body, 16);
        if (size < kObjectHeader || size > body.size()) return kErrFile;
        Bytes object = body.first(std::size_t(size));
        if (Is(object, kFileProperties))
            ReadFileProperties(object.subspan(kObjectHeader));
        else if (Is(object, kStreamProperties))
            ReadStreamProperties(object.subspan(kObjectHeader));
        body = body.subspan(std::size_t(size));
    }
    return kOk;
}

void AsfDemuxer::ReadFileProperties(Bytes b) {
    // File ID 16, file size 8, creation 8, packets 8, play 8, send 8, preroll 8, flags 4,
    // minimum packet 4, maximum packet 4, maximum bit rate 4.
    std::uint32_t low = Le32(b, 40), high = Le32(b, 44);
    std::uint32_t preroll = Le32(b, 56);
    std::uint64_t duration = std::uint64_t(low / k100nsPerMs) + std::uint64_t(high) * kDurationHighMs;
    m_durationMs = std::uint32_t(duration > preroll ? duration - preroll : 0);
    m_packetSize = Le32(b, 72);
}

void AsfDemuxer::ReadStreamProperties(Bytes b) {
    ByteReader r(b);
    Bytes type = r.Take(16);
    r.Skip(16 + 8);
    std::uint32_t specificLength = r.Le32();
    r.Le32();
    std::uint32_t number = r.Le16() & 0x7F;
    r.Skip(4);
    Bytes specific = r.Take(specificLength);
    if (!r.Ok()) return;
    bool audio = std::memcmp(type.data(), kAudioMediaPrefix, sizeof(kAudioMediaPrefix)) == 0;
    if (audio) {
        if (m_audio.number == 0) m_audio.number = number;
        return;
    }
    if (m_video.number != 0) return;
    m_video.number = number;
    m_width = Le32(specific, 0);
    m_height = Le32(specific, 4);
    if (specific.size() < kVideoFormat + kBitmapHeader) return;
    std::uint32_t fourcc = Le32(specific, kVideoFormat + kBitmapCompression);
    m_h264 = std::find(std::begin(kH264Fourccs), std::end(kH264Fourccs), fourcc) != std::end(kH264Fourccs);
    std::size_t formatSize = Le16(specific, kVideoFormatSize);
    if (!m_h264 || formatSize <= kBitmapHeader || kVideoFormat + formatSize > specific.size()) return;
    // Only parameter sets in start-code form are handed on.
    Bytes extra = specific.subspan(kVideoFormat + kBitmapHeader, formatSize - kBitmapHeader);
    if (HoldsH264Sps(extra)) m_parameterSets.assign(extra.begin(), extra.end());
}

std::uint32_t AsfDemuxer::ReadPacket(std::uint32_t stream, std::int64_t index, std::vector<Payload>& out) {
    out.clear();
    std::uint64_t at = m_dataStart + std::uint64_t(index) * m_packetSize;
    if (at + m_packetSize > m_dataEnd) return kErrStopped;
    if (m_file.ReadAt(std::int64_t(at), m_packet.data(), m_packetSize) != kOk) return kErrFile;
    ByteReader r(Bytes(m_packet.data(), m_packet.size()));
    std::uint32_t first = r.U8();
    if (first & 0x80) {
        r.Skip(first & 0x0F);
        first = r.U8();
    }
    std::uint32_t lengthFlags = first, properties = r.U8();
    bool multiple = lengthFlags & 1;
    ReadField(r, (lengthFlags >> 5) & 3);  // packet length
    ReadField(r, (lengthFlags >> 1) & 3);  // sequence
    std::uint32_t padding = ReadField(r, (lengthFlags >> 3) & 3);
    r.Skip(6);  // send time and duration
    std::uint32_t count = 1, lengthType = 0;
    if (multiple) {
        std::uint32_t flags = r.U8();
        count = flags & 0x3F;
        lengthType = flags >> 6;
    }
    for (std::uint32_t i = 0; i < count && r.Ok(); ++i) {
        std::uint32_t streamByte = r.U8();
        ReadField(r, (properties >> 4) & 3);  // object number
        Payload p;
        p.offset = ReadField(r, (properties >> 2) & 3);
        std::uint32_t replicated = ReadField(r, properties & 3);
        bool compressed = replicated == 1;
        if (replicated >= 8) {
            Bytes rep = r.Take(replicated);
            p.objectSize = Le32(rep, 0);
            p.time = Le32(rep, 4);
        } else if (compressed) {
            r.U8();  // time delta
        } else {
            return kErrFile;
        }
        std::size_t length;
        if (multiple) {
            length = ReadField(r, lengthType);
        } else {
            if (r.Remaining() < padding) return kErrFile;
            length = r.Remaining() - padding;
        }
        std::size_t dataAt = r.Position();
        if (!r.Skip(length)) return kErrFile;
        if ((streamByte & 0x7F) != stream || compressed) continue;
        p.key = streamByte & 0x80;
        p.length = std::uint32_t(length);
        p.fileOffset = at + dataAt;
        out.push_back(p);
    }
    return r.Ok() ? kOk : kErrFile;
}

bool AsfDemuxer::PeekNextTime(const Stream& s, std::uint32_t& time) {
    std::vector<Payload> list = s.payloads;
    std::size_t next = s.next;
    for (std::int64_t packet = s.packet;;) {
        for (; next < list.size(); ++next)
            if (list[next].offset == 0) {
                time = list[next].time;
                return true;
            }
        if (++packet >= std::int64_t(m_totalPackets) || ReadPacket(s.number, packet, list) != kOk)
            return false;
        next = 0;
    }
}

std::uint32_t AsfDemuxer::NextObject(Stream& s, std::uint32_t& size, RemuxerFrameInfo& info) {
    bool started = false;
    std::uint32_t collected = 0;
    for (;;) {
        if (s.next >= s.payloads.size()) {
            if (m_totalPackets > 0 && s.packet + 1 >= std::int64_t(m_totalPackets)) {
                if (started) break;
                return kErrStopped;
            }
            std::uint32_t code = ReadPacket(s.number, ++s.packet, s.payloads);
            s.next = 0;
            if (code == kErrStopped && started) break;
            if (code != kOk) return code;
            continue;
        }
        const Payload& p = s.payloads[s.next];
        if (!started) {
            ++s.next;
            if (p.offset != 0) continue;  // the rest of an object that began earlier
            if (p.objectSize == 0 || p.objectSize > m_fileSize) return kErrFile;
            started = true;
            size = p.objectSize;
            info.frameType = p.key ? kFrameI : kFrameP;
            info.timeStamp = p.time;
            m_object.resize(size);
        } else {
            if (p.time != info.timeStamp || collected >= size) break;
            ++s.next;
        }
        if (std::uint64_t(p.offset) + p.length > size) return kErrFile;
        if (m_file.ReadAt(std::int64_t(p.fileOffset), m_object.data() + p.offset, p.length) != kOk)
            return kErrFile;
        collected += p.length;
        if (collected >= size) break;
    }
    std::uint32_t nextTime = 0;
    info.frameInterval = PeekNextTime(s, nextTime)
                             ? float(std::int64_t(nextTime) - std::int64_t(info.timeStamp))
                             : float(std::int64_t(m_durationMs) - std::int64_t(info.timeStamp));
    return kOk;
}

std::uint32_t AsfDemuxer::HandOn(Stream& s, std::uint32_t frameType) {
    if (s.number == 0 || s.ended) return kOk;
    std::uint32_t size = 0;
    std::uint32_t code = NextObject(s, size, m_info);
    if (code == kErrStopped) {
        s.ended = true;
        return kOk;
    }
    if (code != kOk) return code;
    if (frameType == kFrameAudio) m_info.frameType = kFrameAudio;
    m_info.frameNumber = ++s.objects;
    m_info.width = m_width;
    m_info.height = m_height;
    if (!m_sink) return kErrState;
    Bytes object(m_object.data(), size);
    if (frameType == kFrameAudio || !m_h264) return m_sink->InputFrame(object, m_info);
    if (!NormaliseH264(object, m_info.frameType == kFrameI)) return kErrNoMemory;
    return m_sink->InputFrame(m_frame.View(), m_info);
}

bool AsfDemuxer::NormaliseH264(Bytes object, bool key) {
    bool withSets = key && !m_parameterSets.empty() && !HoldsH264Sps(object);
    Bytes sets = withSets ? Bytes(m_parameterSets.data(), m_parameterSets.size()) : Bytes{};
    // Each widened start code takes one byte more, and a unit is at least four bytes long.
    std::size_t need = 2 * (sets.size() + object.size()) / 4 + sets.size() + object.size() + 8;
    if (m_frame.Capacity() < need && !m_frame.Allocate(std::max(need, 2 * m_frame.Capacity()))) return false;
    m_frame.Clear();
    return AppendWidenedH264(sets, m_frame) && AppendWidenedH264(object, m_frame);
}

void AsfDemuxer::ReadLoop() {
    while (m_state.load() != kStateStopped) {
        bool videoDone = m_video.number == 0 || m_video.ended;
        bool audioDone = m_audio.number == 0 || m_audio.ended;
        if (videoDone && audioDone) {
            m_finished = true;
            if (m_stopEvent.WaitFor(kIdleWait)) return;
            continue;
        }
        if (HandOn(m_video, kFrameI) != kOk) break;
        if (m_state.load() == kStateStopped) break;
        if (HandOn(m_audio, kFrameAudio) != kOk) break;
    }
    m_finished = true;
}

}  // namespace streamconv
