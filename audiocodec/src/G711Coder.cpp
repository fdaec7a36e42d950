#include <audiocodec/G711Coder.h>

#include <array>
#include <bit>

namespace audiocodec {
namespace {

constexpr std::uint8_t kALawEvenBits = 0x55;
constexpr std::uint8_t kSignBit = 0x80;
constexpr int kMuLawBias = 33;
constexpr int kMuLawClip = 8191;

// s for s >= 0, -s - 1 for s < 0.
constexpr int OnesComplementMagnitude(int s) {
    return s >= 0 ? s : ~s;
}

// The conversions as formulas; the functions below read tables made from them at compile time.

// m: the one's complement magnitude shifted right by 4 (0..2047). Sign bit not included.
constexpr std::uint8_t ALawMagnitudeCode(int m) {
    if (m > 15) {
        // Segment e (1..7) from the highest set bit; its 4 bits below the leading one.
        const int e = std::bit_width(static_cast<unsigned>(m)) - 4;
        m = (m >> (e - 1)) - 16 + 16 * e;
    }
    return static_cast<std::uint8_t>(m);
}

// m: the one's complement magnitude shifted right by 2 (0..8191). Sign bit not included.
constexpr std::uint8_t MuLawMagnitudeCode(int m) {
    int a = m + kMuLawBias;
    if (a > kMuLawClip) a = kMuLawClip;
    const int g = 1 + std::bit_width(static_cast<unsigned>(a >> 6));
    const int low = 15 - ((a >> g) & 15);
    const int high = 8 - g;
    return static_cast<std::uint8_t>((high << 4) | low);
}

constexpr std::int16_t ALawLevel(std::uint8_t code) {
    const int t = (code ^ kALawEvenBits) & 0x7F;
    const int e = t >> 4;
    int f = t & 0x0F;
    if (e > 0) f += 16;
    f = 16 * f + 8;
    if (e > 1) f <<= e - 1;
    return static_cast<std::int16_t>(code > 127 ? f : -f);
}

constexpr std::int16_t MuLawLevel(std::uint8_t code) {
    const int sign = code < 128 ? -1 : 1;
    const int m = static_cast<std::uint8_t>(~code);
    const int e = (m >> 4) & 7;
    const int f = m & 15;
    const int step = 4 << (e + 1);
    return static_cast<std::int16_t>(sign * ((128 << e) + step * f + step / 2 - 132));
}

template <typename T, std::size_t N, typename F>
constexpr std::array<T, N> Tabulate(F f) {
    std::array<T, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = f(i);
    return table;
}

constexpr auto kALawCodes =
    Tabulate<std::uint8_t, 2048>([](std::size_t m) { return ALawMagnitudeCode(static_cast<int>(m)); });
constexpr auto kMuLawCodes =
    Tabulate<std::uint8_t, 8192>([](std::size_t m) { return MuLawMagnitudeCode(static_cast<int>(m)); });
constexpr auto kALawLevels =
    Tabulate<std::int16_t, 256>([](std::size_t c) { return ALawLevel(static_cast<std::uint8_t>(c)); });
constexpr auto kMuLawLevels =
    Tabulate<std::int16_t, 256>([](std::size_t c) { return MuLawLevel(static_cast<std::uint8_t>(c)); });

}  // namespace

std::uint8_t G711EncodeALaw(std::int16_t sample) {
    const int code = kALawCodes[static_cast<std::size_t>(OnesComplementMagnitude(sample) >> 4)] |
                     (sample >= 0 ? kSignBit : 0);
    return static_cast<std::uint8_t>(code ^ kALawEvenBits);
}

std::int16_t G711DecodeALaw(std::uint8_t code) {
    return kALawLevels[code];
}

std::uint8_t G711EncodeMuLaw(std::int16_t sample) {
    return static_cast<std::uint8_t>(
        kMuLawCodes[static_cast<std::size_t>(OnesComplementMagnitude(sample) >> 2)] |
        (sample >= 0 ? kSignBit : 0));
}

std::int16_t G711DecodeMuLaw(std::uint8_t code) {
    return kMuLawLevels[code];
}

void G711Encode(std::uint32_t law, std::size_t count, const std::int16_t* pcm, std::uint8_t* codes) {
    if (law == kG711LawMu) {
        for (std::size_t i = 0; i < count; ++i) codes[i] = G711EncodeMuLaw(pcm[i]);
    } else {
        for (std::size_t i = 0; i < count; ++i) codes[i] = G711EncodeALaw(pcm[i]);
    }
}

void G711Decode(std::uint32_t law, std::size_t count, const std::uint8_t* codes, std::int16_t* pcm) {
    if (law == kG711LawMu) {
        for (std::size_t i = 0; i < count; ++i) pcm[i] = G711DecodeMuLaw(codes[i]);
    } else {
        for (std::size_t i = 0; i < count; ++i) pcm[i] = G711DecodeALaw(codes[i]);
    }
}

AudioCallStatus AudioG711Encode(std::uint32_t law, std::size_t count, const std::int16_t* pcm,
                                std::uint8_t* codes) {
    if (!pcm || !codes) return AudioCallStatus::kBadArgument;
    G711Encode(law, count, pcm, codes);
    return AudioCallStatus::kOk;
}

AudioCallStatus AudioG711Decode(std::uint32_t law, const std::uint8_t* codes, std::int16_t* pcm) {
    if (!codes || !pcm) return AudioCallStatus::kBadArgument;
    G711Decode(law, kG711FrameSamples, codes, pcm);
    return AudioCallStatus::kOk;
}

}  // namespace audiocodec
