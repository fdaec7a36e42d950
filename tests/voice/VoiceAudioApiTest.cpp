// Two-way talk in the SDK-audio forms through the product library, against the simulated device
// and the file wave devices: the captured tone on the wire in each coding, the device's audio
// at the callback and in the played file, and the audio input shared with the broadcast.
#include <zentnetsdk/ZentNetSDK.h>

#include "VoiceAudioSupport.h"

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

using namespace voicetest;
using namespace std::chrono_literals;

const std::string kWide = TestFile("voice_audio_16k.pcm");
const std::string kNarrow = TestFile("voice_audio_8k.pcm");
const std::string kPlayed = TestFile("voice_audio_played.pcm");

struct Calls {
    std::mutex lock;
    std::vector<Bytes> sent, received;  // direction 0 and 1

    void Add(const char* buffer, DWORD length, bool fromDevice) {
        std::lock_guard<std::mutex> guard(lock);
        const auto* b = reinterpret_cast<const std::uint8_t*>(buffer);
        (fromDevice ? received : sent).emplace_back(b, b + length);
    }
    std::size_t Count(bool fromDevice) {
        std::lock_guard<std::mutex> guard(lock);
        return (fromDevice ? received : sent).size();
    }
};

void ZENT_CALL OnTalk(LONG, char* buffer, DWORD length, DWORD direction, void* user) {
    static_cast<Calls*>(user)->Add(buffer, length, direction == DUZ_AZU_VOICE_FROM_DEVICE);
}
void ZENT_CALL OnTalkV31(LONG, char* buffer, DWORD length, void* user) {
    static_cast<Calls*>(user)->Add(buffer, length, true);
}

Bytes Be32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// A piece as the device frames it: a length word that counts itself, then the header and audio.
// With the word 1 in place of the length, a packet as the SDK sends it.
Bytes Piece(const Bytes& header, const Bytes& audio, bool packet = false) {
    Bytes p = Be32(packet ? 1 : static_cast<std::uint32_t>(4 + header.size() + audio.size()));
    for (std::uint8_t b : header) p.push_back(b);
    for (std::uint8_t b : audio) p.push_back(b);
    return p;
}

// mu-law codes of a 1000 Hz tone, coded here, frames of 160.
Bytes DeviceMuLaw(std::size_t frames) {
    const Bytes pcm = ToneBytes(8000, 1000.0);
    const std::vector<std::int16_t> s = Samples(pcm.data(), frames * 160);
    Bytes codes;
    for (std::int16_t v : s) codes.push_back(NearestCode(v, MuLawToLinear));
    return codes;
}

class VoiceAudioApiTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        WriteFile(kWide, ToneBytes(16000, kCaptureTone));
        WriteFile(kNarrow, ToneBytes(8000, kCaptureTone));
    }
    void SetUp() override {
        SetEnvironment("ZENT_WAVE_OUT_FILE", kPlayed);
        ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    void SetAudioType(std::uint8_t type) {
        simdev::SimScript s;
        s.reply.body = {type, 0, 0, 0, 0, 0, 0, 0};
        device.SetScript(0x110044, s);
        SetEnvironment("ZENT_WAVE_IN_FILE", type == 0 ? kWide : kNarrow);
    }
    std::vector<Bytes> WirePayloads(std::size_t packets, std::size_t size) {
        EXPECT_TRUE(device.WaitVoiceBytes(packets * size, 5s));
        std::vector<Bytes> payloads;
        const Bytes wire = device.VoiceBytes();
        EXPECT_TRUE(
            SplitPackets(Bytes(wire.begin(), wire.begin() + static_cast<std::ptrdiff_t>(packets * size)),
                         size, 1, payloads));
        return payloads;
    }

    simdev::SimDevice device;
    LONG user = -1;
    Calls calls;
};

