// Adapters between the newer identifier-list structures and the older structures of devices
// that do not know the list commands.
#include "Adapters.h"

#include <IdList.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKConfigUsers.h>
#include <zentnetsdk/ZentNetSDKIdLists.h>

#include <algorithm>
#include <span>

namespace {

// 6183 and 6185 on 1050 and 1052: the older structure keeps an entry of 20 bytes per place
// from byte 4 (its identifier byte, 0 for an empty place, and its value byte); the newer one a
// count and the entries in a row (u32 identifier, u32 value). Coming in, every older entry with
// an identifier is appended; going out, each of the first count entries goes to the place of
// the same index, where its value fits a byte.
constexpr std::uint32_t kOlderEntryStride = 20;
constexpr std::uint32_t kOlderEntriesAt = 4;
constexpr std::uint32_t kByteMax = 0xFF;

template <std::uint32_t Entries>
void MapEntriesViaOlder(FieldMap& older, DUZ_AZU_CMD6183_CFG& host) {
    static_assert(Entries <= sizeof host.struEntry / sizeof host.struEntry[0]);
    std::uint32_t appended = 0;
    for (std::uint32_t i = 0; i < Entries; ++i) {
        older.TwoWay(
            kOlderEntriesAt + kOlderEntryStride * i, 2, host.struEntry[i],
            [&host, i](std::span<std::uint8_t> bytes, const DUZ_AZU_CMD6183_ENTRY& entry) {
                if (i < host.dwCount && entry.dwValue4 <= kByteMax) {
                    bytes[0] = static_cast<std::uint8_t>(entry.dwValue0);
                    bytes[1] = static_cast<std::uint8_t>(entry.dwValue4);
                }
                return true;
            },
            [&host, &appended](std::span<const std::uint8_t> bytes, DUZ_AZU_CMD6183_ENTRY&) {
                if (bytes[0] == 0) return true;
                host.struEntry[appended].dwValue0 = bytes[0];
                host.struEntry[appended].dwValue4 = bytes[1];
                host.dwCount = ++appended;
                return true;
            });
    }
}

constexpr std::uint32_t kSize1050 = sizeof(DUZ_AZU_CMD1050_CFG);
constexpr std::uint32_t kSize1052 = sizeof(DUZ_AZU_CMD1052_CFG);
constexpr FieldMapping<DUZ_AZU_CMD6183_CFG> k6183Via1050{
    "adapt-4264-1050", kSize1050, kNoLengthWord, MapEntriesViaOlder<(kSize1050 - 4) / kOlderEntryStride>};
constexpr FieldMapping<DUZ_AZU_CMD6183_CFG> k6185Via1052{
    "adapt-4265-1052", kSize1052, kNoLengthWord, MapEntriesViaOlder<(kSize1052 - 4) / kOlderEntryStride>};

template <std::uint32_t OlderSize, const FieldMapping<DUZ_AZU_CMD6183_CFG>& Map>
constexpr Adapter EntriesAdapter(const char* name) {
    using Newer = DUZ_AZU_CMD6183_CFG;
    return {name,
            sizeof(Newer),
            OlderSize,
            AdaptNewerToOlder<Newer, OlderSize, Map, AdapterSize::Checked>,
            AdaptOlderToNewer<Newer, OlderSize, Map, AdapterSize::Checked>,
            WalkAdapter<Newer, OlderSize, Map>};
}

// 6181/6182 on 1024/1025: the channel flags (from 0) and output flags (from 1) become the lists
// with their counts and capacities; each of three pairs of 64-byte arrays, flags then values,
// becomes a list of (identifier from 1, value) pairs, whose first 64 pairs start as end marks.
// Flags read only as set or not, so they do not all come back.
constexpr IdListForm kChannelsFromZero{.firstId = 0, .when = FlagSetWhen::EqualsOne};
constexpr IdListForm kOutputsFromOne{.firstId = 1, .when = FlagSetWhen::EqualsOne};
constexpr std::uint32_t kChannelFlags = 96;
constexpr std::uint32_t kOutputFlags = 64;
constexpr std::uint32_t kPairFlags = 64;

// A list without a count word of its own passes no count.
template <std::size_t N>
void FlagsWithList(FieldMap& older, std::uint32_t offset, std::uint32_t flags, std::uint32_t (&list)[N],
                   std::uint32_t* count, IdListForm form) {
    older.NotRoundTrip([&] {
        older.TwoWay(
            offset, flags, list,
            [&](std::span<std::uint8_t> marks, const std::uint32_t(&)[N]) {
                IdListToFlags(list, marks, form);
                return true;
            },
            [&](std::span<const std::uint8_t> marks, std::uint32_t(&)[N]) {
                const std::uint32_t appended = FlagsToIdList(marks, list, form);
                if (count) *count = appended;
                return true;
            });
    });
}

template <std::size_t N>
void PairsWithFlags(FieldMap& older, std::uint32_t offset, std::uint32_t (&pairs)[N], std::uint32_t& count) {
    static_assert(N >= 2 * kPairFlags);
    older.NotRoundTrip([&] {
        older.TwoWay(
            offset, 2 * kPairFlags, pairs,
            [&](std::span<std::uint8_t> bytes, const std::uint32_t(&)[N]) {
                std::uint8_t* values = bytes.data() + kPairFlags;
                for (std::uint32_t k = 0; k < std::min(count, kPairFlags); ++k) {
                    const std::uint32_t id = pairs[2 * k];
                    if (id == kListEnd) break;
                    if (id < 1 || id > kPairFlags) continue;
                    bytes[id - 1] = 1;
                    values[id - 1] = static_cast<std::uint8_t>(pairs[2 * k + 1]);
                }
                return true;
            },
            [&](std::span<const std::uint8_t> bytes, std::uint32_t(&)[N]) {
                const std::uint8_t* values = bytes.data() + kPairFlags;
                std::fill(pairs, pairs + 2 * kPairFlags, kListEnd);
                count = 0;
                for (std::uint32_t i = 0; i < kPairFlags; ++i) {
                    if (bytes[i] != 1) continue;
                    pairs[2 * count] = i + 1;
                    pairs[2 * count + 1] = values[i];
                    ++count;
                }
                return true;
            });
    });
}

void Map6181Via1024(FieldMap& older, DUZ_AZU_CMD6181_CFG& host) {
    older.Bytes(4, host.byBytes4);
    older.Number(36, host.byValue36);
    older.Number(37, host.byValue37);
    older.Number(38, host.byValue38);
    older.NumberLe(40, host.dwValue40);
    older.ConstantOnHost(host.dwValue44, kChannelFlags);
    FlagsWithList(older, 44, kChannelFlags, host.dwListA, &host.dwCountA, kChannelsFromZero);
    older.Bytes(144, host.byBytes16564);
    older.ConstantOnHost(host.dwValue16788, kOutputFlags);
    FlagsWithList(older, 400, kOutputFlags, host.dwListB, &host.dwCountB, kOutputsFromOne);
    PairsWithFlags(older, 464, host.dwPairsP1, host.dwCountP1);
    PairsWithFlags(older, 784, host.dwPairsP2, host.dwCountP2);
    PairsWithFlags(older, 912, host.dwPairsP3, host.dwCountP3);
}

constexpr std::uint32_t kSize1024 = sizeof(DUZ_AZU_ALARMINCFG_V30);
constexpr FieldMapping<DUZ_AZU_CMD6181_CFG> k6181Via1024{"adapt-4263-1024", kSize1024, kNoLengthWord,
                                                         Map6181Via1024};

// A value of a pair the older value byte cannot hold.
bool PairsBeyondAByte(const std::uint32_t* pairs, std::uint32_t count) {
    for (std::uint32_t k = 0; k < std::min(count, kPairFlags); ++k) {
        if (pairs[2 * k] == kListEnd) break;
        if (pairs[2 * k + 1] > kByteMax) return true;
    }
    return false;
}
bool Refuses6181Via1024(const DUZ_AZU_CMD6181_CFG& host) {
    return PairsBeyondAByte(host.dwPairsP1, host.dwCountP1) ||
           PairsBeyondAByte(host.dwPairsP2, host.dwCountP2) ||
           PairsBeyondAByte(host.dwPairsP3, host.dwCountP3);
}

// 6192/6193 on 1056/1057: sixteen groups of an identifier and 64 member flags (members from 1)
// against the groups of an identifier and a member list; the newer capacity word reads 16. A
// group count beyond the sixteen groups is refused: the device's with 6, the caller's with 17.
// The older group's two last words are not carried.
constexpr std::uint32_t kGroups = 16;
constexpr std::uint32_t kGroupStride = 76;
constexpr std::uint32_t kGroupsAt = 8;
constexpr std::uint32_t kMemberFlags = 64;

void Map6192Via1056(FieldMap& older, DUZ_AZU_CMD6192_CFG& host) {
    older.ConstantOnHost(host.dwValue4, kGroups);
    older.NumberLe(4, host.dwGroupCount);
    static_assert(sizeof host.struGroup / sizeof host.struGroup[0] == kGroups);
    for (std::uint32_t g = 0; g < kGroups; ++g) {
        const std::uint32_t at = kGroupsAt + kGroupStride * g;
        older.NumberLe(at, host.struGroup[g].dwGroupId);
        FlagsWithList(older, at + 4, kMemberFlags, host.struGroup[g].dwList, nullptr, kOutputsFromOne);
    }
}

constexpr std::uint32_t kSize1056 = sizeof(DUZ_AZU_CMD1056_CFG);
constexpr FieldMapping<DUZ_AZU_CMD6192_CFG> k6192Via1056{"adapt-4269-1056", kSize1056, kNoLengthWord,
                                                         Map6192Via1056};

bool Refuses6192Via1056(const DUZ_AZU_CMD6192_CFG& host) {
    return host.dwGroupCount > kGroups;
}
bool Refuses1056Groups(std::span<const std::uint8_t> older) {
    return zrt::LoadU32Le(older.data() + 4) > kGroups;
}

// 6179/6180 on 1002/1003: the flag groups become the lists of the blocks (the first block's
// flags set when 1, the others' when not 0; the output list counts from 1), whose capacity
// words read 96 and 64; the rest is copied where both forms have it. The first block's two
// words come from the older byte at 112 and word at 116. A set whose byte at 41266 is not 0 is
// refused (17): the older form has nothing for it.
constexpr IdListForm kChannelsNonZero{.firstId = 0, .when = FlagSetWhen::NonZero};
constexpr IdListForm kOutputsNonZero{.firstId = 1, .when = FlagSetWhen::NonZero};

// A list block from an older byte at `at`, the word behind it, 96 flags and 224 bytes.
void ListBlockVia1002(FieldMap& older, std::uint32_t at, DUZ_AZU_CMD6179_LIST_BLOCK& block, IdListForm form) {
    older.NumberAs<std::uint8_t>(at, block.dwValue0);
    older.NumberLe(at + 4, block.dwValue4);
    older.ConstantOnHost(block.dwValue8, kChannelFlags);
    FlagsWithList(older, at + 8, kChannelFlags, block.dwList, nullptr, form);
    older.Bytes(at + 8 + kChannelFlags + 4, block.byBytes16524);
}

void Map6179Via1002(FieldMap& older, DUZ_AZU_CMD6179_CFG& host) {
    older.Bytes(4, host.byBytes4);
    older.NumberLe(36, host.dwValue36);
    older.Bytes(40, host.byBytes40);
    older.NumberLe(104, host.dwValue104);
    older.NumberLe(108, host.wValue108);
    older.NumberLe(110, host.wValue110);
    older.NumberLe(7784, host.dwValue112);
    for (std::uint32_t k = 0; k < 16; ++k) older.NumberLe(7788 + 2 * k, host.wValue116[k]);
    older.NumberLe(7820, host.dwValue148);
    older.NumberLe(7824, host.wValue152);
    older.NumberLe(7826, host.wValue154);
    older.Bytes(7828, host.byBytes156);
    older.Bytes(7836, host.byBytes77012);
    older.Bytes(7892, host.byBytes77137);

    ListBlockVia1002(older, 112, host.struBlock164, kChannelsFromZero);
    ListBlockVia1002(older, 476, host.struBlock16976, kChannelsNonZero);

    DUZ_AZU_CMD6179_MATRIX_BLOCK& matrix = host.struBlock33788;
    for (std::uint32_t r = 0; r < 64; ++r) older.Bytes(840 + kChannelFlags * r, matrix.byFlags[r]);
    older.Number(6984, matrix.byValue6144);
    older.Number(6985, matrix.byValue7476);
    older.NumberLe(6988, matrix.dwValue7480);
    older.ConstantOnHost(matrix.dwValue7484, kChannelFlags);
    FlagsWithList(older, 6992, kChannelFlags, matrix.dwList7488, nullptr, kChannelsNonZero);
    older.Bytes(7092, matrix.byBytes24000);
    older.ConstantOnHost(matrix.dwValue24224, kOutputFlags);
    FlagsWithList(older, 7348, kOutputFlags, matrix.dwList24228, nullptr, kOutputsNonZero);

    DUZ_AZU_CMD6179_LIST_BLOCK_EX& last = host.struBlock60192;
    older.NumberLe(7412, last.dwValue0);
    for (std::uint32_t k = 0; k < 4; ++k) older.NumberLe(7416 + 2 * k, last.wValue4[k]);
    older.NumberLe(7424, last.dwValue12);
    older.ConstantOnHost(last.dwValue16, kChannelFlags);
    FlagsWithList(older, 7428, kChannelFlags, last.dwList, nullptr, kChannelsNonZero);
    older.Bytes(7528, last.byBytes16532);
}

constexpr std::uint32_t kSize1002 = sizeof(DUZ_AZU_PICCFG_V30);
constexpr FieldMapping<DUZ_AZU_CMD6179_CFG> k6179Via1002{"adapt-4262-1002", kSize1002, kNoLengthWord,
                                                         Map6179Via1002};

bool Refuses6179Via1002(const DUZ_AZU_CMD6179_CFG& host) {
    return host.struBlock33788.byValue7478 != 0;
}

// 6187/6188 on 2010/2011, for the whole device: each record's eight identifier lists (from 1)
// against its eight flag lists of 64, in the older order 1, 4, 5, 2, 3, 6, 7, 8; its texts and
// its other bytes where both forms have them. The older lists 9 and 10 are not carried.
constexpr std::uint32_t kUserLists = 8;
constexpr std::uint32_t kUserListFlags = 64;
constexpr std::uint32_t kOlderListOf[kUserLists] = {0, 3, 4, 1, 2, 5, 6, 7};

void MapRecordVia2010(FieldMap& older, DUZ_AZU_CMD6187_RECORD& host) {
    older.Bytes(0, host.sName);
    older.Bytes(32, host.sPassword);
    older.Bytes(48, host.struFlags.byFlags48);
    older.Bytes(60, host.struFlags.byRes60);
    older.Bytes(80, host.struFlags.byFlags80);
    older.Bytes(100, host.byRes100);
    for (std::uint32_t k = 0; k < kUserLists; ++k)
        FlagsWithList(older, 112 + kUserListFlags * kOlderListOf[k], kUserListFlags, host.dwList[k], nullptr,
                      kOutputsFromOne);
    older.Bytes(624, host.sIpV4);
    older.Bytes(640, host.sIpV6);
    older.BytesFirst(768, host.byBytes16640, 7);
    older.Number(919, host.byRes[sizeof host.byRes - 1]);
}
void Map6187Via2010(FieldMap& older, DUZ_AZU_CMD6187_CFG& host) {
    older.Records(4, sizeof(DUZ_AZU_USER_ENTRY_EXT), host.struRecord, MapRecordVia2010);
}

constexpr std::uint32_t kSize2010 = sizeof(DUZ_AZU_USER_CFG_EXT);
constexpr FieldMapping<DUZ_AZU_CMD6187_CFG> k6187Via2010{"adapt-4266-2010", kSize2010, kNoLengthWord,
                                                         Map6187Via2010};

}  // namespace

