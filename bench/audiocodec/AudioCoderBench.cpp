// G.711 and G.726 speed against an independent coder, one 20 or 40 ms frame per iteration;
// the wideband coder on its own. Prints each pair's ratio at the end (peer time / ours).
extern "C" {
#include <spandsp.h>
}

#include <audiocodec/G711Coder.h>
#include <audiocodec/G726Coder.h>
#include <audiocodec/WbAudioCoder.h>

#include "CodePacking.h"
#include "TestSignals.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace audiocodec;

const std::vector<std::int16_t>& Speech8k() {
    static const auto pcm = audiotest::SpeechLike(kG726FrameSamples * 50, 8000);
    return pcm;
}

void OursG711Encode(benchmark::State& state, std::uint32_t law) {
    const auto& pcm = Speech8k();
    std::uint8_t codes[kG711FrameSamples];
    std::size_t off = 0;
    for (auto _ : state) {
        G711Encode(law, kG711FrameSamples, pcm.data() + off, codes);
        benchmark::DoNotOptimize(codes);
        off = (off + kG711FrameSamples) % (pcm.size() - kG711FrameSamples);
    }
}

void PeerG711Encode(benchmark::State& state, int law) {
    const auto& pcm = Speech8k();
    std::uint8_t codes[kG711FrameSamples];
    std::size_t off = 0;
    g711_state_t* peer = g711_init(nullptr, law);
    for (auto _ : state) {
        g711_encode(peer, codes, pcm.data() + off, kG711FrameSamples);
        benchmark::DoNotOptimize(codes);
        off = (off + kG711FrameSamples) % (pcm.size() - kG711FrameSamples);
    }
    g711_free(peer);
}

void OursG711Decode(benchmark::State& state, std::uint32_t law) {
    std::uint8_t codes[kG711FrameSamples];
    for (int i = 0; i < kG711FrameSamples; ++i) codes[i] = static_cast<std::uint8_t>(i * 37);
    std::int16_t pcm[kG711FrameSamples];
    for (auto _ : state) {
        G711Decode(law, kG711FrameSamples, codes, pcm);
        benchmark::DoNotOptimize(pcm);
        benchmark::ClobberMemory();
    }
}

void PeerG711Decode(benchmark::State& state, int law) {
    std::uint8_t codes[kG711FrameSamples];
    for (int i = 0; i < kG711FrameSamples; ++i) codes[i] = static_cast<std::uint8_t>(i * 37);
    std::int16_t pcm[kG711FrameSamples];
    g711_state_t* peer = g711_init(nullptr, law);
    for (auto _ : state) {
        g711_decode(peer, pcm, codes, kG711FrameSamples);
        benchmark::DoNotOptimize(pcm);
        benchmark::ClobberMemory();
    }
    g711_free(peer);
}

void OursG726Encode(benchmark::State& state) {
    AudioCoderHandle handle = 0;
    AudioG726EncoderCreate(&handle);
    const auto& pcm = Speech8k();
    std::uint8_t codes[kG726FrameBytes16k];
    std::size_t off = 0;
    for (auto _ : state) {
        G726EncodeIo io{pcm.data() + off, codes, 0, off == 0 ? 1u : 0u};
        G726Encode(reinterpret_cast<void*>(handle), &io);
        benchmark::DoNotOptimize(codes);
        off = (off + kG726FrameSamples) % pcm.size();
    }
    AudioG726EncoderDestroy(handle);
}

void PeerG726Encode(benchmark::State& state) {
    g726_state_t* peer = g726_init(nullptr, 16000, G726_ENCODING_LINEAR, G726_PACKING_LEFT);
    const auto& pcm = Speech8k();
    std::uint8_t codes[kG726FrameBytes16k];
    std::size_t off = 0;
    for (auto _ : state) {
        g726_encode(peer, codes, pcm.data() + off, kG726FrameSamples);
        benchmark::DoNotOptimize(codes);
        off = (off + kG726FrameSamples) % pcm.size();
    }
    g726_free(peer);
}

// Codes made by the peer's encoder at `bitRate`, one code a byte, for both decoders to read.
std::vector<std::uint8_t> PeerCodes(int bitRate) {
    const auto& pcm = Speech8k();
    g726_state_t* peer = g726_init(nullptr, bitRate, G726_ENCODING_LINEAR, G726_PACKING_NONE);
    std::vector<std::uint8_t> codes(pcm.size());
    g726_encode(peer, codes.data(), pcm.data(), static_cast<int>(pcm.size()));
    g726_free(peer);
    return codes;
}

