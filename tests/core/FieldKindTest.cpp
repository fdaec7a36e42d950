// The address, text, code, flag-word, scrambled, partial, union, constant and one-road fields,
// each pinned by wire bytes written out by hand, and the record attributes of a mapping.
#include <FieldMapCheck.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Pair {
    char sIpV4[16];
    char sIpV6[128];
};

struct Kinds {
    std::uint32_t dwSize;
    Pair struPair;
    char sName[8];
    std::uint8_t byKind;
    std::uint8_t byMode;
    std::uint8_t byMode7;
    std::uint8_t byZero;
    std::uint32_t dwFlagsA[12];
    std::uint8_t byFlagsB[20];
    std::uint8_t bySecret[4];
    std::uint16_t wPart[4];
    std::uint8_t byMarker;
    std::uint8_t byGetOnly;
    std::uint8_t bySetOnly;
};

// Device 6 is the host's 9 and the other way round; a mode is 0 (sent 1) or anything else (sent 3).
constexpr FieldMap::CodeTable kKindCodes{.toWire = FieldMap::Swap(6, 9), .toHost = FieldMap::Swap(9, 6)};
constexpr FieldMap::CodeTable kModeCodes{.toWire = FieldMap::Swap(0, 1, 3),
                                         .toHost = FieldMap::Swap(1, 0, 1)};
constexpr FieldMap::CodeTable kMode7Codes{
    .toWire = FieldMap::Swap(0, 1, 3), .toHost = FieldMap::Swap(1, 0, 1), .bits = 0x7F};
constexpr FieldMap::CodeTable kZeroIs123{.toWire = {}, .toHost = FieldMap::Swap(0, 123)};

std::uint8_t* Xor5A(std::uint8_t* bytes, std::uint32_t length) {
    for (std::uint32_t i = 0; i < length; ++i) bytes[i] ^= 0x5A;
    return bytes + length;
}

void MapKinds(FieldMap& wire, Kinds& host) {
    wire.AddressPair(4, host.struPair, FieldMap::Ipv4Order::LastPartFirst);
    wire.Text(24, 4, host.sName);
    wire.CodeMap(28, host.byKind, kKindCodes);
    wire.CodeMap(29, host.byMode, kModeCodes);
    wire.CodeMap(30, host.byMode7, kMode7Codes);
    wire.CodeMap(31, host.byZero, kZeroIs123);
    wire.WordFlags(32, host.dwFlagsA, 0, 12);
    wire.WordFlags(32, host.byFlagsB, 12, 20);
    wire.Scrambled(36, host.bySecret, Xor5A);
    wire.NumbersPart(40, host.wPart, 2);
    wire.ConstantOnHost(host.byMarker, 0xFF);
    wire.ConstantOnWire<std::uint16_t>(44, 1500);
    wire.OnRoad(FieldMap::Road::Get, [&] { wire.Number(46, host.byGetOnly); });
    wire.OnRoad(FieldMap::Road::Set, [&] { wire.Number(47, host.bySetOnly); });
}
constexpr FieldMapping<Kinds> kKinds{"kinds", 48, kLengthWord, MapKinds};

// The same record as the device spells it.
Bytes KindsWire() {
    Bytes b(48, 0);
    const std::uint8_t head[] = {0, 0, 0, 48, 0x02, 0x01, 0xA8, 0xC0};  // 192.168.1.2, last part first
    std::memcpy(b.data(), head, sizeof head);
    b[4 + 4] = 0xFE;  // fe80::1
    b[4 + 5] = 0x80;
    b[4 + 19] = 0x01;
    std::memcpy(&b[24], "cam1", 4);
    b[28] = 9;
    b[29] = 3;
    b[30] = 0x83;  // bit 7 carried, mode 3
    b[31] = 0;
    b[32] = 0x00, b[33] = 0x10, b[34] = 0x0F, b[35] = 0xFF;  // A all set, B flag 8 (bit 20)
    b[36] = 's' ^ 0x5A, b[37] = 'e' ^ 0x5A, b[38] = 'c' ^ 0x5A, b[39] = 0x5A;
    b[40] = 0x12, b[41] = 0x34, b[42] = 0xAB, b[43] = 0xCD;
    b[44] = 0x05, b[45] = 0xDC;  // the marker 1500
    b[46] = 7;
    b[47] = 8;
    return b;
}

