#include "VcaAdapters.h"

#include "ConfigRoad.h"
#include "VcaPtz.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <VcaEvent.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t kSdkRuleSet = 153;      // the get; the set is 152
constexpr std::uint32_t kSdkRuleSetV41 = 5011;  // the get; the set is 5012
constexpr std::uint32_t kSdkRuleList = 5049;    // the get; the set is 5050
constexpr std::uint32_t kSdkPdcRule = 185;      // the get; the set is 184
constexpr std::uint32_t kSdkPdcRuleV41 = 5019;  // the get; the set is 5020
constexpr std::uint32_t kRuleListCondSize = 76;
constexpr std::uint32_t kPdcRuleListCondSize = 72;
constexpr std::size_t kCondChannelAt = 4;
constexpr std::size_t kCondPositionAt = 16;
constexpr std::uint32_t kIdListEnd = 0xFFFFFFFFu;
// The block of 56 bytes of an older rule against the first 8 bytes of each of seven 32-byte
// groups of a V41 rule.
constexpr std::size_t kBlockGroups = 7;
constexpr std::size_t kBlockPart = 8;
constexpr std::size_t kBlockGroup = 32;

bool NamesType(std::uint8_t kind) {
    return kind != DUZ_AZU_VCA_EVENT_KIND_FLAG;
}

// The target of a re-layout, zeroed before its fields are written.
template <typename Older, typename Newer>
void ClearTarget(Older& older, Newer& newer, bool toNewer) {
    if (toNewer)
        std::memset(static_cast<void*>(&newer), 0, sizeof newer);
    else
        std::memset(static_cast<void*>(&older), 0, sizeof older);
}

template <typename T>
void Copy(T& to, const T& from) {
    std::memcpy(&to, &from, sizeof(T));
}

// The mask and the four bytes behind it.
constexpr std::size_t kMaskWithTail = sizeof(DUZ_AZU_VCA_MASK96) + 4;

void RuleToV41(DUZ_AZU_VCA_RULE& old, DUZ_AZU_VCA_RULE_V41& v41, bool toNewer) {
    auto both = [toNewer](auto& o, auto& n) { toNewer ? Copy(n, o) : Copy(o, n); };
    both(old.byValue0, v41.byValue0);
    both(old.sRuleName, v41.sRuleName);
    both(old.uEvent, v41.uEvent);
    both(old.struRectPair, v41.struRectPair);
    both(old.byFlags64, v41.byFlags64);
    for (std::size_t k = 0; k < kBlockGroups; ++k) {
        std::uint8_t* o = old.byBlock172 + k * kBlockPart;
        std::uint8_t* n = v41.byBlock172 + k * kBlockGroup;
        toNewer ? std::memcpy(n, o, kBlockPart) : std::memcpy(o, n, kBlockPart);
    }
    static_assert(offsetof(DUZ_AZU_VCA_RULE, byRes2) == offsetof(DUZ_AZU_VCA_RULE, struMask) + 100);
    static_assert(offsetof(DUZ_AZU_VCA_RULE_V41, byRes2) == offsetof(DUZ_AZU_VCA_RULE_V41, struMask) + 100);
    auto* oMask = reinterpret_cast<std::uint8_t*>(&old.struMask);
    auto* nMask = reinterpret_cast<std::uint8_t*>(&v41.struMask);
    toNewer ? std::memcpy(nMask, oMask, kMaskWithTail) : std::memcpy(oMask, nMask, kMaskWithTail);
    if (toNewer) {
        v41.dwEventFlag = old.dwEventFlag;
        return;
    }
    old.dwEventFlag = v41.dwEventFlag;
    if (NamesType(v41.byEventKind)) {
        // A type without a flag leaves none.
        std::uint32_t flag = 0;
        EventFlagOfType(v41.wEventType, flag);
        old.dwEventFlag = flag;
    }
}

