// Writing a download into its save file beside a bare loop of file writes, 256 MB in 64 KB
// pieces: the plain save, and the indexed save that scans every piece for a key frame and for
// vehicle metadata. Memory must stay flat: the peak resident size is shown after each run.
#include <GlobalCtrl.h>
#include <RecordSaveFile.h>
#include <zrt/ZrtFile.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kPiece = 65536;
constexpr std::size_t kTotal = 256u << 20;

std::string Target(const char* leaf) {
    return (std::filesystem::path(SAVEFILE_BENCH_DIR) / leaf).string();
}

long PeakResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// A piece that starts like a device's data frame: a pack header, then stream bytes.
std::vector<std::uint8_t> Piece() {
    std::vector<std::uint8_t> p(kPiece, 0x5A);
    const std::uint8_t pack[] = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0, 0, 3, 0xF8};
    std::copy(std::begin(pack), std::end(pack), p.begin());
    return p;
}

void Finish(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotal));
    state.counters["peak_rss_kB"] = static_cast<double>(PeakResidentKb());
}

void BM_BareFileWrites(benchmark::State& state) {
    const std::vector<std::uint8_t> piece = Piece();
    const std::string name = Target("bare.ps");
    for (auto _ : state) {
        const ZRT_FILE_T f =
            ZRT_OpenFile(name.c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
        for (std::size_t done = 0; done < kTotal; done += kPiece) {
            std::uint32_t put = 0;
            ZRT_WriteFile(f, piece.data(), kPiece, &put);
        }
        ZRT_CloseFile(f);
    }
    Finish(state);
    std::filesystem::remove(name);
}

void BM_SaveFilePlain(benchmark::State& state) {
    const std::vector<std::uint8_t> piece = Piece();
    const std::string name = Target("plain.ps");
    for (auto _ : state) {
        std::filesystem::remove(name);
        CRecordSaveFile file;
        file.Start({}, name.c_str());
        file.Open(name.c_str());
        for (std::size_t done = 0; done < kTotal; done += kPiece) file.Write(piece, SaveKind::kData);
        file.Close();
    }
    Finish(state);
    std::filesystem::remove(name);
}

void BM_SaveFileIndexed(benchmark::State& state) {
    const std::vector<std::uint8_t> piece = Piece();
    const std::string name = Target("indexed.ps");
    SaveFileSetup setup;
    setup.indexed = true;
    setup.fileSizeMB = 4000;
    for (auto _ : state) {
        char numbered[kSaveNameSize];
        CRecordSaveFile::BuildNumberedName(name.c_str(), 0, numbered);
        std::filesystem::remove(numbered);
        CRecordSaveFile file;
        if (file.Start(setup, name.c_str()) != 0) {
            state.SkipWithError("no stream-analysis library beside the program");
            break;
        }
        std::vector<std::uint8_t> header(40, 1);
        file.SetMediaHeader(header);
        for (std::size_t done = 0; done < kTotal; done += kPiece) {
            file.Write(piece, SaveKind::kData);
            file.ResolveMetaData(piece);
        }
        file.Finish();
        std::filesystem::remove(numbered);
    }
    Finish(state);
}

}  // namespace

BENCHMARK(BM_BareFileWrites)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_SaveFilePlain)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_SaveFileIndexed)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK_MAIN();
