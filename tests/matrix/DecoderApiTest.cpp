// Decoder control exports against the simulated device: request bodies and replies written by
// hand from the wire tables.
#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using simdev::Bytes;
using namespace std::chrono_literals;

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
void Fill(Bytes& b, std::size_t n, std::uint8_t v) {
    b.insert(b.end(), n, v);
}

class DecoderApiTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    void Reply(std::uint32_t command, Bytes body, std::uint32_t status = 1) {
        simdev::SimScript s;
        s.reply.status = status;
        s.reply.body = std::move(body);
        device.SetScript(command, s);
    }
    std::vector<Bytes> BodiesOf(std::uint32_t command) const {
        std::vector<Bytes> out;
        for (const auto& r : device.Requests())
            if (r.command == command) out.push_back(r.body);
        return out;
    }
    static DWORD Error() { return DUZ_AZU_GetLastError(); }

    simdev::SimDevice device;
    LONG user = -1;
};

DUZ_AZU_DECODER_SOURCE Source() {
    DUZ_AZU_DECODER_SOURCE s{};
    std::strcpy(s.sDeviceIP, "192.168.1.10");
    s.wDevicePort = 8000;
    std::memset(s.sBlock18, 'u', sizeof s.sBlock18);
    std::memset(s.sBlock50, 'p', sizeof s.sBlock50);
    s.byByte66 = 6;
    s.byByte67 = 7;
    s.byByte68 = 8;
    s.byRes = 0x55;  // not carried
    return s;
}

// The source record as the device takes it.
Bytes SourceWire() {
    Bytes b{10, 1, 168, 192, 0x1F, 0x40, 6, 7};
    Fill(b, 32, 'u');
    Fill(b, 16, 'p');
    b.push_back(8);
    Fill(b, 15, 0);
    return b;
}

TEST_F(DecoderApiTest, SpecialConnectionsShareOneCommand) {
    DUZ_AZU_DECODER_SOURCE s = Source();
    ASSERT_TRUE(DUZ_AZU_StartDecSpecialCon(user, 3, &s)) << Error();
    ASSERT_TRUE(DUZ_AZU_StopDecSpecialCon(user, 3, &s)) << Error();
    const auto bodies = BodiesOf(0x40306);
    ASSERT_EQ(bodies.size(), 2u);
    for (std::uint32_t i = 0; i < 2; ++i) {
        Bytes expected;
        Be32(expected, 3);
        Be32(expected, i + 1);
        const Bytes wire = SourceWire();
        expected.insert(expected.end(), wire.begin(), wire.end());
        EXPECT_EQ(bodies[i], expected);
    }
    EXPECT_FALSE(DUZ_AZU_StartDecSpecialCon(user, 3, nullptr));
    EXPECT_EQ(Error(), 17u);
}

TEST_F(DecoderApiTest, DecoderInfoBothWays) {
    // Channel block 1 source 2 carries the record; everything else zero.
    Bytes reply;
    Be32(reply, 1256);
    Be32(reply, 0xA1B2C3D4);
    reply.resize(1256, 0);
    const std::size_t block = 8 + 308 * 1;
    reply[block + 0] = 0x11;
    reply[block + 1] = 0x22;
    reply[block + 2] = 0x33;
    const Bytes wire = SourceWire();
    std::copy(wire.begin(), wire.begin() + 57,
              reply.begin() + static_cast<std::ptrdiff_t>(block + 4 + 72 * 2));
    Reply(0x40303, reply);
    DUZ_AZU_DECODER_INFO info{};
    ASSERT_TRUE(DUZ_AZU_GetDecInfo(user, 2, &info)) << Error();
    EXPECT_EQ(BodiesOf(0x40303).at(0), (Bytes{0, 0, 0, 2}));
    EXPECT_EQ(info.dwSize, 1144u);
    EXPECT_EQ(info.dwWord4, 0xA1B2C3D4u);
    const DUZ_AZU_DECODER_CHANNEL& c = info.struChannel[1];
    EXPECT_EQ(c.byByte0, 0x11);
    EXPECT_EQ(c.byByte282, 0x22);
    EXPECT_EQ(c.byByte283, 0x33);
    EXPECT_STREQ(c.struSource[2].sDeviceIP, "192.168.1.10");
    EXPECT_EQ(c.struSource[2].wDevicePort, 8000);
    EXPECT_EQ(c.struSource[2].byByte68, 8);
    EXPECT_STREQ(c.struSource[0].sDeviceIP, "0.0.0.0");

    // Sent back, the same bytes go out behind the channel word.
    ASSERT_TRUE(DUZ_AZU_SetDecInfo(user, 2, &info)) << Error();
    Bytes expected{0, 0, 0, 2};
    expected.insert(expected.end(), reply.begin(), reply.end());
    EXPECT_EQ(BodiesOf(0x40304).at(0), expected);

    info.dwSize = 1143;
    EXPECT_FALSE(DUZ_AZU_SetDecInfo(user, 2, &info));
    EXPECT_EQ(Error(), 6u);
    reply[3] = 0xFF;  // a length word that disagrees
    Reply(0x40303, reply);
    EXPECT_FALSE(DUZ_AZU_GetDecInfo(user, 2, &info));
    EXPECT_EQ(Error(), 6u);
}

