// The SDK log. Callers format a line and queue it; one writer thread sends queued lines to the
// outputs that are on (console, debugger output, rotating files). A caller never waits for disk.
// No line may carry a password, key or other credential: log names and lengths, never contents.
#pragma once

#include <cstdint>

enum SdkLogLevel : std::int32_t { kLogInf = 0, kLogDbg = 1, kLogErr = 2 };
enum SdkLogOutput : std::int32_t { kLogConsole = 0, kLogDebugger = 1, kLogFile = 2 };

// 0 when queued; negative when dropped (see LogModule::Write).
int SdkLogWrite(std::int32_t level, const char* sourceFile, std::int32_t line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int SdkLogSetLevel(std::int32_t threshold);
int SdkLogEnableOutput(std::int32_t output, const char* directory, std::uint32_t sizeLimit,
                       std::int32_t autoDelete);
int SdkLogDisableOutput(std::int32_t output);
// Stops the writer after it has written every queued line; flag 1 stops the log for good.
int SdkLogStop(std::uint8_t flag);
// Lines dropped since the process started because the writer's queue was full; the next line
// queued after a drop is a notice "%u log lines dropped" with the count since the last notice.
std::uint32_t SdkLogDroppedLines();

#define SDK_LOG_INF(...) SdkLogWrite(kLogInf, __FILE__, __LINE__, __VA_ARGS__)
#define SDK_LOG_DBG(...) SdkLogWrite(kLogDbg, __FILE__, __LINE__, __VA_ARGS__)
#define SDK_LOG_ERR(...) SdkLogWrite(kLogErr, __FILE__, __LINE__, __VA_ARGS__)
