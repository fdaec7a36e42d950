// The local configuration file: a scrambled, checksummed record whose body holds, among others,
// the time it was made.
//
// After descrambling (every whole little-endian word XORed with one 32-bit constant) the file is
// "XVRQ", a u32 sum of the body's 16-bit little-endian words, a u32 body length, then the body;
// its size is the length + 12. The constant is whatever the writer used: the first word must
// descramble to "XVRQ", so it is read off the file itself.
#pragma once

#include "DateTime.h"

#include <cstdint>
#include <span>

// configType that selects the stored time.
constexpr std::uint32_t kLocalConfigTimeType = 60000;
// The file offset of the stored time: i32 seconds since 1970, universal time.
constexpr std::uint32_t kLocalConfigTimeOffset = 470432;

// Descrambles a file image in place and checks its header and checksum. 0, or 39.
std::uint32_t OpenLocalConfigImage(std::span<std::uint8_t> image);
// The stored time of a checked image in local time: 0, or 39 when the image is too short to
// hold it or the time cannot be broken down.
std::uint32_t LocalConfigTime(std::span<const std::uint8_t> image, DateTime* out);
// Reads and checks the file and takes its stored time. 0, or the last error to set: 35 when
// it cannot be opened, 41 without memory for it, 39 for anything wrong with its contents or
// their reading.
std::uint32_t ReadLocalConfigTime(const char* fileName, DateTime* out);
