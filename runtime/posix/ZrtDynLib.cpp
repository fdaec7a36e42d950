#include <zrt/ZrtDynLib.h>

#include <dlfcn.h>

#include <cstring>

ZRT_DYNLIB_T ZRT_DynLib_Load(const char* path) {
    if (!path || std::strlen(path) >= ZRT_MAX_PATH) return nullptr;
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

int ZRT_DynLib_Unload(ZRT_DYNLIB_T handle) {
    if (!handle) return ZRT_ERROR;
    return dlclose(handle) == 0 ? ZRT_OK : ZRT_ERROR;
}

void* ZRT_DynLib_GetSymbol(ZRT_DYNLIB_T handle, const char* name) {
    if (!handle || !name) return nullptr;
    return dlsym(handle, name);
}
