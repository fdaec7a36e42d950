// The ASF objects that the multiplexer writes, each built into a byte vector from named
// values; GUIDs as the published ASF format defines them.
#pragma once

#include <cstdint>
#include <vector>

namespace streamconv {

using AsfBytes = std::vector<std::uint8_t>;

constexpr std::size_t kAsfDataObjectHeaderSize = 50;
constexpr std::uint32_t kAsfPrerollMs = 3000;

struct AsfFileValues {
    std::uint64_t fileSize = 0;
    std::uint64_t dataPackets = 0;
    std::uint64_t durationMs = 0;
    std::uint32_t packetSize = 0;
    std::uint32_t maxBitRate = 0;
};

struct AsfVideoValues {
    std::uint32_t streamNumber = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t fourcc = 0;  // compression, as the four bytes read little-endian
};

struct AsfAudioValues {
    std::uint32_t streamNumber = 0;
    std::uint32_t formatTag = 0;
    std::uint32_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bitRate = 0;
    std::uint32_t blockAlign = 0;
    std::uint32_t bitsPerSample = 0;
};

// Header object with file properties, header extension and the stream properties; a stream
// number of 0 leaves that stream out.
AsfBytes AsfHeaderObject(const AsfFileValues& file, const AsfVideoValues& video, const AsfAudioValues& audio);
AsfBytes AsfDataObjectHeader(std::uint64_t objectSize, std::uint64_t packets);

struct AsfIndexEntry {
    std::uint32_t packet = 0;
    std::uint16_t count = 0;
};
AsfBytes AsfSimpleIndexObject(const std::vector<AsfIndexEntry>& entries, std::uint32_t intervalMs,
                              std::uint32_t maxCount);

}  // namespace streamconv
