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
    for (const std::string& p : CheckFieldMapping(kNPlusOneDeviceMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kLongCfgTimeCondMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kMetadataInfoMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kHealthStatusMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kEventStatusV1Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kEventStatusV2Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kEventStatusV3Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kSystemAlarm48Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kSystemAlarm712Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kSystemAlarm540Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kIntegrationEventMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kIntegrationStatusMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kThermometryCond3629Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kThermometryCond6706Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kRealtimeThermometryMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kManualThermometryMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kHddUseRecordMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kUploadCond260Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kUploadCond292Map)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kUploadResultListMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kStreamInfoListMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kVehicleGpsCondMap)) ADD_FAILURE() << p;
    for (const std::string& p : CheckFieldMapping(kVehicleGpsRecordMap)) ADD_FAILURE() << p;
}

// An N+1 device record by hand: u16 644, the IPv4 word in network order at 4, the mode at 516.
std::vector<std::uint8_t> NPlusOneRecord(std::uint8_t mode) {
    std::vector<std::uint8_t> d(644);
    d[0] = 0x02;
    d[1] = 0x84;
    const std::uint8_t ip[4] = {192, 168, 1, 20};
    std::memcpy(&d[4], ip, 4);
    d[516] = mode;
    const std::uint8_t head[] = {1, 2, 3, 4, 0x07, 0xEA, 12, 29, 8, 30, 15, 0};
    std::memcpy(&d[28], head, sizeof head);
    const std::uint8_t word96[] = {0x11, 0x22, 0x33, 0x44, 0xA0, 0, 0, 0};
    std::memcpy(&d[96], word96, sizeof word96);
    d[140] = 0x01;
    d[141] = 0x02;
    d[142] = 9;
    return d;
}

TEST(LongCfgRecords, NPlusOneRecordsByMode) {
    std::vector<std::uint8_t> sdk(sizeof(DUZ_AZU_NPLUSONE_DEVICE));
    DUZ_AZU_NPLUSONE_DEVICE r;
    std::vector<std::uint8_t> device = NPlusOneRecord(0);
    ASSERT_EQ(ConvertNPlusOneDeviceRecord(device, sdk), 0);
    std::memcpy(&r, sdk.data(), sizeof r);
    EXPECT_EQ(r.dwSize, 644u);
    EXPECT_STREQ(r.struAddress.sIpV4, "192.168.1.20");
    EXPECT_EQ(r.byMode, 0);
    const DUZ_AZU_NPLUSONE_MODE0& m0 = r.uMode.struMode0;
    EXPECT_EQ(m0.byBytes148[3], 4);
    std::uint16_t year = 0;
    std::memcpy(&year, m0.byStartTime, 2);
    EXPECT_EQ(year, 2026);
    EXPECT_EQ(m0.byStartTime[5], 30);
    EXPECT_EQ(m0.dwValue216, 0x11223344u);
    EXPECT_EQ(m0.byRaw220[0], 0xA0);  // as sent
    EXPECT_EQ(m0.wValue260, 0x0102);
    EXPECT_EQ(m0.byValue262, 9);

    device = NPlusOneRecord(1);
    ASSERT_EQ(ConvertNPlusOneDeviceRecord(device, sdk), 0);
    std::memcpy(&r, sdk.data(), sizeof r);
    EXPECT_EQ(r.byMode, 1);
    EXPECT_EQ(r.uMode.struMode1.byValue148, 1);
    EXPECT_EQ(r.uMode.struMode1.byValue149, 2);
    EXPECT_EQ(r.uMode.struMode1.wValue150, 0x0304);
    EXPECT_EQ(r.uMode.byRes[4], 0);  // nothing of mode 0

    device[1] = 0x83;  // 643
    EXPECT_EQ(ConvertNPlusOneDeviceRecord(device, sdk), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    device = NPlusOneRecord(0);
    device.pop_back();
    EXPECT_EQ(ConvertNPlusOneDeviceRecord(device, sdk), -1);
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

// The versioned records: only container version 1 converts; the health status refuses another
// with 6, the others with the last error left as it was; a length word other than the size is 6.
TEST(LongCfgRecords, VersionedRecordsRefuseOtherVersionsAndLengths) {
    std::vector<std::uint8_t> health(572);
    health[2] = 0x02;
    health[3] = 0x3C;  // 572
    health[364] = 0x0A;
    health[365] = 0x27;  // 2599 hundredths
    std::vector<std::uint8_t> sdk(572);
    ASSERT_EQ(ConvertHealthStatusInfo(health, sdk, 1), 0);
    std::uint16_t value = 0;
    std::memcpy(&value, &sdk[364], 2);
    EXPECT_EQ(value, 25);
    SdkSetLastError(0);
    EXPECT_EQ(ConvertHealthStatusInfo(health, sdk, 2), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));

    std::vector<std::uint8_t> alarm(48);
    alarm[3] = 48;
    std::vector<std::uint8_t> alarmSdk(48);
    SdkSetLastError(0);
    EXPECT_EQ(ConverMetadataSystemAlarmInfo(alarm, alarmSdk, 2), -1);
    EXPECT_EQ(SdkGetLastError(), 0u);
    alarm[3] = 49;
    EXPECT_EQ(ConverMetadataSystemAlarmInfo(alarm, alarmSdk, 1), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    // An event status of kind 2 is 244 bytes; kind 4 does not exist.
    std::vector<std::uint8_t> event(244);
    event[3] = 244;
    std::vector<std::uint8_t> eventSdk(244);
    EXPECT_EQ(ConverMetadataInfo(event, eventSdk, 2), 0);
    EXPECT_EQ(ConverMetadataInfo(event, eventSdk, 1), -1);
    EXPECT_EQ(ConverMetadataInfo(event, eventSdk, 4), -1);
}

}  // namespace
