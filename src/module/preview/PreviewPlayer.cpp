#include "PreviewPlayer.h"

#include "PreviewEngine.h"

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

bool NameFits(const char* name) {
    return name && std::strlen(name) <= kPictureNameMax;
}
}  // namespace

PlayerRef CPreviewPlayer::Current() {
    std::lock_guard<CZrtMutex> guard(m_refLock);
    return m_player;
}

// Under the player lock.
void CPreviewPlayer::Destroy(PlayerRef& player) {
    PlayerRef last;
    {
        std::lock_guard<CZrtMutex> guard(m_refLock);
        last.swap(m_player);
        m_open = false;
    }
    player.reset();
    // The last holder (this, or an operation still running on it) gives it back.
    last.reset();
}

void CPreviewPlayer::Configure(const PreviewPara& para) {
    m_cardFlag = para.cardFlag;
    m_cardChannel = para.cardChannel;
    m_decodeEngine = para.decodeEngine;
    m_windowBlock = para.windowBlock;
}

int CPreviewPlayer::Create(const PlayerWindowBlock* newBlock) {
    // Copied first: the callback lock is never taken under the player lock.
    std::uint8_t head[kMediaHeaderSize];
    m_source.CopyPlayerHead(head);
    std::lock_guard<CZrtMutex> guard(m_lock);
    // A restart takes its window only while no player is open.
    if (newBlock) {
        if (Current()) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
        m_windowBlock = *newBlock;
    }
    const bool card = m_cardFlag == 1;
    const PlayerWindowBlock& block = m_windowBlock;
    if (!card && block.window == 0) return 0;
    // A card player needs the second and third display words.
    if (card && (block.words[1] == 0 || block.words[2] == 0)) return 0;
    PlayerRef player = Current();
    if (!player) {
        IPlayerInterface* made = card ? CreateHardPlayer(m_cardChannel) : CreateSoftPlayer();
        if (!made) {
            SDK_LOG_ERR("[%d] preview create player[%d] failed", m_source.PlayerHandle(), m_cardFlag);
            return -1;
        }
        player.reset(made,
                     [card](IPlayerInterface* p) { card ? DestroyHardPlayer(p) : DestroySoftPlayer(p); });
        std::lock_guard<CZrtMutex> ref(m_refLock);
        m_player = player;
        m_open = true;
    }
    if (m_decodeEngine == 0)
        player->SetDisplayCallBack(&CaptureDisplayCallBack, HandleWord(m_source.PlayerHandle()));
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
        SDK_LOG_DBG("[%d] preview player open stream[%d] failed!", m_source.PlayerHandle(), m_cardFlag);
        Destroy(player);
        return -1;
    }
    if (player->SetDecodeEngine(m_decodeEngine) == 0)
        SDK_LOG_INF("[%d] preview set decode player[%d] success!", m_source.PlayerHandle(), m_decodeEngine);
    else
        SDK_LOG_DBG("[%d] preview set decode player[%d] failed!", m_source.PlayerHandle(), m_decodeEngine);
    const std::uint32_t buffers = m_displayBuffers.load();
    player->SetDisplayBuf(buffers ? buffers : kDefaultDisplayBuffers);
    player->ResetSourceBuffer();
    if (player->Play(&block) != 0) {
        SDK_LOG_DBG("[%d] preview player play[%d] failed!", m_source.PlayerHandle(), m_cardFlag);
        player->CloseStream();
        Destroy(player);
        return -1;
    }
    if (!card) {
        LONG port = -1;
        player->GetPort(&port);
        if (PortInTable(port)) g_playerPortSessions[port] = m_source.PlayerHandle() + 1;
    }
    SDK_LOG_INF("[%d] preview open player[%d] success!", m_source.PlayerHandle(), m_cardFlag);
    return 0;
}

int CPreviewPlayer::Close() {
    std::lock_guard<CZrtMutex> guard(m_lock);
    PlayerRef player = Current();
    if (!player) return 0;
    SDK_LOG_DBG("[%d]ClosePlayer", m_source.PlayerHandle());
    player->Stop();
    player->CloseStream();
    if (m_cardFlag != 1) {
        LONG port = -1;
        player->GetPort(&port);
        if (PortInTable(port)) g_playerPortSessions[port] = 0;
    }
    Destroy(player);
    return 0;
}

void CPreviewPlayer::InputHeadAgain() {
    std::uint8_t head[kMediaHeaderSize];
    const bool standard = m_source.CopyPlayerHead(head);
    if (standard)
        SDK_LOG_DBG("[%d]Rtsp Head InputDataToPlayer ", m_source.PlayerHandle());
    else
        SDK_LOG_DBG("[%d] Head InputDataToPlayer ", m_source.PlayerHandle());
    Input(head, kMediaHeaderSize);
}

