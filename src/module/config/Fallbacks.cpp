#include "Fallbacks.h"

#include "Adapters.h"
#include "ConfigRoad.h"
#include "FixedExports.h"
#include "MultiStreamMaps.h"
#include <WorkStateMaps.h>

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

// How far one call may descend through older commands.
constexpr int kMaxGenerations = 4;
thread_local int t_generation = 0;

// One branch of a plain fallback: the record it serves (its conversion id; 0: any), the devices
// it serves (version below `below`; 0: any its row's gate refuses), the older commands and the
// adapter, whose older size is the older structure's. An older form that is read only (no set
// command) refuses the set road with `setRefusal`; one kept for the whole device is asked on
// channel 0; one that devices before version `from` do not know refuses them with
// `oldRefusal` before anything is sent.
struct FallbackBranch {
    WholeCallHandler fallback;  // the fallback the branch belongs to
    std::uint32_t conversionId;
    std::uint32_t below;
    std::uint32_t olderGet;
    std::uint32_t olderSet;
    const Adapter& adapter;
    std::uint32_t setRefusal = 0;
    bool channelZero = false;  // the older command goes to channel 0, not the caller's
    // What the newer structure takes from the user's login after the adapter ran (a get).
    void (*deviceFacts)(const UserView& user, std::span<std::uint8_t> newer) = nullptr;
    // Side commands of a set after the adapter ran, before the older structure is sent; false
    // refuses with their error.
    bool (*olderSide)(const UserView& user, std::span<const std::uint8_t> newer,
                      std::span<std::uint8_t> older) = nullptr;
    std::uint32_t from = 0;
    std::uint32_t oldRefusal = 0;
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

constexpr std::uint32_t kId4120 = 4120;
constexpr std::uint32_t kId4123 = 4123;
constexpr std::uint32_t kId4180 = 4180;
constexpr std::uint32_t kId4208 = 4208;
constexpr std::uint32_t kId4197 = 4197;
constexpr std::uint32_t kId4198 = 4198;
constexpr std::uint32_t kId4224 = 4224;
constexpr std::uint32_t kId4174 = 4174;
constexpr std::uint32_t kId4200 = 4200;
constexpr std::uint32_t kId4192 = 4192;
constexpr std::uint32_t kId4193 = 4193;
constexpr std::uint32_t kId4263 = 4263;
constexpr std::uint32_t kId4199 = 4199;
constexpr std::uint32_t kId4216 = 4216;
constexpr std::uint32_t kId4175 = 4175;
constexpr std::uint32_t kId4111 = 4111;
constexpr std::uint32_t kId4262 = 4262;
constexpr std::uint32_t kId4266 = 4266;
// 6180's byte that only the list form can carry: 1 is refused before any older command.
constexpr std::size_t k6180ListOnlyByte = 41266;
// Version 1.4.21.94, the first with the picture form of 200.
constexpr std::uint32_t kVersionOldPicture = 0x0104155E;
constexpr std::uint32_t kId4221 = 4221;
constexpr std::uint32_t kId4177 = 4177;
// Version 3.1 of 2009-07-30, the first with converted channel entries.
constexpr std::uint32_t kVersionConvertedChannels = 0x030125DE;

// The plain fallbacks, by fallback. The 4177 branches of 4177 wait for the rows of their
// older commands.
const FallbackBranch kPlainFallbacks[] = {
    {CfgFallback4178Via120, 0, kVersionV30, 120, 121, kConvertCfg4178ViaCmd120},
    {CfgFallback4178Via142, 0, kVersionV30, 142, 143, kConvertCfg4178ViaCmd120},
    {CfgFallback4192, kId4192, kVersionV30, 140, 141, kConvertCfg4192ViaCmd140},
    {CfgFallback4193, kId4193, kVersionV30, 126, 127, kConvertCfg4193ViaCmd126},
    // 6177/6178 (no conversion id of their own) on a device without the list forms.
    {CfgFallback4193, 0, 0, 1034, 1035, kConvertCfg4267ViaCmd1034, 0, true},
    {CfgFallback4180, kId4180, kVersionV30, 250, 251, kConvertCfg4180ViaCmd250},
    {CfgFallback4208, kId4208, kVersionV30, 274, 275, kConvertCfg4208ViaCmd274},
    // 6187/6188 on a device without their lists: the extended user table, for the whole device.
    {CfgFallback4177, kId4266, 0, 2010, 2011, kConvertCfg4266ViaCmd2010, 0, true},
    {CfgFallback4177, kId4120, 0, 124, 125, kConvertCfg4120ViaCmd124},
    // 1006/1007 before the second table on 124, from it on 202.
    {CfgFallback4177, kId4177, kVersionOldPicture, 124, 125, kConvertUserCfgViaCmd124},
    {CfgFallback4177, kId4177, kVersionV30, 202, 203, kConvertUserCfgViaCmd202},
    {CfgFallback20492, 0, 0, 1006, 1007, kConvertUserCfgExViaCmd1006},
    {CfgFallback4225, 0, 0, 1112, 1113, kConvertCfg4225ViaCmd1112},
    {CfgFallback4198, kId4198, kVersionV30, 230, 231, kConvertCfg4198ViaCmd230},
    {CfgFallback4197, kId4197, kVersionV30, 112, 113, kConvertCfg4197ViaCmd112},
    {CfgFallback4174, kId4174, kVersionV30, 102, 103, kConvertCfg4174ViaCmd102, 0, false,
     ConvertCfg4174DeviceAddress, ConvertCfg4174SideCommands},
    {CfgFallback4174, kId4224, 0, 1000, 1001, kConvertCfg4224ViaCmd1000},
    // 6181/6182 on a device without the list forms; 1024 itself may go on to 114.
    {CfgFallback4186, kId4263, 0, 1024, 1025, kConvertCfg4263ViaCmd1024},
    {CfgFallback4186, 0, kVersionV30, 114, 115, kConvertAlarmInCfgViaCmd114},
    {CfgFallback4187, 0, kVersionV30, 116, 117, kConvertCfg4187ViaCmd116},
    {CfgFallback4189, 0, kVersionV30, 122, 123, kConvertCfg4189ViaCmd122},
    {CfgFallback4191, 0, kVersionV30, 130, 131, kConvertCfg4191ViaCmd130},
    {CfgFallback4200, kId4200, kVersionV30, 110, 111, kConvertCfg4200ViaCmd110},
    {CfgFallback4176, 0, kVersionV30, 108, 109, kConvertCfg4176ViaCmd108},
    // 6179/6180 on a device without their lists; 1002 itself may go on to 200 or 104.
    {CfgFallback4175, kId4262, 0, 1002, 1003, kConvertCfg4262ViaCmd1002},
    // 1002 on 200 and, read only, on 104; 200 on 104.
    {CfgFallback4175, kId4175, kVersionOldPicture, 104, 0, kConvertCfg4175ViaCmd104,
     DUZ_AZU_ERR_NOT_SUPPORTED},
    {CfgFallback4175, kId4175, kVersionV30, 200, 201, kConvertCfg4175ViaCmd200},
    {CfgFallback4175, kId4111, kVersionOldPicture, 104, 105, kConvertCfg4111ViaCmd104},
    {CfgFallback4175, 0, 0, 1002, 1003, kConvertCfg20500ViaCmd1002},
    {CfgFallbackEventComp, kId4123, 0, 106, 107, kConvertCfg4123ViaCmd106},
    {CfgFallback20509, 0, 0, 2019, 2020, kConvertCfg20509ViaCmd2019},
    {CfgFallback20510, 0, 0, 2021, 0, kConvertCfg20510ViaCmd2021, DUZ_AZU_ERR_PARAMETER},
    // The entry lists 6183 and 6185 (read only) on a device without the list forms, for the
    // whole device; the older lists came with the V30 version.
    {.fallback = CfgFallback4264,
     .conversionId = 0,
     .below = 0,
     .olderGet = 1050,
     .olderSet = 0,
     .adapter = kConvertCfg4264ViaCmd1050,
     .setRefusal = DUZ_AZU_ERR_NOT_SUPPORTED,
     .channelZero = true,
     .from = kVersionV30,
     .oldRefusal = DUZ_AZU_ERR_NOT_SUPPORTED},
    {.fallback = CfgFallback4265,
     .conversionId = 0,
     .below = 0,
     .olderGet = 1052,
     .olderSet = 0,
     .adapter = kConvertCfg4265ViaCmd1052,
     .setRefusal = DUZ_AZU_ERR_PARAMETER,
     .channelZero = true,
     .from = kVersionV30,
     .oldRefusal = DUZ_AZU_ERR_VERSION},
    // The groups 6192/6193, kept for the whole device.
    {CfgFallback4269, 0, 0, 1056, 1057, kConvertCfg6192ViaCmd1056, 0, true},
    {CfgFallback4216, kId4216, kVersionConvertedChannels, 1048, 1049, kConvertCfg4216ViaCmd1048},
    // A device older than the 1060 form takes 1060 through its own fallback, on 1048.
    {CfgFallback4221, kId4221, 0, 1060, 1061, kConvertCfg4221ViaCmd1060, 0, false, ConvertCfg4221DeviceWords},
};

bool Serves(const FallbackBranch& b, const WholeCall& call) {
    return (b.conversionId == 0 || b.conversionId == call.row.options.conversionId) &&
           (b.below == 0 || call.user.deviceVersion < b.below);
}

bool GetOlder(const WholeCall& call, std::uint32_t command, std::vector<std::uint8_t>& older,
              bool channelZero = false) {
    DWORD returned = 0;
    return GetDvrConfig(call.user, command, channelZero ? 0 : call.channel, older.data(),
                        static_cast<std::uint32_t>(older.size()), &returned);
}

bool SetOlder(const WholeCall& call, std::uint32_t command, std::vector<std::uint8_t>& older,
              bool channelZero = false) {
    return SetDvrConfig(call.user, command, channelZero ? 0 : call.channel, older.data(),
                        static_cast<std::uint32_t>(older.size()));
}

bool Delivered(const WholeCall& call) {
    if (call.bytesReturned) *call.bytesReturned = call.row.sdkSize;
    return true;
}

// The common shape: the older structure zeroed, read and carried into the caller's output, or
// filled from the caller's input and written. A branch that serves nothing here refuses (23).
bool RunFallback(const WholeCall& call, WholeCallHandler fallback) {
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    for (const FallbackBranch& b : kPlainFallbacks) {
        if (b.fallback != fallback || !Serves(b, call)) continue;
        if (call.user.deviceVersion < b.from) return Fail(b.oldRefusal);
        std::vector<std::uint8_t> older(b.adapter.olderSize, 0);
        if (call.direction == kDirectionGet) {
            if (!GetOlder(call, b.olderGet, older, b.channelZero) || !b.adapter.toNewer(older, call.sdk))
                return false;
            if (b.deviceFacts) b.deviceFacts(call.user, call.sdk);
            return Delivered(call);
        }
        if (b.olderSet == 0) return Fail(b.setRefusal);
        return b.adapter.toOlder(call.sdk, older) &&
               (!b.olderSide || b.olderSide(call.user, call.sdk, older)) &&
               SetOlder(call, b.olderSet, older, b.channelZero);
    }
    return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
}

// The event-compensation pair: part A (204 or 106) and part B (132).
constexpr std::uint32_t kGetPartBefore204 = 106;
constexpr std::uint32_t kGetPart204 = 204;
constexpr std::uint32_t kGetPartB = 132;

// Part B is kept by devices that know it; one that answers "not supported" leaves it zero.
bool PartBFailed(const char* road) {
    const std::uint32_t error = SdkGetLastError();
    SDK_LOG_DBG("%s event compensation cfg 132 failed, error[%u]", road, error);
    return error != DUZ_AZU_ERR_NOT_SUPPORTED;
}

// The device information (1100) on devices before its command: 100, and the byte at 134 kept
// in the byte of the device's configuration-parameter block.
constexpr std::uint32_t kId4219 = 4219;
constexpr std::uint32_t kVersionDeviceInfo = 0x040028C1;
constexpr std::uint32_t kGet100 = 100;
constexpr std::uint32_t kSet100 = 101;
constexpr std::size_t kParaByteAt = 134;

}  // namespace

