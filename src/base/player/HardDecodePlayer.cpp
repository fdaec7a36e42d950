#include "HardDecodePlayer.h"

#include "CardChannelTable.h"
#include "HardPlayerDLinker.h"

#include <GlobalCtrl.h>
#include <MemoryPool.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <mutex>

namespace {

constexpr std::uint32_t kPoolBlocks = 64;
constexpr DWORD kCardStreamModeFile = 0;  // the card's mode for the SDK's mode 1
constexpr DWORD kCardStreamModeLive = 3;
constexpr std::uint32_t kSdkStreamModeFile = 1;
constexpr double kPositionScale = 10000.0;
constexpr DWORD kPositionDivisor = 100;
constexpr float kPercent = 0.01f;
constexpr DWORD kVolumeMask = 0xFFFF;

MemoryPool& HardPlayerPool() {
    static MemoryPool pool(sizeof(CHardDecodePlayer), kPoolBlocks, kPoolBlocks);
    return pool;
}
[[maybe_unused]] MemoryPool& g_poolAtLoad = HardPlayerPool();

}  // namespace

void* CHardDecodePlayer::operator new(std::size_t size) noexcept {
    return HardPlayerPool().Alloc(static_cast<std::uint32_t>(size));
}

void CHardDecodePlayer::operator delete(void* block, std::size_t size) noexcept {
    HardPlayerPool().Free(block, static_cast<std::uint32_t>(size));
}

int CHardDecodePlayer::TakeChannel(std::int32_t channel) {
    CardChannelTable& table = CardChannels();
    std::lock_guard<CZrtMutex> hold(table.lock);
    if (channel < 0) {
        for (std::size_t i = 0; i < table.channels.size() && static_cast<LONG>(i) < table.count; ++i) {
            if (table.channels[i].inUse) continue;
            channel = static_cast<std::int32_t>(i);
            break;
        }
        if (channel < 0) {
            SDK_LOG_ERR("hdckit get channel index failed, possibly no channel could be used");
            return Fail(DUZ_AZU_ERR_CHANNEL, -1);
        }
    } else if (static_cast<std::size_t>(channel) >= table.channels.size()) {
        SDK_LOG_ERR("hdckit specified channel index[%d] invalid", static_cast<int>(channel));
        return Fail(DUZ_AZU_ERR_CHANNEL, -1);
    } else if (table.channels[channel].inUse) {
        SDK_LOG_DBG("Channel[%d] in HdcKit is used!", static_cast<int>(channel));
    }
    if (!table.channels[channel].inUse)
        SDK_LOG_INF("hdckit get channel index[%d]", static_cast<int>(channel));
    table.channels[channel].inUse = true;
    m_channel = channel;
    m_handle = table.channels[channel].handle;
    return 0;
}

CHardDecodePlayer::~CHardDecodePlayer() {
    CardChannelTable& table = CardChannels();
    std::lock_guard<CZrtMutex> hold(table.lock);
    if (m_channel >= 0 && static_cast<std::size_t>(m_channel) < table.channels.size())
        table.channels[m_channel].inUse = false;
    m_channel = -1;
}

template <typename Fn, typename... A>
std::int32_t CHardDecodePlayer::Call(Fn entry, A... args) {
    if (!entry) return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    return KeepCardResult(entry(m_handle, args...)) ? kPlayerOk : Fail(DUZ_AZU_ERR_CARD_CALL, -1);
}

template <typename Fn>
DWORD CHardDecodePlayer::Query(Fn entry, DWORD failed) {
    if (!entry) {
        Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
        return failed;
    }
    DWORD value = 0;
    if (!KeepCardResult(entry(m_handle, &value))) {
        Fail(DUZ_AZU_ERR_CARD_CALL, -1);
        return failed;
    }
    return value;
}