const Adapter kConvertCfg6192ViaCmd1056 = {
    "ConvertCfg6192ViaCmd1056",
    sizeof(DUZ_AZU_CMD6192_CFG),
    kSize1056,
    AdaptNewerToOlder<DUZ_AZU_CMD6192_CFG, kSize1056, k6192Via1056, AdapterSize::Checked, Refuses6192Via1056>,
    AdaptOlderToNewer<DUZ_AZU_CMD6192_CFG, kSize1056, k6192Via1056, AdapterSize::Checked, Refuses1056Groups>,
    WalkAdapter<DUZ_AZU_CMD6192_CFG, kSize1056, k6192Via1056>};

bool ConvertCfg4262ViaCmd1002Get(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer) {
    return AdaptOlderToNewer<DUZ_AZU_CMD6179_CFG, kSize1002, k6179Via1002, AdapterSize::Checked>(older,
                                                                                                 newer);
}

bool ConvertCfg4262ViaCmd1002Set(std::span<const std::uint8_t> newer, std::span<std::uint8_t> older) {
    return AdaptNewerToOlder<DUZ_AZU_CMD6179_CFG, kSize1002, k6179Via1002, AdapterSize::Checked,
                             Refuses6179Via1002>(newer, older);
}

const Adapter kConvertCfg4262ViaCmd1002 = {"ConvertCfg4262ViaCmd1002",
                                           sizeof(DUZ_AZU_CMD6179_CFG),
                                           kSize1002,
                                           ConvertCfg4262ViaCmd1002Set,
                                           ConvertCfg4262ViaCmd1002Get,
                                           WalkAdapter<DUZ_AZU_CMD6179_CFG, kSize1002, k6179Via1002>};

