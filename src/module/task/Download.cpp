#include "Download.h"

#include <RequestRecords.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

#include <algorithm>
#include <cstring>

namespace {

// The device commands of the download types; type 22 takes the newer command where the device
// has it. A type with a condition names its size and converter.
using ConditionConverter = int (*)(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                   bool toDevice);
struct DownloadType {
    std::uint32_t type;
    std::uint32_t command;
    std::uint32_t newerCommand = 0;
    std::uint32_t conditionSize = 0;
    ConditionConverter condition = nullptr;
};
constexpr std::uint32_t kTypeReported = 99;
const DownloadType kTypes[] = {
    {.type = 1, .command = 0x11628B},
    {.type = 4, .command = 0x111960},
    {.type = 8, .command = 0x11631C},
    {.type = 15, .command = 0x1000FC},
    {.type = 22,
     .command = 0x111960,
     .newerCommand = 0x1130E5,
     .conditionSize = sizeof(DUZ_AZU_DOWNLOAD_COND_22),
     .condition = ConvertDownloadCond22},
    {.type = kTypeReported,
     .command = 0x51102E,
     .conditionSize = sizeof(DUZ_AZU_DOWNLOAD_COND_99),
     .condition = ConvertDownloadCond99},
};
// Bit 0x80 of capability byte 6: the device takes type 22 by its newer command.
constexpr std::size_t kCapabilityNewerType22 = kDevInfoCapabilities + 6;
constexpr std::uint8_t kNewerType22Bit = 0x80;

// Frame statuses of the download link.
constexpr std::uint32_t kCodeData = 20;
constexpr std::uint32_t kCodeFinished = 21;
constexpr std::uint32_t kCodeFailed = 22;
constexpr std::uint32_t kCodeLength = 23;
constexpr std::uint32_t kCodeHeartbeat = 24;
// Type 99 only: the device has no storage device; the percent done.
constexpr std::uint32_t kCodeNoStorage = 0xFFE0;
constexpr std::uint32_t kCodeProgress = 0xFFEE;
constexpr std::uint32_t kWordPayload = 4;
// A start reply whose first word is this announces no length.
constexpr std::uint32_t kNoLength = 0xFFFFFFFF;
constexpr std::uint64_t kFullProgress = 100;

const DownloadType* TypeOf(std::uint32_t type) {
    for (const DownloadType& row : kTypes)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

bool ReadDownloadFrame(const std::uint8_t* piece, std::uint32_t length, std::uint32_t type,
                       DownloadFrame& out) {
    TaskFrame frame;
    if (!SplitTaskFrame(piece, length, frame)) return false;
    out.code = frame.code;
    out.data = frame.payload;
    const bool wordFrame =
        frame.code == kCodeLength || (frame.code == kCodeProgress && type == kTypeReported);
    if (!wordFrame) return true;
    if (frame.payload.size() < kWordPayload) return false;
    out.word = zrt::LoadU32Be(frame.payload.data());
    return true;
}

CDownloadSession::~CDownloadSession() {
    Stop();
}

bool CDownloadSession::InitSession(std::int32_t index) {
    Bind(index, -1);
    return true;
}

int CDownloadSession::Start(std::int32_t userId, Request request, const char* fileName) {
    Bind(Index(), userId);
    m_fileName = fileName;
    m_type = request.type;
    TaskStartReply reply;
    if (OpenTaskLink(request.command, request.condition, &reply) != 0) return -1;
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
    if (m_type == kTypeReported) return m_reported.load();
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
    DownloadFrame frame;
    if (status == kLinkStatusData && !ReadDownloadFrame(buffer, length, m_type, frame))
        status = kLinkStatusRecvError;
    if (status != kLinkStatusData) {
        SDK_LOG_DBG("[%d] Download recv error[%d]!", Index(), static_cast<int>(status));
        return End(kDownloadFailed);
    }
    ResetTimeouts();
    switch (frame.code) {
    case kCodeData: {
        if (!Write(frame.data)) {
            // The file stays open until the stop.
            m_state.Finish(kDownloadFailed);
            StopDelivery();
            return -1;
        }
        m_state.Update(kDownloadRunning);
        const std::uint32_t remaining = m_remaining.load();
        const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(frame.data.size(), remaining));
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
        const std::uint32_t total = frame.word;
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
    case kCodeNoStorage:
        if (m_type != kTypeReported) break;
        SDK_LOG_INF("[%d] Download FAIED! Have no store dev", Index());
        return End(kDownloadNoStorage);
    case kCodeProgress:
        if (m_type != kTypeReported) break;
        m_reported = frame.word;
        return 0;
    default:
        break;
    }
    // Any other status, and the type-99 statuses on another type.
    SDK_LOG_INF("[%d] Download UNKOWN STATE!", Index());
    return End(kDownloadUnknownStatus);
}

int CDownloadEngine::StartDownload(const UserView& user, std::uint32_t type, const void* condition,
                                   std::uint32_t conditionSize, const char* fileName, std::int32_t* handle) {
    if (!fileName || std::strlen(fileName) > kDownloadNameMost) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const DownloadType* row = TypeOf(type);
    if (row == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    CDownloadSession::Request request{.type = type, .command = row->command, .condition = {}};
    if (row->newerCommand && (user.device.bytes[kCapabilityNewerType22] & kNewerType22Bit))
        request.command = row->newerCommand;
    if (row->condition) {
        if (condition == nullptr || conditionSize != row->conditionSize)
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        // The caller's record is read from a copy; the converter may not write it.
        std::vector<std::uint8_t> sdk(static_cast<const std::uint8_t*>(condition),
                                      static_cast<const std::uint8_t*>(condition) + conditionSize);
        request.condition.resize(row->conditionSize);
        if (row->condition(request.condition, sdk, true) != 0) return -1;
    }
    return CreateSession(
        user.id, handle, [](CDownloadSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CDownloadSession& s) { return s.Start(user.id, std::move(request), fileName) == 0; });
}
