// Version, SDK-wide settings, local addresses, companion-library paths and the log.
#include <zentnetsdk/ZentNetSDKCore.h>

#include <ExportGuard.h>
#include <LogSettings.h>
#include <UserLogin.h>
#include <UserRecord.h>

namespace {

constexpr DWORD kVersionFailure = 0xFFFFFFFFu;
constexpr DWORD kSdkVersion = 0x00040001;  // major << 16 | minor

}  // namespace

DWORD ZENT_CALL DUZ_AZU_GetSDKVersion(void) {
    return ExportCall(kVersionFailure, [] { return kSdkVersion; });
}

DWORD ZENT_CALL DUZ_AZU_GetSDKBuildVersion(void) {
    return ExportCall(kVersionFailure, [] { return GetGlobalCtrl()->GetSDKVersion(); });
}

BOOL ZENT_CALL DUZ_AZU_SetConnectTime(DWORD waitTime, DWORD tryTimes) {
    return ExportBool([&] {
        const std::uint32_t wait = waitTime, tries = tryTimes;
        return GetGlobalCtrl()->SetConnectTime(&wait, &tries) == 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetRecvTimeOut(DWORD timeout, DWORD count) {
    return ExportBool([&] { return GetGlobalCtrl()->SetRecvTimeOut(timeout, count) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_SetReconnect(DWORD interval, BOOL enable) {
    return ExportBool([&] {
        const std::uint32_t on = static_cast<std::uint32_t>(enable), period = interval;
        return GetGlobalCtrl()->SetReconnect(&on, &period) == 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetSocketTimeOut(DWORD sendTimeOut, DWORD recvTimeOut) {
    return ExportBool([&] { return GetGlobalCtrl()->SetSocketTimeOut(sendTimeOut, recvTimeOut) == 0; });
}

BOOL ZENT_CALL DUZ_AZU_GetLocalIP(char ips[16][16], DWORD* count, BOOL* bind) {
    return ExportBool([&] {
        if (!ips) return Fail(DUZ_AZU_ERR_PARAMETER);
        GetGlobalCtrl()->GetLocalIP();  // a failed refresh leaves the last tables
        std::uint32_t n = 0, bound = 0;
        GetGlobalCtrl()->GetIPv4List(ips, &n, &bound);
        if (count) *count = n;
        if (bind) *bind = static_cast<BOOL>(bound);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetValidIP(DWORD index, BOOL bind) {
    return ExportBool([&] {
        const std::uint32_t entry = index, b = static_cast<std::uint32_t>(bind);
        return GetGlobalCtrl()->SetValidIP(&entry, &b) == 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetLocalIPv6(unsigned char ips[16][16], DWORD* count, BOOL* bind) {
    return ExportBool([&] {
        if (!ips) return Fail(DUZ_AZU_ERR_PARAMETER);
        GetGlobalCtrl()->GetLocalIP();
        std::uint32_t n = 0, bound = 0;
        GetGlobalCtrl()->GetIPv6List(ips, &n, &bound);
        if (count) *count = n;
        if (bind) *bind = static_cast<BOOL>(bound);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetValidIPv6(DWORD index, BOOL bind) {
    return ExportBool([&] {
        const std::uint32_t entry = index, b = static_cast<std::uint32_t>(bind);
        return GetGlobalCtrl()->SetValidIPv6(&entry, &b) == 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_LoadAdditionalLib(DWORD libType, const char* path) {
    return ExportBool([&] {
        if (libType >= kTalkLib) return Fail(DUZ_AZU_ERR_PARAMETER);
        return GetGlobalCtrl()->SetLibPath(static_cast<CompanionLib>(libType), path) == 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetSDKAbility(DUZ_AZU_SDKABILITY* ability) {
    return ExportBool([&] {
        if (!ability) return Fail(DUZ_AZU_ERR_PARAMETER);
        FillSdkAbility(*ability);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetSDKState(DUZ_AZU_SDKSTATE* state) {
    return ExportBool([&] {
        if (!state) return Fail(DUZ_AZU_ERR_PARAMETER);
        FillSdkState(*state);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetLogPrint(BOOL on) {
    return ExportBool([&] { return SetLogPrint(on != 0); });
}

BOOL ZENT_CALL DUZ_AZU_SetLogToFile(DWORD level, char* directory, BOOL autoDelete) {
    return ExportBool([&] { return SetLogToFile(level, directory, autoDelete != 0); });
}

BOOL ZENT_CALL DUZ_AZU_SetLogPrintAction(DWORD level, DWORD target, BOOL on, DWORD, DWORD) {
    return ExportBool([&] { return SetLogPrintAction(level, target, on != 0); });
}
