#include "SoftDecodePlayer.h"

#include "SoftPlayerDLinker.h"

#include <GlobalCtrl.h>
#include <MemoryPool.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

constexpr std::uint32_t kPoolBlocksPerChunk = 32;
constexpr std::uint32_t kPoolMaxBlocks = 512;
constexpr BOOL kOverlayOn = 1;
constexpr BOOL kOverlayOff = 0;
constexpr DWORD kPauseOn = 1;
constexpr DWORD kPauseOff = 0;
constexpr std::int32_t kSoundExclusive = 1;
constexpr std::int32_t kSoundShared = 2;
constexpr std::int32_t kSoundOff = 0;

MemoryPool& SoftPlayerPool() {
    static MemoryPool pool(sizeof(CSoftDecodePlayer), kPoolBlocksPerChunk, kPoolMaxBlocks);
    return pool;
}
// Built with the library, so that no first use races another.
[[maybe_unused]] MemoryPool& g_poolAtLoad = SoftPlayerPool();

std::atomic<CSoftDecodePlayer*> g_playerPortTable[kPlayerPortTableSize];
std::atomic<std::int32_t> g_exclusiveSoundOn{0};

bool PortInTable(LONG port) {
    return port >= 0 && static_cast<std::uint32_t>(port) < kPlayerPortTableSize;
}

std::int32_t MissingEntry() {
    SdkSetLastError(DUZ_AZU_ERR_PLAYER_FUNCTION);
    return kPlayerFailed;
}

}  // namespace

CSoftDecodePlayer* SoftPlayerByPort(const LONG* port, bool set, CSoftDecodePlayer* player) {
    if (!port || !PortInTable(*port)) return nullptr;
    auto& entry = g_playerPortTable[*port];
    if (!set) return entry.load(std::memory_order_acquire);
    entry.store(player, std::memory_order_release);
    return player;
}

void* CSoftDecodePlayer::operator new(std::size_t size) noexcept {
    return SoftPlayerPool().Alloc(static_cast<std::uint32_t>(size));
}

void CSoftDecodePlayer::operator delete(void* block, std::size_t size) noexcept {
    SoftPlayerPool().Free(block, static_cast<std::uint32_t>(size));
}

int CSoftDecodePlayer::AcquirePort() {
    auto getPort = RENDO_ENTRY(Rendo_GetPort);
    LONG port = -1;
    if (getPort && getPort(&port)) {
        if (PortInTable(port)) {
            m_lPort.store(port);
            SoftPlayerByPort(&port, true, this);
            return 0;
        }
        // A port the table cannot hold would get no callbacks: give it back.
        if (auto freePort = RENDO_ENTRY(Rendo_FreePort)) freePort(port);
    }
    SdkSetLastError(DUZ_AZU_ERR_PLAYER);
    SDK_LOG_ERR("ISoftDecodePlayer[%p] get player port failed", reinterpret_cast<void*>(getPort));
    return -1;
}

CSoftDecodePlayer::~CSoftDecodePlayer() {
    const LONG port = m_lPort.load();
    if (port >= 0) {
        SoftPlayerByPort(&port, true, nullptr);
        if (auto freePort = RENDO_ENTRY(Rendo_FreePort)) {
            BOOL freed = 1;
            try {
                freed = freePort(port);
            } catch (...) {
            }
            if (!freed) Failed("[%d]Rendo_FreePort failed[%d]");
        }
    }
    m_lPort.store(-1);
    m_fnFileEndCallBack.store(nullptr);
    m_pFileEndUser.store(nullptr);
    m_fnDecCallBack.store(nullptr);
    m_pDecUser.store(nullptr);
    m_fnDisplayCallBack.store(nullptr);
    m_pDisplayUser.store(nullptr);
}

DWORD CSoftDecodePlayer::PlayerError() const {
    auto getError = RENDO_ENTRY(Rendo_GetLastError);
    return getError ? getError(m_lPort.load()) : 0;
}

