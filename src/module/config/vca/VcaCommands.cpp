// The video-content-analysis commands of the configuration roads: one row a structure and
// direction (the SDK's get and set of these are not +1 pairs), and the rule-list rows of the
// per-item road.
#include "VcaAdapters.h"
#include "VcaRules.h"

#include <zentnetsdk/ZentNetSDKVcaConfig.h>

namespace {

// Device-information byte 57, bit 0x08: the newer rule commands; byte 102, bit 0x01: the list
// form of the V42 rules.
constexpr std::size_t kDevInfoRuleForms = 57;
constexpr std::uint8_t kNewerRules = 0x08;
constexpr std::size_t kDevInfoRuleLists = 102;
constexpr std::uint8_t kListedRules = 0x01;
constexpr std::uint32_t kRuleListCondSize = 76;

bool NewerRules(const UserView& user) {
    return (user.device.bytes[kDevInfoRuleForms] & kNewerRules) != 0;
}
bool ListedRules(const UserView& user) {
    return (user.device.bytes[kDevInfoRuleLists] & kListedRules) != 0;
}

using RuleSet = DUZ_AZU_VCA_RULECFG;
using RuleCompactSet = DUZ_AZU_VCA_CMD177_CFG;
using Cmd405 = DUZ_AZU_VCA_CMD405_CFG;
using RuleSetV41 = DUZ_AZU_VCA_RULECFG_V41;
using PdcRuleV41 = DUZ_AZU_PDC_RULECFG_V41;
using Cmd5025 = DUZ_AZU_VCA_CMD5025_CFG;
using RectPair = DUZ_AZU_VCA_RECT_PAIR;
using RuleListItem = DUZ_AZU_VCA_RULECFG_V42;

constexpr int (*kRuleSet8240)(const ConfigCall&) = ConvertVcaCfg8240;
constexpr int (*kRuleList5049)(const ConfigCall&) = ConvertVcaCfg5049;

}  // namespace

// The maps live beside their converters, so the rows are built on first use.
std::span<const ConfigRow> VcaRows() {
    // clang-format off
    static const ConfigRow rows[] = {
    Row<RuleSet, kVcaRuleSetMap>(RowUse::Get, 153, 0x100033, {.flags = kRowChannel, .conversionId = 8193}),
    Row<RuleSet, kVcaRuleSetMap>(RowUse::Set, 152, 0x100032, {.flags = kRowChannel, .conversionId = 8193}),
    Row<RuleCompactSet, kVcaRuleCompactSetMap>(RowUse::Get, 177, 0x100061, {.flags = kRowChannel, .conversionId = 8206}),
    Row<RuleCompactSet, kVcaRuleCompactSetMap>(RowUse::Set, 176, 0x100060, {.flags = kRowChannel, .conversionId = 8206}),
    Row<RectPair, kVcaRectPairMap>(RowUse::Get, 195, 0x10009B, {.flags = kRowChannel, .conversionId = 8216}),
    Row<RectPair, kVcaRectPairMap>(RowUse::Set, 194, 0x10009A, {.flags = kRowChannel, .conversionId = 8216}),
    Row<Cmd405, kVcaCmd405Map>(RowUse::Get, 405, 0x1000B5, {.flags = kRowChannel, .conversionId = 8225}),
    Row<Cmd405, kVcaCmd405Map>(RowUse::Set, 404, 0x1000B4, {.flags = kRowChannel, .conversionId = 8225}),
    Row<RuleSetV41, kVcaRuleSetV41Map, kRuleSet8240>(RowUse::Get, 5011, 0x115032,
        {.flags = kRowChannel, .gate = NewerRules, .whole = VcaRuleCompatAdapter, .conversionId = 8240}),
    Row<RuleSetV41, kVcaRuleSetV41Map, kRuleSet8240>(RowUse::Set, 5012, 0x115031,
        {.flags = kRowChannel, .gate = NewerRules, .whole = VcaRuleCompatAdapter, .conversionId = 8240}),
    // Older devices take 185/184, whose record this SDK does not convert: refused as unknown.
    Pair<PdcRuleV41, kPdcRuleV41Map>(5019, 0x11503B, {.flags = kRowChannel, .gate = NewerRules, .conversionId = 8242}),
    Pair<Cmd5025, kVcaCmd5025Map, ConvertByMap<Cmd5025, kVcaCmd5025Map, DUZ_AZU_ERR_PARAMETER>>(
        5025, 0x115042, {.flags = kRowChannel, .conversionId = 8244}),
    };
    // clang-format on
    return rows;
}

std::span<const ConfigRow> VcaItemRows() {
    // Exactly n items and n conditions; "all items" cannot be sized.
    constexpr RowOptions kRuleListOptions{.gate = ListedRules,
                                          .condItemSize = kRuleListCondSize,
                                          .count = ItemCount::Named,
                                          .whole = VcaRuleCompatAdapter};
    // clang-format off
    static const ConfigRow rows[] = {
    Row<RuleListItem, kVcaRuleListItemMap, kRuleList5049>(RowUse::Get, 5049, 0x115045, kRuleListOptions),
    Row<RuleListItem, kVcaRuleListItemMap, kRuleList5049>(RowUse::Set, 5050, 0x115044, kRuleListOptions),
    };
    // clang-format on
    return rows;
}
