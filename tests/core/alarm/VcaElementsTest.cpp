#include <ConvertAddress.h>
#include <FieldMapCheck.h>
#include <VcaElements.h>
#include <VcaEvent.h>

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

std::uint16_t Be16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// An element on its own, as a record of its wire size.
template <typename H>
FieldMapResult ToWire(void (*map)(FieldMap&, H&), std::uint8_t* net, std::uint32_t size, const H& host) {
    const FieldMapping<H> mapping{"element", size, kNoLengthWord, map};
    return MapToWire(mapping, host, std::span<std::uint8_t>(net, size));
}

template <typename H>
FieldMapResult ToHost(void (*map)(FieldMap&, H&), const std::uint8_t* net, std::uint32_t size, H& host) {
    const FieldMapping<H> mapping{"element", size, kNoLengthWord, map};
    return MapToHost(mapping, std::span<const std::uint8_t>(net, size), host);
}

TEST(VcaPolygon, CarriesAnOversizedCountAndEverySlot) {
    std::uint8_t net[kVcaPolygonWireSize] = {0, 0, 0, 25};
    for (int i = 0; i < 10; ++i) {
        net[4 + 4 * i + 1] = static_cast<std::uint8_t>(i + 1);  // x = (i+1) thousandths
        net[4 + 4 * i + 3] = 100;
    }
    DUZ_AZU_VCA_POLYGON host{};
    ToHost(MapVcaPolygon, net, kVcaPolygonWireSize, host);
    EXPECT_EQ(host.dwPointNum, 25u);
    EXPECT_NEAR(host.struPos[9].fX, 0.010f, 1e-6);
    EXPECT_NEAR(host.struPos[9].fY, 0.100f, 1e-6);
    std::uint8_t back[kVcaPolygonWireSize] = {};
    ToWire(MapVcaPolygon, back, kVcaPolygonWireSize, host);
    EXPECT_EQ(std::memcmp(back, net, sizeof net), 0);
}

TEST(VcaRegion, TypeOneIsAPolygonAnyOtherARectangle) {
    DUZ_AZU_VCA_REGION host{};
    host.byRegionType = 2;
    host.uShape.struRect = {0.1f, 0.2f, 0.3f, 0.4f};
    std::uint8_t net[kVcaRegionWireSize] = {};
    ToWire(MapVcaRegion, net, kVcaRegionWireSize, host);
    EXPECT_EQ(net[0], 2);
    EXPECT_EQ(Be16(net + 4), 100);
    EXPECT_EQ(Be16(net + 10), 400);

    DUZ_AZU_VCA_REGION poly{};
    poly.byRegionType = 1;
    poly.uShape.struPolygon.dwPointNum = 3;
    poly.uShape.struPolygon.struPos[19] = {0.5f, 0.6f};
    std::uint8_t wire[kVcaRegionWireSize] = {};
    ToWire(MapVcaRegion, wire, kVcaRegionWireSize, poly);
    EXPECT_EQ(wire[7], 3);
    EXPECT_EQ(Be16(wire + 8 + 4 * 19), 500);
    DUZ_AZU_VCA_REGION back{};
    ToHost(MapVcaRegion, wire, kVcaRegionWireSize, back);
    EXPECT_EQ(back.byRegionType, 1);
    EXPECT_NEAR(back.uShape.struPolygon.struPos[19].fY, 0.6f, 1e-6);
}

