/*
 * Converts the rule records of video-content analysis between the host structs and the big-endian
 * device form. One Map function lists the fields of a record for both directions, and the
 * FieldMapping constants join it to a wire size and length rules. Two records need more than a
 * map: ConvertVcaCfg8240 settles whether a rule's event is named by flag or by type before it
 * converts the event union, and ConvertVcaCfg5049 walks a list whose items state their own length
 * and version. Both work on a heap copy of the host record and report failure as -1 through Fail.
 */
#include "VcaRules.h"

#include "VcaPtz.h"

#include "CountedRecords.h"

#include <GlobalCtrl.h>
#include <UserView.h>
#include <VcaElements.h>
#include <VcaEvent.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>

// A rectangle the device form cannot hold does not fail the record that holds it.
void KeptVcaRect(FieldMap& wire, std::uint32_t offset, DUZ_AZU_VCA_RECT& host) {
    // Each direction calls the plain rectangle conversion, drops its result and returns true.
    // Passing the result on would let one bad rectangle fail the whole record.
    wire.TwoWay(
        offset, kRectWireSize, host,
        [](std::span<std::uint8_t> net, const DUZ_AZU_VCA_RECT& rect) {
            ElementToWire(MapVcaRect, net, rect);
            return true;
        },
        [](std::span<const std::uint8_t> net, DUZ_AZU_VCA_RECT& rect) {
            ElementToHost(MapVcaRect, net, rect);
            return true;
        });
}
void KeptVcaRectPair(FieldMap& wire, std::uint32_t offset, DUZ_AZU_VCA_RECT_PAIR& host) {
    // The pair takes 20 wire bytes: two single bytes, two bytes not mapped, then the rectangles at
    // 4 and 12. Callers place their next field 20 bytes on, as MapRule does with 104 and 124.
    wire.Number(offset, host.byValue0);
    wire.Number(offset + 1, host.byValue1);
    KeptVcaRect(wire, offset + 4, host.struFirst);
    KeptVcaRect(wire, offset + 12, host.struSecond);
}

