// The legacy password hash and the configuration field scrambler that older devices expect.
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

namespace {

constexpr int kMaxDigits = 10;

// Sum over i of (c_i x i) XOR i, the bytes taken as signed, in wrapping 32-bit arithmetic.
std::uint32_t Sum(const std::uint8_t* text, std::int32_t length) {
    std::uint32_t s = 0;
    for (std::int32_t i = 1; i <= length; ++i) {
        auto c = static_cast<std::int32_t>(static_cast<std::int8_t>(text[i - 1]));
        auto position = static_cast<std::uint32_t>(i);
        s += (static_cast<std::uint32_t>(c) * position) ^ position;
    }
    return s;
}

// "%u" of the value, each digit replaced through the map.
void WriteSubstituted(std::uint32_t value, const char* map, char* out) {
    char digits[kMaxDigits];
    int n = 0;
    do {
        digits[n++] = static_cast<char>(value % 10);
        value /= 10;
    } while (value);
    for (int i = 0; i < n; ++i) out[i] = map[static_cast<int>(digits[n - 1 - i])];
    out[n] = '\0';
}

}  // namespace

int ENCRYPT_LegacyPasswordHashWithFactor(const std::uint8_t* text, char* out, std::int32_t length,
                                         std::int32_t multiplier) {
    if (!out) return -1;
    out[0] = '\0';
    if (length == 0) return -1;
    if (!text && length > 0) return -1;
    ProtocolSettings s = ProtocolSettingsGet();
    WriteSubstituted(Sum(text, length) * static_cast<std::uint32_t>(multiplier), s.legacyDigitMap, out);
    return 0;
}

int ENCRYPT_LegacyPasswordHash(const std::uint8_t* text, char* out, std::int32_t length) {
    auto multiplier = static_cast<std::int32_t>(ProtocolSettingsGet().legacyHashMultiplier);
    return ENCRYPT_LegacyPasswordHashWithFactor(text, out, length, multiplier);
}

std::uint8_t* ENCRYPT_XorScramble32(std::uint8_t* buffer, std::uint32_t length) {
    if (!buffer) return buffer;
    std::uint32_t constant = ProtocolSettingsGet().scrambleConstant;
    std::uint32_t groups = length / 4;
    for (std::uint32_t g = 0; g < groups; ++g)
        for (int k = 0; k < 4; ++k) buffer[4 * g + k] ^= static_cast<std::uint8_t>(constant >> (8 * k));
    return buffer + 4 * groups;
}
