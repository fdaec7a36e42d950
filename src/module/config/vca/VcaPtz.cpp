#include "VcaPtz.h"

#include "FirmMaps.h"
#include "VcaAdapters.h"
#include "VcaRules.h"

#include <GlobalCtrl.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

void MapPtzPositionCfg(FieldMap& wire, DUZ_AZU_VCA_PTZ_POSITION& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(4, host.byBytes4);
    wire.Numbers(36, host.wCoordinate);
}

namespace vcaptz {
namespace {

constexpr std::uint32_t kCmdGetVcaVersion = 0x100034;
constexpr std::uint32_t kCmdGetTextIn = 0x121032;
constexpr std::uint32_t kCmdSetTextIn = 0x121033;
constexpr std::size_t kTextInCondition = 16;
constexpr std::uint32_t kCmdSetDrawMode = 0x100045;
constexpr std::uint32_t kCmdGetDrawMode = 0x100046;
constexpr std::uint32_t kCmdSetTrackMode = 0x100049;
constexpr std::uint32_t kCmdGetTrackMode = 0x10004a;
constexpr std::uint32_t kCmdSetPtzPosition = 0x100090;
constexpr std::uint32_t kCmdGetPtzPosition = 0x100091;
constexpr std::uint32_t kCmdSetPatrolTrack = 0x100092;
constexpr std::uint32_t kCmdGetPatrolTrack = 0x100093;
constexpr std::uint32_t kCmdSetPositionLimitAngle = 0x100096;
constexpr std::uint32_t kCmdGetPositionLimitAngle = 0x100097;
constexpr std::uint32_t kCmdSetPatrolLimitAngle = 0x100098;
constexpr std::uint32_t kCmdGetPatrolLimitAngle = 0x100099;
constexpr std::uint32_t kCmdSetPositionRule = 0x100066;
constexpr std::uint32_t kCmdGetPositionRule = 0x100067;
constexpr std::uint32_t kCmdGetPositionRuleV41 = 0x115033;
constexpr std::uint32_t kCmdSetPositionRuleV41 = 0x115034;

// Devices that serve the V41 position rules say so in this device-information byte.
constexpr std::size_t kDevInfoPositionRuleForms = 57;
constexpr std::uint8_t kPositionRulesV41 = 0x08;

// Both forms: the position at 4, the rule set at 88.
constexpr std::uint32_t kPositionAt = 4;
constexpr std::uint32_t kRuleSetAt = 88;
constexpr std::uint32_t kPositionRuleWireSize = 1940;

void MapVcaVersion(FieldMap& wire, DUZ_AZU_VCA_VERSION& host) {
    wire.Numbers(0, host.wValue);
    wire.Number(10, host.byValue10);
    wire.Number(11, host.byValue11);
}

void MapDrawModeGet(FieldMap& wire, DUZ_AZU_VCA_DRAW_MODE& host) {
    wire.Bytes(4, host.byBytes4);
}
void MapDrawModeSet(FieldMap& wire, DUZ_AZU_VCA_DRAW_MODE& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(8, host.byBytes8);
}

// The body at 8: the point (device 4 bytes, host 8) and two words as they stand behind it; or a
// big-endian word and two words as they stand.
void MapTrackPointBody(FieldMap& wire, DUZ_AZU_VCA_TRACK_MODE& host) {
    DUZ_AZU_VCA_TRACK_POINT_BODY& body = host.uBody.struPoint;
    wire.Record(8, body.struPoint, MapVcaPoint);
    wire.Bytes(12, body.byBytes8);
    wire.Bytes(16, body.byBytes12);
}
void MapTrackWordBody(FieldMap& wire, DUZ_AZU_VCA_TRACK_MODE& host) {
    DUZ_AZU_VCA_TRACK_WORD_BODY& body = host.uBody.struWord;
    wire.Number(8, body.dwValue0);
    wire.Bytes(12, body.byBytes4);
    wire.Bytes(16, body.byBytes8);
}
constexpr FieldMap::Branch<DUZ_AZU_VCA_TRACK_MODE> kTrackBodies[] = {
    {DUZ_AZU_VCA_TRACK_POINT, MapTrackPointBody},
    {DUZ_AZU_VCA_TRACK_POINT1, MapTrackPointBody},
    {DUZ_AZU_VCA_TRACK_WORD, MapTrackWordBody},
};
void MapTrackMode(FieldMap& wire, DUZ_AZU_VCA_TRACK_MODE& host) {
    wire.Number(5, host.byValue5);
    wire.Union(4, host.byMode, host, kTrackBodies);
}

void MapPatrolPoint(FieldMap& wire, DUZ_AZU_PATROL_TRACK_POINT& host) {
    wire.Number(0, host.wValue0);
    wire.Number(2, host.byValue2);
}
constexpr std::uint32_t kPatrolPointWireSize = 8;
void MapPatrolTrack(FieldMap& wire, DUZ_AZU_PATROL_TRACK& host) {
    wire.Records(4, kPatrolPointWireSize, host.struPoint, MapPatrolPoint);
}

void MapCoordinates(FieldMap& wire, DUZ_AZU_PTZ_COORDINATES& host) {
    wire.Numbers(0, host.wValue);
}
constexpr std::uint32_t kCoordinatesWireSize = 8;
void MapLimitAngle(FieldMap& wire, DUZ_AZU_PTZ_LIMIT_ANGLE& host) {
    wire.Number(0, host.byValue0);
    wire.Records(4, kCoordinatesWireSize, host.struCoordinates, MapCoordinates);
}

// Positions and patrol tracks are numbered 0..256; the device takes the low byte.
constexpr std::int32_t kLastPosition = DUZ_AZU_PTZ_POSITION_MAX;
bool IndexFits(std::int32_t index) {
    return index >= 0 && index <= kLastPosition;
}

const CommandRow<DUZ_AZU_VCA_PTZ_POSITION> kGetPtzPosition{.command = kCmdGetPtzPosition,
                                                           .lead = OneShotLead::ChannelWord,
                                                           .control = OneShotControl::CallByte,
                                                           .reply = &kPtzPositionMap,
                                                           .exactReply = true};
const CommandRow<DUZ_AZU_VCA_PTZ_POSITION> kSetPtzPosition{.command = kCmdSetPtzPosition,
                                                           .lead = OneShotLead::ChannelWord,
                                                           .control = OneShotControl::CallByte,
                                                           .send = &kPtzPositionMap};
const CommandRow<DUZ_AZU_PATROL_TRACK> kGetPatrolTrack{.command = kCmdGetPatrolTrack,
                                                       .lead = OneShotLead::ChannelWord,
                                                       .control = OneShotControl::CallByte,
                                                       .reply = &kPatrolTrackMap,
                                                       .exactReply = true};
const CommandRow<DUZ_AZU_PATROL_TRACK> kSetPatrolTrack{.command = kCmdSetPatrolTrack,
                                                       .lead = OneShotLead::ChannelWord,
                                                       .control = OneShotControl::CallByte,
                                                       .send = &kPatrolTrackMap};

template <typename Host>
bool RunIndexed(const CommandRow<Host>& row, const UserView& user, std::int32_t channel, std::int32_t index,
                Host* record) {
    if (!IndexFits(index)) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t control = static_cast<std::uint32_t>(index);
    return RunCommand(row, user, static_cast<std::uint32_t>(channel), record,
                      std::span<const std::uint32_t>(&control, 1));
}

void MapPositionRule(FieldMap& wire, DUZ_AZU_VCA_POSITION_RULE& host) {
    wire.Record(kPositionAt, host.struPtzPosition, MapPtzPositionCfg);
    // The rule set goes through its own map, which the rule-set rows walk; the bytes it leaves out do
    // not come back through it, so here it is walked for bounds and overlap only.
    wire.NotRoundTrip([&] { wire.MappedRecord(kRuleSetAt, host.struRuleCfg, kVcaRuleSetMap); });
}

// The V41 form without its rule set, which ConvertVcaCfg8240 converts for the user's device.
void MapPositionRuleV41Head(FieldMap& wire, DUZ_AZU_VCA_POSITION_RULE_V41& host) {
    wire.Record(kPositionAt, host.struPtzPosition, MapPtzPositionCfg);
    wire.Number(3716, host.byValue5124);
    wire.Number(3718, host.wValue5126);
}
constexpr FieldMapping<DUZ_AZU_VCA_POSITION_RULE_V41> kPositionRuleV41HeadMap{"vca-position-rule-v41",
                                                                              kPositionRuleV41WireSize,
                                                                              kLengthWord,
                                                                              MapPositionRuleV41Head,
                                                                              kExactSize,
                                                                              nullptr,
                                                                              kAnySize};

// The V41 record's device bytes as they stand, converted for the user's device apart.
struct PositionRuleV41Wire {
    std::uint8_t bytes[kPositionRuleV41WireSize];
};
void MapPositionRuleV41Wire(FieldMap& wire, PositionRuleV41Wire& host) {
    wire.Bytes(0, host.bytes);
}
constexpr FieldMapping<PositionRuleV41Wire> kPositionRuleV41WireMap{
    "vca-position-rule-v41-bytes", kPositionRuleV41WireSize, kNoLengthWord, MapPositionRuleV41Wire};
const CommandRow<PositionRuleV41Wire> kGetPositionRuleV41{.command = kCmdGetPositionRuleV41,
                                                          .lead = OneShotLead::ChannelWord,
                                                          .control = OneShotControl::CallWord,
                                                          .reply = &kPositionRuleV41WireMap,
                                                          .exactReply = true};
const CommandRow<PositionRuleV41Wire> kSetPositionRuleV41{.command = kCmdSetPositionRuleV41,
                                                          .lead = OneShotLead::ChannelWord,
                                                          .control = OneShotControl::CallWord,
                                                          .send = &kPositionRuleV41WireMap};

bool TakesV41PositionRules(const UserView& user) {
    return (user.device.bytes[kDevInfoPositionRuleForms] & kPositionRulesV41) != 0;
}

void MapAbility256(FieldMap& wire, DUZ_AZU_ABILITY_0x100& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(12, host.byValue12);
}
void MapAbility272(FieldMap& wire, DUZ_AZU_ABILITY_0x110& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
    wire.Number(9, host.byValue9);
    wire.Number(10, host.byValue10);
    wire.Number(16, host.dwValue16);
}

bool RunWithIndex(const CommandRow<DUZ_AZU_VCA_POSITION_RULE>& row, const UserView& user,
                  std::uint32_t channel, std::uint32_t index, DUZ_AZU_VCA_POSITION_RULE* rule) {
    return RunCommand(row, user, channel, rule, std::span<const std::uint32_t>(&index, 1));
}

}  // namespace

// The device's length word is not looked at; the caller's size word is set.
const FieldMapping<DUZ_AZU_ABILITY_0x100> kAbility256Map{"ability-0x100", 44, kLengthWord, MapAbility256,
                                                         kAnySize};
const FieldMapping<DUZ_AZU_ABILITY_0x110> kAbility272Map{"ability-0x110", 20, kLengthWord, MapAbility272,
                                                         kAnySize};

const FieldMapping<DUZ_AZU_VCA_POSITION_RULE> kPositionRuleMap{
    "vca-position-rule", kPositionRuleWireSize, kLengthWord, MapPositionRule, kExactSize, nullptr, kAnySize};
const CommandRow<DUZ_AZU_VCA_POSITION_RULE> kGetPositionRule{.command = kCmdGetPositionRule,
                                                             .lead = OneShotLead::ChannelWord,
                                                             .control = OneShotControl::CallWord,
                                                             .reply = &kPositionRuleMap,
                                                             .exactReply = true};
const CommandRow<DUZ_AZU_VCA_POSITION_RULE> kSetPositionRule{.command = kCmdSetPositionRule,
                                                             .lead = OneShotLead::ChannelWord,
                                                             .control = OneShotControl::CallWord,
                                                             .send = &kPositionRuleMap};

namespace {

// The rule set inside the V41 record, converted as the V41 rule set does for this user's device.
ConfigCall RuleSetCall(std::span<std::uint8_t> device, DUZ_AZU_VCA_POSITION_RULE_V41& host,
                       std::uint32_t direction, const UserView* user) {
    ConfigCall rules;
    rules.user = user;
    rules.direction = direction;
    rules.device = device.subspan(kRuleSetAt, kVcaRuleSetV41WireSize);
    rules.sdk =
        std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(&host.struRuleCfg), sizeof host.struRuleCfg);
    return rules;
}

// The position block and what follows it, 4-87, as it stands.
static_assert(sizeof(DUZ_AZU_VCA_POSITION_RULE::struPtzPosition) == kRuleSetAt - kPositionAt);

}  // namespace

