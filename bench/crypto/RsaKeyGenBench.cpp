// RSA-1024 key generation, which every login pays: ours through the library's key-pair
// operation, OpenSSL's through its key generator. Goal: our mean within 1.2x OpenSSL's.
#include <qorcrypt/QorCrypto.h>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cstdint>
#include <vector>

namespace {

void BM_OursRsa1024KeyPair(benchmark::State& state) {
    QORCRY_PARAM param{CRY_ALG_RSA, {}};
    QORCRY_MEM_TAB tabs[2] = {};
    QORCRY_GetMemSize(&param, tabs);
    std::vector<std::uint8_t> persistent(tabs[0].size + 16), scratch(tabs[1].size + 16);
    auto align = [](std::vector<std::uint8_t>& v) {
        auto p = reinterpret_cast<std::uintptr_t>(v.data());
        return reinterpret_cast<void*>((p + 15) & ~std::uintptr_t{15});
    };
    tabs[0].base = align(persistent);
    tabs[1].base = align(scratch);
    void* lib = nullptr;
    if (QORCRY_Create(&param, tabs, &lib) != CRY_OK) {
        state.SkipWithError("create failed");
        return;
    }
    std::uint8_t pub[1024], priv[1024];
    for (auto _ : state) {
        QORCRY_PROC_IN in{};
        in.hashIdOrBits = 1024;
        QORCRY_PROC_OUT out{};
        out.publicKey = pub;
        out.publicKeyCapacity = sizeof pub;
        out.privateKey = priv;
        out.privateKeyCapacity = sizeof priv;
        if (QORCRY_Process(lib, CRY_PROC_RSA_KEY_PAIR, &in, sizeof in, &out, sizeof out) != CRY_OK) {
            state.SkipWithError("key pair failed");
            return;
        }
        benchmark::DoNotOptimize(pub[0]);
    }
}

void BM_OpenSslRsa1024KeyPair(benchmark::State& state) {
    for (auto _ : state) {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr);
        EVP_PKEY* key = nullptr;
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, 1024);
        EVP_PKEY_keygen(ctx, &key);
        benchmark::DoNotOptimize(key);
        EVP_PKEY_free(key);
        EVP_PKEY_CTX_free(ctx);
    }
}

// Key generation times vary with the primes found, so each side runs long enough for a
// stable mean.
BENCHMARK(BM_OursRsa1024KeyPair)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_OpenSslRsa1024KeyPair)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
