// Configurations with identifier lists behind a versioned fixed part: one description of the
// fixed part and its lists each, read and written by the list engine.
#include "ConfigLookup.h"
#include "Fallbacks.h"

#include <VcaElements.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zrt/ZrtBytes.h>

namespace {

// A fixed part of four blocks behind which travel five identifier lists, each counted in its
// block. Words the device reports that the host never sends stay zero going out.
using Cfg6179 = DUZ_AZU_CMD6179_CFG;
void Map6179ListBlock(FieldMap& wire, DUZ_AZU_CMD6179_LIST_BLOCK& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
    wire.NumberFromDevice(8, host.dwValue8);
    wire.Bytes(16, host.byBytes16524);
}
void Map6179ListBlockEx(FieldMap& wire, DUZ_AZU_CMD6179_LIST_BLOCK_EX& host) {
    wire.Number(0, host.dwValue0);
    wire.Numbers(4, host.wValue4);
    wire.Number(12, host.dwValue12);
    wire.NumberFromDevice(16, host.dwValue16);
    wire.Bytes(24, host.byBytes16532);
}
void Map6179Port(FieldMap& wire, DUZ_AZU_CMD6179_PORT& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(4, host.wValue4);
}
void Map6179Area(FieldMap& wire, DUZ_AZU_CMD6179_AREA& host) {
    wire.Number(0, host.byValue0);
    // A rectangle the device cannot hold fails the set (17).
    wire.Record(4, host.struRect, MapVcaRect);
    wire.Number(12, host.byValue20);
    wire.Number(13, host.byValue21);
    wire.Number(20, host.byValue28);
    wire.Number(21, host.byValue29);
    wire.Number(28, host.byValue36);
    wire.Number(29, host.byValue37);
}
// Sixty-four rows of 96 flags, a bit each on the wire (row r from byte 12 r).
void Map6179Matrix(FieldMap& wire, DUZ_AZU_CMD6179_MATRIX_BLOCK& host) {
    for (std::uint32_t r = 0; r < 64; ++r) wire.FlagBits(12 * r, host.byFlags[r]);
    wire.Number(768, host.byValue6144);
    wire.Number(772, host.byValue6148);
    wire.Record(776, host.struPort6152, Map6179Port);
    wire.Record(784, host.struPort6160, Map6179Port);
    wire.Records(792, 44, host.struArea6168, Map6179Area);
    wire.Number(1908, host.byValue7476);
    wire.Number(1909, host.byValue7477);
    wire.Number(1910, host.byValue7478);
    wire.Number(1912, host.dwValue7480);
    wire.NumberFromDevice(1916, host.dwValue7484);
    wire.Bytes(1924, host.byBytes24000);
    wire.NumberFromDevice(2148, host.dwValue24224);
}
void Map6179Fixed(FieldMap& wire, Cfg6179& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.dwValue36);
    wire.Bytes(40, host.byBytes40);
    wire.Number(104, host.dwValue104);
    wire.Number(108, host.wValue108);
    wire.Number(110, host.wValue110);
    wire.Number(112, host.dwValue112);
    wire.Numbers(116, host.wValue116);
    wire.Number(148, host.dwValue148);
    wire.Number(152, host.wValue152);
    wire.Number(154, host.wValue154);
    wire.Bytes(156, host.byBytes156);
    wire.Record(164, host.struBlock164, Map6179ListBlock);
    wire.Record(468, host.struBlock16976, Map6179ListBlock);
    wire.Record(772, host.struBlock33788, Map6179Matrix);
    wire.Record(2992, host.struBlock60192, Map6179ListBlockEx);
    wire.Bytes(3304, host.byBytes77012);
    wire.Bytes(3429, host.byBytes77137);
}
constexpr FieldMapping<Cfg6179> k6179Fixed{"cmd6179", 3432, kNoLengthWord, Map6179Fixed};
// clang-format off
constexpr AppendedList<Cfg6179> k6179Lists[] = {
    {.count = {.offset = 176}, .words = [](Cfg6179& h, std::uint32_t) { return std::span<std::uint32_t>(h.struBlock164.dwList); }},
    {.count = {.offset = 480}, .words = [](Cfg6179& h, std::uint32_t) { return std::span<std::uint32_t>(h.struBlock16976.dwList); }},
    {.count = {.offset = 2692}, .words = [](Cfg6179& h, std::uint32_t) { return std::span<std::uint32_t>(h.struBlock33788.dwList7488); }},
    {.count = {.offset = 2924}, .words = [](Cfg6179& h, std::uint32_t) { return std::span<std::uint32_t>(h.struBlock33788.dwList24228); }},
    {.count = {.offset = 3012}, .words = [](Cfg6179& h, std::uint32_t) { return std::span<std::uint32_t>(h.struBlock60192.dwList); }},
};
// clang-format on
constexpr ListedMapping<Cfg6179> k6179Map{k6179Fixed, k6179Lists, kHeadUnit65535,
                                          HeadRule::ExactAtZeroLonger};

