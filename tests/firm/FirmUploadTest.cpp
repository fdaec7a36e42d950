// The firm's two uploads through the exports against the simulated device: the request, then
// the body as one content message once the device takes it; a lost login answered by a login
// and the request again; refusals of the content; and the checks that send nothing.
#include "ConfigFixture.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using simdev::Bytes;
using namespace std::chrono_literals;

constexpr std::uint32_t kCmdOemConfig = 0x121005;
constexpr std::uint32_t kCmdTriggerAudio = 0x121015;

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

Bytes Pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 13 + (i >> 9));
    return b;
}

class FirmUploadTest : public ConfigFixture {
protected:
    void TearDown() override {
        for (const auto& f : files_) std::remove(f.c_str());
        ConfigFixture::TearDown();
    }
    // The device takes the request, keeps the link and answers the content of contentBytes with
    // contentStatus; lostFirst answers the first request with 30.
    void Accept(std::uint32_t command, std::uint32_t contentStatus, std::size_t contentBytes,
                bool lostFirst = false) {
        Bytes answer;
        Be32(answer, 8);
        Be32(answer, contentStatus);
        AcceptWith(command, answer, contentBytes, lostFirst);
    }
    // The same with the device's answer to the content as it is.
    void AcceptWith(std::uint32_t command, const Bytes& answer, std::size_t contentBytes,
                    bool lostFirst = false) {
        simdev::SimScript s;
        s.ackAfterBytes = contentBytes;
        s.holdLink = true;
        s.plainFrames = true;
        s.ackFrame = answer;
        if (lostFirst) s.once.push_back(simdev::SimReply{30, {}, 0, 0});
        device.SetScript(command, s);
        device.ClearVoiceBytes();
    }
    Bytes Received(std::size_t n) {
        EXPECT_TRUE(device.WaitVoiceBytes(n, 10s));
        return device.VoiceBytes();
    }
    // A file of the given bytes in a folder of the test's own; the name is unique to this run.
    std::string File(const std::string& name, const Bytes& bytes) {
        const std::string path = testing::TempDir() + std::to_string(device.Port()) + "-" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        files_.push_back(path);
        return path;
    }

    std::vector<std::string> files_;
};

}  // namespace

TEST_F(FirmUploadTest, OemConfigOfTheLargestSizeGoesWholeAfterALostLogin) {
    Accept(kCmdOemConfig, 1, 65540, true);
    const Bytes data = Pattern(65536, 3);
    ASSERT_TRUE(DUZ_AZU_SetOEMConfig(user, data.data(), static_cast<DWORD>(data.size())))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    const auto requests = RequestsOf(kCmdOemConfig);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) EXPECT_TRUE(r.body.empty());
    Bytes want;
    Be32(want, 65536);
    want.insert(want.end(), data.begin(), data.end());
    EXPECT_EQ(Received(want.size()), want);
}

TEST_F(FirmUploadTest, OemConfigRefusals) {
    // The device refuses the content: its status is the error.
    Accept(kCmdOemConfig, 23, 14);
    const Bytes data = Pattern(10, 1);
    EXPECT_FALSE(DUZ_AZU_SetOEMConfig(user, data.data(), 10));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 49u);
    // The device refuses the request: no content follows.
    Answer(kCmdOemConfig, {}, 23);
    device.ClearVoiceBytes();
    EXPECT_FALSE(DUZ_AZU_SetOEMConfig(user, data.data(), 10));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 49u);
    EXPECT_TRUE(device.VoiceBytes().empty());

    // A lost login that stays lost ends after the resends.
    simdev::SimScript lost;
    lost.reply.status = 30;
    device.SetScript(kCmdOemConfig, lost);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetOEMConfig(user, data.data(), 10));
    EXPECT_EQ(RequestsOf(kCmdOemConfig).size(), 4u);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_USER_NOT_FOUND);

    device.ClearRequests();
    const Bytes big(65537, 0);
    EXPECT_FALSE(DUZ_AZU_SetOEMConfig(user, big.data(), static_cast<DWORD>(big.size())));
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    EXPECT_FALSE(DUZ_AZU_SetOEMConfig(user, nullptr, 10));
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_FALSE(DUZ_AZU_SetOEMConfig(9999, data.data(), 10));
    EXPECT_TRUE(RequestsOf(kCmdOemConfig).empty());
}

// The device answers the content with its status alone or with a whole reply header; a reply
// of any other length carries no status.
TEST_F(FirmUploadTest, OemConfigTakesBothFormsOfTheContentReply) {
    auto words = [](std::initializer_list<std::uint32_t> list) {
        Bytes b;
        for (std::uint32_t w : list) Be32(b, w);
        return b;
    };
    struct Case {
        const char* name;
        Bytes answer;
        bool ok;
        DWORD error;
    };
    const Case cases[] = {
        {"status alone", words({8, 1}), true, 0},
        {"reply header", words({16, 0x55, 1, 0x66}), true, 0},
        {"reply header refusing", words({16, 0x55, 23, 0x66}), false, 49},
        {"neither form", words({12, 0, 1}), false, DUZ_AZU_ERR_RECEIVE},
    };
    const Bytes data = Pattern(10, 7);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AcceptWith(kCmdOemConfig, k.answer, 14);
        EXPECT_EQ(DUZ_AZU_SetOEMConfig(user, data.data(), 10), k.ok ? TRUE : FALSE);
        EXPECT_EQ(DUZ_AZU_GetLastError(), k.error);
        Bytes want;
        Be32(want, 10);
        want.insert(want.end(), data.begin(), data.end());
        EXPECT_EQ(Received(want.size()), want);
    }
}

