// The firm's word commands through the exports against the simulated device: the exact request
// words, hand-written replies into the outputs, and the refusals that send nothing.
#include "ConfigFixture.h"

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using simdev::Bytes;

// Runs each command in the same way: Answer prepares the device's reply, the export is called, and
// the recorded request and the outputs are compared with bytes written out by Be, which packs
// words big-endian. Record commands are read and then sent back, so one hand-written reply checks
// both directions, with the length word replaced by the command's own. Null arguments give a
// parameter error, short replies a version error and short buffers an error of their own. Outputs
// hold known values beforehand to show that a failed call leaves them alone.
Bytes Be(std::initializer_list<std::uint32_t> words) {
    Bytes out;
    for (std::uint32_t w : words) {
        out.push_back(static_cast<std::uint8_t>(w >> 24));
        out.push_back(static_cast<std::uint8_t>(w >> 16));
        out.push_back(static_cast<std::uint8_t>(w >> 8));
        out.push_back(static_cast<std::uint8_t>(w));
    }
    return out;
}

class FirmCommandsTest : public ConfigFixture {
protected:
    // Gives the body of the only request with this command and fails if there were more or none. A
    // test that sends a command twice has to count through RequestsOf instead.
    Bytes Sent(std::uint32_t command) {
        const auto r = RequestsOf(command);
        EXPECT_EQ(r.size(), 1u) << std::hex << command;
        return r.empty() ? Bytes{} : r.back().body;
    }
};

}  // namespace

TEST_F(FirmCommandsTest, SetsSendTheirWordsBigEndian) {
    // Each row pairs a command with the call that must send it and the body expected. The calls
    // are stored as functions so that they run only after their reply has been prepared in the
    // loop.
    const struct {
        std::uint32_t command;
        std::function<BOOL()> call;
        Bytes body;
    } cases[] = {
        {0x121001, [&] { return DUZ_AZU_SetEventMask(user, 1, 2, 3, 4, 0x01020304); },
         Be({1, 2, 3, 4, 0x01020304})},
        {0x12100b, [&] { return DUZ_AZU_SetOEMEvent(user, 9, 8, 7, 6); }, Be({9, 8, 7, 6})},
        {0x121011, [&] { return DUZ_AZU_StartArchivingJob(user, 12); }, Be({12})},
        {0x121016, [&] { return DUZ_AZU_DeleteEventTriggerAudioFile(user, 3); }, Be({3})},
        {0x12101a, [&] { return DUZ_AZU_FormatArchivingDevice(user, 2); }, Be({2})},
        {0x30d02, [&] { return DUZ_AZU_SetAlarmInput(user, 0xA0B0C0D0); }, Be({0xA0B0C0D0})},
        {0x90407, [&] { return DUZ_AZU_SetVideoSaveDays(user, 30); }, Be({30})},
        {0x90412, [&] { return DUZ_AZU_SetSearchSensitivity(user, 5); }, Be({5})},
        {0x9090a, [&] { return DUZ_AZU_RefreshHDIndex(user, 1); }, Be({1})},
    };
    for (const auto& c : cases) {
        // An empty reply is enough for these commands, which return nothing beyond success.
        Answer(c.command, {});
        ASSERT_TRUE(c.call()) << std::hex << c.command << " " << std::dec << DUZ_AZU_GetLastError();
        // A call that succeeds also resets the last error to 0.
        EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
        EXPECT_EQ(Sent(c.command), c.body) << std::hex << c.command;
    }
    const DWORD start[6] = {2026, 12, 29, 8, 0, 0};
    const DWORD end[6] = {2026, 12, 29, 9, 30, 59};
    Answer(0x121010, {});
    ASSERT_TRUE(DUZ_AZU_AddToArchivingJobByTime(user, 4, 1, start, end));
    // Job and second argument, then the six words of each time, 14 words in all. The times differ
    // in hour, minute and second, so a swapped pair would be seen.
    EXPECT_EQ(Sent(0x121010), Be({4, 1, 2026, 12, 29, 8, 0, 0, 2026, 12, 29, 9, 30, 59}));
}