void CPreviewPlayer::Input(const std::uint8_t* buffer, std::uint32_t length) {
    if (!m_open.load(std::memory_order_acquire)) return;
    std::lock_guard<CZrtMutex> guard(m_lock);
    const PlayerRef player = Current();
    if (!player) return;
    const bool card = m_cardFlag == 1;
    for (std::uint32_t tries = 0; tries < kInputTries && length != 0; ++tries) {
        const std::int32_t result = player->InputData(buffer, length);
        if (m_source.StopPosted()) return;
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

int CPreviewPlayer::Pause() {
    if (!Current()) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    Close();
    return 0;
}

int CPreviewPlayer::Restart(const PlayerWindowBlock* block) {
    if (!block) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return Create(block);
}

int CPreviewPlayer::SetPlayerBufNumber(std::uint32_t count) {
    const PlayerRef player = Current();
    if (!player) {
        m_displayBuffers = count;
        return 0;
    }
    return player->SetDisplayBuf(count);
}

int CPreviewPlayer::ThrowBFrame(std::uint32_t count) {
    if (count > kMaxBFrames) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const PlayerRef player = Current();
    return player ? player->ThrowBFrameNum(count) : 0;
}

namespace {
// Exclusive sound needs audio mode 1 (the word not set), shared sound mode 2.
bool AudioModeAllows(bool shared) {
    const bool set = GetGlobalCtrl()->IsAudioModeSet() == 0;
    if (set == shared) return true;
    return Fail(DUZ_AZU_ERR_DISPLAY_MODE);
}
}  // namespace

int CPreviewPlayer::OpenSound() {
    if (!AudioModeAllows(false)) return -1;
    const PlayerRef player = Current();
    return player ? player->PlaySound() : Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CPreviewPlayer::OpenSoundShare() {
    if (!AudioModeAllows(true)) return -1;
    const PlayerRef player = Current();
    return player ? player->PlaySoundShare() : Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CPreviewPlayer::CloseSound() {
    if (!AudioModeAllows(false)) return -1;
    const PlayerRef player = Current();
    return player ? player->StopSound() : Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CPreviewPlayer::CloseSoundShare() {
    if (!AudioModeAllows(true)) return -1;
    const PlayerRef player = Current();
    return player ? player->StopSoundShare() : Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CPreviewPlayer::SetVolume(std::uint16_t volume) {
    const PlayerRef player = Current();
    return player ? player->SetVolume(volume) : Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CPreviewPlayer::GetRealPlayerIndex(LONG* port) {
    const PlayerRef player = Current();
    if (!player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
    if (!port) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return player->GetPort(port);
}

int CPreviewPlayer::RegisterDrawFun(DUZ_AZU_DRAWFUN draw, void* user) {
    const PlayerRef player = Current();
    if (m_cardFlag == 1 || !player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
    m_drawUser = user;
    m_drawFun = draw;
    return draw ? player->RegisterDrawFun(&DrawFunTrampoline, user)
                : player->RegisterDrawFun(nullptr, nullptr);
}

int CPreviewPlayer::CapturePicture(const char* fileName) {
    if (!Current()) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!NameFits(fileName)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_decodeEngine == 1) return Fail(DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED, -1);
    if (m_source.Reconnecting()) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    std::lock_guard<CZrtMutex> guard(m_captureLock);
    std::memcpy(m_captureName, fileName, std::strlen(fileName) + 1);
    m_captureRequest = true;
    return 0;
}

int CPreviewPlayer::CapturePictureBlock(const char* fileName) {
    const PlayerRef player = Current();
    if (!player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!fileName) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return SavePictureBlock(*player, fileName);
}

// The file is made only once the picture is in hand, so a failed capture leaves it as it was.
int CPreviewPlayer::SavePictureBlock(IPlayerInterface& player, const char* fileName) {
    LONG width = 0;
    LONG height = 0;
    if (player.GetPictureSize(&width, &height) != 0) return -1;
    if (width == 704 && (height == 288 || height == 240)) height *= 2;
    if (width <= 0 || height <= 0) return Fail(DUZ_AZU_ERR_PLAYER, -1);
    const std::uint64_t wanted =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 + 100;
    if (wanted > 0xFFFFFFFFu) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    const auto size = static_cast<std::uint32_t>(wanted);
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]);
    if (!buffer) {
        SDK_LOG_ERR("[%d] preview capture block alloc[%u] failed[syserr: %d]", m_source.PlayerHandle(), size,
                    0);
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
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
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    }
    if (result != 0) return result;
    if (written > size) written = size;
    const ZRT_FILE_T file = ZRT_OpenFile(fileName, kSaveFileFlags, 0);
    if (file == ZRT_INVALID_FILE) return Fail(DUZ_AZU_ERR_FILE_CREATE, -1);
    std::uint32_t done = 0;
    const bool ok = ZRT_WriteFile(file, buffer.get(), written, &done) == 0 && done == written;
    ZRT_CloseFile(file);
    SdkSetLastError(ok ? DUZ_AZU_NOERROR : DUZ_AZU_ERR_FILE_WRITE);
    return ok ? 0 : -1;
}

int CPreviewPlayer::ResetParaCard(void* record) {
    const PlayerRef player = Current();
    if (m_cardFlag != 1 || !player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
    return player->SetDisplayPara(record);
}

int CPreviewPlayer::CapturePictureCard(const char* fileName) {
    const PlayerRef player = Current();
    if (m_cardFlag != 1 || !player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
    LONG width = 0;
    LONG height = 0;
    if (player->GetPictureSize(&width, &height) != 0 || width <= 0 || height <= 0)
        return Fail(DUZ_AZU_ERR_CARD_CALL, -1);
    const std::uint64_t wanted =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 3 / 2;
    if (wanted > 0x7FFFFFFFu) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    const auto size = static_cast<std::uint32_t>(wanted);
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]);
    if (!buffer) {
        SDK_LOG_ERR("[%d] preview card capture[%s] alloc[%u] failed[syserr: %d]", m_source.PlayerHandle(),
                    fileName ? fileName : "", size, 0);
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    if (player->GetYV12Image(buffer.get(), size) != 0) return -1;
    return player->ConvertToBmpFile(reinterpret_cast<char*>(buffer.get()), static_cast<LONG>(size), width,
                                    height, 0, fileName);
}

int CPreviewPlayer::GetChanHandleCard(std::uint32_t* handle) {
    const PlayerRef player = Current();
    if (m_cardFlag != 1 || !player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    return player->GetChanHandle(handle);
}

int CPreviewPlayer::AudioPreviewCard(std::uint32_t on) {
    const PlayerRef player = Current();
    if (m_cardFlag != 1 || !player) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
    return player->AudioPreview(on);
}

int CPreviewPlayer::PreviewSetFrame(std::uint32_t frameType) {
    const PlayerRef player = Current();
    return player ? player->SetDecodeFrameType(frameType) : Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
}

int CPreviewPlayer::EnableIVS(std::uint32_t enable) {
    const PlayerRef player = Current();
    return player ? player->EnableIVS(enable) : Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
}

int CPreviewPlayer::ClearIVS() {
    const PlayerRef player = Current();
    return player ? player->ClearIVS() : Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
}

int CPreviewPlayer::GetTimeZone(void* out) {
    const PlayerRef player = Current();
    return player ? player->GetTimeZone(out) : Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
}

int CPreviewPlayer::SetDisplayRegion(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c, std::uintptr_t d) {
    const PlayerRef player = Current();
    return player ? player->SetDisplayRegion(a, b, c, d) : Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
}

void ZENT_CALL CPreviewPlayer::CaptureDisplayCallBack(char* buffer, LONG size, LONG width, LONG height, LONG,
                                                      LONG type, void* user) {
    const std::int32_t handle = WordHandle(user);
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(handle);
    if (!scope.Entered()) return;
    const CHandleRef<CNetPreviewSession> session = CNetPreviewEngine::AcquireSession(handle);
    if (!session || !(type == 1 || type == 3 || type == 7)) return;
    CPreviewPlayer& bound = session->LivePlayer();
    char name[kPictureNameMax + 1];
    {
        std::lock_guard<CZrtMutex> guard(bound.m_captureLock);
        if (!bound.m_captureRequest) return;
        bound.m_captureRequest = false;
        std::memcpy(name, bound.m_captureName, sizeof name);
    }
    const PlayerRef player = bound.Current();
    if (!player) return;
    std::uint32_t mode = 0;
    GetGlobalCtrl()->GetCapturePictureMode(&mode);
    if (mode == kCaptureBmp) player->ConvertToBmpFile(buffer, size, width, height, type, name);
    if (mode == kCaptureJpeg) player->ConvertToJpegFile(buffer, size, width, height, type, name);
}

void ZENT_CALL CPreviewPlayer::DrawFunTrampoline(LONG port, void* dc, void*) {
    if (!PortInTable(port)) return;
    const std::int32_t handle = g_playerPortSessions[port].load() - 1;
    if (handle < 0) return;
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(handle);
    if (!scope.Entered()) return;
    const CHandleRef<CNetPreviewSession> session = CNetPreviewEngine::AcquireSession(handle);
    if (!session) return;
    CPreviewPlayer& bound = session->LivePlayer();
    if (const DUZ_AZU_DRAWFUN draw = bound.m_drawFun.load()) draw(handle, dc, bound.m_drawUser.load());
}
