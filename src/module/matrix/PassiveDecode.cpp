/*
 * Pushes application data to a decoding channel one buffer at a time. Send copies the caller's
 * bytes into the session buffer and posts it; the session thread announces its length on the
 * command link, a normal record from the decoder permits it, and the thread sends the bytes and
 * wakes the sender with the result. m_phase tracks that progress and, like the pause and stop
 * flags, is guarded by m_mutex. Silence, a lost link or a failed send brings m_idleRounds to its
 * limit, and the thread then links again.
 */
#include "PassiveDecode.h"

#include <CommandConnections.h>
#include <CommandRoad.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <Logonoff.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint32_t kCmdPassiveStart = 0x40538;
constexpr std::uint32_t kCmdPassiveStop = 0x40539;
constexpr std::uint32_t kThreadStack = 256 * 1024;
constexpr std::uint32_t kSendWaitMs = 5000;
// With the usual round of 100 ms this is 180 seconds of silence; receive timeouts count as rounds
// too, so the limit can come sooner.
constexpr std::uint32_t kIdleLimit = 1800;
constexpr std::uint32_t kAnnouncementSize = 20;
constexpr std::size_t kPieceSize = 1024;
constexpr std::uint16_t kProtocolTcp = 0;
constexpr std::uint16_t kProtocolUdp = 1;
constexpr std::size_t kRelinkByte = 33 - 4;  // of the start image, which follows the channel word
constexpr std::uint32_t kStatusNoPermission = 5;

// The decoder's record statuses.
constexpr std::uint32_t kRecordNormal = 1;
constexpr std::uint32_t kRecordPause = 2;
constexpr std::uint32_t kRecordResume = 3;
constexpr std::uint32_t kRecordCarried = 4;
constexpr std::uint32_t kRecordHeart = 5;

// The idle round: 100 ms, or what ZENT_PASSIVE_IDLE_ROUND_MS says (whole milliseconds, 1 to
// 100), so that tests can run the 1800 rounds of silence in moments.
std::uint32_t IdleRoundMs() {
    const char* text = std::getenv("ZENT_PASSIVE_IDLE_ROUND_MS");
    if (!text || !*text) return 100;
    char* end = nullptr;
    const unsigned long ms = std::strtoul(text, &end, 10);
    // The end check refuses trailing text: "50" gives 50, while "50ms", "0" and "101" fall back to
    // 100.
    return *end == '\0' && ms >= 1 && ms <= 100 ? static_cast<std::uint32_t>(ms) : 100;
}

// The caller's dotted text as a word whose low byte is the first octet; 0 for an empty or bad text.
std::uint32_t AddressWord(const char (&text)[16]) {
    // One byte longer than the field, so a text filling all 16 bytes still ends in a zero for
    // sscanf.
    char copy[17] = {};
    std::memcpy(copy, text, sizeof text);
    unsigned a = 0, b = 0, c = 0, d = 0;
    char tail = 0;
    if (std::sscanf(copy, "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4 || a > 255 || b > 255 || c > 255 ||
        d > 255)
        return 0;
    return a | (b << 8) | (c << 16) | (d << 24);
}

}  // namespace

CPassiveDecodeSession::~CPassiveDecodeSession() {
    const CKeepLastError keep;
    Stop();
}

// Touches no network: it keeps the transport and port for Start and builds the start image, which
// LinkToDvr sends again at each relink.
bool CPassiveDecodeSession::InitSession(std::int32_t index, std::int32_t userId, std::uint32_t channel,
                                        const DUZ_AZU_MATRIX_PASSIVE_START& start) {
    Bind(index, userId);
    m_channel = channel;
    m_protocol = start.wTransProtocol;
    m_port = start.wPassivePort;
    m_startImage.fill(0);
    zrt::StoreU16Be(m_startImage.data(), m_protocol);
    zrt::StoreU16Be(m_startImage.data() + 2, m_port);
    zrt::StoreU32Be(m_startImage.data() + 4, AddressWord(start.sIPv4));
    m_startImage[32 - 4] = start.byOption;
    // Sized once to full capacity, because Send copies into it by iterator and relies on the room
    // being there.
    m_buffer.assign(kPassiveBufferSize, 0);
    return true;
}

