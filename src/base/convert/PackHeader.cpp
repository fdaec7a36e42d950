/*
 * Undoes the header scrambling by xoring each byte with a key byte; the default key is decoded
 * from the build setting's hexadecimal text on first use and kept for later calls.
 */
#include "PackHeader.h"

#include <SdkSettings.h>

namespace {

std::uint8_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return static_cast<std::uint8_t>(c - 'A' + 10);
}

// The build checks that the setting is 32 hexadecimal digits.
PackHeaderKey KeyFromSetting() {
    // The extra 1 is the string's terminating null.
    static_assert(sizeof(kPackageHeaderKeyHex) == 2 * kPackHeaderKeySize + 1);
    PackHeaderKey key{};
    // Two digits make a byte, high half first: "3f" gives 3 << 4 | 15 = 0x3F.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(HexDigit(kPackageHeaderKeyHex[2 * i]) << 4 |
                                           HexDigit(kPackageHeaderKeyHex[2 * i + 1]));
    return key;
}

}  // namespace

const PackHeaderKey& PackageHeaderKey() {
    static const PackHeaderKey key = KeyFromSetting();
    return key;
}

int PackHeaderDescramble(const PackHeaderKey& key, const std::uint8_t* input, std::uint8_t* output,
                         std::int32_t length) {
    if (!input || !output) return -1;
    for (std::int32_t p = 0; p < length; ++p) {
        const auto at = static_cast<std::size_t>(p);
        // Row 1 starts one key byte later: p = 17 takes key[2], and p = 31 wraps to key[(15 + 1) %
        // 16] = key[0].
        output[at] = static_cast<std::uint8_t>(
            input[at] ^ key[(at % kPackHeaderKeySize + at / kPackHeaderKeySize) % kPackHeaderKeySize]);
    }
    return 0;
}

int PackHeaderDescramble(const std::uint8_t* input, std::uint8_t* output, std::int32_t length) {
    return PackHeaderDescramble(PackageHeaderKey(), input, output, length);
}