bool CfgFallback4178Via120(const WholeCall& call) {
    return RunFallback(call, CfgFallback4178Via120);
}

bool CfgFallback4178Via142(const WholeCall& call) {
    return RunFallback(call, CfgFallback4178Via142);
}

bool CfgFallback4192(const WholeCall& call) {
    return RunFallback(call, CfgFallback4192);
}

bool CfgFallback4193(const WholeCall& call) {
    return RunFallback(call, CfgFallback4193);
}

bool CfgFallback4180(const WholeCall& call) {
    return RunFallback(call, CfgFallback4180);
}

bool CfgFallback4208(const WholeCall& call) {
    return RunFallback(call, CfgFallback4208);
}

bool CfgFallback4177(const WholeCall& call) {
    return RunFallback(call, CfgFallback4177);
}

bool CfgFallback4225(const WholeCall& call) {
    return RunFallback(call, CfgFallback4225);
}

bool CfgFallback20492(const WholeCall& call) {
    return RunFallback(call, CfgFallback20492);
}

bool CfgFallback4198(const WholeCall& call) {
    return RunFallback(call, CfgFallback4198);
}

bool CfgFallback4197(const WholeCall& call) {
    return RunFallback(call, CfgFallback4197);
}

bool CfgFallback4174(const WholeCall& call) {
    return RunFallback(call, CfgFallback4174);
}

