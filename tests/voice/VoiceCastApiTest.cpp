// The audio broadcast through the product library: one capture from the file wave device, coded
// once for devices of every coding, each simulated device getting its own packets; a lost
// device leaves the others running, and a second run codes as the first did.
//
// Its own program: the first test needs a process in which no capture has started yet.
#include <zentnetsdk/ZentNetSDK.h>

#include "VoiceAudioSupport.h"

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace {

using namespace voicetest;
using namespace std::chrono_literals;

const std::string kWide = TestFile("voice_cast_16k.pcm");

struct Blocks {
    std::mutex lock;
    std::vector<Bytes> blocks;
};
void ZENT_CALL OnCaptured(char* buffer, DWORD length, void* user) {
    auto* b = static_cast<Blocks*>(user);
    std::lock_guard<std::mutex> guard(b->lock);
    if (b->blocks.size() < 50) b->blocks.emplace_back(buffer, buffer + length);
}

struct Exceptions {
    std::mutex lock;
    std::vector<std::tuple<DWORD, LONG, LONG>> seen;
};
Exceptions g_exceptions;
void ZENT_CALL OnException(DWORD type, LONG user, LONG handle, void*) {
    std::lock_guard<std::mutex> guard(g_exceptions.lock);
    g_exceptions.seen.emplace_back(type, user, handle);
}

// A device of one coding and the user logged in to it.
struct Device {
    std::uint8_t type = 0;
    simdev::SimDevice sim;
    LONG user = -1;
};

class VoiceCastApiTest : public testing::Test {
protected:
    static void SetUpTestSuite() { WriteFile(kWide, ToneBytes(16000, kCaptureTone)); }
    void SetUp() override {
        SetEnvironment("ZENT_WAVE_IN_FILE", kWide);
        ASSERT_TRUE(DUZ_AZU_Init());
        DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &OnException, nullptr);
    }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        for (auto& d : devices) d->sim.Stop();
    }
    Device& AddDevice(std::uint8_t type) {
        devices.push_back(std::make_unique<Device>());
        Device& d = *devices.back();
        d.type = type;
        EXPECT_TRUE(d.sim.Start(simdev::SimFamily::kIPv4));
        simdev::SimScript s;
        s.reply.body = {type, 0, 0, 0, 0, 0, 0, 0};
        d.sim.SetScript(0x110044, s);
        d.user = DUZ_AZU_Login_V30("127.0.0.1", d.sim.Port(), "admin", "12345", nullptr);
        EXPECT_GE(d.user, 0) << DUZ_AZU_GetLastError();
        return d;
    }

    std::vector<std::unique_ptr<Device>> devices;
};

std::size_t PacketOf(std::uint8_t type) {
    return type == 1 || type == 2 ? 324 : 84;
}

TEST_F(VoiceCastApiTest, DevicesWaitForTheFirstStartOfTheProcess) {
    Device& d = AddDevice(0);
    EXPECT_FALSE(DUZ_AZU_AddDVR(d.user));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_EQ(DUZ_AZU_AddDVR_V30(d.user, 1), -1);
    EXPECT_FALSE(DUZ_AZU_ClientAudioStop());
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    // A start that fails still opens the broadcast for devices.
    SetEnvironment("ZENT_WAVE_IN_FILE", TestFile("no-such-folder/none.pcm"));
    EXPECT_FALSE(DUZ_AZU_ClientAudioStart());
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_LOCAL_AUDIO_OPEN));
    EXPECT_TRUE(DUZ_AZU_AddDVR(d.user)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(WaitFor([&] { return d.sim.VoiceLinks() == 1; }, 3s));
    const auto starts = d.sim.Requests();
    bool sawStart = false;
    for (const auto& r : starts)
        if (r.command == 0x30500) sawStart = r.body == Bytes{0, 0, 0, 0};
    EXPECT_TRUE(sawStart) << "the plain form starts channel index 0 on the old command";
    EXPECT_TRUE(DUZ_AZU_DelDVR(d.user));
    EXPECT_TRUE(DUZ_AZU_DelDVR(d.user)) << "a user without devices is no error";
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop()) << "stopping without a capture succeeds";
    EXPECT_FALSE(DUZ_AZU_DelDVR(511));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
}