TEST_F(FirmCommandsTest, GetsReadTheirReplies) {
    Answer(0x121002, Be({0x11, 0x22}));
    DWORD a = 0, b = 0, c = 0;
    ASSERT_TRUE(DUZ_AZU_GetEventMask(user, 7, &a, &b));
    EXPECT_EQ(Sent(0x121002), Be({7}));
    EXPECT_EQ(a, 0x11u);
    EXPECT_EQ(b, 0x22u);

    Answer(0x12100c, Be({1, 2, 3}));
    ASSERT_TRUE(DUZ_AZU_GetOEMEvent(user, 5, &a, &b, &c));
    // Checks three outputs in one sum: 1 + 20 + 300 = 321, which a swap of any two would change.
    EXPECT_EQ(a + 10 * b + 100 * c, 321u);

    Answer(0x121007, Bytes{0, 0, 0, 1});
    // The four bytes are copied without a swap, so 00 00 00 01 reads as 0x01000000 on a
    // little-endian machine; a swapped word would give 1.
    EXPECT_EQ(DUZ_AZU_GetDVRRecordingState(user, 2), 0x01000000) << "the state bytes as they came";

    Answer(0x12100e, Be({42}));
    EXPECT_EQ(DUZ_AZU_CreateArchivingJob(user, 1), 42);

    Answer(0x121012, Be({3, 77}));
    // The same prepared reply serves this call and the next, which asks for the second word too.
    EXPECT_EQ(DUZ_AZU_GetArchivingJobStatus(user, 42, nullptr), 3) << "the second word is optional";
    DWORD progress = 0;
    EXPECT_EQ(DUZ_AZU_GetArchivingJobStatus(user, 42, &progress), 3);
    EXPECT_EQ(progress, 77u);

    Answer(0x12101c, Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5});
    DWORD space[5] = {};
    ASSERT_TRUE(DUZ_AZU_QueryArchivingDeviceSpace(user, 1, space));
    EXPECT_EQ(space[3], 4u);
    // The first four words are swapped and the fifth is not, so its bytes 00 00 00 05 read as
    // 0x05000000 on a little-endian machine.
    EXPECT_EQ(space[4], 0x05000000u) << "the fifth word as it came";

    Answer(0x12101d, Be({2026, 1, 2, 3, 4, 5, 99}));
    DWORD time[6] = {};
    DWORD last = 0;
    // The reply carries the time first and the single value last, the reverse of the order of the
    // two output arguments.
    ASSERT_TRUE(DUZ_AZU_QueryArchivingDeviceLastJob(user, &last, time));
    EXPECT_TRUE(RequestsOf(0x12101d).at(0).body.empty());
    EXPECT_EQ(time[0], 2026u);
    EXPECT_EQ(time[5], 5u);
    EXPECT_EQ(last, 99u);

    Answer(0x90406, Be({30}));
    ASSERT_TRUE(DUZ_AZU_GetVideoSaveDays(user, &a));
    EXPECT_EQ(a, 30u);
    Answer(0x90411, Bytes{0, 0});  // short: the missing bytes read as 0
    // Two bytes are not an error for this command, unlike the record commands below, which refuse
    // a reply that is one byte short.
    ASSERT_TRUE(DUZ_AZU_GetSearchSensitivity(user, &a));
    EXPECT_EQ(a, 0u);
}