std::int32_t CHardDecodePlayer::OpenFile(const char* fileName) {
    return Call(HDC_ENTRY(HW_OpenFile), fileName);
}
std::int32_t CHardDecodePlayer::CloseFile() {
    return Call(HDC_ENTRY(HW_CloseFile));
}
std::int32_t CHardDecodePlayer::SetStreamOpenMode(std::uint32_t mode) {
    return Call(HDC_ENTRY(HW_SetStreamOpenMode),
                mode == kSdkStreamModeFile ? kCardStreamModeFile : kCardStreamModeLive);
}
std::int32_t CHardDecodePlayer::OpenStream(const std::uint8_t* header, std::uint32_t length) {
    return Call(HDC_ENTRY(HW_OpenStream), header, length);
}
std::int32_t CHardDecodePlayer::CloseStream() {
    return Call(HDC_ENTRY(HW_CloseStream));
}
std::int32_t CHardDecodePlayer::OpenStreamEx(const std::uint8_t* header, std::uint32_t length) {
    return Call(HDC_ENTRY(HW_OpenStreamEx), header, length);
}
std::int32_t CHardDecodePlayer::CloseStreamEx() {
    return Call(HDC_ENTRY(HW_CloseStreamEx));
}

// The card wants the record's last two words first, then the window and its three words.
std::int32_t CHardDecodePlayer::Play(const PlayerWindowBlock* display) {
    auto setPara = HDC_ENTRY(HW_SetDisplayPara);
    auto play = HDC_ENTRY(HW_Play);
    if (!setPara || !play) return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    if (!display) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    HdcDisplayPara para{{display->words[3], display->words[4], display->window, display->words[0],
                         display->words[1], display->words[2], 0}};
    const LONG result = setPara(m_handle, &para);
    if (!KeepCardResult(result))
        SDK_LOG_DBG("card channel [%d] HW_SetDisplayPara[%p-%p-%p-%p] failed[%#08x]",
                    static_cast<int>(m_channel), reinterpret_cast<void*>(display->window),
                    reinterpret_cast<void*>(display->words[0]), reinterpret_cast<void*>(display->words[1]),
                    reinterpret_cast<void*>(display->words[2]), static_cast<unsigned>(result));
    return Call(play);
}
std::int32_t CHardDecodePlayer::Stop() {
    return Call(HDC_ENTRY(HW_Stop));
}

