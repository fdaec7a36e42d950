// Deterministic test signals: tones and a speech-like mixture, independent of the coders.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace audiotest {

inline std::vector<std::int16_t> Tone(int samples, double hz, double rate, double amplitude) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(samples));
    for (int n = 0; n < samples; ++n) {
        out[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * n / rate)));
    }
    return out;
}

// Voiced segments of a few harmonics under a syllable envelope, with a little noise and pauses.
inline std::vector<std::int16_t> SpeechLike(int samples, double rate, double level = 9000) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(samples));
    std::uint32_t noise = 12345;
    for (int n = 0; n < samples; ++n) {
        const double t = n / rate;
        const double pitch = 120 + 30 * std::sin(2 * std::numbers::pi * 1.3 * t);
        const double syllable = std::sin(std::numbers::pi * std::fmod(t * 3.7, 1.0));
        double v = 0;
        for (int h = 1; h <= 8; ++h) {
            v += std::sin(2 * std::numbers::pi * pitch * h * t + h) / h;
        }
        noise = noise * 1664525u + 1013904223u;
        const double hiss = (static_cast<double>(noise >> 16) / 32768.0 - 1.0) * 0.05;
        const double s = level * syllable * syllable * (0.6 * v + hiss);
        out[static_cast<std::size_t>(n)] =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -32000.0, 32000.0)));
    }
    return out;
}

// Signal-to-noise ratio in dB of `got` against `want`, from sample `from` on; got may be scaled.
inline double SnrDb(const std::vector<std::int16_t>& want, const std::vector<std::int16_t>& got,
                    std::size_t from = 0, double gotScale = 1.0, std::size_t delay = 0) {
    double signal = 0;
    double error = 0;
    for (std::size_t i = from; i + delay < got.size() && i < want.size(); ++i) {
        const double w = want[i];
        const double g = got[i + delay] * gotScale;
        signal += w * w;
        error += (w - g) * (w - g);
    }
    return 10 * std::log10(signal / std::max(error, 1e-9));
}

}  // namespace audiotest
