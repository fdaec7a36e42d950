#include "Fallbacks.h"

#include "Adapters.h"
#include "ConfigRoad.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <vector>

namespace {

// How far one call may descend through older commands.
constexpr int kMaxGenerations = 4;
thread_local int t_generation = 0;

// One branch of a plain fallback: the record it serves (its conversion id; 0: any), the devices
// it serves (version below `below`; 0: any), and the older commands, structure and adapter.
struct FallbackBranch {
    std::uint32_t conversionId;
    std::uint32_t below;
    std::uint32_t olderGet;
    std::uint32_t olderSet;  // 0: the set road is refused with setRefusal
    std::uint32_t olderSize;
    const Adapter& adapter;
    std::uint32_t setRefusal = DUZ_AZU_ERR_PARAMETER;
};

// Counts the generations of one call while a fallback runs.
class CGeneration {
public:
    CGeneration() { ++t_generation; }
    ~CGeneration() { --t_generation; }
    CGeneration(const CGeneration&) = delete;
    CGeneration& operator=(const CGeneration&) = delete;
    bool TooDeep() const { return t_generation > kMaxGenerations; }
};

bool Serves(const FallbackBranch& b, const WholeCall& call) {
    return (b.conversionId == 0 || b.conversionId == call.row.options.conversionId) &&
           (b.below == 0 || call.user.deviceVersion < b.below);
}

bool GetOlder(const WholeCall& call, std::uint32_t command, std::vector<std::uint8_t>& older) {
    DWORD returned = 0;
    return GetDvrConfig(call.user, command, call.channel, older.data(),
                        static_cast<std::uint32_t>(older.size()), &returned);
}

bool SetOlder(const WholeCall& call, std::uint32_t command, std::vector<std::uint8_t>& older) {
    return SetDvrConfig(call.user, command, call.channel, older.data(),
                        static_cast<std::uint32_t>(older.size()));
}

bool Delivered(const WholeCall& call) {
    if (call.bytesReturned) *call.bytesReturned = call.row.sdkSize;
    return true;
}

// The common shape: the older structure zeroed, read and carried into the caller's output, or
// filled from the caller's input and written. A branch that serves nothing here refuses (23).
bool RunFallback(const WholeCall& call, std::span<const FallbackBranch> branches) {
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    for (const FallbackBranch& b : branches) {
        if (!Serves(b, call)) continue;
        std::vector<std::uint8_t> older(b.olderSize, 0);
        if (call.direction == kDirectionGet)
            return GetOlder(call, b.olderGet, older) && b.adapter.toNewer(older, call.sdk) && Delivered(call);
        if (b.olderSet == 0) return Fail(b.setRefusal);
        return b.adapter.toOlder(call.sdk, older) && SetOlder(call, b.olderSet, older);
    }
    return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
}

constexpr std::uint32_t kId4120 = 4120;
constexpr std::uint32_t kId4123 = 4123;
constexpr std::uint32_t kId4180 = 4180;
constexpr std::uint32_t kId4208 = 4208;
constexpr std::uint32_t kId4197 = 4197;
constexpr std::uint32_t kId4198 = 4198;
constexpr std::uint32_t kId4224 = 4224;
constexpr std::uint32_t kId4200 = 4200;
constexpr std::uint32_t kId4192 = 4192;
constexpr std::uint32_t kId4193 = 4193;
constexpr std::uint32_t kId4199 = 4199;

const FallbackBranch kFallback4178Via120[] = {{0, kVersionV30, 120, 121, 24, kConvertCfg4178ViaCmd120}};
const FallbackBranch kFallback4178Via142[] = {{0, kVersionV30, 142, 143, 24, kConvertCfg4178ViaCmd120}};
const FallbackBranch kFallback4192[] = {{kId4192, kVersionV30, 140, 141, 92, kConvertCfg4192ViaCmd140}};
const FallbackBranch kFallback4193[] = {{kId4193, kVersionV30, 126, 127, 132, kConvertCfg4193ViaCmd126}};
const FallbackBranch kFallback4180[] = {{kId4180, kVersionV30, 250, 251, 344, kConvertCfg4180ViaCmd250}};
const FallbackBranch kFallback4208[] = {{kId4208, kVersionV30, 274, 275, 196, kConvertCfg4208ViaCmd274}};
// 202 on the devices its gate refuses; 1006, the other table of this family, has no row yet.
const FallbackBranch kFallback4177[] = {{kId4120, 0, 124, 125, 5252, kConvertCfg4120ViaCmd124}};
const FallbackBranch kFallback4198[] = {{kId4198, kVersionV30, 230, 231, 1156, kConvertCfg4198ViaCmd230}};
const FallbackBranch kFallback4197[] = {{kId4197, kVersionV30, 112, 113, 152, kConvertCfg4197ViaCmd112}};
// The network configurations: 1161 on 1000 (1000's own fallback to 102 is not built yet).
const FallbackBranch kFallback4174[] = {{kId4224, 0, 1000, 1001, 1956, kConvertCfg4224ViaCmd1000}};
// The alarm inputs and day blocks: 1024 and 1026 (4263's branch of 4186 has no row yet).
const FallbackBranch kFallback4186[] = {{0, kVersionV30, 114, 115, 272, kConvertAlarmInCfgViaCmd114}};
const FallbackBranch kFallback4187[] = {{0, kVersionV30, 116, 117, 152, kConvertCfg4187ViaCmd116}};
const FallbackBranch kFallback4189[] = {{0, kVersionV30, 122, 123, 36, kConvertCfg4189ViaCmd122}};
const FallbackBranch kFallback4191[] = {{0, kVersionV30, 130, 131, 212, kConvertCfg4191ViaCmd130}};
const FallbackBranch kFallback4200[] = {{kId4200, kVersionV30, 110, 111, 400, kConvertCfg4200ViaCmd110}};
const FallbackBranch kFallback4176[] = {{0, kVersionV30, 108, 109, 268, kConvertCfg4176ViaCmd108}};
// The pictures: 2022 on 1002 (1002's own descent to 200 and 104 has no rows yet).
const FallbackBranch kFallback4175[] = {{0, 0, 1002, 1003, 7896, kConvertCfg20500ViaCmd1002}};
// 204 on the devices its gate refuses.
const FallbackBranch kFallback4123[] = {{kId4123, 0, 106, 107, 28, kConvertCfg4123ViaCmd106}};

// The event-compensation pair: part A (204 or 106) and part B (132).
constexpr std::uint32_t kGetPartBefore204 = 106;
constexpr std::uint32_t kGetPart204 = 204;
constexpr std::uint32_t kGetPartB = 132;

// Part B is kept by devices that know it; one that answers "not supported" leaves it zero.
bool PartBFailed(const char* road) {
    const std::uint32_t error = SdkGetLastError();
    SDK_LOG_DBG("%s event compensation cfg part 132 failed, error[%u]", road, error);
    return error != DUZ_AZU_ERR_NOT_SUPPORTED;
}

}  // namespace

