/*
 * Builds the ASF header object, data object header and simple index as byte vectors with
 * low-byte-first numbers. The header and index builders append a GUID and a zero size through Out,
 * add the fields, and let CloseObject count the bytes and overwrite that size. Objects nested in
 * the header must be closed before the header itself, whose size spans them. The data object
 * differs: its packets lie outside the vector, so the caller supplies the size.
 */
#include "mux_asf/AsfObjects.h"

#include <array>

namespace streamconv {

namespace {

using Guid = std::array<std::uint8_t, 16>;

// GUID text fields: the first three are stored little-endian, the last eight bytes as written.
constexpr Guid MakeGuid(std::uint32_t a, std::uint16_t b, std::uint16_t c, std::uint64_t d) {
    // a, b and c are stored low byte first and d high byte first: kHeaderObject begins 30 26 B2 75
    // 8E 66 CF 11 and ends A6 D9 00 AA 00 62 CE 6C.
    Guid g{};
    for (int i = 0; i < 4; ++i) g[i] = std::uint8_t(a >> (8 * i));
    g[4] = std::uint8_t(b);
    g[5] = std::uint8_t(b >> 8);
    g[6] = std::uint8_t(c);
    g[7] = std::uint8_t(c >> 8);
    for (int i = 0; i < 8; ++i) g[8 + i] = std::uint8_t(d >> (8 * (7 - i)));
    return g;
}

constexpr Guid kHeaderObject = MakeGuid(0x75B22630, 0x668E, 0x11CF, 0xA6D900AA0062CE6Cull);
constexpr Guid kDataObject = MakeGuid(0x75B22636, 0x668E, 0x11CF, 0xA6D900AA0062CE6Cull);
constexpr Guid kSimpleIndexObject = MakeGuid(0x33000890, 0xE5B1, 0x11CF, 0x89F400A0C90349CBull);
constexpr Guid kFilePropertiesObject = MakeGuid(0x8CABDCA1, 0xA947, 0x11CF, 0x8EE400C00C205365ull);
constexpr Guid kStreamPropertiesObject = MakeGuid(0xB7DC0791, 0xA9B7, 0x11CF, 0x8EE600C00C205365ull);
constexpr Guid kHeaderExtensionObject = MakeGuid(0x5FBF03B5, 0xA92E, 0x11CF, 0x8EE300C00C205365ull);
constexpr Guid kReserved1 = MakeGuid(0xABD3D211, 0xA9BA, 0x11CF, 0x8EE600C00C205365ull);
constexpr Guid kAudioMedia = MakeGuid(0xF8699E40, 0x5B4D, 0x11CF, 0xA8FD00805F5C442Bull);
constexpr Guid kVideoMedia = MakeGuid(0xBC19EFC0, 0x5B4D, 0x11CF, 0xA8FD00805F5C442Bull);
constexpr Guid kNoErrorCorrection = MakeGuid(0x20FB5700, 0x5B55, 0x11CF, 0xA8FD00805F5C442Bull);
constexpr Guid kAudioSpread = MakeGuid(0xBFC3CD50, 0x618F, 0x11CF, 0x8BB200AA00B4E220ull);

constexpr std::uint64_t kHundredNsPerMs = 10000;
constexpr std::uint32_t kBroadcastFlag = 1;
constexpr std::uint16_t kHeaderExtensionReserved2 = 6;
constexpr std::uint16_t kDataObjectReserved = 0x0101;

class Out {
public:
    explicit Out(AsfBytes& b) : m_b(b) {}
    void Put(const Guid& g) { m_b.insert(m_b.end(), g.begin(), g.end()); }
    void U8(std::uint32_t v) { m_b.push_back(std::uint8_t(v)); }
    void U16(std::uint32_t v) { Le(v, 2); }
    void U32(std::uint32_t v) { Le(v, 4); }
    void U64(std::uint64_t v) { Le(v, 8); }
    void Zeros(std::size_t n) { m_b.insert(m_b.end(), n, 0); }
    std::size_t Size() const { return m_b.size(); }
    // Writes the 64-bit object size of the object that began at start.
    void CloseObject(std::size_t start) {
        // The size field follows the 16-byte GUID and counts both the GUID and itself, so the
        // header extension, with 22 bytes after those 24, gets 46.
        std::uint64_t size = m_b.size() - start;
        for (int i = 0; i < 8; ++i) m_b[start + 16 + std::size_t(i)] = std::uint8_t(size >> (8 * i));
    }

private:
    void Le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) m_b.push_back(std::uint8_t(v >> (8 * i)));
    }
    AsfBytes& m_b;
};