bool CfgFallback4264(const WholeCall& call) {
    return RunFallback(call, CfgFallback4264);
}

bool CfgFallback4265(const WholeCall& call) {
    return RunFallback(call, CfgFallback4265);
}

bool CfgFallback4269(const WholeCall& call) {
    return RunFallback(call, CfgFallback4269);
}

bool CfgFallback4186(const WholeCall& call) {
    return RunFallback(call, CfgFallback4186);
}

bool CfgFallback4187(const WholeCall& call) {
    return RunFallback(call, CfgFallback4187);
}

bool CfgFallback4189(const WholeCall& call) {
    return RunFallback(call, CfgFallback4189);
}

bool CfgFallback4191(const WholeCall& call) {
    return RunFallback(call, CfgFallback4191);
}

bool CfgFallback4200(const WholeCall& call) {
    return RunFallback(call, CfgFallback4200);
}

bool CfgFallback4176(const WholeCall& call) {
    return RunFallback(call, CfgFallback4176);
}

bool CfgFallback4175(const WholeCall& call) {
    if (call.row.options.conversionId == kId4262 && call.direction != kDirectionGet &&
        call.sdk.size() > k6180ListOnlyByte && call.sdk[k6180ListOnlyByte] == 1)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunFallback(call, CfgFallback4175);
}

