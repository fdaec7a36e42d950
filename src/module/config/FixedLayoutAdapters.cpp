// The adapters of the fixed-layout parameters, the alarm inputs and the pictures: what the older
// structure holds is copied, what it cannot hold is dropped, and on the road from the older form
// the fields it lacks receive the device's markers.
#include "Adapters.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace {

// 1044 and 1046 on 120 and 142: the first sixteen of the 256 bytes.
constexpr std::uint32_t kBytes8Via120 = sizeof(DUZ_AZU_CMD120_CFG::byBytes8);
void Map1044Via120(FieldMap& older, DUZ_AZU_CMD1044_CFG& host) {
    older.Number(4, host.byValue4);
    older.Number(5, host.byValue5);
    older.NumberLe(6, host.wValue6);
    older.BytesPart(8, host.byBytes8, kBytes8Via120);
}
constexpr FieldMapping<DUZ_AZU_CMD1044_CFG> k1044Via120{"adapt-4178-120", sizeof(DUZ_AZU_CMD120_CFG),
                                                        kNoLengthWord, Map1044Via120};

// Day blocks: the older blocks hold the first 16 bytes of a newer one, and one block less.
constexpr std::uint32_t kShortDayBlock = sizeof(DUZ_AZU_DAY_BLOCK_SHORT);
constexpr std::uint32_t kShortDayBlocks = 7;
void MapDayBlockShort(FieldMap& older, DUZ_AZU_DAY_BLOCK& host) {
    older.BytesPart(0, host.byEntry, kShortDayBlock);
}

// 1024 on 114: the name, the handling, the first flags of each list and seven short day blocks.
constexpr std::uint32_t kGroupVia114 = 16;
void MapAlarmInVia114(FieldMap& older, DUZ_AZU_ALARMINCFG_V30& host) {
    older.Bytes(4, host.sAlarmInName);
    older.Number(36, host.byValueA);
    older.Number(37, host.byValueB);
    older.NumberLe(40, host.dwHandling);
    older.BytesPart(44, host.struFlags96.byFlag, sizeof(DUZ_AZU_ALARMINCFG::byFlags4));
    older.RecordsFirst(48, kShortDayBlock, host.struDayBlock, kShortDayBlocks, MapDayBlockShort);
    older.BytesPart(160, host.byFlags64, kGroupVia114);
    older.BytesPart(176, host.byArrayG1, kGroupVia114);
    older.BytesPart(192, host.byArrayG2, kGroupVia114);
    older.BytesPart(208, host.byArrayG4, kGroupVia114);
    older.BytesPart(224, host.byArrayG5, kGroupVia114);
    older.BytesPart(240, host.byArrayG6, kGroupVia114);
    older.BytesPart(256, host.byArrayG7, kGroupVia114);
}
constexpr FieldMapping<DUZ_AZU_ALARMINCFG_V30> kAlarmInVia114{"adapt-4186-114", sizeof(DUZ_AZU_ALARMINCFG),
                                                              kNoLengthWord, MapAlarmInVia114};

// 1026 on 116: the name, the word and seven short day blocks.
void MapDayBlocksVia116(FieldMap& older, DUZ_AZU_DAYBLOCKCFG_V30& host) {
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue);
    older.RecordsFirst(40, kShortDayBlock, host.struDayBlock, kShortDayBlocks, MapDayBlockShort);
}
constexpr FieldMapping<DUZ_AZU_DAYBLOCKCFG_V30> kDayBlocksVia116{
    "adapt-4187-116", sizeof(DUZ_AZU_DAYBLOCKCFG), kNoLengthWord, MapDayBlocksVia116};

// 1028 on 122: two of four records and the first group.
void MapRecord10(FieldMap& older, DUZ_AZU_CFG_RECORD10& host) {
    older.Number(0, host.byValue0);
    older.Number(1, host.byValue1);
    older.NumberLe(2, host.wValue2);
    older.NumberLe(4, host.wValue4);
    older.NumberLe(6, host.wValue6);
    older.Number(8, host.byValue8);
    older.Number(9, host.byValue9);
}
void Map1028Via122(FieldMap& older, DUZ_AZU_CMD1028_CFG& host) {
    older.RecordsFirst(4, sizeof(DUZ_AZU_CFG_RECORD10), host.struRecord,
                       std::size(DUZ_AZU_CMD122_CFG{}.struRecord), MapRecord10);
    older.NumberLe(24, host.struGroup[0].wValue0);
    older.NumberLe(26, host.struGroup[0].wValue2);
    older.NumberLe(28, host.struGroup[0].dwValue4);
}
constexpr FieldMapping<DUZ_AZU_CMD1028_CFG> k1028Via122{"adapt-4189-122", sizeof(DUZ_AZU_CMD122_CFG),
                                                        kNoLengthWord, Map1028Via122};

