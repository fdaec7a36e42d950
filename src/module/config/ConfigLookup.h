// The command rows: which device command, converter and map belong to an SDK command. A row
// takes its sizes from its host structure and its map, and carries the map's walker, so the map
// tests reach every map through the rows. Adding a configuration is one row beside its
// structure's map:
//
//     Pair<DUZ_AZU_CMD120_CFG, kBytes16Map>(kSdkCfg120, kCmdCfg120)
//
// A pair is the get at its SDK and device commands and the set at the next of each.
#pragma once

#include <ConfigConvert.h>

#include <FieldMapCheck.h>
#include <ListedRecord.h>
#include <RowVariant.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Which road may use a row: a get/set pair, or a single command read, written, or either.
enum class RowUse : std::uint8_t { Pair, Get, Set, Either };

enum RowFlag : std::uint8_t {
    kRowPlain = 0,
    kRowChannel = 0x01,     // the request carries the channel as a big-endian word first
    kRowFreeLength = 0x02,  // the reply may be shorter or longer than the device form
    kRowLinkFlag = 0x04,    // the request header carries the link flag
};

struct ConfigRow;
struct Fallback;

// A call that a row completes itself, exchanges included, in place of the road: the row's
// whole-call handler. The caller's buffers as given; on a get, *bytesReturned (when given) gets
// the length delivered. True on success, else the last error says why.
struct WholeCall {
    const ConfigRow& row;
    const UserView& user;
    std::uint32_t command;
    std::uint32_t direction;
    std::int32_t channel;
    std::uint32_t itemCount = 0;
    std::span<const std::uint8_t> cond = {};
    DWORD* statusList = nullptr;
    std::span<std::uint8_t> sdk = {};
    DWORD* bytesReturned = nullptr;
};
using WholeCallHandler = bool (*)(const WholeCall& call);

// One form of a configuration row that some devices take instead (RowVariant.h): another row (a
// shortened form, or an older command the road sends the same way), the older commands of a
// fallback (Fallbacks.h), or a handler that completes the call. A variant that names none of
// them leaves such a device without a command this SDK sends: for it the command is refused as
// unknown.
struct RowVariant {
    RowGate takes = nullptr;  // the devices that take it; null: no variant
    const ConfigRow* row = nullptr;
    const Fallback* fallback = nullptr;
    WholeCallHandler whole = nullptr;
    int Forms() const { return (row ? 1 : 0) + (fallback ? 1 : 0) + (whole ? 1 : 0); }
};

// The devices Gate refuses take the older commands of fallback.
template <RowGate Gate>
constexpr RowVariant Older(const Fallback& fallback) {
    return {.takes = Lacks<Gate>, .fallback = &fallback};
}
// The devices Gate refuses are served by handler.
template <RowGate Gate>
constexpr RowVariant OlderWhole(WholeCallHandler handler) {
    return {.takes = Lacks<Gate>, .whole = handler};
}
// The devices Gate refuses need a command this SDK does not send.
template <RowGate Gate>
constexpr RowVariant Refused() {
    return {.takes = Lacks<Gate>};
}
// Every device is served by handler: the row completes all of its calls itself.
constexpr RowVariant Whole(WholeCallHandler handler) {
    return {.takes = AnyDevice, .whole = handler};
}

// Per-item rows: how the item count is read (0 counts as one, or asks for none), and whether
// the caller's buffer must be exactly the items' size or at least it.
// Named: 0 counts as one, and "all items" is refused (17).
// Unchecked: the command takes no condition, so the caller's condition block is not looked at;
// the output must still hold the items.
enum class ItemCount : std::uint8_t { ZeroIsOne, ExactlyOne, Named };
enum class CallerSize : std::uint8_t { Exact, AtLeast, Unchecked };
// Where the request puts the conditions: a count word and the conditions, or the conditions
// alone with the record right behind them (single-record rows).
enum class CondLead : std::uint8_t { CountWord, NoCountWord };

