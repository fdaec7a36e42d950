// The mode-list records of 5074/5075 on their own: one hand-written device record for each
// mode, with values at offsets taken from the device layouts and read back at the offsets of the
// caller's structure; the lane bytes that byte 2 of a body chooses; the entry types; and the end
// of a list at a record of the wrong length.
#include <GlobalCtrl.h>
#include <VcaModes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kWire = 3188;
constexpr std::size_t kSdk = sizeof(DUZ_AZU_VCA_MODE_CFG);
constexpr std::size_t kBody = 12;  // behind the head on both sides

void PutBe(Bytes& b, std::size_t at, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * (width - 1 - i)));
}

Bytes Record(std::uint32_t mode) {
    Bytes b(kWire, 0);
    PutBe(b, 0, kWire, 4);
    b[4] = 0x5A;
    PutBe(b, 8, mode, 4);
    return b;
}

int Convert(std::uint32_t direction, Bytes& device, std::vector<DUZ_AZU_VCA_MODE_CFG>& sdk) {
    ConfigCall call;
    call.direction = direction;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(sdk.data()), sdk.size() * kSdk);
    call.itemCount = static_cast<std::uint32_t>(sdk.size());
    return ConvertVcaCfg5074(call);
}

template <typename T>
T HostAt(const DUZ_AZU_VCA_MODE_CFG& item, std::size_t bodyOffset) {
    T v;
    std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&item) + kBody + bodyOffset, sizeof v);
    return v;
}

// A value at a device offset of the body and where the caller's structure holds it: a byte, a
// big-endian number of 2 or 4 bytes, or (width 0) a u16 of thousandths read as a float.
struct Probe {
    int width;
    std::size_t device, sdk;
};
struct ModeCase {
    std::uint32_t mode;
    std::initializer_list<Probe> probes;
};

// Offsets from the layouts: the first fields, a field of the last lane (so the lane steps on
// both sides count), and the last fields of each body.
const ModeCase kModes[] = {
    {0x1, {{4, 4, 4}, {1, 887, 1414}, {2, 900, 1392}, {1, 1128, 1784}}},
    {0x2, {{4, 4, 4}, {1, 2455, 3885}, {2, 2466, 3870}, {1, 2479, 3887}, {1, 2584, 4072}}},
    {0x4, {{1, 2, 2}, {4, 8, 8}, {2, 1348, 2168}, {1, 1379, 2202}, {1, 1588, 2572}, {1, 1594, 2578}}},
    {0x8, {{1, 0, 0}, {1, 1588, 2572}, {2, 1606, 2590}, {0, 1610, 2596}, {4, 1612, 2600}}},
    {0x10,
     {{1, 10, 10},
      {2, 14, 14},
      {4, 28, 28},
      {4, 48, 48},
      {4, 56, 56},
      {1, 1303, 2036},
      {1, 1311, 2074},
      {1, 1332, 2047},
      {1, 1561, 2461},
      {4, 1600, 2504},
      {4, 1624, 2532},
      {1, 1628, 2536}}},
    {0x20,
     {{1, 5, 5},
      {1, 124, 148},
      {4, 224, 328},
      {4, 2420, 3404},
      {1, 2542, 3622},
      {2, 2586, 3666},
      {4, 2800, 3960}}},
    {0x40,
     {{2, 6, 6},
      {1, 72, 80},
      {4, 84, 92},
      {1, 2225, 2673},
      {1, 2384, 2920},
      {1, 2671, 3207},
      {0, 2672, 3208}}},
    {0x80, {{1, 6, 6}, {4, 84, 92}, {1, 2384, 2920}, {1, 2396, 2940}}},
    {0x100, {{4, 4, 4}, {1, 883, 1375}, {2, 898, 1390}, {1, 901, 1396}}},
    {0x200, {{1, 1, 1}, {4, 8, 8}, {2, 1338, 2158}, {1, 1355, 2179}, {1, 1568, 2552}}},
    {0x10000, {{1, 1, 1}, {4, 8, 8}, {2, 1338, 2158}, {1, 1355, 2179}, {1, 1568, 2552}}},
    {0x400,
     {{1, 3, 3},
      {4, 4, 4},
      {1, 90, 170},
      {2, 134, 214},
      {4, 136, 216},
      {4, 2320, 3320},
      {1, 2324, 3324},
      {0, 2628, 3828},
      {4, 2724, 3908},
      {4, 2768, 3952}}},
    {0x40000, {{1, 1, 1}, {1, 2080, 3028}, {1, 2146, 3094}, {4, 2196, 3152}, {4, 2484, 3620}}},
    {0x80000, {{1, 2, 2}, {4, 68, 68}, {1, 112, 120}, {1, 2221, 2269}, {1, 2376, 2432}}},
    {0x100000, {{1, 1, 1}, {4, 84, 92}, {4, 2300, 2756}, {1, 2671, 3207}}},
    {0x200000,
     {{2, 4, 4},
      {4, 12, 12},
      {1, 18, 18},
      {4, 220, 380},
      {1, 792, 1280},
      {1, 936, 1496},
      {4, 948, 1508},
      {2, 994, 1554}}},
    {0x400000, {{1, 5, 5}, {1, 444, 548}, {4, 536, 720}}},
    {0x800000,
     {{1, 1, 1},
      {1, 100, 116},
      {4, 108, 124},
      {4, 2236, 2812},
      {1, 2240, 2816},
      {1, 2268, 2860},
      {4, 2276, 2868},
      {4, 2644, 3316}}},
};

