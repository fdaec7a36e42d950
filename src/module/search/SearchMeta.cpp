#include "SearchMeta.h"

#include "SearchRecords.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtSystem.h>

#include <algorithm>
#include <cstring>
#include <new>

using namespace search;

namespace {
constexpr std::uint32_t kFlowMessageSize = 12;
constexpr std::uint32_t kFlowSendWaitMs = 5000;

int SendOnLink(std::int32_t link, const std::uint8_t* message, std::uint32_t length) {
    SendDesc send;
    send.buffer = message;
    send.length = length;
    return SendContentWithoutRecv(link, &send, kFlowSendWaitMs);
}
}  // namespace

int CSearchMeta::Start(const SearchStart& start) {
    Begin(start);
    if (m_request.size() < kMetaRequestSize) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return 0;
}

int CSearchMeta::Init() {
    CSearchSession::Init();
    // Left untouched until written: a slot is read only after it has been filled.
    m_ring.reset(new (std::nothrow) std::uint8_t[std::size_t{kMetaSlots} * kMetaSlotSize]);
    if (!m_ring) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    return 0;
}

bool CSearchMeta::ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) {
    zrt::CZrtByteReader reader(payload);
    std::uint32_t flowId = 0;
    if (!reader.U32Be(flowId)) return false;
    m_flowId = flowId;
    for (std::uint32_t i = 0; i < count; ++i) {
        const zrt::ByteSpan rest = reader.Rest();
        if (rest.size() < kMetaHeaderSize) return false;
        const std::uint32_t length = zrt::LoadU32Be(rest.data() + 4);
        if (length < kMetaHeaderSize || length > kMetaSlotSize || length > rest.size()) return false;
        // A device that keeps sending into a full ring has lost track of the flow control.
        if (Unread() >= kMetaSlots) return false;
        std::uint8_t* slot = m_ring.get() + (m_written.load() % kMetaSlots) * kMetaSlotSize;
        for (std::uint32_t w = 0; w < kMetaHeaderSize / 4; ++w) {
            const std::uint32_t v = zrt::LoadU32Be(rest.data() + 4 * w);
            std::memcpy(slot + 4 * w, &v, 4);
        }
        std::memcpy(slot + kMetaHeaderSize, rest.data() + kMetaHeaderSize, length - kMetaHeaderSize);
        m_written.fetch_add(1, std::memory_order_release);
        reader.Skip(length);
    }
    return true;
}

void CSearchMeta::FlowDecision() {
    CZrtLockGuard guard(&m_flowLock);
    const std::uint64_t unread = Unread();
    const bool pause = unread > kMetaPauseUnread || kMetaSlots - unread < kMetaPauseFree;
    std::uint8_t message[kFlowMessageSize];
    zrt::StoreU32Be(message, kFlowMessageSize);
    zrt::StoreU32Be(message + 4, pause ? kFlowPause : kFlowResume);
    zrt::StoreU32Be(message + 8, m_flowId.load());
    m_paused = pause;
    const std::int32_t link = m_link.load();
    if (link == -1) return;
    if (SendOnLink(link, message, kFlowMessageSize) != 0)
        ZRT_OutputDebugString("SendCommandWithoutRecv failed!");
}

int CSearchMeta::FindNextMeta(std::uint8_t* header, std::uint8_t* body, std::uint32_t bodySize,
                              std::uint32_t* bodyLength) {
    CZrtLockGuard guard(&m_fetchLock);
    if (!HasPending()) {
        if (m_finalStatus) return m_finalStatus;
        if (!m_linkGood) return m_finalStatus = kFindFailed;
        if (m_progress.TimedWait(SearchSignalWaitMs()) == 0 || m_end.TimedWait(SearchSignalWaitMs()) != 0)
            return kFindSearching;
        if (m_recordsReceived.load() == 0) return m_finalStatus = kFindNothing;
        if (!HasPending()) return m_finalStatus = kFindNoMore;
        m_end.Post();
        return kFindSearching;
    }
    const std::uint8_t* slot = m_ring.get() + (m_read.load() % kMetaSlots) * kMetaSlotSize;
    std::uint32_t length = 0;
    std::memcpy(&length, slot + 4, 4);
    const std::uint32_t need = length - kMetaHeaderSize;
    if (bodyLength) *bodyLength = need;
    if (!header || !body || bodySize < need) {
        SdkSetLastError(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
        return -1;
    }
    std::memcpy(header, slot, kMetaHeaderSize);
    std::memcpy(body, slot + kMetaHeaderSize, need);
    m_read.fetch_add(1);
    if (m_paused) FlowDecision();
    return kFindSuccess;
}
