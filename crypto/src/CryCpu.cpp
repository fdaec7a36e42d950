/*
 * Answers whether a hardware path may be used by combining two pieces of state: a feature record
 * fixed at the first query and an atomic switch read on each query. CryForcePortable can thus
 * change the answer while the process runs, but a later change to the environment variable has no
 * effect.
 */
#include "CryCpu.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace cry {
namespace {

struct Features {
    bool aes = false;
    bool sha = false;  // the SHA extensions (SHA-1 and SHA-256) with SSSE3 and SSE4.1
};

bool Bit(unsigned word, int bit) {
    return ((word >> bit) & 1u) != 0;
}

Features Detect() {
    Features f;
#if defined(__i386__) || defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    // A processor without this leaf keeps every feature false.
    if (!__get_cpuid(1, &a, &b, &c, &d)) return f;
    const bool sse2 = Bit(d, 26), ssse3 = Bit(c, 9), sse41 = Bit(c, 19), aesni = Bit(c, 25);
    f.aes = sse2 && aesni;
    // Leaf 7 exists only if the highest supported leaf reaches it. The call overwrites c and d, so
    // the SSE bits have to be read before it.
    if (__get_cpuid_max(0, nullptr) >= 7 && __get_cpuid_count(7, 0, &a, &b, &c, &d))
        f.sha = sse2 && ssse3 && sse41 && Bit(b, 29);
#endif
    return f;
}

// Unset, empty and "0" all leave the hardware allowed; "1" or even "00" does not.
bool PortableByEnvironment() {
    const char* value = std::getenv("ZENT_CRYPTO_PORTABLE");
    return value && *value && std::strcmp(value, "0") != 0;
}

const Features& Allowed() {
    static const Features allowed = PortableByEnvironment() ? Features{} : Detect();
    return allowed;
}

// Relaxed order is enough because the switch guards no other data.
std::atomic<bool> g_forcedPortable{false};

}  // namespace

bool CryAesHardware() {
    return Allowed().aes && !g_forcedPortable.load(std::memory_order_relaxed);
}

bool CrySha256Hardware() {
    return Allowed().sha && !g_forcedPortable.load(std::memory_order_relaxed);
}

bool CrySha1Hardware() {
    return Allowed().sha && !g_forcedPortable.load(std::memory_order_relaxed);
}

void CryForcePortable(bool portable) {
    g_forcedPortable.store(portable, std::memory_order_relaxed);
}

}  // namespace cry
