#include "VoiceTalkSession.h"

#include "VoiceTalkEngine.h"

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

CVoiceTalkSession::CVoiceTalkSession() : m_link(kTalkRingBytes, kPacketHead + DUZ_AZU_VOICE_SEND_MAX) {}

int CVoiceTalkSession::Init(std::int32_t index, const VoiceTalkParam& param) {
    m_index = index;
    m_param = param;
    m_param.command = VoiceStartCommand(param.userId, param.command);
    return 0;
}

int CVoiceTalkSession::Start() {
    m_type = QueryVoiceAudioType(m_param.userId);
    SDK_LOG_INF("Voicetalk [%d] Device audio stream type:%d!", m_index, static_cast<int>(m_type));
    const VoiceLinkOwner owner{"Voicetalk", m_index, m_param.userId, &VoiceTalkRecvCallBack, this};
    if (m_link.Open(owner, m_param.command, m_param.channelIndex) != 0) return -1;
    if (m_link.Start() != 0) return -1;
    GetUserCtrl()->IncLink(m_param.userId, LinkKind::kVoiceTalk);
    m_linkCounted = true;
    return 0;
}

int CVoiceTalkSession::Stop() {
    m_link.Stop();
    if (m_linkCounted) GetUserCtrl()->DecLink(m_param.userId, LinkKind::kVoiceTalk);
    m_linkCounted = false;
    return 0;
}

int CVoiceTalkSession::InputData(const std::uint8_t* data, std::uint32_t length) {
    if (!data || length > DUZ_AZU_VOICE_SEND_MAX) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    CZrtLockGuard guard(&m_packetLock);
    zrt::StoreU32Be(m_packet, kPacketWord);
    std::memcpy(m_packet + kPacketHead, data, length);
    m_link.Queue(m_packet, kPacketHead + length);
    return 0;
}

int CVoiceTalkSession::SetVolume(std::uint32_t /*volume*/) {
    // An application-data talk plays nothing.
    SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
    return -1;
}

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
    if (head == kPieceHeadV30 && zrt::LoadU32Le(piece + 4) == kPieceNoAudio) return;
    const CCallbackScope scope = CVoiceTalkEngine::CallbackScope(m_index);
    if (!scope.Entered()) return;
    Deliver(piece + head, length - head);
}

void CVoiceTalkSession::Deliver(const std::uint8_t* data, std::uint32_t length) {
    if (!m_param.callback) return;
    auto* bytes = reinterpret_cast<char*>(const_cast<std::uint8_t*>(data));
    if (m_type != kVoiceAudioMuLaw && m_type != kVoiceAudioALaw) {
        m_param.callback(m_index, bytes, length, DUZ_AZU_VOICE_FROM_DEVICE, m_param.user);
        return;
    }
    const std::uint32_t frame = CodingOf(m_type).codedFrame;
    for (std::uint32_t at = 0; length - at >= frame; at += frame)
        m_param.callback(m_index, bytes + at, frame, DUZ_AZU_VOICE_FROM_DEVICE, m_param.user);
}
