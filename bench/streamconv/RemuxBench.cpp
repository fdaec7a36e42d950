// Transport stream to program stream and back, 200 MB of H.264, against `ffmpeg -c copy`.
// Ours is timed with the process clock around the conversion (file reading included); FFmpeg reports its own
// user and system time (-benchmark). Allocations are counted during each conversion, and the peak resident
// size is read before and after, to show that memory stays flat.
#include <streamconv/Remuxer.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::atomic<long long> g_allocations{0};

const std::string kDir = STREAMCONV_BENCH_DIR;
const std::string kTs = kDir + "/bench-source.ts";
const std::string kPs = kDir + "/bench-source.ps";
constexpr long long kTargetBytes = 200LL * 1024 * 1024;
constexpr std::size_t kReadPiece = 1 << 20;
constexpr std::size_t kSinkBuffer = 1 << 20;

long long FileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<long long>(in.tellg()) : -1;
}

// Peak resident size in kB, from the process status file.
long PeakResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

struct RunResult {
    double cpuSeconds = 0;
    long long inputBytes = 0;
    long long outputBytes = 0;
    long long allocations = 0;
    long peakBeforeKb = 0;
    long peakAfterKb = 0;
};

struct Sink {
    std::FILE* file = nullptr;
    long long bytes = 0;
    static void OnRecord(const RemuxerOutputRecord* r, void* user) {
        Sink* s = static_cast<Sink*>(user);
        s->bytes += r->nLength;
        std::fwrite(r->pData, 1, r->nLength, s->file);
    }
};

std::vector<std::uint8_t> Header(std::uint16_t system) {
    std::vector<std::uint8_t> h(40, 0);
    h[0] = 'I', h[1] = 'M', h[2] = 'R', h[3] = 'Q';
    h[8] = std::uint8_t(system);
    h[10] = 0x00, h[11] = 0x01;  // H.264
    return h;
}

// Converts the file to target, writing to out; the input is read in 1 MB pieces as a caller would.
RunResult Convert(const std::string& in, std::uint16_t sourceSystem, std::uint32_t target,
                  const std::string& out) {
    RunResult r;
    std::vector<std::uint8_t> header = Header(sourceSystem);
    std::vector<std::uint8_t> piece(kReadPiece);
    std::FILE* src = std::fopen(in.c_str(), "rb");
    Sink sink;
    sink.file = std::fopen(out.c_str(), "wb");
    // Records of a few kB are collected into writes of 1 MB.
    std::vector<char> sinkBuffer(kSinkBuffer);
    if (sink.file) std::setvbuf(sink.file, sinkBuffer.data(), _IOFBF, sinkBuffer.size());
    if (!src || !sink.file) {
        if (src) std::fclose(src);
        if (sink.file) std::fclose(sink.file);
        return r;
    }
    RemuxerCreateParam param{header.data(), 40, target, 0};
    REMUXER_HANDLE h = nullptr;
    if (REMUXER_Create(&h, &param) != REMUXER_OK) {
        std::fclose(src);
        std::fclose(sink.file);
        return r;
    }
    REMUXER_RegisterOutputDataCallBack(h, &Sink::OnRecord, &sink);
    REMUXER_Start(h, nullptr, nullptr);
    r.peakBeforeKb = PeakResidentKb();
    long long allocationsBefore = g_allocations.load();
    std::clock_t start = std::clock();
    for (;;) {
        std::size_t n = std::fread(piece.data(), 1, piece.size(), src);
        if (n == 0) break;
        r.inputBytes += static_cast<long long>(n);
        REMUXER_InputData(h, 0, piece.data(), std::uint32_t(n));
    }
    REMUXER_Stop(h);
    r.cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    r.allocations = g_allocations.load() - allocationsBefore;
    r.peakAfterKb = PeakResidentKb();
    REMUXER_Release(h);
    r.outputBytes = sink.bytes;
    std::fclose(src);
    std::fclose(sink.file);
    return r;
}