template <typename... L>
std::int32_t CSoftDecodePlayer::Failed(const char* message, L... logArgs) {
    const DWORD n = PlayerError();
    if (message)
        SdkLogWrite(kLogDbg, __FILE__, __LINE__, message, static_cast<int>(m_lPort.load()), logArgs..., n);
    SdkSetLastError(kPlayerErrorBase + n);
    return kPlayerFailed;
}

template <typename Fn, typename... A>
std::int32_t CSoftDecodePlayer::Call(Fn entry, const char* message, A... args) {
    if (!entry) return MissingEntry();
    if (entry(m_lPort.load(), args...)) return kPlayerOk;
    return Failed(message);
}

// Operations whose message shows their arguments log them themselves.
#define SOFT_CALL_LOGGED(fn, message, log, ...)                   \
    do {                                                          \
        auto entry = RENDO_ENTRY(fn);                             \
        if (!entry) return MissingEntry();                        \
        if (entry(m_lPort.load(), __VA_ARGS__)) return kPlayerOk; \
        return Failed(message, log);                              \
    } while (0)

std::int32_t CSoftDecodePlayer::SetOverlayMode(std::uint32_t, std::uint32_t colourKey) {
    SOFT_CALL_LOGGED(Rendo_SetOverlayMode, "[%d]Rendo_SetOverlayMode 1 key[%#08x] failed[%d]", colourKey,
                     kOverlayOn, colourKey);
}
std::int32_t CSoftDecodePlayer::ResetOverlayMode() {
    return Call(RENDO_ENTRY(Rendo_SetOverlayMode), "[%d]Rendo_SetOverlayMode 0 failed[%d]", kOverlayOff,
                DWORD{0});
}
std::int32_t CSoftDecodePlayer::OpenFile(const char* fileName) {
    SOFT_CALL_LOGGED(Rendo_OpenFile, "[%d]Rendo_OpenFile[%s] failed[%d]", fileName ? fileName : "", fileName);
}
std::int32_t CSoftDecodePlayer::CloseFile() {
    return Call(RENDO_ENTRY(Rendo_CloseFile), "[%d]Rendo_CloseFile failed[%d]");
}
std::int32_t CSoftDecodePlayer::SetStreamOpenMode(std::uint32_t mode) {
    SOFT_CALL_LOGGED(Rendo_SetStreamOpenMode, "[%d]Rendo_SetStreamOpenMode[%d] failed[%d]",
                     static_cast<int>(mode), mode);
}
std::int32_t CSoftDecodePlayer::OpenStream(const std::uint8_t* header, std::uint32_t length) {
    auto entry = RENDO_ENTRY(Rendo_OpenStream);
    if (!entry) return MissingEntry();
    if (entry(m_lPort.load(), header, length, kStreamBufferSize)) return kPlayerOk;
    return Failed("[%d]Rendo_OpenStream[%p-%d] failed[%d]", static_cast<const void*>(header),
                  static_cast<int>(length));
}
std::int32_t CSoftDecodePlayer::SetDecodeEngine(std::uint8_t engine) {
    auto entry = RENDO_ENTRY(Rendo_SetDecodeEngineEx);
    if (!entry) return MissingEntry();
    if (!entry(m_lPort.load(), engine))
        return Failed("[%d]Rendo_SetDecodeEngineEx[%d] failed[%d]", static_cast<int>(engine));
    SDK_LOG_DBG("Rendo_SetDecodeEngineEx[%d] success", static_cast<int>(engine));
    return kPlayerOk;
}
std::int32_t CSoftDecodePlayer::CloseStream() {
    return Call(RENDO_ENTRY(Rendo_CloseStream), "[%d]Rendo_CloseStream failed[%d]");
}
std::int32_t CSoftDecodePlayer::SetSecretKey(std::int32_t type, const char* key, std::int32_t keyBits) {
    return Call(RENDO_ENTRY(Rendo_SetSecretKey), "[%d]SetSecretKey failed[%d]", type, key, keyBits);
}
std::int32_t CSoftDecodePlayer::OpenStreamEx(const std::uint8_t* header, std::uint32_t length) {
    auto entry = RENDO_ENTRY(Rendo_OpenStreamEx);
    if (!entry) return MissingEntry();
    if (entry(m_lPort.load(), header, length, kStreamBufferSizeEx)) return kPlayerOk;
    return Failed("[%d]Rendo_OpenStreamEx[%p-%d] failed[%d]", static_cast<const void*>(header),
                  static_cast<int>(length));
}
std::int32_t CSoftDecodePlayer::CloseStreamEx() {
    return Call(RENDO_ENTRY(Rendo_CloseStreamEx), "[%d]Rendo_CloseStreamEx failed[%d]");
}
std::int32_t CSoftDecodePlayer::Play(const PlayerWindowBlock* display) {
    const std::uintptr_t window = display ? display->window : 0;
    SOFT_CALL_LOGGED(Rendo_Play, "[%d]Rendo_Play[%p] failed[%d]", reinterpret_cast<void*>(window), window);
}
std::int32_t CSoftDecodePlayer::Stop() {
    return Call(RENDO_ENTRY(Rendo_Stop), "[%d]Rendo_Stop failed[%d]");
}

