// Two-way talk of application data through the product library against the simulated device:
// the start, the packets on the wire, the device's frames at the callback, and stopping.
#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using simdev::Bytes;
using namespace std::chrono_literals;

// Links the test thread and the talk's callback, which gets it as the user pointer. The lock
// guards the two vectors, which grow together, so directions[i] belongs to frames[i]. The flags
// are atomic because both sides read them without the lock.
struct Frames {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Bytes> frames;
    std::vector<DWORD> directions;
    std::atomic<LONG> stopHandle{-1};  // stop the talk from the first callback
    std::atomic<BOOL> stopResult{FALSE};
    std::atomic<int> callsAfterStop{0};
    std::atomic<bool> stopped{false};

    // Waits for at least n frames. The predicate is tested before sleeping, so frames that came
    // earlier count too. A timeout returns false, and a caller that needs an exact number must
    // still look for surplus frames.
    bool WaitCount(std::size_t n, std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, timeout, [&] { return frames.size() >= n; });
    }
};

// Copies the frame, so the tests can compare its bytes after the callback has returned, and can
// also stop the talk from inside itself.
void ZENT_CALL Record(LONG handle, char* buffer, DWORD length, DWORD direction, void* user) {
    auto* f = static_cast<Frames*>(user);
    // Tested before anything else, so a frame delivered once the stop has returned is counted
    // whatever follows.
    if (f->stopped) ++f->callsAfterStop;
    bool stopNow = false;
    {
        std::lock_guard<std::mutex> guard(f->lock);
        f->frames.emplace_back(reinterpret_cast<unsigned char*>(buffer),
                               reinterpret_cast<unsigned char*>(buffer) + length);
        f->directions.push_back(direction);
        // stopHandle starts at -1 and a started talk has a handle of 0 or more, so the stop
        // happens just in the test that sets it.
        stopNow = f->stopHandle == handle && !f->stopped;
    }
    // The stop runs after the guard is released, so it is not made while holding the lock that
    // another callback or a waiting test needs.
    if (stopNow) {
        f->stopResult = DUZ_AZU_StopVoiceCom(handle);
        // Set after stopResult, so a thread that sees stopped as true also sees the result of the
        // stop.
        f->stopped = true;
    }
    f->changed.notify_all();
}

// Big-endian by shifts, whatever the host's byte order: 328 gives 00 00 01 48.
Bytes Be32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A piece as the device frames it: a length word that counts itself, then the rest.
Bytes Piece(const Bytes& rest) {
    // A 500-byte rest gets the length word 504, 00 00 01 F8, since the word's own four bytes
    // count.
    return Cat(Be32(static_cast<std::uint32_t>(4 + rest.size())), rest);
}

// Steps by 7 modulo 256, so no byte value repeats within 256 bytes and a shifted or swapped frame
// fails the comparison. Seed 1 gives 1, 8, 15; seed 99 gives 99, 106, 113.
Bytes Pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
    return b;
}

// Each test gets a fresh device, login and Frames. SetUp starts just the device, so a test can
// choose the version before logging in.
class VoiceTalkApiTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4)); }
    // The library is cleaned up first, while the device still answers and the frames member, which
    // the callbacks point to, still exists.
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    // The version has to be set before the login. The default is the value the V30 test expects to
    // use the newer start command; one less falls back to the old one.
    void Login(std::uint32_t version = 0x0300209C) {
        device.EditLogin([&](simdev::SimLogin& l) { l.deviceVersion = version; });
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    }
    // Scripts the answer to the coding query, command 0x110044. Its first byte selects the coding.
    void SetAudioType(Bytes reply) {
        simdev::SimScript s;
        s.reply.body = std::move(reply);
        device.SetScript(0x110044, s);
    }
    // Returns copies of the matching requests in the order the device lists them, so a test can
    // check both how often a command was sent and its body.
    std::vector<simdev::SimRequest> RequestsOf(std::uint32_t command) {
        std::vector<simdev::SimRequest> out;
        for (const auto& r : device.Requests())
            if (r.command == command) out.push_back(r);
        return out;
    }

    simdev::SimDevice device;
    // Stays -1 until Login succeeds.
    LONG user = -1;
    Frames frames;
};