namespace {

// Strides of the rule forms on the wire. They fix where the fields after a rule array start: eight
// V41 rules end at 12 + 8 * 448 = 3596, and sixteen V42 rules at 12 + 16 * 996 = 15948.
constexpr std::uint32_t kRuleWireSize = 220;
constexpr std::uint32_t kRuleCompactWireSize = 140;
constexpr std::uint32_t kCmd405ItemWireSize = 312;
constexpr std::uint32_t kRuleV41WireSize = 448;
constexpr std::uint32_t kRuleV42WireSize = 996;
constexpr std::uint32_t kRulesAt = 12;
// Just past the flag word at 40. The union's 60 bytes reach up to the rectangle pair at 104.
constexpr std::uint32_t kEventUnionAt = 44;  // of a V41 rule on the wire
// Ends list A and fills unused slots in both lists. TypeHasFlag also uses it as a flag value that
// means nothing was found.
constexpr std::uint32_t kIdListEnd = 0xFFFFFFFFu;
// Device-information byte 98, bit 0x01: the device names V41 rule events by type.
constexpr std::size_t kDevInfoEventForms = 98;
constexpr std::uint8_t kEventsByType = 0x01;
// The versioned head of a rule-list item: u16 length, version, and a length extension that
// counts 65536 bytes.
constexpr std::uint32_t kItemHeadSize = 4;
// A 16-bit length stops at 65535, so the extension byte counts what lies above: 2 in it adds
// 131072 bytes.
constexpr std::uint64_t kItemLengthUnit = 65536;

static_assert(offsetof(DUZ_AZU_VCA_RULE, struMask) == 228 && offsetof(DUZ_AZU_VCA_RULE, byFlags64) == 332);
static_assert(offsetof(DUZ_AZU_VCA_CMD405_ITEM, struMask) == 260 &&
              offsetof(DUZ_AZU_VCA_CMD405_ITEM, byFlags64) == 364);
static_assert(offsetof(DUZ_AZU_VCA_RULE_V41, struMask) == 396 &&
              offsetof(DUZ_AZU_VCA_RULE_V41, struBlock580) == 580);
// The same sum on the host side: eight rules of 624 bytes after the first 12 end at 5004.
static_assert(offsetof(DUZ_AZU_VCA_RULECFG_V41, wValue5004) == 5004);
static_assert(offsetof(DUZ_AZU_VCA_RULE_V42, struListB) == 400 &&
              offsetof(DUZ_AZU_VCA_RULE_V42, dwListA) == 724 &&
              offsetof(DUZ_AZU_VCA_RULE_V42, struBlock996) == 996);
static_assert(offsetof(DUZ_AZU_VCA_RULECFG_V42, wValue16652) == 16652 &&
              offsetof(DUZ_AZU_VCA_RULECFG_V42, struPtzPosition) == 16660 &&
              offsetof(DUZ_AZU_VCA_RULECFG_V42, wValue16744) == 16744);
static_assert(offsetof(DUZ_AZU_PDC_RULECFG_V41, struStartTime) == 352);
static_assert(offsetof(DUZ_AZU_PDC_RULECFG_V42, struPolygon) == 28 &&
              offsetof(DUZ_AZU_PDC_RULECFG_V42, struLine) == 112 &&
              offsetof(DUZ_AZU_PDC_RULECFG_V42, struStartTime) == 352 &&
              offsetof(DUZ_AZU_PDC_RULECFG_V42, dwValue380) == 380 &&
              offsetof(DUZ_AZU_PDC_RULECFG_V42, byBytes700) == 700);

void MapTime8(FieldMap& wire, DUZ_AZU_VCA_TIME8& host) {
    // Only the year needs a byte-order change; the rest are single bytes and are copied as they
    // stand.
    wire.Number(0, host.wYear);
    wire.Bytes(2, host.byRest);
}

void MapByteBlock12(FieldMap& wire, DUZ_AZU_VCA_BYTE_BLOCK12& host) {
    wire.Number(0, host.byValue0);
}

void MapRatioBlock12(FieldMap& wire, DUZ_AZU_VCA_RATIO_BLOCK12& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Thousandths32(4, host.fRatio);
}

void MapRule(FieldMap& wire, DUZ_AZU_VCA_RULE& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(8, host.sRuleName);
    // The flag word at 40 both travels and selects the form of the union at 44. The flag must
    // therefore agree with the member of uEvent that is filled in.
    MapVcaEventUnionByFlag<44>(wire, 40, host.dwEventFlag, host.uEvent);
    KeptVcaRectPair(wire, 104, host.struRectPair);
    wire.Bytes(124, host.byBlock172);
    wire.Record(180, host.struMask, MapVcaMask96);
    wire.FlagBits(204, host.byFlags64);
}

void MapRuleSet(FieldMap& wire, DUZ_AZU_VCA_RULECFG& host) {
    wire.Number(4, host.byValue4);
    wire.Numbers(8, host.wValue8);
    wire.Records(kRulesAt, kRuleWireSize, host.struRule, MapRule);
}

// The first 124 bytes match MapRule field for field. The compact form stops after the rectangle
// pair and has no block, mask or flags, which gives 140 bytes in place of 220.
void MapRuleCompact(FieldMap& wire, DUZ_AZU_VCA_RULE_COMPACT& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(8, host.sRuleName);
    MapVcaEventUnionByFlag<44>(wire, 40, host.dwEventFlag, host.uEvent);
    KeptVcaRectPair(wire, 104, host.struRectPair);
}

void MapRuleCompactSet(FieldMap& wire, DUZ_AZU_VCA_CMD177_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Numbers(8, host.wValue8);
    wire.Records(kRulesAt, kRuleCompactWireSize, host.struRule, MapRuleCompact);
}

void MapCmd405Item(FieldMap& wire, DUZ_AZU_VCA_CMD405_ITEM& host) {
    wire.Number(0, host.byValue0);
    wire.Text(4, 32, host.sName);
    wire.Number(36, host.dwValue36);
    KeptVcaRectPair(wire, 40, host.struRectPair);
    wire.Record(60, host.struPolygon, MapVcaPolygon);
    // The words run from 104 to 148: 44 bytes, the same span as from 160 to 204 in the host
    // record.
    wire.Numbers(104, host.wValue160);
    wire.Bytes(148, host.byBlock204);
    wire.Record(204, host.struMask, MapVcaMask96);
    wire.FlagBits(228, host.byFlags64);
}

void MapCmd405(FieldMap& wire, DUZ_AZU_VCA_CMD405_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Numbers(8, host.wValue8);
    wire.Records(kRulesAt, kCmd405ItemWireSize, host.struItem, MapCmd405Item);
}

// Maps everything but the event union. Bytes 44 to 103 of the rule are left to ConvertVcaCfg8240,
// because the choice between flag and type depends on the user's device, which a Map function does
// not see. A caller that runs this map alone gets no event parameters.
void MapRuleV41(FieldMap& wire, DUZ_AZU_VCA_RULE_V41& host) {
    wire.Number(0, host.byValue0);
    wire.Number(5, host.byEventKind);
    wire.Number(6, host.wEventType);
    wire.Bytes(8, host.sRuleName);
    wire.Number(40, host.dwEventFlag);
    KeptVcaRectPair(wire, 104, host.struRectPair);
    wire.Bytes(124, host.byBlock172);
    wire.Record(348, host.struMask, MapVcaMask96);
    wire.FlagBits(372, host.byFlags64);
    wire.Number(388, host.wValue564);
    wire.Record(392, host.struBlock568, MapByteBlock12);
    wire.Record(404, host.struBlock580, MapRatioBlock12);
}

void MapRuleSetV41(FieldMap& wire, DUZ_AZU_VCA_RULECFG_V41& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.byValue6);
    wire.Numbers(8, host.wValue8);
    wire.Records(kRulesAt, kRuleV41WireSize, host.struRule, MapRuleV41);
    wire.Numbers(3596, host.wValue5004);
}

