#include <zrt/ZrtRandom.h>

#include <windows.h>

#include <bcrypt.h>

#include <climits>

int ZRT_RandomBytes(void* buffer, std::size_t length) {
    if (!buffer && length) return ZRT_ERROR;
    auto* out = static_cast<unsigned char*>(buffer);
    while (length > 0) {
        ULONG chunk = length > ULONG_MAX ? ULONG_MAX : static_cast<ULONG>(length);
        if (BCryptGenRandom(nullptr, out, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0) return ZRT_ERROR;
        out += chunk;
        length -= chunk;
    }
    return ZRT_OK;
}
