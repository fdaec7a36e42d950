#include <audiocodec/G711Coder.h>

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

}  // namespace

std::uint8_t G711EncodeALaw(std::int16_t sample) {
    int m = OnesComplementMagnitude(sample) >> 4;
    if (m > 15) {
        int e = 1;
        while (m > 31) {
            m >>= 1;
            ++e;
        }
        m = m - 16 + 16 * e;
    }
    if (sample >= 0) m |= kSignBit;
    return static_cast<std::uint8_t>(m ^ kALawEvenBits);
}

std::int16_t G711DecodeALaw(std::uint8_t code) {
    const int t = (code ^ kALawEvenBits) & 0x7F;
    const int e = t >> 4;
    int f = t & 0x0F;
    if (e > 0) f += 16;
    f = 16 * f + 8;
    if (e > 1) f <<= e - 1;
    return static_cast<std::int16_t>(code > 127 ? f : -f);
}

std::uint8_t G711EncodeMuLaw(std::int16_t sample) {
    int a = (OnesComplementMagnitude(sample) >> 2) + kMuLawBias;
    if (a > kMuLawClip) a = kMuLawClip;
    int g = 1;
    for (int rest = a >> 6; rest != 0; rest >>= 1) ++g;
    const int low = 15 - ((a >> g) & 15);
    const int high = 8 - g;
    int code = (high << 4) | low;
    if (sample >= 0) code |= kSignBit;
    return static_cast<std::uint8_t>(code);
}

std::int16_t G711DecodeMuLaw(std::uint8_t code) {
    const int sign = code < 128 ? -1 : 1;
    const int m = static_cast<std::uint8_t>(~code);
    const int e = (m >> 4) & 7;
    const int f = m & 15;
    const int step = 4 << (e + 1);
    return static_cast<std::int16_t>(sign * ((128 << e) + step * f + step / 2 - 132));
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
