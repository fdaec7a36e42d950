// Request lines of the region-rule smart events: paths, renumbered channels, method and
// condition refusals.
#include <GlobalCtrl.h>
#include <StdRequestLine.h>
#include <gtest/gtest.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <string>

namespace {

// Feeds condition words to BuildSTDRequestLine and checks the finished HTTP line, its length and
// its timeout. Channels pass through this numbering on their way into the path. There are three
// outcomes: built, refused with a parameter error, and unknown, which sets no error.
constexpr DeviceNumbering kFourPlusEight{4, 1, 33, 8};

TEST(StdRequestLine, BuildsPathsWithDeviceChannels) {
    StdRequestLine line;
    const std::int32_t channel = 1;
    ASSERT_EQ(BuildSTDRequestLine(3504, StdMethod::Put, &channel, 4, &kFourPlusEight, line), kStdLineBuilt);
    EXPECT_EQ(std::string(line.szRequestLine), "PUT /TELOS/Smart/regionEntrance/1\r\n");
    // The length counts the closing CR and LF: 33 characters of text plus 2.
    EXPECT_EQ(line.dwRequestLineLen, 35u);
    EXPECT_EQ(line.dwTimeout, 10000u);

    // In the three-word condition the channel is the second word and the region the third.
    const std::int32_t region[3] = {0, 35, 2};  // digital channel 35 is device channel 7
    ASSERT_EQ(BuildSTDRequestLine(3568, StdMethod::Get, region, sizeof region, &kFourPlusEight, line),
              kStdLineBuilt);
    EXPECT_EQ(std::string(line.szRequestLine, line.dwRequestLineLen),
              "GET /TELOS/Smart/attendedBaggage/7/regions/2\r\n");
}

TEST(StdRequestLine, RefusesWrongMethodConditionAndUnknownCommands) {
    StdRequestLine line;
    const std::int32_t channel = 1;
    const struct {
        std::uint32_t command;
        StdMethod method;
        std::uint32_t condSize;
        std::int32_t result;
    } cases[] = {
        {3504, StdMethod::Get, 4, kStdLineRefused},  // a PUT line from a get export
        {3503, StdMethod::Put, 4, kStdLineRefused},  // a GET line from a set export
        {3503, StdMethod::Get, 3, kStdLineRefused}, {3505, StdMethod::Get, 4, kStdLineRefused},
        {3520, StdMethod::Get, 4, kStdLineUnknown},
    };
    for (const auto& c : cases) {
        // Cleared for each case, because an unknown command is expected to leave the error at 0.
        SdkSetLastError(0);
        EXPECT_EQ(BuildSTDRequestLine(c.command, c.method, &channel, c.condSize, &kFourPlusEight, line),
                  c.result)
            << c.command;
        EXPECT_EQ(SdkGetLastError(), c.result == kStdLineRefused ? DUZ_AZU_ERR_PARAMETER : 0u) << c.command;
        // A line that was not built must come back empty, in both length and text.
        EXPECT_EQ(line.dwRequestLineLen, 0u);
        EXPECT_EQ(line.szRequestLine[0], 0);
    }
    EXPECT_EQ(BuildSTDRequestLine(3503, StdMethod::Get, nullptr, 4, &kFourPlusEight, line), kStdLineRefused);
}

}  // namespace
