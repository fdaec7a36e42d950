// Devices of firm code 7 (device-information byte 56, from the login's level query) take the
// shortened forms of the rows that name one; other devices the full forms.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>

namespace {

constexpr DWORD kSdkPicture = 1002;
constexpr std::uint32_t kCmdPicture = 0x110010;
constexpr std::uint32_t kShortSize = 1968;
constexpr std::uint32_t kFullSize = 2112;

class FirmCodeRoadTest : public ConfigFixture {
protected:
    // entryKind: device-information byte 48 (login body byte 52).
    void LoginAtLevel(std::uint8_t level, std::uint8_t entryKind = 0) {
        DUZ_AZU_Logout(user);
        device.EditLogin([level, entryKind](simdev::SimLogin& l) {
            l.abilityLevel = level;
            l.infoBody.clear();  // the device's own
            if (entryKind == 0) return;
            l.infoBody.assign(256, 0);
            l.infoBody[52] = entryKind;
        });
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(RequestsOf(0x1110ff).size(), 1u);
        device.ClearRequests();
    }
    static simdev::Bytes Picture(std::uint32_t size) {
        simdev::Bytes b(size, 0);
        configtest::Be32At(b, 0, size);
        return b;
    }
    // The size of the record a set sends on channel 0, its channel word left out.
    std::size_t SetSize() {
        auto picture = std::make_unique<DUZ_AZU_PICCFG_V30>();
        picture->dwSize = sizeof *picture;
        Answer(kCmdPicture, {});
        device.ClearRequests();
        EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, kSdkPicture + 1, 0, picture.get(), sizeof *picture))
            << DUZ_AZU_GetLastError();
        const auto sent = RequestsOf(kCmdPicture + 1);
        return sent.size() == 1 ? sent[0].body.size() - 4 : 0;
    }
    bool Get(std::uint32_t replySize) {
        auto picture = std::make_unique<DUZ_AZU_PICCFG_V30>();
        return GetFrom(kSdkPicture, kCmdPicture, Picture(replySize), *picture);
    }
};

TEST_F(FirmCodeRoadTest, FirmCode7TakesTheShortenedFormAndOthersTheFullOne) {
    struct Case {
        std::uint8_t firmCode;
        std::uint32_t served, refused;
    };
    for (const Case c : {Case{7, kShortSize, kFullSize}, Case{9, kFullSize, kShortSize}}) {
        LoginAtLevel(c.firmCode);
        EXPECT_TRUE(Get(c.served)) << int{c.firmCode} << ": " << DUZ_AZU_GetLastError();
        EXPECT_FALSE(Get(c.refused)) << int{c.firmCode};
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
        EXPECT_EQ(SetSize(), c.served) << int{c.firmCode};
    }
}

// 6179/6180 on a V30 device of firm code 7, without the list forms: the fallback's 1002/1003
// travel in the shortened form, and the caller still gets the whole newer structure.
TEST_F(FirmCodeRoadTest, AFallbackOfFirmCode7TakesTheShortenedOlderForm) {
    LoginAtLevel(7);
    auto lists = std::make_unique<DUZ_AZU_CMD6179_CFG>();
    DWORD returned = 0;
    Answer(kCmdPicture, Picture(kFullSize));
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6179, 0, lists.get(), sizeof *lists, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    simdev::Bytes older = Picture(kShortSize);
    older[4] = 'F';
    Answer(kCmdPicture, older);
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6179, 0, lists.get(), sizeof *lists, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(returned, sizeof *lists);
    EXPECT_EQ(lists->dwSize, sizeof *lists);
    EXPECT_EQ(lists->byBytes4[0], 'F');
    EXPECT_EQ(CommandsSent(), 1u);
    EXPECT_EQ(RequestsOf(kCmdPicture).size(), 1u);

    Answer(kCmdPicture + 1, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6180, 0, lists.get(), sizeof *lists)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(CommandsSent(), 1u);
    const auto sent = RequestsOf(kCmdPicture + 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 4u + kShortSize) << "the channel word, then the shortened form";
    EXPECT_EQ(sent[0].body[8], 'F');
}

// The handling entries 1034/1035: firm code 7 keeps 20-byte entries without the bytes E (644
// bytes) and exchanges none, even on a device type that moves entries 5 to 8 elsewhere.
TEST_F(FirmCodeRoadTest, FirmCode7KeepsHandlingEntriesWithoutTheirBytesE) {
    auto cfg = std::make_unique<DUZ_AZU_CMD1034_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    cfg->struEntry[7].dwHandling = 0x0107;
    cfg->struEntry[7].byFlags[95] = 1;
    cfg->struEntry[7].byBytesE[0] = 0xE7;  // not carried
    cfg->struEntry[31].dwHandling = 0x011F;
    cfg->struEntry[31].byFlags[0] = 1;
    simdev::Bytes want(644, 0);
    configtest::Be32At(want, 0, 644);
    configtest::Be32At(want, 4 + 20 * 7, 0x0107);
    want[4 + 20 * 7 + 4 + 11] = 0x80;
    configtest::Be32At(want, 4 + 20 * 31, 0x011F);
    want[4 + 20 * 31 + 4] = 0x01;

    LoginAtLevel(7, 22);
    Answer(0x110121, {});
    device.ClearRequests();
    cfg->dwSize = sizeof *cfg - 1;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1035, 0, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "a wrong dwSize";
    EXPECT_EQ(CommandsSent(), 0u);
    cfg->dwSize = sizeof *cfg;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1035, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    ASSERT_EQ(RequestsOf(0x110121).size(), 1u);
    EXPECT_EQ(RequestsOf(0x110121)[0].body, want);
    auto back = std::make_unique<DUZ_AZU_CMD1034_CFG>();
    ASSERT_TRUE(GetFrom(1034, 0x110120, want, *back)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(back->dwSize, 3332u);
    EXPECT_EQ(back->struEntry[7].dwHandling, 0x0107u);
    EXPECT_EQ(back->struEntry[7].byFlags[95], 1);
    EXPECT_EQ(back->struEntry[7].byBytesE[0], 0);
    EXPECT_EQ(back->struEntry[5].dwHandling, 0u);
    EXPECT_EQ(back->struEntry[31].byFlags[0], 1);
    simdev::Bytes full(772, 0);
    configtest::Be32At(full, 0, 772);
    EXPECT_FALSE(GetFrom(1034, 0x110120, full, *back));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    LoginAtLevel(9);
    EXPECT_TRUE(GetFrom(1034, 0x110120, full, *back)) << DUZ_AZU_GetLastError();
    EXPECT_FALSE(GetFrom(1034, 0x110120, want, *back));
}

}  // namespace