bool CfgFallback4216(const WholeCall& call) {
    return RunFallback(call, CfgFallback4216);
}

bool CfgFallback4221(const WholeCall& call) {
    return RunFallback(call, CfgFallback4221);
}

bool CfgFallback20509(const WholeCall& call) {
    return RunFallback(call, CfgFallback20509);
}

bool CfgFallback20510(const WholeCall& call) {
    return RunFallback(call, CfgFallback20510);
}

bool CfgFallbackEventComp(const WholeCall& call) {
    if (call.row.options.conversionId == kId4123) return RunFallback(call, CfgFallbackEventComp);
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

// Get: 100, then the block's byte into the caller's structure whatever 100 gave; the result is
// 100's, with its error. Set: the caller's byte into the block (a device that does not know the
// block, 23, is served without it), then 101.
bool CfgFallback4219(const WholeCall& call) {
    if (call.row.options.conversionId != kId4219 || call.user.deviceVersion >= kVersionDeviceInfo)
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    const Adapter& adapter = kConvertCfg4219ViaCmd100;
    std::vector<std::uint8_t> older(adapter.olderSize, 0);
    DUZ_AZU_CONFIG_PARA block{};
    if (call.direction == kDirectionGet) {
        const bool read = GetOlder(call, kGet100, older) && adapter.toNewer(older, call.sdk);
        {
            const CKeepLastError keep;
            if (RunCommand(config::kGetConfigPara, call.user, 0, &block))
                call.sdk[kParaByteAt] = block.byValue8;
        }
        return read && Delivered(call);
    }
    if (RunCommand(config::kGetConfigPara, call.user, 0, &block)) {
        block.byValue8 = call.sdk[kParaByteAt];
        if (!RunCommand(config::kSetConfigPara, call.user, 0, &block) &&
            SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED)
            return false;
    }
    return adapter.toOlder(call.sdk, older) && SetOlder(call, kSet100, older);
}

// 6189 on devices without its list command: a get only, from the V30 work state. A failed
// work state fails the call with its error.
bool CfgFallback6189(const WholeCall& call) {
    if (call.direction != kDirectionGet) return Fail(DUZ_AZU_ERR_PARAMETER);
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    auto state = std::make_unique<DUZ_AZU_WORKSTATE_V30>();
    return ReadWorkStateV30(call.user, *state) && ConvertCfg6189ViaWorkState(call.user, *state, call.sdk) &&
           Delivered(call);
}

// 3216/3217 on devices without the list command: one 1040 structure on the channel that every
// condition names stands for the whole list. The road has checked the caller's sizes.
bool CfgFallback3216(const WholeCall& call) {
    constexpr std::size_t kCondSize = sizeof(DUZ_AZU_MULTI_STREAM_COND);
    constexpr std::size_t kChannelAt = offsetof(DUZ_AZU_MULTI_STREAM_COND, dwChannel);
    constexpr std::uint32_t kGet1040 = 1040;
    constexpr std::uint32_t kSet1040 = 1041;
    if (call.cond.size() < std::uint64_t{call.itemCount} * kCondSize || call.cond.empty())
        return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t channel = zrt::LoadU32Le(call.cond.data() + kChannelAt);
    for (std::size_t i = 1; i < call.itemCount; ++i)
        if (zrt::LoadU32Le(call.cond.data() + i * kCondSize + kChannelAt) != channel)
            return Fail(DUZ_AZU_ERR_PARAMETER);
    // A device of the mode form keeps no four-stream configuration this list could stand in.
    if (ModeForm(call.user)) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    std::vector<std::uint8_t> older(sizeof(DUZ_AZU_CMD1040_CFG), 0);
    zrt::StoreU32Le(older.data(), static_cast<std::uint32_t>(older.size()));
    const auto on = static_cast<std::int32_t>(channel);
    DWORD returned = 0;
    if (call.direction == kDirectionGet)
        return GetDvrConfig(call.user, kGet1040, on, older.data(), static_cast<std::uint32_t>(older.size()),
                            &returned) &&
               ConvertEventCompCfgBatchViaCmd1040(older, call, kDirectionGet);
    return ConvertEventCompCfgBatchViaCmd1040(older, call, kDirectionSet) &&
           SetDvrConfig(call.user, kSet1040, on, older.data(), static_cast<std::uint32_t>(older.size()));
}