// The card answers how many bytes it took; that count is not a card result to keep.
std::int32_t CHardDecodePlayer::InputData(const std::uint8_t* buffer, std::uint32_t length) {
    auto entry = HDC_ENTRY(HW_InputData);
    if (!entry) return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    const LONG taken = entry(m_handle, buffer, length);
    return taken != 0 ? taken : Fail(DUZ_AZU_ERR_CARD_CALL, -1);
}
std::int32_t CHardDecodePlayer::InputAudioData(const std::uint8_t* buffer, std::uint32_t length) {
    return Call(HDC_ENTRY(HW_InputAudioData), buffer, length);
}
std::int32_t CHardDecodePlayer::AudioPreview(std::uint32_t on) {
    auto output = HDC_ENTRY(SetDecoderAudioOutput);
    auto preview = HDC_ENTRY(HW_SetAudioPreview);
    if (!output || !preview) return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    if (on && Call(output, DWORD{1}, m_handle >> 1) != kPlayerOk) return kPlayerFailed;
    return Call(preview, on);
}
std::int32_t CHardDecodePlayer::GetPictureSize(LONG* width, LONG* height) {
    return Call(HDC_ENTRY(HW_GetPictureSize), width, height);
}
std::int32_t CHardDecodePlayer::GetYV12Image(std::uint8_t* buffer, std::uint32_t size) {
    return Call(HDC_ENTRY(HW_GetYV12Image), buffer, size);
}
std::int32_t CHardDecodePlayer::SetDisplayPara(void* record) {
    return Call(HDC_ENTRY(HW_SetDisplayPara), record);
}
std::int32_t CHardDecodePlayer::PlaySound() {
    const std::int32_t result = Call(HDC_ENTRY(HW_PlaySound));
    if (result == kPlayerOk) m_sound = true;
    return result;
}
std::int32_t CHardDecodePlayer::StopSound() {
    const std::int32_t result = Call(HDC_ENTRY(HW_StopSound));
    if (result == kPlayerOk) m_sound = false;
    return result;
}
std::int32_t CHardDecodePlayer::SetVolume(std::uint16_t volume) {
    return Call(HDC_ENTRY(HW_SetVolume), DWORD{volume} & kVolumeMask);
}
std::int32_t CHardDecodePlayer::GetPlayedTime() {
    return static_cast<std::int32_t>(Query(HDC_ENTRY(HW_GetCurrentFrameTime), 0));
}
std::int32_t CHardDecodePlayer::GetPlayedFrames() {
    return static_cast<std::int32_t>(Query(HDC_ENTRY(HW_GetPlayedFrames), 0));
}
std::int32_t CHardDecodePlayer::GetSpecialData() {
    return static_cast<std::int32_t>(Query(HDC_ENTRY(HW_GetCurrentFrameTime), 0xFFFFFFFFu));
}
std::int32_t CHardDecodePlayer::RegisterDrawFun(RendoDrawCallBack callback, void* user) {
    auto start = HDC_ENTRY(HW_RegisterDrawFun);
    auto stop = HDC_ENTRY(HW_StopRegisterDrawFun);
    if (!start || !stop) return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    if (!callback) return Call(stop);
    return Call(start, reinterpret_cast<HdcDrawCallBack>(callback), user);
}
std::int32_t CHardDecodePlayer::Pause() {
    return Call(HDC_ENTRY(HW_Pause), DWORD{1});
}
std::int32_t CHardDecodePlayer::Resume() {
    return Call(HDC_ENTRY(HW_Pause), DWORD{0});
}
float CHardDecodePlayer::GetPlayPos() {
    return static_cast<float>(Query(HDC_ENTRY(HW_GetPlayPos), 0)) * kPercent;
}
// Worked in double, so that every build truncates the same product.
std::int32_t CHardDecodePlayer::SetPlayPos(float position) {
    const DWORD scaled = static_cast<DWORD>(static_cast<double>(position) * kPositionScale);
    return Call(HDC_ENTRY(HW_SetPlayPos), scaled / kPositionDivisor);
}
std::int32_t CHardDecodePlayer::GetFileTime() {
    return static_cast<std::int32_t>(Query(HDC_ENTRY(HW_GetFileTime), 0));
}
std::int32_t CHardDecodePlayer::GetFileTotalFrames() {
    return static_cast<std::int32_t>(Query(HDC_ENTRY(HW_GetFileTotalFrames), 0));
}
std::int32_t CHardDecodePlayer::ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG,
                                                 const char* fileName) {
    auto entry = HDC_ENTRY(HW_ConvertToBmpFile);
    if (!entry) return Fail(DUZ_AZU_ERR_CARD_FUNCTION, -1);
    return KeepCardResult(entry(buffer, size, width, height, fileName, 0)) ? kPlayerOk
                                                                           : Fail(DUZ_AZU_ERR_CARD_CALL, -1);
}
std::int32_t CHardDecodePlayer::GetPort(LONG* port) {
    if (port) *port = m_channel;
    return kPlayerOk;
}
std::int32_t CHardDecodePlayer::GetChanHandle(std::uint32_t* handle) {
    if (handle) *handle = m_handle;
    return kPlayerOk;
}
std::int32_t CHardDecodePlayer::GetLastError() {
    return LastCardResult();
}

IPlayerInterface* CreateHardPlayer(std::int32_t channel) {
    if (LoadCardLib() != 0) return nullptr;
    auto* player = new CHardDecodePlayer();
    if (!player) {
        UnloadCardLib();
        return nullptr;
    }
    if (player->TakeChannel(channel) != 0) {
        delete player;
        UnloadCardLib();
        return nullptr;
    }
    return player;
}

int DestroyHardPlayer(IPlayerInterface* player) {
    if (!dynamic_cast<CHardDecodePlayer*>(player)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    delete player;
    UnloadCardLib();
    return 0;
}
