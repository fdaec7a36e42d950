// The video-content-analysis commands of the configuration roads: one row a structure and
// direction (the SDK's get and set of these are not +1 pairs), and the rule-list rows of the
// per-item road.
#include "VcaAdapters.h"
#include "VcaModes.h"
#include "VcaRegions.h"
#include "VcaRules.h"

#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

namespace {

// Device-information byte 57, bit 0x08: the newer rule commands; byte 102, bit 0x01: the list
// form of the V42 rules.
constexpr std::size_t kDevInfoRuleForms = 57;
constexpr std::uint8_t kNewerRules = 0x08;
constexpr std::size_t kDevInfoRuleLists = 102;
constexpr std::uint8_t kListedRules = 0x01;
constexpr std::uint32_t kRuleListCondSize = 76;
// Device-information byte 97, bit 0x80: the V42 people-counting rules.
constexpr std::size_t kDevInfoPdcRules = 97;
constexpr std::uint8_t kPdcRulesV42 = 0x80;
constexpr std::uint32_t kPdcRuleListCondSize = 72;
constexpr std::uint32_t kRegionRuleCondSize = 72;
constexpr std::uint32_t kModeListCondSize = 76;
constexpr std::uint32_t kModeListWaitMs = 10000;

bool NewerRules(const UserView& user) {
    return (user.device.bytes[kDevInfoRuleForms] & kNewerRules) != 0;
}
bool ListedRules(const UserView& user) {
    return (user.device.bytes[kDevInfoRuleLists] & kListedRules) != 0;
}
bool PdcRulesV42(const UserView& user) {
    return (user.device.bytes[kDevInfoPdcRules] & kPdcRulesV42) != 0;
}

using RuleSet = DUZ_AZU_VCA_RULECFG;
using RuleCompactSet = DUZ_AZU_VCA_CMD177_CFG;
using Cmd405 = DUZ_AZU_VCA_CMD405_CFG;
using RuleSetV41 = DUZ_AZU_VCA_RULECFG_V41;
using PdcRuleV41 = DUZ_AZU_PDC_RULECFG_V41;
using Cmd5025 = DUZ_AZU_VCA_CMD5025_CFG;
using RectPair = DUZ_AZU_VCA_RECT_PAIR;
using RuleListItem = DUZ_AZU_VCA_RULECFG_V42;
using PdcRuleV42 = DUZ_AZU_PDC_RULECFG_V42;

constexpr int (*kRuleSet8240)(const ConfigCall&) = ConvertVcaCfg8240;
constexpr int (*kRuleList5049)(const ConfigCall&) = ConvertVcaCfg5049;
constexpr int (*kPdcRuleList3405)(const ConfigCall&) = ConvertCfg3405;
constexpr int (*kRegionRules3407)(const ConfigCall&) = ConvertCfg3407;
constexpr int (*kModeList5074)(const ConfigCall&) = ConvertVcaCfg5074;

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
constexpr std::uint32_t kSdkPdcRuleList = 3405;      // the set is 3406
constexpr std::uint32_t kCmdPdcRuleList = 0x113427;  // the set is 0x113428
constexpr std::uint32_t kSdkRegionRules = 3407;      // the set is 3408
constexpr std::uint32_t kCmdRegionRules = 0x113425;  // the set is 0x113426
constexpr std::uint32_t kSdkModeList = 5074;         // the set is 5075
constexpr std::uint32_t kCmdModeList = 0x115078;     // the set is 0x115079
constexpr RowOptions kChannel{.flags = kRowChannel};
// Devices without the newer rules are served by the adapter of the older ones.
constexpr RowOptions kNewerOrAdapted{.flags = kRowChannel,
                                     .variants = {OlderWhole<NewerRules>(VcaRuleCompatAdapter)}};

// The region, calibration and analysed-channel records: SDK get and set, device get and set.
struct RegionCommands {
    std::uint32_t sdkGet, sdkSet, deviceGet, deviceSet;
};
constexpr RegionCommands kCfg161{161, 160, 0x100048, 0x100047};
constexpr RegionCommands kCfg163{163, 162, 0x10004E, 0x10004D};
constexpr RegionCommands kCfg165{165, 164, 0x10004C, 0x10004B};
constexpr RegionCommands kCfg167{167, 166, 0x100054, 0x100055};
constexpr RegionCommands kCfg169{169, 168, 0x100056, 0x100057};
constexpr RegionCommands kCfg173{173, 172, 0x10005C, 0x10005D};
constexpr RegionCommands kCfg175{175, 174, 0x10005E, 0x10005F};
constexpr RegionCommands kCfg181{181, 180, 0x10006E, 0x10006F};
constexpr RegionCommands kCfg183{183, 182, 0x100081, 0x100080};
constexpr RegionCommands kCfg185{185, 184, 0x100083, 0x100082};
constexpr RegionCommands kCfg187{187, 186, 0x100086, 0x100087};
constexpr RegionCommands kCfg191{191, 190, 0x100065, 0x100064};
constexpr RegionCommands kCfg197{197, 196, 0x100095, 0x100094};
constexpr RegionCommands kCfg400{400, 401, 0x1000B0, 0x1000B1};
constexpr RegionCommands kCfg402{402, 403, 0x1000B2, 0x1000B3};
constexpr RegionCommands kCfg407{407, 406, 0x1000B7, 0x1000B6};
constexpr RegionCommands kCfg409{409, 408, 0x1000BD, 0x1000BC};
constexpr std::uint32_t kSdkCfg199 = 199, kCmdCfg199 = 0x10009C;

template <typename Host, const FieldMapping<Host>& Mapping>
constexpr ConfigRow RegionGet(const RegionCommands& c, std::uint8_t flags = kRowChannel) {
    return Row<Host, Mapping>(RowUse::Get, c.sdkGet, c.deviceGet, {.flags = flags});
}
template <typename Host, const FieldMapping<Host>& Mapping>
constexpr ConfigRow RegionSet(const RegionCommands& c, std::uint8_t flags = kRowChannel) {
    return Row<Host, Mapping>(RowUse::Set, c.sdkSet, c.deviceSet, {.flags = flags});
}

}  // namespace

