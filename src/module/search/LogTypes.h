// Log minor types between a device's numbering and the SDK's, for the two model families
// that number them their own way (told by the first five characters of the serial number).
#pragma once

#include <cstdint>

enum class LogModel { kOther, kFamily40, kFamily60 };

constexpr std::uint32_t kLogTypeAll = 0xFFFF;

// The model of a device from its serial-number text (at least five bytes).
LogModel LogModelOf(const std::uint8_t* serial);

// The SDK's minor type of a minor type a device reports.
std::uint32_t LogTypeToSdk(LogModel model, std::uint32_t major, std::uint32_t minor);
// The device's minor type of a minor type a caller searches for; kLogTypeAll stays as it is.
std::uint32_t LogTypeToDevice(LogModel model, std::uint32_t major, std::uint32_t minor);
