// Disk format: the session asks the device to format one disk and then only listens; its link
// callback keeps the disk being formatted, the progress and the state. A failure is also
// reported as an exception, once.
#pragma once

#include <LinkSession.h>

#include <BaseEngine.h>

#include <atomic>
#include <cstdint>

constexpr std::int32_t kFormatNotStarted = -1;
constexpr std::int32_t kFormatRunning = 0;
constexpr std::int32_t kFormatFinished = 1;
constexpr std::int32_t kFormatFailed = 2;

class CNetFormatSession final : public CBaseSession,
                                public CLinkSession,
                                public CPooled<CNetFormatSession, 8, 512> {
public:
    ~CNetFormatSession() override { Stop(); }
    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override;
    int FiniSession() override { return 0; }

    bool InitSession(std::int32_t index) {
        Bind(index, -1);
        return true;
    }
    int Start(std::int32_t userId, std::uint32_t disk);

    struct Progress {
        std::uint32_t disk;
        std::uint32_t position;
        std::int32_t state;
    };
    Progress Read() const { return {m_currentDisk.load(), m_progress.load(), m_state.Value()}; }

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void Fail();

    std::uint32_t m_disk = 0xFFFFFFFFu;
    std::atomic<std::uint32_t> m_currentDisk{0xFFFFFFFFu};
    std::atomic<std::uint32_t> m_progress{0};
    CTaskState m_state{kFormatNotStarted};
};

class CNetFormatEngine : public CBaseModule<CNetFormatSession, kModuleFormat, CNetFormatSession, 512> {
public:
    static int StartFormat(std::int32_t userId, std::uint32_t disk, std::int32_t* handle);
    static int GetFormatProgress(std::int32_t handle, std::uint32_t* disk, std::uint32_t* position,
                                 std::int32_t* state);
};