struct ItemSizes;
// A per-item row's own request size, from the caller's condition once the sizes are checked;
// false with the last error set refuses the call.
using ItemSizeHook = bool (*)(std::span<const std::uint8_t> cond, ItemSizes& sizes);

// The problems the walker finds in the row's map, and sizes of the row that are not its types';
// none for a sound row.
using MapWalk = std::vector<std::string> (*)(const ConfigRow& row);

// How a per-item row sizes its exchange: the condition each item carries (or the one condition
// of the whole request), the SDK command whose condition form requests carry (0: its own), how
// the count is read and the caller's buffer checked, where the conditions go, whether the reply
// carries a status list, a hook for a request sized by its condition, and the reply wait in ms
// (0: the command's own).
struct ItemSizing {
    std::uint32_t condItemSize = 0;
    bool oneCondition = false;
    std::uint32_t conditionOf = 0;
    ItemCount count = ItemCount::ZeroIsOne;
    CallerSize callerSize = CallerSize::Exact;
    CondLead condLead = CondLead::CountWord;
    bool statusList = true;
    ItemSizeHook sizeHook = nullptr;
    std::uint32_t timeoutMs = 0;
};

// What a row may add to its commands and its types: its flags, the forms other devices take,
// and, for a per-item row, its sizing.
struct RowOptions {
    std::uint8_t flags = kRowPlain;
    RowVariant variants[kRowVariants] = {};
    ItemSizing items = {};
};

struct ConfigRow {
    using Variant = RowVariant;
    std::uint32_t sdkCommand;
    std::uint32_t deviceCommand;
    RowUse use;
    Converter convert;
    MapWalk walk;
    std::uint32_t sdkSize;     // of the host structure (per item), checked against the caller's buffer
    std::uint32_t deviceSize;  // of the device form (per item)
    RowOptions options;
    // The converter is the record's plain map, which on a get reads nothing of the host buffer
    // and writes it only when the whole record converted: the get road hands it the caller's
    // buffer itself.
    bool straightGet = false;
};

inline const RowVariant (&VariantsOf(const ConfigRow& row))[kRowVariants] {
    return row.options.variants;
}

template <typename Host, const FieldMapping<Host>& Mapping>
std::vector<std::string> WalkMap(const ConfigRow& row) {
    std::vector<std::string> problems = CheckFieldMapping(Mapping);
    const std::string name = Mapping.name;
    if (row.sdkSize != sizeof(Host))
        problems.push_back(name + ": the row's host size " + std::to_string(row.sdkSize) +
                           " is not its structure's " + std::to_string(sizeof(Host)));
    if (row.deviceSize != Mapping.wireSize)
        problems.push_back(name + ": the row's device size " + std::to_string(row.deviceSize) +
                           " is not its map's " + std::to_string(Mapping.wireSize));
    return problems;
}

// A row of one record and its map; Convert replaces the plain map converter where the record
// needs more.
template <typename Host, const FieldMapping<Host>& Mapping, Converter Convert = ConvertByMap<Host, Mapping>>
constexpr ConfigRow Row(RowUse use, std::uint32_t sdkCommand, std::uint32_t deviceCommand,
                        RowOptions options = {}) {
    const bool plainMap = Convert == ConvertByMap<Host, Mapping> || Convert == kConvertSize17<Host, Mapping>;
    return {sdkCommand,
            deviceCommand,
            use,
            Convert,
            WalkMap<Host, Mapping>,
            sizeof(Host),
            Mapping.wireSize,
            options,
            plainMap && Mapping.zero == kZeroTarget};
}

template <typename Host, const FieldMapping<Host>& Mapping, Converter Convert = ConvertByMap<Host, Mapping>>
constexpr ConfigRow Pair(std::uint32_t sdkGet, std::uint32_t deviceGet, RowOptions options = {}) {
    return Row<Host, Mapping, Convert>(RowUse::Pair, sdkGet, deviceGet, options);
}

// A row whose own converter adds to its plain map on the set road only: the get road hands it
// the caller's buffer too.
constexpr ConfigRow StraightGet(ConfigRow row) {
    row.straightGet = true;
    return row;
}