TEST_F(VoiceCastApiTest, OneCaptureReachesEveryCodingAndALostDeviceLeavesTheOthers) {
    for (std::uint8_t type : {0, 1, 2, 6}) AddDevice(type);
    Blocks blocks;
    ASSERT_TRUE(DUZ_AZU_ClientAudioStart_V30(&OnCaptured, &blocks)) << DUZ_AZU_GetLastError();
    // A refused start leaves the running capture's callback in place.
    Blocks refused;
    EXPECT_FALSE(DUZ_AZU_ClientAudioStart_V30(&OnCaptured, &refused));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VOICE_CARD_TAKEN));
    EXPECT_EQ(DUZ_AZU_StartVoiceCom(devices[0]->user, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VOICE_CARD_TAKEN));

    std::vector<LONG> handles;
    for (auto& d : devices) {
        handles.push_back(DUZ_AZU_AddDVR_V30(d->user, 1));
        ASSERT_GE(handles.back(), 0) << DUZ_AZU_GetLastError();
    }
    for (auto& d : devices) {
        SCOPED_TRACE(int(d->type));
        const std::size_t size = PacketOf(d->type);
        ASSERT_TRUE(d->sim.WaitVoiceBytes(12 * size, 5s));
        const Bytes wire = d->sim.VoiceBytes();
        std::vector<Bytes> payloads;
        ASSERT_TRUE(SplitPackets(Bytes(wire.begin(), wire.begin() + static_cast<std::ptrdiff_t>(12 * size)),
                                 size, d->type == 1 || d->type == 2 ? 2 : 1, payloads));
        EXPECT_GT(WireTone(d->type, payloads), d->type == 1 || d->type == 2 ? 0.99 : 0.9);
    }
    // The callback sees the captured file as it is.
    const Bytes file = ReadFile(kWide);
    EXPECT_TRUE(refused.blocks.empty());
    {
        std::lock_guard<std::mutex> guard(blocks.lock);
        ASSERT_GE(blocks.blocks.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(blocks.blocks[i], Bytes(file.begin() + i * 1280, file.begin() + (i + 1) * 1280));
    }

    // The G.711 device's links are cut: it is reported, and the others keep receiving.
    Device& lost = *devices[1];
    lost.sim.CutLinks();
    ASSERT_TRUE(WaitFor(
        [&] {
            std::lock_guard<std::mutex> guard(g_exceptions.lock);
            for (const auto& [type, user, handle] : g_exceptions.seen)
                if (type == 0x8001 && user == lost.user && handle == handles[1]) return true;
            return false;
        },
        5s));
    std::vector<std::size_t> before;
    for (auto& d : devices) before.push_back(d->sim.VoiceBytes().size());
    std::this_thread::sleep_for(300ms);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (i == 1) continue;
        EXPECT_GT(devices[i]->sim.VoiceBytes().size(), before[i] + 2 * PacketOf(devices[i]->type)) << i;
    }
    // The lost device stays in until it is removed.
    EXPECT_TRUE(DUZ_AZU_DelDVR_V30(handles[1]));
    EXPECT_FALSE(DUZ_AZU_DelDVR_V30(handles[1]));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_FALSE(DUZ_AZU_DelDVR_V30(100));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    // The stop removes every device.
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
    for (std::size_t i = 0; i < handles.size(); ++i) {
        EXPECT_FALSE(DUZ_AZU_DelDVR_V30(handles[i])) << i;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    }
}

// What a device of each coding must get for the file's first blocks: coded by the frame exports
// from fresh coders, G.726 with its reset on the first frame, from every other sample.
Bytes FreshlyCoded(std::uint8_t type, const Bytes& file, std::size_t blocks) {
    Bytes wire;
    void* encoder = nullptr;
    if (type == 0) encoder = DUZ_AZU_InitG722Encoder();
    if (type == 6) DUZ_AZU_InitG726Encoder(&encoder);
    for (std::size_t i = 0; i < blocks; ++i) {
        Bytes pcm(file.begin() + static_cast<std::ptrdiff_t>(i * 1280),
                  file.begin() + static_cast<std::ptrdiff_t>((i + 1) * 1280));
        Bytes narrow;
        for (std::size_t at = 0; at < pcm.size(); at += 4)
            narrow.insert(narrow.end(), {pcm[at], pcm[at + 1]});
        Bytes codes(80);
        const BOOL coded = type == 0 ? DUZ_AZU_EncodeG722Frame(encoder, pcm.data(), codes.data())
                                     : DUZ_AZU_EncodeG726Frame(encoder, narrow.data(), codes.data(), i == 0);
        EXPECT_TRUE(coded);
        wire.insert(wire.end(), {0, 0, 0, 1});
        wire.insert(wire.end(), codes.begin(), codes.end());
    }
    if (type == 0) DUZ_AZU_ReleaseG722Encoder(encoder);
    if (type == 6) DUZ_AZU_ReleaseG726Encoder(encoder);
    return wire;
}

