#include <zrt/ZrtTls.h>

#include <windows.h>

static_assert(TLS_OUT_OF_INDEXES == ZRT_TLS_INVALID);

std::uint32_t ZRT_ThreadTls_Create() {
    return TlsAlloc();
}

int ZRT_ThreadTls_SetValue(std::uint32_t index, void* value) {
    if (index == ZRT_TLS_INVALID) return ZRT_ERROR;
    return TlsSetValue(index, value) ? ZRT_OK : ZRT_ERROR;
}

void* ZRT_ThreadTls_GetValue(std::uint32_t index) {
    if (index == ZRT_TLS_INVALID) return nullptr;
    return TlsGetValue(index);
}

int ZRT_ThreadTls_Destroy(std::uint32_t index) {
    if (index == ZRT_TLS_INVALID) return ZRT_ERROR;
    return TlsFree(index) ? ZRT_OK : ZRT_ERROR;
}
