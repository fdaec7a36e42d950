/*
 * Decrypts one known AES-128 block in several buffer shapes and checks which bytes change and
 * which stay. Whole 16-byte blocks inside the first 4096 bytes are decrypted in place; a short
 * tail, later bytes and data met without a key keep their values.
 */
#include "TestSupport.h"

#include "aes/PayloadCipher.h"

#include <gtest/gtest.h>

using namespace streamconv;
using namespace sctest;

namespace {

// FIPS-197 Appendix C.1: AES-128 key, plain text and cipher text.
const std::uint8_t kKey[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                               0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
const ByteVec kPlain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                        0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
const ByteVec kCipher = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                         0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};

TEST(PayloadCipher, DecryptsWholeBlocksWithinTheFirst4096BytesOnly) {
    PayloadCipher cipher;
    cipher.SetKey(kKey, 128);
    ByteVec block = kCipher;
    cipher.DecryptRange(block, kRoundsFull);
    EXPECT_EQ(block, kPlain);
    // 20 bytes: the 4-byte tail stays.
    ByteVec twenty = Cat({kCipher, ByteVec{1, 2, 3, 4}});
    cipher.DecryptRange(twenty, kRoundsFull);
    EXPECT_EQ(twenty, Cat({kPlain, ByteVec{1, 2, 3, 4}}));
    // 5000 bytes: nothing after byte 4096 changes.
    ByteVec big;
    // 313 blocks make 5008 bytes, which the resize cuts to 5000, so cipher text goes on past byte
    // 4096 and a missing limit would show.
    for (int i = 0; i < 313; ++i) Append(big, kCipher);
    big.resize(5000, 0x5A);
    ByteVec expected = big;
    // Each block decrypts on its own, with no chaining: 4096 / 16 = 256 equal cipher blocks give
    // 256 equal plain blocks.
    for (std::size_t at = 0; at < 4096; at += 16)
        std::copy(kPlain.begin(), kPlain.end(), expected.begin() + long(at));
    cipher.DecryptRange(big, kRoundsFull);
    EXPECT_EQ(big, expected);
    // 15 bytes or no data: nothing.
    ByteVec fifteen(kCipher.begin(), kCipher.begin() + 15);
    cipher.DecryptRange(fifteen, kRoundsFull);
    EXPECT_EQ(fifteen, ByteVec(kCipher.begin(), kCipher.begin() + 15));
    cipher.DecryptRange({}, kRoundsFull);
    // Without a key nothing is touched.
    PayloadCipher none;
    ByteVec untouched = kCipher;
    none.DecryptRange(untouched, kRoundsFull);
    EXPECT_EQ(untouched, kCipher);
}

}  // namespace