// Lists of two identifier lists and three pair lists, each counted on both sides.
void Map6181Fixed(FieldMap& wire, DUZ_AZU_CMD6181_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.byValue36);
    wire.Number(37, host.byValue37);
    wire.Number(38, host.byValue38);
    wire.Bytes(40, host.byBytes16564);
    wire.Number(264, host.dwValue40);
    wire.NumberFromDevice(268, host.dwValue44);
    wire.NumberFromDevice(276, host.dwValue16788);
    wire.NumberFromDevice(284, host.dwValue18844);
}
constexpr FieldMapping<DUZ_AZU_CMD6181_CFG> k6181Fixed{"cmd6181", 560, kNoLengthWord, Map6181Fixed};

using Cfg6181 = DUZ_AZU_CMD6181_CFG;
// clang-format off
constexpr AppendedList<Cfg6181> k6181Lists[] = {
    {.count = {.offset = 272}, .words = [](Cfg6181& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListA); },
     .hostCount = [](Cfg6181& h, std::uint32_t) { return &h.dwCountA; }, .countIsRun = true},
    {.count = {.offset = 280}, .words = [](Cfg6181& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListB); },
     .hostCount = [](Cfg6181& h, std::uint32_t) { return &h.dwCountB; }, .countIsRun = true},
    {.count = {.offset = 288}, .words = [](Cfg6181& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwPairsP1); },
     .wordsPerEntry = 2, .hostCount = [](Cfg6181& h, std::uint32_t) { return &h.dwCountP1; }},
    // A reserved pair count: counted in the length, no list of its own, 0 going out.
    {.count = {.offset = 292}, .wordsPerEntry = 2},
    {.count = {.offset = 296}, .words = [](Cfg6181& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwPairsP2); },
     .wordsPerEntry = 2, .hostCount = [](Cfg6181& h, std::uint32_t) { return &h.dwCountP2; }},
    {.count = {.offset = 300}, .words = [](Cfg6181& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwPairsP3); },
     .wordsPerEntry = 2, .hostCount = [](Cfg6181& h, std::uint32_t) { return &h.dwCountP3; }},
};
// clang-format on
constexpr ListedMapping<Cfg6181> k6181Map{k6181Fixed, k6181Lists, kHeadUnit65536,
                                          HeadRule::ExactAtZeroLonger};

// Counted entries of two words and 32 bytes the device does not fill.
void Map6183Fixed(FieldMap&, DUZ_AZU_CMD6183_CFG&) {}
constexpr FieldMapping<DUZ_AZU_CMD6183_CFG> k6183Fixed{"cmd6183", 264, kNoLengthWord, Map6183Fixed};
void Map6183Entry(FieldMap& wire, DUZ_AZU_CMD6183_CFG& host, std::uint32_t, std::uint32_t e) {
    wire.Number(0, host.struEntry[e].dwValue0);
    wire.Number(4, host.struEntry[e].dwValue4);
}
constexpr AppendedList<DUZ_AZU_CMD6183_CFG> k6183Lists[] = {
    {.count = {.offset = 4},
     .capacity = 4096,
     .hostCount = [](DUZ_AZU_CMD6183_CFG& h, std::uint32_t) { return &h.dwCount; },
     .mapEntry = Map6183Entry,
     .entryBytes = 40,
     .padded = false},
};
constexpr ListedMapping<DUZ_AZU_CMD6183_CFG> k6183Map{k6183Fixed, k6183Lists, kHeadUnit65535,
                                                      HeadRule::ExactAtZeroLonger};

// Thirty-two handling entries, each heading one index list.
void Map6177Entry(FieldMap& wire, DUZ_AZU_CMD6177_ENTRY& host) {
    wire.Number(0, host.dwHandling);
    wire.NumberFromDevice(4, host.dwValueL);
}
void Map6177Fixed(FieldMap& wire, DUZ_AZU_CMD6177_CFG& host) {
    wire.NumberFromDevice(4, host.dwValueH);
    wire.Records(8, 44, host.struEntry, Map6177Entry);
}
constexpr FieldMapping<DUZ_AZU_CMD6177_CFG> k6177Fixed{"cmd6177", 1544, kNoLengthWord, Map6177Fixed};
constexpr AppendedList<DUZ_AZU_CMD6177_CFG> k6177Lists[] = {
    {.count = {.offset = 16, .perGroup = 1, .groupStride = 44},
     .words = [](DUZ_AZU_CMD6177_CFG& h,
                 std::uint32_t i) { return std::span<std::uint32_t>(h.struEntry[i].dwIndex); },
     .repeat = 32},
};
constexpr ListedMapping<DUZ_AZU_CMD6177_CFG> k6177Map{k6177Fixed, k6177Lists, kHeadUnit65535,
                                                      HeadRule::ExactAtZeroLonger};

