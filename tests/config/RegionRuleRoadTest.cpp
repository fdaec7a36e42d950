// The region-rule records of 3134/3135 and 5072/5073 through the per-item exports against the
// simulated device: request bytes written out by hand, device records built by hand, statuses,
// and the size and length refusals.
#include "ConfigFixture.h"

#include <cstring>
#include <vector>

namespace {

using configtest::Be16At;
using configtest::Be32At;
using simdev::Bytes;

constexpr DWORD k6 = DUZ_AZU_ERR_VERSION;
constexpr DWORD k17 = DUZ_AZU_ERR_PARAMETER;
constexpr std::uint32_t kGet3134 = 0x113441;
constexpr std::uint32_t kSet3134 = 0x113442;
constexpr std::uint32_t kGet5072 = 0x11506C;
constexpr std::uint32_t kSet5072 = 0x11506D;
constexpr std::size_t k3134Size = 1968;
constexpr std::size_t k5072Size = 1560;

DWORD Error() {
    return DUZ_AZU_GetLastError();
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

// Big-endian device statuses.
Bytes Statuses(std::initializer_list<std::uint32_t> words) {
    Bytes b(4 * words.size(), 0);
    std::size_t i = 0;
    for (const std::uint32_t w : words) Be32At(b, 4 * i++, w);
    return b;
}

class RegionRuleRoadTest : public ConfigFixture {
protected:
    static std::vector<DUZ_AZU_CMD3134_COND> Conds3134(std::size_t n) {
        std::vector<DUZ_AZU_CMD3134_COND> conds(n);
        for (std::size_t i = 0; i < n; ++i) {
            conds[i] = {};
            conds[i].dwSize = sizeof conds[i];
            conds[i].dwValue4 = 0x01020304 + static_cast<std::uint32_t>(i);
            conds[i].byValue8 = static_cast<std::uint8_t>(0xA0 + i);
            conds[i].byValue9 = 0xB0;
        }
        return conds;
    }
    static std::vector<DUZ_AZU_CMD5072_COND> Conds5072(std::size_t n) {
        std::vector<DUZ_AZU_CMD5072_COND> conds(n);
        for (std::size_t i = 0; i < n; ++i) {
            conds[i] = {};
            conds[i].dwSize = sizeof conds[i];
            conds[i].dwValue4 = 0x0A0B0C00 + static_cast<std::uint32_t>(i);
            conds[i].dwValue8 = 7;
            conds[i].byValue12 = 0x12;
            conds[i].byValue13 = 0x13;
        }
        return conds;
    }
};

// A set of two 3134 items: the count word, the versioned conditions, then the records; the first
// list goes out with its first c entries and 0xFFFFFFFF past them, the second whole.
TEST_F(RegionRuleRoadTest, Set3134SendsConditionsAndRecordsWithTheFirstListPadded) {
    auto conds = Conds3134(2);
    std::vector<DUZ_AZU_CMD3134_CFG> items(2);
    for (auto& item : items) {
        item = {};
        item.dwSize = sizeof item;
    }
    auto& first = items[0];
    std::memcpy(first.struEntries4[0].byBytes0, "\x01\x02\x03\x04", 4);
    first.struEntries4[0].byValue4 = 9;
    first.struEntries4[55].byValue4 = 0x55;
    first.dwValue1124 = 0x11223344;
    first.dwCount1132 = 3;
    for (std::uint32_t i = 0; i < 64; ++i) first.dwList1136[i] = 5 + i;
    first.dwList1464[63] = 0x0A0B0C0D;
    first.dwValue1460 = 0x99;
    first.struEntries1720[7].byValue4 = 0x5A;
    first.byValue1880 = 0x77;
    items[1].dwCount1132 = 200;  // more than the list holds: all 64 go
    items[1].dwList1136[63] = 0x42;

    Answer(kSet3134, Statuses({1, 23}));
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(
        DUZ_AZU_SetDeviceConfig(user, 3135, 2, conds.data(), 2 * 72, status, items.data(), 2 * k3134Size))
        << Error();
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[1], 49u);
    const auto sent = RequestsOf(kSet3134);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& body = sent[0].body;
    ASSERT_EQ(body.size(), 4 + 2 * 72 + 2 * k3134Size);
    EXPECT_EQ(Slice(body, 0, 4), Bytes({0, 0, 0, 2}));
    EXPECT_EQ(Slice(body, 4, 12), Bytes({0x00, 0x48, 0, 0, 0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0, 0, 0}));
    EXPECT_EQ(Slice(body, 76, 10), Bytes({0x00, 0x48, 0, 0, 0x01, 0x02, 0x03, 0x05, 0xA1, 0xB0}));
    const std::size_t r = 4 + 2 * 72;
    EXPECT_EQ(Slice(body, r, 9), Bytes({0x07, 0xB0, 0, 0, 0x01, 0x02, 0x03, 0x04, 0x09}));
    EXPECT_EQ(body[r + 4 + 20 * 55 + 4], 0x55);
    EXPECT_EQ(Slice(body, r + 1124, 4), Bytes({0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(Slice(body, r + 1132, 20),
              Bytes({0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Slice(body, r + 1136 + 4 * 63, 4), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Slice(body, r + 1460, 4), Bytes({0, 0, 0, 0x99}));
    EXPECT_EQ(Slice(body, r + 1464, 4), Bytes({0, 0, 0, 0}));
    EXPECT_EQ(Slice(body, r + 1464 + 4 * 63, 4), Bytes({0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(body[r + 1720 + 140 + 4], 0x5A);
    EXPECT_EQ(body[r + 1880], 0x77);
    const std::size_t r2 = r + k3134Size;
    EXPECT_EQ(Slice(body, r2 + 1136 + 4 * 63, 4), Bytes({0, 0, 0, 0x42}));
    // Only the bytes sent were padded: the caller's record stands.
    EXPECT_EQ(items[0].dwList1136[3], 8u);

    // Sizes, and each record's dwSize, are refused before anything is sent.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 3135, 2, conds.data(), 2 * 72, status, items.data(),
                                         2 * k3134Size + 1));
    EXPECT_EQ(Error(), k17);
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 3135, 2, conds.data(), 2 * 72 - 1, status, items.data(),
                                         2 * k3134Size));
    EXPECT_EQ(Error(), k17);
    items[1].dwSize = 1967;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3135, 2, conds.data(), 2 * 72, status, items.data(), 2 * k3134Size));
    EXPECT_EQ(Error(), k17);
    items[1].dwSize = sizeof items[1];
    conds[1].dwSize = 71;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3135, 2, conds.data(), 2 * 72, status, items.data(), 2 * k3134Size));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);
}