TEST(VcaMask96, NonZeroFlagsSetOnlyTheirOwnBit) {
    DUZ_AZU_VCA_MASK96 host{};
    host.dwValue = 0x11223344;
    host.byFlags[0] = 1;
    host.byFlags[9] = 1;
    host.byFlags[95] = 1;
    host.byFlags[16] = 2;  // must not spill into flag 17
    std::uint8_t net[kVcaMask96WireSize] = {};
    ToWire(MapVcaMask96, net, kVcaMask96WireSize, host);
    const std::uint8_t expect[16] = {0x11, 0x22, 0x33, 0x44, 0x01, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(std::memcmp(net, expect, 16), 0);
    DUZ_AZU_VCA_MASK96 back{};
    ToHost(MapVcaMask96, net, kVcaMask96WireSize, back);
    EXPECT_EQ(back.byFlags[16], 1);
    EXPECT_EQ(back.byFlags[17], 0);
    EXPECT_EQ(back.dwValue, 0x11223344u);
}

TEST(VcaDevInfo, AddressWordIsLastPartFirst) {
    DUZ_AZU_VCA_DEV_INFO host{};
    std::strcpy(host.struAddress.sIpV4, "192.168.1.64");
    host.wPort = 8000;
    host.byValue146 = 7;
    host.byValue147 = 9;
    std::uint8_t net[kVcaDevInfoWireSize] = {};
    ToWire(MapVcaDevInfo, net, kVcaDevInfoWireSize, host);
    EXPECT_EQ(net[0], 64);
    EXPECT_EQ(net[1], 1);
    EXPECT_EQ(net[2], 168);
    EXPECT_EQ(net[3], 192);
    EXPECT_EQ(Be16(net + 24), 8000);
    EXPECT_EQ(net[26], 7);
    EXPECT_EQ(net[27], 9);
    DUZ_AZU_VCA_DEV_INFO back{};
    std::memset(back.struAddress.sIpV4, 'z', 16);
    ToHost(MapVcaDevInfo, net, kVcaDevInfoWireSize, back);
    EXPECT_STREQ(back.struAddress.sIpV4, "192.168.1.64");
    EXPECT_EQ(back.wPort, 8000);
}

TEST(VcaRectPairAndCalibration, ConvertTheirFields) {
    DUZ_AZU_VCA_RECT_PAIR pair{};
    pair.byValue0 = 3;
    pair.byValue1 = 4;
    pair.struFirst = {0, 0, 1.0f, 1.0f};
    pair.struSecond = {0, 0, 70.0f, 1.0f};  // refused
    std::uint8_t net[kVcaRectPairWireSize] = {};
    EXPECT_EQ(ToWire(MapVcaRectPair, net, kVcaRectPairWireSize, pair), FieldMapResult::MapOutOfRange);
    EXPECT_EQ(net[0], 3);
    EXPECT_EQ(Be16(net + 8), 1000);
    pair.struSecond.fWidth = 0.5f;
    EXPECT_EQ(ToWire(MapVcaRectPair, net, kVcaRectPairWireSize, pair), FieldMapResult::Ok);
    EXPECT_EQ(Be16(net + 16), 500);

    DUZ_AZU_VCA_CALIBRATION_ITEM item{};
    item.byValue = 5;
    item.struSecond = {0.25f, 0.75f};
    item.fValue = 123.4567f;
    std::uint8_t cal[kCalibrationItemWireSize] = {};
    ToWire(MapCalibrationItem, cal, kCalibrationItemWireSize, item);
    EXPECT_EQ(cal[0], 5);
    EXPECT_EQ(Be16(cal + 8), 250);
    EXPECT_EQ((cal[12] << 24) | (cal[13] << 16) | (cal[14] << 8) | cal[15], 123457);
}

TEST(VcaEvent, MembersByTypeAndFlag) {
    // Type 8: polygon, then u16 thousandths at 44 into a float at 84, u8 at 46 into 88.
    std::uint8_t net[kVcaEventWireSize] = {};
    net[3] = 4;
    net[44] = 0x01;
    net[45] = 0xF4;
    net[46] = 0x66;
    DUZ_AZU_VCA_EVENT_UNION host{};
    VcaEventFromDevice(net, host, VcaEventBy::Type, 8);
    EXPECT_EQ(host.struPolygon.dwPointNum, 4u);
    float f;
    std::memcpy(&f, host.byRaw + 84, 4);
    EXPECT_NEAR(f, 0.5f, 1e-6);
    EXPECT_EQ(host.byRaw[88], 0x66);
    std::uint8_t back[kVcaEventWireSize] = {};
    VcaEventToDevice(back, host, VcaEventBy::Flag, 0x80);
    EXPECT_EQ(std::memcmp(back, net, sizeof net), 0);

    // As a field of a record, at 4: the member the type names, the walker sees 60 bytes.
    struct Record {
        DUZ_AZU_VCA_EVENT_UNION event;
    } record{host};
    std::uint8_t wire[4 + kVcaEventWireSize];
    std::memset(wire, 0xAA, sizeof wire);
    FieldMap out(FieldMap::Direction::ToWire, wire, &record);
    VcaEventField(out, 4, record.event, VcaEventBy::Type, 8);
    ASSERT_TRUE(out.Ok());
    EXPECT_EQ(wire[3], 0xAA);
    EXPECT_EQ(wire[4 + 3], 4);
    EXPECT_EQ(wire[4 + 46], 0x66);
    Record in{};
    FieldMap read(FieldMap::Direction::ToHost, wire, &in);
    VcaEventField(read, 4, in.event, VcaEventBy::Flag, 0x80);
    EXPECT_EQ(in.event.struPolygon.dwPointNum, 4u);
    EXPECT_EQ(in.event.byRaw[88], 0x66);
    std::vector<FieldMap::Field> seen;
    FieldMap walk(
        [](void* c, const FieldMap::Field& f) {
            static_cast<std::vector<FieldMap::Field>*>(c)->push_back(f);
        },
        &seen, sizeof wire, &in);
    VcaEventField(walk, 4, in.event, VcaEventBy::Type, 8);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].wireOffset, 4u);
    EXPECT_EQ(seen[0].wireSize, kVcaEventWireSize);

    // Type 21 has no polygon: u16 at 0, bytes 2-5 copied.
    const std::uint8_t wire21[6] = {0x12, 0x34, 'a', 'b', 'c', 'd'};
    std::uint8_t in21[kVcaEventWireSize] = {};
    std::memcpy(in21, wire21, 6);
    DUZ_AZU_VCA_EVENT_UNION h21{};
    VcaEventFromDevice(in21, h21, VcaEventBy::Flag, 0x100000);
    std::uint16_t w;
    std::memcpy(&w, h21.byRaw, 2);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(std::memcmp(h21.byRaw + 2, "abcd", 4), 0);
}

