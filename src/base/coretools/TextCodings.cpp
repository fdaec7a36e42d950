#include "TextCodings.h"

#include <qorcrypt/Base64.h>
#include <qorcrypt/CryHash.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint8_t kBase64Other = 63;
constexpr std::size_t kGroup = 4;

}  // namespace

char* Base64EncodeAlloc(std::uint32_t length, const std::uint8_t* data) {
    if (!data) return nullptr;
    const std::size_t count = length ? length : std::strlen(reinterpret_cast<const char*>(data));
    const std::uint64_t room = std::uint64_t{count} * 4 / 3 + 4;
    if (room > SIZE_MAX) return nullptr;
    auto* text = static_cast<char*>(std::calloc(static_cast<std::size_t>(room), 1));
    if (!text) return nullptr;
    // The room always exceeds the encoded size, so the text stays terminated.
    Base64Encode({data, count}, {text, static_cast<std::size_t>(room) - 1}, Base64Lines::kNone);
    return text;
}

char* Sha256Hex(const std::uint8_t* data, std::int32_t length, char* out) {
    if (!out || length < 0 || (!data && length > 0)) return nullptr;
    Sha256ToHex(data, static_cast<std::size_t>(length), out);
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

std::uint8_t Base64DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0' + 52);
    if (c == '+') return 62;
    return kBase64Other;
}

std::int32_t Base64DecodeFiltered(std::span<std::uint8_t> out, const char* text) {
    if (!text) return 0;
    std::size_t written = 0;
    bool fits = true;
    const auto put = [&](std::uint32_t byte) {
        if (written < out.size())
            out[written++] = static_cast<std::uint8_t>(byte);
        else
            fits = false;
    };
    const char* p = text;
    for (;;) {
        std::array<char, kGroup> group{'A', 'A', 'A', 'A'};
        std::size_t taken = 0;
        for (; *p && taken < kGroup; ++p)
            if (IsBase64Char(*p)) group[taken++] = *p;
        if (taken == 0) break;
        const std::uint32_t bits = std::uint32_t{Base64DecodeChar(group[0])} << 18 |
                                   std::uint32_t{Base64DecodeChar(group[1])} << 12 |
                                   std::uint32_t{Base64DecodeChar(group[2])} << 6 |
                                   Base64DecodeChar(group[3]);
        put(bits >> 16);
        if (group[2] != '=') put(bits >> 8 & 0xFFu);
        if (group[3] != '=') put(bits & 0xFFu);
        if (taken < kGroup) break;
    }
    return fits ? static_cast<std::int32_t>(written) : -1;
}