TEST_F(VoiceTalkApiTest, FramesGoOutAsWholePacketsAndComeBackPerCoding) {
    Login();
    // The nines fill the other seven bytes, so reading the coding from a wrong place would not
    // give 1.
    SetAudioType({1, 9, 9, 9, 9, 9, 9, 9});  // G.711 mu-law
    const LONG talk = DUZ_AZU_StartVoiceCom_MR(user, &Record, &frames);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    const auto starts = RequestsOf(0x30500);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].body, (Bytes{0, 0, 0, 0}));

    // Two frames queued at once leave as two packets, each whole, in order.
    const Bytes first = Pattern(160, 1), second = Pattern(160, 99);
    ASSERT_TRUE(DUZ_AZU_VoiceComSendData(
        talk, reinterpret_cast<char*>(const_cast<std::uint8_t*>(first.data())), 160));
    ASSERT_TRUE(DUZ_AZU_VoiceComSendData(
        talk, reinterpret_cast<char*>(const_cast<std::uint8_t*>(second.data())), 160));
    // Two packets of 4 + 160 bytes make 328.
    ASSERT_TRUE(device.WaitVoiceBytes(328, 3s));
    // The four bytes before each frame are the word 1, not a length, unlike the pieces the device
    // sends.
    EXPECT_EQ(device.VoiceBytes(), Cat(Cat(Be32(1), first), Cat(Be32(1), second)));

    // A 500-byte payload behind the 4-byte header: three whole G.711 frames, the rest dropped.
    const Bytes payload = Pattern(500, 5);
    // 500 / 160 gives three frames, 480 bytes, with 20 left over.
    ASSERT_EQ(device.PushStream(Piece(payload)), 1);
    ASSERT_TRUE(frames.WaitCount(3, 3s));
    // WaitCount returns at the third frame. The pause gives a wrongly delivered 20-byte tail time
    // to show up before the exact count is checked.
    std::this_thread::sleep_for(50ms);
    std::lock_guard<std::mutex> guard(frames.lock);
    ASSERT_EQ(frames.frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames.frames[i], Bytes(payload.begin() + i * 160, payload.begin() + (i + 1) * 160));
        EXPECT_EQ(frames.directions[i], static_cast<DWORD>(DUZ_AZU_VOICE_FROM_DEVICE));
    }
}

TEST_F(VoiceTalkApiTest, NewDevicesTalkOnTheV30CommandWithItsHeaderRules) {
    Login(0x0300209C);
    const LONG talk = DUZ_AZU_StartVoiceCom_MR_V30(user, 0, &Record, &frames);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    const auto starts = RequestsOf(0x111030);
    ASSERT_EQ(starts.size(), 1u);
    // Fits the channel number less one as a 32-bit word: 0 wraps to FF FF FF FF, and channel 2 in
    // the next test gives 00 00 00 01.
    EXPECT_EQ(starts[0].body, (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));  // voice channel 0

    // No answer to the coding query: the wideband coder, whose payload is delivered whole.
    const Bytes noAudio = Piece({2, 0, 0, 0, 1, 2, 3});
    // One byte behind the length word is less than the four-byte header, so there is nothing to
    // deliver.
    const Bytes tooShort = Piece({1});
    const Bytes audio = Pattern(500, 3);
    device.PushStream(noAudio);
    device.PushStream(tooShort);
    // Gives the two bad pieces time to be delivered wrongly before the good one follows.
    std::this_thread::sleep_for(20ms);
    device.PushStream(Piece(Cat({1, 0, 0, 0}, audio)));
    ASSERT_TRUE(frames.WaitCount(1, 3s));
    std::this_thread::sleep_for(50ms);
    std::lock_guard<std::mutex> guard(frames.lock);
    // Exactly one frame, equal to the audio, shows that the earlier pieces were dropped and the
    // header was cut off.
    ASSERT_EQ(frames.frames.size(), 1u);
    EXPECT_EQ(frames.frames[0], audio);
}

TEST_F(VoiceTalkApiTest, OldDevicesAndThePlainFormUseTheOldCommand) {
    // One below the version of the test before, so the two tests together pin the boundary between
    // the commands.
    Login(0x0300209B);
    const LONG talk = DUZ_AZU_StartVoiceCom_MR_V30(user, 2, &Record, &frames);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    const auto starts = RequestsOf(0x30500);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].body, (Bytes{0, 0, 0, 1}));
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));
}

TEST_F(VoiceTalkApiTest, SendAndHandleErrors) {
    Login();
    // The two refusals differ: a number that is not logged in gives USER_NOT_FOUND, while 512 is a
    // bad parameter.
    EXPECT_EQ(DUZ_AZU_StartVoiceCom_MR(user + 1, &Record, &frames), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(DUZ_AZU_StartVoiceCom_MR(512, &Record, &frames), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    const LONG talk = DUZ_AZU_StartVoiceCom_MR(user, &Record, &frames);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    // One byte over the largest accepted frame, so both lengths below stay inside the buffer.
    std::vector<char> big(1021, 'x');
    EXPECT_TRUE(DUZ_AZU_VoiceComSendData(talk, big.data(), 1020));
    EXPECT_FALSE(DUZ_AZU_VoiceComSendData(talk, big.data(), 1021));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_VoiceComSendData(talk, nullptr, 10));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // The 1020 bytes went out as one packet.
    ASSERT_TRUE(device.WaitVoiceBytes(1024, 3s));
    // 4 + 1020 makes 1024 bytes. Equality also shows that neither refused send put anything on the
    // wire.
    EXPECT_EQ(device.VoiceBytes(), Cat(Be32(1), Bytes(1020, 'x')));
    // An application-data talk plays nothing.
    EXPECT_FALSE(DUZ_AZU_SetVoiceComClientVolume(talk, 0x8000));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));

    EXPECT_FALSE(DUZ_AZU_StopVoiceCom(512));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));
    // A handle already stopped is a matter of call order, for a second stop as for a later send,
    // whereas 512 is a bad parameter.
    EXPECT_FALSE(DUZ_AZU_StopVoiceCom(talk));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_FALSE(DUZ_AZU_VoiceComSendData(talk, big.data(), 80));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));

    // A device that refuses the start.
    simdev::SimScript refuse;
    refuse.reply.status = 13;  // not supported
    device.SetScript(0x30500, refuse);
    EXPECT_EQ(DUZ_AZU_StartVoiceCom_MR(user, &Record, &frames), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
}