// Writes only the fixed 78 bytes. The caller must append exactly typeLength plus errorLength bytes
// and then close the object, or a reader would misplace what follows.
void StreamProperties(Out& o, const Guid& type, const Guid& errorCorrection, std::uint32_t typeLength,
                      std::uint32_t errorLength, std::uint32_t streamNumber) {
    o.Put(kStreamPropertiesObject);
    o.U64(0);
    o.Put(type);
    o.Put(errorCorrection);
    o.U64(0);  // time offset
    o.U32(typeLength);
    o.U32(errorLength);
    o.U16(streamNumber);
    o.U32(0);
}

}  // namespace

// The length depends only on which streams are present, not on their values: 413 bytes with both,
// 309 with video alone. A header rebuilt with final totals therefore fits exactly over an earlier
// one.
AsfBytes AsfHeaderObject(const AsfFileValues& file, const AsfVideoValues& video,
                         const AsfAudioValues& audio) {
    AsfBytes b;
    Out o(b);
    std::uint32_t streams = (video.streamNumber ? 1 : 0) + (audio.streamNumber ? 1 : 0);
    o.Put(kHeaderObject);
    o.U64(0);
    // File properties and the header extension are always present, so two streams give a count of
    // 4.
    o.U32(2 + streams);
    o.U8(1);
    o.U8(2);

    std::size_t at = o.Size();
    o.Put(kFilePropertiesObject);
    o.U64(0);
    o.Zeros(16);  // file ID
    o.U64(file.fileSize);
    o.U64(0);  // creation date
    o.U64(file.dataPackets);
    // Play time includes the preroll and the send time below does not: 10000 ms gives 130000000
    // and 100000000 units of 100 ns.
    o.U64((file.durationMs + kAsfPrerollMs) * kHundredNsPerMs);
    o.U64(file.durationMs * kHundredNsPerMs);
    o.U64(kAsfPrerollMs);
    o.U32(kBroadcastFlag);
    o.U32(file.packetSize);
    o.U32(file.packetSize);
    o.U32(file.maxBitRate);
    o.CloseObject(at);

    at = o.Size();
    o.Put(kHeaderExtensionObject);
    o.U64(0);
    o.Put(kReserved1);
    o.U16(kHeaderExtensionReserved2);
    o.U32(0);
    o.CloseObject(at);

    if (video.streamNumber) {
        at = o.Size();
        // The 51 type bytes are 11 for the picture size, a flag byte and a length, then the
        // 40-byte bitmap header.
        StreamProperties(o, kVideoMedia, kNoErrorCorrection, 51, 0, video.streamNumber);
        o.U32(video.width);
        o.U32(video.height);
        o.U8(2);
        o.U16(40);
        o.U32(40);
        o.U32(video.width);
        o.U32(video.height);
        o.U16(1);
        o.U16(24);
        o.U32(video.fourcc);
        o.Zeros(20);  // image size and four zero words
        o.CloseObject(at);
    }
    if (audio.streamNumber) {
        at = o.Size();
        // An 18-byte wave format is followed by 8 bytes of audio spread data.
        StreamProperties(o, kAudioMedia, kAudioSpread, 18, 8, audio.streamNumber);
        o.U16(audio.formatTag);
        o.U16(audio.channels);
        o.U32(audio.sampleRate);
        o.U32(audio.bitRate / 8);
        o.U16(audio.blockAlign);
        o.U16(audio.bitsPerSample);
        o.U16(0);
        o.U8(1);  // span
        o.U16(audio.blockAlign);
        o.U16(audio.blockAlign);
        o.U16(1);  // silence data length
        o.U8(0);
        o.CloseObject(at);
    }
    o.CloseObject(0);
    return b;
}

// The result is 50 bytes, as kAsfDataObjectHeaderSize says; objectSize has to count them along
// with the packets.
AsfBytes AsfDataObjectHeader(std::uint64_t objectSize, std::uint64_t packets) {
    AsfBytes b;
    Out o(b);
    o.Put(kDataObject);
    o.U64(objectSize);
    o.Zeros(16);
    o.U64(packets);
    o.U16(kDataObjectReserved);
    return b;
}

AsfBytes AsfSimpleIndexObject(const std::vector<AsfIndexEntry>& entries, std::uint32_t intervalMs,
                              std::uint32_t maxCount) {
    AsfBytes b;
    Out o(b);
    o.Put(kSimpleIndexObject);
    o.U64(0);
    o.Zeros(16);
    o.U64(std::uint64_t(intervalMs) * kHundredNsPerMs);
    o.U32(maxCount);
    o.U32(std::uint32_t(entries.size()));
    // Each entry adds 6 bytes to the 56 fixed ones, so 10 entries make an object of 116 bytes.
    for (const AsfIndexEntry& e : entries) {
        o.U32(e.packet);
        o.U16(e.count);
    }
    o.CloseObject(0);
    return b;
}

}  // namespace streamconv
