// Hot paths of the core: a per-handle look-up against a bare atomic add (its peer), and a log
// call against formatting the same line into a stack buffer.
#include <BaseEngine.h>
#include <LogModule.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <filesystem>

namespace {

struct BenchSession : CBaseSession {
    std::int32_t GetUserID() override { return 1; }
    int Stop() override { return 0; }
    int FiniSession() override { return 0; }
};
using Engine = CBaseModule<BenchSession, kModuleAudioUpDown, BenchSession, 512>;

void LookUpAHandle(benchmark::State& state) {
    Engine::ModuleInit();
    std::int32_t handle = -1;
    Engine::CreateSession(
        1, &handle, [](BenchSession&, std::int32_t) { return true; }, [](BenchSession&) { return true; });
    for (auto _ : state) {
        auto ref = Engine::AcquireSession(handle);
        benchmark::DoNotOptimize(ref.Get());
    }
    Engine::ModuleStop(handle);
}
BENCHMARK(LookUpAHandle)->Threads(1)->Threads(4);

void PeerAtomicAddAndRelease(benchmark::State& state) {
    static std::atomic<std::uint32_t> word{0};
    for (auto _ : state) {
        word.fetch_add(1, std::memory_order_acq_rel);
        word.fetch_sub(1, std::memory_order_acq_rel);
    }
}
BENCHMARK(PeerAtomicAddAndRelease)->Threads(1)->Threads(4);

int Log(LogModule& log, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int r = log.Write(kLogInf, __FILE__, __LINE__, format, args);
    va_end(args);
    return r;
}

void LogALineToAFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "zent_bench_log";
    LogModule log;
    log.EnableOutput(kLogFile, (dir.generic_string() + "/").c_str(), 0, true);
    std::int64_t dropped = 0;
    for (auto _ : state) dropped += Log(log, "channel %d of user %d: %s", 7, 42, "stream started") != 0;
    state.counters["dropped"] = static_cast<double>(dropped);
    log.Stop(false);
    std::filesystem::remove_all(dir);
}
BENCHMARK(LogALineToAFile);

void PeerFormatOnly(benchmark::State& state) {
    char line[256];
    for (auto _ : state) {
        std::snprintf(line, sizeof line, "channel %d of user %d: %s", 7, 42, "stream started");
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(PeerFormatOnly);

}  // namespace

BENCHMARK_MAIN();
