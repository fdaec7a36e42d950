#include <zrt/ZrtRandom.h>

#include <sys/random.h>

#include <cerrno>

int ZRT_RandomBytes(void* buffer, std::size_t length) {
    if (!buffer && length) return ZRT_ERROR;
    auto* out = static_cast<unsigned char*>(buffer);
    while (length > 0) {
        ssize_t got = getrandom(out, length, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ZRT_ERROR;
        }
        if (got == 0) return ZRT_ERROR;
        out += got;
        length -= static_cast<std::size_t>(got);
    }
    return ZRT_OK;
}
