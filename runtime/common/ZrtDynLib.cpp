#include <zrt/ZrtDynLib.h>

#include <cstring>

CZrtDynLib::CZrtDynLib(const char* name) {
    SetName(name);
}

CZrtDynLib::CZrtDynLib(const CZrtDynLib& other) {
    std::memcpy(m_name, other.m_name, sizeof m_name);
}

CZrtDynLib& CZrtDynLib::operator=(const CZrtDynLib& other) {
    if (this != &other) std::memcpy(m_name, other.m_name, sizeof m_name);
    return *this;
}

CZrtDynLib::CZrtDynLib(CZrtDynLib&& other) noexcept : m_handle(other.m_handle) {
    std::memcpy(m_name, other.m_name, sizeof m_name);
    other.m_handle = nullptr;
}

CZrtDynLib& CZrtDynLib::operator=(CZrtDynLib&& other) noexcept {
    if (this == &other) return *this;
    Unload();
    m_handle = other.m_handle;
    other.m_handle = nullptr;
    std::memcpy(m_name, other.m_name, sizeof m_name);
    return *this;
}

int CZrtDynLib::Unload() {
    if (m_handle) ZRT_DynLib_Unload(m_handle);
    m_handle = nullptr;
    return ZRT_OK;
}

void* CZrtDynLib::GetSymbol(const char* name) const {
    if (!m_handle || !name) return nullptr;
    return ZRT_DynLib_GetSymbol(m_handle, name);
}

void CZrtDynLib::SetName(const char* name) {
    m_name[0] = '\0';
    if (!name || std::strlen(name) >= ZRT_MAX_PATH) return;
    const char* start = name;
    while (*start == ' ' || *start == '\t' || *start == '\n' || *start == '\r' || *start == '\v' ||
           *start == '\f')
        ++start;
    std::size_t n = 0;
    while (start[n] && start[n] != ' ' && start[n] != '\t' && start[n] != '\n' && start[n] != '\r' &&
           start[n] != '\v' && start[n] != '\f')
        ++n;
    std::memcpy(m_name, start, n);
    m_name[n] = '\0';
}