// 1030 on 130: four of eight items.
void MapItemVia130(FieldMap& older, DUZ_AZU_CMD1030_ITEM& host) {
    older.NumbersPart(0, host.wValue, std::size(host.wValue), FieldMap::Order::LittleEndian);
    older.Bytes(8, host.byBytes8);
}
void Map1030Via130(FieldMap& older, DUZ_AZU_CMD1030_CFG& host) {
    older.RecordsFirst(4, sizeof(DUZ_AZU_CMD130_ENTRY), host.struItem,
                       std::size(DUZ_AZU_CMD130_CFG{}.struEntry), MapItemVia130);
}
constexpr FieldMapping<DUZ_AZU_CMD1030_CFG> k1030Via130{"adapt-4191-130", sizeof(DUZ_AZU_CMD130_CFG),
                                                        kNoLengthWord, Map1030Via130};

// 1004 on 108: seven of eight entries, four of eight segments of each day, the two words; the
// fields 108 lacks come back as the device's markers.
constexpr std::uint32_t kDaysVia108 = 7;
constexpr std::uint32_t kSegmentsVia108 = 4;
constexpr std::uint32_t kSubEntriesPerDay = 8;
void MapEntryVia108(FieldMap& older, DUZ_AZU_CMD1004_ENTRY& host) {
    older.NumberLe(0, host.wValue0);
    older.Number(2, host.byCode);
    older.Number(3, host.byValue3);
}
void MapSubEntryVia108(FieldMap& older, DUZ_AZU_CMD1004_SUBENTRY& host) {
    older.NumberLe(0, host.dwRaw0);
    older.Number(4, host.byCode);
    older.Number(5, host.byValue5);
    older.Bytes(6, host.byRes6);
}
void Map1004Via108(FieldMap& older, DUZ_AZU_CMD1004_CFG& host) {
    older.NumberLe(4, host.dwValue4);
    older.RecordsFirst(8, sizeof(DUZ_AZU_CMD108_DAY), host.struEntry, kDaysVia108, MapEntryVia108);
    for (std::uint32_t d = 0; d < kDaysVia108; ++d)
        for (std::uint32_t k = 0; k < kSegmentsVia108; ++k)
            older.Record(36 + sizeof(DUZ_AZU_CMD108_SEGMENT) * (kSegmentsVia108 * d + k),
                         host.struSubEntry[kSubEntriesPerDay * d + k], MapSubEntryVia108);
    older.NumberLe(260, host.dwValue552);
    older.NumberLe(264, host.dwValue556);
    older.ConstantOnHost(host.dwValue560, kMarkerDword);
    older.ConstantOnHost(host.byBytes564[1], 1);
}
constexpr FieldMapping<DUZ_AZU_CMD1004_CFG> k1004Via108{"adapt-4176-108", sizeof(DUZ_AZU_CMD108_CFG),
                                                        kNoLengthWord, Map1004Via108};

