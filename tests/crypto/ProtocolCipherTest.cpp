// The protocol cipher utilities: command-link AES, login triple DES, HMAC-MD5, Base64, the key
// loader, the legacy hash and the scrambler.
#include <qorcrypt/CryHash.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "DesCore.h"
#include "TestHex.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// The argument order is buffer, its capacity, the text length, output, its capacity, the length
// written, key. Capacity and length are apart because the padding is written into the input
// buffer, which must have room for it.
TEST(LevelFive, Fips197AndPadding) {
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes buffer = FromHex("00112233445566778899aabbccddeeff");
    Bytes out(16);
    std::uint32_t outLength = 99;
    ASSERT_EQ(ENCRYPT_LevelFiveEncrypt(buffer.data(), 16, 16, out.data(), 16, &outLength, key.data()), 0);
    EXPECT_EQ(outLength, 16u);
    // The example of FIPS 197 for a 128-bit key, so key schedule and byte order are checked
    // against a known answer and not just against our own decryption.
    EXPECT_EQ(ToHex(out), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(buffer, out);  // the buffer is the working area

    // 17 bytes need 32 in both buffers.
    Bytes big(32, 0xAB), out32(32);
    // Set to a value no call would produce, so the 0 found below must have been written by the
    // refused call.
    outLength = 99;
    // 17 bytes round up to 32, so a capacity of 31 is one short. The next calls try the same
    // shortage in the output, and then a negative length.
    EXPECT_EQ(ENCRYPT_LevelFiveEncrypt(big.data(), 31, 17, out32.data(), 32, &outLength, key.data()), -1);
    EXPECT_EQ(outLength, 0u);
    EXPECT_EQ(ENCRYPT_LevelFiveEncrypt(big.data(), 32, 17, out32.data(), 31, &outLength, key.data()), -1);
    EXPECT_EQ(ENCRYPT_LevelFiveEncrypt(big.data(), 32, -1, out32.data(), 32, &outLength, key.data()), -1);
    ASSERT_EQ(ENCRYPT_LevelFiveEncrypt(big.data(), 32, 17, out32.data(), 32, &outLength, key.data()), 0);
    EXPECT_EQ(outLength, 32u);

    // Length 0 is one block of zeros.
    Bytes empty(16, 0xEE), zeros(16, 0), outEmpty(16), outZeros(16);
    // The buffer is full of 0xEE, so equal ciphertexts show that the old bytes were cleared before
    // encryption.
    ASSERT_EQ(ENCRYPT_LevelFiveEncrypt(empty.data(), 16, 0, outEmpty.data(), 16, &outLength, key.data()), 0);
    ASSERT_EQ(ENCRYPT_LevelFiveEncrypt(zeros.data(), 16, 16, outZeros.data(), 16, &outLength, key.data()), 0);
    EXPECT_EQ(outEmpty, outZeros);

    // Decryption keeps the zero padding.
    Bytes five = {1, 2, 3, 4, 5}, five16(16), cipher(16), back(16);
    std::copy(five.begin(), five.end(), five16.begin());
    ASSERT_EQ(ENCRYPT_LevelFiveEncrypt(five16.data(), 16, 5, cipher.data(), 16, &outLength, key.data()), 0);
    ASSERT_EQ(ENCRYPT_LevelFiveDecrypt(cipher.data(), 16, back.data(), 16, &outLength, key.data()), 0);
    EXPECT_EQ(outLength, 16u);
    // The real length is not stored in the ciphertext: 5 bytes come back as 16, 10 hex digits
    // followed by 22 zeros. Callers have to know the length from elsewhere.
    EXPECT_EQ(ToHex(back), "0102030405" + std::string(22, '0'));
}

TEST(LevelFive, DecryptChecksRoundsAndDefaultKey) {
    Bytes in(32), out(32);
    std::uint32_t outLength = 77;
    // The refusals in turn: a length that is not a multiple of 16, an output one byte short, a
    // negative length, and a null input.
    EXPECT_EQ(ENCRYPT_LevelFiveDecrypt(in.data(), 20, out.data(), 32, &outLength, nullptr), -1);
    EXPECT_EQ(ENCRYPT_LevelFiveDecrypt(in.data(), 32, out.data(), 31, &outLength, nullptr), -1);
    EXPECT_EQ(ENCRYPT_LevelFiveDecrypt(in.data(), -16, out.data(), 32, &outLength, nullptr), -1);
    EXPECT_EQ(ENCRYPT_LevelFiveDecrypt(nullptr, 16, out.data(), 32, &outLength, nullptr), -1);
    // A refused decryption leaves the length as it was, unlike a refused encryption, which sets it
    // to 0. Callers must go by the return value.
    EXPECT_EQ(outLength, 77u);
    // Zero bytes decrypt to zero bytes with success, whereas encryption turns length 0 into a
    // whole block.
    ASSERT_EQ(ENCRYPT_LevelFiveDecrypt(in.data(), 0, out.data(), 0, &outLength, nullptr), 0);
    EXPECT_EQ(outLength, 0u);

    // A NULL key is the built-in one of the settings record.
    const ProtocolSettings s = ProtocolSettingsBuiltIn();
    // Two copies are needed because each encryption overwrites its own buffer. The text has 14
    // bytes, and the resize to 16 makes room for the padding.
    Bytes a = Text("command packet"), b = a, outA(16), outB(16), back(16);
    a.resize(16);
    b.resize(16);
    ASSERT_EQ(ENCRYPT_LevelFiveEncrypt(a.data(), 16, 14, outA.data(), 16, &outLength, nullptr), 0);
    ASSERT_EQ(ENCRYPT_LevelFiveEncrypt(b.data(), 16, 14, outB.data(), 16, &outLength, s.aesDefaultKey), 0);
    EXPECT_EQ(outA, outB);
    ASSERT_EQ(ENCRYPT_LevelFiveDecrypt(outA.data(), 16, back.data(), 16, &outLength, nullptr), 0);
    EXPECT_EQ(std::string(back.begin(), back.begin() + 14), "command packet");

    // Round counts 1 to 10 invert; others overrun the round constants and are refused.
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    for (int rounds : {0, 11, -1}) {
        Bytes buffer(16, 5), o(16, 9);
        outLength = 7;
        EXPECT_EQ(
            ENCRYPT_AesEcbEncryptRounds(buffer.data(), 16, 16, o.data(), 16, &outLength, key.data(), rounds),
            -1);
        // The refusal must come before any output: the bytes set to 9 are untouched.
        EXPECT_EQ(o, Bytes(16, 9));
        EXPECT_EQ(
            ENCRYPT_AesEcbDecryptRounds(buffer.data(), 16, o.data(), 16, &outLength, key.data(), rounds), -1);
    }
    Bytes previous;
    for (int rounds = 1; rounds <= 10; ++rounds) {
        // Built anew in each pass, as the call before left ciphertext in its buffer.
        Bytes buffer = Text("sixteen byte msg"), o(16), plain(16);
        ASSERT_EQ(
            ENCRYPT_AesEcbEncryptRounds(buffer.data(), 16, 16, o.data(), 16, &outLength, key.data(), rounds),
            0);
        ASSERT_EQ(ENCRYPT_AesEcbDecryptRounds(o.data(), 16, plain.data(), 16, &outLength, key.data(), rounds),
                  0);
        EXPECT_EQ(plain, Text("sixteen byte msg")) << rounds;
        // Differing from the count before shows that the number of rounds is really used; a fixed
        // count would still invert and pass the check above. In the first pass previous is empty,
        // so the comparison holds by itself.
        EXPECT_NE(o, previous);
        previous = o;
    }
}

TEST(Des, Fips46Examples) {
    struct Case {
        const char *key, *plain, *cipher;
    } cases[] = {
        {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
        {"0e329232ea6d0d73", "8787878787878787", "0000000000000000"},
    };
    for (const auto& c : cases) {
        cry::DesSchedule enc, dec;
        // The direction is fixed when the schedule is made: DesCryptBlock has no such argument, so
        // each direction needs its own schedule from the same key.
        cry::DesSetKey(&enc, FromHex(c.key).data(), cry::DesDirection::kEncrypt);
        cry::DesSetKey(&dec, FromHex(c.key).data(), cry::DesDirection::kDecrypt);
        std::uint8_t out[8], back[8];
        cry::DesCryptBlock(enc, FromHex(c.plain).data(), out);
        EXPECT_EQ(ToHex(out, 8), c.cipher);
        cry::DesCryptBlock(dec, out, back);
        EXPECT_EQ(ToHex(back, 8), c.plain);
    }
}

TEST(Des3, PaddingExchangesAndInverse) {
    // The filler 0xCC stands for old buffer content; the check of the padding below would show any
    // of it that was left.
    Bytes buffer(16, 0xCC), out(16, 0);
    std::copy_n("hello", 5, buffer.begin());
    std::uint32_t outLength = 5;
    ASSERT_EQ(ENCRYPT_Des3EcbEncryptGlobalKey(buffer.data(), 16, 5, out.data(), 16, &outLength), 0);
    EXPECT_EQ(outLength, 16u);
    EXPECT_EQ(ToHex(buffer), ToHex(Text("hello")) + std::string(22, '0'));  // plain text kept, padding zeroed

    // The login key's stated default.
    Bytes same = buffer, viaKey(16);
    const Bytes loginKey = FromHex("a7c41e9b05d3f2866b1e0c9d4a7f3e25");
    // Equal output shows that the call without a key argument uses this 16-byte key.
    ASSERT_EQ(ENCRYPT_Des3EcbEncrypt(same.data(), 16, 5, viaKey.data(), 16, &outLength, loginKey.data()), 0);
    EXPECT_EQ(viaKey, out);

    Bytes twenty(32), small(16);
    outLength = 5;
    // 20 bytes of text cannot fit an output of 16, and the length is set to 0 as with the AES
    // encryption.
    EXPECT_EQ(ENCRYPT_Des3EcbEncryptGlobalKey(twenty.data(), 32, 20, small.data(), 16, &outLength), -1);
    EXPECT_EQ(outLength, 0u);
    EXPECT_EQ(ENCRYPT_Des3EcbEncryptGlobalKey(twenty.data(), 32, -3, small.data(), 16, &outLength), -1);
    EXPECT_EQ(ENCRYPT_Des3EcbEncryptGlobalKey(nullptr, 32, 3, small.data(), 16, &outLength), -1);
    // A null key is an error here, while the AES calls above take it to mean the built-in key.
    EXPECT_EQ(ENCRYPT_Des3EcbEncrypt(twenty.data(), 32, 3, small.data(), 16, &outLength, nullptr), -1);

    // One changed byte reaches both 8-byte halves through the exchanges.
    Bytes changed = buffer, outChanged(16);
    changed[0] ^= 1;
    // The length is now 16, but the input differs from the first one in a single bit, because
    // buffer was already padded with zeros.
    ASSERT_EQ(ENCRYPT_Des3EcbEncryptGlobalKey(changed.data(), 16, 16, outChanged.data(), 16, &outLength), 0);
    EXPECT_NE(Bytes(out.begin(), out.begin() + 8), Bytes(outChanged.begin(), outChanged.begin() + 8));
    // The changed byte lies in the first half. Plain ECB would leave the second cipher block as it
    // was, so this inequality is what proves that the halves are mixed.
    EXPECT_NE(Bytes(out.begin() + 8, out.end()), Bytes(outChanged.begin() + 8, outChanged.end()));

    // The local decryption inverts an encryption under its key.
    const ProtocolSettings s = ProtocolSettingsBuiltIn();
    Bytes plain = Text("0123456789abcdefFEDCBA9876543210"), cipher(32), back(32);
    // The key is passed explicitly because the encryption for the local mode, tried below, does
    // not use the key of the local decryption.
    ASSERT_EQ(
        ENCRYPT_Des3EcbEncrypt(plain.data(), 32, 32, cipher.data(), 32, &outLength, s.des3LocalDecryptKey),
        0);
    ASSERT_EQ(ENCRYPT_Des3EcbDecryptLocalKey(cipher.data(), 32, back.data(), 32, &outLength), 0);
    EXPECT_EQ(back, plain);
    EXPECT_EQ(ENCRYPT_Des3EcbDecryptLocalKey(cipher.data(), 31, back.data(), 32, &outLength), -1);
    EXPECT_EQ(ENCRYPT_Des3EcbDecryptLocalKey(cipher.data(), 32, back.data(), 16, &outLength), -1);
    // Length 0 succeeds even with an output capacity of 0 and reports nothing written.
    ASSERT_EQ(ENCRYPT_Des3EcbDecryptLocalKey(cipher.data(), 0, back.data(), 0, &outLength), 0);
    EXPECT_EQ(outLength, 0u);
    // Mode 3 uses a key of its own.
    Bytes local = plain, viaLocal(32);
    ASSERT_EQ(ENCRYPT_Des3EcbEncryptLocalKey(local.data(), 32, 32, viaLocal.data(), 32, &outLength), 0);
    // The same text under the two keys gives different ciphertexts, so the local encryption and
    // the local decryption are not a pair that undo each other.
    EXPECT_NE(viaLocal, cipher);
}

TEST(HmacMd5, PadsAndLongKeys) {
    std::uint8_t mac[16];
    const std::string data = "what do ya want for nothing?";
    ENCRYPT_HmacMd5(reinterpret_cast<const std::uint8_t*>(data.data()), 28, Text("Jefe").data(), 4, mac);
    // The known answer of RFC 2202 for a key shorter than the digest; the 28 and the 4 are the
    // lengths of the text and the key.
    EXPECT_EQ(ToHex(mac, 16), "750c783e6ab0b503eaa86e310a5db738");

    // A key of 65 bytes or more is replaced by its digest; one of 64 is used as it is.
    Bytes key65(65, 0x61), key64(64, 0x61);
    std::uint8_t digest[16], a[16], viaDigest[16], b[16], c[16], d[16];
    Md5Context md5;
    Md5Init(&md5);
    Md5Update(&md5, key65.data(), key65.size());
    Md5Final(&md5, digest);
    ENCRYPT_HmacMd5(Text("msg").data(), 3, key65.data(), 65, a);
    ENCRYPT_HmacMd5(Text("msg").data(), 3, digest, 16, viaDigest);
    // MD5 works on 64-byte blocks, so a key of 65 bytes no longer fits one. Hashing it by hand and
    // passing the 16-byte digest must give the same MAC.
    EXPECT_EQ(ToHex(a, 16), ToHex(viaDigest, 16));
    ENCRYPT_HmacMd5(Text("msg").data(), 3, key64.data(), 64, b);
    Md5Init(&md5);
    Md5Update(&md5, key64.data(), key64.size());
    Md5Final(&md5, digest);
    ENCRYPT_HmacMd5(Text("msg").data(), 3, digest, 16, viaDigest);
    // The counterpart at the limit: if the code hashed keys from 64 bytes up, these two would be
    // equal.
    EXPECT_NE(ToHex(b, 16), ToHex(viaDigest, 16));

    ENCRYPT_HmacMd5WithPads(Text("msg").data(), 3, key64.data(), 64, c, 0x36, 0x5C);
    // Naming the standard pads 0x36 and 0x5C must match the plain call, which shows they are what
    // it uses before any change.
    EXPECT_EQ(ToHex(b, 16), ToHex(c, 16));
    // 0x1136 is cut to 0x36 and 0x225C to 0x5C, so the MAC stays the same as before.
    ENCRYPT_SetHmacPads(0x1136, 0x225C);  // the low bytes count
    ENCRYPT_HmacMd5(Text("msg").data(), 3, key64.data(), 64, d);
    EXPECT_EQ(ToHex(d, 16), ToHex(c, 16));
    // Other pads now apply to the plain call until they are set again, and it has to agree with
    // the call that names them.
    ENCRYPT_SetHmacPads(0x11, 0x22);
    ENCRYPT_HmacMd5(Text("msg").data(), 3, key64.data(), 64, d);
    ENCRYPT_HmacMd5WithPads(Text("msg").data(), 3, key64.data(), 64, c, 0x11, 0x22);
    EXPECT_EQ(ToHex(d, 16), ToHex(c, 16));
    // The pads are kept between calls and shared by the whole process, so the standard values must
    // be put back or later HMAC calls would give other results.
    ENCRYPT_SetHmacPads(0x36, 0x5C);
}

}  // namespace
