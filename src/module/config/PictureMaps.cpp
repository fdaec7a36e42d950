// Picture-area configurations: the standard device form, the form whose mode bytes switch
// parts of the layout, and the shortened form. Positions and rectangles are clamped to the
// 704 x 576 picture before they go out.
#include "ConfigLookup.h"
#include "Fallbacks.h"
#include "PictureShapes.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

namespace {

constexpr std::uint16_t kPictureWidth = 704;
constexpr std::uint16_t kPictureHeight = 576;
constexpr std::uint8_t kPos1ByteMode = 0x01;  // low half of byMode1
constexpr std::uint8_t kPos2ByteMode = 0x10;  // high half of byMode1
constexpr std::uint8_t kRectAreaMode = 0x01;  // byMode2
constexpr std::uint8_t kLowHalf = 0x0F;
constexpr std::uint8_t kHighHalf = 0xF0;

}  // namespace

void ClampPos(DUZ_AZU_PIC_POS& p) {
    if (p.wX > kPictureWidth - 1) p.wX = kPictureWidth;
    if (p.wY > kPictureHeight - 1) p.wY = kPictureHeight;
}

void ClampRect(DUZ_AZU_PIC_RECT& r) {
    if (r.wX > kPictureWidth - 1) r.wX = kPictureWidth;
    if (r.wY > kPictureHeight - 1) r.wY = kPictureHeight;
    if (std::uint32_t{r.wX} + r.wWidth > kPictureWidth - 1u)
        r.wWidth = static_cast<std::uint16_t>(kPictureWidth - r.wX);
    if (std::uint32_t{r.wY} + r.wHeight > kPictureHeight - 1u)
        r.wHeight = static_cast<std::uint16_t>(kPictureHeight - r.wY);
}

void MapPos(FieldMap& wire, DUZ_AZU_PIC_POS& host) {
    wire.Number(0, host.wX);
    wire.Number(2, host.wY);
}

void MapRect(FieldMap& wire, DUZ_AZU_PIC_RECT& host) {
    wire.Number(0, host.wX);
    wire.Number(2, host.wY);
    wire.Number(4, host.wWidth);
    wire.Number(6, host.wHeight);
}