// A get of 3134 takes both lists whole; a device record may be longer than 1968 but not shorter.
TEST_F(RegionRuleRoadTest, Get3134ReadsBothListsWholeAndRefusesAShortRecord) {
    const auto conds = Conds3134(2);
    Bytes reply(2 * k3134Size + 8, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t at = i * k3134Size;
        Be16At(reply, at, i == 0 ? 1968 : 2000);
        reply[at + 4] = 0xDE;
        reply[at + 5] = 0xAD;
        reply[at + 8] = static_cast<std::uint8_t>(0x30 + i);
        Be32At(reply, at + 1132, 2);
        Be32At(reply, at + 1136 + 4 * 10, 0xFFFFFFFF);
        Be32At(reply, at + 1136 + 4 * 63, 0x01020304);
        Be32At(reply, at + 1464, 0x00000010);
        reply[at + 1880] = 0x66;
    }
    Be32At(reply, 2 * k3134Size, 1);
    Be32At(reply, 2 * k3134Size + 4, 23);
    Answer(kGet3134, reply);
    std::vector<DUZ_AZU_CMD3134_CFG> out(2);
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceConfig(user, 3134, 2, conds.data(), 2 * 72, status, out.data(), 2 * k3134Size))
        << Error();
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[1], 49u);
    const auto asked = RequestsOf(kGet3134);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].body.size(), 4u + 2 * 72);
    EXPECT_EQ(Slice(asked[0].body, 0, 4), Bytes({0, 0, 0, 2}));
    EXPECT_EQ(Slice(asked[0].body, 76, 10), Bytes({0x00, 0x48, 0, 0, 0x01, 0x02, 0x03, 0x05, 0xA1, 0xB0}));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(out[i].dwSize, 1968u);
        EXPECT_EQ(out[i].struEntries4[0].byBytes0[0], 0xDE);
        EXPECT_EQ(out[i].struEntries4[0].byBytes0[1], 0xAD);
        EXPECT_EQ(out[i].struEntries4[0].byValue4, 0x30 + i);
        EXPECT_EQ(out[i].dwCount1132, 2u);
        EXPECT_EQ(out[i].dwList1136[10], 0xFFFFFFFFu);
        EXPECT_EQ(out[i].dwList1136[63], 0x01020304u);
        EXPECT_EQ(out[i].dwList1464[0], 0x10u);
        EXPECT_EQ(out[i].byValue1880, 0x66);
    }

    // Count 0 asks for one item: the count word says 1.
    Answer(kGet3134, Slice(reply, 0, k3134Size + 4));
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3134, 0, conds.data(), 72, nullptr, out.data(), k3134Size))
        << Error();
    ASSERT_EQ(RequestsOf(kGet3134).size(), 1u);
    Bytes one = Slice(asked[0].body, 0, 4 + 72);
    one[3] = 1;
    EXPECT_EQ(RequestsOf(kGet3134)[0].body, one);

    Be16At(reply, k3134Size, 1967);
    Answer(kGet3134, reply);
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 3134, 2, conds.data(), 2 * 72, status, out.data(), 2 * k3134Size));
    EXPECT_EQ(Error(), k6) << "a device record shorter than 1968";
    Be16At(reply, k3134Size, 1968);
    Answer(kGet3134, Slice(reply, 0, reply.size() - 1));
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 3134, 2, conds.data(), 2 * 72, status, out.data(), 2 * k3134Size));
    EXPECT_EQ(Error(), k6) << "a reply one byte short";
    device.ClearRequests();
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 3134, 2, conds.data(), 2 * 72, status, out.data(), 2 * k3134Size - 1));
    EXPECT_EQ(Error(), k17);
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 3134, 2, conds.data(), 2 * 72, status, out.data(), 2 * k3134Size + 1));
    EXPECT_EQ(Error(), k17) << "the batch sizes are exact";
    EXPECT_EQ(CommandsSent(), 0u);
}

