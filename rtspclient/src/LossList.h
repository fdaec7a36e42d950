// The packets a retransmitting receiver still waits for, each reported at most four more times.
#pragma once

#include <zrt/ZrtMutex.h>

#include <array>
#include <cstdint>

namespace rtsp {

class LossList {
public:
    static constexpr std::size_t kEntries = 70;
    static constexpr std::int32_t kReports = 4;

    bool Add(std::uint32_t round, std::uint16_t sequence);
    void Remove(std::uint32_t round, std::uint16_t sequence);
    // Yields the pair of entry index when it is due for a report and counts the report.
    bool TakeForReport(std::size_t index, std::uint32_t& round, std::uint16_t& sequence);
    std::size_t Pending() const;

private:
    struct Entry {
        std::uint32_t round = 0;
        std::uint16_t sequence = 0;
        std::int32_t counter = 0;
    };
    mutable CZrtMutex m_lock;
    std::array<Entry, kEntries> m_entries{};
};

}  // namespace rtsp
