#include <TextCodings.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(TextCodings, Base64EncodeAllocatesTheTextAndItsRoom) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {{"abc", "YWJj"},
                 {"ab", "YWI="},
                 {"a", "YQ=="},
                 {"foobar", "Zm9vYmFy"},
                 {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="}};
    for (const auto& c : cases) {
        char* text = Base64EncodeAlloc(static_cast<std::uint32_t>(c.in.size()),
                                       reinterpret_cast<const std::uint8_t*>(c.in.data()));
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.out);
        std::free(text);
    }
    // Length 0 takes the data as a text.
    char* text = Base64EncodeAlloc(0, reinterpret_cast<const std::uint8_t*>("ab"));
    EXPECT_STREQ(text, "YWI=");
    std::free(text);
    text = Base64EncodeAlloc(0, reinterpret_cast<const std::uint8_t*>(""));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    std::free(text);
    EXPECT_EQ(Base64EncodeAlloc(3, nullptr), nullptr);
}

TEST(TextCodings, Base64DecodeSkipsForeignCharactersAndFillsShortGroups) {
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"YWJj", "abc"},
        {"YW\r\nI=", "ab"},
        {"Y Q = =", "a"},
        {"Zm9v*YmFy", "foobar"},
        {"YQ", std::string("a\0\0", 3)},  // the missing two count as 'A'
        {"", ""},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 16> out{};
        const std::int32_t n = Base64DecodeFiltered(out, c.text);
        ASSERT_EQ(n, static_cast<std::int32_t>(c.bytes.size())) << c.text;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()), c.bytes.size()), c.bytes) << c.text;
    }
    std::array<std::uint8_t, 16> out{};
    EXPECT_EQ(Base64DecodeFiltered(out, nullptr), 0);
    std::array<std::uint8_t, 2> small{};
    EXPECT_EQ(Base64DecodeFiltered(small, "YWJj"), -1);
    EXPECT_EQ(small[0], 'a');
    EXPECT_EQ(small[1], 'b');

    EXPECT_TRUE(IsBase64Char('='));
    EXPECT_FALSE(IsBase64Char('-'));
    EXPECT_EQ(Base64DecodeChar('/'), 63);
    EXPECT_EQ(Base64DecodeChar('='), 63);
    EXPECT_EQ(Base64DecodeChar('9'), 61);
}

TEST(TextCodings, Sha256HexIsLowercaseText) {
    char out[65];
    EXPECT_EQ(Sha256Hex(nullptr, 0, out), out);
    EXPECT_STREQ(out, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const std::string long56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(Sha256Hex(reinterpret_cast<const std::uint8_t*>(long56.data()), 56, out), out);
    EXPECT_STREQ(out, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256Hex(reinterpret_cast<const std::uint8_t*>("a"), -1, out), nullptr);
    EXPECT_EQ(Sha256Hex(reinterpret_cast<const std::uint8_t*>("a"), 1, nullptr), nullptr);
}

}  // namespace
