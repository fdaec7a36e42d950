// What one call knows of its user: the device facts of the login, copied from the user record
// once when the call begins. The export guard takes it and hands it down, so the roads below read
// their device facts from it instead of asking the store again. It holds no secret.
#pragma once

#include <zrt/ZrtAddr.h>

#include <array>
#include <cstddef>
#include <cstdint>

// Byte positions of DeviceInfo.
enum DevInfoByte : std::size_t {
    kDevInfoAbilityLevel = 56,
    kDevInfoAlarmFlags = 93,
    kDevInfoKeepAliveFailed = 96,
    kDevInfoXmlFlags = 99,
    kDevInfoSegmentKb = 100,  // i16
    kDevInfoLinkCapability = 102,
    kDevInfoWord108 = 108,  // u16
    kDevInfoLowerCase = 110,
    kDevInfoAbilityBlock = 112,
    kDevInfoCapabilities = 268,
    kDevInfoSize = 300,
};

struct DeviceInfo {
    std::array<std::uint8_t, kDevInfoSize> bytes{};
};

struct StreamProtocolInfo {
    std::uint32_t word = 0;   // main-stream kind byte << 8 | sub-stream kind byte
    std::uint8_t nibble = 0;  // low nibble of a kind in 0xF1..0xFE
};

struct UserView {
    std::int32_t id = -1;
    std::uint32_t serial = 0;  // which login of the record
    std::uint32_t deviceUserId = 0;
    std::uint32_t deviceVersion = 0;
    ZRT_ADDR_T deviceAddr{};
    StreamProtocolInfo stream;
    DeviceInfo device;  // the keep-alive failed byte as it stood
    std::uint8_t Byte(DevInfoByte position) const { return device.bytes[position]; }
};
