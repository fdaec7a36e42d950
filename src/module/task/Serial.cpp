#include "Serial.h"

#include <CommandConnections.h>
#include <CommandRoad.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtError.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t kCmdSerialChannel = 0x30600;
constexpr std::uint32_t kCmdSerialBlock = 0x30601;
constexpr std::uint32_t kCmdAlgoDebugChannel = 0x30602;
constexpr std::uint32_t kSendThreadStack = 256 * 1024;
constexpr std::uint32_t kRoundMs = 100;
constexpr std::uint32_t kPacketSendWaitMs = 5000;
constexpr std::uint32_t kBlockWaitMs = 5000;
constexpr std::size_t kPacketHead = 8;
constexpr std::size_t kPacketSize = 1024;
constexpr std::size_t kPieceSize = kPacketSize - kPacketHead;  // 1016

// Codes of the device's messages on the channel.
constexpr std::uint32_t kCodeKeepAlive = 2;
constexpr std::uint32_t kCodeSerialData = 20;

constexpr std::uint32_t kPortRs232 = 1;
constexpr std::uint32_t kPortOther = 2;

}  // namespace

bool ReadSerialMessage(const std::uint8_t* piece, std::uint32_t length, SerialMessage& out) {
    TaskFrame frame;
    if (!SplitTaskFrame(piece, length, frame)) return false;
    if (frame.length < kTaskFrameHead || frame.length > length) return false;
    out.code = frame.code;
    out.data = piece + kTaskFrameHead;
    out.size = frame.length - kTaskFrameHead;
    return true;
}

CNetSerialSession::~CNetSerialSession() {
    Stop();
}

bool CNetSerialSession::InitSession(std::int32_t index) {
    Bind(index, -1);
    return true;
}

int CNetSerialSession::Connect() {
    std::uint8_t body[4];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(m_start.port));
    const std::uint32_t command =
        m_start.kind == SerialKind::Serial ? kCmdSerialChannel : kCmdAlgoDebugChannel;
    return OpenTaskLink(command, zrt::ByteSpan(body, sizeof body));
}

