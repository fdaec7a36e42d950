#include "Fallbacks.h"

#include <WorkStateMaps.h>
#include "Adapters.h"
#include "ConfigRoad.h"
#include "FixedExports.h"
#include "MultiStreamMaps.h"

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

// Counts the generations of one call while a fallback runs.
class CGeneration {
public:
    CGeneration() { ++t_generation; }
    ~CGeneration() { --t_generation; }
    CGeneration(const CGeneration&) = delete;
    CGeneration& operator=(const CGeneration&) = delete;
    bool TooDeep() const { return t_generation > kMaxGenerations; }
};

// 6180's byte that only the list form can carry: 1 is refused before any older command.
constexpr std::size_t k6180ListOnlyByte = 41266;
// Version 1.4.21.94, the first with the picture form of 200.
constexpr std::uint32_t kVersionOldPicture = 0x0104155E;
// Version 3.1 of 2009-07-30, the first with converted channel entries.
constexpr std::uint32_t kVersionConvertedChannels = 0x030125DE;

bool Admits6180(const WholeCall& call) {
    if (call.direction != kDirectionGet && call.sdk.size() > k6180ListOnlyByte &&
        call.sdk[k6180ListOnlyByte] == 1)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    return true;
}

}  // namespace

// clang-format off
namespace {
const FallbackBranch k1044[] = {{kVersionV30, 120, 121, kConvertCfg4178ViaCmd120}};
const FallbackBranch k1046[] = {{kVersionV30, 142, 143, kConvertCfg4178ViaCmd120}};
const FallbackBranch k1032[] = {{kVersionV30, 140, 141, kConvertCfg4192ViaCmd140}};
const FallbackBranch k1034[] = {{kVersionV30, 126, 127, kConvertCfg4193ViaCmd126}};
// 6177/6178 on a device without the list forms.
const FallbackBranch k6177[] = {{0, 1034, 1035, kConvertCfg4267ViaCmd1034, 0, true}};
const FallbackBranch k1012[] = {{kVersionV30, 250, 251, kConvertCfg4180ViaCmd250}};
const FallbackBranch k1010[] = {{kVersionV30, 274, 275, kConvertCfg4208ViaCmd274}};
// 6187/6188 on a device without their lists: the extended user table, for the whole device.
const FallbackBranch k6187[] = {{0, 2010, 2011, kConvertCfg4266ViaCmd2010, 0, true}};
const FallbackBranch k202[] = {{0, 124, 125, kConvertCfg4120ViaCmd124}};
// 1006/1007 before the second table on 124, from it on 202.
const FallbackBranch k1006[] = {{kVersionOldPicture, 124, 125, kConvertUserCfgViaCmd124},
                                {kVersionV30, 202, 203, kConvertUserCfgViaCmd202}};
const FallbackBranch k2010[] = {{0, 1006, 1007, kConvertUserCfgExViaCmd1006}};
const FallbackBranch k1114[] = {{0, 1112, 1113, kConvertCfg4225ViaCmd1112}};
const FallbackBranch k1038[] = {{kVersionV30, 230, 231, kConvertCfg4198ViaCmd230}};
const FallbackBranch k1036[] = {{kVersionV30, 112, 113, kConvertCfg4197ViaCmd112}};
const FallbackBranch k1000[] = {{kVersionV30, 102, 103, kConvertCfg4174ViaCmd102, 0, false,
                                 ConvertCfg4174DeviceAddress, ConvertCfg4174SideCommands}};
const FallbackBranch k1161[] = {{0, 1000, 1001, kConvertCfg4224ViaCmd1000}};
// 6181/6182 on a device without the list forms; 1024 itself may go on to 114.
const FallbackBranch k6181[] = {{0, 1024, 1025, kConvertCfg4263ViaCmd1024}};
const FallbackBranch k1024[] = {{kVersionV30, 114, 115, kConvertAlarmInCfgViaCmd114}};
const FallbackBranch k1026[] = {{kVersionV30, 116, 117, kConvertCfg4187ViaCmd116}};
const FallbackBranch k1028[] = {{kVersionV30, 122, 123, kConvertCfg4189ViaCmd122}};
const FallbackBranch k1030[] = {{kVersionV30, 130, 131, kConvertCfg4191ViaCmd130}};
const FallbackBranch k1042[] = {{kVersionV30, 110, 111, kConvertCfg4200ViaCmd110}};
const FallbackBranch k1004[] = {{kVersionV30, 108, 109, kConvertCfg4176ViaCmd108}};
// 6179/6180 on a device without their lists; 1002 itself may go on to 200 or 104.
const FallbackBranch k6179[] = {{0, 1002, 1003, kConvertCfg4262ViaCmd1002}};
// 1002 on 200 and, read only, on 104; 200 on 104.
const FallbackBranch k1002[] = {{kVersionOldPicture, 104, 0, kConvertCfg4175ViaCmd104, DUZ_AZU_ERR_NOT_SUPPORTED},
                                {kVersionV30, 200, 201, kConvertCfg4175ViaCmd200}};
const FallbackBranch k200[] = {{kVersionOldPicture, 104, 105, kConvertCfg4111ViaCmd104}};
const FallbackBranch k2022[] = {{0, 1002, 1003, kConvertCfg20500ViaCmd1002}};
const FallbackBranch k204[] = {{0, 106, 107, kConvertCfg4123ViaCmd106}};
const FallbackBranch k2026[] = {{0, 2019, 2020, kConvertCfg20509ViaCmd2019}};
const FallbackBranch k2028[] = {{0, 2021, 0, kConvertCfg20510ViaCmd2021, DUZ_AZU_ERR_PARAMETER}};
// The entry lists 6183 and 6185 (read only) on a device without the list forms, for the
// whole device; the older lists came with the V30 version.
const FallbackBranch k6183[] = {{.below = 0,
                                 .olderGet = 1050,
                                 .olderSet = 0,
                                 .adapter = kConvertCfg4264ViaCmd1050,
                                 .setRefusal = DUZ_AZU_ERR_NOT_SUPPORTED,
                                 .channelZero = true,
                                 .from = kVersionV30,
                                 .oldRefusal = DUZ_AZU_ERR_NOT_SUPPORTED}};
const FallbackBranch k6185[] = {{.below = 0,
                                 .olderGet = 1052,
                                 .olderSet = 0,
                                 .adapter = kConvertCfg4265ViaCmd1052,
                                 .setRefusal = DUZ_AZU_ERR_PARAMETER,
                                 .channelZero = true,
                                 .from = kVersionV30,
                                 .oldRefusal = DUZ_AZU_ERR_VERSION}};
// The groups 6192/6193, kept for the whole device.
const FallbackBranch k6192[] = {{0, 1056, 1057, kConvertCfg6192ViaCmd1056, 0, true}};
const FallbackBranch k1060[] = {{kVersionConvertedChannels, 1048, 1049, kConvertCfg4216ViaCmd1048}};
// A device older than the 1060 form takes 1060 through its own fallback, on 1048.
const FallbackBranch k1062[] = {{0, 1060, 1061, kConvertCfg4221ViaCmd1060, 0, false, ConvertCfg4221DeviceWords}};
}  // namespace