bool CfgFallback4178Via120(const WholeCall& call) {
    return RunFallback(call, kFallback4178Via120);
}

bool CfgFallback4178Via142(const WholeCall& call) {
    return RunFallback(call, kFallback4178Via142);
}

bool CfgFallback4192(const WholeCall& call) {
    return RunFallback(call, kFallback4192);
}

bool CfgFallback4193(const WholeCall& call) {
    return RunFallback(call, kFallback4193);
}

bool CfgFallback4180(const WholeCall& call) {
    return RunFallback(call, kFallback4180);
}

bool CfgFallback4208(const WholeCall& call) {
    return RunFallback(call, kFallback4208);
}

bool CfgFallback4177(const WholeCall& call) {
    return RunFallback(call, kFallback4177);
}

bool CfgFallback4198(const WholeCall& call) {
    return RunFallback(call, kFallback4198);
}

bool CfgFallback4197(const WholeCall& call) {
    return RunFallback(call, kFallback4197);
}

bool CfgFallback4174(const WholeCall& call) {
    return RunFallback(call, kFallback4174);
}

bool CfgFallback4186(const WholeCall& call) {
    return RunFallback(call, kFallback4186);
}

bool CfgFallback4187(const WholeCall& call) {
    return RunFallback(call, kFallback4187);
}

bool CfgFallback4189(const WholeCall& call) {
    return RunFallback(call, kFallback4189);
}

bool CfgFallback4191(const WholeCall& call) {
    return RunFallback(call, kFallback4191);
}

bool CfgFallback4200(const WholeCall& call) {
    return RunFallback(call, kFallback4200);
}

bool CfgFallback4176(const WholeCall& call) {
    return RunFallback(call, kFallback4176);
}

bool CfgFallback4175(const WholeCall& call) {
    return RunFallback(call, kFallback4175);
}

bool CfgFallbackEventComp(const WholeCall& call) {
    if (call.row.options.conversionId == kId4123) return RunFallback(call, kFallback4123);
    if (call.row.options.conversionId != kId4199) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    const bool before204 = !EventComp(call.user);
    const PairAdapter& adapter =
        before204 ? kConvertEventCompCfgViaCmd106And132 : kConvertEventCompCfgViaCmd204And132;
    const std::uint32_t getA = before204 ? kGetPartBefore204 : kGetPart204;
    std::vector<std::uint8_t> partA(adapter.sizeA, 0);
    std::vector<std::uint8_t> partB(adapter.sizeB, 0);
    if (call.direction == kDirectionGet) {
        if (!GetOlder(call, getA, partA)) return false;
        if (!GetOlder(call, kGetPartB, partB)) {
            if (PartBFailed("get")) return false;
            std::fill(partB.begin(), partB.end(), 0);
        }
        return adapter.toNewer(partA, partB, call.sdk) && Delivered(call);
    }
    if (!adapter.toOlder(call.sdk, partA, partB) || !SetOlder(call, getA + 1, partA)) return false;
    return SetOlder(call, kGetPartB + 1, partB) || !PartBFailed("set");
}
