#include "GlobalCtrl.h"

#include <SdkSettings.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtTls.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr std::uint32_t kConnectWaitLeast = 300;
constexpr std::uint32_t kConnectWaitMost = 75000;
constexpr std::uint32_t kRecvTimeOutLeast = 1000;
constexpr std::uint32_t kWaitNormal = 30000;
constexpr std::uint32_t kWaitSlowNetwork = 90000;

static_assert(std::size(kCompanionLibNames) == kCompanionLibCount, "one name a companion library");

// Copies text into a fixed field, always leaving a terminator.
void CopyText(char* field, std::size_t size, const char* text) {
    const std::size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

}  // namespace

GlobalCtrl* GetGlobalCtrl() {
    static GlobalCtrl* const instance = new GlobalCtrl;
    return instance;
}

GlobalCtrl::GlobalCtrl() : m_errorSlot(ZRT_TLS_INVALID) {
    static_assert(sizeof(kDefaultStreamKey) == sizeof(m_streamKey), "the stream key has 16 characters");
    std::memcpy(m_streamKey, kDefaultStreamKey, sizeof m_streamKey);
}

int GlobalCtrl::CheckInit() {
    if (IsInitialised()) return 0;
    SdkSetLastError(DUZ_AZU_ERR_NOT_INITIALISED);
    return -1;
}

std::string GlobalCtrl::GetFileExtension(const char* path) {
    if (!path || !*path) return {};
    const char* dot = std::strrchr(path + 1, '.');
    return dot ? std::string(dot) : std::string(path);
}

void GlobalCtrl::ResetLibPaths() {
    CZrtLockGuard guard(&m_settingsLock);
    for (std::uint32_t i = 0; i < kCompanionLibCount; ++i)
        CopyText(m_libPath[i], kLibPathSize, kCompanionLibNames[i]);
}

int GlobalCtrl::SetLibPath(CompanionLib lib, const char* path) {
    if (lib >= kTalkLib || !path || std::strlen(path) > kLibPathLongest) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    CZrtLockGuard guard(&m_settingsLock);
    CopyText(m_libPath[lib], kLibPathSize, path);
    std::replace(m_libPath[lib], m_libPath[lib] + kLibPathSize, '\\', '/');
    return 0;
}

std::string GlobalCtrl::GetLibPath(CompanionLib lib) {
    if (lib >= kCompanionLibCount) return {};
    CZrtLockGuard guard(&m_settingsLock);
    return m_libPath[lib];
}

int GlobalCtrl::SetReconnect(const std::uint32_t* enable, const std::uint32_t* interval) {
    if (enable) m_reconnectEnable = *enable;
    if (interval) m_reconnectInterval = *interval;
    return 0;
}

int GlobalCtrl::GetReconnect(std::uint32_t* enable, std::uint32_t* interval) {
    if (enable) *enable = m_reconnectEnable;
    if (interval) *interval = m_reconnectInterval;
    return 0;
}

int GlobalCtrl::SetConnectTime(const std::uint32_t* wait, const std::uint32_t* tries) {
    if (wait) m_connectWait = std::clamp(*wait, kConnectWaitLeast, kConnectWaitMost);
    if (tries) m_connectTries = *tries;
    return 0;
}

int GlobalCtrl::GetConnectTime(std::uint32_t* wait, std::uint32_t* tries) {
    if (wait) *wait = m_connectWait;
    if (tries) *tries = m_connectTries;
    return 0;
}

int GlobalCtrl::SetRecvTimeOut(std::uint32_t timeout, std::uint32_t count) {
    if (timeout < kRecvTimeOutLeast || count == 0) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    m_recvTimeOut = timeout;
    m_recvTimeOutCount = count;
    return 0;
}

int GlobalCtrl::GetRecvTimeOutEx(std::uint32_t* timeout, std::uint32_t* count) {
    if (timeout) *timeout = m_recvTimeOut;
    if (count) *count = m_recvTimeOutCount;
    return 0;
}

int GlobalCtrl::SetCapturePictureMode(std::uint32_t mode) {
    m_captureMode = mode;
    return 0;
}

int GlobalCtrl::GetCapturePictureMode(std::uint32_t* out) {
    if (out) *out = m_captureMode;
    return 0;
}

int GlobalCtrl::SetReversePlayFluency(std::uint32_t value) {
    m_reverseFluency = std::clamp<std::uint32_t>(value, 1, 2);
    return 0;
}

int GlobalCtrl::SetNetworkEnvironment(std::uint32_t value) {
    m_networkEnvironment = static_cast<std::int32_t>(value);
    return 0;
}

int GlobalCtrl::GetNetworkEnvironment(std::uint32_t* out) {
    if (out) *out = static_cast<std::uint32_t>(m_networkEnvironment.load());
    return 0;
}

std::uint32_t GlobalCtrl::GetCommandClassWord(std::uint32_t /*command*/) const {
    return 0;
}

std::uint32_t GlobalCtrl::GetWaitTimeByEnvironment() const {
    return IsWideArea() ? kWaitSlowNetwork : kWaitNormal;
}

int GlobalCtrl::EnableRelogon(std::uint32_t value) {
    m_relogon = static_cast<std::int32_t>(value);
    return 0;
}

int GlobalCtrl::SetShowMode(std::uint32_t first, std::uint32_t second) {
    m_showMode[0] = first;
    m_showMode[1] = second;
    return 0;
}

int GlobalCtrl::GetShowMode(std::uint32_t* first, std::uint32_t* second) {
    if (first) *first = m_showMode[0];
    if (second) *second = m_showMode[1];
    return 0;
}

int GlobalCtrl::SetAudioMode(std::uint32_t value) {
    m_audioMode = static_cast<std::int32_t>(value);
    return 0;
}

int GlobalCtrl::SetSocketTimeOut(std::uint32_t send, std::uint32_t receive) {
    m_socketSendTimeOut = send;
    m_socketRecvTimeOut = receive;
    return 0;
}

std::uint32_t GlobalCtrl::GetSocketTimeOut(std::uint32_t* send, std::uint32_t* receive) {
    if (send) *send = m_socketSendTimeOut;
    if (receive) *receive = m_socketRecvTimeOut;
    return m_socketRecvTimeOut;
}

const char* GlobalCtrl::GetDeviceTypeName(std::uint32_t /*code*/) {
    // Model names are not shipped; every code reads as the table's first row.
    return "UNKNOWN TYPE";
}
