// The player of a live view and the per-handle operations on it.
#include "PreviewEngine.h"
#include "PreviewKeyFrame.h"
#include "PreviewSession.h"

#include <GlobalCtrl.h>
#include <HardDecodePlayer.h>
#include <SdkLog.h>
#include <SoftPlayerFactory.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtFile.h>
#include <zrt/ZrtSystem.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace {
constexpr std::uint32_t kPortTableSize = 512;
constexpr std::int32_t kSecretKeyType = 1;
constexpr std::int32_t kSecretKeyBits = 128;
constexpr std::uint32_t kInputTries = 10;
constexpr std::uint32_t kInputRetryMs = 2;
constexpr std::uint32_t kCaptureBmp = 0;
constexpr std::uint32_t kCaptureJpeg = 1;
constexpr std::uint32_t kSaveFileFlags = ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE;
constexpr std::uint32_t kMaxBFrames = 2;

// The live view (handle + 1; 0 = none) of each soft player's port, for the draw callback.
std::atomic<std::int32_t> g_playerPortSessions[kPortTableSize];

bool PortInTable(LONG port) {
    return port >= 0 && static_cast<std::uint32_t>(port) < kPortTableSize;
}

void* HandleWord(std::int32_t handle) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(handle));
}
std::int32_t WordHandle(void* word) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(word));
}

int NoPlayer(int result) {
    SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
    return result;
}

bool NameFits(const char* name) {
    return name && std::strlen(name) <= kPictureNameMax;
}
}  // namespace

PlayerRef CNetPreviewSession::Player() {
    std::lock_guard<CZrtMutex> guard(m_playerRefLock);
    return m_player;
}

// Under the player lock.
void CNetPreviewSession::DestroyPlayer(PlayerRef& player) {
    PlayerRef last;
    {
        std::lock_guard<CZrtMutex> guard(m_playerRefLock);
        last.swap(m_player);
        m_playerOpen = false;
    }
    player.reset();
    // The last holder (this, or an operation still running on it) gives it back.
    last.reset();
}

int CNetPreviewSession::CreatePreviewPlayer(const PlayerWindowBlock* newBlock) {
    // Copied first: the callback lock is never taken under the player lock.
    std::uint8_t head[kMediaHeaderSize];
    {
        std::lock_guard<CZrtMutex> guard(m_callbackLock);
        std::memcpy(head, Standard() ? m_standardHead : m_privateHead, sizeof head);
    }
    std::lock_guard<CZrtMutex> guard(m_playerLock);
    // A restart takes its window only while no player is open.
    if (newBlock) {
        if (Player()) return NoPlayer(-1);
        m_para.windowBlock = *newBlock;
    }
    const bool card = m_para.cardFlag == 1;
    const PlayerWindowBlock& block = m_para.windowBlock;
    if (!card && block.window == 0) return 0;
    // A card player needs the second and third display words.
    if (card && (block.words[1] == 0 || block.words[2] == 0)) return 0;
    PlayerRef player = Player();
    if (!player) {
        IPlayerInterface* made = card ? CreateHardPlayer(m_para.cardChannel) : CreateSoftPlayer();
        if (!made) {
            SDK_LOG_ERR("[%d] preview create player[%d] failed", m_handle, m_para.cardFlag);
            return -1;
        }
        player.reset(made,
                     [card](IPlayerInterface* p) { card ? DestroyHardPlayer(p) : DestroySoftPlayer(p); });
        std::lock_guard<CZrtMutex> ref(m_playerRefLock);
        m_player = player;
        m_playerOpen = true;
    }
    if (m_para.decodeEngine == 0) player->SetDisplayCallBack(&CaptureDisplayCallBack, HandleWord(m_handle));
    std::uint32_t showMode = 0;
    std::uint32_t colour = 0;
    GetGlobalCtrl()->GetShowMode(&showMode, &colour);
    if (showMode == 0)
        player->ResetOverlayMode();
    else
        player->SetOverlayMode(0, colour);
    const char* key = GetGlobalCtrl()->GetStreamKey();
    if (!IsNoStreamKey(key)) player->SetSecretKey(kSecretKeyType, key, kSecretKeyBits);
    player->SetStreamOpenMode(0);
    if (player->OpenStream(head, kMediaHeaderSize) != 0) {
        SDK_LOG_DBG("[%d] preview player open stream[%d] failed!", m_handle, m_para.cardFlag);
        DestroyPlayer(player);
        return -1;
    }
    if (player->SetDecodeEngine(m_para.decodeEngine) == 0)
        SDK_LOG_INF("[%d] preview set decode player[%d] success!", m_handle, m_para.decodeEngine);
    else
        SDK_LOG_DBG("[%d] preview set decode player[%d] failed!", m_handle, m_para.decodeEngine);
    const std::uint32_t buffers = m_displayBuffers.load();
    player->SetDisplayBuf(buffers ? buffers : kDefaultDisplayBuffers);
    player->ResetSourceBuffer();
    if (player->Play(&block) != 0) {
        SDK_LOG_DBG("[%d] preview player play[%d] failed!", m_handle, m_para.cardFlag);
        player->CloseStream();
        DestroyPlayer(player);
        return -1;
    }
    if (!card) {
        LONG port = -1;
        player->GetPort(&port);
        if (PortInTable(port)) g_playerPortSessions[port] = m_handle + 1;
    }
    SDK_LOG_INF("[%d] preview open player[%d] success!", m_handle, m_para.cardFlag);
    return 0;
}

