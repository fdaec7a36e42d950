#include "FileUpload.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtFile.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The file name as the caller gives it, and the name sent for it.
constexpr std::size_t kFileNameMost = 128;
constexpr std::size_t kBareNameMost = 32;     // a name without directories
constexpr std::size_t kNamedUploadName = 64;  // after a separator, kCmdUploadNamed
constexpr std::size_t kOtherUploadName = 36;  // after a separator, every other command

// The start's bodies: a name field, or the security block, then the u32 file size.
constexpr std::size_t kInquestNameField = 36;
constexpr std::size_t kNamedNameField = 64;

// The security block: the caller's opens with its size (u32, host order); the device's with
// u16 260 (big-endian), and both carry bytes 4..131 alike.
constexpr std::size_t kSecurityCarriedAt = 4;
constexpr std::size_t kSecurityCarriedEnd = 132;

// Device statuses of the upload link.
constexpr std::uint32_t kCodeFinished = 1;
constexpr std::uint32_t kCodeFailed = 23;
constexpr std::uint32_t kCodeNext = 24;
constexpr std::uint32_t kCodeInquestError = 501;
constexpr std::uint32_t kCodeNoSpace = 503;
constexpr std::uint32_t kCodeInquestErrorToo = 504;
constexpr std::uint32_t kFullProgress = 100;
}  // namespace

bool ConvertUploadSecurity(const std::uint8_t* sdk, std::uint8_t* device) {
    std::uint32_t size = 0;
    std::memcpy(&size, sdk, sizeof size);
    if (size != kUploadSecurityBytes) return false;
    std::memset(device, 0, kUploadSecurityBytes);
    zrt::StoreU16Be(device, static_cast<std::uint16_t>(kUploadSecurityBytes));
    std::memcpy(device + kSecurityCarriedAt, sdk + kSecurityCarriedAt,
                kSecurityCarriedEnd - kSecurityCarriedAt);
    return true;
}

bool ReadFileUploadFrame(const std::uint8_t* buffer, std::uint32_t length, std::int32_t& state) {
    TaskFrame frame;
    if (!SplitTaskFrame(buffer, length, frame)) return false;
    switch (frame.code) {
    case kCodeNext:
        state = DUZ_AZU_UPLOAD_RUNNING;
        break;
    case kCodeFinished:
        state = DUZ_AZU_UPLOAD_FINISHED;
        break;
    case kCodeInquestError:
        state = DUZ_AZU_UPLOAD_INQUEST_ERROR;
        break;
    case kCodeNoSpace:
        state = DUZ_AZU_UPLOAD_NO_SPACE;
        break;
    case kCodeInquestErrorToo:
        state = DUZ_AZU_UPLOAD_INQUEST_ERROR_TOO;
        break;
    case kCodeFailed:
    default:
        // A status the upload does not know fails it.
        state = DUZ_AZU_UPLOAD_FAILED;
        break;
    }
    return true;
}

CFileUploadSession::~CFileUploadSession() {
    Stop();
}

bool CFileUploadSession::InitSession(std::int32_t index) {
    return InitPaced(index);
}

bool CFileUploadSession::MakeBody(const char* fileName, const void* security, std::uint32_t securitySize,
                                  std::vector<std::uint8_t>& body) {
    const std::string_view path(fileName, strnlen(fileName, kFileNameMost + 1));
    if (path.size() > kFileNameMost) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::size_t cut = ZRT_LastPathSeparator(path);
    std::string_view name;
    if (cut == std::string_view::npos) {
        if (path.size() > kBareNameMost) return Fail(DUZ_AZU_ERR_RESOURCES);
        name = path;
    } else {
        name = path.substr(cut + 1);
        name = name.substr(
            0, std::min(name.size(), m_command == kCmdUploadNamed ? kNamedUploadName : kOtherUploadName));
    }
    std::uint8_t secured[kUploadSecurityBytes] = {};
    if (m_command == kCmdUploadSecured) {
        if (!security) {
            SDK_LOG_ERR("ConverSecurityCfgInfo buffer is NULL");
            return Fail(DUZ_AZU_ERR_PARAMETER);
        }
        if (securitySize != kUploadSecurityBytes) return Fail(DUZ_AZU_ERR_PARAMETER);
        if (!ConvertUploadSecurity(static_cast<const std::uint8_t*>(security), secured)) {
            SDK_LOG_ERR("CInquestUploadSession::ConverSecurityCfgInfo data error");
            return Fail(DUZ_AZU_ERR_PARAMETER);
        }
    }
    if (!m_file.Open(std::string(path).c_str())) return Fail(DUZ_AZU_ERR_FILE_OPEN);
    // The size goes out in 32 bits: a longer file would be announced cut.
    if (m_file.Length() == 0 || m_file.Length() > 0xFFFFFFFFull) {
        m_file.Close();
        return Fail(DUZ_AZU_ERR_FILE_FORMAT);
    }
    const auto size = static_cast<std::uint32_t>(m_file.Length());
    std::size_t head = 0;
    switch (m_command) {
    case kCmdInquestUpload:
        head = kInquestNameField;
        break;
    case kCmdUploadNamed:
        head = kNamedNameField;
        break;
    case kCmdUploadSecured:
        head = kUploadSecurityBytes;
        break;
    case kCmdUploadSizeOnly:
        break;
    default:
        // A command of no known form sends no body.
        body.clear();
        return true;
    }
    body.assign(head + 4, 0);
    if (m_command == kCmdUploadSecured) {
        std::memcpy(body.data(), secured, kUploadSecurityBytes);
    } else if (head != 0) {
        std::copy(name.begin(), name.end(), body.begin());
    }
    zrt::StoreU32Be(body.data() + head, size);
    return true;
}

