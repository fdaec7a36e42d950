// The stream conversion binding: its count, its registry and the cutting of output records.
#include <GlobalCtrl.h>
#include <StreamConvertStdToQor.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Keeps the pointer and not the bytes, so a test can check that a piece lies inside the original
// buffer. It is valid only while that buffer lives.
struct Piece {
    const std::uint8_t* data;
    std::uint32_t length;
    std::uint32_t type;
};

void ZENT_CALL Collect(const RemuxerOutputRecord* record, void* user) {
    static_cast<std::vector<Piece>*>(user)->push_back({record->pData, record->nLength, record->nType});
}

// The output callback's user value carries a registry index, not an object address, so a late call
// can be looked up and dropped instead of touching a converter that is gone.
void* IndexWord(std::int32_t index) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(index));
}

}  // namespace

TEST(StreamConvert, LongRecordsReachTheOwnerAsWindowsOfAtMost61440Bytes) {
    CStreamConvert convert;
    std::vector<Piece> pieces;
    convert.SetDataCallBack(&Collect, &pieces);
    const std::int32_t index = RegisterStreamConvert(&convert);
    ASSERT_GE(index, 0);

    // 122980 bytes split into windows of 61440, 61440 and 100.
    std::vector<std::uint8_t> big(2 * 61440 + 100);
    const RemuxerOutputRecord record{big.data(), static_cast<std::uint32_t>(big.size()), REMUXER_OUTPUT_VIDEO,
                                     0};
    CStreamConvert::OutputDataCallBack(&record, IndexWord(index));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].data, big.data());
    EXPECT_EQ(pieces[0].length, 61440u);
    EXPECT_EQ(pieces[1].data, big.data() + 61440) << "windows on the same buffer, not copies";
    EXPECT_EQ(pieces[2].length, 100u);
    for (const Piece& p : pieces) EXPECT_EQ(p.type, REMUXER_OUTPUT_VIDEO);

    pieces.clear();
    // Exactly one full window: it must arrive as a single piece, with no empty one after it.
    const RemuxerOutputRecord exact{big.data(), 61440, REMUXER_OUTPUT_AUDIO, 0};
    CStreamConvert::OutputDataCallBack(&exact, IndexWord(index));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].length, 61440u);

    UnregisterStreamConvert(index);
    pieces.clear();
    CStreamConvert::OutputDataCallBack(&exact, IndexWord(index));
    CStreamConvert::OutputDataCallBack(&exact, IndexWord(100000));
    EXPECT_TRUE(pieces.empty()) << "an unregistered or unknown index reaches no one";
}

// Frees the middle of three neighbouring entries, so reuse is told apart from appending: d must
// get ib, not ic + 1.
TEST(StreamConvert, FreedRegistryEntriesAreReusedFirst) {
    CStreamConvert a, b, c, d;
    const std::int32_t ia = RegisterStreamConvert(&a);
    const std::int32_t ib = RegisterStreamConvert(&b);
    const std::int32_t ic = RegisterStreamConvert(&c);
    EXPECT_EQ(ib, ia + 1);
    EXPECT_EQ(ic, ia + 2);
    UnregisterStreamConvert(ib);
    EXPECT_EQ(RegisterStreamConvert(&d), ib);
    EXPECT_EQ(LookupStreamConvert(ib), &d);
    for (std::int32_t i : {ia, ib, ic}) UnregisterStreamConvert(i);
}

// Follows the load count through 0, 2, 1 and 0. CreateHead fails at every stage because the header
// is unacceptable, so the error tells the cases apart: 12 when unbound, untouched when the bound
// library itself refuses.
TEST(StreamConvert, TheCountDecidesWhetherConvertersCanBeMade) {
    CStreamConvert convert;
    const std::uint8_t header[40] = {'X', 'X', 'X', 'X'};
    EXPECT_EQ(convert.CreateHead(nullptr, header, REMUXER_CONTAINER_PS, 0), -1);
    EXPECT_EQ(SdkGetLastError(), 12u) << "not bound before the first load";

    CStreamConvert::LoadConvertLib();
    CStreamConvert::LoadConvertLib();
    CStreamConvert::UnloadConvertLib();
    SdkSetLastError(0);
    EXPECT_EQ(convert.CreateHead(nullptr, header, REMUXER_CONTAINER_PS, 0), -1)
        << "the library refuses the magic";
    EXPECT_EQ(SdkGetLastError(), 0u) << "still bound with one user left";
    EXPECT_EQ(convert.Handle(), nullptr);
    EXPECT_EQ(convert.RegistryIndex(), -1);
    EXPECT_EQ(convert.Stop(), 0) << "nothing to stop";

    CStreamConvert::UnloadConvertLib();
    // The count must stop at 0; going below it would make a later load fall short of binding.
    CStreamConvert::UnloadConvertLib();  // at count 0 only logged
    // Any value other than 0 and 12 serves here, since the failed Convert must leave it as it was.
    SdkSetLastError(5);
    const std::uint8_t data[4] = {};
    EXPECT_EQ(convert.Convert(data, sizeof data), -1);
    EXPECT_EQ(SdkGetLastError(), 5u) << "Convert sets no error";
    EXPECT_EQ(convert.CreateHead(nullptr, header, REMUXER_CONTAINER_PS, 0), -1);
    EXPECT_EQ(SdkGetLastError(), 12u);
}
