#include "AbilityLists.h"

#include <FieldMap.h>

#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

struct NamedValue {
    std::uint32_t value;
    const char* name;
};

constexpr NamedValue kStreamTypes[] = {{0, "Main Stream"}, {1, "Sub Stream"}, {2, "Event"}};

// Values 5, 8-11, 14, 15, 22, 25 and 26 are absent; 12 and 61 share their name.
constexpr NamedValue kResolutions[] = {
    {0, "DCIF"},
    {1, "CIF"},
    {2, "QCIF"},
    {3, "4CIF"},
    {4, "2CIF"},
    {6, "QVGA(320*240)"},
    {7, "QQVGA(160*120)"},
    {12, "384*288"},
    {13, "576*576"},
    {16, "VGA(640*480)"},
    {17, "UXGA(1600*1200)"},
    {18, "SVGA(800*600)"},
    {19, "HD720p(1280*720)"},
    {20, "XVGA"},
    {21, "HD900p"},
    {23, "1536*1536"},
    {24, "1920*1920"},
    {27, "HD1080i"},
    {28, "2560*1920"},
    {29, "1600*304"},
    {30, "2048*1536"},
    {31, "2448*2048"},
    {32, "2448*1200"},
    {33, "2448*800"},
    {34, "XGA(1024*768)"},
    {35, "SXGA(1280*1024)"},
    {36, "WD1"},
    {37, "1080i"},
    {38, "WSXGA(1440*900)"},
    {39, "HD_F"},
    {40, "HD_H"},
    {41, "HD_Q"},
    {42, "2336*1744"},
    {43, "1920*1456"},
    {44, "2592*2048"},
    {45, "3296*2472"},
    {46, "1376*768"},
    {47, "1366*768"},
    {48, "1360*768"},
    {49, "WSXGA+"},
    {50, "720*720"},
    {51, "1280*1280"},
    {52, "2048*768"},
    {53, "2048*2048"},
    {54, "2560*2048"},
    {55, "3072*2048"},
    {56, "2304*1296"},
    {57, "WXGA(1280*800)"},
    {58, "1600*600"},
    {59, "1600*9000"},
    {60, "2752*2208"},
    {61, "384*288"},
    {62, "4000*3000"},
    {63, "4096*2160"},
    {64, "3840*2160"},
    {65, "4000*2250"},
    {66, "3072*1728"},
    {67, "2592*1944"},
    {68, "2464*1520"},
    {69, "1280*1920"},
    {70, "2560*1440"},
    {71, "1024*1024"},
    {72, "160*128"},
    {73, "324*240"},
    {74, "324*256"},
    {75, "336*256"},
    {76, "640*512"},
    {77, "2720*2048"},
    {78, "384*256"},
    {79, "384*216"},
    {80, "320*256"},
    {81, "320*180"},
    {82, "320*192"},
    {83, "512*384"},
    {84, "325*256"},
    {85, "256*192"},
    {86, "640*360"},
    {87, "1776x1340"},
    {88, "1936x1092"},
    {89, "2080x784"},
    {90, "2144x604"},
};
static_assert(std::size(kResolutions) == 81);

constexpr NamedValue kShortResolutions[] = {
    {0, "CIF"},
    {1, "QCIF"},
    {2, "D1"},
    {3, "UXGA(1600x1200)"},
    {4, "SVGA(800x600)"},
    {5, "HD720p(1280x720)"},
    {6, "VGA"},
    {7, "XVGA"},
    {8, "HD900p"},
    {9, "HD1080(1920*1080)"},
    {10, "2560*1920"},
    {11, "1600*304"},
    {12, "2048*1536"},
    {13, "2448*2048"},
    {14, "2448*1200"},
    {15, "2448*800"},
    {16, "XGA(1024*768)"},
    {17, "SXGA(1280*1024)"},
    {18, "WD1"},
    {19, "1080i"},
};