// The 5072 record: the entries' bytes and u16s, the words, the copied ranges; reserved bytes of
// the caller's record do not travel. Conditions carry a big-endian u32 length of 28.
TEST_F(RegionRuleRoadTest, Set5072SendsItsEntriesAndRanges) {
    const auto conds = Conds5072(1);
    DUZ_AZU_CMD5072_CFG cfg{};
    cfg.dwSize = sizeof cfg;
    cfg.byValue4 = 0x44;
    cfg.byRes5[0] = 0xEE;
    std::uint8_t* entry1 = cfg.byEntries10 + 20;  // record byte 30
    entry1[0] = 1;
    entry1[1] = 2;
    entry1[2] = 3;
    entry1[3] = 0xEE;  // reserved
    entry1[5] = 4;
    const std::uint16_t w6 = 0x1234;
    const std::uint16_t w8 = 0x5678;
    std::memcpy(entry1 + 6, &w6, 2);
    std::memcpy(entry1 + 8, &w8, 2);
    entry1[10] = 0xEE;                                   // reserved
    std::memcpy(cfg.byEntries10 + 20 * 49 + 8, &w6, 2);  // record byte 998
    cfg.dwValue1008 = 0xAABBCCDD;
    cfg.wValues1016[4] = 0x0102;
    cfg.dwValue1032 = 0x01020304;
    cfg.byBytes1036[2] = 0x36;
    cfg.wValue1042 = 0xBEEF;
    cfg.byValue1044 = 0x45;
    cfg.byRes1045[0] = 0xEE;
    cfg.byBytes1068[0] = 0x68;
    cfg.byBytes1068[287] = 0x99;
    cfg.byBytes1388[75] = 0x88;
    cfg.byRes1464[95] = 0xEE;

    Answer(kSet5072, Statuses({1}));
    DWORD status[1] = {9};
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 5073, 1, conds.data(), 28, status, &cfg, sizeof cfg))
        << Error();
    EXPECT_EQ(status[0], 0u);
    const auto sent = RequestsOf(kSet5072);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& body = sent[0].body;
    ASSERT_EQ(body.size(), 4 + 28 + k5072Size);
    EXPECT_EQ(Slice(body, 0, 18),
              Bytes({0, 0, 0, 1, 0, 0, 0, 0x1C, 0x0A, 0x0B, 0x0C, 0x00, 0, 0, 0, 7, 0x12, 0x13}));
    Bytes expected(k5072Size, 0);
    Be32At(expected, 0, 1560);
    expected[4] = 0x44;
    for (const std::size_t at : {std::size_t{30}}) {
        expected[at] = 1;
        expected[at + 1] = 2;
        expected[at + 2] = 3;
        expected[at + 5] = 4;
        Be16At(expected, at + 6, 0x1234);
        Be16At(expected, at + 8, 0x5678);
    }
    Be16At(expected, 998, 0x1234);
    Be32At(expected, 1008, 0xAABBCCDD);
    Be16At(expected, 1024, 0x0102);
    Be32At(expected, 1032, 0x01020304);
    expected[1038] = 0x36;
    Be16At(expected, 1042, 0xBEEF);
    expected[1044] = 0x45;
    expected[1068] = 0x68;
    expected[1355] = 0x99;
    expected[1463] = 0x88;
    EXPECT_EQ(Slice(body, 32, k5072Size), expected);

    // A condition that does not convert fails the call with 17 (its converter says 6); a
    // record's dwSize other than 1560 is 6.
    device.ClearRequests();
    auto shortCond = conds;
    shortCond[0].dwSize = 24;
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 5073, 1, shortCond.data(), 28, status, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), k17);
    cfg.dwSize = 1559;
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 5073, 1, conds.data(), 28, status, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), k6);
    EXPECT_EQ(CommandsSent(), 0u);
}