namespace {

template <bool Modes>
void ClampPicture(DUZ_AZU_PICCFG_V30& host) {
    const bool pos1Byte = Modes && (host.byMode1 & kLowHalf) == kPos1ByteMode;
    const bool pos2Byte = Modes && (host.byMode1 & kHighHalf) == kPos2ByteMode;
    const bool rectArea = Modes && host.byMode2 == kRectAreaMode;
    if (!pos1Byte) ClampPos(host.unPos1.struPos1);
    ClampRect(host.struRect7416);
    for (DUZ_AZU_PIC_RECT& r : host.struRect7788) ClampRect(r);
    if (!pos2Byte) ClampPos(host.unPos2.struPos2);
    if (rectArea)
        for (DUZ_AZU_PIC_RECT& r : host.unArea840.struRects.struRect) ClampRect(r);
}

void MapDayBlock(FieldMap& wire, DUZ_AZU_DAY_BLOCK& host) {
    wire.Bytes(0, host.byEntry);
}

void MapFlags96(FieldMap& wire, DUZ_AZU_FLAGS96& host) {
    wire.FlagBits(0, host.byFlag);
}

// Device offsets of one form. The shortened form keeps seven day blocks of each group and
// drops the four bytes in front of three of them.
struct PictureLayout {
    std::uint32_t dayBlocks;  // blocks carried of each group of eight
    bool withLeadBytes;       // the four bytes before the day-block groups travel
    std::uint32_t at136, at396, at424, at680, at1448, at1476, at1732, at2040, at2084, at2106, at2111;
};

constexpr PictureLayout kStandard{8, true, 136, 396, 424, 680, 1448, 1476, 1732, 2040, 2084, 2106, 2111};
constexpr PictureLayout kShort{7, false, 136, 360, 384, 608, 1376, 1400, 1624, 1896, 1940, 1964, 1967};

template <PictureLayout L, bool Modes>
void MapPicture(FieldMap& wire, DUZ_AZU_PICCFG_V30& host) {
    // The mode bytes come first: on a read they choose the shape of what follows.
    if constexpr (Modes) {
        wire.Number(2109, host.byMode1);
        wire.Number(2110, host.byMode2);
    }
    const bool pos1Byte = Modes && (host.byMode1 & kLowHalf) == kPos1ByteMode;
    const bool pos2Byte = Modes && (host.byMode1 & kHighHalf) == kPos2ByteMode;
    const bool rectArea = Modes && host.byMode2 == kRectAreaMode;
    constexpr std::uint32_t lead = L.withLeadBytes ? 4 : 0;

    wire.Bytes(4, host.sName);
    wire.Number(36, host.dwValue36);
    wire.Bytes(40, host.byBytes40);
    wire.Number(104, host.dwValue104);
    if (pos1Byte)
        wire.Number(108, host.unPos1.byPos1Byte);
    else
        wire.Record(108, host.unPos1.struPos1, MapPos);
    wire.NumberAs<std::uint32_t>(112, host.byValue112);
    wire.Number(116, host.dwValue116);
    wire.Record(120, host.struFlags120, MapFlags96);
    if constexpr (L.withLeadBytes) wire.Bytes(136, host.byBytes216);
    wire.RecordsFirst(L.at136 + lead, 32, host.struDayBlock220, L.dayBlocks, MapDayBlock);
    wire.NumberAs<std::uint32_t>(L.at396, host.byValue476);
    wire.Number(L.at396 + 4, host.dwValue480);
    wire.Record(L.at396 + 8, host.struFlags484, MapFlags96);
    if constexpr (L.withLeadBytes) wire.Bytes(L.at424 - 4, host.byBytes580);
    wire.RecordsFirst(L.at424, 32, host.struDayBlock584, L.dayBlocks, MapDayBlock);
    if (rectArea) {
        wire.Records(L.at680, 8, host.unArea840.struRects.struRect, MapRect);
        wire.Bytes(L.at680 + 128, host.unArea840.struRects.byBytes);
    } else {
        wire.Records(L.at680, 12, host.unArea840.struFlagRows, MapFlags96);
    }
    wire.Bytes(L.at1448, host.byBytes6984);
    wire.Number(L.at1448 + 4, host.dwValue6988);
    wire.Record(L.at1448 + 8, host.struFlags6992, MapFlags96);
    if constexpr (L.withLeadBytes) wire.Bytes(L.at1476 - 4, host.byBytes7088);
    wire.RecordsFirst(L.at1476, 32, host.struDayBlock7092, L.dayBlocks, MapDayBlock);
    wire.FlagBits(L.at1732, host.byFlags7348);
    wire.Number(L.at1732 + 16, host.dwValue7412);
    wire.Record(L.at1732 + 20, host.struRect7416, MapRect);
    wire.Number(L.at1732 + 28, host.dwValue7424);
    wire.Record(L.at1732 + 32, host.struFlags7428, MapFlags96);
    if constexpr (L.withLeadBytes) wire.Bytes(L.at1732 + 48, host.byBytes7524);
    wire.RecordsFirst(L.at1732 + 48 + lead, 32, host.struDayBlock7528, L.dayBlocks, MapDayBlock);
    wire.Number(L.at2040, host.dwValue7784);
    wire.Records(L.at2040 + 4, 8, host.struRect7788, MapRect);
    wire.Number(L.at2040 + 36, host.dwValue7820);
    if (pos2Byte)
        wire.Number(L.at2040 + 40, host.unPos2.byPos2Byte);
    else
        wire.Record(L.at2040 + 40, host.unPos2.struPos2, MapPos);
    wire.Bytes(L.at2084, host.byBytes7828);
    if constexpr (!Modes) {
        if constexpr (L.withLeadBytes) wire.NumberFromDevice(L.at2084 + 4, host.byValue7832);
        wire.Number(L.at2084 + 5, host.byValue7833);
        wire.Bytes(L.at2084 + 8, host.byBytes7836);
        wire.Number(L.at2106, host.byBytes7890[2]);
        wire.Number(L.at2106 + 1, host.byMode1);
        wire.Number(L.at2106 + 2, host.byMode2);
    } else {
        wire.Bytes(L.at2106, host.byBytes7890);
    }
    wire.Number(L.at2111, host.byValue7895);
}

constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kPictureMap{
    "picture", 2112, kLengthWord, MapPicture<kStandard, false>, kExactSize, ClampPicture<false>};
constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kPictureModeMap{
    "picture-modes", 2112, kLengthWord, MapPicture<kStandard, true>, kExactSize, ClampPicture<true>};
constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kPictureShortMap{
    "picture-short", 1968, kLengthWord, MapPicture<kShort, false>, kExactSize, ClampPicture<false>};

// SDK commands (the get of each pair) and their device commands.
constexpr std::uint32_t kSdkPicture = 1002;
constexpr std::uint32_t kCmdPicture = 0x110010;
constexpr std::uint32_t kSdkPictureModes = 2022;
constexpr std::uint32_t kCmdPictureModes = 0x110012;

constexpr ConfigRow kPictureShort =
    Pair<DUZ_AZU_PICCFG_V30, kPictureShortMap>(kSdkPicture, kCmdPicture, {.flags = kRowChannel});

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_PICCFG_V30, kPictureMap>(
        kSdkPicture, kCmdPicture,
        {.flags = kRowChannel, .variants = {Older<V30>(kOlder1002), ShortForm(kPictureShort)}}),
    Pair<DUZ_AZU_PICCFG_V30, kPictureModeMap>(
        kSdkPictureModes, kCmdPictureModes,
        {.flags = kRowChannel, .variants = {Older<ModeForm>(kOlder2022)}}),
};

}  // namespace

std::span<const ConfigRow> PictureRows() {
    return kRows;
}
