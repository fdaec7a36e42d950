// The disk-array exports against the simulated device: request bytes and list replies written by
// hand.
#include "ControlFixture.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace controltest;
using DiskArrayApiTest = LoggedInTest;

// A physical-disk record of 172 bytes: u16 at 0, the words at 44 and 48, 16 bytes at 52.
Bytes PhysicalDisk(std::uint16_t id, std::uint32_t word44) {
    Bytes r(172, 0);
    r[0] = static_cast<std::uint8_t>(id >> 8);
    r[1] = static_cast<std::uint8_t>(id);
    r[2] = 0x22;
    std::memset(r.data() + 4, 'm', 40);
    const Bytes w = Be32({word44, 0x0A0B0C0D});
    std::copy(w.begin(), w.end(), r.begin() + 44);
    r[68] = 0x01;
    r[69] = 0x02;
    r[100] = 0xEE;  // beyond the fields: not carried
    return r;
}

TEST_F(DiskArrayApiTest, PhysicalDiskListAndItsCountRules) {
    Reply(0x111123, Cat(Cat(Be32({2}), PhysicalDisk(1, 0x11111111)), PhysicalDisk(2, 0x22222222)));
    auto list = std::make_unique<DUZ_AZU_PHY_DISK_LIST>();
    std::memset(list.get(), 0x5A, sizeof *list);
    ASSERT_TRUE(DUZ_AZU_GetPDList(user, list.get())) << Error();
    EXPECT_EQ(Last().command, 0x111123u);
    EXPECT_TRUE(Last().body.empty());
    EXPECT_EQ(list->dwSize, 2760u);
    EXPECT_EQ(list->dwCount, 2u);
    EXPECT_EQ(list->struPhyDiskInfo[0].wValue0, 1);
    EXPECT_EQ(list->struPhyDiskInfo[0].byValue2, 0x22);
    EXPECT_EQ(list->struPhyDiskInfo[0].byBytes4[39], 'm');
    EXPECT_EQ(list->struPhyDiskInfo[0].dwValue44, 0x11111111u);
    EXPECT_EQ(list->struPhyDiskInfo[1].dwValue44, 0x22222222u);
    EXPECT_EQ(list->struPhyDiskInfo[1].dwValue48, 0x0A0B0C0Du);
    EXPECT_EQ(list->struPhyDiskInfo[1].wValue68, 0x0102);
    EXPECT_EQ(list->struPhyDiskInfo[1].byRes70[30], 0);
    EXPECT_EQ(list->struPhyDiskInfo[2].wValue0, 0);  // the rest zero

    // Counts that the bytes or the block cannot hold: 6, the block unchanged.
    const Bytes refused[] = {
        Cat(Be32({2}), PhysicalDisk(1, 1)),                    // one record short
        Cat(Cat(Be32({1}), PhysicalDisk(1, 1)), Bytes(1, 0)),  // one byte long
        Cat(Be32({0x80000001u}), PhysicalDisk(1, 1)),          // a count x 172 that wraps
        Be32({17}),                                            // above the 16 records
        Bytes{0, 0},                                           // no count
    };
    for (const Bytes& reply : refused) {
        Reply(0x111123, reply);
        std::memset(list.get(), 0x5A, sizeof *list);
        EXPECT_FALSE(DUZ_AZU_GetPDList(user, list.get()));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
        EXPECT_EQ(list->dwSize, 0x5A5A5A5Au);
    }
    EXPECT_FALSE(DUZ_AZU_GetPDList(user, nullptr));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(DiskArrayApiTest, ArrayAndVirtualDiskLists) {
    Bytes array(192, 0);
    array[40] = 0x00;
    array[41] = 0x05;
    array[37] = 3;
    Reply(0x111105, Cat(Be32({1}), array));
    auto arrays = std::make_unique<DUZ_AZU_ARRAY_LIST>();
    ASSERT_TRUE(DUZ_AZU_GetArrayList(user, arrays.get())) << Error();
    EXPECT_EQ(arrays->dwSize, 1544u);
    EXPECT_EQ(arrays->dwCount, 1u);
    EXPECT_EQ(arrays->struArrayInfo[0].wMemberDisk40[0], 5);
    EXPECT_EQ(arrays->struArrayInfo[0].byValue37, 3);
    Reply(0x111105, Be32({9}));
    EXPECT_FALSE(DUZ_AZU_GetArrayList(user, arrays.get()));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    Bytes vd(144, 0);
    vd[4] = 0x12;
    vd[5] = 0x34;
    vd[43] = 7;
    Bytes vds = Be32({128});
    for (int i = 0; i < 128; ++i) vds = Cat(vds, vd);
    Reply(0x111114, vds);
    auto disks = std::make_unique<DUZ_AZU_VD_LIST>();
    ASSERT_TRUE(DUZ_AZU_GetVDList(user, disks.get())) << Error();
    EXPECT_EQ(disks->dwSize, 18440u);
    EXPECT_EQ(disks->dwCount, 128u);
    EXPECT_EQ(disks->struVDInfo[127].wValue4, 0x1234);
    EXPECT_EQ(disks->struVDInfo[127].dwValue40[0], 7u);
}

TEST_F(DiskArrayApiTest, SpaceAllocationWritesCountAndRecordsOnly) {
    Bytes space(16, 0);
    space[0] = 0x01;
    space[1] = 0x02;
    space[2] = 3;
    space[11] = 4;
    space[15] = 5;
    Reply(0x111116, Cat(Cat(Bytes{2, 0xAA, 0xBB, 0xCC}, space), space));
    DUZ_AZU_ARRAY_SPACE_ALLOC_INFO out;
    std::memset(&out, 0x5A, sizeof out);
    ASSERT_TRUE(DUZ_AZU_GetArraySpaceAlloc(user, 7, &out)) << Error();
    EXPECT_EQ(Last().body, Be32({7}));
    EXPECT_EQ(out.byCount, 2);
    EXPECT_EQ(out.byRes[0], 0x5A);
    EXPECT_EQ(out.struSpace[1].wValue0, 0x0102);
    EXPECT_EQ(out.struSpace[1].byValue2, 3);
    EXPECT_EQ(out.struSpace[1].dwValue8, 4u);
    EXPECT_EQ(out.struSpace[1].dwValue12, 5u);
    EXPECT_EQ(out.struSpace[2].wValue0, 0x5A5A);

    Reply(0x111116, Bytes{0, 0, 0, 0});
    ASSERT_TRUE(DUZ_AZU_GetArraySpaceAlloc(user, 7, &out)) << Error();
    EXPECT_EQ(out.byCount, 0);

    // A count the bytes do not hold leaves the whole block unchanged.
    Reply(0x111116, Cat(Bytes{3, 0, 0, 0}, space));
    std::memset(&out, 0x5A, sizeof out);
    EXPECT_FALSE(DUZ_AZU_GetArraySpaceAlloc(user, 7, &out));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(out.byCount, 0x5A);
}

TEST_F(DiskArrayApiTest, ParametersGoInDeviceOrder) {
    DUZ_AZU_ARRAY_PARAM array{};
    array.byValue0 = 1;
    array.byValue1 = 2;
    array.wValue2 = 0x0304;
    array.wMemberDisk4[0] = 0x0506;
    array.wMemberDisk4[15] = 0x0708;
    std::memset(array.byBytes36, 'n', sizeof array.byBytes36);
    array.byValue52 = 9;
    array.wValue54[7] = 0x0A0B;
    Bytes arrayWire(72, 0);
    arrayWire[0] = 1;
    arrayWire[1] = 2;
    arrayWire[2] = 3;
    arrayWire[3] = 4;
    arrayWire[4] = 5;
    arrayWire[5] = 6;
    arrayWire[34] = 7;
    arrayWire[35] = 8;
    std::memset(arrayWire.data() + 36, 'n', 16);
    arrayWire[52] = 9;
    arrayWire[68] = 0x0A;
    arrayWire[69] = 0x0B;
    DUZ_AZU_VD_PARAM vd{0x0102, 3, 0, 0x04050607, 0x08090A0B, {}, {}};
    std::memset(vd.byBytes12, 'v', sizeof vd.byBytes12);
    Bytes vdWire = Cat(Cat(Bytes{1, 2, 3, 0}, Be32({0x04050607, 0x08090A0B})), Bytes(16, 'v'));
    vdWire.resize(44, 0);
    DUZ_AZU_SPARE_DISK_PARAM spare{0x0102, 0x0304, 5, {}};

    struct Case {
        const char* name;
        std::function<BOOL()> call;
        std::uint32_t command;
        Bytes body;
    };
    const Case cases[] = {
        {"CreateArray", [&] { return DUZ_AZU_CreateArray(user, &array); }, 0x111101, arrayWire},
        {"RebuildArray", [&] { return DUZ_AZU_RebuildArray(user, &array); }, 0x111103, arrayWire},
        {"MigrateArray", [&] { return DUZ_AZU_MigrateArray(user, &array); }, 0x111104, arrayWire},
        {"DelArray", [&] { return DUZ_AZU_DelArray(user, 0x0102); }, 0x111102, Be32({0x0102})},
        {"CreateVD", [&] { return DUZ_AZU_CreateVD(user, &vd); }, 0x111111, vdWire},
        {"DelVD", [&] { return DUZ_AZU_DelVD(user, 3); }, 0x111112, Be32({3})},
        {"RepairVD", [&] { return DUZ_AZU_RepairVD(user, 4); }, 0x111113, Be32({4})},
        {"SetSpareDisk", [&] { return DUZ_AZU_SetSpareDisk(user, &spare); }, 0x111100,
         Bytes{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.call()) << Error();
        EXPECT_EQ(Last().command, c.command);
        EXPECT_EQ(Last().body, c.body);
    }
    Reply(0x111107, Bytes{0, 0, 0, 1, 0, 0, 0, 2});
    uint64_t size = 0;
    ASSERT_TRUE(DUZ_AZU_CalcArraySize(user, &array, &size)) << Error();
    EXPECT_EQ(Last().body, arrayWire);
    EXPECT_EQ(size, (std::uint64_t{1} << 32) | 2u);
    // A shorter size is its first bytes, the rest zero; a longer one is 43 and leaves the size.
    Reply(0x111107, Bytes{0, 0, 0, 5});
    ASSERT_TRUE(DUZ_AZU_CalcArraySize(user, &array, &size)) << Error();
    EXPECT_EQ(size, std::uint64_t{5} << 32);
    Reply(0x111107, Bytes(9, 1));
    EXPECT_FALSE(DUZ_AZU_CalcArraySize(user, &array, &size));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(size, std::uint64_t{5} << 32);

    const std::function<BOOL()> nulls[] = {
        [&] { return DUZ_AZU_CreateArray(user, nullptr); },
        [&] { return DUZ_AZU_CreateVD(user, nullptr); },
        [&] { return DUZ_AZU_SetSpareDisk(user, nullptr); },
        [&] { return DUZ_AZU_CalcArraySize(user, &array, nullptr); },
        [&] { return DUZ_AZU_CalcArraySize(user, nullptr, &size); },
        [&] { return DUZ_AZU_GetArraySpaceAlloc(user, 1, nullptr); },
    };
    device.ClearRequests();
    for (const auto& call : nulls) {
        EXPECT_FALSE(call());
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    EXPECT_EQ(Last().command, 0u);
    // A device refusal and a user that is not there.
    Reply(0x111102, {}, 23);
    EXPECT_FALSE(DUZ_AZU_DelArray(user, 1));
    EXPECT_NE(Error(), 0u);
    EXPECT_FALSE(DUZ_AZU_DelArray(user + 1, 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
}

// Deleting a virtual disk waits 15 s for the device; repairing one the command's 5 s.
TEST_F(DiskArrayApiTest, DeletingAVirtualDiskWaitsLonger) {
    Reply(0x111112, {}, 1, 6s);
    Reply(0x111113, {}, 1, 6s);
    EXPECT_TRUE(DUZ_AZU_DelVD(user, 1)) << Error();
    EXPECT_FALSE(DUZ_AZU_RepairVD(user, 1));
}

}  // namespace