int CFileUploadSession::Start(std::int32_t userId, const char* fileName, std::uint32_t command,
                              const void* security, std::uint32_t securitySize) {
    Bind(Index(), userId);
    m_command = command;
    std::vector<std::uint8_t> body;
    if (!MakeBody(fileName, security, securitySize, body)) return -1;
    // The link is the inquest upload's whatever the command; its command decides encipherment.
    if (OpenTaskLink(kCmdInquestUpload, zrt::ByteSpan(body.data(), body.size()), nullptr, command) != 0) {
        m_file.Close();
        return -1;
    }
    // The state is in place before the first frame can arrive.
    m_state.Update(DUZ_AZU_UPLOAD_RUNNING);
    if (StartSender("[%d] Upload create UploadSendThread failed[syserr: %d]") != 0) return -1;
    StartDelivery(true, LinkKind::kInquest);
    return 0;
}

void CFileUploadSession::End(std::int32_t state) {
    StopDelivery();
    if (m_state.Finish(state)) m_stop.Post();
}

int CFileUploadSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (status == kLinkStatusTimeout) {
        if (CountTimeout() && !m_state.Ended()) {
            SDK_LOG_DBG("[%d] Upload timeout!", Index());
            End(DUZ_AZU_UPLOAD_LINK_FAILED);
        }
        return 0;
    }
    std::int32_t state = DUZ_AZU_UPLOAD_RUNNING;
    if (status == kLinkStatusData && !ReadFileUploadFrame(buffer, length, state))
        status = kLinkStatusRecvError;
    if (status == kLinkStatusRecvError || status == kLinkStatusPeerClosed) {
        if (!m_state.Ended())
            SDK_LOG_DBG(
                status == kLinkStatusRecvError ? "[%d] Upload recv error!" : "[%d] Upload socket error!",
                Index());
        End(DUZ_AZU_UPLOAD_LINK_FAILED);
        return 0;
    }
    if (status != kLinkStatusData) return 0;
    ResetTimeouts();
    if (state == DUZ_AZU_UPLOAD_RUNNING) {
        if (!m_state.Update(DUZ_AZU_UPLOAD_RUNNING)) return 0;
        m_ack.Post();
        SDK_LOG_INF("[%d] Upgrading...", Index());
        return 0;
    }
    if (m_state.Ended()) {
        StopDelivery();
        return 0;
    }
    End(state);
    switch (state) {
    case DUZ_AZU_UPLOAD_FINISHED:
        SDK_LOG_INF("[%d] Upload finished!", Index());
        break;
    case DUZ_AZU_UPLOAD_NO_SPACE:
        SDK_LOG_INF("[%d]Upload no space...", Index());
        break;
    case DUZ_AZU_UPLOAD_INQUEST_ERROR:
    case DUZ_AZU_UPLOAD_INQUEST_ERROR_TOO:
        SDK_LOG_INF("[%d] Upload Inquest Error...", Index());
        break;
    default:
        SDK_LOG_DBG("[%d] Upload failed!", Index());
        break;
    }
    return 0;
}

void CFileUploadSession::SendThread() {
    SDK_LOG_INF("Upload send thread start!");
    const std::uint64_t size = m_file.Length();
    SDK_LOG_INF("Upload file length: %llu", static_cast<unsigned long long>(size));
    const PacedOutcome outcome = SendSource(
        m_file, PacedFraming::EachPacketLength, "Upload", [&](std::uint64_t before, std::uint64_t after) {
            m_progress = after == 0
                             ? kFullProgress
                             : static_cast<std::uint32_t>(kFullProgress - before * kFullProgress / size);
        });
    switch (outcome) {
    case PacedOutcome::AllSent:
        break;
    case PacedOutcome::ReadFailed:
    case PacedOutcome::NoMemory:
        m_state.Finish(DUZ_AZU_UPLOAD_FAILED);
        break;
    case PacedOutcome::SendFailed:
        m_state.Finish(DUZ_AZU_UPLOAD_LINK_FAILED);
        break;
    case PacedOutcome::Stopped:
        break;
    }
    EndSend("[%d] Close upload link: %d!");
    SDK_LOG_INF("Upload send thread exit!");
}

int CFileUploadEngine::StartUpload(std::int32_t userId, const char* fileName, std::uint32_t command,
                                   const void* security, std::uint32_t securitySize, std::int32_t* handle) {
    if (!fileName) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return CreateSession(
        userId, handle, [](CFileUploadSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CFileUploadSession& s) {
            return s.Start(userId, fileName, command, security, securitySize) == 0;
        });
}

std::uint32_t CFileUploadEngine::CommandOfType(std::uint32_t type) {
    switch (type) {
    case DUZ_AZU_UPLOAD_TYPE_13:
        return kCmdUploadSizeOnly;
    case DUZ_AZU_UPLOAD_TYPE_22:
        return kCmdUploadNamed;
    case DUZ_AZU_UPLOAD_TYPE_41:
        return kCmdUploadSecured;
    default:
        return 0;
    }
}

int CFileUploadEngine::CloseUpload(std::int32_t handle, const char* closeLine) {
    if (ModuleStop(handle) != 0) return -1;
    SDK_LOG_INF(closeLine, handle);
    return 0;
}
