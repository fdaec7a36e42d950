/*
 * Runs one talk between this side and a device's audio channel, with an outgoing and an incoming
 * path over the same link. Captured PCM passes through OnCapturedAudio, the coder and InputData to
 * the link's queue. Received pieces enter at VoiceTalkRecvCallBack, lose their header in
 * OnRecvData, and are then either framed, decoded and played, or delivered to the application as
 * they are. Start sets m_type before anything else, because the block and frame sizes of both
 * paths come from it. Stop ends the link before it closes the audio.
 */
#include "VoiceTalkSession.h"

#include "AudioMonopolize.h"
#include "VoiceTalkEngine.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {
constexpr std::uint32_t kTalkRingBytes = 1600;
constexpr std::uint32_t kPacketWord = 1;
constexpr std::uint32_t kPacketHead = 4;
constexpr std::uint32_t kPieceHeadOld = 4;
constexpr std::uint32_t kPieceHeadV30 = 8;
// A 0x111030 piece whose second header word (little-endian) is this carries no audio.
constexpr std::uint32_t kPieceNoAudio = 2;
}  // namespace

// The second size leaves room for the 4-byte packet head in front of the largest frame that
// InputData accepts.
CVoiceTalkSession::CVoiceTalkSession() : m_link(kTalkRingBytes, kPacketHead + DUZ_AZU_VOICE_SEND_MAX) {}

// Only stores the values; Start and the callbacks read them, so this has to come first.
int CVoiceTalkSession::Init(std::int32_t index, const VoiceTalkParam& param) {
    m_index = index;
    m_param = param;
    return 0;
}

int CVoiceTalkSession::Start() {
    m_type = QueryVoiceAudioType(m_param.userId);
    SDK_LOG_INF("Voicetalk [%d] Device audio stream type:%d!", m_index, static_cast<int>(m_type));
    const VoiceLinkOwner owner{&kVoiceTalkTexts, m_index, m_param.userId, &VoiceTalkRecvCallBack, this};
    // The link opens before the audio because capture runs as soon as WaveInCreate succeeds, and a
    // captured block goes straight to the link's queue.
    if (m_link.Open(owner, m_param.command, m_param.channelIndex) != 0) return -1;
    // The coders and devices exist before the first received piece or captured block.
    if (m_param.sdkAudio && OpenAudio() != 0) {
        const CKeepLastError keep;
        SDK_LOG_ERR("Voicetalk [%d] Open audio failed!", m_index);
        CloseAudio();
        m_link.Stop();
        return -1;
    }
    if (m_link.Start() != 0) {
        const CKeepLastError keep;
        CloseAudio();
        return -1;
    }
    // Only application-data talks are counted on the user here. The flag records it, so Stop takes
    // back exactly one count, and none after a failed Start or a second Stop.
    if (!m_param.sdkAudio) {
        GetUserCtrl()->IncLink(m_param.userId, LinkKind::kVoiceTalk);
        m_linkCounted = true;
    }
    return 0;
}

// The link goes first because the receive path uses the coder and the output device that
// CloseAudio takes away. The null pointers and flags left behind let a repeated call pass over the
// devices and counts already given up.
int CVoiceTalkSession::Stop() {
    m_link.Stop();
    CloseAudio();
    if (m_linkCounted) GetUserCtrl()->DecLink(m_param.userId, LinkKind::kVoiceTalk);
    m_linkCounted = false;
    return 0;
}

