// The adapters between the V30 frame formats and the older one, on their own: refusals leave the
// target as it was, and the lengths of texts are read within their fields.
#include <Adapters.h>
#include <AtmMaps.h>
#include <GlobalCtrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

template <typename T>
std::span<std::uint8_t> BytesOf(T& record) {
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof record};
}

}  // namespace

TEST(AtmMaps, AdaptersRefuseAWrongSizeWordAndLeaveTheTarget) {
    DUZ_AZU_FRAMEFORMAT_V30 v30{};
    DUZ_AZU_FRAMEFORMAT old;
    std::memset(&old, 0x5A, sizeof old);
    v30.dwSize = 192;
    EXPECT_FALSE(kConvertFrameFormatV30ToOld.toOlder(BytesOf(v30), BytesOf(old)));
    EXPECT_EQ(SdkGetLastError(), 6u);
    EXPECT_EQ(old.dwSize, 0x5A5A5A5Au);

    DUZ_AZU_FRAMEFORMAT source{};
    source.dwSize = 348;
    std::memset(&v30, 0x5A, sizeof v30);
    EXPECT_FALSE(kConvertFrameFormatV30ToOld.toNewer(BytesOf(source), BytesOf(v30)));
    EXPECT_EQ(SdkGetLastError(), 6u);
    EXPECT_EQ(v30.wValueP, 0x5A5A);
}

TEST(AtmMaps, TextLengthsStayWithinTheirFields) {
    auto atm = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>();
    // T1 and the first text fill their twelve bytes with no terminating zero; what follows them
    // is not counted.
    std::memset(atm->struBlock2.byBytes4, 'T', sizeof atm->struBlock2.byBytes4);
    std::memset(atm->struFields1[5].byBytes52, 'X', 12);
    std::memset(atm->struFields1[6].byBytes52, 'Y', 12);
    atm->struField0.struPosition.dwValue32 = 0x41414141;  // word E, behind T1 in the older form
    atm->dwWordW = 1025;
    DUZ_AZU_FRAMEFORMAT old{};
    old.dwWordA = 0x1234;
    old.dwWordE = 0x41414141;
    ASSERT_TRUE(kConvertFrameFormatToAtmV30.toOlder(BytesOf(*atm), BytesOf(old)));
    EXPECT_EQ(old.dwSize, 192u);
    EXPECT_EQ(old.dwWordD, 12u);
    EXPECT_EQ(old.dwTextLength68, 12u);
    EXPECT_EQ(old.byTexts72[1][0], 'Y');
    EXPECT_EQ(old.dwWordA, 0x1234u);  // W 1025 keeps A
}

TEST(AtmMaps, TheAtmAdapterWidensItsBytesAndRewritesOnlyWhatItCarries) {
    DUZ_AZU_FRAMEFORMAT old{};
    old.dwSize = 0;  // not checked
    old.dwFrameCode = 0x12345607;
    old.dwWordC = 0xABCDEF22;
    old.dwWordF = 0;
    auto atm = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>();
    std::memset(atm.get(), 0x5A, sizeof *atm);
    ASSERT_TRUE(kConvertFrameFormatToAtmV30.toNewer(BytesOf(old), BytesOf(*atm)));
    EXPECT_EQ(atm->dwSize, 2084u);
    EXPECT_EQ(atm->byCode, 0x07);
    EXPECT_EQ(atm->struBlock2.byValue2, 0x22);
    EXPECT_EQ(atm->struField0.struPosition.byValue0, 1);  // word F 0
    EXPECT_EQ(atm->struBlock2.byBytes4[12], 0);           // past T1
    EXPECT_EQ(atm->byRes1952[0], 0);

    // The older form keeps what the ATM form does not carry; the code and C are zero-extended.
    DUZ_AZU_FRAMEFORMAT back;
    std::memset(&back, 0x5A, sizeof back);
    ASSERT_TRUE(kConvertFrameFormatToAtmV30.toOlder(BytesOf(*atm), BytesOf(back)));
    EXPECT_EQ(back.dwSize, 192u);
    EXPECT_EQ(back.dwFrameCode, 0x07u);
    EXPECT_EQ(back.dwWordC, 0x22u);
    EXPECT_EQ(back.dwWordD, 0u);
    EXPECT_EQ(back.byBytes132[0], 0x5A);
    EXPECT_EQ(back.byBytes132[59], 0x5A);
}

// The ATM form and the protocol list look at neither size word: a lying length word is read, a
// wrong dwSize sent, each side getting its own size (the exports check the reply's length).
TEST(AtmMaps, TheAtmFormAndTheProtocolListCheckNoSizeWord) {
    std::vector<std::uint8_t> wire(1908, 0);
    wire[3] = 7;  // length word 7
    wire[5] = 2;
    auto atm = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>();
    ASSERT_EQ(MapToHost(config::kAtmFrameFormatV30Map, wire, *atm), FieldMapResult::Ok);
    EXPECT_EQ(atm->dwSize, 2084u);
    EXPECT_EQ(atm->byCode, 1);
    atm->dwSize = 0;
    ASSERT_EQ(MapToWire(config::kAtmFrameFormatV30Map, *atm, wire), FieldMapResult::Ok);
    EXPECT_EQ(std::vector<std::uint8_t>(wire.begin(), wire.begin() + 6),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x07, 0x74, 0, 2}));

    std::vector<std::uint8_t> list(36920, 0);
    list[36907] = 3;  // counts 3, 0, 0, 0
    auto protocols = std::make_unique<DUZ_AZU_ATM_PROTOCOL_LIST>();
    ASSERT_EQ(MapToHost(config::kAtmProtocolListMap, list, *protocols), FieldMapResult::Ok);
    EXPECT_EQ(protocols->dwSize, 36920u);
    EXPECT_EQ(protocols->struTable[0].dwCount, 3u);
    protocols->dwSize = 1;
    protocols->struTable[2].struProtocol[255].dwCode = 0x0102;  // beyond its table's count
    ASSERT_EQ(MapToWire(config::kAtmProtocolListMap, *protocols, list), FieldMapResult::Ok);
    EXPECT_EQ(std::vector<std::uint8_t>(list.begin(), list.begin() + 4),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x90, 0x38}));
    const std::size_t code = 4 + 2 * 9216 + 255 * 36;
    EXPECT_EQ(std::vector<std::uint8_t>(list.begin() + code, list.begin() + code + 4),
              (std::vector<std::uint8_t>{0, 0, 0x01, 0x02}));
    EXPECT_EQ(list[36907], 3);
}
