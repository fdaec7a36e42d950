#include <zrt/ZrtTls.h>

#include <pthread.h>

#include <climits>

static_assert(sizeof(pthread_key_t) <= sizeof(std::uint32_t));

std::uint32_t ZRT_ThreadTls_Create() {
    pthread_key_t key;
    if (pthread_key_create(&key, nullptr) != 0) return ZRT_TLS_INVALID;
    if (key == ZRT_TLS_INVALID) {
        pthread_key_delete(key);
        return ZRT_TLS_INVALID;
    }
    return static_cast<std::uint32_t>(key);
}

int ZRT_ThreadTls_SetValue(std::uint32_t index, void* value) {
    if (index == ZRT_TLS_INVALID) return ZRT_ERROR;
    return pthread_setspecific(static_cast<pthread_key_t>(index), value) == 0 ? ZRT_OK : ZRT_ERROR;
}

void* ZRT_ThreadTls_GetValue(std::uint32_t index) {
    if (index == ZRT_TLS_INVALID) return nullptr;
    return pthread_getspecific(static_cast<pthread_key_t>(index));
}

int ZRT_ThreadTls_Destroy(std::uint32_t index) {
    if (index == ZRT_TLS_INVALID) return ZRT_ERROR;
    return pthread_key_delete(static_cast<pthread_key_t>(index)) == 0 ? ZRT_OK : ZRT_ERROR;
}