// List B: the count, then that many identifiers (at most 64); going out every slot the count
// does not use is 0xFFFFFFFF.
bool ListBToDevice(std::span<std::uint8_t> net, const DUZ_AZU_VCA_ID_LIST& host) {
    // The count goes out as given, and the clamp below bounds only the array access. With a count
    // of 3, slots 0 to 2 carry identifiers and slots 3 to 63 the end value.
    zrt::StoreU32Be(net.data(), host.dwCount);
    const std::uint32_t n = std::min<std::uint32_t>(host.dwCount, DUZ_AZU_VCA_RULE_IDS);
    for (std::uint32_t i = 0; i < DUZ_AZU_VCA_RULE_IDS; ++i)
        zrt::StoreU32Be(net.data() + 4 + 4 * i, i < n ? host.dwId[i] : kIdListEnd);
    return true;
}
bool ListBFromDevice(std::span<const std::uint8_t> net, DUZ_AZU_VCA_ID_LIST& host) {
    host.dwCount = zrt::LoadU32Be(net.data());
    // The count comes from the device, so it is clamped before it bounds the loop; a larger one
    // would run past both the 64 host slots and the 260 wire bytes. Slots beyond the count are not
    // written here.
    const std::uint32_t n = std::min<std::uint32_t>(host.dwCount, DUZ_AZU_VCA_RULE_IDS);
    for (std::uint32_t i = 0; i < n; ++i) host.dwId[i] = zrt::LoadU32Be(net.data() + 4 + 4 * i);
    return true;
}

// The identifiers of list A before its first 0xFFFFFFFF.
std::uint32_t ListALength(const DWORD (&ids)[DUZ_AZU_VCA_RULE_IDS]) {
    // The bound is tested before the slot is read, so a full list without an end value gives 64.
    // An end value in slot 0 gives 0.
    std::uint32_t n = 0;
    while (n < DUZ_AZU_VCA_RULE_IDS && ids[n] != kIdListEnd) ++n;
    return n;
}

