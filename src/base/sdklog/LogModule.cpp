#include "LogModule.h"

#include <SdkSettings.h>
#include <zrt/ZrtFile.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSystem.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kLevelNames[] = {"INF", "DBG", "ERR"};
constexpr std::uint32_t kWriterStack = 1024 * 1024;
constexpr std::uint32_t kAutoDeleteFiles = 100;
constexpr std::uint32_t kRuntimeDebuggerOutput = 1;
constexpr std::uint32_t kRuntimeFileOutput = 2;
constexpr std::int32_t kRuntimeThreshold = 3;

const char* LevelName(std::int32_t level) {
    return level >= 0 && level <= 2 ? kLevelNames[level] : "UNK";
}

// Formats "[date time.ms][LVL] message\r\n"; the length with the NUL, or 0 when it does not fit.
std::uint32_t FormatLine(char* out, std::uint32_t size, std::int32_t level, const char* format,
                         va_list args) {
    const ZRT_TIME_T now = ZRT_TimeNow();
    ZRT_TIME_FIELDS_T t{};
    ZRT_TimeToFieldsLocal(now, &t);
    const int head = std::snprintf(
        out, size, "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] ", static_cast<unsigned>(t.tm.tm_year + 1900),
        static_cast<unsigned>(t.tm.tm_mon + 1), static_cast<unsigned>(t.tm.tm_mday),
        static_cast<unsigned>(t.tm.tm_hour), static_cast<unsigned>(t.tm.tm_min),
        static_cast<unsigned>(t.tm.tm_sec), static_cast<unsigned>(t.tm_usec / 1000), LevelName(level));
    if (head < 0 || static_cast<std::uint32_t>(head) >= size) return 0;
    const int body = std::vsnprintf(out + head, size - head, format, args);
    if (body < 0) return 0;
    const std::uint64_t text = std::uint64_t(head) + std::uint64_t(body);
    if (text + 3 > size) return 0;  // CR, LF and NUL must fit; a long line is dropped whole
    out[text] = '\r';
    out[text + 1] = '\n';
    out[text + 2] = '\0';
    return static_cast<std::uint32_t>(text + 3);
}

std::uint32_t FormatNotice(char* out, std::uint32_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::uint32_t length = FormatLine(out, size, kLogErr, format, args);
    va_end(args);
    return length;
}

}  // namespace

// The runtime's switch of the log outputs; its last stop passes 0, which ends the log for good.
int RuntimeLogOutput(std::uint32_t flags, const char* directory) {
    LogModule& log = GetLogModule();
    if (flags == 0) {
        log.DisableOutput(kLogDebugger);
        log.DisableOutput(kLogFile);
        return log.Stop(true);
    }
    if (flags & kRuntimeDebuggerOutput) log.EnableOutput(kLogDebugger, nullptr, 0, true);
    if (flags & kRuntimeFileOutput) log.EnableOutput(kLogFile, directory, 0, true);
    return log.SetLevel(kRuntimeThreshold);
}

LogModule& GetLogModule() {
    static LogModule* const instance = [] {
        ZRT_SetLogOutputHook(&RuntimeLogOutput);
        return new LogModule;
    }();
    return *instance;
}

LogModule::LogModule(std::uint32_t stagingSize) : m_stagingSize(stagingSize) {}

LogModule::~LogModule() {
    StopWriter();
}

int LogModule::Write(std::int32_t level, const char* sourceFile, std::int32_t, const char* format,
                     va_list args) {
    if (!sourceFile || !format) return kBadArgument;
    if (level < m_threshold.load()) return kBelowThreshold;
    if (!m_console && !m_debugger && !m_file) return kNoOutput;
    if (!m_running) {
        const int started = Start();
        if (started != 0) return started;
    }
    char line[kLineBuffer];
    const std::uint32_t length = FormatLine(line, sizeof line, level, format, args);
    if (length == 0) return kLineTooLong;
    return PushCounted(line, length);
}

int LogModule::PushCounted(const char* text, std::uint32_t length) {
    if (const std::uint32_t dropped = m_unreported.exchange(0)) {
        char notice[kNoticeBuffer];
        const std::uint32_t noticeLength =
            FormatNotice(notice, sizeof notice, "%u log lines dropped", dropped);
        if (PushLine(notice, noticeLength) != kQueued) m_unreported += dropped;
    }
    const int result = PushLine(text, length);
    if (result == kStagingFull) {
        ++m_unreported;
        ++m_droppedTotal;
    }
    return result;
}

