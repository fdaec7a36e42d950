#include "MetaBlock.h"

#include "RecordFile.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool TextAt(std::span<const std::uint8_t> block, std::size_t at, const char (&text)[8]) {
    return zrt::RangeFits(at, sizeof text, block.size()) &&
           std::memcmp(block.data() + at, text, sizeof text) == 0;
}

std::size_t EndMarkerAt(std::size_t size) {
    return size == meta::kLongSize ? meta::kLongEndMarkerAt : meta::kShortEndMarkerAt;
}

// The form a block read from a file has, told by its length word (an unclosed download carries
// the long form with version 0), or by its version byte when the length word is neither size.
// 0 for an unknown form or a version that form does not have.
std::size_t FormOf(std::span<const std::uint8_t> block) {
    const std::uint32_t length = zrt::LoadU32Le(block.data() + meta::kLengthAt);
    const std::uint8_t version = block[meta::kVersionAt];
    const bool shortVersion = version == meta::kVersionNoIndexes || version == meta::kVersionIndexes;
    const bool longVersion = version == meta::kVersionNoIndexes || version == meta::kVersionLong;
    if (length == meta::kShortSize) return shortVersion ? meta::kShortSize : 0;
    if (length == meta::kLongSize) return longVersion ? meta::kLongSize : 0;
    if (shortVersion) return meta::kShortSize;
    return version == meta::kVersionLong ? meta::kLongSize : 0;
}

// Reads up to one long block from offset 40. The count read, or -1 with 35 when the file cannot
// be opened.
std::int64_t ReadBlockBytes(const char* fileName, std::span<std::uint8_t> out) {
    CRecordFile file;
    if (!file.OpenRead(fileName)) return Fail(DUZ_AZU_ERR_FILE_OPEN, -1);
    std::fill(out.begin(), out.end(), 0);
    if (!file.SeekTo(kMediaHeaderSize)) return 0;
    return std::max<std::int64_t>(file.ReadSome(out), 0);
}

// A block read from a file: enough bytes for its version and a begin marker; else 5005.
bool BlockStarts(std::span<const std::uint8_t> block, std::int64_t got) {
    if (got < static_cast<std::int64_t>(meta::kShortSize) ||
        !TextAt(block, meta::kBeginMarkerAt, meta::kBeginMarker)) {
        return Fail(DUZ_AZU_ERR_NO_META_DATA);
    }
    return true;
}

}  // namespace

MetaIndexEntry GetMetaIndexEntry(std::span<const std::uint8_t> block, std::size_t i) {
    const std::uint8_t* p = block.data() + meta::kIndexTableAt + i * meta::kIndexEntrySize;
    return {zrt::LoadU32Le(p), zrt::LoadU32Le(p + 4), p[8], p[9]};
}

void SetMetaIndexEntry(std::span<std::uint8_t> block, std::size_t i, const MetaIndexEntry& entry) {
    std::uint8_t* p = block.data() + meta::kIndexTableAt + i * meta::kIndexEntrySize;
    zrt::StoreU32Le(p, entry.offset);
    zrt::StoreU32Le(p + 4, entry.size);
    p[8] = entry.stream;
    p[9] = entry.present;
    p[10] = p[11] = 0;
}

void StoreMetaTime(std::span<std::uint8_t> block, std::size_t at, const KeyFrameDateTime& t) {
    const std::uint32_t words[] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    for (std::size_t i = 0; i < std::size(words); ++i) zrt::StoreU32Le(block.data() + at + 4 * i, words[i]);
}

KeyFrameDateTime LoadMetaTime(std::span<const std::uint8_t> block, std::size_t at) {
    const std::uint8_t* p = block.data() + at;
    KeyFrameDateTime t;
    t.year = zrt::LoadU32Le(p);
    t.month = zrt::LoadU32Le(p + 4);
    t.day = zrt::LoadU32Le(p + 8);
    t.hour = zrt::LoadU32Le(p + 12);
    t.minute = zrt::LoadU32Le(p + 16);
    t.second = zrt::LoadU32Le(p + 20);
    return t;
}

void StampMetaBlock(std::span<std::uint8_t> block) {
    zrt::StoreU32Le(block.data() + meta::kLengthAt, static_cast<std::uint32_t>(block.size()));
    std::memcpy(block.data() + meta::kBeginMarkerAt, meta::kBeginMarker, sizeof meta::kBeginMarker);
    std::memcpy(block.data() + EndMarkerAt(block.size()), meta::kEndMarker, sizeof meta::kEndMarker);
}

void MakeMetaPlaceholder(std::span<std::uint8_t> block) {
    std::fill(block.begin(), block.end(), 0);
    StampMetaBlock(block);
}

bool MetaMarkersInPlace(std::span<const std::uint8_t> block) {
    return TextAt(block, meta::kBeginMarkerAt, meta::kBeginMarker) &&
           TextAt(block, EndMarkerAt(block.size()), meta::kEndMarker);
}

