// What the SDK-audio and broadcast tests share: a tone file for the file wave devices in a
// folder of the test program's own, the environment that selects them, a measure of how much of a signal is
// one tone, and G.711 written here from the law's definition (independent of the library's coder).
#pragma once

#include <zentnetsdk/ZentNetSDK.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace voicetest {

using Bytes = std::vector<std::uint8_t>;

constexpr double kPi = 3.14159265358979323846;
constexpr int kToneAmplitude = 8000;
constexpr double kCaptureTone = 500.0;
constexpr double kCheckTone = 700.0;

inline void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv((std::string(name) + "=" + value).c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

// One second of a sine as 16-bit little-endian PCM: whole periods, so the file loops cleanly.
inline Bytes ToneBytes(int rate, double frequency, int amplitude = kToneAmplitude, int seconds = 1) {
    Bytes b;
    for (int i = 0; i < rate * seconds; ++i) {
        const auto s =
            static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * kPi * frequency * i / rate)));
        b.push_back(static_cast<std::uint8_t>(s & 0xFF));
        b.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
    }
    return b;
}

// A path in a fresh folder under the test temporary folder, made once per process and removed
// when it ends: two runs at once never share a file.
inline std::string TestFile(const std::string& name) {
    struct Folder {
        // The clock as well: some run-times give every process the same device sequence.
        std::filesystem::path path =
            std::filesystem::path(testing::TempDir()) /
            ("zent_voice_" + std::to_string(std::random_device{}()) + "_" +
             std::to_string(std::chrono::system_clock::now().time_since_epoch().count()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
    };
    static const Folder folder;
    return (folder.path / name).generic_string();
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::int16_t> Samples(const std::uint8_t* bytes, std::size_t count) {
    std::vector<std::int16_t> s(count);
    for (std::size_t i = 0; i < count; ++i)
        s[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return s;
}

// The share of the signal's power that lies in one tone: near 1 for a clean sine of that
// frequency, near 0 for silence, noise or another tone.
inline double ToneShare(const std::vector<double>& x, int rate, double frequency) {
    if (x.empty()) return 0;
    double c = 0, s = 0, total = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double phase = 2 * kPi * frequency * static_cast<double>(i) / rate;
        c += x[i] * std::cos(phase);
        s += x[i] * std::sin(phase);
        total += x[i] * x[i];
    }
    const double n = static_cast<double>(x.size());
    const double tone = 2 * (c * c + s * s) / (n * n);
    return total == 0 ? 0 : tone / (total / n);
}

inline double ToneShare(const std::vector<std::int16_t>& x, int rate, double frequency) {
    return ToneShare(std::vector<double>(x.begin(), x.end()), rate, frequency);
}

// G.711 expansion by the law's segment definition.
inline std::int16_t MuLawToLinear(std::uint8_t code) {
    const int u = ~code & 0xFF;
    const int magnitude = ((((u & 0x0F) << 3) + 0x84) << ((u & 0x70) >> 4)) - 0x84;
    return static_cast<std::int16_t>((u & 0x80) ? -magnitude : magnitude);
}

inline std::int16_t ALawToLinear(std::uint8_t code) {
    const int a = code ^ 0x55;
    const int segment = (a & 0x70) >> 4;
    int magnitude = ((a & 0x0F) << 4) + 8;
    if (segment > 0) magnitude = (magnitude + 0x100) << (segment - 1);
    return static_cast<std::int16_t>((a & 0x80) ? magnitude : -magnitude);
}

// The code whose expansion is nearest the sample.
inline std::uint8_t NearestCode(std::int16_t sample, std::int16_t (*expand)(std::uint8_t)) {
    int best = 0;
    int bestError = 1 << 30;
    for (int c = 0; c < 256; ++c) {
        const int error = std::abs(expand(static_cast<std::uint8_t>(c)) - sample);
        if (error < bestError) {
            best = c;
            bestError = error;
        }
    }
    return static_cast<std::uint8_t>(best);
}

inline std::vector<std::int16_t> Expand(const Bytes& codes, std::int16_t (*expand)(std::uint8_t)) {
    std::vector<std::int16_t> pcm;
    for (std::uint8_t c : codes) pcm.push_back(expand(c));
    return pcm;
}

// Splits wire bytes into packets of one size; false when they are not whole packets with the
// given leading word.
inline bool SplitPackets(const Bytes& wire, std::size_t size, std::uint32_t word,
                         std::vector<Bytes>& payloads) {
    if (wire.size() % size != 0) return false;
    for (std::size_t at = 0; at < wire.size(); at += size) {
        const std::uint32_t lead =
            (std::uint32_t{wire[at]} << 24) | (wire[at + 1] << 16) | (wire[at + 2] << 8) | wire[at + 3];
        if (lead != word) return false;
        payloads.emplace_back(wire.begin() + static_cast<std::ptrdiff_t>(at + 4),
                              wire.begin() + static_cast<std::ptrdiff_t>(at + size));
    }
    return true;
}

// The share of the capture tone in what a device received, decoded from fresh states: G.711
// here, the others by the frame exports; the first quarter settles the decoders.
inline double WireTone(std::uint8_t type, const std::vector<Bytes>& payloads) {
    std::vector<std::int16_t> pcm;
    void* decoder = nullptr;
    if (type == 0) decoder = DUZ_AZU_InitG722Decoder(16000);
    if (type == 6) DUZ_AZU_InitG726Decoder(&decoder);
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        Bytes codes = payloads[i];
        if (type == 1 || type == 2) {
            const auto expanded = Expand(codes, type == 1 ? MuLawToLinear : ALawToLinear);
            pcm.insert(pcm.end(), expanded.begin(), expanded.end());
            continue;
        }
        Bytes out(type == 0 ? 1280 : 640);
        if (type == 0) DUZ_AZU_DecodeG722Frame(decoder, codes.data(), out.data());
        if (type == 6) DUZ_AZU_DecodeG726Frame(decoder, codes.data(), out.data(), i == 0);
        const auto s = Samples(out.data(), out.size() / 2);
        pcm.insert(pcm.end(), s.begin(), s.end());
    }
    if (type == 0) DUZ_AZU_ReleaseG722Decoder(decoder);
    if (type == 6) DUZ_AZU_ReleaseG726Decoder(decoder);
    pcm.erase(pcm.begin(), pcm.begin() + static_cast<std::ptrdiff_t>(pcm.size() / 4));
    return ToneShare(pcm, type == 0 ? 16000 : 8000, kCaptureTone);
}

template <typename Pred>
bool WaitFor(Pred pred, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace voicetest
