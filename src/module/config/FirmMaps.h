// The text-input record of the firm-specific configurations, for the exports that read and
// write it on their own commands.
#pragma once

#include <ConfigConvert.h>

#include <zentnetsdk/ZentNetSDKFirmConfig.h>

#include <cstdint>
#include <span>

extern const FieldMapping<DUZ_AZU_TEXTIN_CFG> kTextInMap;

// The text-input record between its 6144 device bytes and the caller's DUZ_AZU_TEXTIN_CFG: 0,
// or -1 with 17 for a short caller buffer and 6 for a wrong dwSize or device length word.
int ConvertTextInCfg(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice);