int CNetSerialSession::Start(const SerialStart& start) {
    m_start = start;
    Bind(Index(), start.userId);
    if (Connect() != 0) return -1;
    if (m_thread.Create(&ThreadMain, this, kSendThreadStack) != 0) {
        SDK_LOG_ERR("[%d] serial create SerialSendThread failed[syserr: %d]", Index(), ZRT_GetSysError());
        CloseLink();
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    m_threadStarted = true;
    return 0;
}

int CNetSerialSession::Stop() {
    m_stopping = true;
    if (m_threadStarted) {
        // A packet send under way ends at once: the socket goes, the handle stays for CloseLink.
        if (const std::int32_t link = Link(); link != -1) CloseCommandConnection(link, false);
        m_handOver.Wake();
        m_thread.Join();
        m_threadStarted = false;
    }
    // A caller still waiting gets its block back; the thread is gone.
    m_handOver.Refuse(DUZ_AZU_ERR_CALL_ORDER);
    StopDelivery();
    CloseLink();
    Uncount();
    return 0;
}

bool CNetSerialSession::Send(std::uint32_t channel, const std::uint8_t* data, std::size_t size) {
    if (!data) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (size == 0) return true;
    const std::uint32_t result = m_handOver.Send(HandedBlock{data, size, channel});
    if (result != 0) return Fail(result);
    return true;
}

std::uint32_t CNetSerialSession::SendBlock(const HandedBlock& block) {
    std::size_t at = 0;
    while (at < block.size) {
        const std::size_t piece = std::min(kPieceSize, block.size - at);
        m_packet.fill(0);
        zrt::StoreU32Be(m_packet.data(), static_cast<std::uint32_t>(piece + kPacketHead));
        zrt::StoreU32Be(m_packet.data() + 4, block.channel);
        std::copy_n(block.data + at, piece, m_packet.data() + kPacketHead);
        SendDesc send;
        send.buffer = m_packet.data();
        send.length = static_cast<std::uint32_t>(piece + kPacketHead);
        if (SendContentWithoutRecv(Link(), &send, kPacketSendWaitMs) != 0) return DUZ_AZU_ERR_SEND;
        at += piece;
    }
    return 0;
}

CNetSerialSession::Reconnected CNetSerialSession::Reconnect() {
    std::uint32_t enabled = 0, interval = 0;
    GetGlobalCtrl()->GetReconnect(&enabled, &interval);
    if (!enabled) {
        StopDelivery();
        CloseLink();
        return Reconnected::Off;
    }
    const UserView user = [&] {
        UserView v;
        ViewUser(UserId(), v);
        return v;
    }();
    char address[64] = {};
    ZRT_GetAddrString(&user.deviceAddr, address, sizeof address);
    for (;;) {
        NotifyException(DUZ_AZU_SERIAL_RECONNECTING, UserId(), Index());
        SDK_LOG_DBG("Serial port [%d] reconnect to dvr[%s:%u]!", Index(), address,
                    static_cast<unsigned>(ZRT_GetAddrPort(&user.deviceAddr)));
        StopDelivery();
        CloseLink();
        if (m_stopping) return Reconnected::Stopping;
        if (Connect() == 0) {
            NotifyException(DUZ_AZU_SERIAL_RECONNECTED, UserId(), Index());
            return Reconnected::Back;
        }
        // Posts are refused meanwhile, so the wait only ends by its time or by a stop.
        HandedBlock none;
        for (std::uint32_t waited = 0; waited < interval && !m_stopping; waited += kRoundMs)
            if (m_handOver.Take(std::min(kRoundMs, interval - waited), none))
                m_handOver.Finish(DUZ_AZU_ERR_SEND);
        if (m_stopping) return Reconnected::Stopping;
    }
}

std::uint32_t CNetSerialSession::ThreadMain(void* self) {
    static_cast<CNetSerialSession*>(self)->Thread();
    return 0;
}

void CNetSerialSession::Thread() {
    StartDelivery(true, LinkKind::kSerial);
    while (!m_stopping) {
        HandedBlock block;
        if (m_handOver.Take(kRoundMs, block)) {
            m_handOver.Finish(SendBlock(block));
            continue;
        }
        if (m_stopping || !TimeoutsAtLimit()) continue;
        // Sends fail with 8 while the link is away.
        m_handOver.Refuse(DUZ_AZU_ERR_SEND);
        switch (Reconnect()) {
        case Reconnected::Back:
            ResetTimeouts();
            StartDelivery(true, LinkKind::kSerial);
            m_handOver.Accept();
            break;
        case Reconnected::Off:
            NotifyException(DUZ_AZU_EXCEPTION_SERIAL, UserId(), Index());
            return;
        case Reconnected::Stopping:
            return;
        }
    }
}

int CNetSerialSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (status == kLinkStatusTimeout) {
        CountTimeout();
        SDK_LOG_DBG("Serial port [%d] recv timeout [%u]!", Index(), Timeouts());
        return 0;
    }
    SerialMessage message;
    if (status == kLinkStatusData && !ReadSerialMessage(buffer, length, message))
        status = kLinkStatusRecvError;
    if (status != kLinkStatusData) {
        TimeoutsToLimit();
        SDK_LOG_DBG("Serial port [%d] recv error!", Index());
        return 0;
    }
    if (message.code == kCodeKeepAlive) {
        ResetTimeouts();
        return 0;
    }
    if (message.code != kCodeSerialData) return 0;
    const CCallbackScope scope = CNetSerialEngine::CallbackScope(Index());
    if (!scope.Entered()) return 0;
    // The callbacks' form takes a writable buffer; it is the link's own, valid for the call.
    char* data = reinterpret_cast<char*>(buffer) + (message.data - buffer);
    const DWORD size = message.size;
    if (m_start.serialData) m_start.serialData(Index(), data, size, m_start.user);
    if (m_start.algoDebug) m_start.algoDebug(Index(), m_start.port, data, size, m_start.user);
    ResetTimeouts();
    return 0;
}

int CNetSerialEngine::StartSerial(const SerialStart& start, std::int32_t* handle) {
    return CreateSession(
        start.userId, handle, [](CNetSerialSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CNetSerialSession& s) { return s.Start(start) == 0; });
}

bool SendSerialBlock(std::int32_t userId, std::uint32_t type, std::uint32_t index, const char* data,
                     std::uint32_t size, bool indexZeroAllowed) {
    if (!data || size > kPieceSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (type != kPortRs232 && type != kPortOther) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (index == 0 && !indexZeroAllowed) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::vector<std::uint8_t> body(kPacketHead + size);
    zrt::StoreU32Be(body.data(), type);
    zrt::StoreU32Be(body.data() + 4, index);
    std::copy_n(data, size, body.data() + kPacketHead);
    DeviceReply reply;
    return DoSimpleCommandToDvr(userId, kCmdSerialBlock, body.data(), static_cast<std::uint32_t>(body.size()),
                                kBlockWaitMs, reply) == 0;
}
