#include "KeyFrameIndex.h"

#include <zrt/ZrtBytes.h>

#include <new>

namespace {

constexpr std::uint32_t kSmallTimeStamp = 30;

}  // namespace

void KeyFrameIndexRecord::Store(std::span<std::uint8_t, kKeyFrameRecordSize> out) const {
    std::uint8_t* p = out.data();
    zrt::StoreU64Le(p, fileOffset);
    zrt::StoreU32Le(p + 8, timeStampMs);
    zrt::StoreU32Le(p + 12, frameNo);
    const std::uint32_t words[] = {time.year,   time.month,  time.day,         time.hour,
                                   time.minute, time.second, time.millisecond, calendarSeconds};
    for (std::size_t i = 0; i < std::size(words); ++i) zrt::StoreU32Le(p + 16 + 4 * i, words[i]);
}

KeyFrameIndexRecord KeyFrameIndexRecord::Load(std::span<const std::uint8_t, kKeyFrameRecordSize> in) {
    const std::uint8_t* p = in.data();
    KeyFrameIndexRecord r;
    r.fileOffset = zrt::LoadU64Le(p);
    r.timeStampMs = zrt::LoadU32Le(p + 8);
    r.frameNo = zrt::LoadU32Le(p + 12);
    std::uint32_t* words[] = {&r.time.year,   &r.time.month,  &r.time.day,         &r.time.hour,
                              &r.time.minute, &r.time.second, &r.time.millisecond, &r.calendarSeconds};
    for (std::size_t i = 0; i < std::size(words); ++i) *words[i] = zrt::LoadU32Le(p + 16 + 4 * i);
    return r;
}

void KeyFrameIndex::Clear() {
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_count = 0;
}

KeyFrameIndexEntry* KeyFrameIndex::GetSpareNode() {
    if (m_count >= kKeyFrameIndexCapacity) return nullptr;
    const std::size_t block = m_count / kKeyFrameBlockEntries;
    if (block == m_blocks.size()) {
        try {
            m_blocks.emplace_back(new KeyFrameIndexEntry[kKeyFrameBlockEntries]());
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    KeyFrameIndexEntry* slot = &m_blocks[block][m_count % kKeyFrameBlockEntries];
    *slot = KeyFrameIndexEntry{};
    return slot;
}

int KeyFrameIndex::AddNode(KeyFrameIndexEntry* entry) {
    if (!entry || m_count >= kKeyFrameIndexCapacity || m_count / kKeyFrameBlockEntries >= m_blocks.size() ||
        entry != &m_blocks[m_count / kKeyFrameBlockEntries][m_count % kKeyFrameBlockEntries])
        return 0;
    ++m_count;
    return 1;
}

int KeyFrameIndex::ExportNodes(std::span<std::uint8_t> out) const {
    if (out.size() < GetExportSize()) return 0;
    for (std::size_t i = 0; i < m_count; ++i)
        At(i).record.Store(out.subspan(i * kKeyFrameRecordSize).first<kKeyFrameRecordSize>());
    return 1;
}

int KeyFrameIndex::ImportNodes(std::span<const std::uint8_t> in) {
    for (std::size_t at = 0; in.size() - at >= kKeyFrameRecordSize; at += kKeyFrameRecordSize) {
        KeyFrameIndexEntry* slot = GetSpareNode();
        if (!slot) return 0;
        slot->record = KeyFrameIndexRecord::Load(in.subspan(at).first<kKeyFrameRecordSize>());
        AddNode(slot);
    }
    return 1;
}

template <typename Field>
const KeyFrameIndexEntry* KeyFrameIndex::Floor(std::uint64_t key, Field field) const {
    // Entries arrive in stream order, so each field rises along the list: find the first entry
    // above the key and take the one before it.
    std::size_t low = 0, high = m_count;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (field(At(mid)) <= key)
            low = mid + 1;
        else
            high = mid;
    }
    return low == 0 ? nullptr : &At(low - 1);
}

const KeyFrameIndexEntry* KeyFrameIndex::FindByFrameNo(std::uint32_t key) const {
    if (m_count == 0) return nullptr;
    const auto* found =
        Floor(key, [](const KeyFrameIndexEntry& e) { return std::uint64_t{e.record.frameNo}; });
    return found ? found : GetHeadNode();
}

const KeyFrameIndexEntry* KeyFrameIndex::FindByTimeStamp(std::uint32_t key) const {
    if (m_count == 0) return nullptr;
    if (key < kSmallTimeStamp) return GetHeadNode();
    const auto* found =
        Floor(key, [](const KeyFrameIndexEntry& e) { return std::uint64_t{e.record.timeStampMs}; });
    return found ? found : GetHeadNode();
}

const KeyFrameIndexEntry* KeyFrameIndex::FindByOffset(std::uint32_t key) const {
    if (m_count == 0 || key > GetLastNode()->record.fileOffset) return nullptr;
    return Floor(key, [](const KeyFrameIndexEntry& e) { return e.record.fileOffset; });
}
