// The device's user accounts: the two user tables, one account record and the account list.
#include "Adapters.h"
#include "ConfigLookup.h"
#include "Fallbacks.h"

#include <qorcrypt/ProtocolCiphers.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <zrt/ZrtBytes.h>
#include <zrt/ZrtSystem.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace {

// Where the fields of one user lie in the device record of each table; the second table adds
// the words P, Q and R.
struct UserLayout {
    std::uint32_t address;
    std::uint32_t bytes6;
};

template <typename Entry, UserLayout L>
void MapUser(FieldMap& wire, Entry& host) {
    wire.Bytes(0, host.sUserName);
    wire.Bytes(32, host.byBytes32);
    wire.WordFlags(48, host.dwFlagsA, 0, 12);
    wire.WordFlags(48, host.dwFlagsB, 12, 20);
    if constexpr (requires { host.dwValueP; }) {
        wire.Number(52, host.dwValueP);
        wire.Number(56, host.dwValueR);
        wire.Number(60, host.dwValueQ);
    }
    wire.Ipv4Text(L.address, host.sIpV4, FieldMap::Ipv4Order::LastPartFirst);
    if constexpr (requires { host.byBytes332; })
        wire.Bytes(L.bytes6, host.byBytes332);
    else
        wire.Bytes(L.bytes6, host.byBytes320);
}

template <typename Table, typename Entry, UserLayout L, std::uint32_t Stride>
void MapUserTable(FieldMap& wire, Table& host) {
    wire.Records(4, Stride, host.struUser, MapUser<Entry, L>);
}

// The V30 and extended tables: thirty-two users of 244 device bytes, names and passwords
// scrambled, flags A and B in one word, each flag list in its 8-byte mask. The device keeps the
// lists 1, 4, 5, 2, 3, 6, 7, 8 in that order, each mask followed by eight zero bytes.
constexpr std::uint32_t kUserV30Stride = 244;
constexpr std::uint32_t kFlagListAt[DUZ_AZU_USER_FLAG_LISTS] = {52, 100, 116, 68, 84, 132, 148, 164};
constexpr std::uint32_t kFlagMaskBytes = 8;

std::uint8_t* Scramble(std::uint8_t* bytes, std::uint32_t length) {
    return ENCRYPT_XorScramble32(bytes, length);
}

template <typename Entry>
void MapUserV30(FieldMap& wire, Entry& host) {
    wire.Scrambled(0, host.sUserName, Scramble);
    wire.Scrambled(32, host.sPassword, Scramble);
    wire.WordFlags(48, host.byFlagsA, 0, 12);
    wire.WordFlags(48, host.byFlagsB, 12, 20);
    for (std::size_t k = 0; k < DUZ_AZU_USER_FLAG_LISTS; ++k)
        wire.FlagBits(kFlagListAt[k], host.byFlagList[k], kFlagMaskBytes);
    wire.AddressPair(180, host.struAddress, FieldMap::Ipv4Order::LastPartFirst);
    wire.Bytes(204, host.byBytes768);
    wire.Number(210, host.byValue774);
    if constexpr (requires { host.byValue919; }) {
        wire.FlagBits(211, host.byFlagList9, kFlagMaskBytes);
        wire.FlagBits(227, host.byFlagList10, kFlagMaskBytes);
        wire.Number(243, host.byValue919);
    }
}

template <typename Table, typename Entry>
void MapUserTableV30(FieldMap& wire, Table& host) {
    wire.Records(4, kUserV30Stride, host.struUser, MapUserV30<Entry>);
}

// The adapters. The older tables are host structures: their flags are u32 words in host order.
constexpr unsigned char kUserMarker = 0xFF;
constexpr std::size_t kMarkedUsers = 2;
constexpr std::size_t kMarkedFlags = 16;
constexpr std::size_t kOlderUsers = DUZ_AZU_USER_TABLE_ENTRIES;
constexpr auto kHostOrder = FieldMap::Order::LittleEndian;