// The data path: a full library buffer is routine, so nothing is logged or set.
std::int32_t CSoftDecodePlayer::InputData(const std::uint8_t* buffer, std::uint32_t length) {
    auto entry = RENDO_ENTRY(Rendo_InputData);
    if (!entry) return MissingEntry();
    return entry(m_lPort.load(), buffer, length) ? kPlayerOk : kPlayerFailed;
}
std::int32_t CSoftDecodePlayer::InputAudioData(const std::uint8_t* buffer, std::uint32_t length) {
    auto entry = RENDO_ENTRY(Rendo_InputAudioData);
    if (!entry) return MissingEntry();
    if (entry(m_lPort.load(), buffer, length)) return kPlayerOk;
    return Failed("[%d]Rendo_InputAudioData[%p-%d] failed[%d]", static_cast<const void*>(buffer),
                  static_cast<int>(length));
}
std::int32_t CSoftDecodePlayer::SetSyncRef(std::int32_t first, std::int32_t second) {
    return Call(RENDO_ENTRY(Rendo_SetSyncRef), nullptr, first, second);
}
std::int32_t CSoftDecodePlayer::SyncToRef(std::int32_t first, std::int32_t second) {
    return Call(RENDO_ENTRY(Rendo_SyncToRef), nullptr, first, second);
}
std::int32_t CSoftDecodePlayer::EnableIVS(std::uint32_t enable) {
    return Call(RENDO_ENTRY(Rendo_EnableIVS), nullptr, enable);
}
std::int32_t CSoftDecodePlayer::ClearIVS() {
    return Call(RENDO_ENTRY(Rendo_ClearIVS), nullptr);
}
std::int32_t CSoftDecodePlayer::GetTimeZone(void* out) {
    return Call(RENDO_ENTRY(Rendo_GetTimeZone), nullptr, out);
}
std::int32_t CSoftDecodePlayer::ReversePlay() {
    return Call(RENDO_ENTRY(Rendo_ReversePlay), nullptr);
}
std::int32_t CSoftDecodePlayer::GetSystemTime(void* record) {
    return Call(RENDO_ENTRY(Rendo_GetSystemTime), nullptr, record);
}
std::int32_t CSoftDecodePlayer::SetPlayedTimeEx(std::uint32_t time) {
    return Call(RENDO_ENTRY(Rendo_SetPlayedTimeEx), nullptr, time);
}
std::int32_t CSoftDecodePlayer::GetPictureSize(LONG* width, LONG* height) {
    return Call(RENDO_ENTRY(Rendo_GetPictureSize), "[%d]Rendo_GetPictureSize failed[%d]", width, height);
}
std::int32_t CSoftDecodePlayer::RefreshPlay() {
    return Call(RENDO_ENTRY(Rendo_RefreshPlay), "[%d]Rendo_RefreshPlay failed[%d]");
}
std::int32_t CSoftDecodePlayer::SetDisplayBuf(std::uint32_t count) {
    SOFT_CALL_LOGGED(Rendo_SetDisplayBuf, "[%d]Rendo_SetDisplayBuf[%d] failed[%d]", static_cast<int>(count),
                     count);
}
std::int32_t CSoftDecodePlayer::GetDisplayBuf(std::uint32_t* count) {
    auto entry = RENDO_ENTRY(Rendo_GetDisplayBuf);
    if (!entry) return MissingEntry();
    const DWORD value = entry(m_lPort.load());
    if (count) *count = value;
    return kPlayerOk;
}
std::int32_t CSoftDecodePlayer::ThrowBFrameNum(std::uint32_t count) {
    SOFT_CALL_LOGGED(Rendo_ThrowBFrameNum, "[%d]Rendo_ThrowBFrameNum[%d] failed[%d]", static_cast<int>(count),
                     count);
}
std::int32_t CSoftDecodePlayer::PlaySound() {
    const std::int32_t result = Call(RENDO_ENTRY(Rendo_PlaySound), "[%d]Rendo_PlaySound failed[%d]");
    if (result == kPlayerOk) g_exclusiveSoundOn.store(1);
    return result;
}
std::int32_t CSoftDecodePlayer::StopSound() {
    return PlayerStopSound();
}
std::int32_t CSoftDecodePlayer::PlaySoundShare() {
    const std::int32_t result =
        Call(RENDO_ENTRY(Rendo_PlaySoundShare), "[%d]Rendo_PlaySoundShare failed[%d]");
    if (result == kPlayerOk) m_iSoundShare.store(1);
    return result;
}
std::int32_t CSoftDecodePlayer::StopSoundShare() {
    const std::int32_t result =
        Call(RENDO_ENTRY(Rendo_StopSoundShare), "[%d]Rendo_StopSoundShare failed[%d]");
    if (result == kPlayerOk) m_iSoundShare.store(0);
    return result;
}
std::int32_t CSoftDecodePlayer::GetSoundState() {
    if (g_exclusiveSoundOn.load()) return kSoundExclusive;
    return m_iSoundShare.load() ? kSoundShared : kSoundOff;
}
std::int32_t CSoftDecodePlayer::SetVolume(std::uint16_t volume) {
    SOFT_CALL_LOGGED(Rendo_SetVolume, "[%d]Rendo_SetVolume[%d] failed[%d]", static_cast<int>(volume), volume);
}
// The volume query has no name to bind it, so its row stays empty.
std::int32_t CSoftDecodePlayer::GetVolume(std::uint16_t* volume) {
    using VolumeQuery = std::uint16_t(ZENT_CALL*)(LONG port);
    auto entry = reinterpret_cast<VolumeQuery>(PlayerBinder().Entry(kPlayerVolumeRow));
    if (!entry) return MissingEntry();
    const std::uint16_t value = entry(m_lPort.load());
    if (volume) *volume = value;
    return kPlayerOk;
}
std::int32_t CSoftDecodePlayer::CheckDiscontinuousFrameNum(std::int32_t check) {
    return Call(RENDO_ENTRY(Rendo_CheckDiscontinuousFrameNum),
                "[%d]Rendo_CheckDiscontinuousFrameNum failed[%d]", check);
}
std::int32_t CSoftDecodePlayer::SetRunTimeInfoCallBack(RendoRunTimeInfoCallBack callback, void* user) {
    return Call(RENDO_ENTRY(Rendo_SetRunTimeInfoCallBack), "[%d]Rendo_SetRunTimeInfoCallBack failed[%d]",
                callback, user);
}

