// The device information of a login reply, as the login parses it (LoginDeviceInfo), and its
// two copies: the store's DeviceInfo and the 80-byte structure the application gets.
#pragma once

#include "UserRecord.h"

#include <zrt/ZrtBytes.h>

#include <array>
#include <cstdint>

constexpr std::size_t kLoginInfoSize = 300;

// Byte positions of LoginDeviceInfo that are read by name.
enum LoginInfoByte : std::size_t {
    kLoginMainKind = 57,
    kLoginSubKind = 58,
    kLoginChannelWord = 62,  // u16
    kLoginLocked = 80,
    kLoginTriesLeft = 81,
    kLoginCapability = 82,
    kLoginLockTime = 84,  // u32, host order
    kLoginCapabilities = 88,
};

struct LoginDeviceInfo {
    std::array<std::uint8_t, kLoginInfoSize> bytes{};
    std::uint8_t operator[](std::size_t n) const { return bytes[n]; }
};

// Fills info and stream from a successful reply body (the device user ID in its first 4
// bytes); bytes past the body read as 0.
void ParseLoginDeviceInfo(zrt::ByteSpan body, std::uint32_t deviceVersion, LoginDeviceInfo& info,
                          StreamProtocolInfo& stream);
// The lock information of a refused reply (status 3 or 153 with bit 2 of byte 86).
void ParseLoginLockInfo(zrt::ByteSpan body, std::uint32_t status, LoginDeviceInfo& info);
// The store's copy; the ability level is set after login.
DeviceInfo BuildDeviceInfo(const LoginDeviceInfo& info, bool lowerCase);
