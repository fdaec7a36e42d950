// Hexadecimal fixtures for the crypto tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Turns hexadecimal text into bytes and bytes into lowercase text, high digit first both ways.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<std::uint8_t> out;
    // -1 means that no digit waits for its partner. A separator leaves a waiting digit alone, so
    // "1 2" still gives 0x12.
    int high = -1;
    for (char c : hex) {
        int v = nibble(c);
        if (v < 0) continue;  // spaces group the digits
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    // A last digit without a partner is dropped: "abc" gives the single byte 0xab.
    return out;
}

inline std::string ToHex(const std::uint8_t* p, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

inline std::string ToHex(const std::vector<std::uint8_t>& v) {
    return ToHex(v.data(), v.size());
}