namespace {

// The target rebuilt around the bytes the two forms carry.
void CarryMetaBlock(const std::uint8_t* from, std::span<std::uint8_t> to) {
    const std::uint8_t version = from[meta::kVersionAt];
    std::vector<std::uint8_t> carried(from + meta::kExtraAt, from + meta::kCarriedEnd);
    std::fill(to.begin(), to.end(), 0);
    std::copy(carried.begin(), carried.end(), to.begin() + meta::kExtraAt);
    to[meta::kVersionAt] = version;
    StampMetaBlock(to);
}

}  // namespace

BOOL MetaBlockToShort(const std::uint8_t* longForm, std::uint8_t* shortForm) {
    if (!shortForm || !longForm) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    CarryMetaBlock(longForm, std::span<std::uint8_t>(shortForm, meta::kShortSize));
    return 1;
}

BOOL MetaBlockToLong(const std::uint8_t* shortForm, std::uint8_t* longForm) {
    if (!shortForm || !longForm) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    CarryMetaBlock(shortForm, std::span<std::uint8_t>(longForm, meta::kLongSize));
    return 1;
}

BOOL VehMetaBlockFind(const char* fileName, ShortMetaBlock* block) {
    if (!fileName || !block) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    const std::int64_t got = ReadBlockBytes(fileName, *block);
    if (got < 0) return 0;
    if (got < static_cast<std::int64_t>(meta::kShortSize) || !MetaMarkersInPlace(*block))
        return Fail(DUZ_AZU_ERR_NO_META_DATA, 0);
    return 1;
}

BOOL ReadMetaBlockEx(const char* fileName, LongMetaBlock* block) {
    if (!fileName || !block) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    const std::int64_t got = ReadBlockBytes(fileName, *block);
    if (got < 0 || !BlockStarts(*block, got)) return 0;
    const std::size_t form = FormOf(*block);
    if (form == 0) return 0;
    if (form == meta::kShortSize) {
        if (!MetaMarkersInPlace(std::span<const std::uint8_t>(block->data(), meta::kShortSize)))
            return Fail(DUZ_AZU_ERR_NO_META_DATA, 0);
        ShortMetaBlock shortForm;
        std::copy_n(block->begin(), meta::kShortSize, shortForm.begin());
        return MetaBlockToLong(shortForm.data(), block->data());
    }
    if (got < static_cast<std::int64_t>(meta::kLongSize) || !MetaMarkersInPlace(*block))
        return Fail(DUZ_AZU_ERR_NO_META_DATA, 0);
    return 1;
}

BOOL GetExtraMetaDataFromFile(const char* fileName, std::uint8_t* out) {
    if (!fileName || !out) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    LongMetaBlock block;
    const std::int64_t got = ReadBlockBytes(fileName, block);
    if (got < 0 || !BlockStarts(block, got)) return 0;
    const std::size_t form = FormOf(block);
    if (form == 0) return 0;
    // The long form is returned without looking at its end marker.
    if (form == meta::kShortSize &&
        !MetaMarkersInPlace(std::span<const std::uint8_t>(block.data(), meta::kShortSize))) {
        return Fail(DUZ_AZU_ERR_NO_META_DATA, 0);
    }
    std::copy_n(block.begin() + meta::kExtraAt, meta::kExtraSize, out);
    return 1;
}

std::uint32_t ReadIndexList(CRecordFile& file, const MetaIndexEntry& entry, std::vector<std::uint8_t>& list) {
    const std::int64_t fileSize = file.Size();
    // A table pointing at another stream or past the file's end is not followed.
    if (entry.stream >= kMaxStreams || fileSize < 0 ||
        !zrt::RangeFits(entry.offset, entry.size, static_cast<std::uint64_t>(fileSize)))
        return DUZ_AZU_ERR_NO_INDEX_DATA;
    try {
        list.resize(entry.size);
    } catch (const std::bad_alloc&) {
        return DUZ_AZU_ERR_RESOURCES;
    }
    if (!file.SeekTo(entry.offset) || !file.ReadAll(list)) return DUZ_AZU_ERR_NO_INDEX_DATA;
    return 0;
}

BOOL CopyPlayerIdxFromLocalFile(const char* fileName, KeyFrameIndex (&indexes)[kMaxStreams]) {
    CRecordFile file;
    if (!fileName || !file.OpenRead(fileName)) return 0;
    LongMetaBlock block;
    if (!ReadMetaBlockEx(fileName, &block)) {
        SDK_LOG_ERR("CopyPlayerIdxFromLocalFile INTER_GetExtraMetaData error version dismatch!\r\n");
        return 0;
    }
    if (block[meta::kVersionAt] == meta::kVersionNoIndexes) return 1;
    for (std::size_t i = 0; i < kMaxStreams; ++i) {
        const MetaIndexEntry entry = GetMetaIndexEntry(block, i);
        if (entry.present != 1) continue;
        std::vector<std::uint8_t> list;
        if (const std::uint32_t error = ReadIndexList(file, entry, list)) {
            SDK_LOG_ERR(error == DUZ_AZU_ERR_RESOURCES
                            ? "CNetVODSession::CopyPlayerIdxFromFile alloc memory failed!\r\n"
                            : "CopyPlayerIdxFromLocalFile ZRT_ReadFile error !!\r\n");
            return Fail(error, 0);
        }
        if (!indexes[i].ImportNodes(list)) return Fail(DUZ_AZU_ERR_RESOURCES, 0);
    }
    return 1;
}
