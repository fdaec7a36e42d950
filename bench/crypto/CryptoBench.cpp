// AES-128, SHA-256 and SHA-1 beside OpenSSL in the same run: first both as they run (OpenSSL with
// its CPU extensions, ours on the processor's instructions where it has them), then, in a child
// started with the same arguments, both masked to portable code (OpenSSL's extensions beyond
// SSE2 off, ZENT_CRYPTO_PORTABLE set). The ratios at the end are ours over OpenSSL's throughput.
#include <qorcrypt/CryHash.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/QorCrypto.h>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBytes = 16 * 1024;
// Every CPUID(1) ECX feature (SSE3 up, AES-NI, AVX) off and every CPUID(7) feature (SHA, AVX2,
// BMI, AVX-512) cleared: OpenSSL keeps its SSE2 baseline code.
constexpr const char* kMaskedCaps = "~0xFFFFFFFF00000000:0";
constexpr const char* kRateLine = "rate %s %.17g\n";

using Rates = std::map<std::string, double>;

std::vector<std::uint8_t> Data() {
    return std::vector<std::uint8_t>(kBytes, 0x5A);
}
const std::uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

void Throughput(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kBytes));
}

void OursAes128Ecb(benchmark::State& state) {
    alignas(16) static std::uint8_t persistent[16384];
    QORCRY_PARAM param{CRY_ALG_AES, {}};
    QORCRY_MEM_TAB tabs[2] = {};
    QORCRY_GetMemSize(&param, tabs);
    tabs[0].base = persistent;
    void* handle = nullptr;
    if (tabs[0].size > sizeof(persistent) || QORCRY_Create(&param, tabs, &handle) != CRY_OK ||
        QORCRY_SetParam(handle, CRY_SET_CFG_AES_ENC_KEY, kKey, 16) != CRY_OK) {
        state.SkipWithError("create failed");
        return;
    }
    auto data = Data();
    QORCRY_PROC_IN in{data.data(), static_cast<std::int32_t>(kBytes), nullptr, 0, nullptr, 0, 0};
    QORCRY_PROC_OUT out{};
    out.out = data.data();
    out.outCapacity = static_cast<std::int32_t>(kBytes);
    for (auto _ : state) {
        QORCRY_Process(handle, CRY_PROC_AES_ENCRYPT, &in, sizeof(in), &out, sizeof(out));
        benchmark::DoNotOptimize(data.data());
    }
    Throughput(state);
}

void OursLevelFive(benchmark::State& state) {
    auto data = Data();
    std::vector<std::uint8_t> out(kBytes);
    std::uint32_t outLength = 0;
    for (auto _ : state) {
        ENCRYPT_LevelFiveEncrypt(data.data(), static_cast<std::int32_t>(kBytes),
                                 static_cast<std::int32_t>(kBytes), out.data(),
                                 static_cast<std::int32_t>(kBytes), &outLength, kKey);
        benchmark::DoNotOptimize(out.data());
    }
    Throughput(state);
}