const Fallback kOlder1044{k1044};
const Fallback kOlder1046{k1046};
const Fallback kOlder1032{k1032};
const Fallback kOlder6177{k6177};
const Fallback kOlder1034{k1034, &kOlder6177};
const Fallback kOlder1012{k1012};
const Fallback kOlder1010{k1010};
const Fallback kOlder6187{k6187};
const Fallback kOlder202{k202};
const Fallback kOlder1006{k1006};
const Fallback kOlder2010{k2010};
const Fallback kOlder1114{k1114};
const Fallback kOlder1038{k1038};
const Fallback kOlder1036{k1036};
const Fallback kOlder1000{k1000};
const Fallback kOlder1161{k1161};
const Fallback kOlder1024{k1024};
const Fallback kOlder6181{k6181, &kOlder1024};
const Fallback kOlder1026{k1026};
const Fallback kOlder1028{k1028};
const Fallback kOlder1030{k1030};
const Fallback kOlder1042{k1042};
const Fallback kOlder1004{k1004};
const Fallback kOlder2022{k2022};
const Fallback kOlder6179{k6179, &kOlder2022, Admits6180};
const Fallback kOlder1002{k1002, &kOlder2022};
const Fallback kOlder200{k200, &kOlder2022};
const Fallback kOlder204{k204};
const Fallback kOlder2026{k2026};
const Fallback kOlder2028{k2028};
const Fallback kOlder6183{k6183};
const Fallback kOlder6185{k6185};
const Fallback kOlder6192{k6192};
const Fallback kOlder1060{k1060};
const Fallback kOlder1062{k1062};
// clang-format on

namespace {

bool Serves(const FallbackBranch& b, const WholeCall& call) {
    return b.below == 0 || call.user.deviceVersion < b.below;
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
constexpr std::uint32_t kVersionDeviceInfo = 0x040028C1;
constexpr std::uint32_t kGet100 = 100;
constexpr std::uint32_t kSet100 = 101;
constexpr std::size_t kParaByteAt = 134;

}  // namespace

// The common shape: the older structure zeroed, read and carried into the caller's output, or
// filled from the caller's input and written. A fallback that serves nothing here refuses (23).
bool RunFallback(const WholeCall& call, const Fallback& fallback) {
    if (fallback.admits && !fallback.admits(call)) return false;
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    for (const Fallback* f = &fallback; f != nullptr; f = f->then) {
        for (const FallbackBranch& b : f->branches) {
            if (!Serves(b, call)) continue;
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
    }
    return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
}

bool Older1040(const WholeCall& call) {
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
bool Older1100(const WholeCall& call) {
    if (call.user.deviceVersion >= kVersionDeviceInfo) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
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
bool Older6189(const WholeCall& call) {
    if (call.direction != kDirectionGet) return Fail(DUZ_AZU_ERR_PARAMETER);
    const CGeneration generation;
    if (generation.TooDeep()) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    auto state = std::make_unique<DUZ_AZU_WORKSTATE_V30>();
    return ReadWorkStateV30(call.user, *state) && ConvertCfg6189ViaWorkState(call.user, *state, call.sdk) &&
           Delivered(call);
}

// 3216/3217 on devices without the list command: one 1040 structure on the channel that every
// condition names stands for the whole list. The road has checked the caller's sizes.
bool Older3216(const WholeCall& call) {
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