// Value queries: only a missing entry is an error; the value is never tested.
#define SOFT_VALUE(fn, missing)                                  \
    do {                                                         \
        auto entry = RENDO_ENTRY(fn);                            \
        if (!entry) {                                            \
            MissingEntry();                                      \
            return missing;                                      \
        }                                                        \
        return static_cast<std::int32_t>(entry(m_lPort.load())); \
    } while (0)

std::int32_t CSoftDecodePlayer::GetPlayedTime() {
    SOFT_VALUE(Rendo_GetPlayedTime, 0);
}
std::int32_t CSoftDecodePlayer::GetPlayedFrames() {
    SOFT_VALUE(Rendo_GetPlayedFrames, 0);
}
std::int32_t CSoftDecodePlayer::GetSourceBufferRemain() {
    SOFT_VALUE(Rendo_GetSourceBufferRemain, 0);
}
std::int32_t CSoftDecodePlayer::GetFileTime() {
    SOFT_VALUE(Rendo_GetFileTime, 0);
}
std::int32_t CSoftDecodePlayer::GetFileTotalFrames() {
    SOFT_VALUE(Rendo_GetFileTotalFrames, 0);
}
std::int32_t CSoftDecodePlayer::GetVideoTrackCnt() {
    SOFT_VALUE(Rendo_GetVideoTrackCnt, -1);
}
std::int32_t CSoftDecodePlayer::GetAudioTrackCnt() {
    SOFT_VALUE(Rendo_GetAudioTrackCnt, -1);
}