TEST_F(FirmCommandsTest, RefusalsSendNothing) {
    DWORD a = 0;
    const DWORD six[6] = {};
    // Each row leaves one pointer null and the others valid, so the refusal can only come from
    // that one.
    const struct {
        const char* what;
        std::function<bool()> refused;
    } cases[] = {
        {"null mask", [&] { return !DUZ_AZU_GetEventMask(user, 1, &a, nullptr); }},
        {"null event", [&] { return !DUZ_AZU_GetOEMEvent(user, 1, &a, &a, nullptr); }},
        {"null space", [&] { return !DUZ_AZU_QueryArchivingDeviceSpace(user, 1, nullptr); }},
        {"null job value", [&] { return !DUZ_AZU_QueryArchivingDeviceLastJob(user, nullptr, &a); }},
        {"null start", [&] { return !DUZ_AZU_AddToArchivingJobByTime(user, 1, 0, nullptr, six); }},
        {"null days", [&] { return !DUZ_AZU_GetVideoSaveDays(user, nullptr); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.refused()) << c.what;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << c.what;
    }
    // These users are not logged in. Calls that return a number report failure as -1, since 0
    // could be a real result.
    EXPECT_EQ(DUZ_AZU_CreateArchivingJob(user + 1, 1), -1);
    EXPECT_EQ(DUZ_AZU_GetDVRRecordingState(-1, 1), -1);
    EXPECT_EQ(DUZ_AZU_GetArchivingJobStatus(4096, 1, &a), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetVideoSaveDays(-1, 1));
    // One count covers every refusal above, so a call that did reach the device would fail here.
    EXPECT_EQ(CommandsSent(), 0u);

    // A device that refuses: FALSE or -1, and the outputs untouched.
    Answer(0x121002, Be({5, 6}), 0x10);
    a = 0xABCD;
    DWORD b = 0xABCD;
    EXPECT_FALSE(DUZ_AZU_GetEventMask(user, 1, &a, &b));
    EXPECT_NE(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(a, 0xABCDu);
    Answer(0x12100e, Be({5}), 0x10);
    EXPECT_EQ(DUZ_AZU_CreateArchivingJob(user, 1), -1);
}

TEST_F(FirmCommandsTest, NamesAndPathsFillTheirFields) {
    Answer(0x12100f, {});
    // 32 characters fill the name field exactly, and the body is 4 + 32 = 36 bytes.
    const std::string full(32, 'f');
    ASSERT_TRUE(DUZ_AZU_AddToArchivingJobByFile(user, 3, full.c_str()));
    Bytes want = Be({3});
    want.insert(want.end(), full.begin(), full.end());  // full and unterminated
    EXPECT_EQ(Sent(0x12100f), want);
    EXPECT_FALSE(DUZ_AZU_AddToArchivingJobByFile(user, 3, std::string(33, 'f').c_str()));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_AddToArchivingJobByFile(user, 3, nullptr));
    // Still the one request from the accepted name: neither the longer name nor the null one was
    // sent.
    EXPECT_EQ(RequestsOf(0x12100f).size(), 1u);

    Answer(0x12101b, {});
    ASSERT_TRUE(DUZ_AZU_DeleteArchivingDeviceFiles(user, 2, 0x01020304, "/a/b"));
    const Bytes sent = Sent(0x12101b);
    // Two words and a path field of 260 bytes: 4 + 4 + 260 = 268.
    ASSERT_EQ(sent.size(), 268u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), Be({2}));
    // Read without a swap, unlike the first word, which is big-endian. The two words of this
    // request follow different rules.
    DWORD asIs = 0;
    std::memcpy(&asIs, sent.data() + 4, 4);
    EXPECT_EQ(asIs, 0x01020304u) << "the value travels in host order";
    EXPECT_EQ(std::string(sent.begin() + 8, sent.begin() + 12), "/a/b");
    // "/a/b" takes 4 of the 260 path bytes and the other 256 must be zero.
    EXPECT_EQ(Bytes(sent.begin() + 12, sent.end()), Bytes(256, 0));
    EXPECT_TRUE(DUZ_AZU_DeleteArchivingDeviceFiles(user, 2, 0, std::string(260, 'p').c_str()));
    EXPECT_FALSE(DUZ_AZU_DeleteArchivingDeviceFiles(user, 2, 0, std::string(261, 'p').c_str()));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // The two accepted paths, of 4 and 260 characters; the one of 261 sent nothing.
    EXPECT_EQ(RequestsOf(0x12101b).size(), 2u);
}

