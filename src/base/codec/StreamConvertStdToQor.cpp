#include "StreamConvertStdToQor.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>

#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr std::uint32_t kTargetAvi = REMUXER_CONTAINER_AVI;
constexpr std::uint32_t kDataTypeStream = 0;

// The six entry points, bound to the in-process library.
struct ConvertFuncTable {
    decltype(&REMUXER_Create) create;
    decltype(&REMUXER_Start) start;
    decltype(&REMUXER_InputData) input;
    decltype(&REMUXER_Release) release;
    decltype(&REMUXER_Stop) stop;
    decltype(&REMUXER_RegisterOutputDataCallBack) registerOutput;
};

ConvertFuncTable g_table{};
std::atomic<bool> g_bound{false};
int g_initCount = 0;

CZrtMutex& LoadLock() {
    static CZrtMutex lock;
    return lock;
}

struct Registry {
    CZrtMutex lock;
    std::vector<CStreamConvert*> entries;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void* IndexWord(std::int32_t index) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(index));
}

}  // namespace

std::int32_t RegisterStreamConvert(CStreamConvert* object) {
    Registry& r = TheRegistry();
    std::lock_guard<CZrtMutex> hold(r.lock);
    for (std::size_t i = 0; i < r.entries.size(); ++i)
        if (!r.entries[i]) {
            r.entries[i] = object;
            return static_cast<std::int32_t>(i);
        }
    try {
        r.entries.push_back(object);
    } catch (const std::bad_alloc&) {
        SDK_LOG_ERR("push_back allo exception");
        return -1;
    }
    return static_cast<std::int32_t>(r.entries.size() - 1);
}

void UnregisterStreamConvert(std::int32_t index) {
    Registry& r = TheRegistry();
    std::lock_guard<CZrtMutex> hold(r.lock);
    if (index >= 0 && static_cast<std::size_t>(index) < r.entries.size()) r.entries[index] = nullptr;
}

CStreamConvert* LookupStreamConvert(std::int32_t index) {
    Registry& r = TheRegistry();
    std::lock_guard<CZrtMutex> hold(r.lock);
    if (index < 0 || static_cast<std::size_t>(index) >= r.entries.size()) return nullptr;
    return r.entries[index];
}

BOOL CStreamConvert::LoadConvertLib() {
    std::lock_guard<CZrtMutex> hold(LoadLock());
    if (g_initCount == 0 && !g_bound.load()) {
        g_table = {&REMUXER_Create,  &REMUXER_Start, &REMUXER_InputData,
                   &REMUXER_Release, &REMUXER_Stop,  &REMUXER_RegisterOutputDataCallBack};
        g_bound.store(true);
        g_initCount = 1;
        SDK_LOG_INF("CStreamConvert::LoadConvertLib Load Succ, m_iInitCount = %d", g_initCount);
        return 1;
    }
    ++g_initCount;
    SDK_LOG_INF("CStreamConvert::LoadConvertLib Lib Already Load, m_iInitCount = %d", g_initCount);
    return 1;
}

BOOL CStreamConvert::UnloadConvertLib() {
    std::lock_guard<CZrtMutex> hold(LoadLock());
    if (g_initCount == 0) {
        SDK_LOG_INF("CStreamConvert::UnloadConvertLib, Lib Not Load");
    } else if (g_initCount >= 2) {
        --g_initCount;
        SDK_LOG_INF("CStreamConvert::UnloadConvertLib, m_iInitCount = %d", g_initCount);
    } else {
        g_initCount = 0;
        g_bound.store(false);
        SDK_LOG_DBG("CStreamConvert::UnloadConvertLib, m_iInitCount = %d", g_initCount);
    }
    return 1;
}

CStreamConvert::~CStreamConvert() {
    m_handle = nullptr;
    m_user.store(nullptr);
}

int CStreamConvert::SetDataCallBack(StreamConvertCallBack callback, void* user) {
    m_user.store(user);
    m_callback.store(callback);
    return 0;
}

