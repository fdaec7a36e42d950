// A heap buffer of fixed capacity allocated once, with a fill length. Appends that would pass
// the capacity take nothing and say so. The buffer starts on a 64-byte boundary: reads into it
// and copies out of it run at full speed.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>

namespace streamconv {

class FixedBuffer {
public:
    FixedBuffer() = default;

    // Allocates the buffer; false when there is no memory.
    bool Allocate(std::size_t capacity) {
        m_data.reset(static_cast<std::uint8_t*>(::operator new[](capacity, kAlignment, std::nothrow)));
        m_capacity = m_data ? capacity : 0;
        m_size = 0;
        return m_data != nullptr;
    }
    void Release() {
        m_data.reset();
        m_capacity = m_size = 0;
    }

    bool Allocated() const { return m_data != nullptr; }
    std::uint8_t* Data() { return m_data.get(); }
    const std::uint8_t* Data() const { return m_data.get(); }
    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_capacity; }
    std::size_t Room() const { return m_capacity - m_size; }
    bool Empty() const { return m_size == 0; }
    std::span<std::uint8_t> Span() { return {m_data.get(), m_size}; }
    std::span<const std::uint8_t> View() const { return {m_data.get(), m_size}; }

    void Clear() { m_size = 0; }
    void Resize(std::size_t size) { m_size = size <= m_capacity ? size : m_capacity; }

    bool Append(std::span<const std::uint8_t> bytes) {
        if (bytes.size() > m_capacity - m_size) return false;
        if (!bytes.empty()) std::memcpy(m_data.get() + m_size, bytes.data(), bytes.size());
        m_size += bytes.size();
        return true;
    }
    bool AppendByte(std::uint8_t b) {
        if (m_size >= m_capacity) return false;
        m_data[m_size++] = b;
        return true;
    }
    // Drops the first n bytes, moving the rest to the front.
    void Consume(std::size_t n) {
        if (n >= m_size) {
            m_size = 0;
            return;
        }
        std::memmove(m_data.get(), m_data.get() + n, m_size - n);
        m_size -= n;
    }
    // Opens a gap of n bytes at offset at (the tail moves up); false when it does not fit.
    bool Insert(std::size_t at, std::span<const std::uint8_t> bytes) {
        if (at > m_size || bytes.size() > m_capacity - m_size) return false;
        std::memmove(m_data.get() + at + bytes.size(), m_data.get() + at, m_size - at);
        if (!bytes.empty()) std::memcpy(m_data.get() + at, bytes.data(), bytes.size());
        m_size += bytes.size();
        return true;
    }

private:
    static constexpr std::align_val_t kAlignment{64};
    struct AlignedDelete {
        void operator()(std::uint8_t* p) const { ::operator delete[](p, kAlignment); }
    };

    std::unique_ptr<std::uint8_t[], AlignedDelete> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};

}  // namespace streamconv
