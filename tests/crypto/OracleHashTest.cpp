// Every digest against OpenSSL on random messages fed in random pieces.
#include <qorcrypt/HashDescriptor.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <vector>

#include "CryPaths.h"
#include "TestHex.h"

namespace {

const EVP_MD* OracleFor(std::uint32_t id) {
    switch (id) {
    case CRY_HASH_MD5:
        return EVP_md5();
    case CRY_HASH_SHA1:
        return EVP_sha1();
    case CRY_HASH_SHA224:
        return EVP_sha224();
    case CRY_HASH_SHA256:
        return EVP_sha256();
    case CRY_HASH_SHA384:
        return EVP_sha384();
    case CRY_HASH_SHA512:
        return EVP_sha512();
    // An id without a case of its own is compared with SM3, so a digest added to the range needs a
    // case here.
    default:
        return EVP_sm3();
    }
}

using OracleHash = BothCryptoPaths;

TEST_P(OracleHash, RandomMessagesInRandomPieces) {
    std::mt19937 rng(20240611);
    for (std::uint32_t id = 0; id <= kCryHashIdLast; ++id) {
        for (int round = 0; round < 60; ++round) {
            // Lengths run from 0 to 699, which covers the empty message and several blocks of each
            // digest.
            std::size_t length = rng() % 700;
            std::vector<std::uint8_t> msg(length);
            for (auto& b : msg) b = static_cast<std::uint8_t>(rng());

            // The descriptor only points at this buffer, so it must live until final has run; its
            // size has to suit the largest context.
            alignas(16) std::uint8_t context[kHashContextMaxBytes];
            HashDescriptor d{context, 0, nullptr, nullptr, nullptr};
            ASSERT_TRUE(HashDescribe(id, &d));
            d.init(d.context);
            for (std::size_t at = 0; at < length;) {
                // A piece may be empty, which update must accept without effect, or up to 149
                // bytes, more than one 128-byte block of SHA-512.
                std::size_t piece = std::min<std::size_t>(length - at, rng() % 150);
                d.update(d.context, msg.data() + at, piece);
                at += piece;
            }
            // 64 bytes hold the longest result, that of SHA-512.
            std::uint8_t ours[64];
            d.final(d.context, ours);

            std::uint8_t theirs[EVP_MAX_MD_SIZE];
            unsigned theirLength = 0;
            ASSERT_EQ(EVP_Digest(msg.data(), msg.size(), theirs, &theirLength, OracleFor(id), nullptr), 1);
            // The lengths are compared first, because only the first digestLength bytes of ours
            // are meaningful.
            ASSERT_EQ(d.digestLength, theirLength);
            ASSERT_EQ(ToHex(ours, d.digestLength), ToHex(theirs, theirLength))
                << "id " << id << " length " << length;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, OracleHash, ::testing::Bool(), CryptoPathName);

}  // namespace
