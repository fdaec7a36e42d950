#include <zrt/ZrtBytes.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using zrt::CZrtByteReader;
using zrt::CZrtByteWriter;

namespace {
const std::array<std::uint8_t, 8> kBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
}

TEST(ByteReader, ReadsEachWidthInBothOrders) {
    struct Case {
        const char* name;
        std::uint64_t (*read)(CZrtByteReader&);
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"u8",
         [](CZrtByteReader& r) {
             std::uint8_t v;
             r.U8(v);
             return std::uint64_t{v};
         },
         0x01},
        {"u16be",
         [](CZrtByteReader& r) {
             std::uint16_t v;
             r.U16Be(v);
             return std::uint64_t{v};
         },
         0x0102},
        {"u16le",
         [](CZrtByteReader& r) {
             std::uint16_t v;
             r.U16Le(v);
             return std::uint64_t{v};
         },
         0x0201},
        {"u32be",
         [](CZrtByteReader& r) {
             std::uint32_t v;
             r.U32Be(v);
             return std::uint64_t{v};
         },
         0x01020304},
        {"u32le",
         [](CZrtByteReader& r) {
             std::uint32_t v;
             r.U32Le(v);
             return std::uint64_t{v};
         },
         0x04030201},
        {"u64be",
         [](CZrtByteReader& r) {
             std::uint64_t v;
             r.U64Be(v);
             return v;
         },
         0x0102030405060708ull},
        {"u64le",
         [](CZrtByteReader& r) {
             std::uint64_t v;
             r.U64Le(v);
             return v;
         },
         0x0807060504030201ull},
    };
    for (const Case& c : cases) {
        CZrtByteReader reader{zrt::ByteSpan(kBytes)};
        EXPECT_EQ(c.read(reader), c.expected) << c.name;
        EXPECT_TRUE(reader.Ok()) << c.name;
    }
}

TEST(ByteReader, ShortReadFailsYieldsZeroAndStaysFailed) {
    CZrtByteReader reader{zrt::ByteSpan(kBytes).first(5)};
    std::uint32_t word = 0;
    EXPECT_TRUE(reader.U32Be(word));
    EXPECT_EQ(reader.Remaining(), 1u);

    std::uint16_t half = 0xFFFF;
    EXPECT_FALSE(reader.U16Be(half)) << "one byte left, two wanted";
    EXPECT_EQ(half, 0);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Offset(), 4u) << "a failed read consumes nothing";

    std::uint8_t byte = 0xFF;
    EXPECT_FALSE(reader.U8(byte)) << "a byte is left, but the reader has failed";
    EXPECT_EQ(byte, 0);
}

TEST(ByteReader, LengthsFromTheWireCannotWrapTheBound) {
    // A length word near 2^32 or 2^64 must not wrap offset + length back into range.
    const std::uint64_t lengths[] = {9, 0xFFFFFFFFull, 0xFFFFFFFFFFFFFFFFull, 0xFFFFFFFFFFFFFFFCull};
    for (std::uint64_t length : lengths) {
        CZrtByteReader reader{zrt::ByteSpan(kBytes)};
        reader.Skip(4);
        zrt::ByteSpan view;
        EXPECT_FALSE(reader.Take(length, view)) << length;
        EXPECT_TRUE(view.empty());
        CZrtByteReader skipper{zrt::ByteSpan(kBytes)};
        skipper.Skip(4);
        EXPECT_FALSE(skipper.Skip(length)) << length;
    }
    EXPECT_TRUE(zrt::RangeFits(8, 0, 8));
    EXPECT_FALSE(zrt::RangeFits(9, 0, 8));
    EXPECT_FALSE(zrt::RangeFits(4, 0xFFFFFFFFFFFFFFFFull, 8));
}