// 202's user: the same fields at its own places, and the word masks P, Q and R of the first
// sixteen flags of lists 2, 1 and 3 (Via202Masks, beside the map). On the way in, users 0 and 1
// get 0xFF in the first sixteen flags of lists 4 to 8.
struct MaskWord {
    std::size_t at;
    std::size_t list;
};
constexpr MaskWord kMaskWords[] = {{176, 1}, {308, 0}, {312, 2}};
constexpr std::size_t kFirstMarkedList = 3;

// Where an older table keeps a user's fields, and from which list on users 0 and 1 get their
// 0xFF flags on the way in.
struct OlderUserLayout {
    std::uint32_t stride;
    std::uint32_t flagsB;
    std::uint32_t address;
    std::uint32_t bytes6;
    std::size_t firstMarkedList;
};
constexpr OlderUserLayout k124Layout{sizeof(DUZ_AZU_USER_ENTRY), 176, 304, 320, 0};
constexpr OlderUserLayout k202Layout{sizeof(DUZ_AZU_USER_ENTRY_EX), 180, 316, 332, kFirstMarkedList};

template <OlderUserLayout L, bool Marked>
void MapUserV30ViaOlder(FieldMap& older, DUZ_AZU_USER_ENTRY_V30& host) {
    older.Bytes(0, host.sUserName);
    older.Bytes(32, host.sPassword);
    for (std::uint32_t i = 0; i < std::size(host.byFlagsA); ++i) {
        older.NumberAs<std::uint32_t>(48 + 4 * i, host.byFlagsA[i], kHostOrder);
        older.NumberAs<std::uint32_t>(L.flagsB + 4 * i, host.byFlagsB[i], kHostOrder);
    }
    older.Bytes(L.address, host.struAddress.sIpV4);
    older.Bytes(L.bytes6, host.byBytes768);
    older.ConstantOnHost(host.byValue774, kUserMarker);
    if constexpr (Marked)
        for (std::size_t k = L.firstMarkedList; k < DUZ_AZU_USER_FLAG_LISTS; ++k)
            for (std::size_t j = 0; j < kMarkedFlags; ++j)
                older.ConstantOnHost(host.byFlagList[k][j], kUserMarker);
}
template <OlderUserLayout L>
void MapUserTableV30ViaOlder(FieldMap& older, DUZ_AZU_USER_CFG_V30& host) {
    for (std::uint32_t k = 0; k < kOlderUsers; ++k)
        older.Record(4 + L.stride * k, host.struUser[k],
                     k < kMarkedUsers ? MapUserV30ViaOlder<L, true> : MapUserV30ViaOlder<L, false>);
}
constexpr FieldMapping<DUZ_AZU_USER_CFG_V30> kUserV30Via124{
    "ConvertUserCfgViaCmd124", sizeof(DUZ_AZU_USER_CFG), kNoLengthWord, MapUserTableV30ViaOlder<k124Layout>};
constexpr FieldMapping<DUZ_AZU_USER_CFG_V30> kUserV30Via202{"ConvertUserCfgViaCmd202",
                                                            sizeof(DUZ_AZU_USER_CFG_EX), kNoLengthWord,
                                                            MapUserTableV30ViaOlder<k202Layout>};

// The masks: flag j is bit j; any non-zero flag sets its own bit only, a read gives 0 or 1.
void Via202Masks(DUZ_AZU_USER_CFG_V30& newer, std::span<std::uint8_t> older, bool toOlder) {
    for (std::size_t k = 0; k < kOlderUsers; ++k) {
        std::uint8_t* record = older.data() + 4 + sizeof(DUZ_AZU_USER_ENTRY_EX) * k;
        for (const MaskWord& m : kMaskWords) {
            unsigned char* flags = newer.struUser[k].byFlagList[m.list];
            std::uint32_t word = zrt::LoadU32Le(record + m.at);
            for (std::size_t j = 0; j < kMarkedFlags; ++j) {
                if (!toOlder)
                    flags[j] = (word >> j) & 1u;
                else if (flags[j] != 0)
                    word |= 1u << j;
            }
            if (toOlder) zrt::StoreU32Le(record + m.at, word);
        }
    }
}

