// Alarm inputs and day-block configurations, in their older, V30 and shortened device forms.
#include "ConfigLookup.h"
#include "Fallbacks.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <cstring>

namespace {

void MapDayBlock(FieldMap& wire, DUZ_AZU_DAY_BLOCK& host) {
    wire.Bytes(0, host.byEntry);
}

void MapDayBlockShort(FieldMap& wire, DUZ_AZU_DAY_BLOCK_SHORT& host) {
    wire.Bytes(0, host.byEntry);
}

void MapAlarmIn(FieldMap& wire, DUZ_AZU_ALARMINCFG& host) {
    wire.Bytes(4, host.sAlarmInName);
    wire.Number(36, host.byValueA);
    wire.Number(37, host.byValueB);
    wire.Bytes(38, host.byRes1);
    wire.Number(40, host.dwHandling);
    wire.FlagWord(44, host.byFlags4);
    wire.Records(48, 16, host.struDayBlock, MapDayBlockShort);
    wire.FlagBits(160, host.byFlags16);
    wire.Bytes(176, host.byArrayG1);
    wire.Bytes(192, host.byArrayG2);
    wire.Bytes(208, host.byArrayG4);
    wire.Bytes(224, host.byArrayG5);
    wire.Bytes(240, host.byArrayG6);
    wire.Bytes(256, host.byArrayG7);
}

// Where the V30 alarm input's fields lie in one device form; the shortened form drops the
// eighth day block and the four bytes C.
struct AlarmInV30Layout {
    std::uint32_t dayBlocks;
    std::uint32_t dayBlockCount;
    std::uint32_t flags64;
    std::uint32_t g1;
};

template <AlarmInV30Layout L, bool WithBytesC>
void MapAlarmInV30(FieldMap& wire, DUZ_AZU_ALARMINCFG_V30& host) {
    wire.Bytes(4, host.sAlarmInName);
    wire.Number(36, host.byValueA);
    wire.Number(37, host.byValueB);
    wire.Number(40, host.dwHandling);
    wire.FlagBits(44, host.struFlags96.byFlag);
    if constexpr (WithBytesC) wire.Bytes(60, host.byValueC);
    wire.RecordsFirst(L.dayBlocks, 32, host.struDayBlock, L.dayBlockCount, MapDayBlock);
    wire.FlagBits(L.flags64, host.byFlags64);
    wire.Bytes(L.g1, host.byArrayG1);
    wire.Bytes(L.g1 + 64, host.byArrayG2);
    wire.Bytes(L.g1 + 128, host.byArrayG3);
    wire.Numbers(L.g1 + 192, host.wArrayW);
    wire.Bytes(L.g1 + 320, host.byArrayG4);
    wire.Bytes(L.g1 + 384, host.byArrayG5);
    wire.Bytes(L.g1 + 448, host.byArrayG6);
    wire.Bytes(L.g1 + 512, host.byArrayG7);
}

void MapDayBlockCfg(FieldMap& wire, DUZ_AZU_DAYBLOCKCFG& host) {
    wire.Bytes(4, host.sName);
    wire.Number(36, host.dwValue);
    wire.Records(40, 16, host.struDayBlock, MapDayBlockShort);
}

template <std::size_t DayBlocks>
void MapDayBlockCfgV30(FieldMap& wire, DUZ_AZU_DAYBLOCKCFG_V30& host) {
    wire.Bytes(4, host.sName);
    wire.Number(36, host.dwValue);
    wire.RecordsFirst(40, 32, host.struDayBlock, DayBlocks, MapDayBlock);
}

constexpr FieldMapping<DUZ_AZU_ALARMINCFG> kAlarmInMap{"alarm-in", 272, kLengthWord, MapAlarmIn};
constexpr FieldMapping<DUZ_AZU_ALARMINCFG_V30> kAlarmInV30Map{
    "alarm-in-v30", 912, kLengthWord, MapAlarmInV30<AlarmInV30Layout{64, 8, 320, 336}, true>};
constexpr FieldMapping<DUZ_AZU_ALARMINCFG_V30> kAlarmInV30ShortMap{
    "alarm-in-v30-short", 876, kLengthWord, MapAlarmInV30<AlarmInV30Layout{60, 7, 284, 300}, false>};
constexpr FieldMapping<DUZ_AZU_DAYBLOCKCFG> kDayBlockMap{"day-block", 152, kLengthWord, MapDayBlockCfg};
constexpr FieldMapping<DUZ_AZU_DAYBLOCKCFG_V30> kDayBlockV30Map{"day-block-v30", 312, kLengthWord,
                                                                MapDayBlockCfgV30<8>};
constexpr FieldMapping<DUZ_AZU_DAYBLOCKCFG_V30> kDayBlockV30ShortMap{"day-block-v30-short", 280, kLengthWord,
                                                                     MapDayBlockCfgV30<7>};

// The alarm inputs say on the debugger output what size they were given going out.
template <const FieldMapping<DUZ_AZU_ALARMINCFG_V30>& Mapping>
int ConvertAlarmInV30(const ConfigCall& call) {
    if (call.direction == kDirectionSet && call.sdk.size() >= sizeof(DWORD)) {
        DWORD given = 0;
        std::memcpy(&given, call.sdk.data(), sizeof given);
        SDK_LOG_DBG("lpOuter->dwSize %d", static_cast<int>(given));
        SDK_LOG_DBG("sizeof(DUZ_AZU_ALARMINCFG_V30) %d", static_cast<int>(sizeof(DUZ_AZU_ALARMINCFG_V30)));
    }
    return ConvertByMap<DUZ_AZU_ALARMINCFG_V30, Mapping>(call);
}

// SDK commands (the get of each pair) and their device commands.
constexpr std::uint32_t kSdkAlarmIn = 114;
constexpr std::uint32_t kCmdAlarmIn = 0x020410;
constexpr std::uint32_t kSdkAlarmInV30 = 1024;
constexpr std::uint32_t kCmdAlarmInV30 = 0x110050;
constexpr std::uint32_t kSdkDayBlock = 116;
constexpr std::uint32_t kCmdDayBlock = 0x020420;
constexpr std::uint32_t kSdkDayBlockV30 = 1026;
constexpr std::uint32_t kCmdDayBlockV30 = 0x1100A0;

constexpr ConfigRow kAlarmInV30Short =
    StraightGet(Pair<DUZ_AZU_ALARMINCFG_V30, kAlarmInV30ShortMap, ConvertAlarmInV30<kAlarmInV30ShortMap>>(
        kSdkAlarmInV30, kCmdAlarmInV30, {.flags = kRowChannel}));
constexpr ConfigRow kDayBlockV30Short = Pair<DUZ_AZU_DAYBLOCKCFG_V30, kDayBlockV30ShortMap>(
    kSdkDayBlockV30, kCmdDayBlockV30, {.flags = kRowChannel});

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_ALARMINCFG, kAlarmInMap>(kSdkAlarmIn, kCmdAlarmIn, {.flags = kRowChannel}),
    StraightGet(Pair<DUZ_AZU_ALARMINCFG_V30, kAlarmInV30Map, ConvertAlarmInV30<kAlarmInV30Map>>(
        kSdkAlarmInV30, kCmdAlarmInV30,
        {.flags = kRowChannel, .variants = {Older<V30>(kOlder1024), ShortForm(kAlarmInV30Short)}})),
    Pair<DUZ_AZU_DAYBLOCKCFG, kDayBlockMap>(kSdkDayBlock, kCmdDayBlock, {.flags = kRowChannel}),
    Pair<DUZ_AZU_DAYBLOCKCFG_V30, kDayBlockV30Map>(
        kSdkDayBlockV30, kCmdDayBlockV30,
        {.flags = kRowChannel, .variants = {Older<V30>(kOlder1026), ShortForm(kDayBlockV30Short)}}),
};

}  // namespace

std::span<const ConfigRow> AlarmInRows() {
    return kRows;
}
