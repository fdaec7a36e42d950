// The largest record of lists (thirty-two handling entries, every index list full: 529928
// device and 530824 host bytes) converted both ways through its row, beside a memcpy of the
// same bytes. Each is timed 200 times, one run of 20 passes a time, the three taking turns so
// that they meet the same load; the medians of a pass are the figures. It uses no benchmark
// library, so the 32-bit build has it too.
//
// Arguments are accepted and ignored, so the program runs beside the other benchmarks.
#include <ConfigLookup.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kSdkIndexLists = 6177;
constexpr int kRuns = 200;
constexpr int kPasses = 20;

using Clock = std::chrono::steady_clock;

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

// Microseconds a pass of work, over one run of kPasses.
template <typename Work>
double TimeRun(Work&& work) {
    const auto start = Clock::now();
    for (int i = 0; i < kPasses; ++i) work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kPasses;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Keeps the compiler from dropping the work whose result nobody reads.
volatile std::uint8_t g_sink;

}  // namespace

int main() {
    const ConfigRow& row = IndexListRow();
    auto cfg = FullLists();
    std::vector<std::uint8_t> from(sizeof *cfg, 0x5A), to(from.size());
    std::vector<std::uint8_t> device(row.deviceSize);
    auto out = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    const ConfigCall set{&row,          nullptr, kSdkIndexLists + 1,
                         kDirectionSet, device,  std::span(Bytes(cfg.get()), sizeof *cfg)};
    const ConfigCall get{&row,          nullptr, kSdkIndexLists,
                         kDirectionGet, device,  std::span(Bytes(out.get()), sizeof *out)};
    if (row.convert(set) != 0 || set.deviceUsed != row.deviceSize || row.convert(get) != 0 ||
        std::memcmp(out.get(), cfg.get(), sizeof *cfg) != 0) {
        std::fprintf(stderr, "the full record does not convert both ways\n");
        return EXIT_FAILURE;
    }
    std::vector<double> copy, toDevice, toHost;
    bool ok = true;
    for (int r = 0; r < kRuns; ++r) {
        copy.push_back(TimeRun([&] {
            std::memcpy(to.data(), from.data(), from.size());
            g_sink = to[to.size() / 2];
        }));
        toDevice.push_back(TimeRun([&] {
            ok = ok && row.convert(set) == 0;
            g_sink = device[device.size() / 2];
        }));
        toHost.push_back(TimeRun([&] {
            ok = ok && row.convert(get) == 0;
            g_sink = Bytes(out.get())[sizeof *out / 2];
        }));
    }
    if (!ok) {
        std::fprintf(stderr, "a conversion failed\n");
        return EXIT_FAILURE;
    }
    const double c = Median(copy), d = Median(toDevice), h = Median(toHost);
    std::printf("record of lists, %u device and %zu host bytes, median of %d runs of %d passes:\n",
                row.deviceSize, sizeof *cfg, kRuns, kPasses);
    std::printf("  memcpy of the host bytes   %10.1f us\n", c);
    std::printf("  host to device             %10.1f us   %6.1f x memcpy\n", d, d / c);
    std::printf("  device to host             %10.1f us   %6.1f x memcpy\n", h, h / c);
    return 0;
}
