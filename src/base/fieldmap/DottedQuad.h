// IPv4 dotted texts of the host structures: 16 bytes, NUL-padded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr std::size_t kDottedQuadTextSize = 16;

// "a.b.c.d" into the 16 text bytes, zero-padded.
inline void PrintDottedQuad(const std::uint8_t parts[4], char* text) {
    std::memset(text, 0, kDottedQuadTextSize);
    std::size_t n = 0;
    for (int i = 0; i < 4; ++i) {
        if (i) text[n++] = '.';
        const unsigned v = parts[i];
        if (v >= 100) text[n++] = static_cast<char>('0' + v / 100);
        if (v >= 10) text[n++] = static_cast<char>('0' + v / 10 % 10);
        text[n++] = static_cast<char>('0' + v % 10);
    }
}

// Four decimal numbers below 256 separated by dots at the start of the 16 text bytes; each may
// have white space and a sign before it ("-0" is 0), and what follows the fourth is not looked
// at. False, with parts all zero, for anything else.
inline bool ParseDottedQuad(const char* text, std::uint8_t parts[4]) {
    const auto fail = [parts] {
        std::memset(parts, 0, 4);
        return false;
    };
    std::size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part) {
            if (i >= kDottedQuadTextSize || text[i] != '.') return fail();
            ++i;
        }
        while (i < kDottedQuadTextSize && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
        bool negative = false;
        if (i < kDottedQuadTextSize && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        unsigned v = 0;
        std::size_t digits = 0;
        while (i < kDottedQuadTextSize && text[i] >= '0' && text[i] <= '9' && v < 256) {
            v = v * 10 + static_cast<unsigned>(text[i++] - '0');
            ++digits;
        }
        if (digits == 0 || v > 255 || (negative && v != 0)) return fail();
        parts[part] = static_cast<std::uint8_t>(v);
    }
    return true;
}

// The same for an address held as one number, the first part in its most significant byte:
// 0 for a text that is not a dotted quad.
inline std::uint32_t ParseDottedQuadWord(const char* text) {
    std::uint8_t parts[4];
    ParseDottedQuad(text, parts);
    return std::uint32_t{parts[0]} << 24 | std::uint32_t{parts[1]} << 16 | std::uint32_t{parts[2]} << 8 |
           parts[3];
}

inline void PrintDottedQuadWord(std::uint32_t value, char* text) {
    const std::uint8_t parts[4] = {static_cast<std::uint8_t>(value >> 24),
                                   static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    PrintDottedQuad(parts, text);
}