TEST_F(VoiceAudioApiTest, MuLawTalkSendsTheCapturedToneAndPlaysTheDevicesTone) {
    SetAudioType(1);
    const LONG talk = DUZ_AZU_StartVoiceCom(user, &OnTalk, &calls);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();

    // The capture: whole 164-byte packets whose codes carry the file's 500 Hz tone.
    const std::vector<Bytes> payloads = WirePayloads(10, 164);
    ASSERT_EQ(payloads.size(), 10u);
    Bytes codes;
    for (const Bytes& p : payloads) codes.insert(codes.end(), p.begin(), p.end());
    EXPECT_GT(ToneShare(Expand(codes, MuLawToLinear), 8000, kCaptureTone), 0.99);
    // The callback saw each coded frame on its way to the device.
    ASSERT_TRUE(WaitFor([&] { return calls.Count(false) >= 10; }, 3s));
    {
        std::lock_guard<std::mutex> guard(calls.lock);
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(calls.sent[i], payloads[i]) << i;
    }

    // The device's 1000 Hz frames, in two pieces that split a frame: whole frames at the
    // callback, decoded into the played file.
    const Bytes frames = DeviceMuLaw(8);
    device.PushStream(Piece({}, Bytes(frames.begin(), frames.begin() + 250)));
    device.PushStream(Piece({}, Bytes(frames.begin() + 250, frames.end())));
    ASSERT_TRUE(WaitFor([&] { return calls.Count(true) >= 8; }, 3s));
    {
        std::lock_guard<std::mutex> guard(calls.lock);
        ASSERT_EQ(calls.received.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(calls.received[i], Bytes(frames.begin() + i * 160, frames.begin() + (i + 1) * 160));
    }
    EXPECT_TRUE(DUZ_AZU_SetVoiceComClientVolume(talk, 0x8000));
    std::this_thread::sleep_for(400ms);  // 8 blocks of 20 ms play
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));
    const Bytes played = ReadFile(kPlayed);
    ASSERT_EQ(played.size(), 8u * 320);
    EXPECT_EQ(Samples(played.data(), played.size() / 2), Expand(frames, MuLawToLinear));
}

TEST_F(VoiceAudioApiTest, PcmFlagHandsOnTheCapturedAndDecodedPcm) {
    SetAudioType(2);
    const LONG talk = DUZ_AZU_StartVoiceCom_V30(user, 1, TRUE, &OnTalk, &calls);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(WaitFor([&] { return calls.Count(false) >= 5; }, 3s));
    // The captured blocks are the file's bytes in order, from its start.
    const Bytes file = ReadFile(kNarrow);
    {
        std::lock_guard<std::mutex> guard(calls.lock);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(calls.sent[i], Bytes(file.begin() + i * 320, file.begin() + (i + 1) * 320)) << i;
    }
    // A-law packets of the tone on the wire.
    const std::vector<Bytes> payloads = WirePayloads(5, 164);
    Bytes codes;
    for (const Bytes& p : payloads) codes.insert(codes.end(), p.begin(), p.end());
    EXPECT_GT(ToneShare(Expand(codes, ALawToLinear), 8000, kCaptureTone), 0.99);

    // The 0x111030 header's second word: a piece marked as carrying no audio is dropped.
    Bytes frame(160);
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>(i * 3);
    device.PushStream(Piece({2, 0, 0, 0}, frame));
    device.PushStream(Piece({1, 0, 0, 0}, frame));
    ASSERT_TRUE(WaitFor([&] { return calls.Count(true) >= 1; }, 3s));
    std::this_thread::sleep_for(50ms);
    std::lock_guard<std::mutex> guard(calls.lock);
    ASSERT_EQ(calls.received.size(), 1u);
    const std::vector<std::int16_t> pcm = Samples(calls.received[0].data(), 160);
    EXPECT_EQ(pcm, Expand(frame, ALawToLinear));
}

TEST_F(VoiceAudioApiTest, EachCodingFramesTheToneAsTheDeviceExpects) {
    struct Case {
        std::uint8_t type;
        std::size_t packet;
    } cases[] = {{0, 84}, {6, 84}, {1, 164}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        SetAudioType(c.type);
        device.ClearVoiceBytes();
        const LONG talk = DUZ_AZU_StartVoiceCom_V30(user, 1, FALSE, &OnTalk, &calls);
        ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
        const std::vector<Bytes> payloads = WirePayloads(12, c.packet);
        EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));
        ASSERT_EQ(payloads.size(), 12u);
        EXPECT_GT(WireTone(c.type, payloads), c.type == 1 ? 0.99 : 0.9);
    }
}

TEST_F(VoiceAudioApiTest, ReceiveOnlyTalkCapturesNothingAndSendsWhatItIsGiven) {
    SetAudioType(1);
    const LONG talk = DUZ_AZU_StartVoiceCom_V31(user, 1, FALSE, &OnTalkV31, &calls);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(device.VoiceBytes().empty());
    Bytes frame(160, 0x55);
    ASSERT_TRUE(DUZ_AZU_VoiceComSendData(talk, reinterpret_cast<char*>(frame.data()), 160));
    ASSERT_TRUE(device.WaitVoiceBytes(164, 3s));
    EXPECT_EQ(device.VoiceBytes(), Piece({}, frame, true));

    const Bytes frames = DeviceMuLaw(2);
    device.PushStream(Piece({1, 0, 0, 0}, frames));
    ASSERT_TRUE(WaitFor([&] { return calls.Count(true) >= 2; }, 3s));
    std::lock_guard<std::mutex> guard(calls.lock);
    EXPECT_EQ(calls.received[0], Bytes(frames.begin(), frames.begin() + 160));
    EXPECT_TRUE(calls.sent.empty());
}

