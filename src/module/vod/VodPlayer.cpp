// The calls on a playback's open player that need nothing else of the session.
#include "VodPlayer.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtFile.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr std::uint32_t kEnded = 0xFFFFFFFFu;
constexpr std::uint32_t kMaxCaptureName = 256;

}  // namespace

int CVodPlayer::NeedPlayer() {
    return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CVodPlayer::CapturePictureBlock(const char* name) {
    std::lock_guard<std::recursive_mutex> player(m_lock);
    if (!m_player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!name) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const ZRT_FILE_T file = ZRT_OpenFile(name, ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
    if (file == ZRT_INVALID_FILE) return Fail(DUZ_AZU_ERR_FILE_CREATE, -1);
    const auto close = [&] { ZRT_CloseFile(file); };
    LONG width = 0;
    LONG height = 0;
    if (m_player->GetPictureSize(&width, &height) != 0 || width <= 0 || height <= 0) {
        close();
        return -1;
    }
    if (width == 704 && (height == 288 || height == 240)) height *= 2;
    const std::uint64_t size = std::uint64_t(width) * std::uint64_t(height) * 4 + 100;
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(static_cast<std::size_t>(size));
    } catch (...) {
        close();
        SDK_LOG_ERR("[%d] preview capture block alloc[%u] failed", m_sessionIndex,
                    static_cast<unsigned>(size));
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    std::uint32_t mode = 0;
    GetGlobalCtrl()->GetCapturePictureMode(&mode);
    std::uint32_t length = 0;
    int result = 0;
    if (mode == 0) {
        result = m_player->GetBMP(buffer.data(), static_cast<std::uint32_t>(buffer.size()), &length);
    } else if (mode == 1) {
        result = m_player->GetJPEG(buffer.data(), static_cast<std::uint32_t>(buffer.size()), &length);
    } else {
        close();
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    }
    if (result != 0 || length > buffer.size()) {
        close();
        return -1;
    }
    std::uint32_t done = 0;
    const bool written = ZRT_WriteFile(file, buffer.data(), length, &done) == 0 && done == length;
    close();
    SdkSetLastError(written ? DUZ_AZU_NOERROR : DUZ_AZU_ERR_FILE_WRITE);
    return written ? 0 : -1;
}

int CVodPlayer::GetPlayerIndex(std::uint32_t* out) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) return NeedPlayer();
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    LONG port = -1;
    if (m_player->GetPort(&port) != 0) return -1;
    *out = static_cast<std::uint32_t>(port);
    return 0;
}

int CVodPlayer::RefreshPlay() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) return NeedPlayer();
    return m_player->RefreshPlay() == 0 ? 0 : -1;
}

int CVodPlayer::GetOSDTime(DateTime6* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_player) return NeedPlayer();
    const auto packed = static_cast<std::uint32_t>(m_player->GetSpecialData());
    if (packed == kEnded) {
        SDK_LOG_ERR("[%d] GetSpecialData failed", m_sessionIndex);
        return -1;
    }
    out->dwYear = (packed >> 26) + 2000;
    out->dwMonth = (packed >> 22) & 0xF;
    out->dwDay = (packed >> 17) & 0x1F;
    out->dwHour = (packed >> 12) & 0x1F;
    out->dwMinute = (packed >> 6) & 0x3F;
    out->dwSecond = packed & 0x3F;
    return 0;
}

// Player operations that need a player (-1 without one).
#define VOD_PLAYER_CALL(Call)                            \
    std::lock_guard<std::recursive_mutex> guard(m_lock); \
    if (!m_player) {                                     \
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);         \
        return -1;                                       \
    }                                                    \
    return m_player->Call == 0 ? 0 : -1

int CVodPlayer::SetSyncRef(std::uint32_t first, std::uint32_t second) {
    VOD_PLAYER_CALL(SetSyncRef(static_cast<std::int32_t>(first), static_cast<std::int32_t>(second)));
}
int CVodPlayer::SyncToRef(std::uint32_t first, std::uint32_t second) {
    VOD_PLAYER_CALL(SyncToRef(static_cast<std::int32_t>(first), static_cast<std::int32_t>(second)));
}
int CVodPlayer::EnableIVS(std::uint32_t enable) {
    VOD_PLAYER_CALL(EnableIVS(enable));
}
int CVodPlayer::ClearIVS() {
    VOD_PLAYER_CALL(ClearIVS());
}
int CVodPlayer::GetTimeZone(std::uint32_t* out) {
    VOD_PLAYER_CALL(GetTimeZone(out));
}
int CVodPlayer::SetDisplayRegion(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    VOD_PLAYER_CALL(SetDisplayRegion(a, b, c, d));
}
#undef VOD_PLAYER_CALL

// Player settings that are dropped before the player opens (-2 without a player).
#define VOD_OPEN_PLAYER_CALL(Call)                       \
    std::lock_guard<std::recursive_mutex> guard(m_lock); \
    if (!m_open.load()) return 0;                        \
    if (!m_player) return NeedPlayer();                  \
    return m_player->Call == 0 ? 0 : -1

int CVodPlayer::SetSyncGroup(std::uint32_t value) {
    VOD_OPEN_PLAYER_CALL(SetSycGroup(value));
}
int CVodPlayer::SetKeyFrameDecodeLevel(std::uint32_t value) {
    VOD_OPEN_PLAYER_CALL(SetKeyFrameDecodeLevel(value));
}
int CVodPlayer::SetVehDecodeLevel(std::uint32_t value) {
    VOD_OPEN_PLAYER_CALL(SetVehDecodeLevel(value));
}
int CVodPlayer::SetVideoTrack(std::uint32_t value) {
    VOD_OPEN_PLAYER_CALL(SetVideoTrack(static_cast<std::int32_t>(value)));
}
#undef VOD_OPEN_PLAYER_CALL

void ZENT_CALL CVodPlayer::CaptureTrampoline(char* buffer, LONG size, LONG width, LONG height, LONG,
                                             LONG type, void* user) {
    auto* self = static_cast<CVodPlayer*>(user);
    if (!self->m_bCaptureFile) return;
    if (type != 1 && type != 3 && type != 7) return;
    self->m_bCaptureFile = false;
    std::uint32_t mode = 0;
    GetGlobalCtrl()->GetCapturePictureMode(&mode);
    // Called by the player itself, which its own callback may use.
    IPlayerInterface* player = self->m_player;
    if (!player) return;
    if (mode == 0) player->ConvertToBmpFile(buffer, size, width, height, type, self->m_szCaptureFile);
    if (mode == 1) player->ConvertToJpegFile(buffer, size, width, height, type, self->m_szCaptureFile);
}

int CVodPlayer::CaptureFile(const char* name, std::uint8_t decodeEngine) {
    if (!name || name[0] == 0 || strnlen(name, kMaxCaptureName + 1) > kMaxCaptureName)
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (decodeEngine) return Fail(DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED, -1);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::memset(m_szCaptureFile, 0, sizeof(m_szCaptureFile));
    std::memcpy(m_szCaptureFile, name, std::strlen(name));
    m_bCaptureFile = true;
    return 0;
}
