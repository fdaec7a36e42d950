#include "LogSettings.h"

#include "GlobalCtrl.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {

constexpr std::uint32_t kLogLevelOff = 0;
constexpr std::uint32_t kLogLevelAll = 3;
constexpr std::size_t kLongestDirectory = 256;
constexpr std::uint32_t kLogTargetConsole = 1;
constexpr std::uint32_t kLogTargetDebugger = 2;

}  // namespace

bool SetLogPrint(bool on) {
    if (on)
        SdkLogEnableOutput(kLogDebugger, nullptr, 0, 1);
    else
        SdkLogDisableOutput(kLogDebugger);
    return true;
}

bool SetLogToFile(std::uint32_t level, const char* directory, bool autoDelete) {
    if (level > kLogLevelAll) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (directory && std::strlen(directory) > kLongestDirectory) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (level != kLogLevelOff) SdkLogSetLevel(static_cast<std::int32_t>(kLogLevelAll - level));
    SetLogPrint(level != kLogLevelOff);
    // The debugger switch succeeded: what the file output leaves is its own.
    SdkSetLastError(DUZ_AZU_NOERROR);
    if (level == kLogLevelOff) return SdkLogDisableOutput(kLogFile) == 0;
    return SdkLogEnableOutput(kLogFile, directory, 0, autoDelete ? 1 : 0) == 0;
}

bool SetLogPrintAction(std::uint32_t level, std::uint32_t target, bool on) {
    if (level <= static_cast<std::uint32_t>(kLogErr)) SdkLogSetLevel(static_cast<std::int32_t>(level));
    const std::int32_t output = target == kLogTargetConsole    ? kLogConsole
                                : target == kLogTargetDebugger ? kLogDebugger
                                                               : -1;
    if (output < 0) return true;
    if (on)
        SdkLogEnableOutput(output, nullptr, 0, 1);
    else
        SdkLogDisableOutput(output);
    return true;
}