int CNetPreviewSession::ClosePlayer() {
    std::lock_guard<CZrtMutex> guard(m_playerLock);
    PlayerRef player = Player();
    if (!player) return 0;
    SDK_LOG_DBG("[%d]ClosePlayer", m_handle);
    player->Stop();
    player->CloseStream();
    if (m_para.cardFlag != 1) {
        LONG port = -1;
        player->GetPort(&port);
        if (PortInTable(port)) g_playerPortSessions[port] = 0;
    }
    DestroyPlayer(player);
    return 0;
}

void CNetPreviewSession::ReConnectHeadDataToPlayer() {
    std::uint8_t head[kMediaHeaderSize];
    const bool standard = Standard();
    {
        std::lock_guard<CZrtMutex> guard(m_callbackLock);
        std::memcpy(head, standard ? m_standardHead : m_privateHead, sizeof head);
    }
    if (standard)
        SDK_LOG_DBG("[%d]Rtsp Head InputDataToPlayer ", m_handle);
    else
        SDK_LOG_DBG("[%d] Head InputDataToPlayer ", m_handle);
    InputDataToPlayer(head, kMediaHeaderSize);
}

void CNetPreviewSession::InputDataToPlayer(const std::uint8_t* buffer, std::uint32_t length) {
    if (!m_playerOpen.load(std::memory_order_acquire)) return;
    std::lock_guard<CZrtMutex> guard(m_playerLock);
    const PlayerRef player = Player();
    if (!player) return;
    const bool card = m_para.cardFlag == 1;
    for (std::uint32_t tries = 0; tries < kInputTries && length != 0; ++tries) {
        const std::int32_t result = player->InputData(buffer, length);
        if (m_stopSem.TimedWait(0) == ZRT_OK) {
            m_stopSem.Post();
            return;
        }
        if (card) {
            if (result < 0 || static_cast<std::uint32_t>(result) >= length) return;
            buffer += result;
            length -= static_cast<std::uint32_t>(result);
        } else if (result == 0) {
            return;
        }
        ZRT_Sleep(kInputRetryMs);
    }
}

int CNetPreviewSession::ClientGetVideoEffect(VideoEffect& out) {
    UserView user;
    if (!ViewPreviewUser(m_para.userId, user)) return -1;
    return GetDeviceVideoEffect(user, m_para.channel, out);
}

int CNetPreviewSession::ClientSetVideoEffect(const VideoEffect& in) {
    UserView user;
    if (!ViewPreviewUser(m_para.userId, user)) return -1;
    return SetDeviceVideoEffect(user, m_para.channel, in);
}

int CNetPreviewSession::RealPlayPause() {
    if (!Player()) return NoPlayer(-1);
    ClosePlayer();
    return 0;
}

int CNetPreviewSession::RealPlayRestart(const PlayerWindowBlock* block) {
    if (!block) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    return CreatePreviewPlayer(block);
}

int CNetPreviewSession::SetPlayerBufNumber(std::uint32_t count) {
    const PlayerRef player = Player();
    if (!player) {
        m_displayBuffers = count;
        return 0;
    }
    return player->SetDisplayBuf(count);
}

int CNetPreviewSession::ThrowBFrame(std::uint32_t count) {
    if (count > kMaxBFrames) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    const PlayerRef player = Player();
    return player ? player->ThrowBFrameNum(count) : 0;
}

namespace {
// Exclusive sound needs audio mode 1 (the word not set), shared sound mode 2.
bool AudioModeAllows(bool shared) {
    const bool set = GetGlobalCtrl()->IsAudioModeSet() == 0;
    if (set == shared) return true;
    SdkSetLastError(DUZ_AZU_ERR_DISPLAY_MODE);
    return false;
}
}  // namespace

