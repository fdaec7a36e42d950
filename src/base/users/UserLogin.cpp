#include "UserLogin.h"

#include "CommandRoad.h"
#include "Logonoff.h"
#include "UserCtrl.h"

#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <SdkLog.h>
#include <zrt/ZrtAdapter.h>

#include <cstring>

namespace {

constexpr std::uint32_t kCmdAbilityQuery = 0x1100a0;
constexpr std::uint32_t kCmdAbilityLevel = 0x1110ff;
constexpr std::uint32_t kAbilityQueryReply = 312;
constexpr std::uint32_t kAbilityLevelReply = 164;
constexpr std::size_t kAbilityLevelAt = 4;
constexpr std::size_t kAbilityBlockAt = 8;
constexpr std::uint8_t kLevelDefault = 7;
constexpr std::uint8_t kLevelQueried = 8;
constexpr std::uint32_t kAbilityCapability = 31;
constexpr std::uint8_t kAbilityCapabilityBit = 0x80;
constexpr std::uint32_t kStatusBadCredentials = 1;
constexpr std::uint32_t kStatusLocked = 153;

bool IsHostName(const std::string& text) {
    bool letter = false;
    for (char c : text) letter |= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter && text.find('.') != std::string::npos;
}

void FillPublicInfo(const LoginDeviceInfo& L, const LoginState& s, std::uint8_t level,
                    DUZ_AZU_DEVICEINFO_V30& out) {
    std::memset(&out, 0, sizeof out);
    std::memcpy(out.sSerialNumber, L.bytes.data(), sizeof out.sSerialNumber);
    std::memcpy(out.byInfo48, L.bytes.data() + 48, sizeof out.byInfo48);
    out.byMainStreamKind = L[kLoginMainKind];
    out.bySubStreamKind = L[kLoginSubKind];
    out.byInfo59 = L[59];
    out.byAbilityLevel = level;
    out.byInfo61 = L[61];
    out.wInfo62 = static_cast<unsigned short>(L[kLoginChannelWord] | L[kLoginChannelWord + 1] << 8);
    out.dwDeviceVersion = s.deviceVersion;
    std::memcpy(out.byInfo68, L.bytes.data() + 68, sizeof out.byInfo68);
    out.byLinkCapability = L[kLoginCapability];
    out.byInfo78 = L[66];
    out.byInfo79 = L[68];
}

void FillLockInfo(const LoginDeviceInfo& L, DUZ_AZU_DEVICEINFO_V30& out) {
    std::memcpy(out.byInfo68, L.bytes.data() + kLoginLockTime, 4);
    out.byInfo68[4] = L[kLoginTriesLeft];
    out.byInfo68[5] = 1;
}

std::uint8_t QueryAbilityLevel(std::int32_t id, const LoginState& s, const LoginDeviceInfo& L) {
    UserCtrl* store = GetUserCtrl();
    const bool levelQuery = L[kLoginCapabilities + kAbilityCapability] & kAbilityCapabilityBit;
    std::uint32_t n = 0;
    if (levelQuery) {
        std::uint8_t reply[kAbilityLevelReply] = {};
        if (SimpleCommandToDvr(id, kCmdAbilityLevel, nullptr, 0, 0, reply, sizeof reply, &n) != 0 ||
            n != kAbilityLevelReply)
            return kLevelDefault;
        store->SetAbilityBlock(id, reply + kAbilityBlockAt);
        return reply[kAbilityLevelAt];
    }
    if (s.deviceVersion < kVersionNewLogin) return kLevelDefault;
    std::uint8_t reply[kAbilityQueryReply] = {};
    const int rc = SimpleCommandToDvr(id, kCmdAbilityQuery, nullptr, 0, 0, reply, sizeof reply, &n);
    return rc == 0 && n == kAbilityQueryReply ? kLevelQueried : kLevelDefault;
}

}  // namespace

bool ResolveAddressText(const char* text, std::size_t longest, std::string& out) {
    out.clear();
    if (!text || strnlen(text, longest + 1) > longest) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string given(text);
    if (!IsHostName(given)) {
        out = given;
        return true;
    }
    ZRT_ADDRINFO_T* list = nullptr;
    if (ZRT_GetAddrInfo(text, nullptr, nullptr, &list) != 0 || !list) return Fail(DUZ_AZU_ERR_PARAMETER);
    for (ZRT_ADDRINFO_T* node = list; node; node = node->pNext) {
        char buffer[ZRT_ADDR_TEXT_MAX + 1] = {};
        if (ZRT_GetAddrString(&node->struAddr, buffer, sizeof buffer) && std::strcmp(buffer, "::1") != 0) {
            out = buffer;
            break;
        }
    }
    if (ZRT_FreeAddrInfo(list) != 0) return Fail(DUZ_AZU_ERR_RESOURCES);
    return true;
}

