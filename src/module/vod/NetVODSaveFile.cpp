// The local file a download or a saved playback writes, and the stream conversion on its way.
#include "NetVODSession.h"
#include "VodCommands.h"

#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

#include <zentnetsdk/ZentNetSDKErrors.h>
#include <algorithm>
#include <cstring>

bool CNetVODSession::Indexed() const {
    return m_struStartParam.dwStartType == kVodDownloadByTime && m_struStartParam.byIndexedDownload &&
           Capable();
}

int CNetVODSession::StartSaveFile() {
    SaveFileSetup setup;
    setup.sessionIndex = m_nSessionIndex;
    setup.indexed = Indexed();
    setup.firstFileNo = m_struStartParam.dwFirstFileNo;
    setup.fileSizeMB = m_struStartParam.dwFileSizeMB;
    setup.channel = m_struStartParam.dwChannel;
    setup.firstChannel = m_devInfo91;
    return m_save.Start(setup, m_struStartParam.sSaveFile);
}

int CNetVODSession::VODFuncStartWriteFile(const char* name) {
    return m_save.Open(name);
}

int CNetVODSession::VODFuncStopWriteFile() {
    SDK_LOG_DBG(" CNetVODSession::VODFuncStopWriteFile m_nSessionIndex[%d] close file!\r\n", m_nSessionIndex);
    return m_save.Close();
}

int CNetVODSession::VODCtrlSetConvertType(const std::uint32_t* typeAndWord) {
    if (!typeAndWord) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_nPlayState != kVodStateNone) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (m_struStartParam.byIndexedDownload) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return m_save.SetConvertType(typeAndWord[0], typeAndWord[1]);
}

void CNetVODSession::OnConvertedData(std::uint32_t dataType, std::span<const std::uint8_t> data) {
    DeliverData(dataType, const_cast<std::uint8_t*>(data.data()), static_cast<std::uint32_t>(data.size()));
}

namespace {
constexpr std::uint32_t kChannelStartOffset = 36;
constexpr std::uint32_t kProgressByte = 768;
constexpr std::uint32_t kStateByte = 769;
constexpr std::uint8_t kAbnormalState = 200;
}  // namespace

int CNetVODSession::VODSetSyncDownloadCallBack(DUZ_AZU_SYNCDOWNLOADCALLBACK callback, void* user) {
    std::lock_guard<std::recursive_mutex> guard(m_lockFile);
    if (!callback || m_struStartParam.byIndexedDownload != 1) {
        m_fSyncDownload = nullptr;
        m_pSyncDownloadUser = nullptr;
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    const std::uint64_t now = m_nNowDataLen;
    if (now != 0) {
        const std::uint64_t total = m_nTimeTotalLen;
        std::uint64_t progress =
            total ? std::min<std::uint64_t>(now * 100 / total, 99) : m_nCurrentPos.load();
        if (m_bFinished) progress = 100;
        m_struSyncRecord.byProgress = static_cast<std::uint8_t>(progress);
        m_struSyncRecord.dwFileNo = m_save.FileNo();
    }
    m_fSyncDownload = callback;
    m_pSyncDownloadUser = user;
    return 0;
}

void CNetVODSession::LogChannelTable() {
    std::lock_guard<std::recursive_mutex> guard(m_lockFile);
    const std::int32_t user = m_struStartParam.lUserID;
    SDK_LOG_INF("-------------------------------------------------------a");
    for (std::uint32_t c = 0; c < kChannels; ++c)
        SDK_LOG_INF("m_nSessionIndex[%d] Channel[%d] dwStartOffset[%d] uid[%d]", m_nSessionIndex, c,
                    zrt::LoadU32Le(m_struChanOffsets + c * kChannelEntry + 36), user);
    SDK_LOG_INF("-------------------------------------------------------b");
    for (std::uint32_t c = 0; c < kChannels; ++c)
        SDK_LOG_INF("m_nSessionIndex[%d] Channel[%d] dwCurTime[%d] uid[%d]", m_nSessionIndex, c,
                    zrt::LoadU32Le(m_struChanOffsets + c * kChannelEntry + 32), user);
    SDK_LOG_INF("-------------------------------------------------------c");
}

void CNetVODSession::CallSyncDownloadCBFunc(bool fromReceive) {
    std::lock_guard<std::recursive_mutex> guard(m_lockFile);
    if (!m_fSyncDownload || m_struStartParam.byIndexedDownload != 1) return;
    if (fromReceive) std::memcpy(m_struChanOffsetsSaved, m_struChanOffsets, kChanBlockSize);
    std::uint8_t progress = 0;
    std::uint8_t state = 0;
    if (m_bNormalExit) {
        progress = m_bFinished ? 100 : m_struChanOffsets[kProgressByte];
    } else {
        SDK_LOG_ERR("[%d] not NormalExit finish %d", m_nSessionIndex, m_bFinished.load());
        if (m_bFinished) {
            progress = 100;
        } else {
            std::memcpy(m_struChanOffsets, m_struChanOffsetsSaved, kChanBlockSize);
            progress = m_struChanOffsets[kProgressByte];
            state = kAbnormalState;
            SDK_LOG_ERR("CNetVODSession::CallSyncDownloadCBFunc download exception m_nSessionIndex[%d]",
                        m_nSessionIndex);
            LogChannelTable();
        }
    }
    bool anyOffset = false;
    for (std::uint32_t c = 0; c < kChannels; ++c) {
        const std::uint8_t* entry = m_struChanOffsets + c * kChannelEntry;
        DUZ_AZU_CHAN_DOWNLOAD_STATE& out = m_struSyncRecord.struChannels[c];
        std::memcpy(out.byInfo, entry, sizeof(out.byInfo));
        out.dwCurTime = zrt::LoadU32Le(entry + 32);
        out.dwStartOffset = zrt::LoadU32Le(entry + kChannelStartOffset);
        anyOffset |= out.dwStartOffset != 0;
    }
    m_struSyncRecord.byStateIn = m_struChanOffsets[kStateByte];
    m_struSyncRecord.dwFileNo = m_save.FileNo();
    std::memset(m_struSyncRecord.sFileName, 0, sizeof(m_struSyncRecord.sFileName));
    std::memcpy(m_struSyncRecord.sFileName, m_save.FileName(),
                strnlen(m_save.FileName(), sizeof(m_struSyncRecord.sFileName) - 1));
    m_struSyncRecord.byProgress = progress;
    m_struSyncRecord.byState = state;
    if (anyOffset) m_fSyncDownload(m_nSessionIndex, &m_struSyncRecord, m_pSyncDownloadUser);
}