TEST_F(VoiceTalkApiTest, ALostLoginIsRestoredABoundedNumberOfTimes) {
    Login();
    simdev::SimScript lost;
    // The once list answers the first start with status 30; the next start gets the default reply.
    lost.once.push_back(simdev::SimReply{30, {}, 0, 0});
    device.SetScript(0x30500, lost);
    const LONG talk = DUZ_AZU_StartVoiceCom_MR(user, &Record, &frames);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    // The start that was refused and its repeat after the login was restored.
    EXPECT_EQ(RequestsOf(0x30500).size(), 2u);
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));

    simdev::SimScript always;
    always.reply.status = 30;
    device.SetScript(0x30500, always);
    // Without this the two starts above would be counted again below.
    device.ClearRequests();
    EXPECT_EQ(DUZ_AZU_StartVoiceCom_MR(user, &Record, &frames), -1);
    // One first try and three repeats, after which the start gives up.
    EXPECT_EQ(RequestsOf(0x30500).size(), 4u);
}

TEST_F(VoiceTalkApiTest, StopFromTheDataCallbackSilencesTheTalk) {
    Login();
    const LONG talk = DUZ_AZU_StartVoiceCom_MR(user, &Record, &frames);
    ASSERT_GE(talk, 0);
    // The handle is known just after the start. No frame has been pushed yet, so the first
    // callback is sure to see it.
    frames.stopHandle = talk;
    device.PushStream(Piece(Pattern(80, 1)));
    ASSERT_TRUE(frames.WaitCount(1, 3s));
    // The frame is counted before the callback calls stop, so WaitCount can return too early. This
    // allows up to 200 ms for the stop to finish.
    for (int i = 0; i < 20 && !frames.stopped; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(frames.stopResult);
    for (int i = 0; i < 5; ++i) device.PushStream(Piece(Pattern(80, 2)));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(frames.callsAfterStop.load(), 0);
    // The temporary pattern lives until the end of the full expression, so its data is valid
    // during the call.
    EXPECT_FALSE(DUZ_AZU_VoiceComSendData(talk, reinterpret_cast<char*>(Pattern(80, 1).data()), 80));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

TEST_F(VoiceTalkApiTest, StopRacesSendersAndTheSendThread) {
    Login();
    for (int round = 0; round < 10; ++round) {
        const LONG talk = DUZ_AZU_StartVoiceCom_MR(user, &Record, &frames);
        ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
        std::atomic<bool> go{true};
        // Sends without pause before, during and after the stop. The results are ignored because
        // sends after the stop are bound to fail.
        std::thread sender([&] {
            char frame[80] = {};
            while (go) DUZ_AZU_VoiceComSendData(talk, frame, sizeof frame);
        });
        std::this_thread::sleep_for(5ms);
        // Stopped while the sender still runs, which is the race under test. The flag falls
        // afterwards, and the join must come before talk and go leave scope, as the thread holds
        // them by reference.
        EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));
        go = false;
        sender.join();
    }
    // Every packet that reached the device is whole.
    const Bytes wire = device.VoiceBytes();
    // A packet is 4 + 80 bytes. The bytes of all ten rounds are gathered here, so a packet cut off
    // in one of them would leave a remainder.
    EXPECT_EQ(wire.size() % 84, 0u);
}

TEST_F(VoiceTalkApiTest, CurrentAudioCompressReadsTheFirstReplyByte) {
    Login();
    // Pairs of reply byte and expected type: 1, 2 and 6 pass through, and the other values tried
    // read as 0.
    const std::pair<std::uint8_t, unsigned char> cases[] = {{1, 1}, {2, 2}, {6, 6}, {0, 0},
                                                            {3, 0}, {4, 0}, {5, 0}, {7, 0}};
    for (const auto& [reply, expected] : cases) {
        SetAudioType({reply, 0, 0, 0, 0, 0, 0, 0});
        // A mark none of the cases expects, so a call that leaves the output unwritten fails.
        unsigned char type = 0xEE;
        ASSERT_TRUE(DUZ_AZU_GetCurrentAudioCompress(user, &type));
        EXPECT_EQ(type, expected) << int(reply);
        EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    }
    simdev::SimScript refuse;
    refuse.reply.status = 23;
    device.SetScript(0x110044, refuse);
    unsigned char type = 0xEE;
    // A refused query still succeeds: the type falls back to 0 and no error is left.
    EXPECT_TRUE(DUZ_AZU_GetCurrentAudioCompress(user, &type));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_FALSE(DUZ_AZU_GetCurrentAudioCompress(user, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_GetCurrentAudioCompress(user + 1, &type));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
}

}  // namespace
