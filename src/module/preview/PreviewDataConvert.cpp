#include "PreviewDataConvert.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <mutex>
#include <new>

namespace {
constexpr std::uint32_t kProgramStream = 2;

// Serialises the making of converters across the process.
CZrtMutex& ConvertCreateLock() {
    static CZrtMutex* const lock = new CZrtMutex;
    return *lock;
}
}  // namespace

int CPreviewDataConvert::Open(const std::uint8_t* head, StreamConvertCallBack output, void* user,
                              std::int32_t handle) {
    std::lock_guard<CZrtMutex> create(ConvertCreateLock());
    std::lock_guard<CZrtMutex> guard(m_lock);
    if (!m_convert) {
        CStreamConvert::LoadConvertLib();
        std::unique_ptr<CStreamConvert> convert(new (std::nothrow) CStreamConvert);
        if (!convert) {
            CStreamConvert::UnloadConvertLib();
            SDK_LOG_ERR("[%d] preview create stream convert failed[syserr: %d]", handle, 0);
            return Fail(DUZ_AZU_ERR_RESOURCES, -1);
        }
        convert->SetDataCallBack(output, user);
        if (head) convert->CreateHead(nullptr, head, kProgramStream, 0);
        m_convert = std::move(convert);
        return 0;
    }
    // A new conversion with the current head.
    if (head) m_convert->CreateHead(nullptr, head, kProgramStream, 0);
    return 0;
}

void CPreviewDataConvert::NewHead(const std::uint8_t* head) {
    std::lock_guard<CZrtMutex> guard(m_lock);
    if (m_convert) m_convert->CreateHead(nullptr, head, kProgramStream, 0);
}

void CPreviewDataConvert::Convert(const std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard<CZrtMutex> guard(m_lock);
    if (m_convert) m_convert->Convert(buffer, length);
}

void CPreviewDataConvert::Close(std::int32_t handle) {
    std::lock_guard<CZrtMutex> guard(m_lock);
    if (!m_convert) return;
    SDK_LOG_DBG("[%d]DeleteStreamConvert", handle);
    m_convert->Stop();
    m_convert.reset();
    CStreamConvert::UnloadConvertLib();
}
