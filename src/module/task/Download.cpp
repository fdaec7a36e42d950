#include "Download.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

#include <algorithm>
#include <cstring>

namespace {

struct DownloadType {
    std::uint32_t type;
    std::uint32_t command;
};
// Types 22 and 99 carry a condition whose device form this build does not convert.
constexpr DownloadType kTypes[] = {{1, 0x11628B}, {4, 0x111960}, {8, 0x11631C}, {15, 0x1000FC}};
constexpr std::uint32_t kConditionTypes[] = {22, 99};

// Frame statuses of the download link.
constexpr std::uint32_t kCodeData = 20;
constexpr std::uint32_t kCodeFinished = 21;
constexpr std::uint32_t kCodeFailed = 22;
constexpr std::uint32_t kCodeLength = 23;
constexpr std::uint32_t kCodeHeartbeat = 24;
constexpr std::uint32_t kLengthPayload = 4;
// A start reply whose first word is this announces no length.
constexpr std::uint32_t kNoLength = 0xFFFFFFFF;
constexpr std::uint64_t kFullProgress = 100;

std::uint32_t CommandOf(std::uint32_t type) {
    for (const DownloadType& row : kTypes)
        if (row.type == type) return row.command;
    return 0;
}

}  // namespace

CDownloadSession::~CDownloadSession() {
    Stop();
}

bool CDownloadSession::InitSession(std::int32_t index) {
    Bind(index, -1);
    return true;
}

int CDownloadSession::Start(std::int32_t userId, std::uint32_t type, const char* fileName) {
    Bind(Index(), userId);
    m_fileName = fileName;
    const std::uint32_t command = CommandOf(type);
    if (command == 0) {
        for (std::uint32_t t : kConditionTypes)
            if (t == type) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    TaskStartReply reply;
    if (OpenTaskLink(command, {}, &reply) != 0) return -1;
    const ZRT_FILE_T file =
        ZRT_OpenFile(m_fileName.c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
    if (file == ZRT_INVALID_FILE) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_OPEN);
        const CKeepLastError keep;
        CloseLink();
        return -1;
    }
    m_file = file;
    if (reply.body.size() >= sizeof(std::uint32_t)) {
        const std::uint32_t length = zrt::LoadU32Be(reply.body.data());
        if (length != kNoLength) {
            m_total = length;
            m_remaining = length;
        }
    }
    // The state is in place before the first frame can arrive.
    m_state.Update(kDownloadRunning);
    StartDelivery(true, LinkKind::kLongConfig);
    return 0;
}

int CDownloadSession::Stop() {
    // The link first, so that no piece is written once the file is closed.
    CloseLink();
    CloseFile();
    Uncount();
    return 0;
}

std::uint32_t CDownloadSession::Progress() const {
    const std::uint64_t total = m_total.load();
    if (total == 0) return 0;
    const std::uint64_t remaining = std::min<std::uint64_t>(m_remaining.load(), total);
    return static_cast<std::uint32_t>((total - remaining) * kFullProgress / total);
}

void CDownloadSession::CloseFile() {
    const ZRT_FILE_T file = m_file.exchange(ZRT_INVALID_FILE);
    if (file != ZRT_INVALID_FILE) ZRT_CloseFile(file);
}

int CDownloadSession::End(std::int32_t state) {
    m_state.Finish(state);
    StopDelivery();
    CloseFile();
    return -1;
}

bool CDownloadSession::Write(zrt::ByteSpan data) {
    const ZRT_FILE_T file = m_file.load();
    std::uint32_t written = 0;
    const auto size = static_cast<std::uint32_t>(data.size());
    if (size == 0 || (ZRT_WriteFile(file, data.data(), size, &written) == 0 && written == size)) return true;
    SDK_LOG_ERR("[%d] Write file failed! [syserr:%d]", Index(), ZRT_GetSysError());
    SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
    return false;
}

int CDownloadSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (m_state.Ended()) return -1;
    if (status == kLinkStatusTimeout) {
        if (!CountTimeout()) return 0;
        SDK_LOG_DBG("[%d] DOWNLOAD timeout!", Index());
        return End(kDownloadFailed);
    }
    TaskFrame frame;
    if (status == kLinkStatusData && !SplitTaskFrame(buffer, length, frame)) status = kLinkStatusRecvError;
    if (status == kLinkStatusData && frame.code == kCodeLength && frame.payload.size() < kLengthPayload)
        status = kLinkStatusRecvError;
    if (status != kLinkStatusData) {
        SDK_LOG_DBG("[%d] Download recv error[%d]!", Index(), static_cast<int>(status));
        return End(kDownloadFailed);
    }
    ResetTimeouts();
    switch (frame.code) {
    case kCodeData: {
        if (!Write(frame.payload)) {
            // The file stays open until the stop.
            m_state.Finish(kDownloadFailed);
            StopDelivery();
            return -1;
        }
        m_state.Update(kDownloadRunning);
        const std::uint32_t remaining = m_remaining.load();
        const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(frame.payload.size(), remaining));
        m_remaining = remaining - size;
        SDK_LOG_INF("[%d] Downloading...[%d]", Index(), static_cast<int>(m_remaining.load()));
        return 0;
    }
    case kCodeFinished:
        SDK_LOG_INF("[%d] Download finished!", Index());
        return End(kDownloadFinished);
    case kCodeFailed:
        SDK_LOG_INF("[%d] Download FAIED!", Index());
        return End(kDownloadFailed);
    case kCodeLength: {
        const std::uint32_t total = zrt::LoadU32Be(frame.payload.data());
        m_state.Update(kDownloadRunning);
        m_total = total;
        m_remaining = total;
        SDK_LOG_INF("[%d] Download recv file len, len = %d", Index(), static_cast<int>(total));
        return 0;
    }
    case kCodeHeartbeat:
        m_state.Update(kDownloadRunning);
        SDK_LOG_INF("[%d] Download heartbeat", Index());
        return 0;
    default:
        SDK_LOG_INF("[%d] Download UNKOWN STATE!", Index());
        return End(kDownloadUnknownStatus);
    }
}

int CDownloadEngine::StartDownload(std::int32_t userId, std::uint32_t type, const char* fileName,
                                   std::int32_t* handle) {
    if (!fileName || std::strlen(fileName) > kDownloadNameMost) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return CreateSession(
        userId, handle, [](CDownloadSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CDownloadSession& s) { return s.Start(userId, type, fileName) == 0; });
}