int CNetPreviewSession::OpenSound() {
    if (!AudioModeAllows(false)) return -1;
    const PlayerRef player = Player();
    return player ? player->PlaySound() : NoPlayer(-2);
}

int CNetPreviewSession::OpenSoundShare() {
    if (!AudioModeAllows(true)) return -1;
    const PlayerRef player = Player();
    return player ? player->PlaySoundShare() : NoPlayer(-2);
}

int CNetPreviewSession::CloseSound() {
    if (!AudioModeAllows(false)) return -1;
    const PlayerRef player = Player();
    return player ? player->StopSound() : NoPlayer(-2);
}

int CNetPreviewSession::CloseSoundShare() {
    if (!AudioModeAllows(true)) return -1;
    const PlayerRef player = Player();
    return player ? player->StopSoundShare() : NoPlayer(-2);
}

int CNetPreviewSession::SetVolume(std::uint16_t volume) {
    const PlayerRef player = Player();
    return player ? player->SetVolume(volume) : NoPlayer(-2);
}

int CNetPreviewSession::GetRealPlayerIndex(LONG* port) {
    const PlayerRef player = Player();
    if (!player) return NoPlayer(-2);
    if (!port) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    return player->GetPort(port);
}

int CNetPreviewSession::RigisterDrawFun(DUZ_AZU_DRAWFUN draw, void* user) {
    const PlayerRef player = Player();
    if (m_para.cardFlag == 1 || !player) return NoPlayer(-2);
    m_drawUser = user;
    m_drawFun = draw;
    return draw ? player->RigisterDrawFun(&DrawFunTrampoline, user)
                : player->RigisterDrawFun(nullptr, nullptr);
}

int CNetPreviewSession::CapturePicture(const char* fileName) {
    if (!Player()) return NoPlayer(-1);
    if (!NameFits(fileName)) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    if (m_para.decodeEngine == 1) {
        SdkSetLastError(DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED);
        return -1;
    }
    if (m_reconnecting) return NoPlayer(-1);
    std::lock_guard<CZrtMutex> guard(m_captureLock);
    std::memcpy(m_captureName, fileName, std::strlen(fileName) + 1);
    m_captureRequest = true;
    return 0;
}

int CNetPreviewSession::CapturePictureBlock(const char* fileName) {
    const PlayerRef player = Player();
    if (!player) return NoPlayer(-1);
    if (!fileName) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    return SavePictureBlock(*player, fileName);
}

// The file is made only once the picture is in hand, so a failed capture leaves it as it was.
int CNetPreviewSession::SavePictureBlock(IPlayerInterface& player, const char* fileName) {
    LONG width = 0;
    LONG height = 0;
    if (player.GetPictureSize(&width, &height) != 0) return -1;
    if (width == 704 && (height == 288 || height == 240)) height *= 2;
    if (width <= 0 || height <= 0) {
        SdkSetLastError(DUZ_AZU_ERR_PLAYER);
        return -1;
    }
    const std::uint64_t wanted =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 + 100;
    if (wanted > 0xFFFFFFFFu) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    const auto size = static_cast<std::uint32_t>(wanted);
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]);
    if (!buffer) {
        SDK_LOG_ERR("[%d] preview capture block alloc[%u] failed[syserr: %d]", m_handle, size, 0);
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    std::uint32_t mode = 0;
    GetGlobalCtrl()->GetCapturePictureMode(&mode);
    std::uint32_t written = 0;
    std::int32_t result = 0;
    if (mode == kCaptureBmp) {
        result = player.GetBMP(buffer.get(), size, &written);
    } else if (mode == kCaptureJpeg) {
        result = player.GetJPEG(buffer.get(), size, &written);
    } else {
        SdkSetLastError(DUZ_AZU_ERR_NOT_SUPPORTED);
        return -1;
    }
    if (result != 0) return result;
    if (written > size) written = size;
    const ZRT_FILE_T file = ZRT_OpenFile(fileName, kSaveFileFlags, 0);
    if (file == ZRT_INVALID_FILE) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_CREATE);
        return -1;
    }
    std::uint32_t done = 0;
    const bool ok = ZRT_WriteFile(file, buffer.get(), written, &done) == 0 && done == written;
    ZRT_CloseFile(file);
    SdkSetLastError(ok ? DUZ_AZU_NOERROR : DUZ_AZU_ERR_FILE_WRITE);
    return ok ? 0 : -1;
}

