#include "CompanionBinder.h"

#include <SdkLog.h>
#include <zrt/ZrtDynLib.h>
#include <zrt/ZrtError.h>

#include <mutex>

CompanionBinder::CompanionBinder(CompanionLib lib, std::span<const char* const> names,
                                 std::uint32_t loadError, const char* shortName)
    : m_lib(lib), m_names(names), m_loadError(loadError), m_shortName(shortName), m_rows(names.size()) {}

int CompanionBinder::Load() {
    std::lock_guard<CZrtMutex> hold(m_lock);
    if (m_count.load() == 0) {
        void* module = GetGlobalCtrl()->LoadCompanionLib(m_lib);
        if (!module) {
            SDK_LOG_ERR("Load %s failed[syserr: %d]", m_shortName, static_cast<int>(ZRT_GetSysError()));
            return Fail(m_loadError, -1);
        }
        m_module = module;
        Bind(module);
    }
    m_count.fetch_add(1);
    return 0;
}

bool CompanionBinder::PinIfLoaded() {
    std::lock_guard<CZrtMutex> hold(m_lock);
    if (m_count.load() == 0) return false;
    m_count.fetch_add(1);
    return true;
}

int CompanionBinder::Unload() {
    std::lock_guard<CZrtMutex> hold(m_lock);
    if (m_count.load() == 0) return 0;
    if (m_count.fetch_sub(1) != 1) return 0;
    Clear();
    ZRT_DynLib_Unload(m_module);
    m_module = nullptr;
    return 0;
}

void CompanionBinder::Bind(void* module) {
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_rows[i].store(m_names[i] ? ZRT_DynLib_GetSymbol(module, m_names[i]) : nullptr,
                        std::memory_order_release);
}

void CompanionBinder::Clear() {
    for (auto& row : m_rows) row.store(nullptr, std::memory_order_release);
}
