// The one Base64 core (RFC 4648 standard alphabet, "=" padding) of the tree. Options choose
// line breaks when encoding and what a character outside the alphabet does when decoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class Base64Lines {
    kNone,
    kCrLfEvery80,  // CR LF after every 20 whole groups, before any final partial group
};

enum class Base64BadChar {
    kAsZero,    // groups of four; CR or LF between groups skipped; other bad characters count as 0
    kEndsText,  // decoding stops at "=" or at any character outside the alphabet
};

constexpr std::int64_t kBase64NoRoom = -1;

// Characters the encoding of length bytes takes.
std::size_t Base64EncodedSize(std::size_t length, Base64Lines lines);

// Characters written, or kBase64NoRoom when out is shorter than Base64EncodedSize. No
// terminating zero.
std::int64_t Base64Encode(std::span<const std::uint8_t> in, std::span<char> out, Base64Lines lines);

// Bytes written, or kBase64NoRoom when they do not fit. Never reads past the text; in a last
// group cut short the missing characters count as "=".
std::int64_t Base64Decode(std::span<const char> text, std::span<std::uint8_t> out, Base64BadChar bad);
