// Log minor types between a device's numbering and the SDK's, for the two model families
// that number them their own way (told by the first five characters of the serial number).
#pragma once

#include <cstdint>

enum class LogModel { kOther, kFamily40, kFamily60 };

constexpr std::uint32_t kLogTypeAll = 0xFFFF;

// The model of a device from its serial-number text (at least five bytes).
LogModel LogModelOf(const std::uint8_t* serial);

// direction 1: device to SDK; 0: SDK to device.
std::uint32_t TranslateLogType(LogModel model, std::uint32_t major, std::uint32_t minor, int direction);