template <typename Host, const ListedMapping<Host>& Mapping>
std::vector<std::string> WalkListed(const ConfigRow& row) {
    std::vector<std::string> problems = CheckListedMapping(Mapping);
    const std::string name = Mapping.fixed.name;
    if (row.sdkSize != sizeof(Host))
        problems.push_back(name + ": the row's host size " + std::to_string(row.sdkSize) +
                           " is not its structure's " + std::to_string(sizeof(Host)));
    if (row.deviceSize != ListedMaxSize(Mapping))
        problems.push_back(name + ": the row's device size " + std::to_string(row.deviceSize) +
                           " is not its longest form " + std::to_string(ListedMaxSize(Mapping)));
    return problems;
}

// A row of a record with lists behind its fixed part; deviceSize is its longest form (every
// list full), which the walker checks.
template <typename Host, const ListedMapping<Host>& Mapping, Converter Convert>
constexpr ConfigRow ListRow(RowUse use, std::uint32_t sdkCommand, std::uint32_t deviceCommand,
                            std::uint32_t deviceSize, RowOptions options = {}) {
    return {sdkCommand,   deviceCommand, use,    Convert, WalkListed<Host, Mapping>,
            sizeof(Host), deviceSize,    options};
}

// The rows of the plain roads, by the file of their maps, and of the per-item roads.
std::span<const ConfigRow> AlarmInRows();
std::span<const ConfigRow> PictureRows();
std::span<const ConfigRow> OldPictureRows();
std::span<const ConfigRow> FixedLayoutRows();
std::span<const ConfigRow> CommandRecordRows();
std::span<const ConfigRow> IdListRows();
std::span<const ConfigRow> UserRows();
std::span<const ConfigRow> SystemRows();
std::span<const ConfigRow> DeviceParamRows();
std::span<const ConfigRow> NetworkRows();
std::span<const ConfigRow> ChannelSourceRows();
std::span<const ConfigRow> HandlingEntryRows();
std::span<const ConfigRow> FirmRows();
std::span<const ConfigRow> ItemRows();
std::span<const ConfigRow> ChannelStatusRows();
std::span<const ConfigRow> ExtConfigRows();
std::span<const ConfigRow> ExtConfigItemRows();
std::span<const ConfigRow> Cfg1102Rows();
std::span<const ConfigRow> IpcRows();
std::span<const ConfigRow> SmallFileRows();
std::span<const ConfigRow> Item5040Rows();
std::span<const ConfigRow> Cfg12291Rows();
std::span<const ConfigRow> VcaRows();
std::span<const ConfigRow> VcaItemRows();
std::span<const ConfigRow> FirmItemRows();
std::span<const ConfigRow> RegionRuleItemRows();
std::span<const ConfigRow> AdvancedUserItemRows();
std::span<const ConfigRow> MultiStreamItemRows();
std::span<const ConfigRow> DetectionItemRows();
// Every plain row, in the order they are searched.
std::span<const ConfigRow* const> CommandRows();
// Every row the roads can reach: the plain and per-item rows, and the rows their variants name.
std::span<const ConfigRow* const> EveryConfigRow();
// The problems of a row's variants, none for sound ones: a variant that names more than one
// form, or a form without its rule; a row it names that has variants of its own, or is sized for
// another host structure.
std::vector<std::string> CheckRowVariants(const ConfigRow& row);

