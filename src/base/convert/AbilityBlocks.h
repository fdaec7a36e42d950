// The device's ability blocks of types 0x200, 0x210 and 0x211, device to host only. true, or
// false with 6 for a block shorter than the fields read, 17 for a missing buffer.
#pragma once

#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <cstdint>
#include <span>

bool Ability512FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY* host);
bool Ability529FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY_0x211* host);
bool Ability528FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY_0x210* host);

// The same in the form of a converter table that passes a way (0 asks for the device record,
// which these blocks never are, and does nothing): 0, or -1 as above.
inline int ConvertAbility512(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY* host,
                             int direction) {
    return direction == 0 || Ability512FromDevice(device, host) ? 0 : -1;
}
inline int ConvertAbility529(DUZ_AZU_DECODER_ABILITY_0x211* host, std::span<const std::uint8_t> device,
                             int direction) {
    return direction == 0 || Ability529FromDevice(device, host) ? 0 : -1;
}
inline int ConvertAbility528(DUZ_AZU_DECODER_ABILITY_0x210* host, std::span<const std::uint8_t> device,
                             int direction) {
    return direction == 0 || Ability528FromDevice(device, host) ? 0 : -1;
}
