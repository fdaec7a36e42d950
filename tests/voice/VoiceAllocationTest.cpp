// Voice allocates nothing per frame: on the capture thread (coding, queuing, the broadcast's
// fan-out) and on a talk's receive thread (framing, decoding, playback), counted by a global
// operator new that counts only on threads the callbacks have marked.
#include <zentnetsdk/ZentNetSDK.h>

#include "VoiceAudioSupport.h"

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

// The replacements pair malloc with free themselves; the compiler cannot see that across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
thread_local bool t_counted = false;
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (t_counted) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace voicetest;
using namespace std::chrono_literals;

const std::string kNarrow = TestFile("voice_alloc_8k.pcm");
const std::string kWide = TestFile("voice_alloc_16k.pcm");

struct Marks {
    std::atomic<int> sent{0}, received{0}, captured{0};
};
void ZENT_CALL MarkTalk(LONG, char*, DWORD, DWORD direction, void* user) {
    auto* m = static_cast<Marks*>(user);
    t_counted = true;
    ++(direction == DUZ_AZU_VOICE_FROM_DEVICE ? m->received : m->sent);
}
void ZENT_CALL MarkCapture(char*, DWORD, void* user) {
    t_counted = true;
    ++static_cast<Marks*>(user)->captured;
}

class VoiceAllocationTest : public testing::Test {
protected:
    void SetUp() override {
        WriteFile(kNarrow, ToneBytes(8000, kCaptureTone));
        WriteFile(kWide, ToneBytes(16000, kCaptureTone));
        SetEnvironment("ZENT_WAVE_OUT_FILE", TestFile("voice_alloc_played.pcm"));
        ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
    }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    simdev::SimDevice device;
    LONG user = -1;
};

TEST_F(VoiceAllocationTest, TalkFramesAllocateNothingOnTheCaptureOrReceiveThread) {
    for (std::uint8_t type : {0, 1, 6}) {
        SCOPED_TRACE(int(type));
        simdev::SimScript s;
        s.reply.body = {type, 0, 0, 0, 0, 0, 0, 0};
        device.SetScript(0x110044, s);
        SetEnvironment("ZENT_WAVE_IN_FILE", type == 0 ? kWide : kNarrow);
        Marks marks;
        const LONG talk = DUZ_AZU_StartVoiceCom(user, &MarkTalk, &marks);
        ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
        const std::size_t frame = type == 1 ? 160 : 80;
        const Bytes piece = [&] {
            Bytes p = {0, 0, 0, static_cast<std::uint8_t>(4 + frame)};
            p.resize(4 + frame, 0x5A);
            return p;
        }();
        device.PushStream(piece);
        ASSERT_TRUE(WaitFor([&] { return marks.sent.load() > 0 && marks.received.load() > 0; }, 3s));
        const long before = g_allocations.load();
        for (int i = 0; i < 25; ++i) {
            device.PushStream(piece);
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_TRUE(WaitFor([&] { return marks.received.load() >= 26 && marks.sent.load() >= 12; }, 3s));
        EXPECT_EQ(g_allocations.load() - before, 0)
            << marks.sent.load() << " frames captured, " << marks.received.load() << " received";
        EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));
    }
}

TEST_F(VoiceAllocationTest, TheBroadcastFanOutAllocatesNothingPerBlock) {
    SetEnvironment("ZENT_WAVE_IN_FILE", kWide);
    Marks marks;
    ASSERT_TRUE(DUZ_AZU_ClientAudioStart_V30(&MarkCapture, &marks));
    for (int i = 0; i < 20; ++i) ASSERT_GE(DUZ_AZU_AddDVR_V30(user, 1), 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(WaitFor([&] { return marks.captured.load() > 0; }, 3s));
    const long before = g_allocations.load();
    const int start = marks.captured.load();
    ASSERT_TRUE(WaitFor([&] { return marks.captured.load() >= start + 25; }, 5s));
    EXPECT_EQ(g_allocations.load() - before, 0) << marks.captured.load() - start << " blocks";
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
}

}  // namespace
