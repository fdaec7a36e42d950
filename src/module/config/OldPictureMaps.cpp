// The older picture configurations: 104/105 in a long device form and, before version
// 1.3.15.1, a short one without day blocks; 200/201 with a third byte and four rectangles.
// Flag groups go as word masks, the grid as one word a row; positions and rectangles are clamped
// to the picture before they go out.
#include "ConfigLookup.h"
#include "Fallbacks.h"
#include "PictureShapes.h"

#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zrt/ZrtSystem.h>

#include <cstdio>
#include <cstring>
#include <type_traits>

namespace {

// Where the fields after the first flag group sit in each device form.
struct OldPictureLayout {
    std::uint32_t wireSize;
    bool dayBlocks;
    std::uint32_t grid;
    std::uint32_t bytes572;
    std::uint32_t value576;
    std::uint32_t flags580;
    std::uint32_t flags696;
    std::uint32_t value712;
    std::uint32_t rect716;
    std::uint32_t value724;
    std::uint32_t flags728;
    std::uint32_t value844;
    std::uint32_t rect848;
    std::uint32_t value856;  // of 200: the word after the four rectangles
    std::uint32_t pos860;
    std::uint32_t bytes864;
};
constexpr OldPictureLayout kLong{532, true, 176, 248, 252, 256, 372, 376,
                                 380, 388,  392, 508, 512, 520, 524, 528};
constexpr OldPictureLayout kShort{196, false, 64,  136, 140, 144, 148, 152,
                                  156, 164,   168, 172, 176, 184, 188, 192};
constexpr OldPictureLayout kEx{556, true, 176, 248, 252, 256, 372, 376,
                               380, 388,  392, 508, 512, 544, 548, 552};

constexpr std::uint32_t kRowWord = 4;
constexpr std::uint32_t kRectWire = 8;
constexpr std::uint32_t kBlockWire = 16;
constexpr std::uint32_t kBlocks580 = 260, kBlocks728 = 396;

void MapBlock(FieldMap& wire, DUZ_AZU_DAY_BLOCK_SHORT& host) {
    wire.Bytes(0, host.byEntry);
}

template <typename Host, const OldPictureLayout& L>
void MapOldPicture(FieldMap& wire, Host& host) {
    wire.Bytes(4, host.sName);
    wire.Number(36, host.dwValue36);
    wire.Bytes(40, host.byBytes40);
    wire.Number(44, host.dwValue44);
    wire.Record(48, host.struPos48, MapPos);
    // The byte at 52 travels as a big-endian word both ways, as the device reads it; a get keeps
    // the word's low byte.
    wire.NumberAs<std::uint32_t>(52, host.byValue52);
    wire.Number(56, host.dwValue56);
    wire.FlagWord(60, host.byFlags60);
    if (L.dayBlocks) wire.Records(64, kBlockWire, host.struDayBlock64, MapBlock);
    for (std::uint32_t r = 0; r < std::size(host.byGrid176); ++r)
        wire.FlagWord(L.grid + kRowWord * r, host.byGrid176[r]);
    wire.Bytes(L.bytes572, host.byBytes572);
    wire.Number(L.value576, host.dwValue576);
    wire.FlagWord(L.flags580, host.byFlags580);
    if (L.dayBlocks) wire.Records(kBlocks580, kBlockWire, host.struDayBlock584, MapBlock);
    wire.FlagWord(L.flags696, host.byFlags696);
    wire.Number(L.value712, host.dwValue712);
    wire.Record(L.rect716, host.struRect716, MapRect);
    wire.Number(L.value724, host.dwValue724);
    wire.FlagWord(L.flags728, host.byFlags728);
    if (L.dayBlocks) wire.Records(kBlocks728, kBlockWire, host.struDayBlock732, MapBlock);
    wire.Number(L.value844, host.dwValue844);
    if constexpr (std::is_same_v<Host, DUZ_AZU_PICCFG_OLD_EX>) {
        wire.Records(L.rect848, kRectWire, host.struRect848, MapRect);
        wire.Number(L.value856, host.dwValue880);
        wire.Record(L.pos860, host.struPos884, MapPos);
        wire.Bytes(L.bytes864, host.byBytes888);
    } else {
        wire.Record(L.rect848, host.struRect848, MapRect);
        wire.Number(L.value856, host.dwValue856);
        wire.Record(L.pos860, host.struPos860, MapPos);
        wire.Bytes(L.bytes864, host.byBytes864);
    }
}

void ClampOld(DUZ_AZU_PICCFG_OLD& host) {
    ClampPos(host.struPos48);
    ClampRect(host.struRect716);
    ClampRect(host.struRect848);
    ClampPos(host.struPos860);
}
void ClampOldEx(DUZ_AZU_PICCFG_OLD_EX& host) {
    ClampPos(host.struPos48);
    ClampRect(host.struRect716);
    for (DUZ_AZU_PIC_RECT& r : host.struRect848) ClampRect(r);
    ClampPos(host.struPos884);
}

constexpr FieldMapping<DUZ_AZU_PICCFG_OLD> kOldMap{
    "cfg-4098", kLong.wireSize, kLengthWord, MapOldPicture<DUZ_AZU_PICCFG_OLD, kLong>, kExactSize, ClampOld};
constexpr FieldMapping<DUZ_AZU_PICCFG_OLD> kOldShortMap{
    "cfg-4098-short", kShort.wireSize, kLengthWord, MapOldPicture<DUZ_AZU_PICCFG_OLD, kShort>,
    kExactSize,       ClampOld};
constexpr FieldMapping<DUZ_AZU_PICCFG_OLD_EX> kOldExMap{
    "cfg-4111", kEx.wireSize, kLengthWord, MapOldPicture<DUZ_AZU_PICCFG_OLD_EX, kEx>, kExactSize, ClampOldEx};

// The short form's get also names the rectangle it read on the debugger output.
int Convert4098Short(const ConfigCall& call) {
    if (ConvertByMap<DUZ_AZU_PICCFG_OLD, kOldShortMap>(call) != 0) return -1;
    if (call.direction != kDirectionGet) return 0;
    DUZ_AZU_PICCFG_OLD host;
    std::memcpy(&host, call.sdk.data(), sizeof host);
    char line[64];
    std::snprintf(line, sizeof line, "x:%d y:%d w:%d h:%d", host.struRect848.wX, host.struRect848.wY,
                  host.struRect848.wWidth, host.struRect848.wHeight);
    ZRT_OutputDebugString(line);
    return 0;
}

// Version 1.3.15.1: the long form of 104; version 1.4.21.94: 200.
constexpr std::uint32_t kVersionLongOld = 0x01031501;
constexpr std::uint32_t kVersionOldEx = 0x0104155E;
bool LongOldForm(const UserView& user) {
    return user.deviceVersion >= kVersionLongOld;
}
bool OldExForm(const UserView& user) {
    return user.deviceVersion >= kVersionOldEx;
}

constexpr std::uint32_t kSdkOld = 104, kCmdOld = 0x020200;
constexpr std::uint32_t kSdkOldEx = 200, kCmdOldEx = 0x020232;

constexpr ConfigRow kOldShort =
    Pair<DUZ_AZU_PICCFG_OLD, kOldShortMap, Convert4098Short>(kSdkOld, kCmdOld, {.flags = kRowChannel});

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_PICCFG_OLD, kOldMap>(kSdkOld, kCmdOld,
                                      {.flags = kRowChannel, .variants = {OlderRow<LongOldForm>(kOldShort)}}),
    Pair<DUZ_AZU_PICCFG_OLD_EX, kOldExMap>(kSdkOldEx, kCmdOldEx,
                                           {.flags = kRowChannel, .variants = {Older<OldExForm>(kOlder200)}}),
};

}  // namespace

std::span<const ConfigRow> OldPictureRows() {
    return kRows;
}
