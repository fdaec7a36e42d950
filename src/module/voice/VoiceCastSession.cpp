#include "VoiceCastSession.h"

#include "VoiceCastEngine.h"

#include <UserCtrl.h>

namespace {
constexpr std::uint32_t kCastRingBytes = 2000;
constexpr std::uint32_t kPacketHead = 4;
// The packet's leading word: G.711 packets carry two 20 ms frames, the others one frame.
constexpr std::uint32_t kPacketWordG711 = 2;
constexpr std::uint32_t kPacketWordFrame = 1;
}  // namespace

CVoiceCastSession::CVoiceCastSession() : m_link(kCastRingBytes, kPacketBytes) {}

int CVoiceCastSession::Init(std::int32_t index, std::int32_t userId, std::uint32_t command,
                            std::uint32_t channelIndex) {
    m_index = index;
    m_userId = userId;
    m_command = command;
    m_channelIndex = channelIndex;
    return 0;
}

int CVoiceCastSession::Start() {
    m_type = QueryVoiceAudioType(m_userId);
    const VoiceLinkOwner owner{&kVoiceCastTexts, m_index, m_userId, &VoiceCastRecvCallBack, this};
    if (m_link.Open(owner, m_command, m_channelIndex) != 0) return -1;
    if (m_link.Start() != 0) return -1;
    GetUserCtrl()->IncLink(m_userId, LinkKind::kVoiceCast);
    m_linkCounted = true;
    return 0;
}

int CVoiceCastSession::Stop() {
    CVoiceCastEngine::EndFanOut(m_index);
    m_link.Stop();
    if (m_linkCounted) GetUserCtrl()->DecLink(m_userId, LinkKind::kVoiceCast);
    m_linkCounted = false;
    return 0;
}

int CVoiceCastSession::InputData(const std::uint8_t* data, std::uint32_t length) {
    if (std::uint64_t{length} + kPacketHead > kPacketBytes) return -1;
    const bool g711 = m_type == kVoiceAudioMuLaw || m_type == kVoiceAudioALaw;
    m_link.QueueFrame(g711 ? kPacketWordG711 : kPacketWordFrame, data, length);
    return 0;
}

// What the device sends is not used: it only shows the link is alive.
int CVoiceCastSession::VoiceCastRecvCallBack(void* context, std::uint8_t*, std::uint32_t,
                                             std::uint32_t status) {
    auto* s = static_cast<CVoiceCastSession*>(context);
    if (status == kLinkStatusData) {
        s->m_link.OnData();
        return 0;
    }
    if (status == kLinkStatusTimeout) {
        s->m_link.OnTimeout();
        return 0;
    }
    s->m_link.OnError();
    return 0;
}
