/*
 * Runs a table of command statuses through ConvertCommandStatusToErrorCode and checks both its
 * result and the last error it leaves.
 */
#include <GlobalCtrl.h>
#include <StatusConvertErrorCode.h>

#include <gtest/gtest.h>

TEST(StatusConvert, KnownPassedOnAndUnknownStatuses) {
    struct Case {
        std::uint32_t status;
        std::uint32_t error;
        int result;
    };
    const Case cases[] = {
        {1, 0, 0},    {3, 1, 0},   {10, 16, 0},   {30, 47, 0},    {39, 0, 0},
        {57, 101, 0}, {96, 95, 0}, {151, 151, 0}, {250, 250, 0},  {5007, 5007, 0},
        {0, 0, -1},   {2, 2, -1},  {97, 97, -1},  {300, 300, -1}, {5008, 5008, -1},
    };
    for (const Case& c : cases) {
        // No row expects 12345, so a conversion that leaves the last error untouched fails, even
        // where error 0 is due.
        SdkSetLastError(12345);
        EXPECT_EQ(ConvertCommandStatusToErrorCode(&c.status), c.result) << c.status;
        EXPECT_EQ(SdkGetLastError(), c.error) << c.status;
    }
}
