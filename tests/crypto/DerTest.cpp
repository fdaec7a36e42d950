#include "Der.h"

#include "MpiTestSupport.h"
#include "TestHex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Region {
    std::vector<std::uint8_t> bytes;
    const std::uint8_t* cursor;
    const std::uint8_t* end;
    explicit Region(std::string_view hex)
        : bytes(FromHex(hex)), cursor(bytes.data()), end(bytes.data() + bytes.size()) {}
    std::size_t Offset() const { return static_cast<std::size_t>(cursor - bytes.data()); }
};

std::string Repeat(std::string_view unit, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += unit;
    return out;
}

TEST(DerRead, Lengths) {
    struct {
        std::string hex;
        int rc;
        std::uint32_t length;
        std::size_t offset;  // cursor after the call
    } cases[] = {
        {"05" + Repeat("00", 5), 0, 5, 1},
        {"8200FF" + Repeat("00", 255), 0, 255, 3},
        {"820100" + Repeat("00", 256), 0, 256, 3},
        {"820100" + Repeat("00", 255), DER_ERR_OUT_OF_DATA, 0, 3},
        {"81", DER_ERR_OUT_OF_DATA, 0, 0},
        {"80", DER_ERR_INVALID_LENGTH, 0, 0},
        {"85", DER_ERR_INVALID_LENGTH, 0, 0},
        {"8400000001"
         "00",
         0, 1, 5},
        {"84FFFFFFFF"
         "00",
         DER_ERR_OUT_OF_DATA, 0, 5},
        {"", DER_ERR_OUT_OF_DATA, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex.substr(0, 12));
        Region r(c.hex);
        std::uint32_t length = 0;
        EXPECT_EQ(DerReadLength(&r.cursor, r.end, &length), c.rc);
        if (c.rc == 0) {
            EXPECT_EQ(length, c.length);
        }
        EXPECT_EQ(r.Offset(), c.offset);
    }
}

TEST(DerRead, TagsLeaveTheCursorOnFailure) {
    Region empty("");
    std::uint32_t length;
    EXPECT_EQ(DerReadTag(&empty.cursor, empty.end, &length, kDerTagInteger), DER_ERR_OUT_OF_DATA);
    Region wrong("0401AA");
    EXPECT_EQ(DerReadTag(&wrong.cursor, wrong.end, &length, kDerTagInteger), DER_ERR_UNEXPECTED_TAG);
    EXPECT_EQ(wrong.Offset(), 0u);
    ASSERT_EQ(DerReadTag(&wrong.cursor, wrong.end, &length, kDerTagOctetString), 0);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(wrong.Offset(), 2u);
}

TEST(DerRead, SmallIntegersAndBooleans) {
    struct {
        const char* hex;
        int rc;
        std::int32_t value;
    } ints[] = {
        {"020100", 0, 0},
        {"02047FFFFFFF", 0, 2147483647},
        {"020180", DER_ERR_INVALID_LENGTH, 0},
        {"02050000000001", DER_ERR_INVALID_LENGTH, 0},
        {"0200", DER_ERR_INVALID_LENGTH, 0},  // empty: nothing to read, not even a sign byte
        {"0200"
         "05",
         DER_ERR_INVALID_LENGTH, 0},
        {"0203FFFF", DER_ERR_OUT_OF_DATA, 0},
    };
    for (const auto& c : ints) {
        Region r(c.hex);
        std::int32_t value = -1;
        EXPECT_EQ(DerReadInt(&r.cursor, r.end, &value), c.rc) << c.hex;
        if (c.rc == 0) {
            EXPECT_EQ(value, c.value) << c.hex;
        }
    }
    std::int32_t flag = -1;
    Region t("0101FF");
    ASSERT_EQ(DerReadBool(&t.cursor, t.end, &flag), 0);
    EXPECT_EQ(flag, 1);
    Region f("010100");
    ASSERT_EQ(DerReadBool(&f.cursor, f.end, &flag), 0);
    EXPECT_EQ(flag, 0);
    Region two("01020000");
    EXPECT_EQ(DerReadBool(&two.cursor, two.end, &flag), DER_ERR_INVALID_LENGTH);
}

TEST(DerRead, BigNumbers) {
    Region r("020A 00FF0102030405060708 0201 05");
    CRY_MPI x;
    MpiInit(&x);
    ASSERT_EQ(DerReadBigNum(&r.cursor, r.end, &x), 0);
    EXPECT_EQ(MpiToHex(x), "FF0102030405060708");
    ASSERT_EQ(DerReadBigNum(&r.cursor, r.end, &x), 0);
    EXPECT_EQ(MpiCmpInt(&x, 5), 0);
    EXPECT_EQ(r.cursor, r.end);
    EXPECT_EQ(DerReadBigNum(&r.cursor, r.end, &x), DER_ERR_OUT_OF_DATA);
    // More content bytes than a record holds.
    Region big("028202" + std::string(1100, '1'));
    EXPECT_EQ(DerReadBigNum(&big.cursor, big.end, &x), MPI_ERR_CAPACITY);
}

