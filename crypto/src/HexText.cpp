// Digests as lower-case hexadecimal text.
#include <qorcrypt/CryHash.h>

#include "CryBytes.h"

void CryBytesToHex(const std::uint8_t* bytes, std::size_t length, char* out) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < length; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    out[2 * length] = '\0';
}

void Sha256ToHex(const void* data, std::size_t length, char* out65) {
    Sha256Context ctx;
    std::uint8_t digest[Sha256Digest::kDigestBytes];
    Sha256Start(&ctx, false);
    Sha256Update(&ctx, data, length);
    Sha256Finish(&ctx, digest, false);
    CryBytesToHex(digest, sizeof(digest), out65);
    cry::Wipe(&ctx, sizeof(ctx));
}
