// The long configurations' maps, walked for bounds, overlap and set-then-get; the records' head
// and length rules, refusals and log lines on hand-written bytes.
#include <FieldMapCheck.h>
#include <GlobalCtrl.h>
#include <LongCfgRecords.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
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

namespace {

void PutBe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

std::uint32_t HostWord(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

using Converter2 = int (*)(std::span<std::uint8_t>, std::span<std::uint8_t>);
using Converter3 = int (*)(std::span<std::uint8_t>, std::span<std::uint8_t>, std::uint32_t);

int Metadata(std::span<std::uint8_t> d, std::span<std::uint8_t> s) {
    return ConverMetadataInfo(d, s);
}
int EventStatus(std::span<std::uint8_t> d, std::span<std::uint8_t> s, std::uint32_t v) {
    return ConverMetadataInfo(d, s, v);
}

// A record converter of either form, with its container version where it takes one.
struct RecordCase {
    const char* name;
    Converter2 two;
    Converter3 three;
    std::uint32_t version;
    std::size_t deviceSize, sdkSize;
    // One device byte and where the host keeps it.
    std::size_t deviceAt, hostAt;
};

int ConvertCase(const RecordCase& c, std::vector<std::uint8_t>& device, std::vector<std::uint8_t>& sdk) {
    return c.two ? c.two(device, sdk) : c.three(device, sdk, c.version);
}

// Each record whose device length word is its size: the host length is the host size, written
// over the device's word, and a byte lands where the host keeps it; four bytes more is 6.
TEST(LongCfgRecords, RecordsCheckTheirLengthWordAndWriteTheHostSize) {
    const RecordCase cases[] = {
        {"disk use", &ConverHardUseRecCond, nullptr, 0, 1020, 1060, 610, 650},
        {"metadata", &Metadata, nullptr, 0, 476, 484, 450, 458},
        {"event status 1", nullptr, &EventStatus, 1, 232, 232, 231, 231},
        {"event status 2", nullptr, &EventStatus, 2, 244, 244, 243, 243},
        {"event status 3", nullptr, &EventStatus, 3, 328, 328, 324, 324},
        {"system alarm 712", nullptr, &ConverMetadataSystemAlarmInfo, 1, 712, 712, 711, 711},
        {"system alarm 540", nullptr, &ConverMetadataSystemAlarmInfo, 1, 540, 540, 539, 539},
        {"system alarm 48", nullptr, &ConverMetadataSystemAlarmInfo, 1, 48, 48, 22, 22},
        {"integration events", nullptr, &ConverIntegrationEventsInfo, 1, 440, 440, 100, 100},
        {"integration status", nullptr, &ConverIntegrationStatusInfo, 1, 352, 352, 215, 215},
    };
    for (const RecordCase& c : cases) {
        std::vector<std::uint8_t> device(c.deviceSize);
        PutBe32(device, 0, static_cast<std::uint32_t>(c.deviceSize));
        device[c.deviceAt] = 0x5D;
        std::vector<std::uint8_t> sdk(c.sdkSize);
        ASSERT_EQ(ConvertCase(c, device, sdk), 0) << c.name << ": " << SdkGetLastError();
        EXPECT_EQ(HostWord(sdk, 0), c.sdkSize) << c.name;
        EXPECT_EQ(sdk[c.hostAt], 0x5D) << c.name;

        device.resize(c.deviceSize + 4);
        PutBe32(device, 0, static_cast<std::uint32_t>(c.deviceSize + 4));
        SdkSetLastError(0);
        EXPECT_EQ(ConvertCase(c, device, sdk), -1) << c.name;
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION)) << c.name;
    }
}