TEST_F(FirmCommandsTest, ShortNamesAreZeroPadded) {
    Answer(0x12100f, {});
    ASSERT_TRUE(DUZ_AZU_AddToArchivingJobByFile(user, 0x01020304, "ab"));
    Bytes want = Be({0x01020304});
    want.insert(want.end(), {'a', 'b'});
    // Pads to the number's 4 bytes plus the whole 32-byte name field.
    want.resize(36, 0);
    EXPECT_EQ(Sent(0x12100f), want);
}

// Buffers past their minimum: the OEM configuration fills the caller's whole buffer (a longer
// reply cut at its end), the information only the bytes that came; a refusal gives no length.
TEST_F(FirmCommandsTest, OemBuffersTakeWhatCame) {
    // Two bytes more than the smallest buffer allowed, 65536, so that the same reply can be tried
    // in a larger buffer and in one that cuts it.
    Bytes reply(65538);
    // The values run from 1 to 251 and are never 0, so reply bytes cannot be mistaken for zero
    // fill. The period of 251 also exposes a copy displaced by 256 bytes.
    for (std::size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<std::uint8_t>(1 + i % 251);
    Answer(0x121006, reply);
    std::vector<std::uint8_t> buffer(65540, 0xEE);
    ASSERT_TRUE(DUZ_AZU_GetOEMConfig(user, buffer.data(), 65540)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 65538), reply);
    // The reply ends 2 bytes before the buffer does, and those 2 must be zeroed, not left at 0xEE.
    EXPECT_EQ(Bytes(buffer.begin() + 65538, buffer.end()), Bytes(2, 0));
    // The buffer is filled again so that the check at its end cannot pass on bytes from the first
    // call.
    std::fill(buffer.begin(), buffer.end(), 0xEE);
    ASSERT_TRUE(DUZ_AZU_GetOEMConfig(user, buffer.data(), 65536)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 65536), Bytes(reply.begin(), reply.begin() + 65536));
    EXPECT_EQ(buffer[65536], 0xEE) << "nothing past the size given";

    Answer(0x90003, Bytes{5, 6, 7, 8});
    std::uint8_t out[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    DWORD length = 0;
    ASSERT_TRUE(DUZ_AZU_GetOEMInfo(user, out, sizeof out, &length));
    EXPECT_EQ(length, 4u);
    // The information call leaves the bytes past the reply alone, where the configuration call
    // above zeroes them; callers have to go by the length.
    EXPECT_EQ(Bytes(out, out + 6), (Bytes{5, 6, 7, 8, 0xEE, 0xEE}));
    Answer(0x90003, Bytes{5, 6, 7, 8}, 0x10);
    length = 77;
    EXPECT_FALSE(DUZ_AZU_GetOEMInfo(user, out, sizeof out, &length));
    EXPECT_EQ(length, 77u);
}

TEST_F(FirmCommandsTest, OemConfigurationAndInformation) {
    std::vector<std::uint8_t> buffer(65536, 0xEE);
    // One byte under the minimum is refused before anything is sent, whatever length the reply
    // would have had.
    EXPECT_FALSE(DUZ_AZU_GetOEMConfig(user, buffer.data(), 65535));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_FALSE(DUZ_AZU_GetOEMConfig(user, nullptr, 65536));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
    Answer(0x121006, Bytes{1, 2, 3});
    ASSERT_TRUE(DUZ_AZU_GetOEMConfig(user, buffer.data(), 65536));
    EXPECT_EQ(buffer[2], 3);
    EXPECT_EQ(buffer[3], 0) << "the rest is zeroed";

    Answer(0x90002, {});
    const std::uint8_t info[] = {9, 8, 7};
    ASSERT_TRUE(DUZ_AZU_SetOEMInfo(user, info, sizeof info));
    // The data is preceded by its length as a big-endian word, 3 here, so the body is 4 bytes
    // longer than the data.
    EXPECT_EQ(Sent(0x90002), (Bytes{0, 0, 0, 3, 9, 8, 7}));
    // 0xFFFFFFFD + 4 overflows 32 bits to 1. The refusal must come before the data is read,
    // because info holds only 3 bytes.
    EXPECT_FALSE(DUZ_AZU_SetOEMInfo(user, info, 0xFFFFFFFD)) << "the body's length would wrap";
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetOEMInfo(user, nullptr, 1));

    Answer(0x90003, Bytes{5, 6, 7, 8});
    std::uint8_t out[4] = {};
    DWORD length = 0;
    // A buffer exactly as long as the reply is enough; the next call, with one byte less, is
    // refused.
    ASSERT_TRUE(DUZ_AZU_GetOEMInfo(user, out, sizeof out, &length));
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(out[3], 8);
    EXPECT_FALSE(DUZ_AZU_GetOEMInfo(user, out, 3, &length));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(length, 4u);
    EXPECT_FALSE(DUZ_AZU_GetOEMInfo(user, nullptr, 4, &length));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_GetOEMInfo(user, out, 4, nullptr));
}