void RuleV41ToV42(DUZ_AZU_VCA_RULE_V41& v41, DUZ_AZU_VCA_RULE_V42& v42, bool toNewer) {
    auto both = [toNewer](auto& o, auto& n) { toNewer ? Copy(n, o) : Copy(o, n); };
    both(v41.byValue0, v42.byValue0);
    both(v41.sRuleName, v42.sRuleName);
    both(v41.uEvent, v42.uEvent);
    both(v41.struRectPair, v42.struRectPair);
    both(v41.byBlock172, v42.byBlock168);
    both(v41.struMask.dwValue, v42.dwValue392);
    both(v41.struBlock568, v42.struBlock984);
    both(v41.struBlock580, v42.struBlock996);
    if (!toNewer) {
        v41.wEventType = v42.wEventType;
        v41.byEventKind = DUZ_AZU_VCA_EVENT_KIND_TYPE;
        // List B names mask flags 1..96, list A the 64 flags 1..64; other identifiers are
        // ignored.
        if (v42.struListB.dwCount != 0)
            for (std::uint32_t i = 0; i < DUZ_AZU_VCA_RULE_IDS && v42.struListB.dwId[i] != kIdListEnd; ++i) {
                const std::uint32_t id = v42.struListB.dwId[i];
                if (id >= 1 && id <= DUZ_AZU_VCA_MASK_FLAGS) v41.struMask.byFlags[id - 1] = 1;
            }
        for (std::uint32_t i = 0; i < DUZ_AZU_VCA_RULE_IDS && v42.dwListA[i] != kIdListEnd; ++i) {
            const std::uint32_t id = v42.dwListA[i];
            if (id >= 1 && id <= sizeof v41.byFlags64) v41.byFlags64[id - 1] = 1;
        }
        return;
    }
    if (NamesType(v41.byEventKind)) {
        v42.wEventType = v41.wEventType;
    } else {
        EventTypeOfFlag(v41.dwEventFlag, v42.wEventType);
    }
    std::uint32_t n = 0;
    for (std::uint32_t k = 0; k < DUZ_AZU_VCA_MASK_FLAGS && n < DUZ_AZU_VCA_RULE_IDS; ++k)
        if (v41.struMask.byFlags[k]) v42.struListB.dwId[n++] = k + 1;
    v42.struListB.dwCount = n;
    while (n < DUZ_AZU_VCA_RULE_IDS) v42.struListB.dwId[n++] = kIdListEnd;
    n = 0;
    for (std::uint32_t k = 0; k < sizeof v41.byFlags64; ++k)
        if (v41.byFlags64[k]) v42.dwListA[n++] = k + 1;
    while (n < DUZ_AZU_VCA_RULE_IDS) v42.dwListA[n++] = kIdListEnd;
}

template <typename T>
std::unique_ptr<T> Zeroed() {
    return std::make_unique<T>();
}

template <typename T>
std::unique_ptr<T> CopyOf(std::span<const std::uint8_t> sdk) {
    auto record = std::make_unique<T>();
    std::memcpy(static_cast<void*>(record.get()), sdk.data(), sizeof(T));
    return record;
}

// One call through an older command: a set re-lays the caller's newer form as the older one
// and sends it; a get fetches the older form and re-lays it into the caller's buffer.
template <typename Older, typename Newer>
bool ThroughOlder(const WholeCall& call, std::uint32_t sdkGet, std::uint32_t sdkSet, std::int32_t channel,
                  void (*relay)(Older&, Newer&, bool)) {
    auto older = Zeroed<Older>();
    if (call.direction == kDirectionSet) {
        auto newer = CopyOf<Newer>(call.sdk);
        relay(*older, *newer, false);
        return SetDvrConfig(call.user, sdkSet, channel, older.get(), sizeof(Older));
    }
    DWORD returned = 0;
    if (!GetDvrConfig(call.user, sdkGet, channel, older.get(), sizeof(Older), &returned)) return false;
    auto newer = Zeroed<Newer>();
    relay(*older, *newer, true);
    std::memcpy(call.sdk.data(), newer.get(), sizeof(Newer));
    if (call.bytesReturned) *call.bytesReturned = sizeof(Newer);
    return true;
}

