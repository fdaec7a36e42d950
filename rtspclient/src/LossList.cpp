#include "LossList.h"

namespace rtsp {

bool LossList::Add(std::uint32_t round, std::uint16_t sequence) {
    CZrtLockGuard guard(&m_lock);
    for (Entry& entry : m_entries) {
        if (entry.counter < 1) {
            entry = {round, sequence, 1};
            return true;
        }
    }
    return false;
}

void LossList::Remove(std::uint32_t round, std::uint16_t sequence) {
    CZrtLockGuard guard(&m_lock);
    for (Entry& entry : m_entries) {
        if (entry.counter > 0 && entry.round == round && entry.sequence == sequence) entry.counter = 0;
    }
}

bool LossList::TakeForReport(std::size_t index, std::uint32_t& round, std::uint16_t& sequence) {
    CZrtLockGuard guard(&m_lock);
    Entry& entry = m_entries[index];
    if (entry.counter < 1 || entry.counter > kReports) return false;
    round = entry.round;
    sequence = entry.sequence;
    entry.counter = entry.counter == kReports ? 0 : entry.counter + 1;
    return true;
}

std::size_t LossList::Pending() const {
    CZrtLockGuard guard(&m_lock);
    std::size_t count = 0;
    for (const Entry& entry : m_entries) count += entry.counter > 0 ? 1 : 0;
    return count;
}

}  // namespace rtsp