TEST_F(DecoderApiTest, PlaybackChecksDatesOnlyByTime) {
    Reply(0x4030A, {0xDE, 0xAD, 0xBE, 0xEF});
    DUZ_AZU_DECODER_PLAYBACK p{};
    p.dwSize = sizeof p;
    std::strcpy(p.sDeviceIP, "10.0.0.1");
    p.wDevicePort = 554;
    p.wPlayMode = DUZ_AZU_DEC_PLAY_BY_FILE;
    std::memset(p.uPlay.sFileName, 0xEE, sizeof p.uPlay.sFileName);  // no valid date in there
    DWORD out = 0;
    ASSERT_TRUE(DUZ_AZU_DecPlayBackCtrl(user, 1, 7, 9, &out, &p)) << Error();
    const Bytes answer{0xDE, 0xAD, 0xBE, 0xEF};
    EXPECT_EQ(std::memcmp(&out, answer.data(), 4), 0);
    Bytes expected;
    for (std::uint32_t w : {1u, 7u, 9u, 112u}) Be32(expected, w);
    for (std::uint8_t b : {1, 0, 0, 10, 0x02, 0x2A, 0, 1}) expected.push_back(b);
    Fill(expected, 100, 0xEE);
    EXPECT_EQ(BodiesOf(0x4030A).at(0), expected);

    p.wPlayMode = DUZ_AZU_DEC_PLAY_BY_TIME;
    DUZ_AZU_DEC_PLAY_TIME& t = p.uPlay.struByTime;
    std::memset(&t, 0, sizeof t);
    t.dwWord24 = 0x01020304;
    t.struStartTime = {2024, 2, 29, 23, 0, 0};
    t.struStopTime = {2024, 2, 29, 22, 0, 0};
    EXPECT_FALSE(DUZ_AZU_DecPlayBackCtrl(user, 1, 7, 9, nullptr, &p));
    EXPECT_EQ(Error(), 17u);
    EXPECT_EQ(BodiesOf(0x4030A).size(), 1u);
    t.struStopTime = {2024, 3, 1, 0, 0, 0};
    ASSERT_TRUE(DUZ_AZU_DecPlayBackCtrl(user, 1, 7, 9, nullptr, &p)) << Error();
    const Bytes sent = BodiesOf(0x4030A).at(1);
    ASSERT_EQ(sent.size(), 124u);
    Bytes tail;
    Be32(tail, 0x01020304);
    Fill(tail, 48, 0);
    for (std::uint32_t w : {2024u, 2u, 29u, 23u, 0u, 0u, 2024u, 3u, 1u, 0u, 0u, 0u}) Be32(tail, w);
    EXPECT_EQ(Bytes(sent.begin() + 24, sent.end()), tail);
}

TEST_F(DecoderApiTest, StateAndStartSwapTheirWords) {
    Bytes reply(60, 0x5A);
    reply[50] = 0x12;
    reply[51] = 0x34;
    for (int i = 0; i < 4; ++i) reply[52 + i] = static_cast<std::uint8_t>(0xA0 + i);
    Reply(0x40302, reply);
    DUZ_AZU_DECODER_STATE st{};
    ASSERT_TRUE(DUZ_AZU_GetDecoderState(user, 4, &st)) << Error();
    EXPECT_EQ(st.wWord50, 0x1234);
    EXPECT_EQ(st.dwWord52, 0xA0A1A2A3u);
    EXPECT_EQ(st.byBlock0[0], 0x5A);
    EXPECT_EQ(st.byBlock56[3], 0x5A);
    // A short answer leaves the rest zero.
    Reply(0x40302, Bytes(10, 0x77));
    ASSERT_TRUE(DUZ_AZU_GetDecoderState(user, 4, &st)) << Error();
    EXPECT_EQ(st.byBlock0[9], 0x77);
    EXPECT_EQ(st.byBlock0[10], 0);
    EXPECT_EQ(st.dwWord52, 0u);

    DUZ_AZU_DECODER_START start{};
    std::memset(start.byBlock0, 3, sizeof start.byBlock0);
    start.wWord50 = 0xBEEF;
    std::memset(start.byBlock52, 4, sizeof start.byBlock52);
    ASSERT_TRUE(DUZ_AZU_StartDecode(user, 4, &start)) << Error();
    Bytes expected{0, 0, 0, 4};
    Fill(expected, 50, 3);
    expected.push_back(0xBE);
    expected.push_back(0xEF);
    Fill(expected, 4, 4);
    EXPECT_EQ(BodiesOf(0x40300).at(0), expected);
}

