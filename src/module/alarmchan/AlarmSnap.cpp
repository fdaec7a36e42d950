// Snap alarms: a record with its pictures in one message, or a record that announces a picture
// which then comes in numbered chunks and an end message.
#include "AlarmSession.h"

#include <AlarmEventRecords.h>
#include <AlarmKinds.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kAnnouncedAt = 52;
// Announcements from this length on are not assembled.
constexpr std::uint32_t kSnapAssembleLimit = 0xA00000;
// A chunk: u32 sequence number, u32 data length, 12 bytes not used, then the data.
constexpr std::size_t kChunkHead = 20;

}  // namespace

void CAlarmSession::SnapReset() {
    std::vector<std::uint8_t>().swap(m_snap);
    m_snapAccepting = false;
    m_snapAnnounced = 0;
    m_snapReceived = 0;
    m_snapNextSequence = 0;
}

void CAlarmSession::SnapStart(zrt::ByteSpan body) {
    SnapReset();
    // A longer body is the record with its pictures.
    if (body.size() > kSnapResultRecordSize) return SnapDeliver(body);
    const std::uint32_t announced =
        body.size() >= kAnnouncedAt + 4 ? zrt::LoadU32Be(body.data() + kAnnouncedAt) : 0;
    const bool assemble = announced != 0 && announced < kSnapAssembleLimit;
    try {
        m_snap.assign(kSnapResultRecordSize + (assemble ? announced : 0), 0);
    } catch (const std::bad_alloc&) {
        SDK_LOG_ERR("SnapAlarm alloc memory failed[syserr: %d]", ZRT_GetSysError());
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        SnapReset();
        return;
    }
    std::copy(body.begin(), body.end(), m_snap.begin());
    m_snapAnnounced = announced;
    m_snapAccepting = assemble;
    m_snapNextSequence = assemble ? 1 : 0;
}

void CAlarmSession::SnapChunk(zrt::ByteSpan body) {
    const bool whole =
        body.size() >= kChunkHead && zrt::LoadU32Be(body.data() + 4) == body.size() - kChunkHead;
    const std::uint32_t sequence = body.size() >= 4 ? zrt::LoadU32Be(body.data()) : 0;
    const std::uint64_t length = body.size() >= kChunkHead ? body.size() - kChunkHead : 0;
    // Only bytes the announced picture holds are taken.
    if (!whole || sequence != m_snapNextSequence || !m_snapAccepting ||
        std::uint64_t{m_snapReceived} + length > m_snapAnnounced) {
        SdkSetLastError(DUZ_AZU_ERR_BAD_DATA);
        m_snapNextSequence = 0;
        m_snapReceived = 0;
        return;
    }
    std::copy(body.begin() + kChunkHead, body.end(), m_snap.begin() + kSnapResultRecordSize + m_snapReceived);
    m_snapReceived += static_cast<std::uint32_t>(length);
    ++m_snapNextSequence;
}

void CAlarmSession::SnapEnd() {
    m_snapNextSequence = 0;
    if (m_snap.empty()) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return;
    }
    if (m_snapReceived != m_snapAnnounced) {
        // The picture did not come whole: the record goes without one.
        zrt::StoreU32Be(m_snap.data() + kAnnouncedAt, kSnapNoPicture);
        m_snap.resize(kSnapResultRecordSize);
    }
    SnapDeliver(m_snap);
    SnapReset();
}

void CAlarmSession::SnapDeliver(zrt::ByteSpan record) {
    DeliverKind(*FindAlarmKind(kAlarmTypeSnap), record);
}
