#include "FieldMap.h"

#include "Thousandths.h"

#include <zrt/ZrtAddr.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kThousand = 1000.0;
constexpr double kTenThousand = 10000.0;
constexpr std::int64_t kRoundUpDigit = 5;
constexpr double kU32Limit = 4294967295.0;
constexpr double kMillion = 1000000.0;
// Values strictly between these truncate into an i32.
constexpr double kI32Below = -2147483649.0;
constexpr double kI32Above = 2147483648.0;
constexpr double kTemperatureOffset = 100.0;
constexpr double kTemperatureScale = 10.0;

}  // namespace

std::uint32_t FloatToThousandths(float value) {
    if (std::isnan(value)) return 0;
    const double v = value;
    if (v * kThousand >= kU32Limit) return 0xFFFFFFFFu;
    if (v * kThousand <= -kU32Limit) return 0;
    const auto t = static_cast<std::int64_t>(v * kThousand);
    const auto d = static_cast<std::int64_t>(v * kTenThousand) - 10 * t;
    return static_cast<std::uint32_t>(d >= kRoundUpDigit ? t + 1 : t);
}

void FieldMap::Thousandths(std::uint32_t offset, float& host, std::uint32_t width, const void* hostAt) {
    std::uint32_t t = m_direction == Direction::ToWire ? FloatToThousandths(host) : 0;
    if (!hostAt) hostAt = &host;
    if (width == 2) {
        auto narrow = static_cast<std::uint16_t>(t);
        Integer(offset, narrow, true, hostAt, sizeof host);
        t = narrow;
    } else {
        // A float does not hold every u32 of thousandths: the word need not come back.
        Integer(offset, t, true, hostAt, sizeof host, false);
    }
    if (m_direction == Direction::ToHost) host = ThousandthsToFloat(t);
}

void FieldMap::Millionths(std::uint32_t offset, float& host) {
    std::int32_t v = 0;
    if (m_direction == Direction::ToWire) {
        const double scaled = static_cast<double>(host) * kMillion;
        if (!(scaled > kI32Below && scaled < kI32Above)) {
            m_ok = false;
            return;
        }
        v = static_cast<std::int32_t>(scaled);
    }
    // Millionths of a float need not come back to the same word.
    Integer(offset, v, true, &host, sizeof host, false);
    if (m_direction == Direction::ToHost) host = static_cast<float>(static_cast<double>(v) / kMillion);
}

void FieldMap::Temperature(std::uint32_t offset, float& host) {
    std::uint32_t v = 0;
    if (m_direction == Direction::ToWire) return;
    Integer(offset, v, true, &host, sizeof host, false);
    if (m_direction == Direction::ToHost)
        host = static_cast<float>(static_cast<double>(v) / kTemperatureScale - kTemperatureOffset);
}

void FieldMap::Ipv6(std::uint8_t* wire, char* host, std::size_t hostSize) {
    if (m_direction == Direction::ToHost) {
        char text[ZRT_ADDR_TEXT_MAX + 1] = {};
        if (!ZRT_InetNtop(ZRT_AF_INET6, wire, text, sizeof text)) text[0] = 0;
        std::memset(host, 0, hostSize);
        std::memcpy(host, text, std::min(hostSize - 1, std::strlen(text)));
        return;
    }
    // The text is read within its field: a field without a terminating zero is cut there.
    char text[ZRT_ADDR_TEXT_MAX + 1] = {};
    std::memcpy(text, host, std::min<std::size_t>(hostSize, ZRT_ADDR_TEXT_MAX));
    std::uint8_t raw[16] = {};
    if (text[0] == 0 || ZRT_InetPton(ZRT_AF_INET6, text, raw) != ZRT_OK) std::memset(raw, 0, sizeof raw);
    std::memcpy(wire, raw, sizeof raw);
}

void FieldMap::CopyText(std::uint8_t* to, std::size_t toSize, const std::uint8_t* from,
                        std::size_t fromSize) {
    const std::size_t limit = std::min(toSize, fromSize);
    std::size_t n = 0;
    while (n < limit && from[n] != 0) ++n;
    std::memcpy(to, from, n);
    std::memset(to + n, 0, toSize - n);
}