// Opens the command link with a 40-byte request: the channel's low byte, three zero bytes, then
// the start image. Neither Start nor Relink has delivery running while it works.
int CPassiveDecodeSession::LinkToDvr() {
    std::array<std::uint8_t, 40> request{};
    request[0] = static_cast<std::uint8_t>(m_channel);
    // Once a session has linked, its requests say so, for good.
    if (m_relink) m_startImage[kRelinkByte] = 1;
    std::copy(m_startImage.begin(), m_startImage.end(), request.begin() + 4);
    TaskStartReply reply;
    if (OpenTaskLink(kCmdPassiveStart, zrt::ByteSpan(request.data(), request.size()), &reply) != 0) {
        SDK_LOG_ERR(
            "CPassiveDecodeSession SendCommandWithRecv failed, m_nTcpCommandIndex: %d, RecvBuf.nDvrStatus : "
            "%d!",
            -1, static_cast<int>(reply.status));
        // A refusal for lack of permission clears m_relink, which ends ReconnectLoop; after other
        // failures the loop tries again.
        if (reply.status == kStatusNoPermission) {
            SDK_LOG_ERR("CPassiveDecodeSession OPER_NOPERMIT OPER_NOPERMIT OPER_NOPERMIT");
            m_relink = false;
        } else {
            SDK_LOG_ERR("CPassiveDecodeSession return ERROR");
        }
        return -1;
    }
    // Half a record left from the old link would shift the record boundaries on the new one.
    m_records.Reset();
    SDK_LOG_DBG("CPassiveDecodeSession return ok");
    return 0;
}

int CPassiveDecodeSession::OpenUdpLink() {
    UserView user;
    if (ViewUser(UserId(), user) != 0) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
    LinkParam link = MakeUserLink(user, 0);
    link.linkType = kLinkUdp;
    ZRT_SetAddrPort(&link.deviceAddr, m_port);
    char local[16] = {};
    GetGlobalCtrl()->GetSelectedIPv4Text(local);
    if (ZRT_MakeAddrByString(ZRT_AF_INET, local[0] ? local : "0.0.0.0", m_port, &link.localAddr) != 0)
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::int32_t handle = -1;
    if (OpenCommandConnection(&link, nullptr, nullptr, &handle) != 0) return -1;
    m_udpLink = handle;
    return 0;
}

void CPassiveDecodeSession::CloseLinks() {
    StopDelivery();
    CloseLink();
    // The exchange leaves -1 behind, so a repeated call does not close the same handle twice.
    const std::int32_t udp = m_udpLink.exchange(-1);
    if (udp != -1) CloseCommandConnection(udp, true);
}