std::int32_t CSoftDecodePlayer::GetSpecialData() {
    auto entry = RENDO_ENTRY(Rendo_GetSpecialData);
    if (!entry) return MissingEntry();
    const DWORD value = entry(m_lPort.load());
    if (value == 0 || value == 0xFFFFFFFFu) return Failed(nullptr);
    return static_cast<std::int32_t>(value);
}

std::int32_t CSoftDecodePlayer::SetDecCallBack(PlayerDecCallBack callback, void* user) {
    auto entry = RENDO_ENTRY(Rendo_SetDecCallBack);
    if (!entry) return MissingEntry();
    m_pDecUser.store(callback ? user : nullptr);
    m_fnDecCallBack.store(callback);
    if (entry(m_lPort.load(), callback ? &DecCallBackRelay : nullptr)) return kPlayerOk;
    return Failed("[%d]Rendo_SetDecCallBack failed[%d]");
}
std::int32_t CSoftDecodePlayer::SetDisplayCallBack(PlayerDisplayCallBack callback, void* user) {
    auto entry = RENDO_ENTRY(Rendo_SetDisplayCallBack);
    if (!entry) return MissingEntry();
    m_pDisplayUser.store(callback ? user : nullptr);
    m_fnDisplayCallBack.store(callback);
    if (entry(m_lPort.load(), callback ? &DisplayCallBackRelay : nullptr)) return kPlayerOk;
    return Failed("[%d]Rendo_SetDisplayCallBack failed[%d]");
}
std::int32_t CSoftDecodePlayer::SetFileEndCallback(PlayerFileEndCallBack callback, void* user) {
    auto entry = RENDO_ENTRY(Rendo_SetFileEndCallback);
    if (!entry) return MissingEntry();
    m_pFileEndUser.store(callback ? user : nullptr);
    m_fnFileEndCallBack.store(callback);
    const BOOL ok = callback ? entry(m_lPort.load(), &FileEndCallbackRelay, this)
                             : entry(m_lPort.load(), nullptr, nullptr);
    return ok ? kPlayerOk : Failed("[%d]Rendo_SetFileEndCallback failed[%d]");
}
std::int32_t CSoftDecodePlayer::RegisterDrawFun(RendoDrawCallBack callback, void* user) {
    auto entry = RENDO_ENTRY(Rendo_RigisterDrawFun);
    if (!entry) return MissingEntry();
    if (entry(m_lPort.load(), callback, user)) return kPlayerOk;
    return Failed("[%d]Rendo_RigisterDrawFun[%p-%p] failed[%d]", reinterpret_cast<void*>(callback), user);
}
std::int32_t CSoftDecodePlayer::ResetSourceBuffer() {
    return Call(RENDO_ENTRY(Rendo_ResetSourceBuffer), "[%d]Rendo_ResetSourceBuffer failed[%d]");
}
std::int32_t CSoftDecodePlayer::ResetBuffer(std::uint32_t kind) {
    SOFT_CALL_LOGGED(Rendo_ResetBuffer, "[%d]Rendo_ResetBuffer[%d] failed[%d]", static_cast<int>(kind), kind);
}
std::int32_t CSoftDecodePlayer::Pause() {
    return Call(RENDO_ENTRY(Rendo_Pause), "[%d]Rendo_Pause 1 failed[%d]", kPauseOn);
}
std::int32_t CSoftDecodePlayer::Resume() {
    return Call(RENDO_ENTRY(Rendo_Pause), "[%d]Rendo_Pause 0 failed[%d]", kPauseOff);
}
std::int32_t CSoftDecodePlayer::Fast() {
    return Call(RENDO_ENTRY(Rendo_Fast), "[%d]Rendo_Fast failed[%d]");
}
std::int32_t CSoftDecodePlayer::Slow() {
    return Call(RENDO_ENTRY(Rendo_Slow), "[%d]Rendo_Slow failed[%d]");
}
std::int32_t CSoftDecodePlayer::OneByOne() {
    return Call(RENDO_ENTRY(Rendo_OneByOne), "[%d]Rendo_OneByOne failed[%d]");
}
float CSoftDecodePlayer::GetPlayPos() {
    auto entry = RENDO_ENTRY(Rendo_GetPlayPos);
    if (!entry) {
        MissingEntry();
        return 0.0f;
    }
    return entry(m_lPort.load());
}
std::int32_t CSoftDecodePlayer::SetPlayPos(float position) {
    SOFT_CALL_LOGGED(Rendo_SetPlayPos, "[%d]Rendo_SetPlayPos[%5.3f] failed[%d]",
                     static_cast<double>(position), position);
}
std::int32_t CSoftDecodePlayer::OneByOneBack() {
    return Call(RENDO_ENTRY(Rendo_OneByOneBack), "[%d]Rendo_OneByOneBack failed[%d]");
}

