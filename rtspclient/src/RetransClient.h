// Retransmission of lost UDP packets: packets carry a trailing round number; the client keeps
// them in a ring ordered by round and sequence number, reports the holes to the device in "paak"
// RTCP APP packets, and hands the packets out in order once its start delay has passed.
#pragma once

#include "LossList.h"

#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtSocket.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace rtsp {

struct RetransTiming {
    std::uint32_t readyDelayMs = 4000;
    std::uint32_t reportPeriodMs = 700;
    std::uint32_t checkStepMs = 100;
};

class CRetransClient {
public:
    static constexpr std::uint32_t kSlots = 1024;
    static constexpr std::size_t kSlotSize = 10240;
    static constexpr std::int32_t kJumpAhead = 701;
    static constexpr std::int32_t kLateLimit = -700;
    static constexpr std::size_t kReportSize = 24;
    static constexpr std::size_t kReportBuffer = 5120;

    using Deliver = std::function<void(std::span<const std::uint8_t>)>;

    explicit CRetransClient(RetransTiming timing = {});
    ~CRetransClient();
    CRetransClient(const CRetransClient&) = delete;
    CRetransClient& operator=(const CRetransClient&) = delete;

    int Init(const std::string& host, std::uint16_t reportPort, std::uint16_t localPort, int family);
    // Stores a packet (without its round trailer); 0, or -1 when refused. Packets that would be
    // overwritten before they were handed out go to overflow first, oldest first.
    int PushRecvData(std::span<const std::uint8_t> packet, std::uint32_t round, std::uint16_t sequence,
                     const Deliver& overflow);
    // The next stored packet in order, or false when there is none.
    bool NextInOrder(std::span<const std::uint8_t>& packet);
    bool IsReady();
    void Stop();

    // Exposed for the report tests.
    const LossList& Losses() const { return m_losses; }

private:
    struct Slot {
        std::uint32_t length = 0;
        std::uint32_t round = 0;
        std::uint16_t sequence = 0;
        std::uint8_t data[kSlotSize];
    };

    static std::uint32_t ThreadMain(void* self);
    void ReportLoop();
    void Store(std::uint32_t index, std::span<const std::uint8_t> packet, std::uint32_t round,
               std::uint16_t sequence);
    void RecordLoss(std::uint32_t round, std::uint16_t sequence);
    void RecordGap(std::uint32_t round0, std::uint16_t s0, std::uint32_t round, std::uint16_t s,
                   std::int32_t d);
    void MakeRoom(std::uint32_t ahead, const Deliver& overflow);
    void SendDatagram(std::span<const std::uint8_t> bytes);
    void SendPeriodicList();

    RetransTiming m_timing;
    std::uint64_t m_created = 0;
    bool m_ready = false;
    std::uint32_t m_read = 0;
    std::int64_t m_write = -1;
    std::unique_ptr<Slot[]> m_ring;
    LossList m_losses;
    std::atomic<bool> m_stop{false};
    CZrtSem m_wake{0, 1};
    CZrtThread m_thread;
    ZRT_SOCKET m_socket = ZRT_INVALID_SOCKET;
    ZRT_ADDR_T m_peer{};
};

// The two report layouts, built byte by byte in network order.
void BuildImmediateReport(std::uint32_t round, std::uint16_t sequence, std::uint8_t (&out)[24]);
void BuildListEntry(std::uint32_t round, std::uint16_t sequence, std::uint8_t (&out)[24]);

}  // namespace rtsp