int ReadPositionRuleV41(std::span<std::uint8_t> device, DUZ_AZU_VCA_POSITION_RULE_V41& host,
                        const UserView* user) {
    if (device.size() < kPositionRuleV41WireSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    if (MapToHost(kPositionRuleV41HeadMap, std::span<const std::uint8_t>(device), host) != FieldMapResult::Ok)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return ConvertVcaCfg8240(RuleSetCall(device, host, kDirectionGet, user));
}

int WritePositionRuleV41(std::span<std::uint8_t> device, DUZ_AZU_VCA_POSITION_RULE_V41& host,
                         const UserView* user) {
    if (device.size() < kPositionRuleV41WireSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    if (MapToWire(kPositionRuleV41HeadMap, host, device) != FieldMapResult::Ok)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return ConvertVcaCfg8240(RuleSetCall(device, host, kDirectionSet, user));
}

void LiftPositionRuleToV41(DUZ_AZU_VCA_POSITION_RULE& old, DUZ_AZU_VCA_POSITION_RULE_V41& v41) {
    std::memset(static_cast<void*>(&v41), 0, sizeof v41);
    std::memcpy(&v41.struPtzPosition, &old.struPtzPosition, sizeof old.struPtzPosition);
    ConvertVcaRuleSetToV41(old.struRuleCfg, v41.struRuleCfg, true);
    v41.dwSize = sizeof v41;
}

void LowerPositionRuleFromV41(DUZ_AZU_VCA_POSITION_RULE_V41& v41, DUZ_AZU_VCA_POSITION_RULE& old) {
    std::memset(static_cast<void*>(&old), 0, sizeof old);
    std::memcpy(&old.struPtzPosition, &v41.struPtzPosition, sizeof old.struPtzPosition);
    ConvertVcaRuleSetToV41(old.struRuleCfg, v41.struRuleCfg, false);
    old.dwSize = sizeof old;
}

bool GetPositionRuleV41(const UserView& user, std::uint32_t channel, std::uint32_t index,
                        DUZ_AZU_VCA_POSITION_RULE_V41* out) {
    if (out == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!TakesV41PositionRules(user)) {
        auto old = std::make_unique<DUZ_AZU_VCA_POSITION_RULE>();
        if (!RunWithIndex(kGetPositionRule, user, channel, index, old.get())) return false;
        LiftPositionRuleToV41(*old, *out);
        return true;
    }
    auto wire = std::make_unique<PositionRuleV41Wire>();
    if (!RunCommand(kGetPositionRuleV41, user, channel, wire.get(), index)) return false;
    auto host = std::make_unique<DUZ_AZU_VCA_POSITION_RULE_V41>();
    if (ReadPositionRuleV41(wire->bytes, *host, &user) != 0) return false;
    std::memcpy(static_cast<void*>(out), host.get(), sizeof *host);
    return true;
}

bool SetPositionRuleV41(const UserView& user, std::uint32_t channel, std::uint32_t index,
                        DUZ_AZU_VCA_POSITION_RULE_V41* in) {
    if (in == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!TakesV41PositionRules(user)) {
        auto old = std::make_unique<DUZ_AZU_VCA_POSITION_RULE>();
        LowerPositionRuleFromV41(*in, *old);
        return RunWithIndex(kSetPositionRule, user, channel, index, old.get());
    }
    auto wire = std::make_unique<PositionRuleV41Wire>();
    if (WritePositionRuleV41(wire->bytes, *in, &user) != 0) return Fail(DUZ_AZU_ERR_VERSION);
    return RunCommand(kSetPositionRuleV41, user, channel, wire.get(), index);
}

const FieldMapping<DUZ_AZU_VCA_VERSION> kVcaVersionMap{"vca-version", 20, kNoLengthWord, MapVcaVersion};
// The get sets dwSize whatever length word the device gave; the set sends its bytes whatever
// dwSize the caller gave.
const FieldMapping<DUZ_AZU_VCA_DRAW_MODE> kDrawModeGetMap{"vca-draw-mode-get", 12, kLengthWord,
                                                          MapDrawModeGet, kAnySize};
const FieldMapping<DUZ_AZU_VCA_DRAW_MODE> kDrawModeSetMap{
    "vca-draw-mode-set", 12, kLengthWord, MapDrawModeSet, kExactSize, nullptr, kAnySize};
// The device's record is 20 bytes, the caller's 24; neither length is looked at.
const FieldMapping<DUZ_AZU_VCA_TRACK_MODE> kTrackModeMap{"vca-track-mode", 20,      kLengthWord, MapTrackMode,
                                                         kAnySize,         nullptr, kAnySize};
const FieldMapping<DUZ_AZU_VCA_PTZ_POSITION> kPtzPositionMap{"ptz-position", kPtzPositionWireSize,
                                                             kNoLengthWord, MapPtzPositionCfg};
const FieldMapping<DUZ_AZU_PATROL_TRACK> kPatrolTrackMap{"patrol-track", 100,     kLengthWord, MapPatrolTrack,
                                                         kExactSize,     nullptr, kAnySize};
const FieldMapping<DUZ_AZU_PTZ_LIMIT_ANGLE> kLimitAngleMap{"ptz-limit-angle", 56, kNoLengthWord,
                                                           MapLimitAngle};

const CommandRow<DUZ_AZU_VCA_VERSION> kGetVcaVersion{.command = kCmdGetVcaVersion,
                                                     .lead = OneShotLead::ChannelWord,
                                                     .reply = &kVcaVersionMap,
                                                     .exactReply = true};
const CommandRow<DUZ_AZU_VCA_DRAW_MODE> kGetDrawMode{
    .command = kCmdGetDrawMode, .lead = OneShotLead::ChannelWord, .reply = &kDrawModeGetMap};
const CommandRow<DUZ_AZU_VCA_DRAW_MODE> kSetDrawMode{
    .command = kCmdSetDrawMode, .lead = OneShotLead::ChannelWord, .send = &kDrawModeSetMap};
const CommandRow<DUZ_AZU_VCA_TRACK_MODE> kGetTrackMode{
    .command = kCmdGetTrackMode, .lead = OneShotLead::ChannelWord, .reply = &kTrackModeMap};
const CommandRow<DUZ_AZU_VCA_TRACK_MODE> kSetTrackMode{
    .command = kCmdSetTrackMode, .lead = OneShotLead::ChannelWord, .send = &kTrackModeMap};
const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kGetPositionLimitAngle{.command = kCmdGetPositionLimitAngle,
                                                                 .lead = OneShotLead::ChannelWord,
                                                                 .control = OneShotControl::CallWord,
                                                                 .reply = &kLimitAngleMap,
                                                                 .exactReply = true};
const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kSetPositionLimitAngle{.command = kCmdSetPositionLimitAngle,
                                                                 .lead = OneShotLead::ChannelWord,
                                                                 .control = OneShotControl::CallWord,
                                                                 .send = &kLimitAngleMap};
const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kGetPatrolLimitAngle{.command = kCmdGetPatrolLimitAngle,
                                                               .lead = OneShotLead::ChannelWord,
                                                               .control = OneShotControl::CallByte,
                                                               .reply = &kLimitAngleMap,
                                                               .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kSetPatrolLimitAngle{.command = kCmdSetPatrolLimitAngle,
                                                               .lead = OneShotLead::ChannelWord,
                                                               .control = OneShotControl::CallWord,
                                                               .send = &kLimitAngleMap};

bool GetPtzPosition(const UserView& user, std::int32_t channel, std::int32_t index,
                    DUZ_AZU_VCA_PTZ_POSITION* out) {
    return RunIndexed(kGetPtzPosition, user, channel, index, out);
}
bool SetPtzPosition(const UserView& user, std::int32_t channel, std::int32_t index,
                    DUZ_AZU_VCA_PTZ_POSITION* in) {
    return RunIndexed(kSetPtzPosition, user, channel, index, in);
}
bool GetPatrolTrack(const UserView& user, std::int32_t channel, std::int32_t index,
                    DUZ_AZU_PATROL_TRACK* out) {
    return RunIndexed(kGetPatrolTrack, user, channel, index, out);
}
bool SetPatrolTrack(const UserView& user, std::int32_t channel, std::int32_t index,
                    DUZ_AZU_PATROL_TRACK* in) {
    return RunIndexed(kSetPatrolTrack, user, channel, index, in);
}

namespace {

const CommandRow<DUZ_AZU_TEXTIN_CFG> kGetTextIn{
    .command = kCmdGetTextIn, .control = OneShotControl::CallWord, .reply = &kTextInMap, .exactReply = true};
const CommandRow<DUZ_AZU_TEXTIN_CFG> kSetTextIn{
    .command = kCmdSetTextIn, .control = OneShotControl::CallWord, .send = &kTextInMap};

// The condition's four words, so that the request carries its bytes as they stand.
std::array<std::uint32_t, kTextInCondition / 4> ConditionWords(const void* condition) {
    std::array<std::uint32_t, kTextInCondition / 4> words{};
    const auto* bytes = static_cast<const std::uint8_t*>(condition);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = zrt::LoadU32Be(bytes + 4 * i);
    return words;
}

bool RunTextIn(const CommandRow<DUZ_AZU_TEXTIN_CFG>& row, const UserView& user, const void* condition,
               DUZ_AZU_TEXTIN_CFG* record) {
    if (condition == nullptr || record == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    const auto words = ConditionWords(condition);
    return RunCommand(row, user, 0, record, std::span<const std::uint32_t>(words));
}

}  // namespace

bool GetTextIn(const UserView& user, const void* condition, DUZ_AZU_TEXTIN_CFG* out) {
    return RunTextIn(kGetTextIn, user, condition, out);
}

bool SetTextIn(const UserView& user, const void* condition, DUZ_AZU_TEXTIN_CFG* in) {
    return RunTextIn(kSetTextIn, user, condition, in);
}

std::span<const CommandRowEntry> VcaRows() {
    static const CommandRowEntry kRows[] = {
        RowEntry("kGetPtzPosition", kGetPtzPosition),
        RowEntry("kSetPtzPosition", kSetPtzPosition),
        RowEntry("kGetPatrolTrack", kGetPatrolTrack),
        RowEntry("kSetPatrolTrack", kSetPatrolTrack),
        RowEntry("kGetPositionRule", kGetPositionRule),
        RowEntry("kSetPositionRule", kSetPositionRule),
        RowEntry("kGetPositionRuleV41", kGetPositionRuleV41),
        RowEntry("kSetPositionRuleV41", kSetPositionRuleV41),
        RowEntry("kGetVcaVersion", kGetVcaVersion),
        RowEntry("kGetDrawMode", kGetDrawMode),
        RowEntry("kSetDrawMode", kSetDrawMode),
        RowEntry("kGetTrackMode", kGetTrackMode),
        RowEntry("kSetTrackMode", kSetTrackMode),
        RowEntry("kGetPositionLimitAngle", kGetPositionLimitAngle),
        RowEntry("kSetPositionLimitAngle", kSetPositionLimitAngle),
        RowEntry("kGetPatrolLimitAngle", kGetPatrolLimitAngle),
        RowEntry("kSetPatrolLimitAngle", kSetPatrolLimitAngle),
        RowEntry("kGetTextIn", kGetTextIn),
        RowEntry("kSetTextIn", kSetTextIn),
    };
    return kRows;
}

}  // namespace vcaptz

void WriteAbilityRequest272(std::uint8_t (&device)[4], const DUZ_AZU_ABILITY_REQUEST_0x110& host) {
    std::memcpy(device, host.byBytes0, sizeof host.byBytes0);
}
