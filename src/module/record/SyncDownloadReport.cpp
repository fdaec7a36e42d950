#include "SyncDownloadReport.h"

#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>

using namespace syncdl;

int CSyncDownloadReport::SetCallBack(SyncDownloadCallBack callback, void* user, bool indexed,
                                     const SyncDownloadProgress& progress) {
    CZrtLockGuard hold(&m_lock);
    if (!callback || !indexed) {
        m_callback = nullptr;
        m_user = nullptr;
        return -1;
    }
    if (progress.nowDataLen != 0) {
        std::uint32_t percent = progress.currentPos;
        if (progress.timeTotalLen != 0)
            percent = progress.finished ? 100
                                        : static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                              progress.nowDataLen * 100 / progress.timeTotalLen, 99));
        m_record[kRecordProgressAt] = static_cast<std::uint8_t>(percent);
        zrt::StoreU32Le(m_record.data() + kFileNoAt, progress.fileNo);
    }
    m_callback = callback;
    m_user = user;
    return 0;
}

bool CSyncDownloadReport::HasCallBack() {
    CZrtLockGuard hold(&m_lock);
    return m_callback != nullptr;
}

void CSyncDownloadReport::OnStateFrame(std::span<const std::uint8_t, kStateSize> frame) {
    CZrtLockGuard hold(&m_lock);
    std::copy(frame.begin(), frame.end(), m_state.begin());
    for (std::size_t c = 0; c < kChannels; ++c) {
        std::uint8_t* entry = m_state.data() + c * kEntrySize;
        zrt::StoreU32Le(entry + kCurTimeAt, zrt::LoadU32Be(entry + kCurTimeAt));
        zrt::StoreU32Le(entry + kStartOffsetAt, zrt::LoadU32Be(entry + kStartOffsetAt));
    }
}

void CSyncDownloadReport::StartByOffsets(std::span<const std::uint8_t, kStateSize> block) {
    CZrtLockGuard hold(&m_lock);
    std::copy(block.begin(), block.end(), m_state.begin());
    m_confirmed = m_state;
    std::copy(block.begin(), block.end(), m_record.begin());
    m_record[kRecordProgressAt] = block[kProgressAt];
}

std::array<std::uint8_t, kStateSize> CSyncDownloadReport::State() {
    CZrtLockGuard hold(&m_lock);
    return m_state;
}

void CSyncDownloadReport::Report(bool fromReceive, bool normalExit, bool finished, std::uint32_t fileNo,
                                 const char* fileName) {
    CZrtLockGuard hold(&m_lock);
    if (!m_callback) return;
    if (fromReceive) m_confirmed = m_state;
    std::uint8_t progress = m_state[kProgressAt];
    std::uint8_t state = kStateNormal;
    if (finished) {
        progress = 100;
    } else if (!normalExit) {
        SDK_LOG_INF("[%d] not NormalExit finish %d", m_sessionIndex, 0);
        m_state = m_confirmed;
        progress = m_state[kProgressAt];
        state = kStateAbnormal;
        SDK_LOG_ERR("CNetVODSession::CallSyncDownloadCBFunc download exception m_nSessionIndex[%d]",
                    m_sessionIndex);
        for (std::size_t c = 0; c < kChannels; ++c) {
            const std::uint8_t* entry = m_state.data() + c * kEntrySize;
            SDK_LOG_ERR("[%d] chan[%u] cur time[%u] start offset[%u]", m_sessionIndex,
                        static_cast<unsigned>(c), static_cast<unsigned>(zrt::LoadU32Le(entry + kCurTimeAt)),
                        static_cast<unsigned>(zrt::LoadU32Le(entry + kStartOffsetAt)));
        }
    }
    std::copy_n(m_state.begin(), kEntriesSize, m_record.begin());
    m_record[kDeviceByteAt] = m_state[kDeviceByteAt];
    zrt::StoreU32Le(m_record.data() + kFileNoAt, fileNo);
    std::fill_n(m_record.begin() + kFileNameAt, kFileNameSize, 0);
    if (fileName)
        std::memcpy(m_record.data() + kFileNameAt, fileName,
                    std::min(std::strlen(fileName), kFileNameSize - 1));
    m_record[kRecordProgressAt] = progress;
    m_record[kRecordStateAt] = state;
    bool started = false;
    for (std::size_t c = 0; c < kChannels && !started; ++c)
        started = zrt::LoadU32Le(m_state.data() + c * kEntrySize + kStartOffsetAt) != 0;
    if (!started) return;
    // The callback runs under the lock, so that a report never interleaves with another.
    m_callback(m_sessionIndex, m_record.data(), m_user);
}
