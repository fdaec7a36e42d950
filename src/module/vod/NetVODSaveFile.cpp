// The local file a download or a saved playback writes, and the stream conversion on its way.
#include "NetVODSession.h"
#include "VodCommands.h"

#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

#include <zentnetsdk/ZentNetSDKErrors.h>
#include <algorithm>
#include <cstring>

int CNetVODSession::StartSaveFile() {
    SaveFileSetup setup;
    setup.sessionIndex = m_state.index;
    setup.indexed = m_state.Indexed();
    setup.firstFileNo = m_state.start.dwFirstFileNo;
    setup.fileSizeMB = m_state.start.dwFileSizeMB;
    setup.channel = m_state.start.dwChannel;
    setup.firstChannel = m_state.firstChannel;
    return m_save.Start(setup, m_state.start.sSaveFile);
}

int CNetVODSession::VODFuncStartWriteFile(const char* name) {
    return m_save.Open(name);
}

int CNetVODSession::VODFuncStopWriteFile() {
    SDK_LOG_DBG(" CNetVODSession::VODFuncStopWriteFile m_nSessionIndex[%d] close file!\r\n", m_state.index);
    return m_save.Close();
}

int CNetVODSession::VODCtrlSetConvertType(const std::uint32_t* typeAndWord) {
    if (!typeAndWord) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_state.playState != kVodStateNone) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (m_state.start.byIndexedDownload) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return m_save.SetConvertType(typeAndWord[0], typeAndWord[1]);
}

void CNetVODSession::OnConvertedData(std::uint32_t dataType, std::span<const std::uint8_t> data) {
    m_callbacks.Deliver(m_state.index, dataType, const_cast<std::uint8_t*>(data.data()),
                        static_cast<std::uint32_t>(data.size()));
}

namespace {
constexpr std::uint32_t kChannelStartOffset = 36;
constexpr std::uint32_t kProgressByte = 768;
constexpr std::uint32_t kStateByte = 769;
constexpr std::uint8_t kAbnormalState = 200;
}  // namespace

int CNetVODSession::VODSetSyncDownloadCallBack(DUZ_AZU_SYNCDOWNLOADCALLBACK callback, void* user) {
    std::lock_guard<std::recursive_mutex> guard(m_state.fileLock);
    if (!callback || m_state.start.byIndexedDownload != 1) {
        m_fSyncDownload = nullptr;
        m_pSyncDownloadUser = nullptr;
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    const std::uint64_t now = m_state.nowDataLen;
    if (now != 0) {
        const std::uint64_t total = m_state.timeTotalLen;
        std::uint64_t progress =
            total ? std::min<std::uint64_t>(now * 100 / total, 99) : m_state.currentPos.load();
        if (m_state.finished) progress = 100;
        m_state.syncRecord.byProgress = static_cast<std::uint8_t>(progress);
        m_state.syncRecord.dwFileNo = m_save.FileNo();
    }
    m_fSyncDownload = callback;
    m_pSyncDownloadUser = user;
    return 0;
}

void CNetVODSession::CallSyncDownloadCBFunc(bool fromReceive) {
    std::lock_guard<std::recursive_mutex> guard(m_state.fileLock);
    if (!m_fSyncDownload || m_state.start.byIndexedDownload != 1) return;
    if (fromReceive) std::memcpy(m_state.chanOffsetsSaved, m_state.chanOffsets, kChanBlockSize);
    std::uint8_t progress = 0;
    std::uint8_t state = 0;
    if (m_state.normalExit) {
        progress = m_state.finished ? 100 : m_state.chanOffsets[kProgressByte];
    } else {
        SDK_LOG_ERR("[%d] not NormalExit finish %d", m_state.index, m_state.finished.load());
        if (m_state.finished) {
            progress = 100;
        } else {
            std::memcpy(m_state.chanOffsets, m_state.chanOffsetsSaved, kChanBlockSize);
            progress = m_state.chanOffsets[kProgressByte];
            state = kAbnormalState;
            SDK_LOG_ERR("CNetVODSession::CallSyncDownloadCBFunc download exception m_nSessionIndex[%d]",
                        m_state.index);
            m_state.LogChannelTable();
        }
    }
    bool anyOffset = false;
    for (std::uint32_t c = 0; c < kChannels; ++c) {
        const std::uint8_t* entry = m_state.chanOffsets + c * kChannelEntry;
        DUZ_AZU_CHAN_DOWNLOAD_STATE& out = m_state.syncRecord.struChannels[c];
        std::memcpy(out.byInfo, entry, sizeof(out.byInfo));
        out.dwCurTime = zrt::LoadU32Le(entry + 32);
        out.dwStartOffset = zrt::LoadU32Le(entry + kChannelStartOffset);
        anyOffset |= out.dwStartOffset != 0;
    }
    m_state.syncRecord.byStateIn = m_state.chanOffsets[kStateByte];
    m_state.syncRecord.dwFileNo = m_save.FileNo();
    std::memset(m_state.syncRecord.sFileName, 0, sizeof(m_state.syncRecord.sFileName));
    std::memcpy(m_state.syncRecord.sFileName, m_save.FileName(),
                strnlen(m_save.FileName(), sizeof(m_state.syncRecord.sFileName) - 1));
    m_state.syncRecord.byProgress = progress;
    m_state.syncRecord.byState = state;
    if (anyOffset) m_fSyncDownload(m_state.index, &m_state.syncRecord, m_pSyncDownloadUser);
}
