#include "RecordRing.h"

#include <algorithm>
#include <cstring>
#include <new>

bool CRecordRing::Allocate(std::uint32_t capacity) {
    try {
        m_bytes.assign(capacity, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CRecordRing::Put(const std::uint8_t* data, std::uint32_t size) {
    const auto capacity = static_cast<std::uint32_t>(m_bytes.size());
    const std::uint32_t tail = static_cast<std::uint32_t>((std::uint64_t{m_head} + m_used) % capacity);
    const std::uint32_t first = std::min(size, capacity - tail);
    std::memcpy(m_bytes.data() + tail, data, first);
    std::memcpy(m_bytes.data(), data + first, size - first);
    m_used += size;
}

void CRecordRing::Get(std::uint8_t* data, std::uint32_t size, std::uint32_t at) const {
    const auto capacity = static_cast<std::uint32_t>(m_bytes.size());
    const std::uint32_t from = static_cast<std::uint32_t>((std::uint64_t{m_head} + at) % capacity);
    const std::uint32_t first = std::min(size, capacity - from);
    std::memcpy(data, m_bytes.data() + from, first);
    std::memcpy(data + first, m_bytes.data(), size - first);
}

bool CRecordRing::Write(std::span<const std::uint8_t> record) {
    const std::uint64_t need = std::uint64_t{kLengthSize} + record.size();
    if (need > m_bytes.size()) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_room.wait(lock, [&] { return m_stopped || m_used + need <= m_bytes.size(); });
    if (m_stopped) return false;
    const auto size = static_cast<std::uint32_t>(record.size());
    Put(reinterpret_cast<const std::uint8_t*>(&size), kLengthSize);
    Put(record.data(), size);
    m_worthLocking = true;
    return true;
}

CRecordRing::Take CRecordRing::Read(std::span<std::uint8_t> out, std::uint32_t& size) {
    // An application that polls an empty ring must not slow the writer that is filling it.
    if (!m_worthLocking.load()) return Take::Waiting;
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_used == 0) {
        if (!m_finished && !m_failed) m_worthLocking = false;
        if (m_finished) return Take::Finished;
        return m_failed ? Take::Failed : Take::Waiting;
    }
    Get(reinterpret_cast<std::uint8_t*>(&size), kLengthSize, 0);
    if (size > out.size()) return Take::TooSmall;
    Get(out.data(), size, kLengthSize);
    const auto capacity = static_cast<std::uint32_t>(m_bytes.size());
    m_head = static_cast<std::uint32_t>((std::uint64_t{m_head} + kLengthSize + size) % capacity);
    m_used -= kLengthSize + size;
    m_room.notify_all();
    return Take::Record;
}

void CRecordRing::MarkFinished() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_finished = true;
    m_worthLocking = true;
}

void CRecordRing::MarkFailed() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_failed = true;
    m_worthLocking = true;
}

void CRecordRing::Stop() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_room.notify_all();
}
