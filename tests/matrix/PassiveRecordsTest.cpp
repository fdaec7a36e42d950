// The decoder's state records reassembled from pieces split at every byte position.
#include <PassiveRecords.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Records(const std::vector<std::uint32_t>& statuses) {
    std::vector<std::uint8_t> b;
    for (std::uint32_t s : statuses) {
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(s >> shift));
        for (int i = 0; i < 12; ++i) b.push_back(static_cast<std::uint8_t>(0xE0 + i));  // not read
    }
    return b;
}

TEST(PassiveRecordsTest, EverySplitGivesTheSameStatuses) {
    const std::vector<std::uint32_t> statuses{1, 2, 3, 0x01020304, 5};
    const std::vector<std::uint8_t> wire = Records(statuses);
    for (std::size_t first = 0; first <= wire.size(); ++first) {
        for (std::size_t second = first; second <= wire.size(); second += 7) {
            SCOPED_TRACE(first);
            CPassiveRecords records;
            std::vector<std::uint32_t> seen;
            auto note = [&](std::uint32_t s) { seen.push_back(s); };
            records.Feed(std::span(wire).first(first), note);
            records.Feed(std::span(wire).subspan(first, second - first), note);
            records.Feed(std::span(wire).subspan(second), note);
            EXPECT_EQ(seen, statuses);
            EXPECT_EQ(records.Partial(), 0u);
        }
    }
}

TEST(PassiveRecordsTest, APartialRecordWaitsAndAResetDropsIt) {
    const std::vector<std::uint8_t> wire = Records({7, 1});
    CPassiveRecords records;
    std::vector<std::uint32_t> seen;
    auto note = [&](std::uint32_t s) { seen.push_back(s); };
    records.Feed(std::span(wire).first(10), note);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(records.Partial(), 10u);
    records.Reset();
    records.Feed(std::span(wire).subspan(16), note);
    EXPECT_EQ(seen, std::vector<std::uint32_t>{1});
}

}  // namespace
