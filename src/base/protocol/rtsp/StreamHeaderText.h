// The media header as the stream description carries it: 80 hexadecimal characters for the
// 40-byte header that opens every stream.
#pragma once

#include <cstdint>

constexpr std::uint32_t kStreamHeaderSize = 40;

// 0 with the 40 bytes in header, or -1 for a null or shorter text. Either case of the hex
// digits counts; any other character reads as 0.
int ConvertStrToStreamHeader(const char* text, std::uint8_t* header);
