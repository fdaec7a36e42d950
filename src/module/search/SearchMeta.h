// Metadata searches (search kind 3): variable-length analysis records in a ring of 1000 slots
// of 4096 bytes, with the device told to pause and resume by the ring's fill level.
#pragma once

#include "SearchSession.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

constexpr std::uint32_t kCmdFindMeta = 0x121019;
constexpr std::uint32_t kMetaRequestSize = 52;
constexpr std::uint32_t kMetaSlotSize = 4096;
constexpr std::uint32_t kMetaSlots = 1000;
constexpr std::uint32_t kMetaHeaderSize = 32;
// Flow-control codes.
constexpr std::uint32_t kFlowPause = 25;
constexpr std::uint32_t kFlowResume = 27;
// Fill levels: pause with more than this many unread slots, or fewer than this many free.
constexpr std::uint32_t kMetaPauseUnread = 960;
constexpr std::uint32_t kMetaPauseFree = 40;

class CSearchMeta : public CSearchSession {
public:
    int Start(const SearchStart& start) override;
    int Init() override;
    int FindNext(std::uint8_t*, std::uint32_t, std::int32_t*) override { return -1; }
    int FindNextMeta(std::uint8_t* header, std::uint8_t* body, std::uint32_t bodySize,
                     std::uint32_t* bodyLength) override;

protected:
    bool ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) override;
    bool CopyPending(std::uint8_t*, std::uint32_t) override { return false; }
    bool HasPending() const override { return Unread() > 0; }
    void FreeStore() override { m_ring.reset(); }
    LinkKind CounterKind() const override { return LinkKind::kLogSearch; }
    void AfterData() override { FlowDecision(); }

private:
    std::uint64_t Unread() const { return m_written.load(std::memory_order_acquire) - m_read.load(); }
    void FlowDecision();

    std::atomic<std::uint32_t> m_flowId{0};
    std::atomic<bool> m_paused{false};
    CZrtMutex m_flowLock;
    std::unique_ptr<std::uint8_t[]> m_ring;
    std::atomic<std::uint64_t> m_written{0};  // slots written, ever
    std::atomic<std::uint64_t> m_read{0};     // slots handed out, ever
};
