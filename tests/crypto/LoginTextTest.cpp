// Base64 of the login, the key loader, the legacy password hash and the field scrambler.
#include <qorcrypt/Base64.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "TestHex.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The test's own encoder, without line breaks, so that fixtures do not come from the library.
std::string PlainBase64(const Bytes& in) {
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        std::uint32_t v = std::uint32_t{in[i]} << 16;
        if (i + 1 < in.size()) v |= std::uint32_t{in[i + 1]} << 8;
        if (i + 2 < in.size()) v |= in[i + 2];
        s += a[(v >> 18) & 63];
        s += a[(v >> 12) & 63];
        s += i + 1 < in.size() ? a[(v >> 6) & 63] : '=';
        s += i + 2 < in.size() ? a[v & 63] : '=';
    }
    return s;
}

std::string Encode(const Bytes& in) {
    std::string out(
        static_cast<std::size_t>(ENCRYPT_Base64EncodedLength(static_cast<std::int32_t>(in.size()))), '?');
    int n = ENCRYPT_Base64Encode(in.data(), static_cast<std::int32_t>(in.size()), out.data());
    EXPECT_EQ(n, static_cast<int>(out.size()));
    return out;
}

TEST(Base64, EncodeBreaksLinesAfter80) {
    Bytes data(61);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 1);
    const std::string plain = PlainBase64(data);
    EXPECT_EQ(Encode(Bytes(data.begin(), data.begin() + 57)), plain.substr(0, 76));
    EXPECT_EQ(Encode(Bytes(data.begin(), data.begin() + 60)), plain.substr(0, 80) + "\r\n");
    std::string sixtyOne = Encode(data);
    EXPECT_EQ(sixtyOne.size(), 86u);
    EXPECT_EQ(sixtyOne, plain.substr(0, 80) + "\r\n" + plain.substr(80));
    EXPECT_EQ(Encode({'a', 'b', 'c'}), "YWJj");
    EXPECT_EQ(ENCRYPT_Base64Encode(data.data(), 0, sixtyOne.data()), -1);
    EXPECT_EQ(ENCRYPT_Base64Encode(nullptr, 3, sixtyOne.data()), -1);
}

TEST(Base64, DecodeWithinLengthAndCapacity) {
    struct Case {
        std::string text;
        const char* hex;
    } cases[] = {
        {"QQ==", "41"},     {"YWJj\r\nZGVm", "616263646566"}, {"YWJjZA==\r\n", "61626364"},
        {"YW*j", "616023"},  // a bad character counts as 0
        {"YWI", "6162"},     // a group cut short ends where the text does
    };
    for (const auto& c : cases) {
        std::vector<char> text(c.text.begin(), c.text.end());  // no terminator to read past
        std::uint8_t out[16];
        std::memset(out, 0xFF, sizeof(out));
        int n = ENCRYPT_Base64Decode(text.data(), out, static_cast<std::int32_t>(text.size()), sizeof(out));
        ASSERT_GE(n, 0) << c.text;
        EXPECT_EQ(ToHex(out, static_cast<std::size_t>(n)), c.hex) << c.text;
        EXPECT_EQ(out[n], 0);
    }
    std::uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_EQ(ENCRYPT_Base64Decode("YWJj", out, 4, 4), 3);  // three bytes and the zero
    EXPECT_EQ(ENCRYPT_Base64Decode("YWJj", out, 4, 3), -1);
    EXPECT_EQ(ENCRYPT_Base64Decode("YWJj", out, 0, 4), -1);
    EXPECT_EQ(ENCRYPT_Base64Decode("YWJj", out, -5, 4), 0);
    EXPECT_EQ(out[0], 0);
}