// List A: every slot comes in; going out the identifiers up to the first 0xFFFFFFFF, the rest
// 0xFFFFFFFF.
bool ListAToDevice(std::span<std::uint8_t> net, const DWORD (&ids)[DUZ_AZU_VCA_RULE_IDS]) {
    // An identifier behind the first end value is dropped: 5, 0xFFFFFFFF, 7 goes out as 5 and 63
    // end values.
    const std::uint32_t n = ListALength(ids);
    for (std::uint32_t i = 0; i < DUZ_AZU_VCA_RULE_IDS; ++i)
        zrt::StoreU32Be(net.data() + 4 * i, i < n ? ids[i] : kIdListEnd);
    return true;
}
bool ListAFromDevice(std::span<const std::uint8_t> net, DWORD (&ids)[DUZ_AZU_VCA_RULE_IDS]) {
    for (std::uint32_t i = 0; i < DUZ_AZU_VCA_RULE_IDS; ++i) ids[i] = zrt::LoadU32Be(net.data() + 4 * i);
    return true;
}

void MapRuleV42(FieldMap& wire, DUZ_AZU_VCA_RULE_V42& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(8, host.sRuleName);
    // This form names the event by type alone and has no flag word, so the union starts at 40 and
    // the rectangle pair at 100, four bytes earlier than in the V41 rule.
    MapVcaEventUnionByType<40>(wire, 6, host.wEventType, host.uEvent);
    KeptVcaRectPair(wire, 100, host.struRectPair);
    wire.Bytes(120, host.byBlock168);
    wire.Number(344, host.dwValue392);
    wire.Number(348, host.dwValue396);
    // 260 bytes are the count word and 64 identifiers of four bytes.
    wire.TwoWay(352, 260, host.struListB, ListBToDevice, ListBFromDevice);
    // The host record has no count for list A, so the wire count is worked out from the end value.
    // It uses the same function as ListAToDevice, which keeps the count and the identifiers sent
    // in step.
    wire.ConstantOnWire(676, ListALength(host.dwListA));
    wire.TwoWay(680, 256, host.dwListA, ListAToDevice, ListAFromDevice);
    wire.Number(936, host.wValue980);
    wire.Record(940, host.struBlock984, MapByteBlock12);
    wire.Record(952, host.struBlock996, MapRatioBlock12);
}

// Bytes 0 to 3 are not mapped here: they hold the item's length and version, which
// ConvertVcaCfg5049 handles itself.
void MapRuleListItem(FieldMap& wire, DUZ_AZU_VCA_RULECFG_V42& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.byValue6);
    wire.Numbers(8, host.wValue8);
    wire.Records(kRulesAt, kRuleV42WireSize, host.struRule, MapRuleV42);
    wire.Numbers(15948, host.wValue16652);
    wire.Number(15954, host.byValue16658);
    // The position takes 84 bytes on the wire and in the host alike, so the word after it is at
    // 16040 here and at 16744 there.
    wire.Record(15956, host.struPtzPosition, MapPtzPositionCfg);
    wire.Number(16040, host.wValue16744);
}

void MapPdcRuleV41(FieldMap& wire, DUZ_AZU_PDC_RULECFG_V41& host) {
    wire.Number(4, host.byValue4);
    wire.Record(28, host.struPolygon, MapVcaPolygon);
    wire.Record(72, host.struLine, MapVcaLine);
    wire.Bytes(80, host.byBlock128);
    wire.Record(304, host.struStartTime, MapTime8);
    wire.Record(312, host.struEndTime, MapTime8);
}

// Keeps the V41 offsets for the fields the two forms share and adds the byte at 5, the point at 8
// and everything from 320 on. After the polygon and the line, host offsets stay 48 above the wire
// ones, such as 368 against 320 and 700 against 652.
void MapPdcRuleV42(FieldMap& wire, DUZ_AZU_PDC_RULECFG_V42& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Record(8, host.struPoint, MapVcaPoint);
    wire.Record(28, host.struPolygon, MapVcaPolygon);
    wire.Record(72, host.struLine, MapVcaLine);
    wire.Bytes(80, host.byBlock128);
    wire.Record(304, host.struStartTime, MapTime8);
    wire.Record(312, host.struEndTime, MapTime8);
    wire.Number(320, host.dwValue368);
    wire.Number(324, host.dwValue372);
    wire.Number(328, host.dwValue376);
    wire.Numbers(332, host.dwValue380);
    wire.Bytes(652, host.byBytes700);
}