void OursG726Decode(benchmark::State& state, int bitRate) {
    const int bits = bitRate / 8000;
    const auto packed = audiotest::PackMsbFirst(PeerCodes(bitRate), bits);
    const std::size_t frameBytes = static_cast<std::size_t>(kG726FrameSamples * bits / 8);
    G726DecoderParam param{static_cast<std::uint32_t>(bitRate), {}};
    G726MemInfo memory{};
    G726DecoderQueryMemory(&param, &memory);
    alignas(128) static std::uint8_t storage[1024];
    memory.address = storage;
    void* decoder = nullptr;
    G726DecoderCreate(&param, &memory, &decoder);
    std::int16_t pcm[kG726FrameSamples];
    std::size_t off = 0;
    for (auto _ : state) {
        G726DecodeIo io{};
        io.input = packed.data() + off;
        io.output = pcm;
        io.inputLength = static_cast<std::uint32_t>(frameBytes);
        io.reset = off == 0 ? 1 : 0;
        G726Decode(decoder, &io);
        benchmark::DoNotOptimize(pcm);
        off = (off + frameBytes) % packed.size();
    }
}

void PeerG726Decode(benchmark::State& state, int bitRate) {
    const int bits = bitRate / 8000;
    const auto codes = PeerCodes(bitRate);
    const auto packed = audiotest::PackMsbFirst(codes, bits);
    const std::size_t frameBytes = static_cast<std::size_t>(kG726FrameSamples * bits / 8);
    g726_state_t* peer = g726_init(nullptr, bitRate, G726_ENCODING_LINEAR, G726_PACKING_LEFT);
    std::int16_t pcm[kG726FrameSamples];
    std::size_t off = 0;
    for (auto _ : state) {
        g726_decode(peer, pcm, packed.data() + off, static_cast<int>(frameBytes));
        benchmark::DoNotOptimize(pcm);
        off = (off + frameBytes) % packed.size();
    }
    g726_free(peer);
}

void OursWideband(benchmark::State& state, bool encode) {
    static const auto pcm = audiotest::SpeechLike(kWbFrameSamples * 50, 16000);
    AudioCoderHandle encoder = 0;
    AudioCoderHandle decoder = 0;
    AudioG722EncoderCreate(&encoder);
    AudioG722DecoderCreate(kWbSdkBitRate, &decoder);
    std::vector<std::uint8_t> coded(pcm.size() / kWbFrameSamples * 40);
    for (std::size_t f = 0; f + 2 * kWbFrameSamples <= pcm.size(); f += 2 * kWbFrameSamples) {
        AudioG722Encode(encoder, pcm.data() + f, coded.data() + f / kWbFrameSamples * 40);
    }
    std::int16_t out[2 * kWbFrameSamples];
    std::uint8_t bytes[kWbSdkCodedBytes];
    std::size_t off = 0;
    for (auto _ : state) {
        if (encode) {
            AudioG722Encode(encoder, pcm.data() + off, bytes);
            benchmark::DoNotOptimize(bytes);
        } else {
            AudioG722Decode(decoder, coded.data() + off / kWbFrameSamples * 40, out);
            benchmark::DoNotOptimize(out);
        }
        off = (off + 2 * kWbFrameSamples) % pcm.size();
    }
    AudioG722EncoderDestroy(encoder);
    AudioG722DecoderDestroy(decoder);
}

// Keeps each run's time so that the pairs' ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s %12s %12s %8s\n", "per frame", "ours ns", "peer ns", "peer/ours");
        for (const auto& [name, ours] : times_) {
            if (name.rfind("Ours", 0) != 0) continue;
            const auto peer = times_.find("Peer" + name.substr(4));
            if (peer == times_.end()) continue;
            std::printf("%-28s %12.0f %12.0f %8.2f\n", name.substr(4).c_str(), ours, peer->second,
                        peer->second / ours);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

BENCHMARK_CAPTURE(OursG711Encode, ALaw, kG711LawA);
BENCHMARK_CAPTURE(PeerG711Encode, ALaw, G711_ALAW);
BENCHMARK_CAPTURE(OursG711Encode, MuLaw, kG711LawMu);
BENCHMARK_CAPTURE(PeerG711Encode, MuLaw, G711_ULAW);
BENCHMARK_CAPTURE(OursG711Decode, ALaw, kG711LawA);
BENCHMARK_CAPTURE(PeerG711Decode, ALaw, G711_ALAW);
BENCHMARK_CAPTURE(OursG711Decode, MuLaw, kG711LawMu);
BENCHMARK_CAPTURE(PeerG711Decode, MuLaw, G711_ULAW);
BENCHMARK(OursG726Encode);
BENCHMARK(PeerG726Encode);
BENCHMARK_CAPTURE(OursG726Decode, 16k, 16000);
BENCHMARK_CAPTURE(PeerG726Decode, 16k, 16000);
BENCHMARK_CAPTURE(OursG726Decode, 40k, 40000);
BENCHMARK_CAPTURE(PeerG726Decode, 40k, 40000);
BENCHMARK_CAPTURE(OursWideband, Encode40ms, true);
BENCHMARK_CAPTURE(OursWideband, Decode40ms, false);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
