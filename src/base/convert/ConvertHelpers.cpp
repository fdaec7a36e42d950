#include "ConvertHelpers.h"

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
