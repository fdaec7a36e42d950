// HMAC (RFC 2104) over any digest with the traits of CryHash.h, with the pad bytes chosen by
// the caller (0x36 and 0x5C give the standard construction).
#pragma once

#include <qorcrypt/CryHash.h>
#include <qorcrypt/CryWipe.h>

#include <cstring>

template <class Digest>
void HmacCompute(const void* data, std::size_t dataLength, const void* key, std::size_t keyLength,
                 std::uint8_t innerPad, std::uint8_t outerPad, std::uint8_t* out) {
    typename Digest::Context ctx;
    std::uint8_t block[Digest::kBlockBytes] = {};
    if (keyLength > Digest::kBlockBytes) {
        Digest::Init(&ctx);
        Digest::Update(&ctx, key, keyLength);
        Digest::Final(&ctx, block);
    } else if (keyLength) {
        std::memcpy(block, key, keyLength);
    }
    std::uint8_t pad[Digest::kBlockBytes];
    std::uint8_t inner[Digest::kDigestBytes];
    for (std::size_t i = 0; i < sizeof(pad); ++i) pad[i] = static_cast<std::uint8_t>(block[i] ^ innerPad);
    Digest::Init(&ctx);
    Digest::Update(&ctx, pad, sizeof(pad));
    Digest::Update(&ctx, data, dataLength);
    Digest::Final(&ctx, inner);
    for (std::size_t i = 0; i < sizeof(pad); ++i) pad[i] = static_cast<std::uint8_t>(block[i] ^ outerPad);
    Digest::Init(&ctx);
    Digest::Update(&ctx, pad, sizeof(pad));
    Digest::Update(&ctx, inner, sizeof(inner));
    Digest::Final(&ctx, out);
    // The key material must not stay behind on the stack.
    CryWipe(block, sizeof(block));
    CryWipe(pad, sizeof(pad));
    CryWipe(&ctx, sizeof(ctx));
}
