// The device's ability blocks of types 0x200, 0x210 and 0x211, device to host only. true, or
// false with 6 for a block shorter than the fields read, 17 for a missing buffer.
#pragma once

#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <cstdint>
#include <span>

bool Ability512FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY* host);
bool Ability529FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY_0x211* host);
bool Ability528FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY_0x210* host);