bool UserV30To202(std::span<const std::uint8_t> newer, std::span<std::uint8_t> older) {
    if (!AdaptNewerToOlder<DUZ_AZU_USER_CFG_V30, sizeof(DUZ_AZU_USER_CFG_EX), kUserV30Via202,
                           AdapterSize::Checked>(newer, older))
        return false;
    auto host = std::make_unique<DUZ_AZU_USER_CFG_V30>();
    std::memcpy(static_cast<void*>(host.get()), newer.data(), sizeof *host);
    Via202Masks(*host, older, true);
    return true;
}

bool User202ToV30(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer) {
    if (!AdaptOlderToNewer<DUZ_AZU_USER_CFG_V30, sizeof(DUZ_AZU_USER_CFG_EX), kUserV30Via202,
                           AdapterSize::Checked>(older, newer))
        return false;
    auto host = std::make_unique<DUZ_AZU_USER_CFG_V30>();
    std::memcpy(static_cast<void*>(host.get()), newer.data(), sizeof *host);
    Via202Masks(*host, std::span(const_cast<std::uint8_t*>(older.data()), older.size()), false);
    std::memcpy(newer.data(), static_cast<const void*>(host.get()), sizeof *host);
    return true;
}

void MapUserExtViaV30(FieldMap& older, DUZ_AZU_USER_ENTRY_EXT& host) {
    older.Bytes(0, host.sUserName);
    older.Bytes(32, host.sPassword);
    older.Bytes(48, host.byFlagsA);
    older.Bytes(80, host.byFlagsB);
    for (std::uint32_t k = 0; k < DUZ_AZU_USER_FLAG_LISTS; ++k) older.Bytes(112 + 64 * k, host.byFlagList[k]);
    older.Bytes(624, host.struAddress.sIpV4);
    older.Bytes(640, host.struAddress.sIpV6);
    older.Bytes(768, host.byBytes768);
    older.Number(774, host.byValue774);
    for (unsigned char& flag : host.byFlagList9) older.ConstantOnHost(flag, kUserMarker);
    for (unsigned char& flag : host.byFlagList10) older.ConstantOnHost(flag, kUserMarker);
}
void MapUserTableExtViaV30(FieldMap& older, DUZ_AZU_USER_CFG_EXT& host) {
    older.Records(4, sizeof(DUZ_AZU_USER_ENTRY_V30), host.struUser, MapUserExtViaV30);
}

constexpr FieldMapping<DUZ_AZU_USER_CFG_EXT> kUserExtViaV30{
    "ConvertUserCfgExViaCmd1006", sizeof(DUZ_AZU_USER_CFG_V30), kNoLengthWord, MapUserTableExtViaV30};

// What the V30 and extended tables write to the debugger output on a clash, as UTF-8 bytes in
// both builds: "存在重复的用户名!" and the line's end.
constexpr char kSameUserNameLine[] =
    "\xE5\xAD\x98\xE5\x9C\xA8\xE9\x87\x8D\xE5\xA4\x8D\xE7\x9A\x84\xE7\x94\xA8\xE6\x88\xB7\xE5\x90\x8D!\n";

