#include <zrt/ZrtText.h>

#include <limits>

namespace {

constexpr int kMinRadix = 2;
constexpr int kMaxTextRadix = 36;
constexpr int kMaxParseRadix = 16;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return -1;
}

template <typename T>
struct Parsed {
    T value;
    bool overflow;
    bool negative;
};

// Reads a signed number of type T exactly: a step that would pass the type's range marks the
// overflow and the remaining digits are read and ignored.
template <typename T>
Parsed<T> Parse(const char* text, const char** end, int radix) {
    const char* p = text ? text : "";
    const char* start = p;
    while (IsSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if ((radix == 0 || radix == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        radix = 16;
    } else if (radix == 0) {
        radix = *p == '0' ? 8 : 10;
    }
    if (radix < kMinRadix || radix > kMaxParseRadix) {
        if (end) *end = start;
        return {0, false, false};
    }
    constexpr T kMax = std::numeric_limits<T>::max();
    constexpr T kMin = std::numeric_limits<T>::min();
    T value = 0;
    bool overflow = false;
    bool anyDigit = false;
    for (int digit; (digit = DigitValue(*p)) >= 0 && digit < radix; ++p) {
        anyDigit = true;
        if (overflow) continue;
        if (!negative) {
            if (value > (kMax - digit) / radix)
                overflow = true;
            else
                value = static_cast<T>(value * radix + digit);
        } else {
            if (value < (kMin + digit) / radix)
                overflow = true;
            else
                value = static_cast<T>(value * radix - digit);
        }
    }
    if (end) *end = anyDigit ? p : start;
    return {value, overflow, negative};
}

char* Format(char* buffer, std::int32_t value, int radix) {
    if (!buffer || radix < kMinRadix || radix > kMaxTextRadix) return nullptr;
    char* p = buffer;
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (radix == 10 && value < 0) {
        *p++ = '-';
        magnitude = 0u - magnitude;
    }
    char digits[33];
    int n = 0;
    do {
        const std::uint32_t d = magnitude % static_cast<std::uint32_t>(radix);
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        magnitude /= static_cast<std::uint32_t>(radix);
    } while (magnitude != 0);
    while (n > 0) *p++ = digits[--n];
    *p = '\0';
    return buffer;
}

}  // namespace

char* ZRT_Itoa(char* buffer, std::int32_t value, int radix) {
    return Format(buffer, value, radix);
}
char* ZRT_Ltoa(char* buffer, std::int32_t value, int radix) {
    return Format(buffer, value, radix);
}
char* ZRT_CItoa(char* buffer, std::int32_t value, int radix) {
    return Format(buffer, value, radix);
}

std::int32_t ZRT_StrToInt(const char* text, const char** end, int radix) {
    const Parsed<std::int32_t> r = Parse<std::int32_t>(text, end, radix);
    if (!r.overflow) return r.value;
    return r.negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

std::int64_t ZRT_StrToInt64(const char* text, const char** end, int radix) {
    const Parsed<std::int64_t> r = Parse<std::int64_t>(text, end, radix);
    return r.overflow ? -1 : r.value;
}

std::int32_t ZRT_Atoi(const char* text) {
    return ZRT_StrToInt(text, nullptr, 10);
}
std::int64_t ZRT_Atoi64(const char* text) {
    return ZRT_StrToInt64(text, nullptr, 10);
}