// Gates on the device facts of the login.
constexpr std::size_t kDevInfoFirmCode = 56;
constexpr std::size_t kDevInfoListFlags = 57;
constexpr std::size_t kDevInfoFormFlags = 111;
constexpr std::uint8_t kFirmCode7 = 7;
inline bool FirmCode7(const UserView& user) {
    return user.device.bytes[kDevInfoFirmCode] == kFirmCode7;
}
// Devices of firm code 7 take row, the shortened form.
constexpr RowVariant ShortForm(const ConfigRow& row) {
    return {.takes = FirmCode7, .row = &row};
}
inline bool ModeForm(const UserView& user) {
    return (user.device.bytes[kDevInfoFormFlags] & 0x01) != 0;
}
// The large list commands: version 4.0 of 2010-03-01 and byte 92 bit 0x04.
constexpr std::uint32_t kVersionLists = 0x040028C1;
constexpr std::size_t kDevInfoListForms = 92;
inline bool ListForms(const UserView& user) {
    return user.deviceVersion >= kVersionLists && (user.device.bytes[kDevInfoListForms] & 0x04) != 0;
}
inline bool ChannelList(const UserView& user) {
    return (user.device.bytes[kDevInfoListFlags] & 0x10) != 0;
}
// The event-compensation commands: 204 from 1.6 of 2006-08-14 except 2.0 of 2006-04-27, 1040
// from the V30 version and on 2.2 of 2009-03-17.
constexpr std::uint32_t kVersionEventComp = 0x01061A0E;
constexpr std::uint32_t kVersionEventCompOld = 0x0200191B;
constexpr std::uint32_t kVersionEventCompV30 = 0x020224D1;
inline bool EventComp(const UserView& user) {
    return user.deviceVersion >= kVersionEventComp && user.deviceVersion != kVersionEventCompOld;
}
inline bool EventCompV30(const UserView& user) {
    return V30(user) || user.deviceVersion == kVersionEventCompV30;
}

// The variant of row that this device takes, or null: the row itself serves it.
inline const RowVariant* VariantFor(const ConfigRow& row, const UserView& user) {
    return VariantFor(row.options.variants, user);
}
// The variant that completes the call for this device (a fallback or a whole-call handler), or
// null.
const RowVariant* WholeCallOf(const ConfigRow& row, const UserView& user);
// Completes the call through the variant's fallback or handler.
bool RunWholeCall(const RowVariant& variant, const WholeCall& call);

// True when row serves command on the road of direction.
bool RowServes(const ConfigRow& row, std::uint32_t command, std::uint32_t direction);
// The device command row sends for direction.
std::uint32_t DeviceCommandOf(const ConfigRow& row, std::uint32_t direction);

// The row for a plain get or set on this device after its variants, or null (no row, a row of
// the other road, or a device that needs an older command: not sent).
const ConfigRow* FindCommandRow(std::uint32_t command, std::uint32_t direction, const UserView& user);
// The plain row whose converter serves command on the road of direction, whatever the device.
const ConfigRow* FindConverterRow(std::uint32_t command, std::uint32_t direction);
// The row of a per-item command, or null.
const ConfigRow* FindItemRow(std::uint32_t command, std::uint32_t direction);

// The sizes of a per-item exchange of count items (all items sized for kMaxItems).
struct ItemSizes {
    std::uint32_t sdk = 0;      // host form of all items
    std::uint32_t device = 0;   // device form of all items
    std::uint32_t status = 0;   // the status list
    std::uint32_t reply = 0;    // the whole reply
    std::uint32_t request = 0;  // the whole request
};
// Checks the caller's sizes first (false with 17). A set request is the count word, the
// conditions, then the device form of all items; its reply is the status list. callerSize is
// the host buffer (the output of a get, the input of a set), given says whether it is there.
bool SizeItems(const ConfigRow& row, std::uint32_t direction, std::uint32_t count,
               std::span<const std::uint8_t> cond, std::uint32_t callerSize, bool given, ItemSizes& sizes);

// The members of the conversion chain that choose a converter by SDK command alone: the plain
// rows, and the per-item rows. Each returns what the converter returned (0, or -1 with its last
// error set), or kNotOwnCommand, setting nothing, for a command that is not its own, so that the
// chain goes on.
constexpr int kNotOwnCommand = 1;
int ConvertBaseParamByCommand(const ConfigCall& call);
int ConvertCountedParamByCommand(const ConfigCall& call);

// 1 when the row's converter succeeded; 0 when it failed (its last error stands) or the row has
// none (23, and a debug line names the command). A call without a row is offered to the members
// that choose by SDK command.
int ConvertConfigStruct(const ConfigCall& call);