// Returns at the first failing step and leaves the earlier ones in place; Start then calls
// CloseAudio, which releases just what was obtained.
int CVoiceTalkSession::OpenAudio() {
    const VoiceCoding& coding = CodingOf(m_type);
    const ZRT_WAVE_FORMAT format = VoiceWaveFormat(coding);
    if (EnterAudioIn(m_index) != 0) return -1;
    m_holdsAudioIn = true;
    if (m_coder.Create(m_type, !m_param.receiveOnly, true) != 0) return -1;
    m_waveOut = WaveOutCreate(&format, coding.pcmBlock);
    if (!m_waveOut) return -1;
    // Capture comes last: its callback can run before WaveInCreate returns, and it needs the
    // coder. A receive-only talk leaves m_waveIn null.
    if (!m_param.receiveOnly) {
        m_waveIn = WaveInCreate(&format, coding.pcmBlock, &VoiceTalkWaveInCallBack, this);
        if (!m_waveIn) return -1;
    }
    return 0;
}

// The devices go before the coder, since the capture callback encodes with it. A pointer is
// cleared only when its destroy succeeded, because a failed destroy keeps the object.
void CVoiceTalkSession::CloseAudio() {
    if (m_waveIn && WaveInDestroy(m_waveIn) == 0) m_waveIn = nullptr;
    if (m_waveOut && WaveOutDestroy(m_waveOut) == 0) m_waveOut = nullptr;
    m_coder.Destroy();
    if (m_holdsAudioIn) LeaveAudioIn(m_index);
    m_holdsAudioIn = false;
}

void CVoiceTalkSession::VoiceTalkWaveInCallBack(const unsigned char* data, std::uint32_t bytes,
                                                void* context) {
    static_cast<CVoiceTalkSession*>(context)->OnCapturedAudio(data, bytes);
}

void CVoiceTalkSession::OnCapturedAudio(const std::uint8_t* block, std::uint32_t length) {
    const VoiceCoding& coding = CodingOf(m_type);
    // The coders read a whole block of their own size, nothing shorter.
    if (length != coding.pcmBlock) {
        SDK_LOG_ERR("Voicetalk [%d] Wave in data length error! Data length:%d\n", m_index,
                    static_cast<int>(length));
        return;
    }
    const CCallbackScope scope = CVoiceTalkEngine::CallbackScope(m_index);
    // Without the scope the block is dropped whole: it reaches neither the callback nor the link.
    if (!scope.Entered()) return;
    if (!m_coder.Encode(block, m_capturedFrame)) return;
    // The PCM option changes only what the application sees; the device is sent the coded frame in
    // both cases.
    if (m_param.pcm)
        CallBack(block, length, DUZ_AZU_VOICE_TO_DEVICE);
    else
        CallBack(m_capturedFrame, coding.codedFrame, DUZ_AZU_VOICE_TO_DEVICE);
    InputData(m_capturedFrame, coding.codedFrame);
}

// Takes captured frames as well as the application's own. A length equal to the maximum is
// accepted, and null is refused even with length 0. The result 0 means the data was handed to the
// link's queue, not that it was sent.
int CVoiceTalkSession::InputData(const std::uint8_t* data, std::uint32_t length) {
    if (!data || length > DUZ_AZU_VOICE_SEND_MAX) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    m_link.QueueFrame(kPacketWord, data, length);
    return 0;
}

int CVoiceTalkSession::SetVolume(std::uint32_t volume) {
    // An application-data talk plays nothing.
    if (!m_waveOut) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    return WaveOutSetVolume(m_waveOut, volume);
}

// The context is the session that Start put in the link's owner record. A timeout gives -1 only
// when OnTimeout returns true; a status that is neither data nor timeout is treated as an error.
int CVoiceTalkSession::VoiceTalkRecvCallBack(void* context, std::uint8_t* buffer, std::uint32_t length,
                                             std::uint32_t status) {
    auto* s = static_cast<CVoiceTalkSession*>(context);
    if (status == kLinkStatusData) {
        s->m_link.OnData();
        s->OnRecvData(buffer, length);
        return 0;
    }
    if (status == kLinkStatusTimeout) return s->m_link.OnTimeout() ? -1 : 0;
    s->m_link.OnError();
    return -1;
}