// Devices added before the capture get its first block; each capture codes from fresh coder
// states, so every run puts the same bytes on the wire.
TEST_F(VoiceCastApiTest, EachRunCodesFromFreshStates) {
    const Bytes file = ReadFile(kWide);
    for (int run = 0; run < 2; ++run) {
        for (std::uint8_t type : {6, 0}) {
            SCOPED_TRACE(testing::Message() << "run " << run << " type " << int(type));
            Device& d = AddDevice(type);
            ASSERT_GE(DUZ_AZU_AddDVR_V30(d.user, 1), 0) << DUZ_AZU_GetLastError();
        }
        ASSERT_TRUE(DUZ_AZU_ClientAudioStart()) << DUZ_AZU_GetLastError();
        for (std::size_t i = devices.size() - 2; i < devices.size(); ++i) {
            Device& d = *devices[i];
            ASSERT_TRUE(d.sim.WaitVoiceBytes(3 * 84, 3s));
            const Bytes wire = d.sim.VoiceBytes();
            EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 3 * 84), FreshlyCoded(d.type, file, 3))
                << run << int(d.type);
        }
        EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
    }
    // The final clean-up ends a running capture: after a new initialisation the input is free.
    ASSERT_TRUE(DUZ_AZU_ClientAudioStart());
    DUZ_AZU_Cleanup();
    ASSERT_TRUE(DUZ_AZU_Init());
    EXPECT_TRUE(DUZ_AZU_ClientAudioStart()) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
}

struct StopInside {
    std::atomic<int> calls{0};
    std::atomic<BOOL> stopped{FALSE};
};
void ZENT_CALL StopOnFirstBlock(char*, DWORD, void* user) {
    auto* s = static_cast<StopInside*>(user);
    if (s->calls.fetch_add(1) == 0) s->stopped = DUZ_AZU_ClientAudioStop();
}

TEST_F(VoiceCastApiTest, AStopFromTheCaptureCallbackEndsTheCapture) {
    Device& d = AddDevice(1);
    ASSERT_GE(DUZ_AZU_AddDVR_V30(d.user, 1), 0) << DUZ_AZU_GetLastError();
    StopInside inside;
    ASSERT_TRUE(DUZ_AZU_ClientAudioStart_V30(&StopOnFirstBlock, &inside));
    ASSERT_TRUE(WaitFor([&] { return inside.calls.load() > 0; }, 3s));
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(inside.stopped.load());
    EXPECT_EQ(inside.calls.load(), 1);
    EXPECT_EQ(d.sim.VoiceLinks(), 0) << "the stop removed the device";
    // The input comes free once the capture has closed.
    EXPECT_TRUE(WaitFor([] { return DUZ_AZU_ClientAudioStart() != FALSE; }, 3s));
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
}

struct Crossing {
    std::atomic<bool> inside{false};
    std::atomic<int> calls{0};
    std::atomic<BOOL> stopped{FALSE};
};
void ZENT_CALL StopWhileStoppedElsewhere(char*, DWORD, void* user) {
    auto* c = static_cast<Crossing*>(user);
    if (c->calls.fetch_add(1) != 0) return;
    c->inside = true;
    std::this_thread::sleep_for(150ms);  // the test's own stop starts meanwhile
    c->stopped = DUZ_AZU_ClientAudioStop();
}

// A stop on the application's thread waits for the capture callback, which stops too.
TEST_F(VoiceCastApiTest, StopsFromTheCallbackAndElsewhereCrossWithoutWaitingOnEachOther) {
    Crossing crossing;
    ASSERT_TRUE(DUZ_AZU_ClientAudioStart_V30(&StopWhileStoppedElsewhere, &crossing));
    ASSERT_TRUE(WaitFor([&] { return crossing.inside.load(); }, 3s));
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 2s);
    EXPECT_TRUE(crossing.stopped.load());
    EXPECT_EQ(crossing.calls.load(), 1);
    EXPECT_TRUE(DUZ_AZU_ClientAudioStart()) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
}

TEST_F(VoiceCastApiTest, AHundredDevicesEachGetEveryBlockAndTheNextIsRefused) {
    Device& d = AddDevice(0);
    std::vector<LONG> handles;
    for (int i = 0; i < 100; ++i) {
        handles.push_back(DUZ_AZU_AddDVR_V30(d.user, 1));
        ASSERT_GE(handles.back(), 0) << i << ": " << DUZ_AZU_GetLastError();
    }
    EXPECT_EQ(DUZ_AZU_AddDVR_V30(d.user, 1), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_TABLE_FULL));
    ASSERT_TRUE(DUZ_AZU_ClientAudioStart()) << DUZ_AZU_GetLastError();
    std::this_thread::sleep_for(600ms);
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto links = d.sim.VoiceBytesByLink();
            if (links.size() != 100) return false;
            for (const Bytes& b : links)
                if (b.size() < 10 * 84) return false;
            return true;
        },
        10s));
    // Every device was in before the first block: each got the same whole packets from it on.
    const auto links = d.sim.VoiceBytesByLink();
    const Bytes first(links[0].begin(), links[0].begin() + 10 * 84);
    std::vector<Bytes> payloads;
    EXPECT_TRUE(SplitPackets(first, 84, 1, payloads));
    for (std::size_t i = 1; i < links.size(); ++i)
        EXPECT_EQ(Bytes(links[i].begin(), links[i].begin() + 10 * 84), first) << i;
    EXPECT_TRUE(DUZ_AZU_DelDVR(d.user));
    EXPECT_TRUE(WaitFor([&] { return d.sim.VoiceLinks() == 0; }, 5s));
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
}

}  // namespace