// The maps live beside their converters, so the rows are built on first use.
std::span<const ConfigRow> VcaRows() {
    static const ConfigRow rows[] = {
        Row<RuleSet, kVcaRuleSetMap>(RowUse::Get, kSdkRuleSet, kCmdRuleSet, kChannel),
        Row<RuleSet, kVcaRuleSetMap>(RowUse::Set, kSdkRuleSetSet, kCmdRuleSetSet, kChannel),
        Row<RuleCompactSet, kVcaRuleCompactSetMap>(RowUse::Get, kSdkRuleCompact, kCmdRuleCompact, kChannel),
        Row<RuleCompactSet, kVcaRuleCompactSetMap>(RowUse::Set, kSdkRuleCompactSet, kCmdRuleCompactSet,
                                                   kChannel),
        Row<RectPair, kVcaRectPairMap>(RowUse::Get, kSdkRectPair, kCmdRectPair, kChannel),
        Row<RectPair, kVcaRectPairMap>(RowUse::Set, kSdkRectPairSet, kCmdRectPairSet, kChannel),
        Row<Cmd405, kVcaCmd405Map>(RowUse::Get, kSdkCfg405, kCmdCfg405, kChannel),
        Row<Cmd405, kVcaCmd405Map>(RowUse::Set, kSdkCfg405Set, kCmdCfg405Set, kChannel),
        Row<RuleSetV41, kVcaRuleSetV41Map, kRuleSet8240>(RowUse::Get, kSdkRuleSetV41, kCmdRuleSetV41,
                                                         kNewerOrAdapted),
        Row<RuleSetV41, kVcaRuleSetV41Map, kRuleSet8240>(RowUse::Set, kSdkRuleSetV41Set, kCmdRuleSetV41Set,
                                                         kNewerOrAdapted),
        Pair<PdcRuleV41, kPdcRuleV41Map>(
            kSdkPdcRuleV41, kCmdPdcRuleV41,
            {.flags = kRowChannel, .variants = {OlderWhole<NewerRules>(PdcRuleCompatAdapter)}}),
        Pair<Cmd5025, kVcaCmd5025Map, ConvertByMap<Cmd5025, kVcaCmd5025Map, DUZ_AZU_ERR_PARAMETER>>(
            kSdkCfg5025, kCmdCfg5025, kChannel),
        RegionGet<DUZ_AZU_VCA_CMD161_CFG, kVcaCmd161Map>(kCfg161),
        RegionSet<DUZ_AZU_VCA_CMD161_CFG, kVcaCmd161Map>(kCfg161),
        RegionGet<DUZ_AZU_VCA_CMD163_CFG, kVcaCmd163Map>(kCfg163),
        RegionSet<DUZ_AZU_VCA_CMD163_CFG, kVcaCmd163Map>(kCfg163),
        RegionGet<DUZ_AZU_VCA_CMD165_CFG, kVcaCmd165Map>(kCfg165, kRowPlain),
        RegionSet<DUZ_AZU_VCA_CMD165_CFG, kVcaCmd165Map>(kCfg165, kRowPlain),
        RegionGet<DUZ_AZU_VCA_CMD167_CFG, kVcaCmd167Map>(kCfg167),
        RegionSet<DUZ_AZU_VCA_CMD167_CFG, kVcaCmd167Map>(kCfg167),
        RegionGet<DUZ_AZU_VCA_CMD169_CFG, kVcaCmd169Map>(kCfg169),
        RegionSet<DUZ_AZU_VCA_CMD169_CFG, kVcaCmd169Map>(kCfg169),
        RegionGet<DUZ_AZU_VCA_CMD173_CFG, kVcaCmd173Map>(kCfg173),
        RegionSet<DUZ_AZU_VCA_CMD173_CFG, kVcaCmd173Map>(kCfg173),
        RegionGet<DUZ_AZU_VCA_CMD175_CFG, kVcaCmd175Map>(kCfg175),
        RegionSet<DUZ_AZU_VCA_CMD175_CFG, kVcaCmd175Map>(kCfg175),
        RegionGet<DUZ_AZU_VCA_CMD181_CFG, kVcaCmd181Map>(kCfg181),
        RegionSet<DUZ_AZU_VCA_CMD181_CFG, kVcaCmd181Map>(kCfg181),
        RegionGet<DUZ_AZU_VCA_CMD183_CFG, kVcaCmd183Map>(kCfg183),
        RegionSet<DUZ_AZU_VCA_CMD183_CFG, kVcaCmd183Map>(kCfg183),
        RegionGet<DUZ_AZU_VCA_CMD185_CFG, kVcaCmd185Map>(kCfg185),
        RegionSet<DUZ_AZU_VCA_CMD185_CFG, kVcaCmd185Map>(kCfg185),
        RegionGet<DUZ_AZU_VCA_DEV_CHAN_INFO, kVcaDevChanInfoMap>(kCfg187),
        RegionSet<DUZ_AZU_VCA_DEV_CHAN_INFO, kVcaDevChanInfoMap>(kCfg187),
        RegionGet<DUZ_AZU_VCA_CMD191_CFG, kVcaCmd191Map>(kCfg191),
        RegionSet<DUZ_AZU_VCA_CMD191_CFG, kVcaCmd191Map>(kCfg191),
        RegionGet<DUZ_AZU_VCA_CMD197_CFG, kVcaCmd197Map>(kCfg197),
        RegionSet<DUZ_AZU_VCA_CMD197_CFG, kVcaCmd197Map>(kCfg197),
        Row<DUZ_AZU_VCA_CMD199_CFG, kVcaCmd199Map>(RowUse::Get, kSdkCfg199, kCmdCfg199),
        RegionGet<DUZ_AZU_VCA_CMD400_CFG, kVcaCmd400Map>(kCfg400),
        RegionSet<DUZ_AZU_VCA_CMD400_CFG, kVcaCmd400Map>(kCfg400),
        RegionGet<DUZ_AZU_VCA_CMD400_CFG, kVcaCmd400Map>(kCfg402),
        RegionSet<DUZ_AZU_VCA_CMD400_CFG, kVcaCmd400Map>(kCfg402),
        RegionGet<DUZ_AZU_VCA_CMD407_CFG, kVcaCmd407Map>(kCfg407),
        RegionSet<DUZ_AZU_VCA_CMD407_CFG, kVcaCmd407Map>(kCfg407),
        RegionGet<DUZ_AZU_VCA_CMD409_CFG, kVcaCmd409Map>(kCfg409),
        RegionSet<DUZ_AZU_VCA_CMD409_CFG, kVcaCmd409Map>(kCfg409),
    };
    return rows;
}