int CNetPreviewSession::ResetParaCard(void* record) {
    const PlayerRef player = Player();
    if (m_para.cardFlag != 1 || !player) return NoPlayer(-2);
    return player->SetDisplayPara(record);
}

int CNetPreviewSession::CapturePictureCard(const char* fileName) {
    const PlayerRef player = Player();
    if (m_para.cardFlag != 1 || !player) return NoPlayer(-2);
    LONG width = 0;
    LONG height = 0;
    if (player->GetPictureSize(&width, &height) != 0 || width <= 0 || height <= 0) {
        SdkSetLastError(DUZ_AZU_ERR_CARD_CALL);
        return -1;
    }
    const std::uint64_t wanted =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 3 / 2;
    if (wanted > 0x7FFFFFFFu) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    const auto size = static_cast<std::uint32_t>(wanted);
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]);
    if (!buffer) {
        SDK_LOG_ERR("[%d] preview card capture[%s] alloc[%u] failed[syserr: %d]", m_handle,
                    fileName ? fileName : "", size, 0);
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    if (player->GetYV12Image(buffer.get(), size) != 0) return -1;
    return player->ConvertToBmpFile(reinterpret_cast<char*>(buffer.get()), static_cast<LONG>(size), width,
                                    height, 0, fileName);
}

int CNetPreviewSession::GetChanHandleCard(std::uint32_t* handle) {
    const PlayerRef player = Player();
    if (m_para.cardFlag != 1 || !player) return NoPlayer(-1);
    return player->GetChanHandle(handle);
}

int CNetPreviewSession::AudioPreviewCard(std::uint32_t on) {
    const PlayerRef player = Player();
    if (m_para.cardFlag != 1 || !player) return NoPlayer(-2);
    return player->AudioPreview(on);
}

int CNetPreviewSession::PreviewSetFrame(std::uint32_t frameType) {
    const PlayerRef player = Player();
    return player ? player->SetDecodeFrameType(frameType) : NoPlayer(-2);
}

int CNetPreviewSession::EnableIVS(std::uint32_t enable) {
    const PlayerRef player = Player();
    return player ? player->EnableIVS(enable) : NoPlayer(-1);
}

int CNetPreviewSession::ClearIVS() {
    const PlayerRef player = Player();
    return player ? player->ClearIVS() : NoPlayer(-1);
}

int CNetPreviewSession::GetTimeZone(void* out) {
    const PlayerRef player = Player();
    return player ? player->GetTimeZone(out) : NoPlayer(-1);
}

int CNetPreviewSession::SetDisplayRegion(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                         std::uintptr_t d) {
    const PlayerRef player = Player();
    return player ? player->SetDisplayRegion(a, b, c, d) : NoPlayer(-1);
}

void ZENT_CALL CNetPreviewSession::CaptureDisplayCallBack(char* buffer, LONG size, LONG width, LONG height,
                                                          LONG, LONG type, void* user) {
    const std::int32_t handle = WordHandle(user);
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(handle);
    if (!scope.Entered()) return;
    const CHandleRef<CNetPreviewSession> session = CNetPreviewEngine::AcquireSession(handle);
    if (!session || !(type == 1 || type == 3 || type == 7)) return;
    char name[kPictureNameMax + 1];
    {
        std::lock_guard<CZrtMutex> guard(session->m_captureLock);
        if (!session->m_captureRequest) return;
        session->m_captureRequest = false;
        std::memcpy(name, session->m_captureName, sizeof name);
    }
    const PlayerRef player = session->Player();
    if (!player) return;
    std::uint32_t mode = 0;
    GetGlobalCtrl()->GetCapturePictureMode(&mode);
    if (mode == kCaptureBmp) player->ConvertToBmpFile(buffer, size, width, height, type, name);
    if (mode == kCaptureJpeg) player->ConvertToJpegFile(buffer, size, width, height, type, name);
}

void ZENT_CALL CNetPreviewSession::DrawFunTrampoline(LONG port, void* dc, void*) {
    if (!PortInTable(port)) return;
    const std::int32_t handle = g_playerPortSessions[port].load() - 1;
    if (handle < 0) return;
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(handle);
    if (!scope.Entered()) return;
    const CHandleRef<CNetPreviewSession> session = CNetPreviewEngine::AcquireSession(handle);
    if (!session) return;
    if (const DUZ_AZU_DRAWFUN draw = session->m_drawFun.load()) draw(handle, dc, session->m_drawUser.load());
}