// Brings the session up in order: command link, UDP link if asked for, thread, delivery. A failure
// after the first link closes what was opened. m_threadStarted is still false then, so a later
// Stop sends no stop command.
int CPassiveDecodeSession::Start() {
    if (m_protocol != kProtocolTcp && m_protocol != kProtocolUdp) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (LinkToDvr() != 0) {
        SDK_LOG_ERR("CPassiveDecodeSession LinkToDvr failed!");
        return -1;
    }
    m_relink = true;
    m_roundMs = IdleRoundMs();
    if (m_protocol == kProtocolUdp && OpenUdpLink() != 0) {
        SDK_LOG_ERR("Passive createudplink failed");
        CloseLinks();
        return -1;
    }
    ScaleUpSocketBuffer(m_protocol == kProtocolUdp ? m_udpLink.load() : Link(), 64, 1);
    if (m_thread.Create(&ThreadMain, this, kThreadStack) != 0) {
        SDK_LOG_ERR("Passive create pThreadProc failed[syserr: %d]", ZRT_GetSysError());
        CloseLinks();
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    m_threadStarted = true;
    StartDelivery(false, LinkKind::kCount);
    return 0;
}

// Ends the session in an order that matters: the decoder is told, waiters are woken, the sockets
// are cut, the thread is joined, and the links are closed last because the thread may use or
// reopen them until then. A failed stop command makes the result -1 but does not hold up the rest.
int CPassiveDecodeSession::Stop() {
    int result = 0;
    if (m_threadStarted) {
        std::uint8_t request[4] = {static_cast<std::uint8_t>(m_channel), 0, 0, 0};
        DeviceReply reply;
        result =
            DoSimpleCommandToDvr(UserId(), kCmdPassiveStop, request, sizeof request, 0, reply) == 0 ? 0 : -1;
        {
            // The flag changes under the mutex so that a waiter which has just tested it cannot
            // miss the notification and sleep on.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        // A piece under way ends at once: the sockets go, the handles stay for CloseLinks.
        if (const std::int32_t link = Link(); link != -1) CloseCommandConnection(link, false);
        if (const std::int32_t udp = m_udpLink.load(); udp != -1) CloseCommandConnection(udp, false);
        m_thread.Join();
        m_threadStarted = false;
    }
    {
        // Reached without a thread too, where the flag makes Send fail instead of posting a buffer
        // that nothing would take.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    CloseLinks();
    return result;
}

// Hands one buffer to the thread and waits for its outcome. m_senders lets one caller through at a
// time, so at most one buffer is in the session. Size 0 is accepted: it is announced as such and,
// once permitted, completes with nothing sent.
std::uint32_t CPassiveDecodeSession::Send(const std::uint8_t* data, std::size_t size) {
    if (!data || size >= kPassiveBufferSize) return DUZ_AZU_ERR_PARAMETER;
    // Taken before the locks, so time spent behind another sender counts against the same five
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSendWaitMs);
    const std::lock_guard<std::mutex> one(m_senders);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_paused) return DUZ_AZU_ERR_DEVICE_BUSY;
    SDK_LOG_DBG("CPassiveDecodeSession PassiveDecodeSend, dwSendLen: %d!", static_cast<int>(size));
    // The buffer announced before this one goes first.
    if (!m_changed.wait_until(lock, deadline, [&] { return m_stopping || m_phase == Phase::Idle; }))
        return DUZ_AZU_ERR_RECEIVE_TIMEOUT;
    if (m_stopping) return DUZ_AZU_ERR_CALL_ORDER;
    if (m_paused) return DUZ_AZU_ERR_DEVICE_BUSY;
    // The phase is Idle here, which makes the copy possible: the thread reads m_buffer without the
    // mutex, but just in phase Permitted.
    std::copy_n(data, size, m_buffer.begin());
    m_length = static_cast<std::uint32_t>(size);
    // The number ties a result to its buffer: what number 7 left in m_result does not satisfy the
    // sender of number 8.
    const std::uint32_t mine = ++m_posted;
    m_phase = Phase::Posted;
    m_changed.notify_all();
    // A pause ends the wait once the buffer is past Posted. The caller then gets the busy error
    // although the buffer stays in the session and goes out if the decoder permits it later.
    const bool ended = m_changed.wait_until(lock, deadline, [&] {
        return m_stopping || m_finished == mine || (m_paused && m_phase != Phase::Posted);
    });
    if (m_finished == mine) return m_result;
    if (m_stopping) return DUZ_AZU_ERR_CALL_ORDER;
    if (ended) return DUZ_AZU_ERR_DEVICE_BUSY;
    // Not announced yet: it goes back; announced: it is sent whole once permitted.
    if (m_phase == Phase::Posted) m_phase = Phase::Idle;
    return DUZ_AZU_ERR_RECEIVE_TIMEOUT;
}

// Result, number and phase change in one locked step, so a sender that sees its number finished
// reads the matching result. m_posted still names that buffer, since Send raises it only in phase
// Idle.
void CPassiveDecodeSession::Finish(std::uint32_t result) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_result = result;
        m_finished = m_posted;
        m_phase = Phase::Idle;
    }
    m_changed.notify_all();
}

// Goes over the command link even when the data goes by UDP. A 4096-byte buffer is announced as 00
// 00 00 14 00 00 10 00 (the announcement's size, then the buffer's) and twelve zero bytes.
bool CPassiveDecodeSession::SendAnnouncement(std::uint32_t length) {
    std::array<std::uint8_t, kAnnouncementSize> head{};
    zrt::StoreU32Be(head.data(), kAnnouncementSize);
    zrt::StoreU32Be(head.data() + 4, length);
    SendDesc send;
    send.buffer = head.data();
    send.length = kAnnouncementSize;
    if (SendContentWithoutRecv(Link(), &send, kSendWaitMs) != 0) {
        SDK_LOG_ERR("CPassiveDecodeSession DoSendPassiveCommand SendContentWithoutRecv failed!");
        return false;
    }
    SDK_LOG_DBG("CPassiveDecodeSession DoSendPassiveCommand return ok!");
    return true;
}