TEST_F(VoiceAudioApiTest, TheAudioInputServesOneTakerAtATime) {
    SetAudioType(1);
    const LONG first = DUZ_AZU_StartVoiceCom(user, &OnTalk, &calls);
    ASSERT_GE(first, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_StartVoiceCom_V30(user, 1, FALSE, &OnTalk, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VOICE_CARD_TAKEN));
    EXPECT_FALSE(DUZ_AZU_ClientAudioStart());
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VOICE_CARD_TAKEN));
    // An application-data talk needs no audio input.
    const LONG data = DUZ_AZU_StartVoiceCom_MR(user, &OnTalk, &calls);
    ASSERT_GE(data, 0) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(data));
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(first));
    // Given back: the next talk gets it, and a refused one left nothing behind.
    const LONG again = DUZ_AZU_StartVoiceCom(user, &OnTalk, &calls);
    ASSERT_GE(again, 0) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(again));
    EXPECT_FALSE(DUZ_AZU_StopVoiceCom(again));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));

    // A capture device that cannot open: 30, and the input is free again afterwards.
    SetEnvironment("ZENT_WAVE_IN_FILE", TestFile("no-such-folder/none.pcm"));
    EXPECT_EQ(DUZ_AZU_StartVoiceCom(user, &OnTalk, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_LOCAL_AUDIO_OPEN));
    SetAudioType(1);
    const LONG last = DUZ_AZU_StartVoiceCom(user, &OnTalk, &calls);
    ASSERT_GE(last, 0) << DUZ_AZU_GetLastError();
    // Logging out with the V30 form ends the talk and gives the input back.
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    EXPECT_FALSE(DUZ_AZU_StopVoiceCom(last));
    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0);
    const LONG afterLogout = DUZ_AZU_StartVoiceCom(user, &OnTalk, &calls);
    EXPECT_GE(afterLogout, 0) << DUZ_AZU_GetLastError();
}

std::mutex g_exceptionLock;
std::vector<std::pair<DWORD, LONG>> g_exceptions;
void ZENT_CALL OnException(DWORD type, LONG, LONG handle, void*) {
    std::lock_guard<std::mutex> guard(g_exceptionLock);
    g_exceptions.emplace_back(type, handle);
}
bool SawLinkLost(LONG handle) {
    std::lock_guard<std::mutex> guard(g_exceptionLock);
    for (const auto& [type, h] : g_exceptions)
        if (type == 0x8001 && h == handle) return true;
    return false;
}

// Each piece from the device starts the time-out count again: scattered time-outs never add up
// to the limit, two in a row end the talk.
TEST_F(VoiceAudioApiTest, DataStartsTheTimeOutCountAgain) {
    DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &OnException, nullptr);
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    const LONG talk = DUZ_AZU_StartVoiceCom_MR(user, &OnTalk, &calls);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(1500ms);  // one time-out in each gap
        device.PushStream(Piece({}, Bytes(80, 1)));
    }
    EXPECT_FALSE(SawLinkLost(talk));
    EXPECT_TRUE(WaitFor([&] { return SawLinkLost(talk); }, 4s));
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));
}

struct StopInside {
    std::atomic<int> calls{0};
    std::atomic<BOOL> stopped{FALSE};
};
void ZENT_CALL StopOnFirstFrame(LONG handle, char*, DWORD, DWORD, void* user) {
    auto* s = static_cast<StopInside*>(user);
    if (s->calls.fetch_add(1) == 0) s->stopped = DUZ_AZU_StopVoiceCom(handle);
}

TEST_F(VoiceAudioApiTest, AStopFromTheCaptureCallbackSilencesTheTalkAndFreesTheInput) {
    SetAudioType(6);
    StopInside inside;
    const LONG talk = DUZ_AZU_StartVoiceCom(user, &StopOnFirstFrame, &inside);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(WaitFor([&] { return inside.calls.load() > 0; }, 3s));
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(inside.stopped.load());
    EXPECT_EQ(inside.calls.load(), 1);
    EXPECT_FALSE(DUZ_AZU_StopVoiceCom(talk));
    EXPECT_TRUE(WaitFor([&] { return device.VoiceLinks() == 0; }, 3s));
    EXPECT_TRUE(DUZ_AZU_ClientAudioStart()) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
}

}  // namespace
