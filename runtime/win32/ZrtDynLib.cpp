#include <zrt/ZrtDynLib.h>

#include <windows.h>

#include <cstring>

ZRT_DYNLIB_T ZRT_DynLib_Load(const char* path) {
    if (!path) return nullptr;
    const std::size_t length = std::strlen(path);
    if (length >= ZRT_MAX_PATH) return nullptr;
    char native[ZRT_MAX_PATH];
    for (std::size_t i = 0; i <= length; ++i) native[i] = path[i] == '/' ? '\\' : path[i];
    // The library's own folder is searched for its dependencies first.
    HMODULE module = LoadLibraryExA(native, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) module = LoadLibraryA(native);
    return module;
}

int ZRT_DynLib_Unload(ZRT_DYNLIB_T handle) {
    if (!handle) return ZRT_ERROR;
    return FreeLibrary(static_cast<HMODULE>(handle)) ? ZRT_OK : ZRT_ERROR;
}

void* ZRT_DynLib_GetSymbol(ZRT_DYNLIB_T handle, const char* name) {
    if (!handle || !name) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
