// The login's 16-byte triple DES against a model built on OpenSSL's single DES.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include <gtest/gtest.h>
#include <openssl/des.h>

#include <cstring>
#include <random>

#include "TestHex.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Des(const std::uint8_t* key8, std::uint8_t* block8, int direction) {
    DES_cblock k;
    std::memcpy(k, key8, 8);
    DES_key_schedule schedule;
    // The unchecked form takes random keys as they are, whereas a checked one would refuse wrong
    // parity bits or weak keys.
    DES_set_key_unchecked(&k, &schedule);
    DES_cblock in, out;
    std::memcpy(in, block8, 8);
    DES_ecb_encrypt(&in, &out, &schedule, direction);
    std::memcpy(block8, out, 8);
}

// Both halves through DES with K1, exchange bytes 4-7 with 8-11, both through K2 the other
// way, exchange again, both through K1.
Bytes Model(const Bytes& key16, Bytes block, bool encrypt) {
    // Decryption turns each direction round but keeps the order of the steps. That is enough
    // because the key order K1, K2, K1 reads the same backwards and the exchange undoes itself.
    int outer = encrypt ? DES_ENCRYPT : DES_DECRYPT;
    int middle = encrypt ? DES_DECRYPT : DES_ENCRYPT;
    auto stage = [&](const std::uint8_t* key8, int direction) {
        Des(key8, block.data(), direction);
        Des(key8, block.data() + 8, direction);
    };
    // This swaps the right half of the first DES block with the left half of the second, so the
    // two depend on each other and the cipher works on 16 bytes as a unit.
    auto exchange = [&] { std::swap_ranges(block.begin() + 4, block.begin() + 8, block.begin() + 8); };
    stage(key16.data(), outer);
    exchange();
    stage(key16.data() + 8, middle);
    exchange();
    stage(key16.data(), outer);
    return block;
}

TEST(OracleDes3, MatchesSingleDesModel) {
    std::mt19937 rng(3);
    const ProtocolSettings s = ProtocolSettingsBuiltIn();
    // The local decryption takes no key argument, so the model has to encrypt with the built-in
    // key for the two to agree.
    const Bytes decryptKey(s.des3LocalDecryptKey, s.des3LocalDecryptKey + 16);
    for (int round = 0; round < 200; ++round) {
        Bytes key(16), plain(48);
        for (auto& b : key) b = static_cast<std::uint8_t>(rng());
        for (auto& b : plain) b = static_cast<std::uint8_t>(rng());
        Bytes buffer = plain, out(48);
        std::uint32_t n = 0;
        ASSERT_EQ(ENCRYPT_Des3EcbEncrypt(buffer.data(), 48, 48, out.data(), 48, &n, key.data()), 0);
        for (int b = 0; b < 3; ++b) {
            // Each 16-byte block is modelled on its own, so this also shows that no state passes
            // from one block to the next.
            Bytes expect = Model(key, Bytes(plain.begin() + 16 * b, plain.begin() + 16 * b + 16), true);
            ASSERT_EQ(ToHex(out.data() + 16 * b, 16), ToHex(expect));
        }
        Bytes cipher = Model(decryptKey, Bytes(plain.begin(), plain.begin() + 16), true), back(16);
        ASSERT_EQ(ENCRYPT_Des3EcbDecryptLocalKey(cipher.data(), 16, back.data(), 16, &n), 0);
        ASSERT_EQ(back, Bytes(plain.begin(), plain.begin() + 16));
        // Running the model backwards checks the model itself as well as the routine.
        ASSERT_EQ(Model(decryptKey, cipher, false), back);
    }
}

}  // namespace
