// The continuous-shoot record, which the device-control road converts too.
#pragma once

#include <cstdint>
#include <span>

// The 40-byte device record against DUZ_AZU_CONTINUOUS_SHOOT_CFG; toDevice: host to device.
// 0, or -1 with 17 (a short buffer) or 6 (a wrong device length or dwSize).
int ConvertContinuousShoot(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice);
