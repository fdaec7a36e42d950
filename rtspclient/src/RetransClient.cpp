/*
 * Holds received packets in a ring so that late ones can still take their place, and tells the
 * device which are missing. PushRecvData works out a packet's slot from its distance to the newest
 * one, and a hole it opens is recorded in m_losses and reported at once. A separate thread sends
 * lists drawn from m_losses at intervals. NextInOrder reads the ring behind the write position.
 * The ring and its two positions belong to the calling thread, while m_losses and the socket are
 * used by both.
 */
#include "RetransClient.h"

#include "RtspLog.h"
#include "RtspSettings.h"

#include <zrt/ZrtTime.h>

#include <cstring>
#include <vector>

namespace rtsp {
namespace {

constexpr std::uint32_t kStackSize = 0x40000;
constexpr std::uint32_t kSendWaitMs = 3000;
constexpr std::uint8_t kVersionByte = 0x80;
constexpr std::uint8_t kRtcpApp = 204;
// RTCP gives the length in 32-bit words less one: 24 bytes are 6 words, hence 5.
constexpr std::uint16_t kLengthWords = 5;

void PutU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}

void PutU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Fills what both reports share; the zero fill also covers bytes 4 to 7 and the fields a layout
// leaves unset.
void PutHeader(std::uint8_t (&out)[24]) {
    std::memset(out, 0, sizeof out);
    out[0] = kVersionByte;
    out[1] = kRtcpApp;
    PutU16(out + 2, kLengthWords);
    std::memcpy(out + 8, "paak", 4);
}

std::uint32_t Ahead(std::uint32_t index, std::uint32_t steps) {
    return (index + steps) % CRetransClient::kSlots;
}

}  // namespace

// The sequence goes into bytes 14 and 15 and the round into 16 to 19; a list entry has both four
// bytes further on.
void BuildImmediateReport(std::uint32_t round, std::uint16_t sequence, std::uint8_t (&out)[24]) {
    PutHeader(out);
    PutU16(out + 14, sequence);
    PutU32(out + 16, round);
}

void BuildListEntry(std::uint32_t round, std::uint16_t sequence, std::uint8_t (&out)[24]) {
    PutHeader(out);
    PutU16(out + 18, sequence);
    PutU32(out + 20, round);
}

// The ready delay runs from construction, not from the first packet. The ring's 1024 slots of
// 10240 data bytes take a little over 10 MB.
CRetransClient::CRetransClient(RetransTiming timing)
    : m_timing(timing), m_created(ZRT_GetTimeTickMs()), m_ring(new Slot[kSlots]) {}

CRetransClient::~CRetransClient() {
    Stop();
}

