// The channel records of SDK command 6189: a condition of two optional identifier lists, and a
// record of two entry lists and two lists of marks, each behind a versioned fixed part.
#include "ConfigLookup.h"
#include "Fallbacks.h"
#include "ListConvert.h"

#include <IdList.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <vector>

namespace {

using Cond6189 = DUZ_AZU_CMD6189_COND;
using Cfg6189 = DUZ_AZU_CMD6189_CFG;

constexpr std::uint32_t kSdkChannelStatus = 6189;
constexpr std::uint32_t kCmdChannelStatus = 0x111072;
constexpr std::uint32_t kChannelStatusDevice = 121640;
constexpr std::uint32_t kCondFixed = 80;
constexpr std::uint32_t kCountWordSize = 4;

// The condition: flags at 4 and 5, counts little-endian at 8 and 12, lists behind 80 bytes.
void MapCondFixed(FieldMap& wire, Cond6189& host) {
    wire.Number(4, host.byFlagA);
    wire.Number(5, host.byFlagB);
}
constexpr FieldMapping<Cond6189> kCondFixedMap{"cmd6189-condition", kCondFixed, kNoLengthWord, MapCondFixed};
constexpr AppendedList<Cond6189> kCondLists[] = {
    {.count = {.offset = 8, .littleEndian = true},
     .words = [](Cond6189& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListA); },
     .present = [](const Cond6189& h) { return h.byFlagA != 0; }},
    {.count = {.offset = 12, .littleEndian = true},
     .words = [](Cond6189& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListB); },
     .present = [](const Cond6189& h) { return h.byFlagB != 0; }},
};
constexpr ListedMapping<Cond6189> kCondMap{kCondFixedMap, kCondLists, kHeadUnit65536, HeadRule::Exact};

// The record.
void MapFixed(FieldMap& wire, Cfg6189& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(24, host.dwValue490132);
    // The device's two bytes as they stand.
    wire.NumberLe(28, host.wValue490136);
}
constexpr FieldMapping<Cfg6189> kFixedMap{"cmd6189", 156, kNoLengthWord, MapFixed};

void MapEntryA(FieldMap& wire, Cfg6189& host, std::uint32_t, std::uint32_t e) {
    wire.Number(0, host.struA[e].dwValue0);
    wire.Number(4, host.struA[e].dwValue4);
    wire.Number(8, host.struA[e].dwValue8);
}

constexpr std::uint32_t kAddrStride = 24;
void MapEntryB(FieldMap& wire, Cfg6189& host, std::uint32_t, std::uint32_t e) {
    DUZ_AZU_CMD6189_ENTRY_B& b = host.struB[e];
    wire.Number(0, b.byValue0);
    wire.Number(1, b.byValue1);
    wire.Number(2, b.byValue2);
    wire.Number(4, b.dwValue4);
    wire.Number(8, b.dwValue8);
    for (std::uint32_t k = 0; k < 6; ++k)
        wire.Record(12 + kAddrStride * k, b.struAddr[k], MapIpAddrLastPartFirst);
    wire.Number(156, b.dwValue876);
    wire.Number(160, b.byValue880);
    wire.Number(168, b.dwValue888);
}

constexpr AppendedList<Cfg6189> kLists[] = {
    {.count = {.offset = 8}, .capacity = 33, .mapEntry = MapEntryA, .entryBytes = 12, .padded = false},
    {.count = {.offset = 12}, .capacity = 512, .mapEntry = MapEntryB, .entryBytes = 172, .padded = false},
    // The marks arrive as words; MarksToLists turns them into the lists of positions.
    {.count = {.offset = 16},
     .words = [](Cfg6189& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListC); }},
    {.count = {.offset = 20},
     .words = [](Cfg6189& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListD); }},
};
constexpr ListedMapping<Cfg6189> kRecordMap{kFixedMap, kLists, kHeadUnit65535, HeadRule::ExactAtZeroLonger};

// Each mark word equal to 1 names its position, counted from 1.
void MarksToLists(Cfg6189& host) {
    for (std::uint32_t* list : {host.dwListC, host.dwListD}) {
        const std::vector<std::uint32_t> marks(list, list + 4128);
        OnesToIdList(marks, std::span<std::uint32_t>(list, 4128), 1);
    }
}

int ConvertCfg6189(const ConfigCall& call) {
    if (call.direction == kDirectionSet || call.sdk.size() < sizeof(Cfg6189))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    auto host = std::make_unique<Cfg6189>();
    std::uint64_t used = 0;
    if (ListsToHost(kRecordMap, call.device, *host, &used) != ListResult::Ok)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    MarksToLists(*host);
    std::memcpy(call.sdk.data(), host.get(), sizeof(Cfg6189));
    call.deviceUsed = used;
    return 0;
}

// The request: the count word, the condition's 80 bytes and the lists it sends.
bool SizeCondition(std::span<const std::uint8_t> cond, ItemSizes& sizes) {
    if (cond.empty()) return Fail(DUZ_AZU_ERR_RESOURCES);
    auto host = std::make_unique<Cond6189>();
    std::memcpy(static_cast<void*>(host.get()), cond.data(), sizeof(Cond6189));
    std::vector<std::uint8_t> scratch(ListedMaxSize(kCondMap));
    std::uint64_t written = 0;
    if (ListsToWire(kCondMap, *host, scratch, &written) != ListResult::Ok) return Fail(DUZ_AZU_ERR_PARAMETER);
    sizes.request = static_cast<std::uint32_t>(kCountWordSize + written);
    return true;
}

}  // namespace

int ConvertCond6189(std::span<std::uint8_t> net, std::span<std::uint8_t> sdk) {
    if (net.empty() || sdk.size() < sizeof(Cond6189)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    auto host = std::make_unique<Cond6189>();
    std::memcpy(static_cast<void*>(host.get()), sdk.data(), sizeof(Cond6189));
    std::uint64_t written = 0;
    if (ListsToWire(kCondMap, *host, net, &written) != ListResult::Ok) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return 0;
}

namespace {

// clang-format off
constexpr ConfigRow kRows[] = {
    ListRow<Cfg6189, kRecordMap, ConvertCfg6189>(
        RowUse::Get, kSdkChannelStatus, kCmdChannelStatus, kChannelStatusDevice,
        {.flags = kRowFreeLength,
         .variants = {OlderWhole<ListForms>(Older6189)},
         .items = {.condItemSize = sizeof(Cond6189), .count = ItemCount::ExactlyOne, .sizeHook = SizeCondition}}),
};
// clang-format on

}  // namespace

std::span<const ConfigRow> ChannelStatusRows() {
    return kRows;
}