void CVoiceTalkSession::OnRecvData(const std::uint8_t* piece, std::uint32_t length) {
    const std::uint32_t head = m_param.command == kCmdVoiceTalkV30 ? kPieceHeadV30 : kPieceHeadOld;
    // A piece shorter than its header carries nothing.
    if (length < head) return;
    // The length check above guarantees the 8 bytes that this read of bytes 4 to 7 needs.
    if (head == kPieceHeadV30 && zrt::LoadU32Le(piece + 4) == kPieceNoAudio) return;
    const CCallbackScope scope = CVoiceTalkEngine::CallbackScope(m_index);
    if (!scope.Entered()) return;
    if (m_param.sdkAudio)
        AssembleFrames(piece + head, length - head);
    else
        Deliver(piece + head, length - head);
}

// Pieces need not end on frame borders, so the remainder waits in m_recv for the next one. With
// 80-byte frames, 30 bytes held and 200 arriving, the fill is 230: frames at 0 and 80 are decoded,
// and the last 70 bytes move to the front.
void CVoiceTalkSession::AssembleFrames(const std::uint8_t* payload, std::uint32_t length) {
    // The sum is made in 64 bits so that a huge length cannot wrap past the test. A piece that
    // does not fit is dropped whole, and the bytes already held stay.
    if (std::uint64_t{m_recvFill} + length > kRecvBytes) return;
    std::memcpy(m_recv + m_recvFill, payload, length);
    m_recvFill += length;
    const std::uint32_t frame = CodingOf(m_type).codedFrame;
    std::uint32_t at = 0;
    for (; m_recvFill - at >= frame; at += frame) OnDeviceAudio(m_recv + at);
    std::memmove(m_recv, m_recv + at, m_recvFill - at);
    m_recvFill -= at;
}

// The callback runs before playback and, with PCM, receives m_playBlock itself, so bytes it
// changes there are the ones played. The result of the write is not used: when the output has no
// free block, this one is simply not heard.
void CVoiceTalkSession::OnDeviceAudio(const std::uint8_t* frame) {
    const VoiceCoding& coding = CodingOf(m_type);
    if (!m_coder.Decode(frame, m_playBlock)) return;
    if (m_param.pcm)
        CallBack(m_playBlock, coding.pcmBlock, DUZ_AZU_VOICE_FROM_DEVICE);
    else
        CallBack(frame, coding.codedFrame, DUZ_AZU_VOICE_FROM_DEVICE);
    WaveOutWrite(m_waveOut, m_playBlock, coding.pcmBlock);
}

void CVoiceTalkSession::CallBack(const std::uint8_t* data, std::uint32_t length, std::uint32_t direction) {
    auto* bytes = reinterpret_cast<char*>(const_cast<std::uint8_t*>(data));
    // The V31 callback takes precedence when set. It has no direction argument, so captured audio
    // is not reported to it.
    if (m_param.callbackV31) {
        if (direction == DUZ_AZU_VOICE_FROM_DEVICE) m_param.callbackV31(m_index, bytes, length, m_param.user);
        return;
    }
    if (m_param.callback) m_param.callback(m_index, bytes, length, direction, m_param.user);
}

// Application data: the G.711 codings in whole frames, the others as they came.
void CVoiceTalkSession::Deliver(const std::uint8_t* data, std::uint32_t length) {
    if (m_type != kVoiceAudioMuLaw && m_type != kVoiceAudioALaw) {
        CallBack(data, length, DUZ_AZU_VOICE_FROM_DEVICE);
        return;
    }
    const std::uint32_t frame = CodingOf(m_type).codedFrame;
    // Unlike AssembleFrames, this keeps no remainder: 400 bytes in 160-byte frames give calls at 0
    // and 160, and the last 80 bytes are dropped. The subtraction cannot wrap, because at advances
    // only past a whole frame.
    for (std::uint32_t at = 0; length - at >= frame; at += frame)
        CallBack(data + at, frame, DUZ_AZU_VOICE_FROM_DEVICE);
}
