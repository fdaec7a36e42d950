// The device-control record maps walked for bounds, overlaps and set-then-get, and the converters
// against hand-written device bytes.
#include <DiskArrayMaps.h>
#include <FieldMapCheck.h>
#include <GlobalCtrl.h>
#include <Inquest.h>
#include <Modem.h>
#include <WorkStateMaps.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

TEST(ControlMapsTest, EveryMapIsSound) {
    std::vector<std::string> problems;
    auto add = [&](std::vector<std::string> p) { problems.insert(problems.end(), p.begin(), p.end()); };
    add(CheckFieldMapping(kPhysicalDiskMap));
    add(CheckFieldMapping(kArrayInfoMap));
    add(CheckFieldMapping(kVirtualDiskMap));
    add(CheckFieldMapping(kArraySpaceMap));
    add(CheckFieldMapping(kArrayParamMap));
    add(CheckFieldMapping(kVirtualDiskParamMap));
    add(CheckFieldMapping(kSpareDiskParamMap));
    add(CheckFieldMapping(control::kDialParamMap));
    add(CheckFieldMapping(control::kSmsRecordMap));
    add(CheckFieldMapping(control::kSmsTimeMap));
    add(CheckFieldMapping(control::kSmsOutMap));
    add(CheckFieldMapping(control::kSmsInMap));
    add(CheckFieldMapping(control::kCdrwSchemeMap));
    add(CheckFieldMapping(control::kInquestFilesMap));
    add(CheckFieldMapping(control::kCdwStateMap));
    add(CheckFieldMapping(control::kPipStatusMap));
    add(CheckFieldMapping(control::kSecretKeyMap));
    add(CheckFieldMapping(kWorkState700Map));
    add(CheckFieldMapping(kWorkState796Map));
    add(CheckFieldMapping(kWorkStateV30Map));
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(ControlMapsTest, DiskArrayRecordsSwapTheirNumbers) {
    std::uint8_t array[192] = {};
    array[0] = 0x12;
    array[1] = 0x34;
    array[2] = 7;
    array[40] = 0x00;
    array[41] = 0x05;  // the first member slot
    array[104] = 9;
    array[106] = 0x01;
    array[107] = 0x02;
    DUZ_AZU_ARRAY_INFO info{};
    ASSERT_EQ(MapToHost(kArrayInfoMap, std::span<const std::uint8_t>(array), info), FieldMapResult::Ok);
    EXPECT_EQ(info.wValue0, 0x1234);
    EXPECT_EQ(info.byValue2, 7);
    EXPECT_EQ(info.wMemberDisk40[0], 5);
    EXPECT_EQ(info.struSub104.byValue0, 9);
    EXPECT_EQ(info.struSub104.wValue2, 0x0102);

    DUZ_AZU_SPARE_DISK_PARAM spare{0x0102, 0x0304, 5, {}};
    std::uint8_t wire[12];
    std::memset(wire, 0xEE, sizeof wire);
    ASSERT_EQ(MapToWire(kSpareDiskParamMap, spare, std::span<std::uint8_t>(wire)), FieldMapResult::Ok);
    EXPECT_EQ(std::vector<std::uint8_t>(wire, wire + 12),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0}))
        << "what the map does not name is zero";
}

}  // namespace
