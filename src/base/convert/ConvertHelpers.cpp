#include "ConvertHelpers.h"

#include "ConvertDirection.h"

#include "VcaElements.h"

#include <GlobalCtrl.h>
#include <Thousandths.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>

void ConvertFloatToU16X1000(std::uint8_t* out, float value) {
    zrt::StoreU16Be(out, static_cast<std::uint16_t>(FloatToThousandths(value)));
}

void ConvertFloatToU32X1000(std::uint8_t* out, float value) {
    zrt::StoreU32Be(out, FloatToThousandths(value));
}

void ConvertPointX1000(std::uint8_t* net, DUZ_AZU_VCA_POINT* host, int direction) {
    if (!net || !host) return;
    ConvertElement(MapVcaPoint, net, kPointWireSize, *host, direction);
}

int ConvertRectX1000(std::uint8_t* net, DUZ_AZU_VCA_RECT* host, int direction) {
    if (!net || !host) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    // A refused rectangle leaves the wire as it was.
    std::uint8_t out[kRectWireSize];
    std::memcpy(out, net, sizeof out);
    if (!ConvertElement(MapVcaRect, out, kRectWireSize, *host, direction))
        return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    if (IsToDevice(direction)) std::memcpy(net, out, sizeof out);
    return 1;
}

int ConvertRectX1000Field(std::uint8_t* net, DUZ_AZU_VCA_RECT* host, int direction) {
    return ConvertRectX1000(net, host, direction) == 1 ? 0 : 1;
}

int ConvertDevTimeString(char* text, std::uint32_t length) {
    if (!text || length > kDevTimeTextMax) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    char work[kDevTimeTextMax + 1] = {};
    std::memcpy(work, text, length);
    int field[7] = {};
    std::sscanf(work, "%4d%2d%2d%2d%2d%2d%3d", &field[0], &field[1], &field[2], &field[3], &field[4],
                &field[5], &field[6]);
    // Each value keeps the low bits of its field in the device's date-time record.
    const unsigned year = static_cast<std::uint16_t>(field[0]);
    const unsigned milliseconds = static_cast<std::uint16_t>(field[6]);
    unsigned small[5];
    for (int i = 0; i < 5; ++i) small[i] = static_cast<std::uint8_t>(field[i + 1]);
    std::memset(work, 0, sizeof work);
    std::snprintf(work, sizeof work, "%4.4u%2.2u%2.2u%2.2u%2.2u%2.2u%3.3u", year, small[0], small[1],
                  small[2], small[3], small[4], milliseconds);
    std::memcpy(text, work, length);
    return 0;
}

int ConvertPtzCoordinates(std::uint8_t* net, std::uint16_t* host, int direction) {
    if (!net || !host) return 0;
    for (int i = 0; i < 4; ++i) {
        if (IsToDevice(direction))
            zrt::StoreU16Be(net + 2 * i, host[i]);
        else
            host[i] = zrt::LoadU16Be(net + 2 * i);
    }
    return 0;
}

int ConvertPlateSubRecord(std::uint8_t* net, PlateSubRecord* host, int direction) {
    if (!net || !host) return 0;
    if (IsToDevice(direction)) {
        zrt::StoreU16Be(net, host->wValue0);
        std::memcpy(net + 2, host->byValue2, sizeof host->byValue2);
        zrt::StoreU16Be(net + 8, host->wValue8);
        std::memcpy(net + 10, host->byValue10, sizeof host->byValue10);
        return 0;
    }
    *host = PlateSubRecord{};
    host->wValue0 = zrt::LoadU16Be(net);
    std::memcpy(host->byValue2, net + 2, sizeof host->byValue2);
    host->wValue8 = zrt::LoadU16Be(net + 8);
    std::memcpy(host->byValue10, net + 10, sizeof host->byValue10);
    return 0;
}

int ConvertU32Array(std::uint8_t* net, std::uint32_t* host, std::uint32_t count, int direction,
                    std::uint32_t* outCount) {
    if (!net || !host) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (!IsToDevice(direction)) {
        for (std::uint32_t i = 0; i < count; ++i) host[i] = zrt::LoadU32Be(net + std::uint64_t{4} * i);
        return 0;
    }
    std::uint32_t done = 0;
    while (done < count && host[done] != kU32ListEnd) {
        zrt::StoreU32Be(net + std::uint64_t{4} * done, host[done]);
        ++done;
    }
    if (outCount) *outCount = done;
    return 0;
}