TEST_F(DecoderApiTest, SmallCommandsAndPortsWithoutChannel) {
    ASSERT_TRUE(DUZ_AZU_StopDecode(user, 2));
    ASSERT_TRUE(DUZ_AZU_DecCtrlDec(user, 2, 0x10));
    ASSERT_TRUE(DUZ_AZU_DecCtrlScreen(user, 2, 0x20));
    ASSERT_TRUE(DUZ_AZU_LogoSwitch(user, 0x1FF, 5));
    EXPECT_EQ(BodiesOf(0x40301).at(0), (Bytes{0, 0, 0, 2}));
    EXPECT_EQ(BodiesOf(0x40307).at(0), (Bytes{0, 0, 0, 2, 0, 0, 0, 0x10}));
    EXPECT_EQ(BodiesOf(0x4030B).at(0), (Bytes{0, 0, 0, 2, 0, 0, 0, 0x20}));
    EXPECT_EQ(BodiesOf(0x40542).at(0), (Bytes{0xFF, 0, 0, 0, 0, 0, 0, 5}));

    DUZ_AZU_DECODER_TRANSPORTS ports{};
    ports.dwSize = sizeof ports;
    ports.struPort[0].dwWord0 = 1;
    std::strcpy(ports.struPort[0].sIP, "1.2.3");
    ports.struPort[0].wPort20 = 0x0102;
    ports.struPort[0].wPort22 = 0x0304;
    std::strcpy(ports.struPort[1].sIP, "10.20.30.40");
    ASSERT_TRUE(DUZ_AZU_SetDecTransPort(user, &ports)) << Error();
    Bytes expected;
    Be32(expected, 36);
    Be32(expected, 1);
    for (std::uint8_t b : {0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0}) expected.push_back(b);
    Be32(expected, 0);
    for (std::uint8_t b : {40, 30, 20, 10, 0, 0, 0, 0, 0, 0, 0, 0}) expected.push_back(b);
    EXPECT_EQ(BodiesOf(0x40309).at(0), expected);
    Reply(0x40308, expected);
    DUZ_AZU_DECODER_TRANSPORTS back{};
    ASSERT_TRUE(DUZ_AZU_GetDecTransPort(user, &back)) << Error();
    EXPECT_TRUE(BodiesOf(0x40308).at(0).empty());
    EXPECT_STREQ(back.struPort[1].sIP, "10.20.30.40");
    EXPECT_EQ(back.struPort[0].wPort22, 0x0304);

    Reply(0x40301, {}, 23);
    EXPECT_FALSE(DUZ_AZU_StopDecode(user, 2));
    EXPECT_NE(Error(), 0u);
}

