#include "PreviewSaveFile.h"

#include "PreviewStartRequest.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <mutex>

namespace {
constexpr std::uint32_t kSaveFileFlags = ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE;
constexpr std::uint32_t kProgramStream = 2;
}  // namespace

int CPreviewSaveFile::Arm(const char* fileName) {
    const ZRT_FILE_T probe = ZRT_OpenFile(fileName, kSaveFileFlags, 0);
    if (probe == ZRT_INVALID_FILE) return Fail(DUZ_AZU_ERR_FILE_CREATE, -1);
    ZRT_CloseFile(probe);
    std::lock_guard<CZrtMutex> guard(m_lock);
    std::memcpy(m_name, fileName, std::strlen(fileName) + 1);
    m_container = kProgramStream;
    m_openPending = true;
    m_error = 0;
    m_active = true;
    return 0;
}

int CPreviewSaveFile::Stop() {
    std::lock_guard<CZrtMutex> guard(m_lock);
    if (m_openPending) {
        // No data came yet: the save never began.
        m_openPending = false;
        m_active = false;
        return 0;
    }
    const bool open = m_file != ZRT_INVALID_FILE || m_convert;
    if (!open || m_error) {
        const std::uint32_t error = m_error ? m_error : DUZ_AZU_ERR_CALL_ORDER;
        m_error = 0;
        Close();
        return Fail(error, -1);
    }
    Close();
    return 0;
}

int CPreviewSaveFile::Write(const std::uint8_t* buffer, std::uint32_t length) {
    if (!m_active.load(std::memory_order_acquire)) return 0;
    std::lock_guard<CZrtMutex> guard(m_lock);
    if (m_openPending) {
        m_openPending = false;
        Open();
    }
    if (m_source.StandardStream()) {
        if (m_convert) m_convert->Convert(buffer, length);
        return 0;
    }
    if (m_file == ZRT_INVALID_FILE) return 0;
    std::uint32_t done = 0;
    if (ZRT_WriteFile(m_file, buffer, length, &done) != 0 || done != length) {
        m_error = DUZ_AZU_ERR_FILE_WRITE;
        ZRT_CloseFile(m_file);
        m_file = ZRT_INVALID_FILE;
        return -1;
    }
    return 0;
}

// Under the lock.
void CPreviewSaveFile::Open() {
    if (m_source.StandardStream()) {
        OpenStandard();
        return;
    }
    if (m_file != ZRT_INVALID_FILE) ZRT_CloseFile(m_file);
    m_file = ZRT_OpenFile(m_name, kSaveFileFlags, 0);
    if (m_file == ZRT_INVALID_FILE) {
        m_error = DUZ_AZU_ERR_FILE_CREATE;
        return;
    }
    std::uint32_t headLength = 0;
    const std::uint8_t* head = m_source.PrivateHead(&headLength);
    if (headLength == 0 || head[0] == 0) return;
    std::uint32_t done = 0;
    if (ZRT_WriteFile(m_file, head, headLength, &done) != 0 || done != headLength) {
        m_error = DUZ_AZU_ERR_FILE_WRITE;
        ZRT_CloseFile(m_file);
        m_file = ZRT_INVALID_FILE;
    }
}

void CPreviewSaveFile::Close() {
    std::lock_guard<CZrtMutex> guard(m_lock);
    m_openPending = false;
    m_active = false;
    CloseStandard();
    if (m_file == ZRT_INVALID_FILE) return;
    ZRT_CloseFile(m_file);
    m_file = ZRT_INVALID_FILE;
}

// Under the lock.
void CPreviewSaveFile::OpenStandard() {
    CloseStandard();
    std::unique_ptr<CStreamConvert> convert(new (std::nothrow) CStreamConvert);
    if (!convert) {
        SDK_LOG_ERR("[%d] preview create stream convert failed[syserr: %d]", m_source.SaveHandle(), 0);
        m_error = DUZ_AZU_ERR_RESOURCES;
        return;
    }
    CStreamConvert::LoadConvertLib();
    std::uint8_t head[kMediaHeaderSize];
    m_source.CopyStandardHead(head);
    if (convert->CreateHead(m_name, head, m_container, 1) != 0) {
        CStreamConvert::UnloadConvertLib();
        m_error = DUZ_AZU_ERR_FILE_CREATE;
        return;
    }
    m_convert = std::move(convert);
}

// Under the lock; true when a save converter was closed.
bool CPreviewSaveFile::CloseStandard() {
    if (!m_convert) return false;
    m_convert->Stop();
    m_convert.reset();
    CStreamConvert::UnloadConvertLib();
    return true;
}
