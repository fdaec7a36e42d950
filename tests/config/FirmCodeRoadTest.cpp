// Devices of firm code 7 (device-information byte 56, from the login's level query) take the
// shortened forms of the rows that name one; other devices the full forms.
#include "ConfigFixture.h"

#include <memory>

namespace {

constexpr DWORD kSdkPicture = 1002;
constexpr std::uint32_t kCmdPicture = 0x110010;
constexpr std::uint32_t kShortSize = 1968;
constexpr std::uint32_t kFullSize = 2112;

class FirmCodeRoadTest : public ConfigFixture {
protected:
    void LoginAtLevel(std::uint8_t level) {
        DUZ_AZU_Logout(user);
        device.EditLogin([level](simdev::SimLogin& l) { l.abilityLevel = level; });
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

}  // namespace