TEST_F(DecoderApiTest, LinkStatusFollowsEachLinkMode) {
    Bytes reply;
    Be32(reply, 468);
    for (std::uint32_t mode : {1u, 3u, 4u, 9u}) {
        Bytes e;
        Be32(e, mode);
        for (std::uint8_t b : {4, 3, 2, 1, 0x00, 0x50, 0x22, 0x23}) e.push_back(b);
        Be32(e, 0x24);
        for (std::size_t i = 0; i < 100; ++i) e.push_back(static_cast<std::uint8_t>(i + 1));
        reply.insert(reply.end(), e.begin(), e.end());
    }
    Reply(0x40305, reply);
    DUZ_AZU_DECODER_LINKS links{};
    ASSERT_TRUE(DUZ_AZU_GetDecCurLinkStatus(user, 1, &links)) << Error();
    EXPECT_EQ(links.dwSize, 516u);
    EXPECT_STREQ(links.struLink[0].sDeviceIP, "1.2.3.4");
    EXPECT_EQ(links.struLink[0].wDevicePort, 0x50);
    EXPECT_EQ(links.struLink[0].dwWord24, 0x24u);
    EXPECT_EQ(links.struLink[0].uLink.struStream.sBlock28[0], 1);
    EXPECT_EQ(links.struLink[0].uLink.struStream.sBlock60[15], 48);
    EXPECT_EQ(links.struLink[0].uLink.struStream.byRes[0], 0);
    EXPECT_EQ(links.struLink[1].uLink.sFileName[99], 100);
    const DUZ_AZU_DEC_LINK_TIME& t = links.struLink[2].uLink.struByTime;
    EXPECT_EQ(t.dwWord28, 0x01020304u);
    EXPECT_EQ(t.sBlock64[0], 37);
    EXPECT_EQ(t.struStartTime.dwYear, 0x35363738u);
    EXPECT_EQ(t.struStopTime.dwSecond, 0x61626364u);
    EXPECT_EQ(links.struLink[3].uLink.sFileName[0], 0);
}

// The device's answer reaches the caller as it came: a short one zero-padded, a long one cut.
TEST_F(DecoderApiTest, PlaybackAnswerIsCopiedAsItCame) {
    DUZ_AZU_DECODER_PLAYBACK p{};
    p.dwSize = sizeof p;
    p.wPlayMode = DUZ_AZU_DEC_PLAY_BY_FILE;
    struct Case {
        Bytes reply;
        Bytes out;
    };
    for (const Case& c : {Case{{0xAB, 0xCD}, {0xAB, 0xCD, 0, 0}}, Case{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}}) {
        Reply(0x4030A, c.reply);
        DWORD out = 0xEEEEEEEE;
        ASSERT_TRUE(DUZ_AZU_DecPlayBackCtrl(user, 1, 7, 9, &out, &p)) << Error();
        Bytes got(4);
        std::memcpy(got.data(), &out, 4);
        EXPECT_EQ(got, c.out);
    }
    Reply(0x4030A, {1, 2, 3, 4}, 23);
    DWORD out = 0xEEEEEEEE;
    EXPECT_FALSE(DUZ_AZU_DecPlayBackCtrl(user, 1, 7, 9, &out, &p));
    EXPECT_EQ(out, 0xEEEEEEEEu) << "a refusal leaves the answer";
    p.dwSize = sizeof p - 1;
    EXPECT_FALSE(DUZ_AZU_DecPlayBackCtrl(user, 1, 7, 9, &out, &p));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(BodiesOf(0x4030A).size(), 3u) << "a wrong size word sends nothing";
}

TEST_F(DecoderApiTest, LogoGoesAfterItsDescription) {
    simdev::SimScript s;
    s.holdLink = true;
    s.plainFrames = true;
    Be32(s.ackFrame, 8);
    Be32(s.ackFrame, 1);
    device.SetScript(0x4053E, s);
    const Bytes picture(300, 0x42);
    DUZ_AZU_DECODER_LOGO logo{};
    logo.dwWord0 = 0x11;
    logo.dwWord4 = 0x22;
    logo.byByte16 = 0x33;
    logo.byByte17 = 0x44;
    logo.dwLogoLength = static_cast<DWORD>(picture.size());
    ASSERT_TRUE(
        DUZ_AZU_UploadLogo(user, 2, &logo, const_cast<char*>(reinterpret_cast<const char*>(picture.data()))))
        << Error();
    Bytes request{2, 0, 0, 0};
    Be32(request, 0x11);
    Be32(request, 0x22);
    Fill(request, 8, 0);
    request.push_back(0x33);
    request.push_back(0x44);
    Fill(request, 6, 0);
    Be32(request, 300);
    EXPECT_EQ(BodiesOf(0x4053E).at(0), request);
    EXPECT_EQ(device.VoiceBytes(), picture);

    // A refusal arrives as the word after the content reply's length word.
    s.ackFrame.clear();
    Be32(s.ackFrame, 8);
    Be32(s.ackFrame, 23);
    device.SetScript(0x4053E, s);
    EXPECT_FALSE(
        DUZ_AZU_UploadLogo(user, 2, &logo, const_cast<char*>(reinterpret_cast<const char*>(picture.data()))));
    EXPECT_NE(Error(), 0u);
    EXPECT_FALSE(DUZ_AZU_UploadLogo(user, 2, &logo, nullptr));
    EXPECT_EQ(Error(), 17u);
}

}  // namespace