// A get of two 5072 records reads them back; a second record whose length word is 1559 fails the
// get with 6.
TEST_F(RegionRuleRoadTest, Get5072ReadsRecordsAndRefusesAWrongLengthWord) {
    const auto conds = Conds5072(2);
    Bytes reply(2 * k5072Size + 8, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t at = i * k5072Size;
        Be32At(reply, at, 1560);
        reply[at + 4] = static_cast<std::uint8_t>(0x40 + i);
        reply[at + 13] = 0xEE;  // reserved within the first entry
        reply[at + 15] = 0x15;
        Be16At(reply, at + 18, 0xCAFE);
        Be16At(reply, at + 1040, 0x1040);
        reply[at + 1400] = 0x14;
        reply[at + 1500] = 0xEE;  // reserved
    }
    Be32At(reply, 2 * k5072Size, 1);
    Be32At(reply, 2 * k5072Size + 4, 1);
    Answer(kGet5072, reply);
    std::vector<DUZ_AZU_CMD5072_CFG> out(2);
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceConfig(user, 5072, 2, conds.data(), 2 * 28, status, out.data(), 2 * k5072Size))
        << Error();
    const auto asked = RequestsOf(kGet5072);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].body.size(), 4u + 2 * 28);
    EXPECT_EQ(Slice(asked[0].body, 32, 12), Bytes({0, 0, 0, 0x1C, 0x0A, 0x0B, 0x0C, 0x01, 0, 0, 0, 7}));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(out[i].dwSize, 1560u);
        EXPECT_EQ(out[i].byValue4, 0x40 + i);
        EXPECT_EQ(out[i].byEntries10[3], 0) << "reserved";
        EXPECT_EQ(out[i].byEntries10[5], 0x15);
        std::uint16_t w = 0;
        std::memcpy(&w, out[i].byEntries10 + 8, 2);
        EXPECT_EQ(w, 0xCAFE);
        EXPECT_EQ(out[i].wValue1040, 0x1040);
        EXPECT_EQ(out[i].byBytes1388[12], 0x14);
        EXPECT_EQ(out[i].byRes1464[36], 0) << "reserved";
        EXPECT_EQ(status[i], 0u);
    }

    // The most items a call names, and one more.
    const auto many = Conds5072(256);
    Bytes full(256 * (k5072Size + 4), 0);
    for (std::size_t i = 0; i < 256; ++i) {
        Be32At(full, i * k5072Size, 1560);
        full[i * k5072Size + 4] = static_cast<std::uint8_t>(i);
        Be32At(full, 256 * k5072Size + 4 * i, 1);
    }
    Answer(kGet5072, full);
    std::vector<DUZ_AZU_CMD5072_CFG> all(257);
    std::vector<DWORD> statuses(257, 9);
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 5072, 256, many.data(), 256 * 28, statuses.data(), all.data(),
                                        256 * k5072Size))
        << Error();
    EXPECT_EQ(all[255].byValue4, 255);
    EXPECT_EQ(statuses[255], 0u);
    const auto big = RequestsOf(kGet5072);
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(Slice(big[1].body, 0, 4), Bytes({0, 0, 1, 0}));
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 5072, 257, many.data(), 257 * 28, statuses.data(), all.data(),
                                         257 * k5072Size));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(RequestsOf(kGet5072).size(), 2u);

    Be32At(reply, k5072Size, 1559);
    Answer(kGet5072, reply);
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 5072, 2, conds.data(), 2 * 28, status, out.data(), 2 * k5072Size));
    EXPECT_EQ(Error(), k6);
    device.ClearRequests();
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 5073, 2, conds.data(), 2 * 28, status, out.data(), 2 * k5072Size));
    EXPECT_EQ(Error(), k17) << "5073 is the set";
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 5072, 2, conds.data(), 28, status, out.data(), 2 * k5072Size));
    EXPECT_EQ(Error(), k17) << "one condition for two items";
    EXPECT_EQ(CommandsSent(), 0u);
}

}  // namespace