void OpenSslAes128Ecb(benchmark::State& state) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, kKey, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    auto data = Data();
    int n = 0;
    for (auto _ : state) {
        EVP_EncryptUpdate(ctx, data.data(), &n, data.data(), static_cast<int>(kBytes));
        benchmark::DoNotOptimize(data.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    Throughput(state);
}

void OursSha256(benchmark::State& state) {
    auto data = Data();
    std::uint8_t digest[32];
    for (auto _ : state) {
        Sha256Context ctx;
        Sha256Start(&ctx, false);
        Sha256Update(&ctx, data.data(), data.size());
        Sha256Finish(&ctx, digest, false);
        benchmark::DoNotOptimize(digest);
    }
    Throughput(state);
}

void OpenSslSha256(benchmark::State& state) {
    auto data = Data();
    std::uint8_t digest[32];
    unsigned n = 0;
    for (auto _ : state) {
        EVP_Digest(data.data(), data.size(), digest, &n, EVP_sha256(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    Throughput(state);
}

void OursSha1(benchmark::State& state) {
    auto data = Data();
    std::uint8_t digest[20];
    for (auto _ : state) {
        Sha1Context ctx;
        Sha1Init(&ctx);
        Sha1Update(&ctx, data.data(), data.size());
        Sha1Final(&ctx, digest);
        benchmark::DoNotOptimize(digest);
    }
    Throughput(state);
}

void OpenSslSha1(benchmark::State& state) {
    auto data = Data();
    std::uint8_t digest[20];
    unsigned n = 0;
    for (auto _ : state) {
        EVP_Digest(data.data(), data.size(), digest, &n, EVP_sha1(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    Throughput(state);
}

BENCHMARK(OursAes128Ecb);
BENCHMARK(OursLevelFive);
BENCHMARK(OpenSslAes128Ecb);
BENCHMARK(OursSha256);
BENCHMARK(OpenSslSha256);
BENCHMARK(OursSha1);
BENCHMARK(OpenSslSha1);

// Keeps the throughput of every run by name for the ratio lines; with repetitions, the median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            auto it = run.counters.find("bytes_per_second");
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (it != run.counters.end() && (median || run.run_type == Run::RT_Iteration))
                m_rates[run.run_name.function_name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const Rates& rates() const { return m_rates; }

private:
    Rates m_rates;
};

void Ratio(const Rates& rates, const char* label, const std::string& ours, const std::string& theirs) {
    auto a = rates.find(ours), b = rates.find(theirs);
    if (a == rates.end() || b == rates.end() || b->second <= 0) return;
    std::printf("  %-34s ours %8.1f MB/s  OpenSSL %8.1f MB/s  ratio %.2f\n", label, a->second / 1e6,
                b->second / 1e6, a->second / b->second);
}

void PrintRatios(const char* title, const Rates& rates) {
    std::printf("%s\n", title);
    Ratio(rates, "AES-128 ECB, library", "OursAes128Ecb", "OpenSslAes128Ecb");
    Ratio(rates, "AES-128 ECB, command-link entry", "OursLevelFive", "OpenSslAes128Ecb");
    Ratio(rates, "SHA-256", "OursSha256", "OpenSslSha256");
    Ratio(rates, "SHA-1", "OursSha1", "OpenSslSha1");
}

bool IsMaskedChild() {
    const char* caps = std::getenv("OPENSSL_ia32cap");
    return caps && std::string(caps) == kMaskedCaps && std::getenv("ZENT_CRYPTO_PORTABLE");
}

// Runs this program again with both sides masked and reads the rates it writes on its output;
// its tables go to the shared error stream.
Rates RunMaskedChild(char** argv) {
    Rates rates;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return rates;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("OPENSSL_ia32cap", kMaskedCaps, 1);
        setenv("ZENT_CRYPTO_PORTABLE", "1", 1);
        execv("/proc/self/exe", argv);
        std::perror("execv");
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return rates;
    }
    FILE* in = fdopen(pipeFds[0], "r");
    char name[128];
    double value = 0;
    while (in && std::fscanf(in, "rate %127s %lg\n", name, &value) == 2) rates[name] = value;
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return rates;
}

}  // namespace

int main(int argc, char** argv) {
    const bool masked = IsMaskedChild();
    std::vector<char*> childArgs(argv, argv + argc);
    childArgs.push_back(nullptr);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    if (masked) {
        reporter.SetOutputStream(&std::cerr);
        std::cerr << "Masked: OPENSSL_ia32cap=" << kMaskedCaps << " ZENT_CRYPTO_PORTABLE=1\n";
    } else {
        std::printf("As they run: OpenSSL with its CPU extensions, ours with the processor's instructions\n");
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (masked) {
        for (const auto& [name, rate] : reporter.rates()) std::printf(kRateLine, name.c_str(), rate);
        return 0;
    }
    std::fflush(stdout);
    Rates maskedRates = RunMaskedChild(childArgs.data());
    PrintRatios("As they run:", reporter.rates());
    PrintRatios("Masked (both portable):", maskedRates);
    return 0;
}
