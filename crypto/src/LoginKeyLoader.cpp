// The loader that replaces the login cipher key and the HMAC pads from a stamped key blob.
#include <qorcrypt/Base64.h>
#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include <ctime>

#include "CryBytes.h"

namespace {

constexpr std::int32_t kBlobBytes = 128;
constexpr int kBlobWords = kBlobBytes / 4;
constexpr std::size_t kTextBytes = 64;  // the unscrambled text, and the decoded block D
constexpr std::size_t kKeyAt = 1;
constexpr std::size_t kStampAt = 17;
constexpr std::size_t kStampDigits = 10;
constexpr std::size_t kInnerPadAt = 29;
constexpr std::size_t kOuterPadAt = 30;
constexpr std::int64_t kStampLifetimeSeconds = 60;

// Unit i = word 2i+1 - (word 2i AND 0xFFFF) - i over the leading non-zero words; the units
// form a text of at most 64 bytes.
std::size_t Unscramble(const std::uint8_t* blob, std::uint8_t* text) {
    std::uint32_t words[kBlobWords];
    int n = 0;
    for (; n < kBlobWords; ++n) {
        words[n] = cry::Load32Le(blob + 4 * n);
        if (words[n] == 0) break;
    }
    for (int i = 0; i < n / 2; ++i) {
        std::uint32_t unit = words[2 * i + 1] - (words[2 * i] & 0xFFFF) - static_cast<std::uint32_t>(i);
        cry::Store32Le(text + 4 * i, unit);
    }
    CryWipe(words, sizeof(words));
    std::size_t length = 0;
    while (length < kTextBytes && text[length] != 0) ++length;
    return length;
}

// The decimal stamp, read up to its first non-digit.
std::int64_t Stamp(const std::uint8_t* d) {
    std::int64_t value = 0;
    for (std::size_t i = 0; i < kStampDigits && d[kStampAt + i] >= '0' && d[kStampAt + i] <= '9'; ++i)
        value = value * 10 + (d[kStampAt + i] - '0');
    return value;
}

}  // namespace

int ENCRYPT_LoadLoginKeys(const std::uint8_t* blob, std::int32_t blobLength) {
    if (!blob || blobLength != kBlobBytes) return -1;
    std::uint8_t text[kTextBytes] = {};
    std::uint8_t d[kTextBytes] = {};
    std::size_t textLength = Unscramble(blob, text);
    std::int64_t decoded = Base64Decode({reinterpret_cast<const char*>(text), textLength}, {d, sizeof(d)},
                                        Base64BadChar::kAsZero);
    int result = -1;
    if (decoded >= 0 && static_cast<std::int64_t>(std::time(nullptr)) - Stamp(d) <= kStampLifetimeSeconds) {
        ProtocolSettingsSetLoginCipherKey(d + kKeyAt);
        ProtocolSettingsSetHmacPads(d[kInnerPadAt], d[kOuterPadAt]);
        result = 0;
    }
    CryWipe(text, sizeof(text));
    CryWipe(d, sizeof(d));
    return result;
}