// Runs without the mutex, relying on phase Permitted to keep Send out of m_buffer. A false return
// can leave part of the buffer sent, which is why Thread forces a relink after it.
bool CPassiveDecodeSession::SendData(std::uint32_t length) {
    const std::int32_t link = m_protocol == kProtocolUdp ? m_udpLink.load() : Link();
    // A stream link that carries content as it is shows no piece boundaries: the buffer goes in
    // one send. Datagrams and enciphered frames keep their pieces.
    const bool whole = m_protocol != kProtocolUdp && SendsContentInClear(link) == 1;
    for (std::uint32_t at = 0; at < length;) {
        // In pieces, 2500 bytes go as 1024, 1024 and 452.
        const std::size_t piece = whole ? length - at : std::min<std::size_t>(kPieceSize, length - at);
        const std::uint8_t* from = m_buffer.data() + at;
        if (!whole) {
            std::copy_n(from, piece, m_piece.begin());
            from = m_piece.data();
        }
        SendDesc send;
        send.buffer = from;
        send.length = static_cast<std::uint32_t>(piece);
        if (SendContentWithoutRecv(link, &send, kSendWaitMs) != 0) return false;
        at += static_cast<std::uint32_t>(piece);
    }
    SDK_LOG_DBG("CPassiveDecodeSession DoSendPassiveDecodeData return ok!");
    return true;
}

// Replaces the links but leaves delivery for Thread to start. A failure may leave the command link
// open; the next attempt or Stop closes it.
bool CPassiveDecodeSession::Relink() {
    CloseLinks();
    if (LinkToDvr() != 0) {
        SDK_LOG_ERR("PassiveDecodeUDPThread udp mode relink tcp failed!");
        return false;
    }
    if (m_protocol == kProtocolUdp && OpenUdpLink() != 0) {
        SDK_LOG_ERR("PassiveDecodeUDPThread udp mode relink udp failed!");
        return false;
    }
    ScaleUpSocketBuffer(m_protocol == kProtocolUdp ? m_udpLink.load() : Link(), 64, 1);
    SDK_LOG_DBG("Passive createudplink success");
    return true;
}

// Tries until a relink succeeds. It returns false when reconnecting is switched off, the decoder
// refused permission or the session stops. The interval is waited out before the first attempt
// too.
bool CPassiveDecodeSession::ReconnectLoop() {
    std::uint32_t enabled = 0, interval = 0;
    GetGlobalCtrl()->GetReconnect(&enabled, &interval);
    if (!enabled) return false;
    for (;;) {
        if (!m_relink) return false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_changed.wait_for(lock, std::chrono::milliseconds(interval), [&] { return m_stopping; }))
                return false;
        }
        if (Relink()) return true;
    }
}

std::uint32_t CPassiveDecodeSession::ThreadMain(void* self) {
    static_cast<CPassiveDecodeSession*>(self)->Thread();
    return 0;
}

// Each pass waits one round at most for a posted or permitted buffer, the idle limit or a stop.
// Phase and length are copied so that network calls run without the mutex, which OnRecord needs to
// grant a permission meanwhile.
void CPassiveDecodeSession::Thread() {
    SDK_LOG_DBG("PassiveDecodeThread thread start!");
    for (;;) {
        Phase phase = Phase::Idle;
        std::uint32_t length = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // False when the round ran out with nothing to do. Waiting for a permission counts as
            // well, so a decoder that leaves an announcement unanswered is noticed.
            const bool work = m_changed.wait_for(lock, std::chrono::milliseconds(m_roundMs), [&] {
                return m_stopping || m_phase == Phase::Posted || m_phase == Phase::Permitted ||
                       m_idleRounds.load() >= kIdleLimit;
            });
            if (m_stopping) {
                SDK_LOG_DBG("PassiveDecodeThread recv m_semExitThread!");
                SDK_LOG_DBG("PassiveDecodeThread thread end!");
                return;
            }
            phase = m_phase;
            length = m_length;
            if (!work) ++m_idleRounds;
        }
        if (phase == Phase::Posted) {
            SDK_LOG_DBG("PassiveDecodeThread recv m_semNeedSend!");
            // Announced before the announcement goes: the decoder's permission can arrive before
            // the send returns, and must find the buffer announced. A buffer its sender took
            // back in the meantime is not announced at all.
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                if (m_phase != Phase::Posted) continue;
                m_phase = Phase::Announced;
            }
            if (!SendAnnouncement(length)) {
                Finish(DUZ_AZU_ERR_SEND);
                m_idleRounds = kIdleLimit;  // the stream is short of its announcement
            }
            continue;
        }
        if (phase == Phase::Permitted) {
            SDK_LOG_DBG("PassiveDecodeThread recv m_semNeedSendData!");
            if (SendData(length)) {
                Finish(0);
            } else {
                Finish(DUZ_AZU_ERR_SEND);
                // Part of the buffer may be out, so the next pass is sent to the relink.
                m_idleRounds = kIdleLimit;
            }
            continue;
        }
        if (m_idleRounds.load() < kIdleLimit) continue;
        SDK_LOG_ERR("CPassiveDecodeSession timeout!");
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Sends made during the relink fail at once as busy instead of waiting.
            m_paused = true;
            // A buffer under way is lost with its link.
            if (m_phase != Phase::Idle) {
                m_result = DUZ_AZU_ERR_SEND;
                m_finished = m_posted;
                m_phase = Phase::Idle;
            }
        }
        m_changed.notify_all();
        if (!ReconnectLoop()) break;
        StartDelivery(false, LinkKind::kCount);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_paused = false;
        }
        // Left at the limit, the count would make the next pass relink again.
        m_idleRounds = 0;
        m_devStatus = 3;
    }
    bool stopping = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        stopping = m_stopping;
    }
    SDK_LOG_ERR("PassiveDecodeThread exception exit!");
    // A stop also ends ReconnectLoop with false, and that is not reported as an exception.
    if (!stopping) NotifyException(DUZ_AZU_EXCEPTION_PASSIVEDECODE, UserId(), Index());
    SDK_LOG_DBG("PassiveDecodeThread thread end!");
}

