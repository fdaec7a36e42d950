// RSA-1024 key generation timed by hand, for builds without Google Benchmark or OpenSSL (the
// 32-bit Windows build): the library's key-pair operation, as every login pays it.
//   crypto_rsa_keygen_timing [COUNT]
#include <qorcrypt/QorCrypto.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kDefaultCount = 20;
constexpr std::uint32_t kBits = 1024;

void* Align16(std::vector<std::uint8_t>& v) {
    auto p = reinterpret_cast<std::uintptr_t>(v.data());
    return reinterpret_cast<void*>((p + 15) & ~std::uintptr_t{15});
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultCount;
    QORCRY_PARAM param{CRY_ALG_RSA, {}};
    QORCRY_MEM_TAB tabs[2] = {};
    if (QORCRY_GetMemSize(&param, tabs) != CRY_OK) return 1;
    std::vector<std::uint8_t> persistent(tabs[0].size + 16), scratch(tabs[1].size + 16);
    tabs[0].base = Align16(persistent);
    tabs[1].base = Align16(scratch);
    void* lib = nullptr;
    if (QORCRY_Create(&param, tabs, &lib) != CRY_OK) return 1;
    std::uint8_t pub[1024], priv[1024];
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        QORCRY_PROC_IN in{};
        in.hashIdOrBits = kBits;
        QORCRY_PROC_OUT out{};
        out.publicKey = pub;
        out.publicKeyCapacity = sizeof pub;
        out.privateKey = priv;
        out.privateKeyCapacity = sizeof priv;
        const auto start = std::chrono::steady_clock::now();
        if (QORCRY_Process(lib, CRY_PROC_RSA_KEY_PAIR, &in, sizeof in, &out, sizeof out) != CRY_OK) return 2;
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
    }
    double total = 0;
    for (double v : ms) total += v;
    std::sort(ms.begin(), ms.end());
    std::printf(
        "RSA-%u key pairs: %d, mean %.1f ms, median %.1f ms, min %.1f ms, max %.1f ms (%u-bit build)\n",
        kBits, count, total / count, ms[ms.size() / 2], ms.front(), ms.back(),
        static_cast<unsigned>(sizeof(void*) * 8));
    return 0;
}
