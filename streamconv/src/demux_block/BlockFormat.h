// The maker's block stream: groups of a 48-byte group header and up to six blocks, each a
// 20-byte block header and its payload. Every multi-byte field is little-endian.
#pragma once

#include "common/ByteReader.h"

#include <cstdint>

namespace streamconv {

constexpr std::size_t kBlockGroupHeaderSize = 48;
constexpr std::size_t kBlockHeaderSize = 20;

// Group types and their block limits.
constexpr std::uint32_t kGroupTypeShort = 0x1000;  // up to 3 blocks; carries the resolution
constexpr std::uint32_t kGroupTypeLong = 0x1001;   // up to 6 blocks
constexpr std::uint32_t kCountBase = 0x1000;       // count and rate fields are 0x1000 + value

// Block types.
constexpr std::uint32_t kBlockAudio1 = 0x1001;
constexpr std::uint32_t kBlockAudio2 = 0x1002;
constexpr std::uint32_t kBlockVideoI = 0x1003;
constexpr std::uint32_t kBlockVideoP = 0x1004;
constexpr std::uint32_t kBlockVideoB = 0x1005;

// Video standards of the old-form media header.
constexpr std::uint32_t kStandardPal = 0x1001;
constexpr std::uint32_t kStandardNtsc = 0x1002;

struct BlockGroupHeader {
    std::uint32_t startWord = 0;
    std::uint32_t frameNumberBase = 0;
    std::uint32_t groupTime = 0;  // ticks of 1/64 s
    std::uint32_t groupType = 0;
    std::uint32_t countField = 0;
    std::uint32_t resolution = 0;  // code 0x1001..0x1008, or u16 width and u16 height
    std::uint32_t groupKind = 0;
    std::uint32_t rateField = 0;
    std::uint32_t millisecond = 0;
    std::uint32_t packedDateTime = 0;

    std::uint32_t BlockCount() const { return countField - kCountBase; }
};

struct BlockHeader {
    std::uint32_t type = 0;
    std::uint32_t flags = 0;
    std::uint32_t length = 0;
};

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct PackedDateTime {
    std::uint32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

BlockGroupHeader ReadBlockGroupHeader(Bytes bytes);
BlockHeader ReadBlockHeader(Bytes bytes);
PackedDateTime UnpackDateTime(std::uint32_t packed);
bool IsValidPackedDateTime(const PackedDateTime& dt);

// The picture size of a resolution field under a video standard; false when the code is
// refused for the standard or the standard is unknown. Standard 0 counts as PAL.
bool ResolvePictureSize(std::uint32_t resolution, std::uint32_t standard, PictureSize& out);
// Header checks in the format's order: start word, type, block count, group kind, and for
// short groups the resolution (into size).
bool IsValidGroupHeader(const BlockGroupHeader& group, std::uint32_t standard, PictureSize& size);
// Largest payload of a block type; false for a type the format does not know.
bool BlockPayloadLimit(std::uint32_t type, const PictureSize& size, std::uint64_t& limit);

}  // namespace streamconv
