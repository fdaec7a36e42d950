#include "AbilityBlocks.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

bool AbilityFits(std::span<const std::uint8_t> device, std::size_t need, const void* host) {
    if (!host || device.data() == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (device.size() < need) return Fail(DUZ_AZU_ERR_VERSION);
    return true;
}

void SpreadBits(std::uint32_t word, unsigned char* flags, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) flags[i] = static_cast<unsigned char>((word >> i) & 1u);
}

}  // namespace

bool Ability512FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY* host) {
    if (!AbilityFits(device, 196, host)) return false;
    std::memset(host, 0, sizeof *host);
    host->dwSize = sizeof *host;
    const std::uint8_t* d = device.data();
    std::memcpy(host->byBlock4, d + 4, 4);
    std::memcpy(host->byBlock8, d + 8, 96);
    std::memcpy(host->byBlock104, d + 104, 4);
    host->byByte108 = d[108];
    host->byByte109 = d[109];
    host->byByte110 = d[110];
    std::memcpy(host->byBlock111, d + 111, 13);
    SpreadBits(zrt::LoadU32Be(d + 124), host->byFlags124, 32);
    SpreadBits(zrt::LoadU32Be(d + 128), host->byFlags124 + 32, 32);
    std::memcpy(host->byBlock188, d + 132, 32);
    std::memcpy(host->byBlock220, d + 164, 32);
    return true;
}

bool Ability529FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY_0x211* host) {
    if (!AbilityFits(device, 28, host)) return false;
    std::memset(host, 0, sizeof *host);
    host->dwSize = sizeof *host;
    const std::uint8_t* d = device.data();
    host->dwWord4 = zrt::LoadU32Be(d + 4);
    host->dwWord8 = zrt::LoadU32Be(d + 8);
    host->dwWord12 = zrt::LoadU32Be(d + 12);
    host->byByte16 = d[16];
    SpreadBits(zrt::LoadU32Be(d + 20), host->byFlags20, 32);
    SpreadBits(zrt::LoadU32Be(d + 24), host->byFlags52, 32);
    return true;
}

bool Ability528FromDevice(std::span<const std::uint8_t> device, DUZ_AZU_DECODER_ABILITY_0x210* host) {
    constexpr std::size_t kCarried = 16824;
    if (!AbilityFits(device, kCarried, host)) return false;
    std::memset(host, 0, sizeof *host);
    std::memcpy(host, device.data(), kCarried);
    host->dwSize = sizeof *host;
    return true;
}