std::uint32_t ValueOf(const Probe& p, std::size_t i) {
    switch (p.width) {
    case 0:
        return 1500 + static_cast<std::uint32_t>(i);
    case 1:
        return 0x40 + static_cast<std::uint32_t>(i);
    case 2:
        return 0x1100 + static_cast<std::uint32_t>(i);
    default:
        return 0x22334400 + static_cast<std::uint32_t>(i);
    }
}

// One record of every mode: each value lands where the caller's structure holds it, and the set
// of what the get read sends the device's record back byte for byte.
TEST(VcaModes, EveryModeReadsItsLayoutAndSendsItBack) {
    for (const ModeCase& c : kModes) {
        Bytes wire = Record(c.mode);
        std::size_t i = 0;
        for (const Probe& p : c.probes) PutBe(wire, kBody + p.device, ValueOf(p, i++), p.width ? p.width : 2);
        Bytes reply = wire;
        std::vector<DUZ_AZU_VCA_MODE_CFG> items(1);
        ASSERT_EQ(Convert(kDirectionGet, reply, items), 0) << std::hex << c.mode;
        const DUZ_AZU_VCA_MODE_CFG& item = items[0];
        EXPECT_EQ(item.dwSize, kSdk);
        EXPECT_EQ(item.byValue4, 0x5A);
        EXPECT_EQ(item.dwModeFlag, c.mode);
        i = 0;
        for (const Probe& p : c.probes) {
            const std::uint32_t v = ValueOf(p, i++);
            SCOPED_TRACE(testing::Message()
                         << std::hex << "mode " << c.mode << std::dec << " device " << p.device);
            switch (p.width) {
            case 0:
                EXPECT_FLOAT_EQ(HostAt<float>(item, p.sdk), static_cast<float>(v) / 1000);
                break;
            case 1:
                EXPECT_EQ(HostAt<std::uint8_t>(item, p.sdk), v);
                break;
            case 2:
                EXPECT_EQ(HostAt<std::uint16_t>(item, p.sdk), v);
                break;
            default:
                EXPECT_EQ(HostAt<std::uint32_t>(item, p.sdk), v);
                break;
            }
        }
        Bytes sent(kWire, 0xEE);
        ASSERT_EQ(Convert(kDirectionSet, sent, items), 0) << std::hex << c.mode;
        EXPECT_EQ(sent, wire) << std::hex << "mode " << c.mode;
    }
}

