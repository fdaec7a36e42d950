// The log module behind SdkLog.h. One process-wide object (GetLogModule); tests build their own.
#pragma once

#include "SdkLog.h"

#include <zrt/ZrtFile.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class LogModule {
public:
    static constexpr std::uint32_t kStagingSize = 0x200000;
    static constexpr std::uint32_t kLineBuffer = 10240;
    static constexpr std::uint32_t kNoticeBuffer = 128;
    static constexpr std::uint32_t kDefaultFileLimit = 0x200000;
    static constexpr std::uint32_t kDirectoryLongest = 256;

    enum Result : int {
        kQueued = 0,
        kStartFailed = -1,
        kNotRunning = -2,
        kBelowThreshold = -3,
        kStagingFull = -4,
        kNoOutput = -5,
        kBadArgument = -6,
        kLineTooLong = -7,
        kFileFailed = -8,
    };

    explicit LogModule(std::uint32_t stagingSize = kStagingSize);
    // Stops the writer and waits for it; the process-wide object is never destroyed.
    ~LogModule();
    LogModule(const LogModule&) = delete;
    LogModule& operator=(const LogModule&) = delete;

    int Write(std::int32_t level, const char* sourceFile, std::int32_t line, const char* format,
              va_list args);
    int SetLevel(std::int32_t threshold);
    int EnableOutput(std::int32_t output, const char* directory, std::uint32_t sizeLimit, bool autoDelete);
    int DisableOutput(std::int32_t output);
    int Stop(bool forGood);

    bool IsRunning() const { return m_running.load(); }
    // Lines dropped because the writer's queue was full, since the process started.
    std::uint32_t DroppedLines() const { return m_droppedTotal.load(); }
    std::string Directory();
    // Makes the writer leave queued lines where they are until released (a stop still drains
    // them), so that a full queue can be shown.
    void HoldWriter(bool hold);

private:
    struct QueuedLine {
        std::uint32_t offset;
        std::uint32_t length;  // with the terminating NUL
    };

    int Start();
    void StopWriter();
    int PushLine(const char* text, std::uint32_t length);
    // Queues the line, after a notice of the lines dropped since the last one when there are any.
    int PushCounted(const char* text, std::uint32_t length);
    int SetFileOutput(bool on, const char* directory, std::uint32_t sizeLimit, bool autoDelete);
    int WriteFile(const char* text, std::uint32_t length);
    void CloseFile();
    std::string FileName(std::uint32_t number, bool writing) const;
    static std::uint32_t WriterThread(void* self);
    void WriterLoop();
    void Emit(const char* text, std::uint32_t length);

    std::atomic<bool> m_running{false};
    std::atomic<std::int32_t> m_threshold{0};
    CZrtMutex m_lifecycleLock;  // held through a whole stop, writer join included; never by the writer
    CZrtMutex m_moduleLock;     // start, stop, file settings and file writes
    std::atomic<bool> m_stoppedForGood{false};
    std::atomic<bool> m_console{false};
    std::atomic<bool> m_debugger{false};
    std::atomic<bool> m_file{false};
    CZrtThread m_writer;
    CZrtSem m_wake{0, ZRT_SEM_MAX_COUNT};
    bool m_stopping = false;  // under the queue lock

    CZrtMutex m_queueLock;
    const std::uint32_t m_stagingSize;
    std::atomic<bool> m_held{false};
    std::unique_ptr<char[]> m_staging;
    std::uint32_t m_writePos = 0;
    std::deque<QueuedLine> m_queue;
    std::atomic<std::uint32_t> m_droppedTotal{0};
    std::atomic<std::uint32_t> m_unreported{0};  // dropped since the last notice

    ZRT_FILE_T m_logFile = ZRT_INVALID_FILE;
    std::uint64_t m_fileSize = 0;
    std::uint32_t m_fileCounter = 0;
    bool m_autoDelete = true;
    std::uint32_t m_sizeLimit = 0;
    std::string m_directory;
    bool m_directoryChanged = false;
};

LogModule& GetLogModule();
