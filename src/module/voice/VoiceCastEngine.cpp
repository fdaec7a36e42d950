#include "VoiceCastEngine.h"

#include "AudioMonopolize.h"
#include "VoiceCoder.h"
#include "WaveIn.h"

#include <DeferredTeardown.h>
#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

constexpr std::uint32_t kCaptureBlock = 1280;  // 40 ms at 16000 Hz
constexpr std::uint32_t kNarrowBlock = kCaptureBlock / 2;
constexpr std::uint32_t kG711Frame = 320;  // 20 ms of PCM at 8000 Hz
constexpr std::uint32_t kG711Codes = 2 * 160;
constexpr std::uint32_t kFrameCodes = 80;
constexpr std::int32_t kAllUsers = -1;

// The capture and the codings of its last block. Start and stop run under the lock; the
// capture thread reads the rest while the wave-in object exists.
struct CastCapture {
    CZrtMutex lock;
    CWaveIn* waveIn = nullptr;                  // guarded by lock
    std::atomic<std::uintptr_t> generation{0};  // one more at each start
    std::atomic<bool> running{false};
    std::atomic<DUZ_AZU_VOICECASTDATACALLBACK> callback{nullptr};
    std::atomic<void*> user{nullptr};
    std::atomic<bool> fanOut[CVoiceCastEngine::kMaxDevices] = {};

    CVoiceCoder wideband;
    CVoiceCoder adpcm;
    CVoiceCoder muLaw;
    CVoiceCoder aLaw;
    std::uint8_t block[kCaptureBlock] = {};
    std::uint8_t narrow[kNarrowBlock] = {};
    std::uint8_t muCodes[kG711Codes] = {};
    std::uint8_t aCodes[kG711Codes] = {};
    std::uint8_t wbFrame[kFrameCodes] = {};
    std::uint8_t adpcmFrame[kFrameCodes] = {};
};

// Built on first use and never destroyed: the capture thread may outlive static destruction.
CastCapture& Capture() {
    static CastCapture* const capture = new CastCapture;
    return *capture;
}

thread_local bool t_onCaptureThread = false;

// 8000 Hz by keeping every other sample, without filtering.
void Decimate(const std::uint8_t* wide, std::uint8_t* narrow) {
    for (std::uint32_t i = 0; i < kNarrowBlock / 2; ++i) std::memcpy(narrow + 2 * i, wide + 4 * i, 2);
}

bool EncodeG711(CVoiceCoder& coder, const std::uint8_t* narrow, std::uint8_t* codes) {
    return coder.Encode(narrow, codes) && coder.Encode(narrow + kG711Frame, codes + kG711Codes / 2);
}

void FanOut(CastCapture& c, const std::uint8_t* data, std::uint32_t length) {
    if (length != kCaptureBlock) {
        SDK_LOG_ERR("Voicecast wave in data length error! Data length:%u", length);
        return;
    }
    std::memcpy(c.block, data, kCaptureBlock);
    Decimate(c.block, c.narrow);
    const bool mu = EncodeG711(c.muLaw, c.narrow, c.muCodes);
    const bool a = EncodeG711(c.aLaw, c.narrow, c.aCodes);
    const bool wb = c.wideband.Encode(c.block, c.wbFrame);
    const bool adpcm = c.adpcm.Encode(c.narrow, c.adpcmFrame);
    for (std::int32_t slot = 0; slot < CVoiceCastEngine::kMaxDevices; ++slot) {
        if (!c.fanOut[slot].load()) continue;
        // Pinned for the call: a removal on another thread waits until it returns.
        const CHandleRef<CVoiceCastSession> session = CVoiceCastEngine::TryAcquireSession(slot);
        if (!session || !session->Sending()) continue;
        switch (session->AudioType()) {
        case kVoiceAudioMuLaw:
            if (mu) session->InputData(c.muCodes, kG711Codes);
            break;
        case kVoiceAudioALaw:
            if (a) session->InputData(c.aCodes, kG711Codes);
            break;
        case kVoiceAudioG726:
            if (adpcm) session->InputData(c.adpcmFrame, kFrameCodes);
            break;
        default:
            if (wb) session->InputData(c.wbFrame, kFrameCodes);
            break;
        }
    }
}

void CastWaveInCallBack(const unsigned char* data, std::uint32_t bytes, void* context) {
    auto& c = *static_cast<CastCapture*>(context);
    if (!c.running.load()) return;
    t_onCaptureThread = true;
    if (const DUZ_AZU_VOICECASTDATACALLBACK callback = c.callback.load())
        callback(reinterpret_cast<char*>(const_cast<unsigned char*>(data)), bytes, c.user.load());
    t_onCaptureThread = false;
    // The callback may have stopped the capture.
    if (c.running.load()) FanOut(c, data, bytes);
}

