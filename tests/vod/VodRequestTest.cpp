// The start requests against hand-written bytes, and the start replies the session accepts.
#include <VodStartRequest.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes Built(const VODStartParam& block) {
    VodRequest out;
    const std::uint32_t n = BuildVodStartRequest(block, out);
    return Bytes(out.begin(), out.begin() + n);
}
}  // namespace

TEST(VodStartRequest, ByNameFormsAndTheExtendedByTimeForm) {
    VODStartParam block;
    block.dwStartType = kVodDownloadByName;
    block.dwStartCommand = kCmdPlayByNameIndexed;
    std::memcpy(block.sFileName, "abc", 3);
    EXPECT_EQ(Built(block), (Bytes{0, 0, 0, 3, 'a', 'b', 'c', 1}));
    block.dwStartType = kVodPlayByName;
    EXPECT_EQ(Built(block), (Bytes{0, 0, 0, 3, 'a', 'b', 'c', 0}));
    block.dwStartCommand = kCmdPlayByName;
    EXPECT_EQ(Built(block), (Bytes{'a', 'b', 'c'}));

    VODStartParam t;
    t.dwStartType = kVodPlayByTimeExtended;
    t.dwChannel = 0x01020304;
    t.struBeginTime = DateTime6{2026, 1, 2, 3, 4, 5};
    t.struEndTime = DateTime6{2026, 1, 2, 3, 4, 6};
    t.dwExtraParam1 = 0xA0B0C0D0;
    t.dwExtraParam2 = 7;
    const Bytes expected = {1, 2, 3, 4, 0, 0, 7, 0xEA, 0, 0, 0, 1,    0,    0,    0,    2,    0, 0, 0, 3,
                            0, 0, 0, 4, 0, 0, 0, 5,    0, 0, 7, 0xEA, 0,    0,    0,    1,    0, 0, 0, 2,
                            0, 0, 0, 3, 0, 0, 0, 4,    0, 0, 0, 6,    0xA0, 0xB0, 0xC0, 0xD0, 0, 0, 0, 7};
    EXPECT_EQ(Built(t), expected);
}

TEST(VodStartReply, HeaderLengthsAreBounded) {
    Bytes reply = {0, 0, 1, 0, 0, 0, 0, 60, 0, 0, 0, 9, 0, 0, 0, 4, 'h', 'e', 'a', 'd'};
    VodStartReply parsed;
    ASSERT_TRUE(ParseVodStartReply(kVodPlayByName, reply, parsed));
    EXPECT_EQ(parsed.totalLen, 256u);
    EXPECT_EQ(parsed.totalTime, 60u);
    EXPECT_EQ(parsed.totalFrames, 9u);
    EXPECT_EQ(parsed.headerLen, 4u);
    EXPECT_EQ(std::memcmp(parsed.header.data(), "head", 4), 0);
    reply[15] = 5;  // longer than what came
    EXPECT_FALSE(ParseVodStartReply(kVodPlayByName, reply, parsed));
    reply[15] = 101;  // longer than any media header
    EXPECT_FALSE(ParseVodStartReply(kVodPlayByName, reply, parsed));

    // By time: low word first, the high word's top bit not used.
    const Bytes byTime = {0, 0, 0, 5, 0x80, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                          0, 0, 0, 0, 0,    0, 0, 0, 0, 0, 0, 0, 0, 40};
    ASSERT_TRUE(ParseVodStartReply(kVodDownloadByTime, byTime, parsed));
    EXPECT_EQ(parsed.totalLen, 5u);
    EXPECT_EQ(parsed.totalLenHigh, 1u);
    EXPECT_EQ(parsed.headerLen, 40u);
    EXPECT_FALSE(ParseVodStartReply(kVodDownloadByTime, Bytes(byTime.begin(), byTime.end() - 1), parsed));
}
