// The metadata block that saved recordings carry right after their 40-byte media header, in a
// short (840-byte) or long (1864-byte) form, and the readers of it. Layout (little-endian):
// length word, begin marker, the extra-metadata area (with the begin and end date-times and the
// channel masks), the table locating one key-frame index list per stream, the version byte, then
// the end marker (the long form puts 512 bytes of per-channel data before its marker).
#pragma once

#include "KeyFrameIndex.h"
#include "RecordFile.h"

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr std::size_t kMediaHeaderSize = 40;
inline constexpr std::size_t kMaxStreams = 16;

namespace meta {

inline constexpr std::size_t kShortSize = 840;
inline constexpr std::size_t kLongSize = 1864;
inline constexpr std::size_t kLengthAt = 0;
inline constexpr std::size_t kBeginMarkerAt = 4;
inline constexpr std::size_t kExtraAt = 12;
inline constexpr std::size_t kExtraSize = 564;
inline constexpr std::size_t kStartTimeAt = 108;
inline constexpr std::size_t kEndTimeAt = 132;
inline constexpr std::size_t kChanMaskAt = 168;
inline constexpr std::size_t kChanMask2At = 172;
inline constexpr std::size_t kIndexTableAt = 576;
inline constexpr std::size_t kIndexEntrySize = 12;
inline constexpr std::size_t kCarriedEnd = 768;  // 576..767 travel between the forms
inline constexpr std::size_t kVersionAt = 831;
inline constexpr std::size_t kShortEndMarkerAt = 832;
inline constexpr std::size_t kReservedAt = 832;  // long form only
inline constexpr std::size_t kReservedSize = 512;
inline constexpr std::size_t kLongEndMarkerAt = 1856;
inline constexpr char kBeginMarker[8] = "$#VEH-B";
inline constexpr char kEndMarker[8] = "$#VEH-E";

// Version byte values.
inline constexpr std::uint8_t kVersionNoIndexes = 0;
inline constexpr std::uint8_t kVersionIndexes = 1;
inline constexpr std::uint8_t kVersionLong = 2;

}  // namespace meta

using ShortMetaBlock = std::array<std::uint8_t, meta::kShortSize>;
using LongMetaBlock = std::array<std::uint8_t, meta::kLongSize>;

struct MetaIndexEntry {
    std::uint32_t offset = 0;  // of the stream's index list in the file
    std::uint32_t size = 0;    // in bytes, a multiple of 48
    std::uint8_t stream = 0;
    std::uint8_t present = 0;  // 1 when the list was written
};

MetaIndexEntry GetMetaIndexEntry(std::span<const std::uint8_t> block, std::size_t i);
void SetMetaIndexEntry(std::span<std::uint8_t> block, std::size_t i, const MetaIndexEntry& entry);
// Six u32 words (year, month, day, hour, minute, second) at a block offset.
void StoreMetaTime(std::span<std::uint8_t> block, std::size_t at, const KeyFrameDateTime& time);
KeyFrameDateTime LoadMetaTime(std::span<const std::uint8_t> block, std::size_t at);
// Writes the length word and both markers of a block of either size.
void StampMetaBlock(std::span<std::uint8_t> block);
// The empty block a new file carries until its indexes are written.
void MakeMetaPlaceholder(std::span<std::uint8_t> block);
// True when the begin marker and the end marker of a block of this size are in place.
bool MetaMarkersInPlace(std::span<const std::uint8_t> block);

// Reads the index list an entry locates: 0, or the error: 5007 when the entry names no stream of
// 0..15, lies outside the file or cannot be read whole; 41 without memory.
std::uint32_t ReadIndexList(CRecordFile& file, const MetaIndexEntry& entry, std::vector<std::uint8_t>& list);

// One form of the block into the other: the target is rebuilt from the carried bytes. 1, or 0
// with 17 for a missing block.
BOOL MetaBlockToShort(const std::uint8_t* longForm, std::uint8_t* shortForm);
BOOL MetaBlockToLong(const std::uint8_t* shortForm, std::uint8_t* longForm);

// Reads a file's short block: TRUE with both markers in place; else FALSE with 17, 35 or 5005.
BOOL VehMetaBlockFind(const char* fileName, ShortMetaBlock* block);
// Reads either form of a file's block into the long form: TRUE, or FALSE with 17, 35 or 5005,
// or FALSE with the last error unchanged for a block of unknown form.
BOOL ReadMetaBlockEx(const char* fileName, LongMetaBlock* block);
// Copies the extra-metadata area (564 bytes) of a file's block: TRUE, or FALSE as above.
BOOL GetExtraMetaDataFromFile(const char* fileName, std::uint8_t* out);
// Loads each present index list i of the file into indexes[i]: TRUE, or FALSE (41, 5007; the
// other failures leave the last error of the block reader).
BOOL CopyPlayerIdxFromLocalFile(const char* fileName, KeyFrameIndex (&indexes)[kMaxStreams]);
