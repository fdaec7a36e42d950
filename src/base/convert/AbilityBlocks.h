// The device's ability blocks of types 0x200, 0x210 and 0x211, shared by the decoder exports and
// the ability export: device to host only (direction 0 does nothing). -1 with 6 for a block
// shorter than the fields read, 17 for a missing buffer.
#pragma once

#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <cstdint>
#include <span>

int ConvertAbility512(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY* host, int direction);
int ConvertAbility529(DUZ_AZU_DECODER_ABILITY_0x211* host, std::span<const std::uint8_t> device,
                      int direction);
int ConvertAbility528(DUZ_AZU_DECODER_ABILITY_0x210* host, std::span<const std::uint8_t> device,
                      int direction);
