// The JPEG header that Motion JPEG over RTP leaves out, rebuilt from the packet's quality and
// picture size with the standard's example quantisation and Huffman tables.
#pragma once

#include <array>
#include <cstdint>

namespace streamconv {

constexpr std::size_t kJpegHeaderSize = 618;
using JpegHeaderBytes = std::array<std::uint8_t, kJpegHeaderSize>;

void BuildJpegHeader(std::uint32_t quality, std::uint32_t width, std::uint32_t height, JpegHeaderBytes& out);

}  // namespace streamconv
