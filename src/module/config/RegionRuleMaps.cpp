// The region-rule records of SDK commands 3134/3135 and 5072/5073: one condition and one record
// per item, through the per-item roads.
#include "RegionRuleMaps.h"

#include "ConfigLookup.h"
#include "CountedRecords.h"

#include <ListedRecord.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr std::uint32_t kSdk3134 = 3134;  // the get; the set is 3135
constexpr std::uint32_t kCmd3134 = 0x113441;
constexpr std::uint32_t kSdk5072 = 5072;  // the get; the set is 5073
constexpr std::uint32_t kCmd5072 = 0x11506C;

void MapCond3134(FieldMap& wire, DUZ_AZU_CMD3134_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
    wire.Number(9, host.byValue9);
}

void MapCond5072(FieldMap& wire, DUZ_AZU_CMD5072_COND& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.byValue12);
    wire.Number(13, host.byValue13);
}

// The four bytes of an entry travel as they stand.
void Map3134Entry(FieldMap& wire, DUZ_AZU_CMD3134_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(4, host.byValue4);
}

constexpr std::uint32_t kEntryStride = 20;

void Map3134(FieldMap& wire, DUZ_AZU_CMD3134_CFG& host) {
    wire.Records(4, kEntryStride, host.struEntries4, Map3134Entry);
    wire.Number(1124, host.dwValue1124);
    wire.Number(1128, host.dwValue1128);
    wire.Number(1132, host.dwCount1132);
    wire.Numbers(1136, host.dwList1136);
    wire.Number(1456, host.dwValue1456);
    wire.Number(1460, host.dwValue1460);
    wire.Numbers(1464, host.dwList1464);
    wire.Records(1720, kEntryStride, host.struEntries1720, Map3134Entry);
    wire.Number(1880, host.byValue1880);
}

// Going out, the first list carries its first dwCount1132 entries and 0xFFFFFFFF past them.
void Pad3134List(DUZ_AZU_CMD3134_CFG& host) {
    const std::size_t used = std::min<std::size_t>(host.dwCount1132, std::size(host.dwList1136));
    std::fill(std::begin(host.dwList1136) + static_cast<std::ptrdiff_t>(used), std::end(host.dwList1136),
              kListEnd);
}

// Each of the 50 entries from byte 10: bytes 0, 1, 2 and 5 as they stand, the u16 at 6 and 8.
constexpr std::uint32_t k5072EntriesAt = 10;
constexpr std::uint32_t k5072Entries = 50;

void Map5072(FieldMap& wire, DUZ_AZU_CMD5072_CFG& host) {
    wire.Number(4, host.byValue4);
    for (std::uint32_t k = 0; k < k5072Entries; ++k) {
        const std::uint32_t at = kEntryStride * k;
        wire.BytesInBytes(k5072EntriesAt + at, host.byEntries10, at, 3);
        wire.BytesInBytes(k5072EntriesAt + at + 5, host.byEntries10, at + 5, 1);
        wire.NumberInBytes<std::uint16_t>(k5072EntriesAt + at + 6, host.byEntries10, at + 6);
        wire.NumberInBytes<std::uint16_t>(k5072EntriesAt + at + 8, host.byEntries10, at + 8);
    }
    wire.Number(1008, host.dwValue1008);
    wire.Number(1012, host.dwValue1012);
    wire.Numbers(1016, host.wValues1016);
    wire.Number(1028, host.dwValue1028);
    wire.Number(1032, host.dwValue1032);
    wire.Bytes(1036, host.byBytes1036);
    wire.Number(1040, host.wValue1040);
    wire.Number(1042, host.wValue1042);
    wire.Number(1044, host.byValue1044);
    wire.Bytes(1068, host.byBytes1068);
    wire.Bytes(1388, host.byBytes1388);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_CMD3134_COND> kCond3134Map{"cond3134", 72, kVersionHead, MapCond3134};
constexpr FieldMapping<DUZ_AZU_CMD5072_COND> kCond5072Map{"cond5072", 28, kLengthWord, MapCond5072};

namespace {

// A device record may be longer than the one this SDK knows.
constexpr FieldMapping<DUZ_AZU_CMD3134_CFG> k3134Map{"cfg3134", 1968,         kVersionHead,
                                                     Map3134,   kAtLeastSize, Pad3134List};
// The padding changes only what is sent, never the caller's record.
constexpr RecordRule<DUZ_AZU_CMD3134_CFG> k3134Rule{
    .hostSizeError = DUZ_AZU_ERR_PARAMETER, .wireLengthError = DUZ_AZU_ERR_VERSION, .ruleOnCopy = true};
constexpr FieldMapping<DUZ_AZU_CMD5072_CFG> k5072Map{"cfg5072", 1560, kLengthWord, Map5072};

}  // namespace

int ConvertCfg3134(const ConfigCall& call) {
    return ConvertItems("ConvertCfg3134", k3134Map, call, k3134Rule);
}

int ConvertCfg5072(const ConfigCall& call) {
    return ConvertRecord(k5072Map, call.device, call.sdk, call.direction == kDirectionSet,
                         DUZ_AZU_ERR_VERSION);
}

int ConvertCfg5072Batch(const ConfigCall& call) {
    return ConvertItems("ConvertCfg5072Batch", k5072Map, call, DUZ_AZU_ERR_VERSION);
}

namespace {

constexpr std::uint32_t kCond3134Size = 72;
constexpr std::uint32_t kCond5072Size = 28;

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD3134_CFG, k3134Map, ConvertCfg3134>(kSdk3134, kCmd3134,
                                                        {.items = {.condItemSize = kCond3134Size}}),
    Pair<DUZ_AZU_CMD5072_CFG, k5072Map, ConvertCfg5072Batch>(kSdk5072, kCmd5072,
                                                             {.items = {.condItemSize = kCond5072Size}}),
};

}  // namespace

std::span<const ConfigRow> RegionRuleItemRows() {
    return kRows;
}
