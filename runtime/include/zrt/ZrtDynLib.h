// Dynamic libraries.
#pragma once

#include <zrt/ZrtTypes.h>

using ZRT_DYNLIB_T = void*;

// Paths of 260 characters or more are refused (null), not cut.
constexpr std::size_t ZRT_MAX_PATH = 260;
ZRT_DYNLIB_T ZRT_DynLib_Load(const char* path);
int ZRT_DynLib_Unload(ZRT_DYNLIB_T handle);
void* ZRT_DynLib_GetSymbol(ZRT_DYNLIB_T handle, const char* name);

// Holds a loaded module and unloads it once, when it is destroyed or told to. It never loads a
// library itself. A copy takes the name only, so that no module is unloaded twice; moving
// hands the module over.
class CZrtDynLib {
public:
    explicit CZrtDynLib(ZRT_DYNLIB_T handle) : m_handle(handle) {}
    // Keeps the first blank-delimited word of the name; a null name or one of 260 characters or
    // more leaves it empty.
    explicit CZrtDynLib(const char* name);
    CZrtDynLib(const CZrtDynLib& other);
    CZrtDynLib& operator=(const CZrtDynLib& other);
    CZrtDynLib(CZrtDynLib&& other) noexcept;
    CZrtDynLib& operator=(CZrtDynLib&& other) noexcept;
    virtual ~CZrtDynLib() { Unload(); }

    ZRT_DYNLIB_T GetHandle() const { return m_handle; }
    const char* GetName() const { return m_name; }
    int Unload();
    void* GetSymbol(const char* name) const;

private:
    void SetName(const char* name);

    ZRT_DYNLIB_T m_handle = nullptr;
    char m_name[ZRT_MAX_PATH] = {};
};
