// The long configurations' maps, walked for bounds, overlap and set-then-get, and the result
// record's head rule on hand-written bytes.
#include <FieldMapCheck.h>
#include <GlobalCtrl.h>
#include <LongCfgRecords.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(LongCfgRecords, EveryMapIsSound) {
    for (const std::string& p : CheckFieldMapping(kPdcResultCond5089Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kPdcResultInfoMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kPdcResultCondMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kHeatMapInfoMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kPointPairMap)) ADD_FAILURE() << p;
}

TEST(LongCfgRecords, AHeatMapIsAtLeastItsOwnSize) {
    struct Case {
        std::uint8_t high, low, extension;
        bool ok;
    };
    // 156 = 0x9C; the extension byte counts 65535.
    const Case cases[] = {{0, 0x9C, 0, true}, {0, 0x9B, 0, false}, {0, 0x00, 1, true}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> device(156);
        device[0] = c.high;
        device[1] = c.low;
        device[3] = c.extension;
        device[37] = 3;  // lines
        device[40] = 1;  // word cells
        std::vector<std::uint8_t> sdk(sizeof(DUZ_AZU_HEATMAP_INFO), 0xEE);
        EXPECT_EQ(ConvertHeatMapInfo(device, sdk) == 0, c.ok) << int{c.low};
        if (!c.ok) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
            continue;
        }
        DUZ_AZU_HEATMAP_INFO h;
        std::memcpy(&h, sdk.data(), sizeof h);
        EXPECT_EQ(h.wArrayLine, 3u);
        EXPECT_EQ(h.byCellType, 1u);
        EXPECT_EQ(h.pPicData, nullptr);  // set where the data lands
    }
}

TEST(LongCfgRecords, AResultIsAtLeastItsOwnSize) {
    struct Case {
        std::uint8_t high, low, extension;
        std::size_t delivered;
        bool ok;
    };
    // 284 = 0x011C; a longer record of a newer device is read by its first 284 bytes.
    const Case cases[] = {
        {0x01, 0x1C, 0, 284, true},
        {0x01, 0x30, 0, 304, true},
        {0x01, 0x1B, 0, 284, false},
        {0x01, 0x1C, 0, 283, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> device(c.delivered);
        device[0] = c.high;
        device[1] = c.low;
        device[3] = c.extension;
        if (c.delivered >= 28) device[23] = 0x2A;
        std::vector<std::uint8_t> sdk(sizeof(DUZ_AZU_PDC_RESULT), 0xEE);
        const int result = ConvertPdcResultInfo(device, sdk);
        EXPECT_EQ(result == 0, c.ok) << c.low << "/" << c.delivered;
        if (!c.ok) {
            EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
            EXPECT_EQ(sdk[0], 0xEE);  // nothing written
            continue;
        }
        DUZ_AZU_PDC_RESULT r;
        std::memcpy(&r, sdk.data(), sizeof r);
        EXPECT_EQ(r.dwSize, 284u);
        EXPECT_EQ(r.dwValue20, 0x2Au);
        EXPECT_EQ(r.byRes[255], 0);
    }
}

}  // namespace