Kinds KindsHost() {
    Kinds h{};
    h.dwSize = sizeof h;
    std::strcpy(h.struPair.sIpV4, "192.168.1.2");
    std::strcpy(h.struPair.sIpV6, "fe80::1");
    std::memcpy(h.sName, "cam1xyz", 8);  // longer than the wire's four bytes
    h.byKind = 6;
    h.byMode = 5;
    h.byMode7 = 0x81;
    for (auto& a : h.dwFlagsA) a = 0xFF;  // any non-zero flag sets its own bit only
    h.byFlagsB[8] = 2;
    std::memcpy(h.bySecret, "sec", 4);
    h.wPart[0] = 0x1234, h.wPart[1] = 0xABCD, h.wPart[2] = 0x5555;  // the third is not carried
    h.byMarker = 1;
    h.byGetOnly = 7;
    h.bySetOnly = 8;
    return h;
}

}  // namespace

TEST(FieldKinds, HostToWireWritesEachKindAsTheDeviceSpellsIt) {
    Kinds host = KindsHost();
    Bytes wire(48, 0xEE);
    ASSERT_EQ(MapToWire(kKinds, host, wire), FieldMapResult::Ok);
    Bytes expected = KindsWire();
    expected[46] = 0;  // a get-only field is not sent
    EXPECT_EQ(wire, expected);

    // Unreadable addresses go as zero; texts are read within their fields.
    std::memcpy(host.struPair.sIpV4, "10.0.0.300\0\0\0\0\0\0", 16);
    std::memset(host.struPair.sIpV6, 'f', sizeof host.struPair.sIpV6);
    host.byKind = 9;
    host.byMode = 0;
    ASSERT_EQ(MapToWire(kKinds, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(Bytes(wire.begin() + 4, wire.begin() + 24), Bytes(20, 0));
    EXPECT_EQ(wire[28], 9) << "a host 9 goes as it is";
    EXPECT_EQ(wire[29], 1);
    host.struPair.sIpV6[0] = 0;
    ASSERT_EQ(MapToWire(kKinds, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(Bytes(wire.begin() + 8, wire.begin() + 24), Bytes(16, 0)) << "an empty text is the any-address";
}

TEST(FieldKinds, WireToHostReadsEachKindBack) {
    Kinds host{};
    std::memset(&host, 0xCC, sizeof host);
    ASSERT_EQ(MapToHost(kKinds, KindsWire(), host), FieldMapResult::Ok);
    EXPECT_STREQ(host.struPair.sIpV4, "192.168.1.2");
    EXPECT_STREQ(host.struPair.sIpV6, "fe80::1");
    EXPECT_EQ(Bytes(host.sName, host.sName + 8), (Bytes{'c', 'a', 'm', '1', 0, 0, 0, 0}));
    EXPECT_EQ(host.byKind, 6);
    EXPECT_EQ(host.byMode, 1);
    EXPECT_EQ(host.byMode7, 0x81);
    EXPECT_EQ(host.byZero, 123);
    for (const auto a : host.dwFlagsA) EXPECT_EQ(a, 1u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(host.byFlagsB[i], i == 8 ? 1 : 0) << i;
    EXPECT_EQ(Bytes(host.bySecret, host.bySecret + 4), (Bytes{'s', 'e', 'c', 0}));
    EXPECT_EQ(host.wPart[1], 0xABCD);
    EXPECT_EQ(host.wPart[2], 0) << "not carried";
    EXPECT_EQ(host.byMarker, 0xFF);
    EXPECT_EQ(host.byGetOnly, 7);
    EXPECT_EQ(host.bySetOnly, 0) << "a set-only field is not read";

    Bytes wire = KindsWire();
    wire[28] = 6;
    wire[29] = 1;
    wire[30] = 0x01;
    wire[31] = 4;
    ASSERT_EQ(MapToHost(kKinds, wire, host), FieldMapResult::Ok);
    EXPECT_EQ(host.byKind, 6) << "a received 6 stays 6";
    EXPECT_EQ(host.byMode, 0);
    EXPECT_EQ(host.byMode7, 0x00);
    EXPECT_EQ(host.byZero, 4);
}

namespace {

struct DateRecord {
    std::uint8_t byMode;
    std::uint16_t wYear;
    std::uint8_t byDay;
    std::uint32_t dwSeconds;
};
struct Dated {
    std::uint32_t dwSize;
    DateRecord struDate;
};
void MapDateShort(FieldMap& wire, DateRecord& host) {
    wire.Number(2, host.wYear);
    wire.Number(4, host.byDay);
}
void MapDateLong(FieldMap& wire, DateRecord& host) {
    wire.Number(2, host.dwSeconds);
}
constexpr FieldMap::Branch<DateRecord> kDateBranches[] = {{1, MapDateShort}, {3, MapDateLong}};
void MapDate(FieldMap& wire, DateRecord& host) {
    wire.Union(1, host.byMode, host, kDateBranches);
}
void MapDated(FieldMap& wire, Dated& host) {
    wire.Record(4, host.struDate, MapDate);
}
constexpr FieldMapping<Dated> kDated{"dated", 12, kLengthWord, MapDated};

void MapDatedBroken(FieldMap& wire, Dated& host) {
    MapDated(wire, host);
    wire.Number(9, host.struDate.byDay);  // clashes with the second branch only
}
constexpr FieldMapping<Dated> kDatedBroken{"dated-broken", 12, kLengthWord, MapDatedBroken};

}  // namespace

TEST(FieldKinds, AUnionMapsTheBranchItsSelectorNamesAndTheWalkerSeesEvery) {
    const Bytes shortForm = {0, 0, 0, 12, 0, 1, 0x07, 0xE6, 0x1F, 0, 0, 0};
    const Bytes longForm = {0, 0, 0, 12, 0, 3, 0x00, 0x01, 0x02, 0x03, 0, 0};
    Dated host{};
    ASSERT_EQ(MapToHost(kDated, shortForm, host), FieldMapResult::Ok);
    EXPECT_EQ(host.struDate.wYear, 2022);
    EXPECT_EQ(host.struDate.byDay, 0x1F);
    EXPECT_EQ(host.struDate.dwSeconds, 0u);
    Bytes back(12);
    ASSERT_EQ(MapToWire(kDated, host, back), FieldMapResult::Ok);
    EXPECT_EQ(back, shortForm);
    ASSERT_EQ(MapToHost(kDated, longForm, host), FieldMapResult::Ok);
    EXPECT_EQ(host.struDate.dwSeconds, 0x00010203u);
    EXPECT_EQ(host.struDate.wYear, 0);
    ASSERT_EQ(MapToWire(kDated, host, back), FieldMapResult::Ok);
    EXPECT_EQ(back, longForm);

    std::size_t passes = 0;
    ListFields(kDated, 0, &passes);
    EXPECT_EQ(passes, 2u);
    EXPECT_EQ(CheckFieldMapping(kDated), std::vector<std::string>{});
    EXPECT_FALSE(CheckFieldMapping(kDatedBroken).empty()) << "the clash in the second branch is found";
    EXPECT_EQ(CheckFieldMapping(kKinds), std::vector<std::string>{})
        << "flags sharing one word do not overlap";
}

namespace {

struct Sized {
    std::uint32_t dwSize;
    std::uint32_t dwValue;
};
void MapSized(FieldMap& wire, Sized& host) {
    wire.Number(4, host.dwValue);
}

}  // namespace

TEST(FieldKinds, SizeChecksAndZeroingAreAttributesOfTheMapping) {
    struct Case {
        FieldMapCheck check;
        std::uint32_t found;
        bool fits;
    } cases[] = {
        {kExactSize, 8, true}, {kExactSize, 9, false},  {kAtLeastSize, 9, true},  {kAtLeastSize, 7, false},
        {kAnySize, 0, true},   {kNonZeroSize, 1, true}, {kNonZeroSize, 0, false},
    };
    for (const Case& c : cases) {
        const FieldMapping<Sized> m{"sized", 8, kLengthWord, MapSized, c.check, nullptr, c.check};
        Bytes wire = {0, 0, 0, static_cast<std::uint8_t>(c.found), 0, 0, 0, 5};
        Sized host{};
        EXPECT_EQ(MapToHost(m, wire, host) == FieldMapResult::Ok, c.fits) << c.check << " " << c.found;
        host = {c.found, 5};
        EXPECT_EQ(MapToWire(m, host, wire) == FieldMapResult::Ok, c.fits) << c.check << " " << c.found;
    }
    const FieldMapping<Sized> keep{"keep",     8,       kNoLengthWord, MapSized,
                                   kExactSize, nullptr, kExactSize,    kZeroNothing};
    Sized host{0x77, 0};
    ASSERT_EQ(MapToHost(keep, Bytes{1, 2, 3, 4, 0, 0, 0, 9}, host), FieldMapResult::Ok);
    EXPECT_EQ(host.dwSize, 0x77u) << "nothing mapped there, nothing zeroed";
    Bytes wire = {1, 2, 3, 4, 0xEE, 0xEE, 0xEE, 0xEE};
    ASSERT_EQ(MapToWire(keep, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(wire, (Bytes{1, 2, 3, 4, 0, 0, 0, 9}));
}

namespace {

struct Widened {
    std::uint8_t byCode;
    std::uint16_t wValue;
};

void MapWidened(FieldMap& wire, Widened& host) {
    wire.NumberAs<std::uint32_t>(0, host.byCode, FieldMap::Order::LittleEndian);
    wire.NumberAs<std::uint32_t>(4, host.wValue);
}

constexpr FieldMapping<Widened> kWidened{"widened", 8, kNoLengthWord, MapWidened};

}  // namespace

TEST(FieldKinds, AWidenedNumberTakesEitherByteOrder) {
    const Widened host{0xAB, 0x1234};
    Bytes wire(8, 0xEE);
    ASSERT_EQ(MapToWire(kWidened, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(wire, (Bytes{0xAB, 0, 0, 0, 0, 0, 0x12, 0x34}));
    // A read keeps the low bits that fit the host member.
    Widened back{};
    ASSERT_EQ(MapToHost(kWidened, Bytes{0x07, 0x56, 0x34, 0x12, 0x12, 0x34, 0x56, 0x78}, back),
              FieldMapResult::Ok);
    EXPECT_EQ(back.byCode, 0x07);
    EXPECT_EQ(back.wValue, 0x5678);
}

namespace {

struct TwoFlags {
    std::uint32_t dwValue;
    std::uint8_t byLow;
    std::uint8_t byHigh;
};
void MapTwoFlags(FieldMap& wire, TwoFlags& host) {
    wire.Number(0, host.dwValue);
    wire.FlagBit(4, 0, host.byLow);
    wire.FlagBit(4, 6, host.byHigh);
}
constexpr FieldMapping<TwoFlags> kTwoFlags{"two-flags", 5, kNoLengthWord, MapTwoFlags};

}  // namespace

// Flags that share one wire byte, one bit each: a read gives 0 or 1 whatever the byte's other
// bits, a write sets each non-zero flag's bit only; the walker takes the shared byte.
TEST(FieldKinds, FlagBitsShareTheirByte) {
    EXPECT_TRUE(CheckFieldMapping(kTwoFlags).empty());
    struct Case {
        std::uint8_t wire;
        std::uint8_t low;
        std::uint8_t high;
    };
    for (const Case c :
         {Case{0x00, 0, 0}, Case{0x01, 1, 0}, Case{0x40, 0, 1}, Case{0xBE, 0, 0}, Case{0xFF, 1, 1}}) {
        TwoFlags host{};
        std::memset(&host, 0xCC, sizeof host);
        ASSERT_EQ(MapToHost(kTwoFlags, Bytes{0, 0, 0, 7, c.wire}, host), FieldMapResult::Ok);
        EXPECT_EQ(host.dwValue, 7u);
        EXPECT_EQ(host.byLow, c.low) << int{c.wire};
        EXPECT_EQ(host.byHigh, c.high) << int{c.wire};
    }
    TwoFlags host{7, 0x80, 0};
    Bytes wire(5, 0);
    ASSERT_EQ(MapToWire(kTwoFlags, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(wire, (Bytes{0, 0, 0, 7, 0x01}));
    host.byHigh = 2;
    ASSERT_EQ(MapToWire(kTwoFlags, host, wire), FieldMapResult::Ok);
    EXPECT_EQ(wire[4], 0x41);
}