// 2022 on 1002: one structure, the mode bytes two places on in the picture form; the bytes
// between them are not carried.
void MapFlags96Le(FieldMap& older, DUZ_AZU_FLAGS96& host) {
    older.Bytes(0, host.byFlag);
}
void MapDayBlockLe(FieldMap& older, DUZ_AZU_DAY_BLOCK& host) {
    older.Bytes(0, host.byEntry);
}
void MapPosLe(FieldMap& older, DUZ_AZU_PIC_POS& host) {
    older.NumberLe(0, host.wX);
    older.NumberLe(2, host.wY);
}
void MapRectLe(FieldMap& older, DUZ_AZU_PIC_RECT& host) {
    older.NumberLe(0, host.wX);
    older.NumberLe(2, host.wY);
    older.NumberLe(4, host.wWidth);
    older.NumberLe(6, host.wHeight);
}
constexpr std::uint32_t kFlags96 = sizeof(DUZ_AZU_FLAGS96);
constexpr std::uint32_t kDayBlock = sizeof(DUZ_AZU_DAY_BLOCK);
void MapModesVia1002(FieldMap& older, DUZ_AZU_PICCFG_V30& host) {
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue36);
    older.Bytes(40, host.byBytes40);
    older.NumberLe(104, host.dwValue104);
    older.Record(108, host.unPos1.struPos1, MapPosLe);
    older.Number(112, host.byValue112);
    older.Bytes(113, host.byRes113);
    older.NumberLe(116, host.dwValue116);
    older.Record(120, host.struFlags120, MapFlags96Le);
    older.Bytes(216, host.byBytes216);
    older.Records(220, kDayBlock, host.struDayBlock220, MapDayBlockLe);
    older.Number(476, host.byValue476);
    older.Bytes(477, host.byRes477);
    older.NumberLe(480, host.dwValue480);
    older.Record(484, host.struFlags484, MapFlags96Le);
    older.Bytes(580, host.byBytes580);
    older.Records(584, kDayBlock, host.struDayBlock584, MapDayBlockLe);
    older.Records(840, kFlags96, host.unArea840.struFlagRows, MapFlags96Le);
    older.Bytes(6984, host.byBytes6984);
    older.NumberLe(6988, host.dwValue6988);
    older.Record(6992, host.struFlags6992, MapFlags96Le);
    older.Bytes(7088, host.byBytes7088);
    older.Records(7092, kDayBlock, host.struDayBlock7092, MapDayBlockLe);
    older.Bytes(7348, host.byFlags7348);
    older.NumberLe(7412, host.dwValue7412);
    older.Record(7416, host.struRect7416, MapRectLe);
    older.NumberLe(7424, host.dwValue7424);
    older.Record(7428, host.struFlags7428, MapFlags96Le);
    older.Bytes(7524, host.byBytes7524);
    older.Records(7528, kDayBlock, host.struDayBlock7528, MapDayBlockLe);
    older.NumberLe(7784, host.dwValue7784);
    older.Records(7788, sizeof(DUZ_AZU_PIC_RECT), host.struRect7788, MapRectLe);
    older.NumberLe(7820, host.dwValue7820);
    older.Record(7824, host.unPos2.struPos2, MapPosLe);
    older.Bytes(7828, host.byBytes7828);
    for (std::uint32_t i = 0; i < std::size(host.byBytes7890); ++i)
        older.Number(7892 + i, host.byBytes7890[i]);
    older.Number(7895, host.byValue7895);
}
constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kModesVia1002{"adapt-20500-1002", sizeof(DUZ_AZU_PICCFG_V30),
                                                         kNoLengthWord, MapModesVia1002};

// 200 on 104: the same layout up to 847; of the four rectangles the first, and the tail moved
// up by 24.
void MapBlockSame(FieldMap& older, DUZ_AZU_DAY_BLOCK_SHORT& host) {
    older.Bytes(0, host.byEntry);
}
constexpr std::uint32_t kShortBlock = sizeof(DUZ_AZU_DAY_BLOCK_SHORT);
void MapOldExVia104(FieldMap& older, DUZ_AZU_PICCFG_OLD_EX& host) {
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue36);
    older.Bytes(40, host.byBytes40);
    older.NumberLe(44, host.dwValue44);
    older.Record(48, host.struPos48, MapPosLe);
    older.Number(52, host.byValue52);
    older.Bytes(53, host.byRes53);
    older.NumberLe(56, host.dwValue56);
    older.Bytes(60, host.byFlags60);
    older.Records(64, kShortBlock, host.struDayBlock64, MapBlockSame);
    for (std::uint32_t r = 0; r < std::size(host.byGrid176); ++r)
        older.Bytes(176 + static_cast<std::uint32_t>(sizeof host.byGrid176[r]) * r, host.byGrid176[r]);
    older.Bytes(572, host.byBytes572);
    older.Number(575, host.byRes575);
    older.NumberLe(576, host.dwValue576);
    older.Bytes(580, host.byFlags580);
    older.Records(584, kShortBlock, host.struDayBlock584, MapBlockSame);
    older.Bytes(696, host.byFlags696);
    older.NumberLe(712, host.dwValue712);
    older.Record(716, host.struRect716, MapRectLe);
    older.NumberLe(724, host.dwValue724);
    older.Bytes(728, host.byFlags728);
    older.Records(732, kShortBlock, host.struDayBlock732, MapBlockSame);
    older.NumberLe(844, host.dwValue844);
    older.Record(848, host.struRect848[0], MapRectLe);
    older.NumberLe(856, host.dwValue880);
    older.Record(860, host.struPos884, MapPosLe);
    older.Bytes(864, host.byBytes888);
}
constexpr FieldMapping<DUZ_AZU_PICCFG_OLD_EX> kOldExVia104{"adapt-4111-104", sizeof(DUZ_AZU_PICCFG_OLD),
                                                           kNoLengthWord, MapOldExVia104};