// Applies one state record. Pause and carried records leave the idle count alone, so a decoder
// that pauses and then says nothing more still runs into the limit.
void CPassiveDecodeSession::OnRecord(std::uint32_t status) {
    m_devStatus = static_cast<std::int32_t>(status);
    SDK_LOG_DBG("CPassiveDecodeSession recv dev status : %d,nDatalen : %d,nStatus: %d",
                static_cast<int>(status), 16, 0);
    const std::lock_guard<std::mutex> lock(m_mutex);
    switch (status) {
    case kRecordNormal:
        m_idleRounds = 0;
        // A permission with no buffer announced is stale and completes nothing.
        if (m_phase == Phase::Announced) m_phase = Phase::Permitted;
        SDK_LOG_DBG("normal, handle = %d", Index());
        break;
    case kRecordPause:
        m_paused = true;
        SDK_LOG_DBG("pause, handle = %d,len = %d", Index(), 16);
        break;
    case kRecordResume:
        m_idleRounds = 0;
        // A normal record does not lift a pause; this one does.
        m_paused = false;
        SDK_LOG_DBG("resume, handle = %d,len = %d", Index(), 16);
        break;
    case kRecordCarried:
        break;
    case kRecordHeart:
        SDK_LOG_DBG("heart, handle = %d,len = %d", Index(), 16);
        m_idleRounds = 0;
        break;
    default:
        m_idleRounds = 0;
        break;
    }
    m_changed.notify_all();
}

int CPassiveDecodeSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    SDK_LOG_DBG("CPassiveDecodeSession RecvDataCallBack enter, nStatus = %u", static_cast<unsigned>(status));
    if (status == kLinkStatusTimeout) {
        SDK_LOG_DBG("CPassiveDecodeSession DUZ_AZU_NETWORK_RECV_TIMEOUT nStatus : %d",
                    static_cast<int>(status));
        ++m_idleRounds;
        return 0;
    }
    if (status != kLinkStatusData) {
        SDK_LOG_DBG("CPassiveDecodeSession other nStatus : %d", static_cast<int>(status));
        // The link is gone: relink at the thread's next round.
        if (m_idleRounds.load() < kIdleLimit) m_idleRounds = kIdleLimit;
        // Sent without the mutex, so it can be missed; the thread's wait then ends with its round
        // and finds the limit.
        m_changed.notify_all();
        return 0;
    }
    if (!buffer) return 0;
    // A 40-byte piece completes two records and leaves 8 bytes waiting for the next one.
    m_records.Feed(zrt::ByteSpan(buffer, length), [&](std::uint32_t record) { OnRecord(record); });
    return 0;
}

int CPassiveDecodeEngine::StartPassive(std::int32_t userId, std::uint32_t channel,
                                       const DUZ_AZU_MATRIX_PASSIVE_START* start, std::int32_t* handle) {
    *handle = -1;
    // The handle is already -1 here, so a refused call leaves no stale value in it.
    if (!start) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return CreateSession(
        userId, handle,
        [&](CPassiveDecodeSession& s, std::int32_t slot) {
            return s.InitSession(slot, userId, channel, *start);
        },
        [&](CPassiveDecodeSession& s) { return s.Start() == 0; });
}