// Two users of one non-empty name, compared byte for byte within the name field, make the
// table unsendable; it is refused before its size is looked at. Named tables also say so on the
// debugger output.
template <typename Table, bool Named = false>
bool NamesDiffer(const Table& host) {
    constexpr std::size_t kName = sizeof host.struUser[0].sUserName;
    const auto length = [](const char* name) {
        return static_cast<std::size_t>(std::find(name, name + kName, '\0') - name);
    };
    for (std::size_t i = 0; i < std::size(host.struUser); ++i) {
        const char* a = host.struUser[i].sUserName;
        const std::size_t n = length(a);
        if (n == 0) continue;
        for (std::size_t j = i + 1; j < std::size(host.struUser); ++j) {
            const char* b = host.struUser[j].sUserName;
            if (length(b) != n || std::memcmp(a, b, n) != 0) continue;
            if constexpr (Named) ZRT_OutputDebugString(kSameUserNameLine);
            return Fail(DUZ_AZU_ERR_SAME_USER_NAME);
        }
    }
    return true;
}

void MapAccount(FieldMap& wire, DUZ_AZU_ACCOUNT_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.byValue36);
    wire.Number(37, host.byValue37);
    wire.Number(38, host.byValue38);
    wire.Bytes(40, host.byBytes40);
}

constexpr std::uint32_t kAccountSize = 88;

// One account of the list: its own length word must read 88.
void MapListedAccount(FieldMap& wire, DUZ_AZU_ACCOUNT_CFG& host) {
    wire.SizeWord(0, host.dwSize, kAccountSize);
    MapAccount(wire, host);
}

void MapAccountList(FieldMap& wire, DUZ_AZU_ACCOUNT_LIST& host) {
    wire.Records(4, kAccountSize, host.struAccount, MapListedAccount);
}

constexpr FieldMapping<DUZ_AZU_USER_CFG> kUserTableMap{
    "user-table", 1028, kLengthWord,
    MapUserTable<DUZ_AZU_USER_CFG, DUZ_AZU_USER_ENTRY, UserLayout{52, 56}, 64>};
constexpr FieldMapping<DUZ_AZU_USER_CFG_EX> kUserTableExMap{
    "user-table-ex", 1220, kLengthWord,
    MapUserTable<DUZ_AZU_USER_CFG_EX, DUZ_AZU_USER_ENTRY_EX, UserLayout{64, 68}, 76>};
constexpr std::uint32_t kUserTableV30Size = 4 + DUZ_AZU_USER_TABLE_V30_ENTRIES * kUserV30Stride;
constexpr FieldMapping<DUZ_AZU_USER_CFG_V30> kUserTableV30Map{
    "user-table-v30", kUserTableV30Size, kLengthWord,
    MapUserTableV30<DUZ_AZU_USER_CFG_V30, DUZ_AZU_USER_ENTRY_V30>};
constexpr FieldMapping<DUZ_AZU_USER_CFG_EXT> kUserTableExtMap{
    "user-table-ext", kUserTableV30Size, kLengthWord,
    MapUserTableV30<DUZ_AZU_USER_CFG_EXT, DUZ_AZU_USER_ENTRY_EXT>};
constexpr FieldMapping<DUZ_AZU_ACCOUNT_CFG> kAccountMap{"account", kAccountSize, kLengthWord, MapAccount};
constexpr FieldMapping<DUZ_AZU_ACCOUNT_LIST> kAccountListMap{"account-list", 2820, kLengthWord,
                                                             MapAccountList};

constexpr RecordRule<DUZ_AZU_USER_CFG> kUserTableRule{.beforeSize = NamesDiffer<DUZ_AZU_USER_CFG>};
constexpr RecordRule<DUZ_AZU_USER_CFG_EX> kUserTableExRule{.beforeSize = NamesDiffer<DUZ_AZU_USER_CFG_EX>};
constexpr RecordRule<DUZ_AZU_USER_CFG_V30> kUserTableV30Rule{.beforeSize =
                                                                 NamesDiffer<DUZ_AZU_USER_CFG_V30, true>};
constexpr RecordRule<DUZ_AZU_USER_CFG_EXT> kUserTableExtRule{.beforeSize =
                                                                 NamesDiffer<DUZ_AZU_USER_CFG_EXT, true>};
constexpr RecordRule<DUZ_AZU_ACCOUNT_LIST> kAccountListRule{.roads = RecordRoads::GetOnly};