std::span<const ConfigRow> VcaItemRows() {
    // Exactly n items and n conditions; "all items" cannot be sized.
    constexpr RowOptions kRuleListOptions{
        .variants = {OlderWhole<ListedRules>(VcaRuleCompatAdapter)},
        .items = {.condItemSize = kRuleListCondSize, .count = ItemCount::Named}};
    static const ConfigRow rows[] = {
        Row<RuleListItem, kVcaRuleListItemMap, kRuleList5049>(RowUse::Get, kSdkRuleList, kCmdRuleList,
                                                              kRuleListOptions),
        Row<RuleListItem, kVcaRuleListItemMap, kRuleList5049>(RowUse::Set, kSdkRuleListSet, kCmdRuleListSet,
                                                              kRuleListOptions),
        Pair<PdcRuleV42, kPdcRuleV42Map, kPdcRuleList3405>(
            kSdkPdcRuleList, kCmdPdcRuleList,
            {.variants = {OlderWhole<PdcRulesV42>(ConfigPDCRuleCfgV42ToV41)},
             .items = {.condItemSize = kPdcRuleListCondSize}}),
        Pair<DUZ_AZU_VCA_CMD3407_CFG, kVcaCmd3407Map, kRegionRules3407>(
            kSdkRegionRules, kCmdRegionRules, {.items = {.condItemSize = kRegionRuleCondSize}}),
        Pair<DUZ_AZU_VCA_MODE_CFG, kVcaModeItemMap, kModeList5074>(
            kSdkModeList, kCmdModeList,
            {.items = {.condItemSize = kModeListCondSize, .timeoutMs = kModeListWaitMs}}),
    };
    return rows;
}