TEST_F(FirmUploadTest, TriggerAudioSendsItsNameThenTheWholeFileAfterALostLogin) {
    Accept(kCmdTriggerAudio, 1, 81924, true);
    const Bytes sound = Pattern(81920, 9);
    const std::string path = File("alarm.wav", sound);
    ASSERT_TRUE(DUZ_AZU_UploadEventTriggerAudioFile(user, 0x0102, path.c_str())) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    const auto requests = RequestsOf(kCmdTriggerAudio);
    ASSERT_EQ(requests.size(), 2u);
    const std::string name = std::to_string(device.Port()) + "-alarm.wav";
    Bytes request;
    Be32(request, 0x0102);
    request.insert(request.end(), name.begin(), name.end());
    request.resize(36, 0);
    for (const auto& r : requests) EXPECT_EQ(r.body, request);
    // The length word counts itself.
    Bytes want;
    Be32(want, 81920 + 4);
    want.insert(want.end(), sound.begin(), sound.end());
    EXPECT_EQ(Received(want.size()), want);
}

TEST_F(FirmUploadTest, TriggerAudioNameIsCutToItsField) {
    Accept(kCmdTriggerAudio, 1, 7);
    const std::string longName(40, 'n');
    const std::string path = File(longName, Bytes{1, 2, 3});
    ASSERT_TRUE(DUZ_AZU_UploadEventTriggerAudioFile(user, 1, path.c_str())) << DUZ_AZU_GetLastError();
    const auto requests = RequestsOf(kCmdTriggerAudio);
    ASSERT_EQ(requests.size(), 1u);
    const std::string sent = std::to_string(device.Port()) + "-" + longName;
    ASSERT_EQ(requests[0].body.size(), 36u);
    EXPECT_EQ(std::string(requests[0].body.begin() + 4, requests[0].body.end()), sent.substr(0, 32));
    EXPECT_EQ(Received(7), (Bytes{0, 0, 0, 7, 1, 2, 3}));
}

TEST_F(FirmUploadTest, TriggerAudioRefusals) {
    Accept(kCmdTriggerAudio, 23, 6);
    const std::string small = File("small.wav", Bytes{5, 6});
    EXPECT_FALSE(DUZ_AZU_UploadEventTriggerAudioFile(user, 1, small.c_str()));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 49u);

    device.ClearRequests();
    const std::string empty = File("empty.wav", {});
    const std::string over = File("over.wav", Bytes(81921, 1));
    const std::string longPath = testing::TempDir() + std::string(261, 'p');
    const std::string missing = testing::TempDir() + "none-" + std::to_string(device.Port());
    struct Case {
        const char* what;
        const char* path;
        DWORD error;
    } cases[] = {
        {"empty file", empty.c_str(), DUZ_AZU_ERR_FILE_FORMAT},
        {"one byte over", over.c_str(), DUZ_AZU_ERR_BUFFER_TOO_SMALL},
        {"no folder", "alarm.wav", DUZ_AZU_ERR_PARAMETER},
        {"261 characters", longPath.c_str(), DUZ_AZU_ERR_PARAMETER},
        {"no path", nullptr, DUZ_AZU_ERR_PARAMETER},
        {"missing file", missing.c_str(), DUZ_AZU_ERR_FILE_OPEN},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DUZ_AZU_UploadEventTriggerAudioFile(user, 1, c.path)) << c.what;
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error) << c.what;
    }
    EXPECT_TRUE(RequestsOf(kCmdTriggerAudio).empty());

    // A device that cannot be reached.
    device.Stop();
    EXPECT_FALSE(DUZ_AZU_UploadEventTriggerAudioFile(user, 1, small.c_str()));
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_CONNECT);
}

// A device that cannot be reached: the link's own error, nothing sent.
TEST_F(FirmUploadTest, OemConfigOnAnUnreachableDeviceGivesTheLinksError) {
    const Bytes data = Pattern(10, 1);
    device.Stop();
    EXPECT_FALSE(DUZ_AZU_SetOEMConfig(user, data.data(), 10));
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_CONNECT);
}

// The decoder's logo goes on the same road but is not repeated after a lost login: the user is
// logged in again for the next call, which then goes.
TEST_F(FirmUploadTest, LogoAfterALostLoginLogsInAgainWithoutRepeating) {
    constexpr std::uint32_t kCmdUploadLogo = 0x4053E;
    constexpr std::uint32_t kCmdLogin = 0x10000;
    Accept(kCmdUploadLogo, 1, 300);
    const Bytes picture(300, 0x42);
    DUZ_AZU_DECODER_LOGO logo{};
    logo.dwLogoLength = static_cast<DWORD>(picture.size());
    char* data = const_cast<char*>(reinterpret_cast<const char*>(picture.data()));
    device.DropSession(30);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_UploadLogo(user, 2, &logo, data));
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_USER_NOT_FOUND);
    EXPECT_EQ(RequestsOf(kCmdUploadLogo).size(), 1u);
    EXPECT_EQ(RequestsOf(kCmdLogin).size(), 2u);  // one login again, of two login requests
    EXPECT_TRUE(device.VoiceBytes().empty());

    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_UploadLogo(user, 2, &logo, data)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kCmdUploadLogo).size(), 1u);
    EXPECT_TRUE(RequestsOf(kCmdLogin).empty());
    EXPECT_EQ(Received(picture.size()), picture);
}