// The disk-use record's two times are seconds since 1970 on the device and six words on the host.
TEST(LongCfgRecords, DiskUseTimesBecomeDateTimes) {
    std::vector<std::uint8_t> device(1020);
    PutBe32(device, 0, 1020);
    PutBe32(device, 84, 0x0A0B0C0D);
    PutBe32(device, 600, 1782000000);  // in June 2026 in every zone
    PutBe32(device, 604, 1798761600);  // 2027-01-01 00:00 universal: 2026 or 2027 by zone
    std::vector<std::uint8_t> sdk(1060);
    ASSERT_EQ(ConverHardUseRecCond(device, sdk), 0);
    EXPECT_EQ(HostWord(sdk, 84), 0x0A0B0C0Du);
    EXPECT_EQ(HostWord(sdk, 600), 2026u);
    EXPECT_EQ(HostWord(sdk, 604), 6u);
    EXPECT_GE(HostWord(sdk, 624), 2026u);
    EXPECT_LE(HostWord(sdk, 624), 2027u);
}

std::string ReadFolder(const std::filesystem::path& dir) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

// A missing buffer is an error line naming the converter and 17; a container version the kind
// lacks is an error line and -1 with the last error as it was; the conditions refuse the other
// direction alone.
TEST(LongCfgRecords, RefusalsAndTheirLogLines) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                      ("zent_longcfg_log_" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(SdkLogSetLevel(kLogInf), 0);
    ASSERT_EQ(SdkLogEnableOutput(kLogFile, dir.generic_string().c_str(), 0, 0), 0);

    std::vector<std::uint8_t> record(1240);
    const std::span<std::uint8_t> none;
    const struct {
        const char* line;
        int result;
    } missing[] = {
        {"ConverHardUseRecCond", ConverHardUseRecCond(none, record)},
        {"ConverMetadataInfo", ConverMetadataInfo(record, none, 7)},
        {"ConverMetadataSystemAlarmInfo", ConverMetadataSystemAlarmInfo(none, record, 1)},
        {"ConverIntegrationEventsInfo", ConverIntegrationStatusInfo(none, record, 1)},
        {"ConvertRealTimeThermometryInfo", ConvertRealTimeThermometryInfo(record, none)},
        {"ConvertManualThermometryInfo", ConvertManualThermometryInfo(none, record)},
    };
    for (const auto& m : missing) EXPECT_EQ(m.result, -1) << m.line;
    SdkSetLastError(0);
    EXPECT_EQ(ConvertManualThermometryInfo(none, record), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    std::vector<std::uint8_t> device(352);
    PutBe32(device, 0, 352);
    std::vector<std::uint8_t> sdk(352);
    SdkSetLastError(0);
    EXPECT_EQ(ConverIntegrationStatusInfo(device, sdk, 2), -1);
    EXPECT_EQ(ConverIntegrationEventsInfo(device, sdk, 0), -1);
    EXPECT_EQ(SdkGetLastError(), 0u);

    DUZ_AZU_LONGCFG_TIME_COND cond{};
    cond.dwSize = sizeof cond;
    const DWORD end[6] = {2026, 1, 1, 0, 0, 0};
    const DWORD start[6] = {2025, 12, 31, 23, 59, 59};
    std::memcpy(cond.dwStartTime, end, sizeof end);
    std::memcpy(cond.dwEndTime, start, sizeof start);
    std::vector<std::uint8_t> wire(316);
    ConfigCall call;
    call.device = wire;
    call.sdk = {reinterpret_cast<std::uint8_t*>(&cond), sizeof cond};
    EXPECT_EQ(ConvertCfg21306(call), -1);  // the start a second after the end
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    std::memcpy(cond.dwStartTime, start, sizeof start);
    std::memcpy(cond.dwEndTime, end, sizeof end);
    ASSERT_EQ(ConvertCfg21307(call), 0);
    EXPECT_EQ(zrt::LoadU32Be(wire.data()), 316u);
    EXPECT_EQ(zrt::LoadU32Be(wire.data() + 4), 2025u);
    EXPECT_EQ(zrt::LoadU32Be(wire.data() + 28), 2026u);

    DUZ_AZU_THERMOMETRY_COND thermometry{};
    thermometry.dwSize = sizeof thermometry;
    std::vector<std::uint8_t> wire72(72);
    ConfigCall get;
    get.direction = kDirectionGet;
    get.device = wire;
    get.sdk = call.sdk;
    ConfigCall get72 = get;
    get72.device = wire72;
    get72.sdk = {reinterpret_cast<std::uint8_t*>(&thermometry), sizeof thermometry};
    SdkSetLastError(0);
    EXPECT_EQ(ConverMetadataInfo(get), -1);
    EXPECT_EQ(ConvertCfg21306(get), -1);
    EXPECT_EQ(ConvertCfg21307(get), -1);
    EXPECT_EQ(ConvertCfg3629(get72), -1);
    EXPECT_EQ(ConvertCfg6706(get72), -1);
    EXPECT_EQ(SdkGetLastError(), 0u);

    SdkLogStop(0);
    SdkLogDisableOutput(kLogFile);
    SdkLogSetLevel(kLogErr);
    const std::string log = ReadFolder(dir);
    for (const auto& m : missing)
        EXPECT_NE(log.find(std::string("[ERR] ") + m.line + " buffer is NULL\r\n"), std::string::npos)
            << m.line;
    EXPECT_NE(log.find("[ERR] ConverIntegrationStatusInfo dwContainerVersion is Wrong\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("[ERR] ConverIntegrationEventsInfo dwContainerVersion is Wrong\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("[ERR] tStartTime > tEndTime\r\n"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The stream-information list both ways: every block says 72 whatever the other side held, the
// u16 at 72 and the word at 36 are swapped, the bytes at 4 go as they stand, the rest is zero.
TEST(LongCfgRecords, StreamInfoListsBothWays) {
    std::vector<std::uint8_t> device(6656, 0xCC);
    for (int i = 0; i < 64; ++i) {
        std::uint8_t* item = device.data() + 104 * i;
        std::memset(item, 0, 4);  // an empty slot's length word
        item[4] = static_cast<std::uint8_t>('a' + i % 26);
        zrt::StoreU32Be(item + 36, 0x01020300u + static_cast<std::uint32_t>(i));
        zrt::StoreU16Be(item + 72, static_cast<std::uint16_t>(0x4000 + i));
    }
    std::vector<std::uint8_t> sdk(6656, 0xEE);
    ASSERT_EQ(ReadStreamInfoList(device, sdk), 0);
    for (int i : {0, 5, 63}) {
        const std::size_t at = 104 * static_cast<std::size_t>(i);
        EXPECT_EQ(HostWord(sdk, at), 72u) << i;
        EXPECT_EQ(sdk[at + 4], 'a' + i % 26) << i;
        EXPECT_EQ(sdk[at + 35], 0xCC) << i;  // the last of the 32 copied bytes
        EXPECT_EQ(HostWord(sdk, at + 36), 0x01020300u + static_cast<std::uint32_t>(i)) << i;
        EXPECT_EQ(HostWord(sdk, at + 40), 0u) << i;
        std::uint16_t w = 0;
        std::memcpy(&w, &sdk[at + 72], 2);
        EXPECT_EQ(w, 0x4000 + i) << i;
        EXPECT_EQ(sdk[at + 103], 0) << i;
    }

    std::vector<std::uint8_t> wire(6656, 0xEE);
    ASSERT_EQ(WriteStreamInfoList(wire, sdk), 0);
    for (int i : {0, 63}) {
        const std::uint8_t* item = wire.data() + 104 * i;
        EXPECT_EQ(zrt::LoadU32Be(item), 72u) << i;
        EXPECT_EQ(item[4], 'a' + i % 26) << i;
        EXPECT_EQ(zrt::LoadU32Be(item + 36), 0x01020300u + static_cast<std::uint32_t>(i)) << i;
        EXPECT_EQ(zrt::LoadU16Be(item + 72), 0x4000 + i) << i;
        EXPECT_EQ(item[40], 0) << i;
        EXPECT_EQ(item[103], 0) << i;
    }
    SdkSetLastError(0);
    EXPECT_EQ(ReadStreamInfoList({}, sdk), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

}  // namespace