TEST(DerRead, BitStrings) {
    DerBitString bits{};
    Region ok("0303 06 A5C0");
    ASSERT_EQ(DerReadBitString(&ok.cursor, ok.end, &bits), 0);
    EXPECT_EQ(bits.length, 2u);
    EXPECT_EQ(bits.unusedBits, 6u);
    EXPECT_EQ(bits.data[0], 0xA5);
    Region trailing("0302 00 A5 FF");
    EXPECT_EQ(DerReadBitString(&trailing.cursor, trailing.end, &bits), DER_ERR_LENGTH_MISMATCH);
    Region unused("0302 08 A5");
    EXPECT_EQ(DerReadBitString(&unused.cursor, unused.end, &bits), DER_ERR_INVALID_LENGTH);
    Region empty("0300");
    EXPECT_EQ(DerReadBitString(&empty.cursor, empty.end, &bits), DER_ERR_OUT_OF_DATA);

    std::uint32_t length = 0;
    Region plain("0303 00 3082");
    ASSERT_EQ(DerReadBitStringNull(&plain.cursor, plain.end, &length), 0);
    EXPECT_EQ(length, 2u);
    EXPECT_EQ(plain.Offset(), 3u);
    for (const char* hex : {"0301 00", "0300", "0302 01 FF"}) {
        Region r(hex);
        EXPECT_EQ(DerReadBitStringNull(&r.cursor, r.end, &length), DER_ERR_INVALID_DATA) << hex;
    }
}

TEST(DerRead, AlgorithmIdentifiers) {
    DerItem algorithm{}, params{};
    Region bare("3005 0603 2B0E03");
    ASSERT_EQ(DerReadAlgorithm(&bare.cursor, bare.end, &algorithm, &params), 0);
    EXPECT_EQ(algorithm.tag, kDerTagOid);
    EXPECT_EQ(algorithm.length, 3u);
    EXPECT_EQ(params.tag, 0u);
    EXPECT_EQ(params.data, nullptr);

    Region withNull("3007 0603 2B0E03 0500");
    EXPECT_EQ(DerReadAlgorithmNull(&withNull.cursor, withNull.end, &algorithm), 0);
    Region withOther("3008 0603 2B0E03 0401AA");
    EXPECT_EQ(DerReadAlgorithmNull(&withOther.cursor, withOther.end, &algorithm), DER_ERR_INVALID_DATA);
    Region withParams("3008 0603 2B0E03 0401AA");
    ASSERT_EQ(DerReadAlgorithm(&withParams.cursor, withParams.end, &algorithm, &params), 0);
    EXPECT_EQ(params.tag, kDerTagOctetString);
    EXPECT_EQ(params.length, 1u);
    EXPECT_EQ(params.data[0], 0xAA);
    // The parameters run past the SEQUENCE, or leave bytes inside it.
    Region past("3007 0603 2B0E03 0402AA BB");
    EXPECT_EQ(DerReadAlgorithm(&past.cursor, past.end, &algorithm, &params), DER_ERR_OUT_OF_DATA);
    Region inside("3009 0603 2B0E03 0500 0000");
    EXPECT_EQ(DerReadAlgorithm(&inside.cursor, inside.end, &algorithm, &params), DER_ERR_LENGTH_MISMATCH);
    Region notOid("3003 0201 01");
    EXPECT_EQ(DerReadAlgorithm(&notOid.cursor, notOid.end, &algorithm, &params), DER_ERR_UNEXPECTED_TAG);
}

TEST(DerWrite, BackwardsIntoABoundedBuffer) {
    std::uint8_t buffer[300];
    std::uint8_t* p = buffer + sizeof buffer;
    CRY_MPI x = MpiFromHex("80FF");
    ASSERT_EQ(DerWriteMpi(&p, buffer, &x), 5);
    ASSERT_EQ(DerWriteInt(&p, buffer, 0x85), 4);
    ASSERT_EQ(DerWriteInt(&p, buffer, 0), 3);
    std::vector<std::uint8_t> body(200, 0x11);
    ASSERT_EQ(DerWriteOctetString(&p, buffer, body.data(), body.size()), 203);
    const int total = 5 + 4 + 3 + 203;
    ASSERT_EQ(DerWriteHeader(&p, buffer, total, kDerTagSequence), 3);  // 0x30 0x81 0xD7
    EXPECT_EQ(ToHex(p, 12),
              "3081d7"
              "0481c8"
              "111111111111");
    EXPECT_EQ(ToHex(p + 3 + 203, 12),
              "020100"
              "0202"
              "0085"
              "0203"
              "0080ff");

    std::uint8_t tiny[4];
    std::uint8_t* q = tiny + sizeof tiny;
    EXPECT_EQ(DerWriteMpi(&q, tiny, &x), DER_ERR_BUFFER_TOO_SMALL);
    q = tiny + sizeof tiny;
    EXPECT_EQ(DerWriteLength(&q, tiny, 0x10000), DER_ERR_BUFFER_TOO_SMALL);
    ASSERT_EQ(DerWriteLength(&q, tiny, 300), 3);
    EXPECT_EQ(ToHex(q, 3), "82012c");
    const std::uint8_t sha1[] = {0x2B, 0x0E, 0x03, 0x02, 0x1A};
    std::uint8_t id[16];
    std::uint8_t* r = id + sizeof id;
    ASSERT_EQ(DerWriteAlgorithmId(&r, id, sha1, sizeof sha1, 0), 11);
    EXPECT_EQ(ToHex(r, 11),
              "3009"
              "06052b0e03021a"
              "0500");
}

}  // namespace
