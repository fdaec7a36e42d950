#include "SearchSession.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <LinkTypes.h>
#include <Logonoff.h>
#include <PrivatePacket.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <new>

namespace {
std::atomic<std::uint32_t> g_signalWaitMs{kSearchSignalWaitMs};
}  // namespace

void SetSearchSignalWait(std::uint32_t ms) {
    g_signalWaitMs = ms;
}

std::uint32_t SearchSignalWaitMs() {
    return g_signalWaitMs.load();
}

bool CRecordStore::Allocate(std::uint32_t capacity, std::uint32_t recordSize) {
    // Left untouched until written: NextWrite zeroes each record, and only written ones are read.
    m_records.reset(new (std::nothrow) std::uint8_t[std::size_t{capacity} * recordSize]);
    if (!m_records) return false;
    m_capacity = capacity;
    m_recordSize = recordSize;
    m_written.store(0);
    m_read = 0;
    return true;
}

void CRecordStore::Free() {
    m_records.reset();
    m_capacity = 0;
    m_written.store(0);
    m_read = 0;
}

std::uint8_t* CRecordStore::NextWrite() {
    if (Full()) return nullptr;
    std::uint8_t* p = m_records.get() + std::size_t{m_written.load(std::memory_order_relaxed)} * m_recordSize;
    std::fill_n(p, m_recordSize, std::uint8_t{0});
    return p;
}

CSearchSession::CSearchSession() = default;

CSearchSession::~CSearchSession() {
    CloseSearchLink();
}

int CSearchSession::Init() {
    if (!m_progress.IsValid() || !m_end.IsValid()) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    return 0;
}

void CSearchSession::Begin(const SearchStart& start) {
    m_userId = start.user.id;
    m_index = start.index;
    m_command = start.command;
    m_request = start.request;
}

void CSearchSession::CloseSearchLink() {
    const std::int32_t link = m_link.exchange(-1);
    if (link != -1) CloseCommandConnection(link, true);
}

int CSearchSession::Stop() {
    CloseSearchLink();
    if (m_counted) {
        GetUserCtrl()->DecLink(m_userId, CounterKind());
        m_counted = false;
    }
    return 0;
}

int CSearchSession::FiniSession() {
    CZrtLockGuard guard(&m_fetchLock);
    FreeStore();
    return 0;
}

int CSearchSession::OpenSearchLink() {
    // The receive thread comes once the reply is in, so that it cannot take the reply.
    LinkOpened opened;
    if (OpenUserLink(m_userId, m_command, m_request, &LinkCallback, this, opened, m_timeoutLimit) != 0)
        return -1;
    m_link = opened.handle;
    GetUserCtrl()->IncLink(m_userId, CounterKind());
    m_counted = true;
    PauseResumeRecv(opened.handle, 1);
    return 0;
}

int CSearchSession::LinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                                 std::uint32_t status) {
    static_cast<CSearchSession*>(context)->OnLinkData(
        std::span<const std::uint8_t>(buffer, buffer ? length : 0), status);
    return 0;
}

void CSearchSession::FailLink() {
    SDK_LOG_DBG("[%d] Search Network failed", m_index);
    m_linkGood = false;
    const std::int32_t link = m_link.load();
    if (link != -1) EnableRecvCallBack(link, 0);
}

void CSearchSession::OnLinkData(std::span<const std::uint8_t> frame, std::uint32_t status) {
    if (m_ended || !m_linkGood) return;
    if (status == kLinkStatusTimeout) {
        if (++m_timeouts >= m_timeoutLimit) FailLink();
        return;
    }
    if (status == kLinkStatusRecvError || status == kLinkStatusPeerClosed) {
        FailLink();
        return;
    }
    if (status != kLinkStatusData) return;
    m_timeouts = 0;
    zrt::CZrtByteReader reader(frame);
    std::uint32_t total = 0;
    std::uint32_t type = 0;
    if (!reader.U32Be(total) || !reader.U32Be(type) || total < 8 || total > frame.size()) {
        FailLink();
        return;
    }
    frame = frame.first(total);
    if (type == kFrameProgress) {
        m_progress.Post();
    } else if (type == kFrameEnd) {
        m_ended = true;
        m_end.Post();
        const std::int32_t link = m_link.load();
        if (link != -1) EnableRecvCallBack(link, 0);
    } else if (type == kFrameData) {
        // The count word lies inside the frame: a data frame shorter than its header is broken.
        std::uint32_t count = 0;
        if (frame.size() < kFrameHeader || !reader.U32Be(count)) {
            FailLink();
            return;
        }
        m_recordsReceived.fetch_add(count);
        if (!ProcessData(frame.subspan(kFrameHeader), count)) {
            FailLink();
            return;
        }
        AfterData();
    }
}

std::int32_t CSearchSession::NothingPending() {
    if (m_finalStatus) return m_finalStatus;
    if (FailFirst() && !m_linkGood) return m_finalStatus = kFindFailed;
    if (m_progress.TimedWait(SearchSignalWaitMs()) == 0) return kFindSearching;
    if (m_end.TimedWait(SearchSignalWaitMs()) != 0) {
        if (m_linkGood) return kFindSearching;
        // A link that failed before the end: nothing more will come.
        return HasPending() ? kFindSearching : (m_finalStatus = kFindFailed);
    }
    if (m_recordsReceived.load() == 0) {
        m_end.Post();
        return kFindNothing;
    }
    if (AllHandedOut()) return m_finalStatus = kFindNoMore;
    m_end.Post();
    return kFindSearching;
}

int CSearchSession::FindNext(std::uint8_t* record, std::uint32_t size, std::int32_t* status) {
    CZrtLockGuard guard(&m_fetchLock);
    if (record) std::fill_n(record, size, std::uint8_t{0});
    if (HasPending()) {
        if (!CopyPending(record, size)) return -1;
        *status = kFindSuccess;
        return 0;
    }
    *status = NothingPending();
    return 0;
}

int CSearchSession::FindNextMeta(std::uint8_t*, std::uint8_t*, std::uint32_t, std::uint32_t*) {
    return -1;
}
