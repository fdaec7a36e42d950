#include "AudioUpload.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
constexpr std::uint32_t kCmdUploadAudio = 0x12103D;
constexpr std::uint8_t kSourceFile = 1;
constexpr std::uint8_t kSourceMemory = 2;
constexpr std::uint8_t kKindAudio = 1;

// The announcement: u32 audio index, u32 clip length, 32-byte clip name.
constexpr std::size_t kClipName = 32;
constexpr std::size_t kAnnounceIndexAt = 0;
constexpr std::size_t kAnnounceLengthAt = 4;
constexpr std::size_t kAnnounceNameAt = 8;
constexpr std::size_t kAnnounceBytes = kAnnounceNameAt + kClipName;

// Device codes of the upload link.
constexpr std::uint32_t kCodeGoOn = 0;
constexpr std::uint32_t kCodeFinished = 100;
constexpr std::uint32_t kCodeFailed = 400;
constexpr std::uint32_t kCodeFailedToo = 500;
}  // namespace

CAudioUploadSession::~CAudioUploadSession() {
    Stop();
}

bool CAudioUploadSession::InitSession(std::int32_t index) {
    return InitPaced(index);
}

bool CAudioUploadSession::TakeSource(const DUZ_AZU_AUDIO_UPLOAD_PARAM& param, char (&clip)[32]) {
    if (param.byUploadSource == kSourceMemory) {
        if (!param.pBuffer || param.dwBufferLen == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
        m_memory.Set(reinterpret_cast<const std::uint8_t*>(param.pBuffer), param.dwBufferLen);
        m_source = &m_memory;
        return true;
    }
    if (param.byUploadSource != kSourceFile) return Fail(DUZ_AZU_ERR_PARAMETER);
    char name[sizeof param.sFileName + 1] = {};
    std::memcpy(name, param.sFileName, sizeof param.sFileName);
    const std::string_view path(name);
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (last.size() > kClipName) {
        SDK_LOG_INF("[%d] Upload file name length error, length: %d", Index(), static_cast<int>(last.size()));
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    std::copy(last.begin(), last.end(), clip);
    if (!m_file.Open(name)) return Fail(DUZ_AZU_ERR_FILE_OPEN);
    // The announcement carries the length in 32 bits: a longer file would go out cut.
    if (m_file.Length() > 0xFFFFFFFFull) {
        m_file.Close();
        return Fail(DUZ_AZU_ERR_FILE_FORMAT);
    }
    SDK_LOG_INF("[%d] Upload file length: %d", Index(), static_cast<int>(m_file.Length()));
    m_source = &m_file;
    return true;
}

int CAudioUploadSession::Start(std::int32_t userId, const DUZ_AZU_AUDIO_UPLOAD_PARAM& param) {
    Bind(Index(), userId);
    if (param.byUploadType != kKindAudio) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    char clip[kClipName] = {};
    if (!TakeSource(param, clip)) return -1;
    std::uint8_t body[kAnnounceBytes] = {};
    zrt::StoreU32Be(body + kAnnounceIndexAt, param.byAudioIndex);
    zrt::StoreU32Be(body + kAnnounceLengthAt, static_cast<std::uint32_t>(m_source->Length()));
    std::memcpy(body + kAnnounceNameAt, clip, kClipName);
    if (OpenTaskLink(kCmdUploadAudio, zrt::ByteSpan(body, kAnnounceBytes)) != 0) {
        m_file.Close();
        m_state.Finish(DUZ_AZU_AUDIO_UPLOAD_FAILED);
        return -1;
    }
    // The state is in place before the first frame can arrive.
    m_state.Update(DUZ_AZU_AUDIO_UPLOAD_RUNNING);
    if (StartSender("[%d] UploadAudio create UploadThread failed[syserr: %d]") != 0) return -1;
    StartDelivery(true, LinkKind::kAudioUpload);
    return 0;
}

void CAudioUploadSession::End(std::int32_t state) {
    StopDelivery();
    if (m_state.Finish(state)) m_stop.Post();
}

int CAudioUploadSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (status == kLinkStatusTimeout) {
        if (CountTimeout() && !m_state.Ended()) {
            SDK_LOG_DBG("[%d] Upload timeout!", Index());
            End(DUZ_AZU_AUDIO_UPLOAD_FAILED);
        }
        return 0;
    }
    TaskFrame frame;
    if (status == kLinkStatusData && !SplitTaskFrame(buffer, length, frame)) status = kLinkStatusRecvError;
    if (status != kLinkStatusData) {
        if (!m_state.Ended()) SDK_LOG_DBG("[%d] Upload recv error[%u]!", Index(), status);
        End(DUZ_AZU_AUDIO_UPLOAD_FAILED);
        return 0;
    }
    ResetTimeouts();
    switch (frame.code) {
    case kCodeGoOn:
        if (!m_state.Update(DUZ_AZU_AUDIO_UPLOAD_RUNNING)) break;
        m_ack.Post();
        SDK_LOG_INF("[%d] Uploading...", Index());
        break;
    case kCodeFinished:
        if (m_state.Ended()) break;
        End(DUZ_AZU_AUDIO_UPLOAD_FINISHED);
        SDK_LOG_INF("[%d] Upload finished!", Index());
        break;
    case kCodeFailed:
    case kCodeFailedToo:
        if (m_state.Ended()) break;
        End(DUZ_AZU_AUDIO_UPLOAD_FAILED);
        SDK_LOG_DBG("[%d] Upload failed!", Index());
        break;
    default:
        // A code the upload does not know ends it as a failure, never as one still running.
        End(DUZ_AZU_AUDIO_UPLOAD_FAILED);
        break;
    }
    return 0;
}

void CAudioUploadSession::SendThread() {
    SDK_LOG_INF("[%d] Upload send thread start!", Index());
    const PacedOutcome outcome = SendSource(*m_source, PacedFraming::EachPacketCountingItself, "Upload");
    // A source that could not be read or sent fails the upload; it never stays running.
    if (outcome != PacedOutcome::AllSent && outcome != PacedOutcome::Stopped)
        m_state.Finish(DUZ_AZU_AUDIO_UPLOAD_FAILED);
    EndSend("[%d] Close upload link: %d!");
    SDK_LOG_INF("[%d] Upload send thread exit!", Index());
}

int CAudioUploadEngine::StartUploadAudio(std::int32_t userId, const DUZ_AZU_AUDIO_UPLOAD_PARAM* param,
                                         std::int32_t* handle) {
    if (!param) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return CreateSession(
        userId, handle, [](CAudioUploadSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CAudioUploadSession& s) { return s.Start(userId, *param) == 0; });
}
