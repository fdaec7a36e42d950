// Download of a device file into a local file. The session opens a link with the command of the
// download type and then only listens: the device sends the length, the data, heartbeats and a
// final status, which the link callback writes and turns into the state. No thread of its own.
#pragma once

#include <LinkSession.h>

#include <BaseEngine.h>
#include <UserView.h>
#include <zrt/ZrtFile.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// Download states.
constexpr std::int32_t kDownloadStarting = 0;
constexpr std::int32_t kDownloadFinished = 1;
constexpr std::int32_t kDownloadRunning = 2;
constexpr std::int32_t kDownloadFailed = 3;
constexpr std::int32_t kDownloadUnknownStatus = 4;
constexpr std::int32_t kDownloadNoStorage = 153;  // type 99 only

// One frame of the download link as the session reads it: its code, the bytes for the file
// (code 20) and the word of a length frame (23) or, for type 99, of a progress frame (0xFFEE).
struct DownloadFrame {
    std::uint32_t code = 0;
    zrt::ByteSpan data;
    std::uint32_t word = 0;
};
// False for a piece too short for its code (a receive error). Everything read lies in the piece.
bool ReadDownloadFrame(const std::uint8_t* piece, std::uint32_t length, std::uint32_t type,
                       DownloadFrame& out);

// The longest local file name a download takes.
constexpr std::size_t kDownloadNameMost = 256;

class CDownloadSession final : public CBaseSession,
                               public CLinkSession,
                               public CPooled<CDownloadSession, 4, 512> {
public:
    CDownloadSession() = default;
    ~CDownloadSession() override;

    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override;
    int FiniSession() override { return 0; }

    bool InitSession(std::int32_t index);
    // What the start sends: the device command of the type and the condition's device form.
    struct Request {
        std::uint32_t type = 0;
        std::uint32_t command = 0;
        std::vector<std::uint8_t> condition;
    };
    // 0, or -1 with the last error: 35 when the file cannot be created (after the device
    // accepted), else the link's or the device's error. An existing file is touched only once
    // the device has accepted.
    int Start(std::int32_t userId, Request request, const char* fileName);

    std::int32_t State() const { return m_state.Value(); }
    // Percent of the announced length that arrived; 0 before a length came. Type 99: the
    // percent the device reported.
    std::uint32_t Progress() const;

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    // The final state; closes the file and stops the delivery. -1 for the link.
    int End(std::int32_t state);
    bool Write(zrt::ByteSpan data);
    void CloseFile();

    std::string m_fileName;
    std::atomic<ZRT_FILE_T> m_file{ZRT_INVALID_FILE};
    CTaskState m_state{kDownloadStarting};
    // Written by the receive thread only, read whole by the queries.
    std::atomic<std::uint32_t> m_total{0};
    std::atomic<std::uint32_t> m_remaining{0};
    std::atomic<std::uint32_t> m_reported{0};
    std::uint32_t m_type = 0;
};

class CDownloadEngine : public CBaseModule<CDownloadSession, kModuleDownload, CDownloadSession, 512> {
public:
    // The handle, or -1 with the last error: 17 for a missing or over-long file name, a type
    // without a device command, or a missing condition or one of another size than the type's;
    // 6 for a condition whose dwSize is wrong. Nothing is sent for any of these.
    static int StartDownload(const UserView& user, std::uint32_t type, const void* condition,
                             std::uint32_t conditionSize, const char* fileName, std::int32_t* handle);
};