// Byte 2 of the bodies of modes 0x40 and 0x80 chooses the lanes' bytes 1 and 2: 1 both, 2 the
// first only, any other neither; going out the same.
TEST(VcaModes, BodyByte2ChoosesTheLaneBytes) {
    struct Case {
        std::uint8_t select;
        bool first, second;
    };
    for (const std::uint32_t mode : {0x40u, 0x80u})
        for (const Case c :
             {Case{1, true, true}, Case{2, true, false}, Case{3, false, false}, Case{0, false, false}}) {
            Bytes wire = Record(mode);
            wire[kBody + 2] = c.select;
            const std::size_t lane = kBody + 120 + 5 * 420;  // the last lane
            wire[lane + 1] = 0x61;
            wire[lane + 2] = 0x62;
            std::vector<DUZ_AZU_VCA_MODE_CFG> items(1);
            ASSERT_EQ(Convert(kDirectionGet, wire, items), 0);
            const std::size_t sdkLane = 128 + 5 * 508;
            EXPECT_EQ(HostAt<std::uint8_t>(items[0], 2), c.select);
            EXPECT_EQ(HostAt<std::uint8_t>(items[0], sdkLane + 1), c.first ? 0x61 : 0)
                << mode << " " << +c.select;
            EXPECT_EQ(HostAt<std::uint8_t>(items[0], sdkLane + 2), c.second ? 0x62 : 0)
                << mode << " " << +c.select;

            auto* bytes = reinterpret_cast<std::uint8_t*>(&items[0]) + kBody;
            bytes[sdkLane + 1] = 0x71;
            bytes[sdkLane + 2] = 0x72;
            Bytes sent(kWire, 0);
            ASSERT_EQ(Convert(kDirectionSet, sent, items), 0);
            EXPECT_EQ(sent[lane + 1], c.first ? 0x71 : 0) << mode << " " << +c.select;
            EXPECT_EQ(sent[lane + 2], c.second ? 0x72 : 0) << mode << " " << +c.select;
        }
}

// The entries of mode 0x400000 by their type: six of three or four bytes, twelve of eight bytes
// and four numbers, or none; the line and polygons around them travel whatever the type.
TEST(VcaModes, EntryTypesOfMode400000) {
    struct Case {
        std::uint8_t type;
        std::size_t device, sdk;          // the last byte an entry of the type carries (a number's low byte)
        std::size_t pastDevice, pastSdk;  // and one past it
    };
    for (const Case c :
         {Case{0, 8 + 4 + 5 * 20 + 2, 8 + 4 + 5 * 20 + 2, 8 + 4 + 5 * 20 + 3, 8 + 4 + 5 * 20 + 3},
          Case{1, 8 + 4 + 5 * 20 + 3, 8 + 4 + 5 * 20 + 3, 8 + 4 + 5 * 20 + 4, 8 + 4 + 5 * 20 + 4},
          Case{2, 8 + 4 + 11 * 32 + 15, 8 + 4 + 11 * 40 + 14, 8 + 4 + 11 * 32 + 16, 8 + 4 + 11 * 40 + 16},
          Case{3, 0, 0, 8 + 4, 8 + 4}}) {
        Bytes wire = Record(0x400000);
        wire[kBody + 8] = c.type;
        if (c.device) wire[kBody + c.device] = 0x77;
        wire[kBody + c.pastDevice] = 0x88;
        wire[kBody + 444] = 0x44;  // the line's byte
        std::vector<DUZ_AZU_VCA_MODE_CFG> items(1);
        ASSERT_EQ(Convert(kDirectionGet, wire, items), 0);
        const DUZ_AZU_VCA_MODE_ENTRIES& e = items[0].uMode.struMode400000.struEntries;
        EXPECT_EQ(e.byType, c.type);
        if (c.device) {
            EXPECT_EQ(HostAt<std::uint8_t>(items[0], c.sdk), 0x77) << +c.type;
        }
        EXPECT_EQ(HostAt<std::uint8_t>(items[0], c.pastSdk), 0) << +c.type;
        EXPECT_EQ(items[0].uMode.struMode400000.struLine.byValue16, 0x44) << +c.type;
    }
}