int CStreamConvert::CreateHead(const char* fileName, const std::uint8_t* header, std::uint32_t target,
                               BOOL toFile) {
    if (!g_bound.load()) {
        SDK_LOG_DBG("CStreamConvert::GetHead Not Load");
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    const RemuxerCreateParam param{header, REMUXER_MEDIA_HEADER_SIZE, target, 0};
    if (target == kTargetAvi) toFile = 1;
    if (m_handle) Stop();
    const std::uint32_t created = g_table.create(&m_handle, &param);
    if (created != REMUXER_OK) {
        m_handle = nullptr;
        SDK_LOG_DBG("CStreamConvert::GreateHead REMUXER_Create fail[%#x]", created);
        return -1;
    }
    const std::uint32_t started = g_table.start(m_handle, nullptr, toFile ? fileName : nullptr);
    if (started != REMUXER_OK) {
        SDK_LOG_DBG("CStreamConvert::GreateHead REMUXER_Start fail[%#x]", started);
        Release();
        return -1;
    }
    m_index = RegisterStreamConvert(this);
    if (toFile) return 0;
    const std::uint32_t registered =
        g_table.registerOutput(m_handle, &OutputDataCallBack, IndexWord(m_index));
    if (m_index >= 0 && registered == REMUXER_OK) return 0;
    SDK_LOG_ERR("CStreamConvert::Convert REMUXER_RegisterOutputDataCallBack fail[%#x]", registered);
    g_table.stop(m_handle);
    UnregisterStreamConvert(m_index);
    m_index = -1;
    Release();
    return -1;
}

int CStreamConvert::Convert(const std::uint8_t* buffer, std::uint32_t length) {
    if (!g_bound.load()) {
        SDK_LOG_DBG("CStreamConvert::DLL Not Load");
        return -1;
    }
    if (!m_handle) {
        SDK_LOG_DBG("CStreamConvert::Convert GetAddress StreamConvert_InputData fail");
        return -1;
    }
    return g_table.input(m_handle, kDataTypeStream, buffer, length) == REMUXER_OK ? 0 : -1;
}

int CStreamConvert::Stop() {
    if (!g_bound.load()) {
        SDK_LOG_DBG("CStreamConvert::DLL Not Load");
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    if (m_handle) {
        const std::uint32_t stopped = g_table.stop(m_handle);
        if (stopped != REMUXER_OK) {
            SDK_LOG_DBG("CStreamConvert::REMUXER_Stop fail[%#x]", stopped);
            return -1;
        }
        UnregisterStreamConvert(m_index);
        m_index = -1;
    }
    Release();
    return 0;
}

int CStreamConvert::Release() {
    if (!g_bound.load()) {
        SDK_LOG_DBG("CStreamConvert::DLL Not Load");
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    if (!m_handle) return 0;
    const std::uint32_t released = g_table.release(m_handle);
    if (released != REMUXER_OK) {
        SDK_LOG_DBG("CStreamConvert::REMUXER_Release fail[%#x]", released);
        return -1;
    }
    m_handle = nullptr;
    return 0;
}

// Long records reach the owner as windows of at most kConvertPieceSize bytes.
void CStreamConvert::OutputDataCallBack(const RemuxerOutputRecord* record, void* user) {
    CStreamConvert* object =
        LookupStreamConvert(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(user)));
    if (!object || !record) return;
    StreamConvertCallBack callback = object->m_callback.load();
    if (!callback) return;
    void* owner = object->m_user.load();
    RemuxerOutputRecord piece{record->pData, record->nLength, record->nType, 0};
    while (piece.nLength > kConvertPieceSize) {
        const RemuxerOutputRecord window{piece.pData, kConvertPieceSize, piece.nType, 0};
        callback(&window, owner);
        piece.pData += kConvertPieceSize;
        piece.nLength -= kConvertPieceSize;
    }
    if (piece.pData == record->pData)
        callback(record, owner);
    else
        callback(&piece, owner);
}