// FFmpeg's own user plus system time for a stream copy, from its "-benchmark" line.
double FfmpegCopySeconds(const std::string& in, const std::string& format) {
    std::string log = kDir + "/ffmpeg-bench.log";
    std::string cmd = "ffmpeg -hide_banner -nostdin -loglevel info -benchmark -i '" + in +
                      "' -map 0 -c copy -f " + format + " -y /dev/null > '" + log + "' 2>&1";
    if (std::system(cmd.c_str()) != 0) return -1;
    std::ifstream f(log);
    std::string line;
    while (std::getline(f, line)) {
        std::size_t u = line.find("utime="), s = line.find("stime=");
        if (u != std::string::npos && s != std::string::npos)
            return std::atof(line.c_str() + u + 6) + std::atof(line.c_str() + s + 6);
    }
    return -1;
}

bool PrepareStreams() {
    if (FileSize(kTs) < kTargetBytes) {
        // High-rate CABAC H.264 (what cameras send), so that 200 MB come from a short encode.
        std::string cmd =
            "ffmpeg -hide_banner -nostdin -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25 "
            "-t 200 -c:v libx264 -preset superfast -qp 6 -g 50 -bf 0 -fs " +
            std::to_string(kTargetBytes + (8 << 20)) + " -f mpegts -y '" + kTs + "'";
        if (std::system(cmd.c_str()) != 0) return false;
    }
    if (FileSize(kPs) < 0) {
        Convert(kTs, REMUXER_CONTAINER_TS, REMUXER_CONTAINER_PS, kPs);
    }
    return FileSize(kTs) > 0 && FileSize(kPs) > 0;
}

void Report(benchmark::State& state, const char* name, const RunResult& ours, double ffmpeg) {
    state.SetIterationTime(ours.cpuSeconds);
    state.counters["ours_cpu_s"] = ours.cpuSeconds;
    state.counters["ffmpeg_cpu_s"] = ffmpeg;
    state.counters["ratio"] = ffmpeg > 0 ? ours.cpuSeconds / ffmpeg : -1;
    state.counters["in_MB"] = double(ours.inputBytes) / (1 << 20);
    state.counters["allocs"] = double(ours.allocations);
    state.counters["peak_kB_growth"] = double(ours.peakAfterKb - ours.peakBeforeKb);
    std::cout << name << ": ours " << ours.cpuSeconds << " s, ffmpeg -c copy " << ffmpeg << " s, ratio "
              << (ffmpeg > 0 ? ours.cpuSeconds / ffmpeg : -1) << ", " << ours.inputBytes << " bytes in, "
              << ours.outputBytes << " out, " << ours.allocations
              << " allocations during the run, peak resident " << ours.peakBeforeKb << " -> "
              << ours.peakAfterKb << " kB\n";
}

// The machine is shared, so each side is run kRounds times, alternating, and its best taken.
constexpr int kRounds = 5;

void Compare(benchmark::State& state, const char* name, const std::string& in, std::uint16_t sourceSystem,
             std::uint32_t target, const char* ffmpegFormat) {
    for (auto _ : state) {
        RunResult best;
        double ffmpeg = -1;
        for (int round = 0; round < kRounds; ++round) {
            RunResult ours = Convert(in, sourceSystem, target, "/dev/null");
            if (round == 0 || ours.cpuSeconds < best.cpuSeconds) best = ours;
            double theirs = FfmpegCopySeconds(in, ffmpegFormat);
            if (theirs > 0 && (ffmpeg < 0 || theirs < ffmpeg)) ffmpeg = theirs;
        }
        Report(state, name, best, ffmpeg);
    }
}

void TsToPs(benchmark::State& state) {
    Compare(state, "TS to PS", kTs, REMUXER_CONTAINER_TS, REMUXER_CONTAINER_PS, "mpeg");
}
void PsToTs(benchmark::State& state) {
    Compare(state, "PS to TS", kPs, REMUXER_CONTAINER_PS, REMUXER_CONTAINER_TS, "mpegts");
}

BENCHMARK(TsToPs)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(PsToTs)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    if (!PrepareStreams()) {
        std::cerr << "cannot write the test streams with ffmpeg\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