// Thirty-two records of texts, flags and eight identifier lists each. The flag word takes its
// bits 0-11 from the first twelve flags and bits 12-31 from the twenty after the gap.
constexpr std::uint32_t kLowFlags6187 = sizeof DUZ_AZU_CMD6187_FLAGS{}.byFlags48;
bool Flags6187ToDevice(std::span<std::uint8_t> wire, const DUZ_AZU_CMD6187_FLAGS& host) {
    std::uint32_t word = 0;
    for (std::uint32_t i = 0; i < kLowFlags6187; ++i)
        if (host.byFlags48[i] == 1) word |= 1u << i;
    for (std::uint32_t i = 0; i < sizeof host.byFlags80; ++i)
        if (host.byFlags80[i] == 1) word |= 1u << (kLowFlags6187 + i);
    zrt::StoreU32Be(wire.data(), word);
    return true;
}
bool Flags6187FromDevice(std::span<const std::uint8_t> wire, DUZ_AZU_CMD6187_FLAGS& host) {
    const std::uint32_t word = zrt::LoadU32Be(wire.data());
    for (std::uint32_t i = 0; i < kLowFlags6187; ++i) host.byFlags48[i] = (word >> i) & 1u;
    for (std::uint32_t i = 0; i < sizeof host.byFlags80; ++i)
        host.byFlags80[i] = (word >> (kLowFlags6187 + i)) & 1u;
    return true;
}
std::uint8_t* Scramble(std::uint8_t* bytes, std::uint32_t length) {
    return ENCRYPT_XorScramble32(bytes, length);
}
void Map6187Record(FieldMap& wire, DUZ_AZU_CMD6187_RECORD& host) {
    wire.Scrambled(0, host.sName, Scramble);
    wire.Scrambled(32, host.sPassword, Scramble);
    wire.TwoWay(48, 4, host.struFlags, Flags6187ToDevice, Flags6187FromDevice);
    wire.Ipv4Text(84, host.sIpV4, FieldMap::Ipv4Order::LastPartFirst);
    wire.Ipv6Text(88, host.sIpV6);
    wire.Bytes(108, host.byBytes16640);
}
void Map6187Fixed(FieldMap& wire, DUZ_AZU_CMD6187_CFG& host) {
    wire.NumberFromDevice(4, host.dwValue4);
    wire.Records(8, 236, host.struRecord, Map6187Record);
}
constexpr FieldMapping<DUZ_AZU_CMD6187_CFG> k6187Fixed{"cmd6187", 7816, kNoLengthWord, Map6187Fixed};
// List k of record r has its count at 8 + 236 r + 52 + 4 k; the lists follow record by record.
constexpr AppendedList<DUZ_AZU_CMD6187_CFG> k6187Lists[] = {
    {.count = {.offset = 60, .perGroup = 8, .groupStride = 236},
     .words = [](DUZ_AZU_CMD6187_CFG& h,
                 std::uint32_t i) { return std::span<std::uint32_t>(h.struRecord[i / 8].dwList[i % 8]); },
     .repeat = 256},
};
constexpr ListedMapping<DUZ_AZU_CMD6187_CFG> k6187Map{k6187Fixed, k6187Lists, kHeadUnit65536,
                                                      HeadRule::ExactAtZeroLonger};

// Up to sixteen groups, each travelling as its own head (identifier, member count, 32 reserved
// bytes) and its members.
using Cfg6192 = DUZ_AZU_CMD6192_CFG;
void Map6192Fixed(FieldMap& wire, Cfg6192& host) {
    wire.NumberFromDevice(4, host.dwValue4);
}
constexpr FieldMapping<Cfg6192> k6192Fixed{"cmd6192", 140, kNoLengthWord, Map6192Fixed};
void Map6192Head(FieldMap& wire, Cfg6192& host, std::uint32_t group) {
    wire.Number(0, host.struGroup[group].dwGroupId);
}
constexpr AppendedList<Cfg6192> k6192Lists[] = {
    {.count = {.offset = 4},
     .words = [](Cfg6192& h, std::uint32_t i) { return std::span<std::uint32_t>(h.struGroup[i].dwList); },
     .repeat = 16,
     .headBytes = 40,
     .mapHead = Map6192Head,
     .headCount = {.offset = 8},
     .hostHeads = [](Cfg6192& h) { return &h.dwGroupCount; }},
};
constexpr ListedMapping<Cfg6192> k6192Map{k6192Fixed, k6192Lists, kHeadUnit65535,
                                          HeadRule::ExactAtZeroLonger};

