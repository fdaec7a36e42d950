// A first-in first-out ring of 600 u32 words (at most 599 held), kept either in process memory or
// in a block shared with other processes. Head and tail are read back from that memory on every
// operation and checked, so a damaged shared block can make the ring look empty but never make it
// read or write outside its words.
#pragma once

#include <zrt/ZrtMutex.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rtsp {

class IndexRingView {
public:
    static constexpr std::uint32_t kEntries = 600;
    // Head, tail, then the entries; each word little-endian.
    static constexpr std::size_t kBytes = (2 + kEntries) * 4;

    explicit IndexRingView(std::span<std::uint8_t> words) : m_words(words) {}

    std::uint32_t Count() const;
    bool Push(std::uint32_t value);
    // The oldest entry, or false when the ring is empty (or its indexes are damaged).
    bool Front(std::uint32_t& value) const;
    void Pop();
    void Clear();

private:
    bool Indexes(std::uint32_t& head, std::uint32_t& tail) const;
    std::uint32_t Word(std::size_t index) const;
    void SetWord(std::size_t index, std::uint32_t value);

    std::span<std::uint8_t> m_words;
};

// The ring in process memory with its own lock; every operation takes the lock.
class IndexRing {
public:
    static constexpr std::uint32_t kCapacity = IndexRingView::kEntries - 1;

    std::uint32_t Count();
    bool Push(std::uint32_t value);
    // The oldest entry, or 0 when empty.
    std::uint32_t Front();
    void Pop();
    void Clear();

private:
    IndexRingView View() { return IndexRingView(m_storage); }

    CZrtMutex m_lock;
    std::array<std::uint8_t, IndexRingView::kBytes> m_storage{};
};

}  // namespace rtsp