// The two converters take no port: they convert whatever frame they are given.
std::int32_t CSoftDecodePlayer::ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                                 const char* fileName) {
    auto entry = RENDO_ENTRY(Rendo_ConvertToBmpFile);
    if (!entry) return MissingEntry();
    if (entry(buffer, size, width, height, type, fileName)) return kPlayerOk;
    return Failed("[%d]Rendo_ConvertToBmpFile[%p-%d-%d-%d-%d-%s] failed[%d]", static_cast<void*>(buffer),
                  static_cast<int>(size), static_cast<int>(width), static_cast<int>(height),
                  static_cast<int>(type), fileName ? fileName : "");
}
std::int32_t CSoftDecodePlayer::ConvertToJpegFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                                  const char* fileName) {
    auto entry = RENDO_ENTRY(Rendo_ConvertToJpegFile);
    if (!entry) return MissingEntry();
    if (entry(buffer, size, width, height, type, fileName)) return kPlayerOk;
    return Failed("[%d]Rendo_ConvertToJpegFile[%p-%d-%d-%d-%d-%s] failed[%d]", static_cast<void*>(buffer),
                  static_cast<int>(size), static_cast<int>(width), static_cast<int>(height),
                  static_cast<int>(type), fileName ? fileName : "");
}
std::int32_t CSoftDecodePlayer::GetPort(LONG* port) {
    if (port) *port = m_lPort.load();
    return kPlayerOk;
}
std::int32_t CSoftDecodePlayer::GetLastError() {
    return static_cast<std::int32_t>(PlayerError());
}
std::int32_t CSoftDecodePlayer::GetBMP(std::uint8_t* buffer, std::uint32_t size, std::uint32_t* pictureSize) {
    auto entry = RENDO_ENTRY(Rendo_GetBMP);
    if (!entry) return MissingEntry();
    if (entry(m_lPort.load(), buffer, size, reinterpret_cast<DWORD*>(pictureSize))) return kPlayerOk;
    return Failed("[%d]Rendo_GetBMP[%p - %d] failed[%d]", static_cast<void*>(buffer), static_cast<int>(size));
}
std::int32_t CSoftDecodePlayer::GetJPEG(std::uint8_t* buffer, std::uint32_t size,
                                        std::uint32_t* pictureSize) {
    auto entry = RENDO_ENTRY(Rendo_GetJPEG);
    if (!entry) return MissingEntry();
    if (entry(m_lPort.load(), buffer, size, reinterpret_cast<DWORD*>(pictureSize))) return kPlayerOk;
    return Failed("[%d]Rendo_GetJPEG[%p - %d] failed[%d]", static_cast<void*>(buffer),
                  static_cast<int>(size));
}
std::int32_t CSoftDecodePlayer::SetDisplayRegion(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                                 std::uintptr_t d) {
    return Call(RENDO_ENTRY(Rendo_SetDisplayRegion), nullptr, a, b, c, d);
}
std::int32_t CSoftDecodePlayer::SetVideoTrack(std::int32_t track) {
    return Call(RENDO_ENTRY(Rendo_SetVideoTrack), nullptr, track);
}
std::int32_t CSoftDecodePlayer::SetAudioTrack(std::int32_t track) {
    return Call(RENDO_ENTRY(Rendo_SetAudioTrack), nullptr, track);
}
std::int32_t CSoftDecodePlayer::GetKeyFramePos(std::uint32_t value, std::uint32_t kind, void* record) {
    auto entry = RENDO_ENTRY(Rendo_GetKeyFramePos);
    if (!entry) {
        MissingEntry();
        return 0;
    }
    if (entry(m_lPort.load(), value, kind, record)) return 1;
    Failed(nullptr);
    return 0;
}
std::int32_t CSoftDecodePlayer::SetSycGroup(std::uint32_t group) {
    return Call(RENDO_ENTRY(Rendo_SetSycGroup), nullptr, group);
}
std::int32_t CSoftDecodePlayer::SetKeyFrameDecodeLevel(std::uint32_t level) {
    return Call(RENDO_ENTRY(Rendo_SetKeyFrameDecodeLevel), nullptr, level);
}
std::int32_t CSoftDecodePlayer::SetVehDecodeLevel(std::uint32_t level) {
    return Call(RENDO_ENTRY(Rendo_SetVehDecodeLevel), nullptr, level);
}
std::int32_t CSoftDecodePlayer::SetDecodeFrameType(std::uint32_t type) {
    return Call(RENDO_ENTRY(Rendo_SetDecodeFrameType), nullptr, type);
}
std::int32_t CSoftDecodePlayer::SetRevPlayFluency(std::uint32_t value) {
    return Call(RENDO_ENTRY(Rendo_SetRevPlayFluency), nullptr, value);
}

