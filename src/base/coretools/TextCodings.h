// Base64 and SHA-256 texts as the login and the RTSP link use them.
#pragma once

#include <cstdint>
#include <span>

// The standard Base64 text of length bytes (length 0: data is a NUL-terminated text) in a new
// zero-filled buffer of 4 * length / 3 + 4 bytes that the caller frees with free(). Null for
// null data or without memory.
char* Base64EncodeAlloc(std::uint32_t length, const std::uint8_t* data);
// The SHA-256 digest of the bytes as 64 lowercase hexadecimal characters and a NUL in out (65
// bytes); returns out, or null for a negative length or null out.
char* Sha256Hex(const std::uint8_t* data, std::int32_t length, char* out);

// A-Z, a-z, 0-9, '+', '/' and '='.
bool IsBase64Char(char c);
// A-Z 0-25, a-z 26-51, 0-9 52-61, '+' 62, any other character 63.
std::uint8_t Base64DecodeChar(char c);
// Decodes the Base64 characters of text, skipping every other character; missing characters
// of a last group count as 'A', and '=' in the third or fourth place ends the group early. The
// count written, 0 for a null or empty text, or -1 when the bytes do not fit out (out then
// holds those that did).
std::int32_t Base64DecodeFiltered(std::span<std::uint8_t> out, const char* text);
