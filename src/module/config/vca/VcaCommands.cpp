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

// The SDK and device commands of the gets; where the set is not the next command, its own.
constexpr std::uint32_t kSdkRuleSet = 153, kSdkRuleSetSet = 152;
constexpr std::uint32_t kCmdRuleSet = 0x100033, kCmdRuleSetSet = 0x100032;
constexpr std::uint32_t kSdkRuleCompact = 177, kSdkRuleCompactSet = 176;
constexpr std::uint32_t kCmdRuleCompact = 0x100061, kCmdRuleCompactSet = 0x100060;
constexpr std::uint32_t kSdkRectPair = 195, kSdkRectPairSet = 194;
constexpr std::uint32_t kCmdRectPair = 0x10009B, kCmdRectPairSet = 0x10009A;
constexpr std::uint32_t kSdkCfg405 = 405, kSdkCfg405Set = 404;
constexpr std::uint32_t kCmdCfg405 = 0x1000B5, kCmdCfg405Set = 0x1000B4;
constexpr std::uint32_t kSdkRuleSetV41 = 5011, kSdkRuleSetV41Set = 5012;
constexpr std::uint32_t kCmdRuleSetV41 = 0x115032, kCmdRuleSetV41Set = 0x115031;
constexpr std::uint32_t kSdkPdcRuleV41 = 5019;  // the set is 5020
constexpr std::uint32_t kCmdPdcRuleV41 = 0x11503B;
constexpr std::uint32_t kSdkCfg5025 = 5025;  // the set is 5026
constexpr std::uint32_t kCmdCfg5025 = 0x115042;
constexpr std::uint32_t kSdkRuleList = 5049, kSdkRuleListSet = 5050;
constexpr std::uint32_t kCmdRuleList = 0x115045, kCmdRuleListSet = 0x115044;
// The device's names of the records' converters.
constexpr std::uint32_t kIdRuleSet = 8193, kIdRuleCompact = 8206, kIdRectPair = 8216, kIdCfg405 = 8225,
                        kIdRuleSetV41 = 8240, kIdPdcRuleV41 = 8242, kIdCfg5025 = 8244;

constexpr RowOptions Channel(std::uint32_t conversionId) {
    return {.flags = kRowChannel, .conversionId = conversionId};
}
constexpr RowOptions NewerOrAdapted(std::uint32_t conversionId) {
    return {.flags = kRowChannel,
            .gate = NewerRules,
            .whole = VcaRuleCompatAdapter,
            .conversionId = conversionId};
}

}  // namespace

// The maps live beside their converters, so the rows are built on first use.
std::span<const ConfigRow> VcaRows() {
    // Older devices take 185/184 for the people-counting rule, whose record this SDK does not
    // convert: refused as unknown there.
    static const ConfigRow rows[] = {
        Row<RuleSet, kVcaRuleSetMap>(RowUse::Get, kSdkRuleSet, kCmdRuleSet, Channel(kIdRuleSet)),
        Row<RuleSet, kVcaRuleSetMap>(RowUse::Set, kSdkRuleSetSet, kCmdRuleSetSet, Channel(kIdRuleSet)),
        Row<RuleCompactSet, kVcaRuleCompactSetMap>(RowUse::Get, kSdkRuleCompact, kCmdRuleCompact,
                                                   Channel(kIdRuleCompact)),
        Row<RuleCompactSet, kVcaRuleCompactSetMap>(RowUse::Set, kSdkRuleCompactSet, kCmdRuleCompactSet,
                                                   Channel(kIdRuleCompact)),
        Row<RectPair, kVcaRectPairMap>(RowUse::Get, kSdkRectPair, kCmdRectPair, Channel(kIdRectPair)),
        Row<RectPair, kVcaRectPairMap>(RowUse::Set, kSdkRectPairSet, kCmdRectPairSet, Channel(kIdRectPair)),
        Row<Cmd405, kVcaCmd405Map>(RowUse::Get, kSdkCfg405, kCmdCfg405, Channel(kIdCfg405)),
        Row<Cmd405, kVcaCmd405Map>(RowUse::Set, kSdkCfg405Set, kCmdCfg405Set, Channel(kIdCfg405)),
        Row<RuleSetV41, kVcaRuleSetV41Map, kRuleSet8240>(RowUse::Get, kSdkRuleSetV41, kCmdRuleSetV41,
                                                         NewerOrAdapted(kIdRuleSetV41)),
        Row<RuleSetV41, kVcaRuleSetV41Map, kRuleSet8240>(RowUse::Set, kSdkRuleSetV41Set, kCmdRuleSetV41Set,
                                                         NewerOrAdapted(kIdRuleSetV41)),
        Pair<PdcRuleV41, kPdcRuleV41Map>(
            kSdkPdcRuleV41, kCmdPdcRuleV41,
            {.flags = kRowChannel, .gate = NewerRules, .conversionId = kIdPdcRuleV41}),
        Pair<Cmd5025, kVcaCmd5025Map, ConvertByMap<Cmd5025, kVcaCmd5025Map, DUZ_AZU_ERR_PARAMETER>>(
            kSdkCfg5025, kCmdCfg5025, Channel(kIdCfg5025)),
    };
    return rows;
}

std::span<const ConfigRow> VcaItemRows() {
    // Exactly n items and n conditions; "all items" cannot be sized.
    constexpr RowOptions kRuleListOptions{.gate = ListedRules,
                                          .condItemSize = kRuleListCondSize,
                                          .count = ItemCount::Named,
                                          .whole = VcaRuleCompatAdapter};
    static const ConfigRow rows[] = {
        Row<RuleListItem, kVcaRuleListItemMap, kRuleList5049>(RowUse::Get, kSdkRuleList, kCmdRuleList,
                                                              kRuleListOptions),
        Row<RuleListItem, kVcaRuleListItemMap, kRuleList5049>(RowUse::Set, kSdkRuleListSet, kCmdRuleListSet,
                                                              kRuleListOptions),
    };
    return rows;
}