// 5011/5012 through the older rule set.
bool RuleSetV41ByOlder(const WholeCall& call) {
    if (call.sdk.size() < sizeof(DUZ_AZU_VCA_RULECFG_V41) ||
        (call.direction == kDirectionGet && call.bytesReturned == nullptr))
        return Fail(DUZ_AZU_ERR_PARAMETER);
    return ThroughOlder(call, kSdkRuleSet, kSdkRuleSet - 1, call.channel, ConvertVcaRuleSetToV41);
}

// One 5049/5050 item of a PTZ position through the V41 position-rule road.
bool RuleListItemByPositionRule(const WholeCall& call, std::uint32_t channel, std::uint32_t position) {
    auto v41 = Zeroed<DUZ_AZU_VCA_POSITION_RULE_V41>();
    if (call.direction == kDirectionSet) {
        auto v42 = CopyOf<DUZ_AZU_VCA_RULECFG_V42>(call.sdk);
        ConvertPositionRuleV41ToV42(*v41, *v42, false);
        return vcaptz::SetPositionRuleV41(call.user, channel, position, v41.get());
    }
    if (!vcaptz::GetPositionRuleV41(call.user, channel, position, v41.get())) return false;
    auto v42 = Zeroed<DUZ_AZU_VCA_RULECFG_V42>();
    ConvertPositionRuleV41ToV42(*v41, *v42, true);
    std::memcpy(call.sdk.data(), v42.get(), sizeof *v42);
    return true;
}

// One 5049/5050 item through the V41 rule set of its channel, or for a PTZ position (index
// other than 0) through that position's V41 rule.
bool RuleListItemByV41(const WholeCall& call) {
    if (call.itemCount > 1 || call.sdk.size() != sizeof(DUZ_AZU_VCA_RULECFG_V42) ||
        call.cond.size() != kRuleListCondSize)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t channelWord = zrt::LoadU32Le(call.cond.data() + kCondChannelAt);
    const std::uint32_t position = zrt::LoadU32Le(call.cond.data() + kCondPositionAt);
    if (position != 0) return RuleListItemByPositionRule(call, channelWord, position);
    return ThroughOlder(call, kSdkRuleSetV41, kSdkRuleSetV41 + 1, static_cast<std::int32_t>(channelWord),
                        ConvertVcaRuleSetV41ToV42);
}

}  // namespace

void ConvertPdcRuleToV41(DUZ_AZU_VCA_CMD185_CFG& old, DUZ_AZU_PDC_RULECFG_V41& v41, bool toNewer) {
    ClearTarget(old, v41, toNewer);
    auto both = [toNewer](auto& o, auto& n) { toNewer ? Copy(n, o) : Copy(o, n); };
    both(old.byValue4, v41.byValue4);
    both(old.struPolygon, v41.struPolygon);
    both(old.struLine, v41.struLine);
    old.dwSize = sizeof old;
    v41.dwSize = sizeof v41;
}

bool PdcRuleCompatAdapter(const WholeCall& call) {
    if (call.sdk.size() < sizeof(DUZ_AZU_PDC_RULECFG_V41) ||
        (call.direction == kDirectionGet && call.bytesReturned == nullptr))
        return Fail(DUZ_AZU_ERR_PARAMETER);
    return ThroughOlder(call, kSdkPdcRule, kSdkPdcRule - 1, call.channel, ConvertPdcRuleToV41);
}

void ConvertPdcRuleV41ToV42(DUZ_AZU_PDC_RULECFG_V41& v41, DUZ_AZU_PDC_RULECFG_V42& v42, bool toNewer) {
    ClearTarget(v41, v42, toNewer);
    auto both = [toNewer](auto& o, auto& n) { toNewer ? Copy(n, o) : Copy(o, n); };
    both(v41.byValue4, v42.byValue4);
    both(v41.struPolygon, v42.struPolygon);
    both(v41.struLine, v42.struLine);
    both(v41.byBlock128, v42.byBlock128);
    both(v41.struStartTime, v42.struStartTime);
    both(v41.struEndTime, v42.struEndTime);
    v41.dwSize = sizeof v41;
    v42.dwSize = sizeof v42;
}

