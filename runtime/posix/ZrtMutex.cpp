#include <zrt/ZrtMutex.h>

#include <pthread.h>

#include <cerrno>
#include <new>

namespace {

static_assert(sizeof(pthread_mutex_t) <= sizeof(ZRT_MUTEX_T::storage));
static_assert(alignof(pthread_mutex_t) <= alignof(ZRT_MUTEX_T));

pthread_mutex_t* Native(ZRT_MUTEX_T* mutex) {
    return std::launder(reinterpret_cast<pthread_mutex_t*>(mutex->storage));
}

}  // namespace

int ZRT_MutexCreate(ZRT_MUTEX_T* mutex, std::uint32_t /*flags*/) {
    if (!mutex) return ZRT_ERROR;
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0) return ZRT_ERROR;
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    auto* native = new (mutex->storage) pthread_mutex_t;
    int rc = pthread_mutex_init(native, &attr);
    pthread_mutexattr_destroy(&attr);
    return rc == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MutexDestroy(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    pthread_mutex_destroy(Native(mutex));
    return ZRT_OK;
}

int ZRT_MutexLock(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    return pthread_mutex_lock(Native(mutex)) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MutexTryLock(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    return pthread_mutex_trylock(Native(mutex)) == 0 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_MutexUnlock(ZRT_MUTEX_T* mutex) {
    if (!mutex) return ZRT_ERROR;
    return pthread_mutex_unlock(Native(mutex)) == 0 ? ZRT_OK : ZRT_ERROR;
}