constexpr std::uint32_t kSdkUserTable = 124;
constexpr std::uint32_t kCmdUserTable = 0x020800;
constexpr std::uint32_t kSdkUserTableEx = 202;
constexpr std::uint32_t kCmdUserTableEx = 0x020802;
constexpr std::uint32_t kSdkAccount = 2045;
constexpr std::uint32_t kCmdAccount = 0x0020EA;
constexpr std::uint32_t kSdkAccountList = 2046;
constexpr std::uint32_t kCmdAccountList = 0x0020EB;
constexpr std::uint32_t kSdkChannelAccount = 2047;
constexpr std::uint32_t kCmdChannelAccount = 0x0020ED;
constexpr std::uint32_t kSdkUserTableV30 = 1006;
constexpr std::uint32_t kSdkUserTableExt = 2010;
constexpr std::uint32_t kCmdUserTableV30 = 0x110030;
constexpr std::uint32_t kVersionUserTableEx = 0x0104155E;

bool UserTableEx(const UserView& user) {
    return user.deviceVersion >= kVersionUserTableEx;
}

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_USER_CFG, kUserTableMap, ConvertByRule<DUZ_AZU_USER_CFG, kUserTableMap, kUserTableRule>>(
        kSdkUserTable, kCmdUserTable),
    Pair<DUZ_AZU_USER_CFG_EX, kUserTableExMap,
         ConvertByRule<DUZ_AZU_USER_CFG_EX, kUserTableExMap, kUserTableExRule>>(
        kSdkUserTableEx, kCmdUserTableEx, {.variants = {Older<UserTableEx>(kOlder202)}}),
    Pair<DUZ_AZU_USER_CFG_V30, kUserTableV30Map,
         ConvertByRule<DUZ_AZU_USER_CFG_V30, kUserTableV30Map, kUserTableV30Rule>>(
        kSdkUserTableV30, kCmdUserTableV30, {.variants = {Older<V30>(kOlder1006)}}),
    Pair<DUZ_AZU_USER_CFG_EXT, kUserTableExtMap,
         ConvertByRule<DUZ_AZU_USER_CFG_EXT, kUserTableExtMap, kUserTableExtRule>>(
        kSdkUserTableExt, kCmdUserTableV30, {.variants = {Older<V30>(kOlder2010)}}),
    Row<DUZ_AZU_ACCOUNT_CFG, kAccountMap>(RowUse::Either, kSdkAccount, kCmdAccount),
    Row<DUZ_AZU_ACCOUNT_LIST, kAccountListMap,
        ConvertByRule<DUZ_AZU_ACCOUNT_LIST, kAccountListMap, kAccountListRule>>(RowUse::Get, kSdkAccountList,
                                                                                kCmdAccountList),
    Row<DUZ_AZU_ACCOUNT_CFG, kAccountMap>(RowUse::Either, kSdkChannelAccount, kCmdChannelAccount,
                                          {.flags = kRowChannel}),
};

}  // namespace

const Adapter kConvertUserCfgViaCmd124 =
    MakeAdapter<DUZ_AZU_USER_CFG_V30, DUZ_AZU_USER_CFG, kUserV30Via124, AdapterSize::Checked>(
        "ConvertUserCfgViaCmd124");
const Adapter kConvertUserCfgViaCmd202 =
    MakeHookedAdapter<DUZ_AZU_USER_CFG_V30, DUZ_AZU_USER_CFG_EX, kUserV30Via202>("ConvertUserCfgViaCmd202",
                                                                                 UserV30To202, User202ToV30);
const Adapter kConvertUserCfgExViaCmd1006 =
    MakeAdapter<DUZ_AZU_USER_CFG_EXT, DUZ_AZU_USER_CFG_V30, kUserExtViaV30, AdapterSize::Checked>(
        "ConvertUserCfgExViaCmd1006");

std::span<const ConfigRow> UserRows() {
    return kRows;
}