TEST(Base64, CoreEndsAtBadCharacterWhenAsked) {
    std::uint8_t out[8];
    const std::string text = "YWJjZA=junk";
    EXPECT_EQ(Base64Decode({text.data(), text.size()}, {out, sizeof(out)}, Base64BadChar::kEndsText), 4);
    EXPECT_EQ(ToHex(out, 4), "61626364");
    char enc[8];
    const std::uint8_t in[5] = {'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(Base64Encode({in, 5}, {enc, 7}, Base64Lines::kNone), kBase64NoRoom);
    EXPECT_EQ(Base64Encode({in, 5}, {enc, 8}, Base64Lines::kNone), 8);
    EXPECT_EQ(std::string(enc, 8), "YWJjZGU=");
}

// A key blob as a key server would make it: D holds the key at 1, a decimal stamp at 17 and
// the pads at 29 and 30; its Base64 text is scrambled into words.
Bytes MakeBlob(const Bytes& key, std::int64_t stamp, std::uint8_t inner, std::uint8_t outer) {
    Bytes d(33, 0x20);
    std::copy(key.begin(), key.end(), d.begin() + 1);
    std::string digits = std::to_string(stamp);
    std::copy(digits.begin(), digits.end(), d.begin() + 17);
    d[29] = inner;
    d[30] = outer;
    std::string text = PlainBase64(d);
    text.resize((text.size() + 3) / 4 * 4, '\0');
    Bytes blob(128, 0);
    for (std::size_t i = 0; i < text.size() / 4; ++i) {
        std::uint32_t unit = 0;
        for (int k = 3; k >= 0; --k) unit = (unit << 8) | static_cast<std::uint8_t>(text[4 * i + k]);
        std::uint32_t salt = 0x9E370000u + static_cast<std::uint32_t>(i * 977 + 1);
        std::uint32_t word = unit + (salt & 0xFFFF) + static_cast<std::uint32_t>(i);
        for (int k = 0; k < 4; ++k) {
            blob[8 * i + k] = static_cast<std::uint8_t>(salt >> (8 * k));
            blob[8 * i + 4 + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
    return blob;
}

Bytes EncryptGlobal() {
    Bytes buffer(16, 0x42), out(16);
    std::uint32_t n = 0;
    EXPECT_EQ(ENCRYPT_Des3EcbEncryptGlobalKey(buffer.data(), 16, 16, out.data(), 16, &n), 0);
    return out;
}

TEST(LoginKeyLoader, ReplacesKeyAndPadsOnlyWhenFresh) {
    const Bytes newKey = FromHex("00112233445566778899aabbccddeeff");
    const Bytes builtIn = EncryptGlobal();
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));

    EXPECT_EQ(ENCRYPT_LoadLoginKeys(MakeBlob(newKey, now, 1, 2).data(), 127), -1);
    EXPECT_EQ(ENCRYPT_LoadLoginKeys(nullptr, 128), -1);
    EXPECT_EQ(ENCRYPT_LoadLoginKeys(MakeBlob(newKey, now - 61, 1, 2).data(), 128), -1);
    EXPECT_EQ(EncryptGlobal(), builtIn);

    ASSERT_EQ(ENCRYPT_LoadLoginKeys(MakeBlob(newKey, now + 3600, 0x11, 0x22).data(), 128), 0);
    Bytes buffer(16, 0x42), expected(16);
    std::uint32_t n = 0;
    ASSERT_EQ(ENCRYPT_Des3EcbEncrypt(buffer.data(), 16, 16, expected.data(), 16, &n, newKey.data()), 0);
    EXPECT_EQ(EncryptGlobal(), expected);
    const ProtocolSettings s = ProtocolSettingsGet();
    EXPECT_EQ(s.hmacInnerPad, 0x11);
    EXPECT_EQ(s.hmacOuterPad, 0x22);

    const ProtocolSettings original = ProtocolSettingsBuiltIn();
    ASSERT_EQ(
        ENCRYPT_LoadLoginKeys(
            MakeBlob(Bytes(original.loginCipherKey, original.loginCipherKey + 16), now, 0x36, 0x5C).data(),
            128),
        0);
    EXPECT_EQ(EncryptGlobal(), builtIn);
}

// "%u" of the value through the digit map of the settings.
std::string Substituted(std::uint32_t value) {
    const ProtocolSettings s = ProtocolSettingsBuiltIn();
    std::string text = std::to_string(value);
    for (char& c : text) c = s.legacyDigitMap[c - '0'];
    return text;
}

TEST(LegacyHash, SignedBytesAndWrappingSums) {
    const std::uint32_t m = ProtocolSettingsBuiltIn().legacyHashMultiplier;
    char out[11];
    const std::uint8_t a[] = {0x41};
    ASSERT_EQ(ENCRYPT_LegacyPasswordHash(a, out, 1), 0);
    EXPECT_EQ(out, Substituted(((65u * 1u) ^ 1u) * m));

    // 0x80 and 0xFF count as -128 and -1.
    const std::uint8_t high[] = {'x', 0x80, 0xFF};
    std::uint32_t s = ((120u * 1u) ^ 1u) + ((static_cast<std::uint32_t>(-128) * 2u) ^ 2u) +
                      ((static_cast<std::uint32_t>(-1) * 3u) ^ 3u);
    ASSERT_EQ(ENCRYPT_LegacyPasswordHash(high, out, 3), 0);
    EXPECT_EQ(out, Substituted(s * m));
    ASSERT_EQ(ENCRYPT_LegacyPasswordHashWithFactor(high, out, 3, 7), 0);
    EXPECT_EQ(out, Substituted(s * 7u));

    out[0] = 'z';
    EXPECT_EQ(ENCRYPT_LegacyPasswordHash(a, out, 0), -1);
    EXPECT_STREQ(out, "");
}

TEST(Scrambler, WholeWordsOnlyAndSelfInverse) {
    const std::uint32_t k = ProtocolSettingsBuiltIn().scrambleConstant;
    Bytes buffer(18);
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<std::uint8_t>(i);
    const Bytes original = buffer;
    EXPECT_EQ(ENCRYPT_XorScramble32(buffer.data(), 18), buffer.data() + 16);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(buffer[i], original[i] ^ static_cast<std::uint8_t>(k >> (8 * (i % 4))));
    EXPECT_EQ(buffer[16], 16);
    EXPECT_EQ(buffer[17], 17);
    ENCRYPT_XorScramble32(buffer.data(), 18);
    EXPECT_EQ(buffer, original);
    EXPECT_EQ(ENCRYPT_XorScramble32(buffer.data(), 3), buffer.data());
    EXPECT_EQ(buffer, original);
}

}  // namespace