// The records of 6187 are served by devices of the list forms and by those that say so in
// byte 98 of their information.
constexpr std::size_t kDevInfoRecordLists = 98;
bool RecordListForms(const UserView& user) {
    return ListForms(user) ||
           (user.deviceVersion >= kVersionLists && (user.device.bytes[kDevInfoRecordLists] & 0x80) != 0);
}

// The lists of 6179 are served by devices of the list forms and by those that say so in bit
// 0x02 of the same byte.
bool IndexListForms(const UserView& user) {
    return user.deviceVersion >= kVersionLists && (user.device.bytes[kDevInfoListForms] & 0x06) != 0;
}

constexpr std::uint32_t kSdk6179 = 6179, kCmd6179 = 0x110012, kDevice6179 = 71528;
constexpr std::uint32_t kSdk6177 = 6177, kCmd6177 = 0x110122, kDevice6177 = 529928;
constexpr std::uint32_t kSdk6181 = 6181, kCmd6181 = 0x110052, kDevice6181 = 31408;
constexpr std::uint32_t kSdk6183 = 6183, kCmd6183 = 0x110162;
constexpr std::uint32_t kSdk6185 = 6185, kCmd6185 = 0x110172;
constexpr std::uint32_t kDevice6183 = 164104;
constexpr std::uint32_t kSdk6187 = 6187, kCmd6187 = 0x110032, kDevice6187 = 532104;
constexpr std::uint32_t kSdk6192 = 6192, kCmd6192 = 0x111054, kDevice6192 = 33548;

// clang-format off
constexpr ConfigRow kRows[] = {
    ListRow<Cfg6179, k6179Map, ConvertListed<Cfg6179, k6179Map>>(
        RowUse::Pair, kSdk6179, kCmd6179, kDevice6179,
        {.flags = kRowChannel | kRowFreeLength, .variants = {Older<IndexListForms>(kOlder6179)}}),
    ListRow<DUZ_AZU_CMD6177_CFG, k6177Map, ConvertListed<DUZ_AZU_CMD6177_CFG, k6177Map>>(
        RowUse::Pair, kSdk6177, kCmd6177, kDevice6177,
        {.flags = kRowChannel | kRowFreeLength, .variants = {Older<ListForms>(kOlder6177)}}),
    // A count beyond its list is the caller's fault here whichever side it came from.
    ListRow<Cfg6181, k6181Map, ConvertListed<Cfg6181, k6181Map, DUZ_AZU_ERR_PARAMETER>>(
        RowUse::Pair, kSdk6181, kCmd6181, kDevice6181,
        {.flags = kRowChannel | kRowFreeLength, .variants = {Older<ListForms>(kOlder6181)}}),
    ListRow<DUZ_AZU_CMD6183_CFG, k6183Map, ConvertListed<DUZ_AZU_CMD6183_CFG, k6183Map>>(
        RowUse::Get, kSdk6183, kCmd6183, kDevice6183,
        {.flags = kRowFreeLength, .variants = {Older<ListForms>(kOlder6183)}}),
    ListRow<DUZ_AZU_CMD6183_CFG, k6183Map, ConvertListed<DUZ_AZU_CMD6183_CFG, k6183Map>>(
        RowUse::Get, kSdk6185, kCmd6185, kDevice6183,
        {.flags = kRowFreeLength, .variants = {Older<ListForms>(kOlder6185)}}),
    ListRow<DUZ_AZU_CMD6187_CFG, k6187Map, ConvertListed<DUZ_AZU_CMD6187_CFG, k6187Map>>(
        RowUse::Pair, kSdk6187, kCmd6187, kDevice6187,
        {.flags = kRowChannel | kRowFreeLength, .variants = {Older<RecordListForms>(kOlder6187)}}),
    ListRow<Cfg6192, k6192Map, ConvertListed<Cfg6192, k6192Map>>(
        RowUse::Pair, kSdk6192, kCmd6192, kDevice6192,
        {.flags = kRowFreeLength, .variants = {Older<ListForms>(kOlder6192)}}),
};
// clang-format on

}  // namespace

std::span<const ConfigRow> IdListRows() {
    return kRows;
}
