// The continuous-shoot record, which the configuration rows and the device-control road both
// convert.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfigIpc.h>

#include <cstdint>
#include <span>

void MapContinuousShoot(FieldMap& wire, DUZ_AZU_CONTINUOUS_SHOOT_CFG& host);
inline constexpr FieldMapping<DUZ_AZU_CONTINUOUS_SHOOT_CFG> kContinuousShootMap{"cfg-12310", 40, kLengthWord,
                                                                                MapContinuousShoot};

// The 40-byte device record against DUZ_AZU_CONTINUOUS_SHOOT_CFG; toDevice: host to device.
// 0, or -1 with 17 (a short buffer) or 6 (a wrong device length or dwSize).
int ConvertContinuousShoot(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice);