TEST(VcaEvent, UnmappedEventsLeaveTheUnionUntouched) {
    std::vector<std::uint8_t> net(kVcaEventWireSize, 0x77);
    for (std::uint32_t flag : {0x40000u, 0x8000000u, 0x10000000u, 0x3u}) {
        DUZ_AZU_VCA_EVENT_UNION host;
        std::memset(&host, 0x33, sizeof host);
        VcaEventFromDevice(net.data(), host, VcaEventBy::Flag, flag);
        for (auto b : host.byRaw) ASSERT_EQ(b, 0x33) << flag;
    }
    for (std::uint32_t type : {19u, 28u, 33u, 34u}) {
        DUZ_AZU_VCA_EVENT_UNION host;
        std::memset(&host, 0x33, sizeof host);
        VcaEventFromDevice(net.data(), host, VcaEventBy::Type, type);
        for (auto b : host.byRaw) ASSERT_EQ(b, 0x33) << type;
    }
}

TEST(VcaEvent, FlagTypeMapping) {
    std::uint32_t flag = 0x80000;
    std::uint16_t type = 0;
    EventTypeOfFlag(flag, type);
    EXPECT_EQ(type, 20);
    flag = 0;
    EventFlagOfType(type, flag);
    EXPECT_EQ(flag, 0x80000u);
    flag = 0;
    type = 9;
    EventTypeOfFlag(flag, type);
    EXPECT_EQ(type, 0) << "a zero flag is the zero pair's";
    type = 19;
    flag = 0xAB;
    EventFlagOfType(type, flag);
    EXPECT_EQ(flag, 0xABu) << "an unmapped type leaves the flag";
}

template <typename H>
std::vector<std::string> Walk(void (*map)(FieldMap&, H&), std::uint32_t size, bool whole) {
    const FieldMapping<H> mapping{"element", size, kNoLengthWord, map};
    return whole ? CheckFieldMapping(mapping)
                 : fieldmap_detail::CheckLayout(mapping.name, size, sizeof(H), ListFields(mapping));
}

TEST(VcaElements, EveryElementMapIsWalked) {
    const std::vector<std::string> none;
    EXPECT_EQ(Walk(MapVcaPoint, kPointWireSize, true), none);
    EXPECT_EQ(Walk(MapVcaRect, kRectWireSize, true), none);
    EXPECT_EQ(Walk(MapVcaLine, kVcaLineWireSize, true), none);
    EXPECT_EQ(Walk(MapVcaPolygon, kVcaPolygonWireSize, true), none);
    EXPECT_EQ(Walk(MapVcaPolygon20, kVcaPolygon20WireSize, true), none);
    EXPECT_EQ(Walk(MapVcaRectPair, kVcaRectPairWireSize, true), none);
    EXPECT_EQ(Walk(MapVcaMask96, kVcaMask96WireSize, true), none);
    EXPECT_EQ(Walk(MapIpAddr, kIpAddrPairWireSize, true), none);
    EXPECT_EQ(Walk(MapIpAddrLastPartFirst, kIpAddrPairWireSize, true), none);
    EXPECT_EQ(Walk(MapVcaDevInfo, kVcaDevInfoWireSize, true), none);
    // The type byte chooses the shape, and a u32 of thousandths does not fit a float whole.
    EXPECT_EQ(Walk(MapVcaRegion, kVcaRegionWireSize, false), none);
    EXPECT_EQ(Walk(MapCalibrationItem, kCalibrationItemWireSize, false), none);
}

TEST(VcaEvent, EveryMemberMapIsWalked) {
    const std::vector<std::string> none;
    // A u32 of thousandths does not fit a float whole: type 36 is walked for its layout.
    for (const VcaEventMember& m : VcaEventMembers())
        EXPECT_EQ(Walk(m.map, kVcaEventWireSize, m.type != 36), none) << m.type;
}

}  // namespace
