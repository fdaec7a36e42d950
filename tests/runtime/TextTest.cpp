/*
 * Checks the exact results of the runtime's text helpers: integer to text, text to integer, and C
 * string operations. The conversions run from tables of input and expected result, and the loops
 * stream the input into the message so a failing row can be found. Parsing is judged on two
 * results, the value and how far the end pointer moved. The string checks work on small buffers
 * and compare raw bytes or pointer offsets, so stray writes and off-by-one positions show up.
 */
#include <zrt/ZrtText.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Text, IntegerToText) {
    // Base 2 needs up to 32 digits and a terminator, 33 bytes, which fits here. Radix 16 prints
    // the bit pattern of a negative value (-1 gives ffffffff), while radix 10 prints a sign.
    char buffer[40];
    struct {
        std::int32_t value;
        int radix;
        const char* text;
    } const cases[] = {
        {255, 16, "ff"},
        {-42, 10, "-42"},
        {0, 2, "0"},
        {-2147483647 - 1, 10, "-2147483648"},
        {2147483647, 36, "zik0zj"},
        {-1, 16, "ffffffff"},
        {5, 2, "101"},
    };
    for (const auto& c : cases) {
        // Fatal on failure, because a refused call may leave nothing readable in the buffer for
        // the next check.
        ASSERT_EQ(ZRT_Itoa(buffer, c.value, c.radix), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value << " radix " << c.radix;
    }
    // Radix 36 works in the table, so 1 and 37 are the first values outside the accepted range 2
    // to 36.
    EXPECT_EQ(ZRT_Itoa(buffer, 1, 1), nullptr);
    EXPECT_EQ(ZRT_Itoa(buffer, 1, 37), nullptr);
    EXPECT_EQ(ZRT_Itoa(nullptr, 1, 10), nullptr);
    EXPECT_STREQ(ZRT_Ltoa(buffer, -7, 10), "-7");
}

// Radix 0 picks the base from the prefix: 0x1A is 1*16+10 = 26, and 0755 is 7*64+5*8+5 = 493. A
// value out of range is clamped, but its remaining digits are still consumed. With no usable
// digit, or with radix 17, the result is 0 and nothing is consumed.
TEST(Text, TextToIntegerAcceptsAndClampsExactly) {
    struct {
        const char* text;
        int radix;
        std::int32_t value;
        int used;  // characters consumed
    } const cases[] = {
        {"-0x1A", 0, -26, 5},
        {"  \t-0x1A", 0, -26, 8},
        {"0755", 0, 493, 4},
        {"19", 0, 19, 2},
        {"12a", 10, 12, 2},
        {"18", 8, 1, 1},
        {"2147483647", 10, 2147483647, 10},
        {"2147483648", 10, 0x7FFFFFFF, 10},
        {"-2147483648", 10, -2147483647 - 1, 11},
        {"-2147483649", 10, -2147483647 - 1, 11},
        {"5000000000", 10, 0x7FFFFFFF, 10},  // wraps to 705032704 in plain 32-bit arithmetic
        {"-5000000000", 10, -2147483647 - 1, 11},
        {"99999999999999999999x", 10, 0x7FFFFFFF, 20},
        {"ffffffff", 16, 0x7FFFFFFF, 8},
        {"7fffffff", 16, 0x7FFFFFFF, 8},
        {"+z", 10, 0, 0},
        {"", 10, 0, 0},
        {"0x", 16, 0, 0},
        {"12", 17, 0, 0},
    };
    for (const auto& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(ZRT_StrToInt(c.text, &end, c.radix), c.value) << c.text;
        // Needs the end pointer to be set on failed parses too, since a null left in it would
        // spoil the subtraction.
        EXPECT_EQ(end - c.text, c.used) << c.text;
    }
    EXPECT_EQ(ZRT_Atoi("-17"), -17);

    // The 64-bit parser answers -1 when out of range instead of clamping. 18446744073709551616 is
    // 2^64, which would wrap to 0 if overflow went unnoticed.
    struct {
        const char* text;
        std::int64_t value;
    } const wide[] = {
        {"9223372036854775807", INT64_MAX}, {"9223372036854775808", -1},  {"-9223372036854775808", INT64_MIN},
        {"-9223372036854775809", -1},       {"18446744073709551616", -1}, {"5000000000", 5000000000LL},
    };
    for (const auto& c : wide) EXPECT_EQ(ZRT_Atoi64(c.text), c.value) << c.text;
    const char* end = nullptr;
    EXPECT_EQ(ZRT_StrToInt64("0x7fffffffffffffff", &end, 0), INT64_MAX);
    EXPECT_EQ(*end, '\0');
}

TEST(Text, Strings) {
    char buffer[8];
    // The filler shows which bytes are written: a count of 5 gives two letters and three zeros,
    // and the last three bytes stay z.
    std::memset(buffer, 'z', sizeof buffer);
    ZRT_Strncpy(buffer, "ab", 5);
    EXPECT_EQ(std::memcmp(buffer, "ab\0\0\0zzz", 8), 0);
    std::memset(buffer, 'z', sizeof buffer);
    ZRT_Strncpy(buffer, "ab", 2);
    EXPECT_EQ(std::memcmp(buffer, "abzzzzzz", 8), 0) << "no terminator";
    ZRT_Strncpy(buffer, "q", 0);
    EXPECT_EQ(buffer[0], 'a');

    char* dup = ZRT_Strndup("abcdef", 3);
    ASSERT_NE(dup, nullptr);
    EXPECT_STREQ(dup, "abc");
    // The copy belongs to the caller and is released with the array form of delete.
    delete[] dup;

    const char* hello = "Hello World";
    EXPECT_EQ(ZRT_Strcasestr(hello, "WORLD"), hello + 6);
    EXPECT_EQ(ZRT_Strcasestr(hello, ""), hello);
    EXPECT_EQ(ZRT_Strcasestr(hello, "worlds"), nullptr);
    EXPECT_LT(ZRT_Strcmp("a", "b"), 0);
    EXPECT_GT(ZRT_Strcmp("\xff", "a"), 0) << "bytes compare unsigned";
    EXPECT_EQ(ZRT_Strncasecmp("ABC", "abd", 2), 0);
    EXPECT_NE(ZRT_Strncasecmp("ABC", "abd", 3), 0);
    EXPECT_EQ(ZRT_Strncasecmp("ABC", "xyz", 0), 0);
    EXPECT_EQ(ZRT_Strcasecmp("MiXeD", "mixed"), 0);
    EXPECT_EQ(ZRT_Strncmp("abc", "abd", 2), 0);
    EXPECT_EQ(ZRT_Strchr(hello, 'W'), hello + 6);
    // Differs from the standard strchr, which would return the address of the terminator.
    EXPECT_EQ(ZRT_Strchr(hello, 0), nullptr);
    EXPECT_EQ(ZRT_Strstr(hello, "lo"), hello + 3);
    EXPECT_EQ(ZRT_CStrCmp("b", "a"), 1);
    EXPECT_EQ(ZRT_CStrRChr(hello, 'o'), hello + 7);
    char joined[16] = "ab";
    EXPECT_STREQ(ZRT_CStrCat(joined, "cd"), "abcd");
}
