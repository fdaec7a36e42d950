#include "StreamHeaderText.h"

#include <cstring>

namespace {

std::uint8_t Nibble(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return 0;
}

}  // namespace

int ConvertStrToStreamHeader(const char* text, std::uint8_t* header) {
    if (!text || !header) return -1;
    if (strnlen(text, 2 * kStreamHeaderSize) < 2 * kStreamHeaderSize) return -1;
    for (std::uint32_t i = 0; i < kStreamHeaderSize; ++i)
        header[i] = static_cast<std::uint8_t>(Nibble(text[2 * i]) << 4 | Nibble(text[2 * i + 1]));
    return 0;
}
