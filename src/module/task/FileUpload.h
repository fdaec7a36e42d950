// Upload of a local file to a device: the inquest recorder's file and the typed uploads share
// one session. It opens a link made for the inquest upload, announces the file with the upload's
// own command, streams it from a send thread in packets that each carry their data length, and
// follows the device's status frames on the same link.
#pragma once

#include "PacedSession.h"

#include <BaseEngine.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

#include <atomic>
#include <cstdint>

// The upload commands.
constexpr std::uint32_t kCmdInquestUpload = 0x30D09;
constexpr std::uint32_t kCmdUploadSizeOnly = 0x11631B;
constexpr std::uint32_t kCmdUploadNamed = 0x1000FB;
constexpr std::uint32_t kCmdUploadSecured = 0x1130E4;

// The security block of the secured upload, in both forms.
constexpr std::uint32_t kUploadSecurityBytes = 260;

class CFileUploadSession final : public CBaseSession,
                                 public CPacedSession,
                                 public CPooled<CFileUploadSession, 4, 512> {
public:
    CFileUploadSession() = default;
    ~CFileUploadSession() override;

    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override { return StopPaced(); }
    int FiniSession() override { return 0; }

    bool InitSession(std::int32_t index);
    // 0, or -1 with the last error. security is read for kCmdUploadSecured only.
    int Start(std::int32_t userId, const char* fileName, std::uint32_t command, const void* security,
              std::uint32_t securitySize);

    std::int32_t State() const { return m_state.Value(); }
    std::uint32_t Progress() const { return m_progress.load(); }

private:
    // The name and the start's body; false with the last error.
    bool MakeBody(const char* fileName, const void* security, std::uint32_t securitySize,
                  std::vector<std::uint8_t>& body);
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void End(std::int32_t state);
    void SendThread() override;

    std::uint32_t m_command = 0;
    CTaskState m_state{DUZ_AZU_UPLOAD_NOT_STARTED};
    // Written by the send thread only.
    std::atomic<std::uint32_t> m_progress{0};
};

class CFileUploadEngine
    : public CBaseModule<CFileUploadSession, kModuleInquestUpload, CFileUploadSession, 512> {
public:
    // The handle, or -1 with the last error.
    static int StartUpload(std::int32_t userId, const char* fileName, std::uint32_t command,
                           const void* security, std::uint32_t securitySize, std::int32_t* handle);
    // The session's command for a type of DUZ_AZU_UploadFile; 0 for a type without one.
    static std::uint32_t CommandOfType(std::uint32_t type);
    // Stops and frees the handle; closeLine (one %d, the handle) is logged on success.
    static int CloseUpload(std::int32_t handle, const char* closeLine);
};

// The state a frame of the upload link gives: DUZ_AZU_UPLOAD_RUNNING for the device's request of
// the next packet, else the final state of the device's status. False for a frame too short to
// hold its status (a receive error).
bool ReadFileUploadFrame(const std::uint8_t* buffer, std::uint32_t length, std::int32_t& state);

// The security block's device form: false when the caller's block does not open with its size.
bool ConvertUploadSecurity(const std::uint8_t* sdk, std::uint8_t* device);