int LogModule::SetLevel(std::int32_t threshold) {
    m_threshold = threshold;
    return 0;
}

int LogModule::EnableOutput(std::int32_t output, const char* directory, std::uint32_t sizeLimit,
                            bool autoDelete) {
    switch (output) {
    case kLogConsole:
        m_console = true;
        return 0;
    case kLogDebugger:
        ZRT_SetDebugOutput(1);
        m_debugger = true;
        return 0;
    case kLogFile:
        return SetFileOutput(true, directory, sizeLimit, autoDelete);
    default:
        return kBadArgument;
    }
}

int LogModule::DisableOutput(std::int32_t output) {
    switch (output) {
    case kLogConsole:
        m_console = false;
        break;
    case kLogDebugger:
        m_debugger = false;
        break;
    case kLogFile:
        SetFileOutput(false, nullptr, 0, true);
        break;
    default:
        return kBadArgument;
    }
    if (!m_console && !m_debugger && !m_file) StopWriter();
    return 0;
}

int LogModule::Stop(bool forGood) {
    if (forGood) m_stoppedForGood = true;
    StopWriter();
    return 0;
}

int LogModule::Start() {
    // A stop in progress owns the writer; lines meanwhile are dropped rather than waiting.
    if (m_lifecycleLock.TryLock() != 0) return kNotRunning;
    CZrtLockGuard lifecycle(&m_lifecycleLock);
    m_lifecycleLock.Unlock();
    CZrtLockGuard guard(&m_moduleLock);
    if (m_running) return 0;
    if (m_stoppedForGood) return kNotRunning;
    {
        CZrtLockGuard queue(&m_queueLock);
        if (!m_staging) {
            m_staging.reset(new (std::nothrow) char[m_stagingSize]);
            if (!m_staging) return kStartFailed;
        }
        m_writePos = 0;
        m_queue.clear();
        m_stopping = false;
    }
    if (m_writer.Create(WriterThread, this, kWriterStack) != 0) return kStartFailed;
    m_running = true;
    return 0;
}

// Lets the writer drain the queue, joins it with no lock held, and only then frees the area.
void LogModule::StopWriter() {
    CZrtLockGuard lifecycle(&m_lifecycleLock);
    {
        CZrtLockGuard guard(&m_moduleLock);
        if (!m_running) return;
        m_running = false;
        CZrtLockGuard queue(&m_queueLock);
        m_stopping = true;
    }
    m_wake.Post();
    m_writer.Join();
    CZrtLockGuard guard(&m_moduleLock);
    if (m_file) SetFileOutput(false, nullptr, 0, true);
    CZrtLockGuard queue(&m_queueLock);
    m_queue.clear();
    m_staging.reset();
}

int LogModule::PushLine(const char* text, std::uint32_t length) {
    CZrtLockGuard guard(&m_queueLock);
    if (!m_staging || m_stopping) return kNotRunning;
    std::uint32_t at = m_writePos;
    if (!m_queue.empty()) {
        // Queued lines occupy [oldest, writePos), possibly wrapped; a line is never split.
        const std::uint32_t oldest = m_queue.front().offset;
        if (at == oldest) return kStagingFull;
        if (at > oldest) {
            if (m_stagingSize - at < length) {
                if (length > oldest) return kStagingFull;
                at = 0;
            }
        } else if (oldest - at < length) {
            return kStagingFull;
        }
    } else if (m_stagingSize - at < length) {
        at = 0;
    }
    std::memcpy(m_staging.get() + at, text, length);
    const bool wasEmpty = m_queue.empty();
    try {
        m_queue.push_back({at, length});
    } catch (const std::bad_alloc&) {
        return kStagingFull;
    }
    m_writePos = at + length;
    if (wasEmpty) m_wake.Post();
    return kQueued;
}

std::uint32_t LogModule::WriterThread(void* self) {
    static_cast<LogModule*>(self)->WriterLoop();
    return 0;
}

// Writes lines in order; a line's space is given back only after it has been written.
void LogModule::WriterLoop() {
    for (;;) {
        QueuedLine line{};
        {
            CZrtLockGuard guard(&m_queueLock);
            if (m_queue.empty()) {
                if (m_stopping) return;
                guard.Release();
                m_wake.Wait();
                continue;
            }
            if (m_held && !m_stopping) {
                guard.Release();
                m_wake.Wait();
                continue;
            }
            line = m_queue.front();
        }
        Emit(m_staging.get() + line.offset, line.length);
        CZrtLockGuard guard(&m_queueLock);
        m_queue.pop_front();
    }
}

