// The largest record of lists (thirty-two handling entries, every index list full: 529928
// device and 530824 host bytes) converted both ways through its row, beside a memcpy of the
// same bytes. Each is repeated 200 times; the medians are the figures.
#include <ConfigLookup.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kSdkIndexLists = 6177;
constexpr int kRepetitions = 200;

const ConfigRow& IndexListRow() {
    for (const ConfigRow* row : CommandRows())
        if (RowServes(*row, kSdkIndexLists, kDirectionGet)) return *row;
    std::abort();
}

std::unique_ptr<DUZ_AZU_CMD6177_CFG> FullLists() {
    auto cfg = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    for (std::uint32_t k = 0; k < 32; ++k)
        for (std::uint32_t i = 0; i < 4128; ++i) cfg->struEntry[k].dwIndex[i] = k * 4128 + i;
    return cfg;
}

std::uint8_t* Bytes(DUZ_AZU_CMD6177_CFG* cfg) {
    return static_cast<std::uint8_t*>(static_cast<void*>(cfg));
}

void BM_MemcpyHostBytes(benchmark::State& state) {
    std::vector<std::uint8_t> from(sizeof(DUZ_AZU_CMD6177_CFG), 0x5A);
    std::vector<std::uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
}

void BM_HostToDevice(benchmark::State& state) {
    const ConfigRow& row = IndexListRow();
    auto cfg = FullLists();
    std::vector<std::uint8_t> device(row.deviceSize);
    ConfigCall call{&row,          nullptr, kSdkIndexLists + 1,
                    kDirectionSet, device,  std::span(Bytes(cfg.get()), sizeof *cfg)};
    for (auto _ : state) {
        if (row.convert(call) != 0 || call.deviceUsed != row.deviceSize) state.SkipWithError("set failed");
        benchmark::DoNotOptimize(device.data());
    }
}

void BM_DeviceToHost(benchmark::State& state) {
    const ConfigRow& row = IndexListRow();
    auto cfg = FullLists();
    std::vector<std::uint8_t> device(row.deviceSize);
    ConfigCall set{&row,          nullptr, kSdkIndexLists + 1,
                   kDirectionSet, device,  std::span(Bytes(cfg.get()), sizeof *cfg)};
    if (row.convert(set) != 0) state.SkipWithError("set failed");
    auto out = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    ConfigCall get{&row,          nullptr, kSdkIndexLists,
                   kDirectionGet, device,  std::span(Bytes(out.get()), sizeof *out)};
    for (auto _ : state) {
        if (row.convert(get) != 0) state.SkipWithError("get failed");
        benchmark::DoNotOptimize(out.get());
    }
}

}  // namespace

BENCHMARK(BM_MemcpyHostBytes)->Repetitions(kRepetitions)->Iterations(20)->ReportAggregatesOnly(true);
BENCHMARK(BM_HostToDevice)->Repetitions(kRepetitions)->Iterations(20)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeviceToHost)->Repetitions(kRepetitions)->Iterations(20)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