constexpr NamedValue kFrameRates[] = {
    {0, "Full"}, {1, "1/16"}, {2, "1/8"}, {3, "1/4"}, {4, "1/2"}, {5, "1"},
    {6, "2"},    {7, "4"},    {8, "6"},   {9, "8"},   {10, "10"}, {11, "12"},
    {12, "16"},  {13, "20"},  {14, "15"}, {15, "18"}, {16, "22"},
};

constexpr NamedValue kBitRateTypes[] = {{0, "VBR"}, {1, "CBR"}};

constexpr NamedValue kBitRates[] = {
    {2, "32K"},    {3, "48k"},     {4, "64K"},
    {5, "80K"},    {6, "96K"},     {7, "128K"},
    {8, "160k"},   {9, "192K"},    {10, "224K"},
    {11, "256K"},  {12, "320K"},   {13, "384K"},
    {14, "448K"},  {15, "512K"},   {16, "640K"},
    {17, "768K"},  {18, "896K"},   {19, "1024K"},
    {20, "1280K"}, {21, "1536K"},  {22, "1792K"},
    {23, "2048K"}, {24, "3072K"},  {25, "4096K"},
    {26, "8192K"}, {27, "16384K"}, {0xFFFFFFFF, "self-define"},
};

// The entries and their count; the rest of the block stays as it was.
void WriteBlock(DUZ_AZU_ABILITY_ENTRY& block, std::uint32_t type, std::span<const NamedValue> list) {
    block.dwType = type;
    block.dwItemCount = static_cast<DWORD>(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        DUZ_AZU_ABILITY_ITEM& item = block.struItem[i];
        item.dwValue = list[i].value;
        std::memcpy(item.sName, list[i].name, std::strlen(list[i].name) + 1);
    }
}

template <typename List>
int BuildSevenBlocks(List& list) {
    WriteBlock(list.struEntry[0], 0, kStreamTypes);
    WriteBlock(list.struEntry[1], 1, kResolutions);
    WriteBlock(list.struEntry[2], 2, kResolutions);
    WriteBlock(list.struEntry[3], 3, kResolutions);
    WriteBlock(list.struEntry[4], 4, kFrameRates);
    WriteBlock(list.struEntry[5], 5, kBitRateTypes);
    WriteBlock(list.struEntry[6], 6, kBitRates);
    list.dwCount = 7;
    return 0;
}

constexpr char kMisspeltSubStream[] = "Sub Sremeam";
constexpr char kSubStream[] = "Sub Stream";
constexpr std::size_t kNameAt = 4;
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kSecondWordAt = 36;

void MapStreamName(FieldMap& wire, DUZ_AZU_ABILITY_ITEM& host) {
    wire.Number(0, host.dwValue);
    wire.Bytes(kNameAt, host.sName);
    wire.Number(kSecondWordAt, host.dwValue36);
}
// The item's reserved bytes are left as they are.
constexpr FieldMapping<DUZ_AZU_ABILITY_ITEM> kStreamNameMap{"stream-name", kStreamNamePartSize, kNoLengthWord,
                                                            MapStreamName, kExactSize,          nullptr,
                                                            kExactSize,    kZeroNothing};

}  // namespace

void ReadStreamNameInfo(std::span<const std::uint8_t> device, DUZ_AZU_ABILITY_ITEM& sdk) {
    static_cast<void>(MapToHost(kStreamNameMap, device, sdk));
    const std::size_t length = strnlen(sdk.sName, kNameSize);
    if (length == sizeof kMisspeltSubStream - 1 && std::memcmp(sdk.sName, kMisspeltSubStream, length) == 0) {
        std::memset(sdk.sName, 0, kNameSize);
        std::memcpy(sdk.sName, kSubStream, sizeof kSubStream);
    }
}

int BuildCompressionAbility(DUZ_AZU_ABILITY_LIST& list) {
    return BuildSevenBlocks(list);
}

int BuildCompressionAbilityB(DUZ_AZU_ABILITY_LIST_LONG& list) {
    return BuildSevenBlocks(list);
}

int BuildResolutionAbility(DUZ_AZU_ABILITY_LIST& list) {
    WriteBlock(list.struEntry[0], 1, kShortResolutions);
    list.dwCount = 1;
    return 0;
}