void MapCmd5025(FieldMap& wire, DUZ_AZU_VCA_CMD5025_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Records(8, 8, host.struTime, MapTime8);
}

// The flag and type of a rule's own members, each named from the other.
void NameEventByFlag(DWORD flag, std::uint16_t& type) {
    EventTypeOfFlag(flag, type);
}

void NameEventByType(DWORD& flag, std::uint16_t type) {
    // The helper takes a std::uint32_t reference, which a DWORD need not be, so the value passes
    // through a local. It starts from the present flag, so a type with no flag of its own leaves
    // the flag as it was.
    std::uint32_t word = flag;
    EventFlagOfType(type, word);
    flag = word;
}

// True when the event type has a flag of its own; types without one are named by type.
bool TypeHasFlag(std::uint16_t type) {
    // Relies on EventFlagOfType not writing when the type has no flag: if the end value is still
    // there after the call, nothing was found.
    std::uint32_t flag = kIdListEnd;
    EventFlagOfType(type, flag);
    return flag != kIdListEnd;
}

}  // namespace

// Neither direction checks the length word of these three.
constexpr FieldMapping<DUZ_AZU_VCA_RULECFG> kVcaRuleSetMap{
    "vca-rule-set", kVcaRuleSetWireSize, kLengthWord, MapRuleSet, kAnySize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD177_CFG> kVcaRuleCompactSetMap{"vca-rule-compact-set",
                                                                     kVcaRuleCompactSetWireSize,
                                                                     kLengthWord,
                                                                     MapRuleCompactSet,
                                                                     kAnySize,
                                                                     nullptr,
                                                                     kAnySize};
constexpr FieldMapping<DUZ_AZU_VCA_RULECFG_V41> kVcaRuleSetV41Map{
    "vca-rule-set-v41", kVcaRuleSetV41WireSize, kLengthWord, MapRuleSetV41, kAnySize, nullptr, kAnySize};
// A get checks the device's length word; a set takes the caller's dwSize as it stands.
constexpr FieldMapping<DUZ_AZU_VCA_CMD405_CFG> kVcaCmd405Map{
    "vca-cmd405", kVcaCmd405WireSize, kLengthWord, MapCmd405, kExactSize, nullptr, kAnySize};
constexpr FieldMapping<DUZ_AZU_PDC_RULECFG_V41> kPdcRuleV41Map{
    "pdc-rule-v41", kPdcRuleV41WireSize, kLengthWord, MapPdcRuleV41, kExactSize, nullptr, kAnySize};
// A get takes a device item of at least its size.
constexpr FieldMapping<DUZ_AZU_PDC_RULECFG_V42> kPdcRuleV42Map{"pdc-rule-v42", kPdcRuleV42WireSize,
                                                               kVersionHead, MapPdcRuleV42, kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_VCA_CMD5025_CFG> kVcaCmd5025Map{"vca-cmd5025", kVcaCmd5025WireSize,
                                                               kLengthWord, MapCmd5025};
// No length word, because the first four bytes of an item are a 16-bit length, a version and an
// extension rather than one 32-bit size.
constexpr FieldMapping<DUZ_AZU_VCA_RULECFG_V42> kVcaRuleListItemMap{
    "vca-rule-list-item", kVcaRuleListItemWireSize, kNoLengthWord, MapRuleListItem};
constexpr FieldMapping<DUZ_AZU_VCA_RECT_PAIR> kVcaRectPairMap{"vca-rect-pair", kVcaRectPairRowWireSize,
                                                              kNoLengthWord, MapVcaRectPair};

int ConvertVcaCfg8240(const ConfigCall& call) {
    const bool set = call.direction == kDirectionSet;
    // The error tells whose buffer was short. On a set both buffers count as the caller's mistake;
    // on a get a short device record falls through to the next test and is reported as a version
    // mismatch.
    if (call.sdk.size() < sizeof(DUZ_AZU_VCA_RULECFG_V41) ||
        (set && call.device.size() < kVcaRuleSetV41WireSize))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (call.device.size() < kVcaRuleSetV41WireSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    // Without a user the device's ability is unknown, and events are named by flag.
    const bool byType = call.user && (call.user->device.bytes[kDevInfoEventForms] & kEventsByType) != 0;
    // A typed copy on the heap, so that fields are never reached through the caller's raw bytes
    // and a get that fails leaves the caller's buffer unwritten.
    auto host = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
    // Points at the event union of rule 0, at 12 + 44 = 56. Rule i has its union 448 * i further
    // on, so the last of the eight is at 3192.
    std::uint8_t* unions = call.device.data() + kRulesAt + kEventUnionAt;
    if (set) {
        std::memcpy(host.get(), call.sdk.data(), sizeof *host);
        // Brings each rule to the naming the device uses. A rule already named that way is left
        // alone; otherwise the missing name is derived from the other one and the kind is changed
        // with it. After the loop the kind agrees with byType in every rule.
        for (DUZ_AZU_VCA_RULE_V41& rule : host->struRule) {
            if (rule.byEventKind == DUZ_AZU_VCA_EVENT_KIND_FLAG && byType) {
                NameEventByFlag(rule.dwEventFlag, rule.wEventType);
                rule.byEventKind = DUZ_AZU_VCA_EVENT_KIND_TYPE;
            } else if (rule.byEventKind != DUZ_AZU_VCA_EVENT_KIND_FLAG && !byType) {
                NameEventByType(rule.dwEventFlag, rule.wEventType);
                rule.byEventKind = DUZ_AZU_VCA_EVENT_KIND_FLAG;
            }
        }
        // The caller sees the naming that was sent.
        std::memcpy(call.sdk.data(), host.get(), sizeof *host);
        if (MapToWire(kVcaRuleSetV41Map, *host, call.device) != FieldMapResult::Ok)
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        // Fills in the unions that MapRuleV41 leaves out. It depends on the loop above, since the
        // kind now says which of the two names selects the union's form.
        for (std::size_t i = 0; i < DUZ_AZU_VCA_RULES; ++i) {
            DUZ_AZU_VCA_RULE_V41& rule = host->struRule[i];
            std::uint8_t* net = unions + i * kRuleV41WireSize;
            if (rule.byEventKind != DUZ_AZU_VCA_EVENT_KIND_FLAG)
                VcaEventToDevice(net, rule.uEvent, VcaEventBy::Type, rule.wEventType);
            else
                VcaEventToDevice(net, rule.uEvent, VcaEventBy::Flag, rule.dwEventFlag);
        }
        return 0;
    }
    if (MapToHost(kVcaRuleSetV41Map, call.device, *host) != FieldMapResult::Ok)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    for (std::size_t i = 0; i < DUZ_AZU_VCA_RULES; ++i) {
        // The device's own kind byte is not consulted: byType decides which name to believe, the
        // other is derived from it, and the kind is then written anew.
        DUZ_AZU_VCA_RULE_V41& rule = host->struRule[i];
        if (byType)
            NameEventByType(rule.dwEventFlag, rule.wEventType);
        else
            NameEventByFlag(rule.dwEventFlag, rule.wEventType);
        // A type without a flag stays named by its type, so that a set of what a get gave
        // keeps it.
        rule.byEventKind =
            TypeHasFlag(rule.wEventType) ? DUZ_AZU_VCA_EVENT_KIND_FLAG : DUZ_AZU_VCA_EVENT_KIND_TYPE;
        // Reading by type works for both kinds of device, because by now wEventType either came
        // from the device or was derived from its flag. Moving this above the naming would select
        // the union by a type not yet set.
        VcaEventFromDevice(unions + i * kRuleV41WireSize, rule.uEvent, VcaEventBy::Type, rule.wEventType);
    }
    std::memcpy(call.sdk.data(), host.get(), sizeof *host);
    return 0;
}

int ConvertCfg3405(const ConfigCall& call) {
    // Longer items are accepted, because kPdcRuleV42Map asks for at least its own size.
    return ConvertItems("ConvertCfg3405", kPdcRuleV42Map, call, DUZ_AZU_ERR_PARAMETER);
}

int ConvertVcaCfg5049(const ConfigCall& call) {
    // Tested before the item count, so empty buffers fail even when no item is asked for. A count
    // below one with real buffers succeeds and converts nothing.
    if (call.device.empty() || call.sdk.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (call.itemCount < 1) return 0;
    constexpr std::size_t kSdkItem = sizeof(DUZ_AZU_VCA_RULECFG_V42);
    // Held in 64 bits so that the products below do not wrap where std::size_t has 32.
    const std::uint64_t count = call.itemCount;
    // Covers both directions, so the loops need no further bound on the caller's side.
    if (call.sdk.size() < count * kSdkItem) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    auto host = std::make_unique<DUZ_AZU_VCA_RULECFG_V42>();
    if (call.direction == kDirectionSet) {
        if (call.device.size() < count * kVcaRuleListItemWireSize) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        for (std::uint64_t i = 0; i < count; ++i) {
            std::memcpy(host.get(), call.sdk.data() + i * kSdkItem, kSdkItem);
            // Each item is checked as its turn comes. When a later one is refused, the earlier
            // ones are already in the device buffer, and -1 stands for the whole call.
            if (host->dwSize != kSdkItem) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
            const std::span<std::uint8_t> item = call.device.subspan(
                static_cast<std::size_t>(i * kVcaRuleListItemWireSize), kVcaRuleListItemWireSize);
            if (MapToWire(kVcaRuleListItemMap, *host, item) != FieldMapResult::Ok)
                return Fail(DUZ_AZU_ERR_PARAMETER, -1);
            // Version 0, which needs no length extension.
            zrt::StoreU16Be(item.data(), static_cast<std::uint16_t>(kVcaRuleListItemWireSize));
        }
        return 0;
    }
    // Items can differ in length, so the position in the device data is summed up instead of
    // multiplied out. It never passes the end, because each length is tested against what remains
    // before it is added.
    std::uint64_t at = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        // Subtracting is sound because at stays within the size. The test also stops a list that
        // ends before the promised number of items.
        if (call.device.size() - at < kItemHeadSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
        const std::uint8_t* head = call.device.data() + at;
        // Bytes 00 10 01 01 are length 16, version 1 and extension 1, which gives 16 + 65536 =
        // 65552.
        const std::uint64_t length = zrt::LoadU16Be(head) + kItemLengthUnit * head[3];
        // Version 0 must have exactly the known length, and any other version must be longer.
        // Either way an accepted item covers the part converted below and moves the position
        // forward.
        const bool fits =
            head[2] == 0 ? length == kVcaRuleListItemWireSize : length > kVcaRuleListItemWireSize;
        if (!fits || length > call.device.size() - at) return Fail(DUZ_AZU_ERR_VERSION, -1);
        // A later version adds to the end; its known part converts.
        if (MapToHost(kVcaRuleListItemMap,
                      call.device.subspan(static_cast<std::size_t>(at), kVcaRuleListItemWireSize),
                      *host) != FieldMapResult::Ok)
            return Fail(DUZ_AZU_ERR_VERSION, -1);
        // The map has no length word to set this from. A set refuses an item whose dwSize is
        // anything else, so what a get returns can be sent back.
        host->dwSize = kSdkItem;
        // Items go to the caller one by one, so those before a failing item have already been
        // delivered when -1 is returned.
        std::memcpy(call.sdk.data() + i * kSdkItem, host.get(), kSdkItem);
        at += length;
    }
    // Set only when every item of a get has converted. It can exceed the count times the known
    // item size, since later versions are longer, and it tells the caller where the list ended.
    call.deviceUsed = at;
    return 0;
}
