// Firmware upgrade of a device or of an adapter behind it: the session streams the upgrade file
// on its link from a send thread of its own and follows the device's status frames.
#pragma once

#include "PacedSession.h"

#include <BaseEngine.h>

#include <atomic>
#include <cstdint>

// Upgrade states.
constexpr std::int32_t kUpgradeNotStarted = -1;
constexpr std::int32_t kUpgradeSucceeded = 1;
constexpr std::int32_t kUpgradeRunning = 2;
constexpr std::int32_t kUpgradeFailed = 3;
constexpr std::int32_t kUpgradeLinkFailed = 4;
constexpr std::int32_t kUpgradeLanguage = 5;

enum class UpgradeTarget : std::uint32_t { Device = 0, Adapter = 1 };

class CNetUpgradeSession final : public CBaseSession,
                                 public CPacedSession,
                                 public CPooled<CNetUpgradeSession, 4, 512> {
public:
    CNetUpgradeSession() = default;
    ~CNetUpgradeSession() override;

    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override { return StopPaced(); }
    int FiniSession() override { return 0; }

    bool InitSession(std::int32_t index);
    // 0, or -1 with the last error.
    int Start(std::int32_t userId, UpgradeTarget target, const char* fileName);

    std::int32_t State() const { return m_state.Value(); }
    std::uint32_t Progress() const { return m_progress.load(); }
    std::uint32_t Step() const { return m_step.load(); }
    std::uint32_t StepProgress() const { return m_stepProgress.load(); }

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void End(std::int32_t state);
    void SendThread() override;

    std::uint32_t m_command = 0;
    CTaskState m_state{kUpgradeNotStarted};
    std::atomic<std::uint32_t> m_progress{0};
    std::atomic<std::uint32_t> m_step{0};
    std::atomic<std::uint32_t> m_stepProgress{0};
};

class CNetUpgradeEngine : public CBaseModule<CNetUpgradeSession, kModuleUpgrade, CNetUpgradeSession, 512> {
public:
    // The handle, or -1 with the last error (17 without a file name).
    static int StartUpgrade(std::int32_t userId, UpgradeTarget target, const char* fileName,
                            std::int32_t* handle);
    // Stops the upgrade of a handle; 0, or -1 with the last error.
    static int CloseUpgrade(std::int32_t handle);
};