void DestroyEncoders(CastCapture& c) {
    c.wideband.Destroy();
    c.adpcm.Destroy();
}

// Closes the capture and gives the audio input back; under the lock.
void CloseCapture(CastCapture& c) {
    if (c.waveIn && WaveInDestroy(c.waveIn) == 0) c.waveIn = nullptr;
    DestroyEncoders(c);
    c.callback = nullptr;
    c.user = nullptr;
    LeaveAudioIn(kBroadcastAudioOwner);
}

// The close of a capture stopped from its own callback, unless a stop elsewhere came first.
void CloseCaptureLater(void* generation) {
    CastCapture& c = Capture();
    std::lock_guard<CZrtMutex> hold(c.lock);
    if (c.generation.load() == reinterpret_cast<std::uintptr_t>(generation)) CloseCapture(c);
}

int ForceCloseHook(const std::int32_t* userId) {
    if (!userId) return 0;
    // Only the final clean-up closes every user's links: the capture ends with it.
    if (*userId == kAllUsers && CVoiceCastEngine::UseCount() != 0) CVoiceCastEngine::StopAudioCapture();
    return CVoiceCastEngine::ForceCloseUserSessions(*userId);
}

const bool g_registered = (CVoiceCastEngine::Register(), true);

}  // namespace

void CVoiceCastEngine::Register() {
    InitStatics();
    RegisterFuncCloseUIDLink(kModuleVoiceCast, &ForceCloseHook);
}

int CVoiceCastEngine::StartAudioCapture(DUZ_AZU_VOICECASTDATACALLBACK callback, void* user) {
    ModuleInit();
    CastCapture& c = Capture();
    // The capture's own thread never waits for the lock: a stop elsewhere may hold it while it
    // waits for that thread's callback. The running capture holds the input there anyway.
    if (t_onCaptureThread) return Fail(DUZ_AZU_ERR_VOICE_CARD_TAKEN, -1);
    std::lock_guard<CZrtMutex> hold(c.lock);
    const ZRT_WAVE_FORMAT format = VoiceWaveFormat(CodingOf(kVoiceAudioWideband));
    if (EnterAudioIn(kBroadcastAudioOwner) != 0) return -1;
    // Stored once the input is ours, so that a refused start leaves the running capture's.
    c.callback = callback;
    c.user = user;
    if (c.wideband.Create(kVoiceAudioWideband, true, false) != 0 ||
        c.adpcm.Create(kVoiceAudioG726, true, false) != 0) {
        const CKeepLastError keep;
        CloseCapture(c);
        return -1;
    }
    c.muLaw.Create(kVoiceAudioMuLaw, true, false);
    c.aLaw.Create(kVoiceAudioALaw, true, false);
    ++c.generation;
    c.running = true;
    c.waveIn = WaveInCreate(&format, kCaptureBlock, &CastWaveInCallBack, &c);
    if (!c.waveIn) {
        const CKeepLastError keep;
        c.running = false;
        CloseCapture(c);
        return -1;
    }
    return 0;
}

int CVoiceCastEngine::StopAudioCapture() {
    if (CheckEngineInitState() != 0) return -1;
    CastCapture& c = Capture();
    if (t_onCaptureThread) {
        // Inside the capture's own callback: the thread cannot close itself, and must not wait
        // for the lock (see the start). The close runs elsewhere.
        if (c.running.exchange(false))
            RunTeardownElsewhere(&CloseCaptureLater, reinterpret_cast<void*>(c.generation.load()));
    } else {
        std::lock_guard<CZrtMutex> hold(c.lock);
        c.running = false;
        CloseCapture(c);
    }
    ForceCloseUserSessions(kAllUsers);
    return 0;
}

int CVoiceCastEngine::AddDevice(const UserView& user, std::uint32_t command, std::uint32_t channelIndex,
                                std::int32_t* handle) {
    if (CheckEngineInitState() != 0) return -1;
    const std::uint32_t start = VoiceStartCommand(user, command);
    std::int32_t slot = -1;
    const int rc = CreateSession(
        user.id, &slot,
        [&](CVoiceCastSession& session, std::int32_t index) {
            return session.Init(index, user.id, start, channelIndex) == 0;
        },
        [&](CVoiceCastSession& session) { return session.Start() == 0; });
    if (rc != 0) return -1;
    Capture().fanOut[slot] = true;
    if (handle) *handle = slot;
    return 0;
}

int CVoiceCastEngine::DelDeviceByUser(std::int32_t userId) {
    if (CheckEngineInitState() != 0) return -1;
    return ForceCloseUserSessions(userId);
}

void CVoiceCastEngine::EndFanOut(std::int32_t index) {
    if (index >= 0 && index < kMaxDevices) Capture().fanOut[index] = false;
}
