/*
 * Receives one medium of a session over TCP, UDP or multicast and passes its packets to the sink.
 * Init opens the socket, connects where the transport calls for it and starts a thread, which
 * polls the socket and calls ReceiveTcp or ReceiveUdp until Stop. TCP data is cut into frames and
 * delivered directly. Datagrams pass through the retransmission ring if there is one, then through
 * the reorder buffer if that is on, and end in Deliver. The sink is therefore called on the
 * receive thread.
 */
#include "RtpClient.h"

#include "RetransClient.h"
#include "RtspLog.h"

#include <zrt/ZrtTime.h>
#include "RtspSettings.h"

#include <zrt/ZrtSystem.h>

#include <cstdlib>
#include <cstring>
#include <exception>

namespace rtsp {
namespace {

constexpr std::uint32_t kStackSize = 0x40000;
constexpr std::uint32_t kWritableWaitMs = 3000;
constexpr std::uint16_t kLingerSeconds = 5;
constexpr int kMulticastTtl = 10;
constexpr std::uint32_t kIdleSleepMs = 20;
constexpr std::size_t kFrameHeader = 4;
constexpr std::size_t kRoundTrailer = 4;
constexpr std::size_t kMaxSessionId = 256;
// Above this version the client sends the session id as text and expects framed data; at or below
// it, received bytes are delivered unframed.
constexpr float kNewFramingVersion = 1.0f;

// The time is split into seconds and microseconds: 3000 ms becomes 3 and 0, 1500 ms would become 1
// and 500000.
bool WaitWritable(ZRT_SOCKET s, std::uint32_t ms) {
    ZRT_FD_SET set;
    ZRT_FdZero(&set);
    ZRT_FdSet(s, &set);
    ZRT_TIMEVAL_T wait{static_cast<std::int32_t>(ms / 1000), static_cast<std::int32_t>(ms % 1000) * 1000};
    return ZRT_Select(s + 1, nullptr, &set, nullptr, &wait) > 0 && ZRT_FdIsSet(s, &set);
}

// Bytes 01 02 00 00 give 513. The bytes are widened before shifting so that the top one cannot
// overflow a signed int; a set top bit makes the result negative, which ReceiveUdp drops.
std::int32_t LittleEndianI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// The reorder buffer's callback captures this, so the object has to stay at the address where it
// was built.
CRtpClient::CRtpClient()
    : m_reorder([this](std::span<const std::uint8_t> packet) { Deliver(packet.data(), packet.size()); }) {}

CRtpClient::~CRtpClient() {
    Stop();
}

// Init hands the room count to the reorder buffer, so it has to be set before that; 0 keeps the
// present count. The switch itself is read for each packet.
void CRtpClient::SetReorder(bool on, std::uint32_t rooms) {
    m_reorderOn = on;
    if (rooms) m_rooms = rooms;
}

// Returns the bytes to consume, 0 when more must arrive first, or kDiscardAll when the start is no
// valid frame for this medium. The header is '$', a channel byte and a little-endian length in
// 4-byte words: with 05 00 the payload is 20 bytes and 24 are consumed. The two output values are
// set only for a complete frame.
std::size_t CRtpClient::NextTcpFrame(std::span<const std::uint8_t> data, int medium,
                                     std::size_t& payloadOffset, std::size_t& payloadLength) {
    if (data.size() < kFrameHeader) return 0;
    const std::uint8_t wanted = medium == kMediumVideo ? 0 : 2;
    const std::size_t words = static_cast<std::size_t>(data[2]) | static_cast<std::size_t>(data[3]) << 8;
    const std::size_t length = words * 4;
    if (data[0] != '$' || words == 0 || length >= kReceiveBuffer || data[1] != wanted) return kDiscardAll;
    if (data.size() - kFrameHeader < length) return 0;
    payloadOffset = kFrameHeader;
    payloadLength = length;
    return kFrameHeader + length;
}

// On failure the socket may be left open; Init closes it through its fail step.
int CRtpClient::InitSocket() {
    const bool tcp = m_config.transport == kTransRtpTcp;
    m_socket = tcp ? ZRT_CreateSocket(m_family, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP)
                   : ZRT_CreateSocket(m_family, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
    if (m_socket == ZRT_INVALID_SOCKET) return -1;
    const bool multicast = m_config.transport == kTransRtpMulticast;
    if (tcp || multicast) {
        if (ZRT_SetReuseAddr(m_socket, 1) != 0) {
            RtspLog(kLogError, "rtsp[%d]-ZRT_SetReuseAddr sock[%d]", m_handle, m_socket);
            return -1;
        }
        ZRT_LingerOn(m_socket, kLingerSeconds);
    }
    if (!tcp) ZRT_SetBuffSize(m_socket, 0, kSocketBuffer);
    if (multicast && m_family == 2) ZRT_SetMultiCastTTL(m_socket, kMulticastTtl);
    const std::uint16_t port = multicast ? m_config.multicastPort : m_config.clientPort;
    ZRT_ADDR_T group{};
    // A group address that cannot be parsed leaves this false: the socket is then bound locally,
    // and the join check below ends with -1.
    const bool groupKnown =
        multicast && ZRT_MakeAddrByString(m_family, m_config.multicastAddress.c_str(), port, &group) == 0;
    // A multicast socket takes the group's own address where the system allows it: one bound to
    // an interface's unicast address receives none of the group's datagrams on some systems.
    // Where that bind is refused, the local address serves, as for the other transports.
    if (!groupKnown || ZRT_Bind(m_socket, &group) != 0) {
        ZRT_ADDR_T local{};
        if (MakeLocalAddress(m_family, port, local) != 0 || ZRT_Bind(m_socket, &local) != 0) {
            RtspLog(kLogError, "rtp----CRtpClient bind port %u failed", port);
            return -1;
        }
    }
    if (!multicast) return 0;
    // Port 0 will do here, since this address only names the interface on which to join.
    ZRT_ADDR_T localInterface{};
    if (!groupKnown || MakeLocalAddress(m_family, 0, localInterface) != 0 ||
        ZRT_JoinMultiCastGroup(m_socket, &localInterface, &group) != 0) {
        RtspLog(kLogError, "rtp----CRtpClient join group %s failed", m_config.multicastAddress.c_str());
        return -1;
    }
    return 0;
}

// After connecting, the client names its session in a form that depends on the version: the id's
// text above 1.0, nothing for a negative version, and a 4-byte number for the range between.
int CRtpClient::ConnectServer() {
    ZRT_ADDR_T server{};
    if (ZRT_MakeAddrByString(m_family, m_config.host.c_str(), m_config.serverPort, &server) != 0 ||
        ZRT_ConnectWithTimeOut(m_socket, &server, kConnectMs) != 0 ||
        !WaitWritable(m_socket, kWritableWaitMs))
        return -1;
    if (m_appVersion > kNewFramingVersion) {
        return ZRT_Send(m_socket, m_sessionId.data(), static_cast<int>(m_sessionId.size())) > 0 ? 0 : -1;
    }
    if (m_appVersion < 0.0f) return 0;
    // The decimal id goes out in network order, so "258" becomes 00 00 01 02. Text without leading
    // digits gives 0.
    const auto id = static_cast<std::uint32_t>(std::strtoul(m_sessionId.c_str(), nullptr, 10));
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                                   static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    return ZRT_Send(m_socket, bytes, sizeof bytes) > 0 ? 0 : -1;
}

int CRtpClient::Init(int handle, IRtspSessionSink* sink, const RtpConfig& config, int medium,
                     std::string_view sessionId, float appVersion, int family) {
    if (!sink) return -1;
    if (!m_reorder.Init(m_rooms)) return -1;
    m_buffer.assign(kReceiveBuffer, 0);
    if (handle < 0 || handle > 511 || (medium != kMediumVideo && medium != kMediumAudio) ||
        sessionId.empty() || sessionId.size() > kMaxSessionId) {
        RtspLog(kLogError, "[%d]rtp init failed 1", handle);
        return -1;
    }
    m_handle = handle;
    m_sink = sink;
    m_config = config;
    m_medium = medium;
    m_sessionId.assign(sessionId);
    m_appVersion = appVersion;
    m_family = family;
    // Undoes whatever the earlier steps have set up, so a failed Init leaves neither a socket nor
    // a report thread behind. The step number in the log tells which part failed.
    auto fail = [this](int step) {
        RtspLog(kLogError, "[%d]rtp init failed %d", m_handle, step);
        if (m_retrans) m_retrans->Stop();
        m_retrans.reset();
        if (m_socket != ZRT_INVALID_SOCKET) ZRT_CloseSocket(m_socket, 0);
        m_socket = ZRT_INVALID_SOCKET;
        return -1;
    };
    if (InitSocket() != 0) return fail(2);
    if (config.transport == kTransRtpTcp && ConnectServer() != 0) return fail(3);
    if (config.transport == kTransRtpUdp) {
        ZRT_ADDR_T server{};
        // A failed connect is only logged, because the socket is already bound and receiving does
        // not depend on it.
        if (ZRT_MakeAddrByString(family, config.host.c_str(), config.serverPort, &server) != 0 ||
            ZRT_ConnectWithTimeOut(m_socket, &server, kConnectMs) != 0)
            RtspLog(kLogDebug, "[%d]rtp udp connect failed", m_handle);
        if (m_retransOn) {
            // Reports use the port after the media port on both sides, for example 20001 beside
            // 20000. Port 65535 would wrap to 0, which CRetransClient::Init refuses.
            m_retrans = std::make_unique<CRetransClient>();
            if (m_retrans->Init(config.host, static_cast<std::uint16_t>(config.serverPort + 1),
                                static_cast<std::uint16_t>(config.clientPort + 1), family) != 0)
                return fail(4);
        }
    }
    // Started last, as the thread uses the socket, the buffer and m_retrans from then on.
    if (m_thread.Create(&CRtpClient::ThreadMain, this, kStackSize) != 0) return fail(5);
    return 0;
}

void CRtpClient::Stop() {
    m_stop = true;
    // Wakes the thread's poll where the system allows it; the socket is closed after the join.
    if (m_socket != ZRT_INVALID_SOCKET) ZRT_ShutDown(m_socket, ZRT_SHUT_BOTH);
    // The receive thread pushes into m_retrans and reads the socket, so both may go only after
    // this join. Once it returns, the sink gets no more calls from that thread.
    if (m_thread.Handle()) m_thread.Join();
    if (m_retrans) m_retrans->Stop();
    m_retrans.reset();
    if (m_socket != ZRT_INVALID_SOCKET) ZRT_CloseSocket(m_socket, 0);
    m_socket = ZRT_INVALID_SOCKET;
}

std::uint32_t CRtpClient::ThreadMain(void* self) {
    static_cast<CRtpClient*>(self)->Run();
    return 0;
}

void CRtpClient::Run() {
    while (!m_stop) {
        // The set and the timeout are built anew on each turn, because select may change both.
        ZRT_FD_SET readable;
        ZRT_FdZero(&readable);
        ZRT_FdSet(m_socket, &readable);
        const std::uint32_t ms = RtpPollMs();
        ZRT_TIMEVAL_T wait{static_cast<std::int32_t>(ms / 1000), static_cast<std::int32_t>(ms % 1000) * 1000};
        int ready = ZRT_Select(m_socket + 1, &readable, nullptr, nullptr, &wait);
        if (ready < 0) {
            // Only failures in a row count. The counter restarts after a report, so a lasting
            // failure is reported again after as many further errors, and a client being stopped
            // sends no message.
            if (++m_pollErrors >= kPollErrorsBeforeReport) {
                RtspLog(kLogError, "iRecvRen %d", m_pollErrors);
                if (!m_stop) m_sink->OnMessage(kMsgKeepAliveLost, nullptr, nullptr, nullptr, nullptr);
                m_pollErrors = 0;
            }
            ZRT_Sleep(kIdleSleepMs);
            continue;
        }
        m_pollErrors = 0;
        if (ready == 0) continue;
        if (m_config.transport == kTransRtpTcp)
            ReceiveTcp();
        else
            ReceiveUdp();
    }
}

// Appends to what m_buffer still holds, so a frame may arrive in several pieces and one read may
// bring several frames.
void CRtpClient::ReceiveTcp() {
    int got = ZRT_Recv(m_socket, m_buffer.data() + m_filled, static_cast<int>(kReceiveBuffer - m_filled));
    if (got <= 0) {
        // A closed connection stays readable, so without this pause the loop would spin.
        ZRT_Sleep(kIdleSleepMs);
        return;
    }
    if (m_appVersion <= kNewFramingVersion) {
        Deliver(m_buffer.data(), static_cast<std::size_t>(got));
        return;
    }
    m_filled += static_cast<std::size_t>(got);
    std::size_t start = 0;
    for (;;) {
        std::size_t offset = 0, length = 0;
        std::span<const std::uint8_t> rest(m_buffer.data() + start, m_filled - start);
        std::size_t used = NextTcpFrame(rest, m_medium, offset, length);
        if (used == kDiscardAll) {
            // There is no search for the next '$': everything buffered is dropped and parsing
            // resumes with the next bytes received. Frames already delivered are not affected.
            m_filled = start = 0;
            break;
        }
        if (used == 0) break;
        // An exception from the sink costs only this frame; start still moves past it and the
        // thread goes on.
        try {
            Deliver(rest.data() + offset, length);
        } catch (const std::exception&) {
            RtspLog(kLogError, "data callback exception!");
        }
        start += used;
    }
    // Moves the unfinished frame to the front: with 100 bytes held and 68 consumed, the last 32 go
    // to offset 0 and the next read continues after them.
    if (start > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + start, m_filled - start);
        m_filled -= start;
    }
    // A full buffer here means that no frame could be completed, and the next read would have no
    // space. Dropping the content keeps the receive size above zero.
    if (m_filled == kReceiveBuffer) m_filled = 0;
}

void CRtpClient::ReceiveUdp() {
    int got = ZRT_RecvFrom(m_socket, m_buffer.data(), static_cast<int>(kReceiveBuffer), nullptr);
    if (got <= 0) {
        if (got == 0) ZRT_Sleep(kIdleSleepMs);
        return;
    }
    const auto length = static_cast<std::size_t>(got);
    if (length < RtpReorder::kMinPacket) {
        if (m_config.junk) m_config.junk->Drop(ZRT_GetTimeTickMs());
        return;
    }
    if (!m_retrans) {
        HandlePacket(m_buffer.data(), length);
        return;
    }
    // The packet must still reach the minimum length once its trailer is taken off.
    if (length < kRoundTrailer + RtpReorder::kMinPacket) return;
    const std::int32_t round = LittleEndianI32(m_buffer.data() + length - kRoundTrailer);
    if (round < 0) return;
    // The RTP sequence number is in bytes 2 and 3, high byte first, unlike the little-endian
    // round.
    const auto sequence = static_cast<std::uint16_t>(m_buffer[2] << 8 | m_buffer[3]);
    auto overflow = [this](std::span<const std::uint8_t> packet) {
        HandlePacket(packet.data(), packet.size());
    };
    m_retrans->PushRecvData(std::span<const std::uint8_t>(m_buffer.data(), length - kRoundTrailer),
                            static_cast<std::uint32_t>(round), sequence, overflow);
    // Packets pile up in the ring until the start delay is over. After that a datagram releases at
    // most one packet, even if its own push was refused, so the backlog is not drained at once and
    // late packets can still find their place.
    if (!m_retrans->IsReady()) return;
    std::span<const std::uint8_t> next;
    // The span points into the ring, so the packet has to be handled before the next push can
    // overwrite its slot.
    if (m_retrans->NextInOrder(next)) HandlePacket(next.data(), next.size());
}

void CRtpClient::HandlePacket(const std::uint8_t* data, std::size_t length) {
    if (m_reorderOn)
        m_reorder.Push(std::span<const std::uint8_t>(data, length));
    else
        Deliver(data, length);
}

// The bytes may lie in a buffer that the next read overwrites, so the sink has to use or copy them
// before it returns.
void CRtpClient::Deliver(const std::uint8_t* data, std::size_t length) {
    m_sink->OnData(m_medium, data, length, true);
}

}  // namespace rtsp