TEST_F(FirmCommandsTest, TriggerAudioConfigurationBothWays) {
    Bytes reply = Be({900, 0x01020304, 7});  // a length word that is not 844 is kept as it came
    // 12 bytes of words and these 832 make the 844 that the command expects. The pattern repeats
    // after 256, so the last byte is 831 - 3 * 256 = 63.
    for (int i = 0; i < 832; ++i) reply.push_back(static_cast<std::uint8_t>(i));
    Answer(0x121014, reply);
    DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG cfg;
    std::memset(&cfg, 0xEE, sizeof cfg);
    ASSERT_TRUE(DUZ_AZU_GetEventTriggerAudioConfig(user, &cfg)) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(RequestsOf(0x121014).at(0).body.empty());
    EXPECT_EQ(cfg.dwLength, 900u);
    EXPECT_EQ(cfg.dwValue1, 0x01020304u);
    EXPECT_EQ(cfg.dwValue2, 7u);
    EXPECT_EQ(cfg.byEntries[1], 1);
    EXPECT_EQ(cfg.byTail[255], static_cast<std::uint8_t>(831));

    // A wrong length on purpose: the set must send 844 whatever the caller's field says.
    cfg.dwLength = 5;
    Answer(0x121013, {});
    ASSERT_TRUE(DUZ_AZU_SetEventTriggerAudioConfig(user, &cfg));
    Bytes want = Be({844, 0x01020304, 7});
    // Skips the reply's three words and takes the rest, which must come back byte for byte.
    want.insert(want.end(), reply.begin() + 12, reply.end());
    EXPECT_EQ(Sent(0x121013), want);
    EXPECT_EQ(cfg.dwLength, 5u) << "the caller's record is left as it was";

    // One byte short, 843. The reply is refused whole, not decoded as far as it goes.
    Answer(0x121014, Bytes(reply.begin(), reply.end() - 1));
    cfg.dwValue2 = 0x5A;
    EXPECT_FALSE(DUZ_AZU_GetEventTriggerAudioConfig(user, &cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(cfg.dwValue2, 0x5Au) << "a short reply leaves the record";
    EXPECT_FALSE(DUZ_AZU_GetEventTriggerAudioConfig(user, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetEventTriggerAudioConfig(user, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(FirmCommandsTest, VideoOutputBothWays) {
    Bytes reply = Be({3, 300});  // the output number, a length word kept as it came
    // Two single bytes and one 16-bit value, which is big-endian like the words: 01 02 reads as
    // 0x0102.
    reply.insert(reply.end(), {0x11, 0x22, 0x01, 0x02});
    for (int i = 0; i < 280; ++i) reply.push_back(static_cast<std::uint8_t>(i));
    Answer(0x121004, reply);
    DUZ_AZU_VIDEO_OUTPUT_CFG cfg{};
    DWORD output = 0;
    ASSERT_TRUE(DUZ_AZU_GetVideoOutput(user, &output, &cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(output, 3u);
    EXPECT_EQ(cfg.dwLength, 300u);
    EXPECT_EQ(cfg.byValue4, 0x11);
    EXPECT_EQ(cfg.byValue5, 0x22);
    EXPECT_EQ(cfg.wValue6, 0x0102);
    EXPECT_EQ(cfg.byData[0], 0);
    // The tail starts 256 bytes into the data, so its byte 23 is the reply's last, number 279,
    // stored as 279 - 256 = 23.
    EXPECT_EQ(cfg.byTail[23], static_cast<std::uint8_t>(279));

    Answer(0x121003, {});
    ASSERT_TRUE(DUZ_AZU_SetVideoOutput(user, 5, &cfg));
    // The length does not count the output number in front of it: 4 + 4 + 280 = 288, while the
    // whole body is 292 bytes.
    Bytes want = Be({5, 288});
    want.insert(want.end(), reply.begin() + 8, reply.end());
    EXPECT_EQ(Sent(0x121003), want);
    EXPECT_EQ(cfg.dwLength, 300u);

    Answer(0x121004, Bytes(reply.begin(), reply.end() - 1));
    // The output number comes ahead of the record in the reply, so this shows that it is not
    // handed out before the length has been checked.
    output = 77;
    EXPECT_FALSE(DUZ_AZU_GetVideoOutput(user, &output, &cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(output, 77u);
    EXPECT_FALSE(DUZ_AZU_GetVideoOutput(user, nullptr, &cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetVideoOutput(user, 1, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(FirmCommandsTest, ArchivingDevicesKeepTheHeadAndSwapTheWords) {
    Bytes reply{0xDE, 0xAD, 0xBE, 0xEF};
    // 64 devices of five words, each word holding its own index: word k of device d is 5 * d + k,
    // so the last is 5 * 63 + 4 = 319.
    for (std::uint32_t i = 0; i < 64 * 5; ++i) {
        const Bytes w = Be({i});
        reply.insert(reply.end(), w.begin(), w.end());
    }
    Answer(0x12100d, reply);
    DUZ_AZU_ARCHIVING_DEVICE_LIST list{};
    ASSERT_TRUE(DUZ_AZU_QueryArchivingDevices(user, &list)) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(RequestsOf(0x12100d).at(0).body.empty());
    // The 4 head bytes are copied in their own order, while the words behind them are swapped.
    EXPECT_EQ(list.byHead[0], 0xDE);
    EXPECT_EQ(list.byHead[3], 0xEF);
    EXPECT_EQ(list.struDevice[0].dwValue[1], 1u);
    EXPECT_EQ(list.struDevice[63].dwValue[4], 319u);
    Answer(0x12100d, Bytes(reply.begin(), reply.end() - 1));
    EXPECT_FALSE(DUZ_AZU_QueryArchivingDevices(user, &list));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(list.struDevice[63].dwValue[4], 319u);
    EXPECT_FALSE(DUZ_AZU_QueryArchivingDevices(user, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(FirmCommandsTest, OemEventConfigurationAsksForItsEventAndPacksTheFlags) {
    Bytes reply(624, 0);
    const Bytes length = Be({700});
    std::copy(length.begin(), length.end(), reply.begin());
    reply[36] = 9;
    reply[44] = 0x01;  // flags 0 and 8
    // On the wire the flags are bits, in the record bytes. Flag n is bit n % 8 of byte 44 + n / 8,
    // so flag 8 is bit 0 of byte 45.
    reply[45] = 0x01;
    reply[320] = 0x12;  // a BE word at device 320: SDK 400
    reply[432] = 0x01;  // the first 16-bit value, 0x0102
    reply[433] = 0x02;
    reply[623] = 0x77;
    Answer(0x121018, reply);
    DUZ_AZU_OEM_EVENT_CFG cfg{};
    // The event is an input to the get: it goes out as the request's single word and chooses which
    // configuration comes back.
    cfg.byEvent = 9;
    ASSERT_TRUE(DUZ_AZU_GetOEMEventConfig(user, &cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Sent(0x121018), Be({9}));
    EXPECT_EQ(cfg.dwLength, 700u);
    EXPECT_EQ(cfg.byFlags[0], 1);
    EXPECT_EQ(cfg.byFlags[8], 1);
    EXPECT_EQ(cfg.byFlags[1], 0);
    EXPECT_EQ(cfg.dwValue400, 0x12000000u);
    EXPECT_EQ(cfg.wValues512[0], 0x0102);
    // Checks the last byte of the reply against the last byte of the record's final array.
    EXPECT_EQ(cfg.byData576[127], 0x77);

    cfg.byFlags[8] = 2;  // bit 0 clear: not sent
    // Only bit 0 of a flag byte counts, so 3 sets the flag. Flag 95 is bit 7 of byte 44 + 11 = 55,
    // which gives 0x80.
    cfg.byFlags[95] = 3;
    Answer(0x121017, {});
    ASSERT_TRUE(DUZ_AZU_SetOEMEventConfig(user, &cfg));
    // Beyond the length and the two flag bytes, the body must equal the reply that was read.
    Bytes want = reply;
    const Bytes own = Be({624});
    std::copy(own.begin(), own.end(), want.begin());
    want[45] = 0x00;
    want[55] = 0x80;
    EXPECT_EQ(Sent(0x121017), want);
    EXPECT_EQ(cfg.dwLength, 700u);
    EXPECT_EQ(cfg.byFlags[8], 2) << "the caller's record is left as it was";

    EXPECT_FALSE(DUZ_AZU_GetOEMEventConfig(user, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // One byte short and all zeros, so decoding it anyway would turn the length of 700 into 0.
    Answer(0x121018, Bytes(623, 0));
    EXPECT_FALSE(DUZ_AZU_GetOEMEventConfig(user, &cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(cfg.dwLength, 700u);
}

TEST_F(FirmCommandsTest, ArchiveDeviceConfigurationWidensItsEntries) {
    Bytes reply(604, 0);
    reply[0] = 0xAB;                 // as is
    // Entries start at byte 68 and take 24 bytes each on the wire; this is the low byte of a
    // big-endian word.
    reply[68 + 3] = 5;               // entry 0's word
    // The flags are packed here as well: 0x02 is bit 1, which becomes byFlags[1] of that entry.
    reply[68 + 24 + 4] = 0x02;       // entry 1, flag 1
    reply[68 + 24 + 16] = 0x99;      // entry 1's unused bytes are not read
    reply[68 + 4 * 24 + 20] = 0x44;  // entry 4's byte 20: SDK 100
    // Five entries end where these words begin: 68 + 5 * 24 = 188.
    reply[188 + 3] = 1;              // the first of 64 words
    // The top byte of the word at 600, the end of the 604 bytes, hence 0x80000000 in the record.
    reply[600] = 0x80;               // the last word
    Answer(0x121020, reply);
    DUZ_AZU_ARCHIVE_DEVICE_CFG cfg{};
    ASSERT_TRUE(DUZ_AZU_GetArchiveDeviceConfig(user, &cfg)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.byData0[0], 0xAB);
    EXPECT_EQ(cfg.struEntry[0].dwValue, 5u);
    EXPECT_EQ(cfg.struEntry[1].byFlags[1], 1);
    EXPECT_EQ(cfg.struEntry[4].byValue100, 0x44);
    EXPECT_EQ(cfg.dwValues588[0], 1u);
    EXPECT_EQ(cfg.dwValue1000, 0x80000000u);

    Answer(0x121021, {});
    ASSERT_TRUE(DUZ_AZU_SetArchiveDeviceConfig(user, &cfg));
    Bytes want = reply;
    // The 0x99 was not decoded, so it cannot come back; the rest of the reply must.
    want[68 + 24 + 16] = 0;  // unused bytes go out as zero
    EXPECT_EQ(Sent(0x121021), want);

    Answer(0x121020, Bytes(603, 0));
    EXPECT_FALSE(DUZ_AZU_GetArchiveDeviceConfig(user, &cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    // The short reply is all zeros, so a value still at 1 shows that none of it was decoded into
    // the record.
    EXPECT_EQ(cfg.dwValues588[0], 1u);
    EXPECT_FALSE(DUZ_AZU_SetArchiveDeviceConfig(user, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}
