// The local file a download or a saved playback writes, and the stream conversion on its way.
#include "NetVODSession.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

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
    if (!typeAndWord) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    if (m_nPlayState != kVodStateNone) {
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    if (m_struStartParam.byIndexedDownload) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    return m_save.SetConvertType(typeAndWord[0], typeAndWord[1]);
}

void CNetVODSession::OnConvertedData(std::uint32_t dataType, std::span<const std::uint8_t> data) {
    DeliverData(dataType, const_cast<std::uint8_t*>(data.data()), static_cast<std::uint32_t>(data.size()));
}
