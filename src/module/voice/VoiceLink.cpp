#include "VoiceLink.h"

#include <CommandConnections.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <Logonoff.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {
constexpr std::uint32_t kSendThreadStack = 256 * 1024;
constexpr std::uint32_t kSendTurnMs = 40;
constexpr std::uint32_t kSendBufferFactor = 2;
constexpr std::uint32_t kPacketWordBytes = 4;
}  // namespace

const VoiceLinkTexts kVoiceTalkTexts = {
    "Voicetalk [%d] Send audio data thread start!",
    "Voicetalk [%d] Send audio data thread exit!",
    "Voicetalk [%d] Send audio data error!",
    "Voicetalk [%d] Send audio thread create failed[syserr: %d]!",
    "Voicetalk [%d] Recv audio data time out:%d\n",
    "Voicetalk [%d] Recv audio data error!",
};
const VoiceLinkTexts kVoiceCastTexts = {
    "Voicecast [%d] send audio data thread start!",
    "Voicecast [%d] send audio data thread exit!",
    "Voicecast [%d] send audio data error!",
    "Voicecast [%d] audio cast create AudioCastThread failed[syserr: %d]",
    "Voicecast [%d] recv timeout [%d]!",
    "Voicecast [%d] recv error!",
};

CVoiceLink::CVoiceLink(std::uint32_t ringBytes, std::uint32_t maxPacket)
    : m_ring(ringBytes, maxPacket), m_packet(maxPacket), m_sendBuffer(maxPacket) {}

CVoiceLink::~CVoiceLink() {
    Stop();
}

int CVoiceLink::Open(const VoiceLinkOwner& owner, std::uint32_t command, std::uint32_t channelIndex) {
    m_owner = owner;
    std::uint8_t body[4];
    zrt::StoreU32Be(body, channelIndex);
    LinkOpen open;
    if (!MakeUserLink(owner.userId, command, open.link)) return -1;
    open.body = zrt::ByteSpan(body);
    open.receive = owner.receive;
    open.context = owner.context;
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) return -1;
    m_link = opened.handle;
    return 0;
}

int CVoiceLink::Start() {
    const LinkTimeouts timeouts = LinkTimeoutsByEnvironment();
    m_timeoutLimit = timeouts.limit;
    SetLinkRecvTimeOut(m_link, timeouts.receiveMs);
    // Queuing works from here on: the thread takes what comes before it runs.
    m_sending = true;
    if (m_thread.Create(&SendThreadMain, this, kSendThreadStack) != 0) {
        m_sending = false;
        SDK_LOG_ERR(m_owner.texts->threadFailed, m_owner.index, 0);
        CloseOnce();
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    m_threadStarted = true;
    m_timeouts = 0;
    PauseResumeRecv(m_link, 1);
    return 0;
}

bool CVoiceLink::QueueFrame(std::uint32_t word, const std::uint8_t* data, std::uint32_t length) {
    if (!m_sending || std::uint64_t{length} + kPacketWordBytes > m_packet.size()) return false;
    {
        CZrtLockGuard guard(&m_sendLock);
        zrt::StoreU32Be(m_packet.data(), word);
        std::memcpy(m_packet.data() + kPacketWordBytes, data, length);
        if (!m_ring.Write(m_packet.data(), kPacketWordBytes + length)) return false;
    }
    m_dataSem.Post();
    return true;
}

void CVoiceLink::Stop() {
    m_stopping = true;
    CloseOnce();
    if (m_threadStarted) {
        m_stopSem.Post();
        m_dataSem.Post();
        m_thread.Join();
        m_threadStarted = false;
    }
}

bool CVoiceLink::OnTimeout() {
    const std::uint32_t count = ++m_timeouts;
    SDK_LOG_DBG(m_owner.texts->recvTimeout, m_owner.index, static_cast<int>(count));
    if (count < m_timeoutLimit) return false;
    const std::int32_t link = m_link.load();
    if (link != -1) ScaleUpSocketBuffer(link, kSendBufferFactor, 0);
    GiveUp();
    return true;
}

void CVoiceLink::OnError() {
    SDK_LOG_ERR(m_owner.texts->recvError, m_owner.index);
    GiveUp();
}

void CVoiceLink::GiveUp() {
    m_alive.exchange(false);
    m_stopSem.Post();
}

void CVoiceLink::CloseOnce() {
    const std::int32_t link = m_link.exchange(-1);
    if (link != -1) CloseCommandConnection(link, true);
}

std::uint32_t CVoiceLink::SendThreadMain(void* self) {
    static_cast<CVoiceLink*>(self)->SendThread();
    return 0;
}

void CVoiceLink::SendThread() {
    SDK_LOG_DBG(m_owner.texts->threadStart, m_owner.index);
    while (m_stopSem.TimedWait(0) != ZRT_OK) {
        if (m_dataSem.TimedWait(kSendTurnMs) != ZRT_OK) continue;
        if (SendOnePacket()) continue;
        if (!m_stopping) {
            SDK_LOG_ERR(m_owner.texts->sendError, m_owner.index);
            m_alive.exchange(false);
        }
        break;
    }
    m_sending = false;
    if (!m_alive && !m_stopping) {
        CloseOnce();
        NotifyException(kVoiceExceptionSend, m_owner.userId, m_owner.index);
    }
    SDK_LOG_DBG(m_owner.texts->threadExit, m_owner.index);
}

bool CVoiceLink::SendOnePacket() {
    std::uint32_t length = 0;
    {
        CZrtLockGuard guard(&m_sendLock);
        length = m_ring.Read(m_sendBuffer.data());
    }
    if (length == 0) return true;
    const std::int32_t link = m_link.load();
    if (link == -1) return false;
    SendDesc send;
    send.buffer = m_sendBuffer.data();
    send.length = length;
    return SendContentWithoutRecv(link, &send, kVoiceSendWaitMs) == 0;
}
