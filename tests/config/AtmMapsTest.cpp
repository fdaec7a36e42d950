// The adapters between the V30 frame formats and the older one, on their own: refusals leave the
// target as it was, and the lengths of texts are read within their fields.
#include <AtmMaps.h>
#include <GlobalCtrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(AtmMaps, AdaptersRefuseAWrongSizeWordAndLeaveTheTarget) {
    DUZ_AZU_FRAMEFORMAT_V30 v30{};
    DUZ_AZU_FRAMEFORMAT old;
    std::memset(&old, 0x5A, sizeof old);
    v30.dwSize = 192;
    EXPECT_FALSE(config::FrameFormatV30ToOld(v30, old));
    EXPECT_EQ(SdkGetLastError(), 6u);
    EXPECT_EQ(old.dwSize, 0x5A5A5A5Au);

    DUZ_AZU_FRAMEFORMAT source{};
    source.dwSize = 348;
    std::memset(&v30, 0x5A, sizeof v30);
    EXPECT_FALSE(config::FrameFormatOldToV30(source, v30));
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
    config::AtmV30ToFrameFormatOld(*atm, old);
    EXPECT_EQ(old.dwSize, 192u);
    EXPECT_EQ(old.dwWordD, 12u);
    EXPECT_EQ(old.dwTextLength68, 12u);
    EXPECT_EQ(old.byTexts72[1][0], 'Y');
    EXPECT_EQ(old.dwWordA, 0x1234u);  // W 1025 keeps A
}