std::int32_t LoginUser(const char* address, std::uint16_t port, const char* user, const char* password,
                       DUZ_AZU_DEVICEINFO_V30* info) {
    std::string text;
    if (!user || !password || !ResolveAddressText(address, kLongestAddressText, text))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (text.empty() || text[0] == '0') return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const bool ipv6 = text.find(':') != std::string::npos;
    if (!ipv6 && text.size() > kLongestIPv4Text) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    LoginState state;
    if (ZRT_MakeAddrByString(ipv6 ? ZRT_AF_INET6 : ZRT_AF_INET, text.c_str(), port, &state.deviceAddr) != 0)
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    state.credentials.Set(user, password);

    LoginResult result;
    if (LoginDevice(state.deviceAddr, state.credentials.user, state.credentials.password, result) != 0) {
        const std::uint32_t error = SdkGetLastError();
        if ((error == kStatusBadCredentials || error == kStatusLocked) && info && result.info[kLoginLocked])
            FillLockInfo(result.info, *info);
        return -1;
    }
    const ZRT_ADDR_T addr = state.deviceAddr;
    const Credentials credentials = state.credentials;
    state = result.state;
    state.deviceAddr = addr;
    state.credentials = credentials;

    std::int32_t id = -1;
    if (GetUserCtrl()->AddUser(state, &id) != 0) {
        const CKeepLastError keep;
        LogoffDeviceUser(addr, state.deviceUserId, state.deviceVersion);
        return -1;
    }
    const std::uint8_t level = QueryAbilityLevel(id, state, result.info);
    GetUserCtrl()->SetDevInfoByte56(id, level);
    if (info) FillPublicInfo(result.info, state, level, *info);
    SdkSetLastError(0);
    SDK_LOG_DBG("[%s:%d] out loginv30 useid[%d]", text.c_str(), port, id);
    return id;
}

bool LogoutUser(std::int32_t id, UserLinks links) {
    UserCtrl* store = GetUserCtrl();
    if (store->CheckUserIndex(id) != 0) return false;
    if (links == UserLinks::kClose) {
        SDK_LOG_DBG("[%d] Logout_v30 in CallRigisteredFuncCloseUIDLink", id);
        if (CallRegisteredFuncCloseUIDLink(&id) != 0) return false;
    }
    SDK_LOG_DBG("[%d] Logout in LogoffDevice", id);
    LogoffDevice(id);
    if (store->RemoveUser(id) != 0) return false;
    SdkSetLastError(0);
    return true;
}

void FillSdkAbility(DUZ_AZU_SDKABILITY& ability) {
    constexpr DWORD kMaxVoiceBroadcasts = 100;
    constexpr DWORD kMaxListenServers = 10;
    DWORD* words[] = {&ability.dwUsers,         &ability.dwLiveViews,      &ability.dwPlaybacks,
                      &ability.dwAlarmChannels, &ability.dwDiskFormats,    &ability.dwFileSearches,
                      &ability.dwLogSearches,   &ability.dwSerialChannels, &ability.dwUpgrades,
                      &ability.dwVoiceTalks};
    for (DWORD* w : words) *w = kMaxUsers;
    ability.dwVoiceBroadcasts = kMaxVoiceBroadcasts;
    ability.dwListenServers = kMaxListenServers;
}

void FillSdkState(DUZ_AZU_SDKSTATE& state) {
    std::memset(&state, 0, sizeof state);
    UserCtrl* s = GetUserCtrl();
    state.dwUsers = s->GetUserCount();
    state.dwLiveViews = s->GetLinkTotal(LinkKind::kPreview);
    state.dwPlaybacks = s->GetLinkTotal(LinkKind::kPlayBack);
    state.dwAlarmChannels = s->GetLinkTotal(LinkKind::kAlarm);
    state.dwDiskFormats = s->GetLinkTotal(LinkKind::kFormat);
    state.dwFileSearches = s->GetLinkTotal(LinkKind::kFileSearch);
    state.dwLogSearches = s->GetLinkTotal(LinkKind::kLogSearch);
    state.dwSerialChannels = s->GetLinkTotal(LinkKind::kSerial);
    state.dwUpgrades = s->GetLinkTotal(LinkKind::kUpgrade);
    state.dwVoiceTalks = s->GetLinkTotal(LinkKind::kVoiceTalk);
    state.dwVoiceBroadcasts = s->GetLinkTotal(LinkKind::kVoiceCast);
    state.dwListenServers = s->GetLinkTotal(LinkKind::kListen);
    state.dwEmailTests = s->GetLinkTotal(LinkKind::kEmailTest);
    state.dwBackups = s->GetLinkTotal(LinkKind::kBackup);
    state.dwInquestUploads = s->GetLinkTotal(LinkKind::kInquest);
    state.dwLogLinesDropped = SdkLogDroppedLines();
}
