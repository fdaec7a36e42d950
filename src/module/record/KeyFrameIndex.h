// The key-frame index of one video stream of a recording: for each key frame its file offset,
// stream time stamp, frame number and wall-clock time. Entries are appended in arrival order into
// blocks allocated when first needed, so an entry never moves while the index lives; the capacity
// is fixed. Indexes are stored in files as runs of 48-byte little-endian records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

inline constexpr std::size_t kKeyFrameRecordSize = 48;
inline constexpr std::size_t kKeyFrameBlockEntries = 500;
inline constexpr std::size_t kKeyFrameIndexCapacity = 100 * kKeyFrameBlockEntries;

// Wall-clock time of a key frame as the stream's map descriptor carries it.
struct KeyFrameDateTime {
    std::uint32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The stored form of one entry.
struct KeyFrameIndexRecord {
    std::uint64_t fileOffset = 0;  // of the key frame's pack in the recorded file
    std::uint32_t timeStampMs = 0;
    std::uint32_t frameNo = 0;
    KeyFrameDateTime time;
    std::uint32_t calendarSeconds = 0;  // the same time as seconds since 1970, taken as local time

    void Store(std::span<std::uint8_t, kKeyFrameRecordSize> out) const;
    static KeyFrameIndexRecord Load(std::span<const std::uint8_t, kKeyFrameRecordSize> in);
};

// An entry in memory: the record and five words the index carries without reading them.
struct KeyFrameIndexEntry {
    KeyFrameIndexRecord record;
    std::uint32_t carried[5] = {};
};

class KeyFrameIndex {
public:
    KeyFrameIndex() = default;
    KeyFrameIndex(const KeyFrameIndex&) = delete;
    KeyFrameIndex& operator=(const KeyFrameIndex&) = delete;

    void Clear();
    // The next free slot, or null when the index is full or memory is short. The slot is not
    // counted until AddNode; two calls without AddNode give the same slot.
    KeyFrameIndexEntry* GetSpareNode();
    // Appends the slot GetSpareNode gave; 0 for null or a foreign pointer, else 1.
    int AddNode(KeyFrameIndexEntry* entry);

    std::size_t GetNodeCount() const { return m_count; }
    // Entry i in append order (i below the count).
    const KeyFrameIndexEntry& At(std::size_t i) const {
        return m_blocks[i / kKeyFrameBlockEntries][i % kKeyFrameBlockEntries];
    }
    const KeyFrameIndexEntry* GetHeadNode() const { return m_count ? &At(0) : nullptr; }
    const KeyFrameIndexEntry* GetLastNode() const { return m_count ? &At(m_count - 1) : nullptr; }

    std::uint64_t GetExportSize() const { return std::uint64_t{m_count} * kKeyFrameRecordSize; }
    // Writes every record in order; 0 when out is smaller than GetExportSize, else 1.
    int ExportNodes(std::span<std::uint8_t> out) const;
    // Appends size / 48 records (a shorter tail is ignored); 0 when a slot cannot be had (the
    // records before it stay), else 1.
    int ImportNodes(std::span<const std::uint8_t> in);

    // Floor lookups: the last entry whose field is at most the key.
    // Frame number: before the first entry gives the first entry; empty gives null.
    const KeyFrameIndexEntry* FindByFrameNo(std::uint32_t key) const;
    // Time stamp: a key below 30, or one before the first entry, gives the first entry.
    const KeyFrameIndexEntry* FindByTimeStamp(std::uint32_t key) const;
    // File offset: a key outside the first and last offsets gives null.
    const KeyFrameIndexEntry* FindByOffset(std::uint32_t key) const;

private:
    template <typename Field>
    const KeyFrameIndexEntry* Floor(std::uint64_t key, Field field) const;

    std::vector<std::unique_ptr<KeyFrameIndexEntry[]>> m_blocks;
    std::size_t m_count = 0;
};
