#include "ContinuousShoot.h"

#include "ConfigConvert.h"

void MapContinuousShoot(FieldMap& wire, DUZ_AZU_CONTINUOUS_SHOOT_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Numbers(6, host.wValues6);
}

int ConvertContinuousShoot(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice) {
    return ConvertRecord(kContinuousShootMap, device, sdk, toDevice, DUZ_AZU_ERR_VERSION);
}