// A split byte shows its bits 0-3; a set sends the whole byte whatever the flags say.
TEST(VcaModes, SplitFlagByte) {
    Bytes wire = Record(0x2);
    wire[kBody + 40 + 24] = 0x0B;
    std::vector<DUZ_AZU_VCA_MODE_CFG> items(1);
    ASSERT_EQ(Convert(kDirectionGet, wire, items), 0);
    const DUZ_AZU_VCA_LANE2& lane = items[0].uMode.struMode2.struLane[0];
    EXPECT_EQ(lane.bySplitByte, 0x0B);
    EXPECT_EQ(Bytes(lane.bySplitFlags, lane.bySplitFlags + 4), Bytes({1, 1, 0, 1}));
    items[0].uMode.struMode2.struLane[0].bySplitFlags[2] = 1;
    items[0].uMode.struMode2.struLane[0].bySplitByte = 0x21;
    Bytes sent(kWire, 0);
    ASSERT_EQ(Convert(kDirectionSet, sent, items), 0);
    EXPECT_EQ(sent[kBody + 40 + 24], 0x21);
}

// A second record of length 3184 ends the list with 6, the first converted; a caller's record of
// the wrong dwSize is 6; a set of a mode no body belongs to is 17 (0 goes out empty), a get of
// one gives an empty body.
TEST(VcaModes, RecordChecks) {
    Bytes first = Record(0x1);
    first[kBody + 4] = 0x12;
    Bytes second = Record(0x100);
    PutBe(second, 0, 3184, 4);
    Bytes both = first;
    both.insert(both.end(), second.begin(), second.end());
    std::vector<DUZ_AZU_VCA_MODE_CFG> items(2);
    SdkSetLastError(0);
    EXPECT_EQ(Convert(kDirectionGet, both, items), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);
    EXPECT_EQ(items[0].dwModeFlag, 0x1u);
    EXPECT_EQ(items[0].uMode.struMode1.struHead.dwValue4 >> 24, 0x12u);

    std::vector<DUZ_AZU_VCA_MODE_CFG> out(1);
    out[0] = {};
    out[0].dwSize = kSdk - 4;
    out[0].dwModeFlag = 0x1;
    Bytes sent(kWire, 0);
    EXPECT_EQ(Convert(kDirectionSet, sent, out), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);

    for (const std::uint32_t mode : {0x3u, 0x1000u, 0x1000000u}) {
        out[0].dwSize = kSdk;
        out[0].dwModeFlag = mode;
        EXPECT_EQ(Convert(kDirectionSet, sent, out), -1) << mode;
        EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER) << mode;

        Bytes wire = Record(mode);
        wire[kBody + 100] = 0x99;
        std::vector<DUZ_AZU_VCA_MODE_CFG> read(1);
        ASSERT_EQ(Convert(kDirectionGet, wire, read), 0) << mode;
        EXPECT_EQ(read[0].dwModeFlag, mode);
        EXPECT_EQ(read[0].uMode.byRes[100], 0) << mode;
    }
    out[0].dwModeFlag = 0;
    out[0].byValue4 = 0x5A;
    out[0].uMode.byRes[100] = 0x99;
    std::fill(sent.begin(), sent.end(), 0xEE);
    ASSERT_EQ(Convert(kDirectionSet, sent, out), 0);
    Bytes empty = Record(0);
    EXPECT_EQ(sent, empty);
}

}  // namespace
