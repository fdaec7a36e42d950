// The peer encrypts to the wrapper's public key the way a device does.
#include "OpenSslPeer.h"
#include "QOREncrypt.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(OracleQOREncrypt, PeerEncryptionToThe140ByteKeyDecrypts) {
    NetSDK::CQorCryptInterface* object = Core_CreateQOREncrypt();
    ASSERT_NE(object, nullptr);
    // Each round makes a new key pair on the same object, and the peer is rebuilt from that
    // round's public key, so state left from an earlier key would make decryption fail.
    for (int round = 0; round < 3; ++round) {
        std::uint8_t key[1024];
        std::uint32_t keyLength = 0;
        ASSERT_EQ(Interim_GeneratePublicKey(object, key, &keyLength), 1);
        ASSERT_EQ(keyLength, 140u);
        Pkey peer = PeerPublicKey(std::vector<std::uint8_t>(key, key + keyLength));
        ASSERT_TRUE(peer);
        // 117 is the most a 128-byte RSA block can carry with PKCS#1 v1.5 padding, which takes at
        // least 11 bytes. 41 fills the smaller room exactly.
        for (std::size_t length : {16u, 41u, 117u}) {
            std::vector<std::uint8_t> secret(length);
            for (std::size_t i = 0; i < length; ++i)
                secret[i] = static_cast<std::uint8_t>(0x41 + (i + round) % 26);
            std::vector<std::uint8_t> cipher = PeerEncrypt(peer.get(), RSA_PKCS1_PADDING, nullptr, secret);
            ASSERT_EQ(cipher.size(), 128u);
            std::uint8_t plain[117] = {};
            std::uint32_t plainLength = 0;
            const std::uint32_t room = length <= 41 ? 41 : 117;
            ASSERT_EQ(Interim_DecryptByPrivateKey(object, 128, cipher.data(), plain, room, &plainLength), 1);
            ASSERT_EQ(plainLength, length);
            EXPECT_EQ(std::memcmp(plain, secret.data(), length), 0);
            if (length > 41) {
                // A device that sends more than the caller's room gets nothing written.
                std::uint8_t small[41];
                // The secrets consist of the letters A to Z only, so 0xCC in the first byte can't
                // be mistaken for decrypted text. The 117-byte secret is refused whole, not cut to
                // 41.
                std::memset(small, 0xCC, sizeof small);
                EXPECT_EQ(Interim_DecryptByPrivateKey(object, 128, cipher.data(), small, sizeof small,
                                                      &plainLength),
                          0);
                EXPECT_EQ(small[0], 0xCC);
            }
        }
    }
    Core_DestroyQOREncrypt(object);
}

}  // namespace
