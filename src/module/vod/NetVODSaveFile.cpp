// The local file a download or a saved playback writes: the media header, then the stream.
#include "NetVODSession.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

void CNetVODSession::VODBuildSaveName(const char* name) {
    std::lock_guard<std::recursive_mutex> guard(m_lockFile);
    std::memset(m_szSaveFile, 0, sizeof(m_szSaveFile));
    if (name) std::memcpy(m_szSaveFile, name, strnlen(name, sizeof(m_szSaveFile) - 1));
}

int CNetVODSession::VODFuncStartWriteFile(const char* name) {
    if (!name) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lockFile);
    if (m_saveFile && m_saveFile->IsOpen()) {
        SDK_LOG_DBG("[%d] CNetVODSession::VODFuncStartWriteFile, close old file open new file %s",
                    m_nSessionIndex, name);
        VODFuncStopWriteFile();
    }
    VODBuildSaveName(name);
    std::unique_ptr<IVodSaveFile> file = MakeVodSaveFile();
    if (!file || !file->Open(m_szSaveFile)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_CREATE);
        SDK_LOG_ERR("[%d] CNetVODSession::VODFuncStartWriteFile, open new file %s error, handle[%d]",
                    m_nSessionIndex, m_szSaveFile, -1);
        return -1;
    }
    SDK_LOG_DBG("[%d] CNetVODSession::VODFuncStartWriteFile, open new file %s success", m_nSessionIndex,
                m_szSaveFile);
    m_dwHaveWritten = file->InitialSize();
    m_saveFile = std::move(file);
    if (m_dwHeaderLen != 0 && m_byMediaHeader[0] != 0) {
        if (!m_saveFile->Write(zrt::ByteSpan(m_byMediaHeader, m_dwHeaderLen))) {
            m_saveFile.reset();
            SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
            return -1;
        }
        m_dwHaveWritten += m_dwHeaderLen;
    }
    return 0;
}

int CNetVODSession::VODFuncStopWriteFile() {
    std::lock_guard<std::recursive_mutex> guard(m_lockFile);
    if (!m_saveFile || !m_saveFile->IsOpen()) {
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    SDK_LOG_DBG(" CNetVODSession::VODFuncStopWriteFile m_nSessionIndex[%d] close file!\r\n", m_nSessionIndex);
    m_saveFile->Close();
    m_saveFile.reset();
    return 0;
}

int CNetVODSession::InputDataToFile(const std::uint8_t* buffer, std::uint32_t length, std::uint32_t kind) {
    std::lock_guard<std::recursive_mutex> guard(m_lockFile);
    if (!m_saveFile || !m_saveFile->IsOpen() || length == 0) return 0;
    if (kind == 1 && m_struStartParam.byIndexedDownload) return 0;
    if (!m_saveFile->Write(zrt::ByteSpan(buffer, length))) {
        SDK_LOG_ERR("[%d] CNetVODSession::InputDataToFile write of %u bytes failed", m_nSessionIndex, length);
        SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
        return -1;
    }
    m_dwHaveWritten += length;
    return 0;
}
