// The G.726 tone on the wire, recovered by an independent decoder: a talk of that coding and a
// broadcast device of it (whose block is first brought down to 8000 Hz).
extern "C" {
#include <spandsp.h>
}

#include <zentnetsdk/ZentNetSDK.h>

#include "VoiceAudioSupport.h"

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace voicetest;
using namespace std::chrono_literals;

// A packet holds 80 bytes of two-bit codes, 320 samples or 40 ms at 8000 Hz, so 25 packets are one
// second of audio.
constexpr std::size_t kPackets = 25;

// The peer's 16 kbit/s decoder over codes packed four a byte, first sample in the top bits.
std::vector<std::int16_t> PeerDecode(const std::vector<Bytes>& frames) {
    // One code per byte, as G726_PACKING_NONE expects: 0x1B unpacks to 0, 1, 2, 3.
    Bytes codes;
    for (const Bytes& f : frames)
        for (std::uint8_t b : f)
            for (int shift = 6; shift >= 0; shift -= 2)
                codes.push_back(static_cast<std::uint8_t>((b >> shift) & 3));
    // 16000 is the bit rate, two bits for each of 8000 samples a second. One state decodes all
    // frames in a row, because the coder adapts from sample to sample across packet borders.
    g726_state_t* peer = g726_init(nullptr, 16000, G726_ENCODING_LINEAR, G726_PACKING_NONE);
    std::vector<std::int16_t> pcm(codes.size());
    g726_decode(peer, pcm.data(), codes.data(), static_cast<int>(codes.size()));
    g726_free(peer);
    // The decoder starts unadapted, so the first quarter is left out of the measure: 8000 samples
    // become 6000.
    pcm.erase(pcm.begin(), pcm.begin() + static_cast<std::ptrdiff_t>(pcm.size() / 4));
    return pcm;
}

class VoiceWireOracle : public testing::Test {
protected:
    void SetUp() override {
        WriteFile(TestFile("voice_oracle_8k.pcm"), ToneBytes(8000, kCaptureTone));
        WriteFile(TestFile("voice_oracle_16k.pcm"), ToneBytes(16000, kCaptureTone));
        SetEnvironment("ZENT_WAVE_OUT_FILE", TestFile("voice_oracle_played.pcm"));
        ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
        simdev::SimScript s;
        // The first byte, 6, selects G.726 for both the talk and the broadcast.
        s.reply.body = {6, 0, 0, 0, 0, 0, 0, 0};
        device.SetScript(0x110044, s);
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
    }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    // Takes exactly the first 2100 bytes, since more packets may have arrived by then. EXPECT is
    // used because ASSERT cannot return from a function with a result.
    std::vector<Bytes> Frames() {
        EXPECT_TRUE(device.WaitVoiceBytes(kPackets * 84, 5s));
        const Bytes wire = device.VoiceBytes();
        std::vector<Bytes> frames;
        EXPECT_TRUE(SplitPackets(Bytes(wire.begin(), wire.begin() + kPackets * 84), 84, 1, frames));
        return frames;
    }
    simdev::SimDevice device;
    LONG user = -1;
};

TEST_F(VoiceWireOracle, TalkAndBroadcastCarryTheToneInG726) {
    // The capture file is named before the talk starts, and changed for the broadcast once the
    // talk has stopped.
    SetEnvironment("ZENT_WAVE_IN_FILE", TestFile("voice_oracle_8k.pcm"));
    const LONG talk = DUZ_AZU_StartVoiceCom(user, nullptr, nullptr);
    ASSERT_GE(talk, 0) << DUZ_AZU_GetLastError();
    const double talkShare = ToneShare(PeerDecode(Frames()), 8000, kCaptureTone);
    EXPECT_GT(talkShare, 0.9);
    EXPECT_TRUE(DUZ_AZU_StopVoiceCom(talk));

    // Drops the talk's packets, so the next Frames call measures the broadcast alone.
    device.ClearVoiceBytes();
    SetEnvironment("ZENT_WAVE_IN_FILE", TestFile("voice_oracle_16k.pcm"));
    ASSERT_TRUE(DUZ_AZU_ClientAudioStart());
    ASSERT_GE(DUZ_AZU_AddDVR_V30(user, 1), 0) << DUZ_AZU_GetLastError();
    // Measured at 8000 Hz although the capture file holds 16000, so a missing rate change would
    // move the tone and lower its share.
    const double castShare = ToneShare(PeerDecode(Frames()), 8000, kCaptureTone);
    EXPECT_GT(castShare, 0.9);
    EXPECT_TRUE(DUZ_AZU_ClientAudioStop());
    RecordProperty("talk_tone_share", std::to_string(talkShare));
    RecordProperty("broadcast_tone_share", std::to_string(castShare));
    std::printf("tone share: talk %.3f, broadcast %.3f\n", talkShare, castShare);
}

}  // namespace