// 1002 on 104 and on 200: the older fields spread over the 7896-byte form, each group in the
// first places of its newer, longer group. Reading the older form, byte 74 is 0x18, byte 6986
// is 1 and the four bytes at 40 fill the first 32 bytes of the newer block eight times over
// (PictureViaOldToNewer, after the map).
constexpr std::uint8_t kMarker74 = 0x18;
constexpr std::size_t kAt74 = 74 - 40;
constexpr std::uint8_t kMarker6986 = 1;
template <typename Older>
void MapPictureViaOld(FieldMap& older, DUZ_AZU_PICCFG_V30& host) {
    constexpr std::uint32_t kCopy = 4;
    older.Bytes(4, host.sName);
    older.NumberLe(36, host.dwValue36);
    older.BytesPart(40, host.byBytes40, kCopy);
    older.ConstantOnHost(host.byBytes40[kAt74], kMarker74);
    older.NumberLe(44, host.dwValue104);
    older.Record(48, host.unPos1.struPos1, MapPosLe);
    older.Number(52, host.byValue112);
    older.NumberLe(56, host.dwValue116);
    older.BytesPart(60, host.struFlags120.byFlag, 4);
    constexpr auto kBlocks = static_cast<std::uint32_t>(std::size(Older{}.struDayBlock64));
    for (std::uint32_t k = 0; k < kBlocks; ++k) {
        older.BytesPart(64 + kShortBlock * k, host.struDayBlock220[k].byEntry, kShortBlock);
        older.BytesPart(584 + kShortBlock * k, host.struDayBlock7092[k].byEntry, kShortBlock);
        older.BytesPart(732 + kShortBlock * k, host.struDayBlock7528[k].byEntry, kShortBlock);
    }
    constexpr auto kRows = static_cast<std::uint32_t>(std::size(Older{}.byGrid176));
    constexpr auto kColumns = static_cast<std::uint32_t>(sizeof Older{}.byGrid176[0]);
    for (std::uint32_t r = 0; r < kRows; ++r)
        older.BytesPart(176 + kColumns * r, host.unArea840.struFlagRows[r].byFlag, kColumns);
    older.BytesPart(572, host.byBytes6984, 2);
    older.ConstantOnHost(host.byBytes6984[2], kMarker6986);
    older.NumberLe(576, host.dwValue6988);
    older.BytesPart(580, host.struFlags6992.byFlag, 4);
    older.BytesPart(696, host.byFlags7348, 16);
    older.NumberLe(712, host.dwValue7412);
    older.Record(716, host.struRect7416, MapRectLe);
    older.NumberLe(724, host.dwValue7424);
    older.BytesPart(728, host.struFlags7428.byFlag, 4);
    older.NumberLe(844, host.dwValue7784);
    if constexpr (std::is_same_v<Older, DUZ_AZU_PICCFG_OLD_EX>) {
        older.Number(574, host.byBytes6984[3]);
        older.Records(848, sizeof(DUZ_AZU_PIC_RECT), host.struRect7788, MapRectLe);
        older.NumberLe(880, host.dwValue7820);
        older.Record(884, host.unPos2.struPos2, MapPosLe);
        older.Bytes(888, host.byBytes7828);
    } else {
        older.Record(848, host.struRect7788[0], MapRectLe);
        older.NumberLe(856, host.dwValue7820);
        older.Record(860, host.unPos2.struPos2, MapPosLe);
        older.BytesPart(864, host.byBytes7828, 3);
    }
}
constexpr std::size_t kBytes40Copy = 4;
constexpr std::size_t kBytes40Copies = 8;
template <typename Older, const FieldMapping<DUZ_AZU_PICCFG_V30>& Map>
bool PictureViaOldToNewer(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer) {
    if (!AdaptOlderToNewer<DUZ_AZU_PICCFG_V30, sizeof(Older), Map, AdapterSize::Checked>(older, newer))
        return false;
    std::uint8_t* block = newer.data() + offsetof(DUZ_AZU_PICCFG_V30, byBytes40);
    for (std::size_t k = 1; k < kBytes40Copies; ++k)
        std::memcpy(block + kBytes40Copy * k, block, kBytes40Copy);
    return true;
}

constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kPictureVia104{
    "adapt-4175-104", sizeof(DUZ_AZU_PICCFG_OLD), kNoLengthWord, MapPictureViaOld<DUZ_AZU_PICCFG_OLD>};
constexpr FieldMapping<DUZ_AZU_PICCFG_V30> kPictureVia200{
    "adapt-4175-200", sizeof(DUZ_AZU_PICCFG_OLD_EX), kNoLengthWord, MapPictureViaOld<DUZ_AZU_PICCFG_OLD_EX>};

template <typename Older, const FieldMapping<DUZ_AZU_PICCFG_V30>& Map>
constexpr Adapter MakePictureAdapter(const char* name) {
    using Newer = DUZ_AZU_PICCFG_V30;
    return {name,
            sizeof(Newer),
            sizeof(Older),
            AdaptNewerToOlder<Newer, sizeof(Older), Map, AdapterSize::Checked>,
            PictureViaOldToNewer<Older, Map>,
            WalkAdapter<Newer, sizeof(Older), Map>};
}

}  // namespace

const Adapter kConvertCfg4178ViaCmd120 =
    MakeAdapter<DUZ_AZU_CMD1044_CFG, DUZ_AZU_CMD120_CFG, k1044Via120, AdapterSize::Checked>(
        "ConvertCfg4178ViaCmd120");

const Adapter kConvertAlarmInCfgViaCmd114 =
    MakeAdapter<DUZ_AZU_ALARMINCFG_V30, DUZ_AZU_ALARMINCFG, kAlarmInVia114, AdapterSize::Checked>(
        "ConvertAlarmInCfgViaCmd114");

const Adapter kConvertCfg4187ViaCmd116 =
    MakeAdapter<DUZ_AZU_DAYBLOCKCFG_V30, DUZ_AZU_DAYBLOCKCFG, kDayBlocksVia116, AdapterSize::Checked>(
        "ConvertCfg4187ViaCmd116");

const Adapter kConvertCfg4189ViaCmd122 =
    MakeAdapter<DUZ_AZU_CMD1028_CFG, DUZ_AZU_CMD122_CFG, k1028Via122, AdapterSize::Checked>(
        "ConvertCfg4189ViaCmd122");

const Adapter kConvertCfg4191ViaCmd130 =
    MakeAdapter<DUZ_AZU_CMD1030_CFG, DUZ_AZU_CMD130_CFG, k1030Via130, AdapterSize::Checked>(
        "ConvertCfg4191ViaCmd130");

const Adapter kConvertCfg4176ViaCmd108 =
    MakeAdapter<DUZ_AZU_CMD1004_CFG, DUZ_AZU_CMD108_CFG, k1004Via108, AdapterSize::Checked>(
        "ConvertCfg4176ViaCmd108");

const Adapter kConvertCfg20500ViaCmd1002 =
    MakeAdapter<DUZ_AZU_PICCFG_V30, DUZ_AZU_PICCFG_V30, kModesVia1002, AdapterSize::Checked>(
        "ConvertCfg20500ViaCmd1002");

const Adapter kConvertCfg4111ViaCmd104 =
    MakeAdapter<DUZ_AZU_PICCFG_OLD_EX, DUZ_AZU_PICCFG_OLD, kOldExVia104, AdapterSize::Checked>(
        "ConvertCfg4111ViaCmd104");

const Adapter kConvertCfg4175ViaCmd104 =
    MakePictureAdapter<DUZ_AZU_PICCFG_OLD, kPictureVia104>("ConvertCfg4175ViaCmd104");

const Adapter kConvertCfg4175ViaCmd200 =
    MakePictureAdapter<DUZ_AZU_PICCFG_OLD_EX, kPictureVia200>("ConvertCfg4175ViaCmd200");