bool ConfigPDCRuleCfgV42ToV41(const WholeCall& call) {
    if (call.cond.empty()) {
        SDK_LOG_DBG("ConfigPDCRuleCfgV42ToV41 buffer is NULL");
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    if (call.itemCount != 1 || call.cond.size() != kPdcRuleListCondSize ||
        call.sdk.size() != sizeof(DUZ_AZU_PDC_RULECFG_V42))
        return Fail(DUZ_AZU_ERR_PARAMETER);
    const auto channel = static_cast<std::int32_t>(zrt::LoadU32Le(call.cond.data() + kCondChannelAt));
    return ThroughOlder(call, kSdkPdcRuleV41, kSdkPdcRuleV41 + 1, channel, ConvertPdcRuleV41ToV42);
}

void ConvertVcaRuleSetToV41(DUZ_AZU_VCA_RULECFG& old, DUZ_AZU_VCA_RULECFG_V41& v41, bool toNewer) {
    ClearTarget(old, v41, toNewer);
    auto* oHead = reinterpret_cast<std::uint8_t*>(&old) + 4;
    auto* nHead = reinterpret_cast<std::uint8_t*>(&v41) + 4;
    // Bytes 4-6 and the two words at 8.
    toNewer ? std::memcpy(nHead, oHead, 3) : std::memcpy(oHead, nHead, 3);
    toNewer ? Copy(v41.wValue8, old.wValue8) : Copy(old.wValue8, v41.wValue8);
    for (std::size_t i = 0; i < DUZ_AZU_VCA_RULES; ++i) RuleToV41(old.struRule[i], v41.struRule[i], toNewer);
    old.dwSize = sizeof old;
    v41.dwSize = sizeof v41;
}

void ConvertVcaRuleSetV41ToV42(DUZ_AZU_VCA_RULECFG_V41& v41, DUZ_AZU_VCA_RULECFG_V42& v42, bool toNewer) {
    ClearTarget(v41, v42, toNewer);
    auto both = [toNewer](auto& o, auto& n) { toNewer ? Copy(n, o) : Copy(o, n); };
    both(v41.byValue4, v42.byValue4);
    both(v41.byValue5, v42.byValue5);
    both(v41.byValue6, v42.byValue6);
    both(v41.wValue8, v42.wValue8);
    both(v41.wValue5004, v42.wValue16652);
    for (std::size_t i = 0; i < DUZ_AZU_VCA_RULES; ++i)
        RuleV41ToV42(v41.struRule[i], v42.struRule[i], toNewer);
    v41.dwSize = sizeof v41;
    v42.dwSize = sizeof v42;
}

void ConvertPositionRuleV41ToV42(DUZ_AZU_VCA_POSITION_RULE_V41& v41, DUZ_AZU_VCA_RULECFG_V42& v42,
                                 bool toNewer) {
    if (!toNewer) std::memset(static_cast<void*>(&v41), 0, sizeof v41);
    ConvertVcaRuleSetV41ToV42(v41.struRuleCfg, v42, toNewer);
    auto both = [toNewer](auto& o, auto& n) { toNewer ? Copy(n, o) : Copy(o, n); };
    both(v41.struPtzPosition, v42.struPtzPosition);
    both(v41.byValue5124, v42.byValue16658);
    both(v41.wValue5126, v42.wValue16744);
    v41.dwSize = sizeof v41;
    v42.dwSize = sizeof v42;
}

bool VcaRuleCompatAdapter(const WholeCall& call) {
    if (call.row.sdkCommand == kSdkRuleList || call.row.sdkCommand == kSdkRuleList + 1)
        return RuleListItemByV41(call);
    return RuleSetV41ByOlder(call);
}