const Adapter kConvertCfg4266ViaCmd2010 = {
    "ConvertCfg4266ViaCmd2010",
    sizeof(DUZ_AZU_CMD6187_CFG),
    kSize2010,
    AdaptNewerToOlder<DUZ_AZU_CMD6187_CFG, kSize2010, k6187Via2010, AdapterSize::Checked>,
    AdaptOlderToNewer<DUZ_AZU_CMD6187_CFG, kSize2010, k6187Via2010, AdapterSize::Checked>,
    WalkAdapter<DUZ_AZU_CMD6187_CFG, kSize2010, k6187Via2010>};

const Adapter kConvertCfg4263ViaCmd1024 = {
    "ConvertCfg4263ViaCmd1024",
    sizeof(DUZ_AZU_CMD6181_CFG),
    kSize1024,
    AdaptNewerToOlder<DUZ_AZU_CMD6181_CFG, kSize1024, k6181Via1024, AdapterSize::Checked, Refuses6181Via1024>,
    AdaptOlderToNewer<DUZ_AZU_CMD6181_CFG, kSize1024, k6181Via1024, AdapterSize::Checked>,
    WalkAdapter<DUZ_AZU_CMD6181_CFG, kSize1024, k6181Via1024>};

const Adapter kConvertCfg4264ViaCmd1050 = EntriesAdapter<kSize1050, k6183Via1050>("ConvertCfg4264ViaCmd1050");
const Adapter kConvertCfg4265ViaCmd1052 = EntriesAdapter<kSize1052, k6185Via1052>("ConvertCfg4265ViaCmd1052");