void ZENT_CALL CSoftDecodePlayer::DecCallBackRelay(LONG port, char* buffer, LONG size, void* frameInfo, void*,
                                                   LONG) {
    CSoftDecodePlayer* player = SoftPlayerByPort(&port);
    if (!player) return;
    if (auto callback = player->m_fnDecCallBack.load())
        callback(buffer, size, frameInfo, player->m_pDecUser.load());
}

void ZENT_CALL CSoftDecodePlayer::DisplayCallBackRelay(LONG port, char* buffer, LONG size, LONG width,
                                                       LONG height, LONG stamp, LONG type, LONG) {
    CSoftDecodePlayer* player = SoftPlayerByPort(&port);
    if (!player) return;
    if (auto callback = player->m_fnDisplayCallBack.load())
        callback(buffer, size, width, height, stamp, type, player->m_pDisplayUser.load());
}

// The library makes no callback for a port after freeing it, so the user value is the player.
void ZENT_CALL CSoftDecodePlayer::FileEndCallbackRelay(LONG, void* user) {
    auto* player = static_cast<CSoftDecodePlayer*>(user);
    if (!player) return;
    if (auto callback = player->m_fnFileEndCallBack.load()) callback(player->m_pFileEndUser.load());
}

int PlayerStopSound() {
    CompanionPin pin(PlayerBinder());  // a call without a player keeps the library meanwhile
    auto entry = RENDO_ENTRY(Rendo_StopSound);
    if (!entry) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!entry()) {
        SDK_LOG_DBG("Rendo_StopSound failed");
        return Fail(DUZ_AZU_ERR_PLAYER, -1);
    }
    g_exclusiveSoundOn.store(0);
    return 0;
}