TEST(ByteReader, TakeViewsWithoutCopyAndBytesCopies) {
    CZrtByteReader reader{zrt::ByteSpan(kBytes)};
    zrt::ByteSpan view;
    ASSERT_TRUE(reader.Take(3, view));
    EXPECT_EQ(view.data(), kBytes.data()) << "a view, not a copy";
    std::array<std::uint8_t, 4> out{};
    ASSERT_TRUE(reader.Bytes(out));
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{4, 5, 6, 7}));
    EXPECT_EQ(reader.Rest().size(), 1u);

    std::array<std::uint8_t, 2> tooMany = {9, 9};
    EXPECT_FALSE(reader.Bytes(tooMany));
    EXPECT_EQ(tooMany, (std::array<std::uint8_t, 2>{0, 0})) << "a failed copy leaves zeros";
}

TEST(ByteReader, SeekStaysInsideAndNullDataIsEmpty) {
    CZrtByteReader reader{zrt::ByteSpan(kBytes)};
    EXPECT_TRUE(reader.Seek(8));
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_FALSE(reader.Seek(9));

    CZrtByteReader none(nullptr, 100);
    std::uint8_t v = 1;
    EXPECT_EQ(none.Size(), 0u) << "a null pointer never claims its size";
    EXPECT_FALSE(none.U8(v));
}

TEST(ByteWriter, WritesHandBytesAndRefusesToOverrun) {
    std::array<std::uint8_t, 16> out{};
    CZrtByteWriter writer{zrt::MutableByteSpan(out)};
    EXPECT_TRUE(writer.U32Be(0));  // length, patched below
    EXPECT_TRUE(writer.U16Le(0x0201));
    EXPECT_TRUE(writer.U8(0xAA));
    EXPECT_TRUE(writer.Zeros(1));
    EXPECT_TRUE(writer.U32Le(0x07060504));
    const std::uint8_t tail[] = {0xB0, 0xB1, 0xB2};
    EXPECT_TRUE(writer.Bytes(tail));
    EXPECT_TRUE(writer.PatchU32Be(0, static_cast<std::uint32_t>(writer.Offset())));
    const std::vector<std::uint8_t> expected = {0,    0,    0,    15,   0x01, 0x02, 0xAA, 0x00,
                                                0x04, 0x05, 0x06, 0x07, 0xB0, 0xB1, 0xB2};
    EXPECT_EQ(std::vector<std::uint8_t>(writer.Written().begin(), writer.Written().end()), expected);

    EXPECT_FALSE(writer.U16Be(0xFFFF)) << "one byte of room";
    EXPECT_EQ(out[15], 0) << "a failed write writes nothing";
    EXPECT_FALSE(writer.U8(1)) << "the writer stays failed";
    EXPECT_FALSE(writer.Ok());
}

TEST(ByteWriter, PatchOnlyWithinWhatWasWritten) {
    std::array<std::uint8_t, 8> out{};
    CZrtByteWriter writer{zrt::MutableByteSpan(out)};
    writer.U32Be(1);
    EXPECT_FALSE(writer.PatchU32Be(2, 7)) << "bytes 4 and 5 were never written";
    EXPECT_EQ(out[3], 1);
}

TEST(ByteWriter, BigEndianRoundTripThroughTheReader) {
    std::array<std::uint8_t, 14> out{};
    CZrtByteWriter writer{zrt::MutableByteSpan(out)};
    writer.U64Be(0x1122334455667788ull);
    writer.U32Be(0xDEADBEEF);
    writer.U16Be(0xCAFE);
    ASSERT_TRUE(writer.Ok());
    EXPECT_EQ(out[0], 0x11);
    EXPECT_EQ(out[13], 0xFE);

    CZrtByteReader reader{zrt::ByteSpan(out)};
    std::uint64_t a;
    std::uint32_t b;
    std::uint16_t c;
    reader.U64Be(a);
    reader.U32Be(b);
    reader.U16Be(c);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(a, 0x1122334455667788ull);
    EXPECT_EQ(b, 0xDEADBEEFu);
    EXPECT_EQ(c, 0xCAFE);
}