int CRetransClient::Init(const std::string& host, std::uint16_t reportPort, std::uint16_t localPort,
                         int family) {
    if (host.empty() || reportPort == 0 || localPort == 0) {
        RtspLog(kLogError, "retrans init failed 1");
        return -1;
    }
    if (ZRT_MakeAddrByString(family, host.c_str(), reportPort, &m_peer) != 0) {
        RtspLog(kLogError, "retrans init failed 2");
        return -1;
    }
    m_socket = ZRT_CreateSocket(family, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
    ZRT_ADDR_T local{};
    if (m_socket == ZRT_INVALID_SOCKET || MakeLocalAddress(family, localPort, local) != 0 ||
        ZRT_Bind(m_socket, &local) != 0) {
        RtspLog(kLogError, "retrans init failed 3");
        if (m_socket != ZRT_INVALID_SOCKET) ZRT_CloseSocket(m_socket, 0);
        m_socket = ZRT_INVALID_SOCKET;
        return -1;
    }
    // Started last, since the report thread sends through m_socket to m_peer.
    if (m_thread.Create(&CRetransClient::ThreadMain, this, kStackSize) != 0) {
        RtspLog(kLogError, "retrans init failed 4");
        ZRT_CloseSocket(m_socket, 0);
        m_socket = ZRT_INVALID_SOCKET;
        return -1;
    }
    return 0;
}

// The flag is set before the post, so the woken thread sees it and leaves without waiting out its
// step. The socket is closed only after the join because that thread sends on it. The flag stays
// set, so a stopped object cannot be started again.
void CRetransClient::Stop() {
    m_stop = true;
    m_wake.Post();
    if (m_thread.Handle()) m_thread.Join();
    if (m_socket != ZRT_INVALID_SOCKET) ZRT_CloseSocket(m_socket, 0);
    m_socket = ZRT_INVALID_SOCKET;
}

bool CRetransClient::IsReady() {
    if (!m_ready && ZRT_GetTimeTickMs() - m_created >= m_timing.readyDelayMs) m_ready = true;
    return m_ready;
}

// Does not check the size; PushRecvData refuses anything over kSlotSize before it gets here.
void CRetransClient::Store(std::uint32_t index, std::span<const std::uint8_t> packet, std::uint32_t round,
                           std::uint16_t sequence) {
    Slot& slot = m_ring[index];
    std::memcpy(slot.data, packet.data(), packet.size());
    slot.length = static_cast<std::uint32_t>(packet.size());
    slot.round = round;
    slot.sequence = sequence;
}

// Lets the write position advance without passing m_read. With m_read 0, write 1020 and ahead 6,
// the sum is 1026, so slots 0 to 2 are handed out, m_read becomes 3 and the new packet goes into
// slot 2. Emptied slots get length 0, so that positions skipped later read as holes.
void CRetransClient::MakeRoom(std::uint32_t ahead, const Deliver& overflow) {
    const auto write = static_cast<std::uint32_t>(m_write);
    const std::uint32_t pending = (write + kSlots - m_read) % kSlots;
    if (pending + ahead < kSlots) return;
    // The ring would wrap onto packets not handed out yet: hand out the oldest first.
    for (std::uint32_t excess = pending + ahead - (kSlots - 1); excess > 0; --excess) {
        Slot& slot = m_ring[m_read];
        if (slot.length) overflow(std::span<const std::uint8_t>(slot.data, slot.length));
        slot.length = 0;
        m_read = Ahead(m_read, 1);
    }
}

void CRetransClient::RecordLoss(std::uint32_t round, std::uint16_t sequence) {
    if (!m_losses.Add(round, sequence)) return;
    std::uint8_t report[kReportSize];
    BuildImmediateReport(round, sequence, report);
    SendDatagram(report);
}

// Called with d from 2 to 700. After a wrap, missing numbers up to 65535 belong to the old round
// and the rest to the new one: between 65534 in round 3 and 1 in round 4, it records 65535 for
// round 3 and 0 for round 4.
void CRetransClient::RecordGap(std::uint32_t round0, std::uint16_t s0, std::uint32_t round, std::uint16_t s,
                               std::int32_t d) {
    if (s > s0) {
        for (std::uint32_t missing = s0 + 1u; missing < s; ++missing)
            RecordLoss(round, static_cast<std::uint16_t>(missing));
        return;
    }
    for (std::uint32_t missing = s0 + 1u; missing < s0 + static_cast<std::uint32_t>(d); ++missing) {
        if (missing < 65536u)
            RecordLoss(round0, static_cast<std::uint16_t>(missing));
        else
            RecordLoss(round, static_cast<std::uint16_t>(missing - 65536u));
    }
}

int CRetransClient::PushRecvData(std::span<const std::uint8_t> packet, std::uint32_t round,
                                 std::uint16_t sequence, const Deliver& overflow) {
    if (packet.size() > kSlotSize) {
        RtspLog(kLogError, "retrans packet too long %zu", packet.size());
        return -1;
    }
    if (m_write < 0) {
        m_write = 0;
        Store(0, packet, round, sequence);
        return 0;
    }
    const auto write = static_cast<std::uint32_t>(m_write);
    const Slot& newest = m_ring[write];
    // Signed distance in packets, with the round counting as 65536 each: sequence 1 of round 4
    // after 65534 of round 3 gives 65536 - 65534 + 1 = 3.
    const auto d = static_cast<std::int32_t>(static_cast<std::uint32_t>((round - newest.round) * 65536u) -
                                             newest.sequence + sequence);
    if (d == 0) {
        RtspLog(kLogDebug, "retrans repeated packet seq[%u]", sequence);
        return -1;
    }
    if (d < kLateLimit) {
        RtspLog(kLogDebug, "retrans packet from long ago seq[%u]", sequence);
        m_losses.Remove(round, sequence);
        return -1;
    }
    // A late packet goes back to the slot kept for it, that many places before the newest. Its
    // loss entry is removed even when the reader has already passed that slot.
    if (d < 0) {
        m_losses.Remove(round, sequence);
        const std::uint32_t back = static_cast<std::uint32_t>(-d);
        if (back > (write + kSlots - m_read) % kSlots) return -1;  // its place was handed out already
        Store((write + kSlots - back) % kSlots, packet, round, sequence);
        return 0;
    }
    // A jump of 701 or more opens no holes: the packet takes the next slot and nothing is reported
    // missing.
    const std::uint32_t ahead = d >= kJumpAhead || d == 1 ? 1u : static_cast<std::uint32_t>(d);
    if (d > 1 && d < kJumpAhead) RecordGap(newest.round, newest.sequence, round, sequence, d);
    MakeRoom(ahead, overflow);
    m_write = Ahead(write, ahead);
    Store(static_cast<std::uint32_t>(m_write), packet, round, sequence);
    return 0;
}

// The newest packet is held back until a newer one arrives, because reading stops at m_write.
// Empty slots on the way are given up: once m_read has passed them, PushRecvData refuses the
// packets that belonged there.
bool CRetransClient::NextInOrder(std::span<const std::uint8_t>& packet) {
    if (m_write < 0) return false;
    const auto write = static_cast<std::uint32_t>(m_write);
    while (m_read != write && m_ring[m_read].length == 0) m_read = Ahead(m_read, 1);
    if (m_read == write) return false;
    Slot& slot = m_ring[m_read];
    packet = std::span<const std::uint8_t>(slot.data, slot.length);
    slot.length = 0;  // the data stay valid until the slot is written again
    m_read = Ahead(m_read, 1);
    return true;
}

// Waits up to 3 seconds for the socket and drops the datagram if it is still not writable.
// RecordLoss gets here on the thread that pushes packets, so the wait can hold up that thread too.
void CRetransClient::SendDatagram(std::span<const std::uint8_t> bytes) {
    if (m_socket == ZRT_INVALID_SOCKET) return;
    ZRT_FD_SET writable;
    ZRT_FdZero(&writable);
    ZRT_FdSet(m_socket, &writable);
    ZRT_TIMEVAL_T wait{static_cast<std::int32_t>(kSendWaitMs / 1000), 0};
    if (ZRT_Select(m_socket + 1, nullptr, &writable, nullptr, &wait) <= 0) return;
    ZRT_SendTo(m_socket, bytes.data(), static_cast<int>(bytes.size()), &m_peer);
}

void CRetransClient::SendPeriodicList() {
    std::uint8_t buffer[kReportBuffer];
    std::size_t used = 0;
    // The 5120 bytes take 213 whole entries of 24 bytes, so a list never exceeds 5112 bytes.
    for (std::size_t i = 0; i < LossList::kEntries && used + kReportSize <= sizeof buffer; ++i) {
        std::uint32_t round = 0;
        std::uint16_t sequence = 0;
        if (!m_losses.TakeForReport(i, round, sequence)) continue;
        std::uint8_t entry[kReportSize];
        BuildListEntry(round, sequence, entry);
        std::memcpy(buffer + used, entry, sizeof entry);
        used += sizeof entry;
    }
    SendDatagram(std::span<const std::uint8_t>(buffer, used));
}

std::uint32_t CRetransClient::ThreadMain(void* self) {
    static_cast<CRetransClient*>(self)->ReportLoop();
    return 0;
}

void CRetransClient::ReportLoop() {
    std::uint64_t last = ZRT_GetTimeTickMs();
    while (!m_stop) {
        m_wake.TimedWait(m_timing.checkStepMs);
        if (m_stop) break;
        // The short wait only sets how often the clock is checked; by default a list goes out at
        // the first check more than 700 ms after the previous one was sent.
        if (ZRT_GetTimeTickMs() - last <= m_timing.reportPeriodMs) continue;
        SendPeriodicList();
        last = ZRT_GetTimeTickMs();
    }
}

}  // namespace rtsp
