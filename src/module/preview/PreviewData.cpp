// The stream of a live view: the link callback, delivery to the application's data callbacks
// and the save file.
#include "PreviewEngine.h"
#include "PreviewSession.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <mutex>

namespace {
constexpr std::uint32_t kLinkData = 0;
constexpr std::uint32_t kLinkRecvTimeout = 10;
constexpr std::uint32_t kLinkNoMemory = 41;
constexpr std::uint32_t kSaveFileFlags = ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE;
}  // namespace

int CNetPreviewSession::PreviewLinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                                            std::uint32_t status) {
    auto* s = static_cast<CNetPreviewSession*>(context);
    if (s->m_stopping) return 0;
    if (status == kLinkData) {
        s->m_recvTimeouts = 0;
        s->m_idleTicks = 0;
        s->OnLinkData(buffer, length);
    } else if (status == kLinkRecvTimeout) {
        SDK_LOG_DBG("[%d] preview recv timeout [%d]!", s->m_handle, ++s->m_recvTimeouts);
    } else {
        if (status == kLinkNoMemory) s->m_fatal = true;
        SDK_LOG_DBG("[%d] preview recv error!", s->m_handle);
        s->m_recvTimeouts = s->m_recvTimeoutLimit;
    }
    return 0;
}

void CNetPreviewSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length) {
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(m_handle);
    if (!scope.Entered()) return;
    SaveRealDataWrite(buffer, length);
    DeliverRealData(DUZ_AZU_STREAMDATA, buffer, length);
}

void CNetPreviewSession::DeliverHeadsOnStart() {
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(m_handle);
    if (!scope.Entered()) return;
    DeliverRealData(DUZ_AZU_SYSHEAD, m_privateHead, m_privateHeadLength);
}

void CNetPreviewSession::DeliverRealData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    if (m_headPending && m_privateHeadLength != 0 && m_privateHead[0] != 0) {
        DeliverToData(DUZ_AZU_SYSHEAD, m_privateHead, m_privateHeadLength);
        m_headPending = false;
    }
    if (type != DUZ_AZU_SYSHEAD) DeliverToData(type, buffer, length);
}

// Under the callback lock.
void CNetPreviewSession::DeliverToData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    if (m_para.data.callback) m_para.data.callback(m_handle, type, buffer, length, m_para.data.user);
    if (m_para.secondData.callback)
        m_para.secondData.callback(m_handle, type, buffer, length, m_para.secondData.user);
}

int CNetPreviewSession::SetRealDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    m_para.secondData = PreviewDataTarget{callback, user};
    m_headPending = true;
    return 0;
}

int CNetPreviewSession::SaveRealData(const char* fileName, std::uint32_t /*saveType*/) {
    // A private stream is saved as received whatever the save type.
    if (!fileName || std::strlen(fileName) > kSaveNameMax) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    if (m_reconnecting) {
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    const ZRT_FILE_T probe = ZRT_OpenFile(fileName, kSaveFileFlags, 0);
    if (probe == ZRT_INVALID_FILE) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_CREATE);
        return -1;
    }
    ZRT_CloseFile(probe);
    {
        std::lock_guard<CZrtMutex> guard(m_saveLock);
        std::memcpy(m_saveName, fileName, std::strlen(fileName) + 1);
        m_saveOpenPending = true;
        m_saveError = 0;
    }
    KeyFrameRequest();
    return 0;
}

int CNetPreviewSession::StopSaveRealData() {
    std::lock_guard<CZrtMutex> guard(m_saveLock);
    if (m_saveOpenPending) {
        // No data came yet: the save never began.
        m_saveOpenPending = false;
        return 0;
    }
    if (m_saveFile == ZRT_INVALID_FILE) {
        const std::uint32_t error = m_saveError ? m_saveError : DUZ_AZU_ERR_CALL_ORDER;
        m_saveError = 0;
        SdkSetLastError(error);
        return -1;
    }
    ZRT_CloseFile(m_saveFile);
    m_saveFile = ZRT_INVALID_FILE;
    return 0;
}

int CNetPreviewSession::SaveRealDataWrite(const std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard<CZrtMutex> guard(m_saveLock);
    if (m_saveOpenPending) {
        m_saveOpenPending = false;
        OpenSaveFile();
    }
    if (m_saveFile == ZRT_INVALID_FILE) return 0;
    std::uint32_t done = 0;
    if (ZRT_WriteFile(m_saveFile, buffer, length, &done) != 0 || done != length) {
        m_saveError = DUZ_AZU_ERR_FILE_WRITE;
        ZRT_CloseFile(m_saveFile);
        m_saveFile = ZRT_INVALID_FILE;
        return -1;
    }
    return 0;
}

// Under the save lock.
void CNetPreviewSession::OpenSaveFile() {
    if (m_saveFile != ZRT_INVALID_FILE) ZRT_CloseFile(m_saveFile);
    m_saveFile = ZRT_OpenFile(m_saveName, kSaveFileFlags, 0);
    if (m_saveFile == ZRT_INVALID_FILE) {
        m_saveError = DUZ_AZU_ERR_FILE_CREATE;
        return;
    }
    // The head changes only while no receive thread of this session runs.
    if (m_privateHeadLength == 0 || m_privateHead[0] == 0) return;
    std::uint32_t done = 0;
    if (ZRT_WriteFile(m_saveFile, m_privateHead, m_privateHeadLength, &done) != 0 ||
        done != m_privateHeadLength) {
        m_saveError = DUZ_AZU_ERR_FILE_WRITE;
        ZRT_CloseFile(m_saveFile);
        m_saveFile = ZRT_INVALID_FILE;
    }
}

void CNetPreviewSession::CloseSaveFile() {
    std::lock_guard<CZrtMutex> guard(m_saveLock);
    m_saveOpenPending = false;
    if (m_saveFile == ZRT_INVALID_FILE) return;
    ZRT_CloseFile(m_saveFile);
    m_saveFile = ZRT_INVALID_FILE;
}