void LogModule::Emit(const char* text, std::uint32_t length) {
    if (m_console) {
        std::fwrite(text, 1, length - 1, stdout);
        std::fflush(stdout);
    }
    if (m_debugger) ZRT_OutputDebugString(text);
    if (m_file) WriteFile(text, length - 1);
}

void LogModule::HoldWriter(bool hold) {
    m_held = hold;
    if (!hold) m_wake.Post();
}

std::string LogModule::Directory() {
    CZrtLockGuard guard(&m_moduleLock);
    return m_directory;
}

int LogModule::SetFileOutput(bool on, const char* directory, std::uint32_t sizeLimit, bool autoDelete) {
    CZrtLockGuard guard(&m_moduleLock);
    if (!on) {
        m_file = false;
        CloseFile();
        m_directory.clear();
        m_sizeLimit = 0;
        m_autoDelete = true;
        return 0;
    }
    if (directory && std::strlen(directory) > kDirectoryLongest) {
        m_autoDelete = autoDelete;
        return kBadArgument;
    }
    if (directory && *directory) {
        std::string dir(directory);
        std::replace(dir.begin(), dir.end(), '\\', '/');
        if (dir.back() != '/') dir += '/';
        if (dir != m_directory) m_directoryChanged = true;
        m_directory = dir;
    } else {
        m_directory = kDefaultLogDirectory;
    }
    m_sizeLimit = sizeLimit ? sizeLimit : kDefaultFileLimit;
    ZRT_MakeDir(m_directory.c_str());
    m_autoDelete = autoDelete;
    m_file = true;
    return 0;
}

std::string LogModule::FileName(std::uint32_t number, bool writing) const {
    return m_directory + "ZentSdkLog_" + std::to_string(number) + (writing ? "_W" : "") + ".log";
}

void LogModule::CloseFile() {
    if (m_logFile == ZRT_INVALID_FILE) return;
    ZRT_CloseFile(m_logFile);
    m_logFile = ZRT_INVALID_FILE;
}

int LogModule::WriteFile(const char* text, std::uint32_t length) {
    CZrtLockGuard guard(&m_moduleLock);
    if (!m_file) return 0;
    const bool open = m_logFile != ZRT_INVALID_FILE;
    if (open && m_directoryChanged) {
        CloseFile();  // under its current name, in the old folder
        m_fileCounter = 0;
    } else if (open && m_fileSize + length > m_sizeLimit) {
        CloseFile();
        if (m_autoDelete) {
            const std::string finished = FileName(m_fileCounter + 1, false);
            ZRT_DeleteFile(finished.c_str());
            ZRT_MoveFile(FileName(m_fileCounter + 1, true).c_str(), finished.c_str());
            m_fileCounter = (m_fileCounter + 1) % kAutoDeleteFiles;
            if (m_fileCounter == 0) m_fileCounter = 1;
        } else {
            ++m_fileCounter;
        }
    }
    if (m_logFile == ZRT_INVALID_FILE) {
        if (m_directoryChanged) m_fileCounter = 0;
        ZRT_DeleteFile(FileName(m_fileCounter + 1, false).c_str());
        m_logFile = ZRT_OpenFile(FileName(m_fileCounter + 1, true).c_str(),
                                 ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
        if (m_logFile == ZRT_INVALID_FILE) return kFileFailed;
        m_fileSize = 0;
        m_directoryChanged = false;
    }
    std::uint32_t done = 0;
    ZRT_WriteFile(m_logFile, text, length, &done);
    m_fileSize += done;
    return 0;
}

int SdkLogWrite(std::int32_t level, const char* sourceFile, std::int32_t line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = GetLogModule().Write(level, sourceFile, line, format, args);
    va_end(args);
    return result;
}

int SdkLogSetLevel(std::int32_t threshold) {
    return GetLogModule().SetLevel(threshold);
}

int SdkLogEnableOutput(std::int32_t output, const char* directory, std::uint32_t sizeLimit,
                       std::int32_t autoDelete) {
    return GetLogModule().EnableOutput(output, directory, sizeLimit, autoDelete != 0);
}

int SdkLogDisableOutput(std::int32_t output) {
    return GetLogModule().DisableOutput(output);
}

std::uint32_t SdkLogDroppedLines() {
    return GetLogModule().DroppedLines();
}

int SdkLogStop(std::uint8_t flag) {
    return GetLogModule().Stop(flag != 0);
}
