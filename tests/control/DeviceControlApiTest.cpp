// The device control exports against the simulated device: each request's command and bytes,
// and the replies written by hand.
#include "ControlFixture.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

#ifndef _WIN32
// Caps the size of the files this process may write while it lives; a write past the cap fails
// (the signal it would raise is ignored meanwhile).
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = m_old;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};
#endif

using namespace controltest;
using DeviceControlApiTest = ControlTest;

DUZ_AZU_TIME Time(DWORD y, DWORD mo, DWORD d, DWORD h, DWORD mi, DWORD s) {
    return DUZ_AZU_TIME{y, mo, d, h, mi, s};
}

struct SentCase {
    const char* name;
    std::function<BOOL(LONG)> call;
    std::uint32_t command;
    Bytes body;
};

TEST_F(DeviceControlApiTest, EachCommandGoesWithItsBody) {
    Login();
    DUZ_AZU_MANUAL_RECORD_PARA record{};
    record.struStreamInfo.dwSize = 72;
    std::memset(record.struStreamInfo.byBytes4, 'c', sizeof record.struStreamInfo.byBytes4);
    record.struStreamInfo.dwValue36 = 0x01020304;
    std::memset(record.struStreamInfo.byRes, 0xEE, sizeof record.struStreamInfo.byRes);  // not carried
    record.dwValue72 = 0x0A0B0C0D;
    const Bytes streamBlock = Cat(Cat(Cat(Be32({72}), Bytes(32, 'c')), Be32({0x01020304})), Bytes(32, 0));
    DUZ_AZU_TIME from = Time(2024, 2, 29, 23, 59, 58);
    DUZ_AZU_TIME to = Time(2024, 3, 1, 0, 0, 1);
    DUZ_AZU_INSTANT_REPLAY_SKIP skip{40, 0x11223344, 0x5A, {}};
    std::memset(skip.byRes, 0x77, sizeof skip.byRes);  // not carried
    char name[] = "ch01_0001.mp4";

    const SentCase cases[] = {
        {"RebootDVR", [](LONG u) { return DUZ_AZU_RebootDVR(u); }, 0x30900, {}},
        {"ShutDownDVR", [](LONG u) { return DUZ_AZU_ShutDownDVR(u); }, 0x30A00, {}},
        {"ClickKey", [](LONG u) { return DUZ_AZU_ClickKey(u, 0x1234); }, 0x3030C, Be32({0x1234})},
        {"LockPanel", [](LONG u) { return DUZ_AZU_LockPanel(u); }, 0x111060, {}},
        {"UnLockPanel", [](LONG u) { return DUZ_AZU_UnLockPanel(u); }, 0x111061, {}},
        {"StartPanelKey", [](LONG u) { return DUZ_AZU_StartPanelKey(u); }, 0x90005, {}},
        {"StopPanelKey", [](LONG u) { return DUZ_AZU_StopPanelKey(u); }, 0x90006, {}},
        {"DoorBellControl", [](LONG u) { return DUZ_AZU_DoorBellControl(u); }, 0x90300, {}},
        {"StartDVRRecord", [](LONG u) { return DUZ_AZU_StartDVRRecord(u, 3, 7); }, 0x30D00, Be32({3})},
        {"StartDVRRecord other type", [](LONG u) { return DUZ_AZU_StartDVRRecord(u, 3, 1); }, 0x30D00,
         Be32({3})},
        {"StopDVRRecord", [](LONG u) { return DUZ_AZU_StopDVRRecord(u, 4); }, 0x30D01, Be32({4})},
        {"StartManualRecord", [&](LONG u) { return DUZ_AZU_StartManualRecord(u, &record); }, 0x11601C,
         Cat(Cat(streamBlock, Be32({0x0A0B0C0D})), Bytes(32, 0))},
        {"StopManualRecord", [&](LONG u) { return DUZ_AZU_StopManualRecord(u, &record); }, 0x11601D,
         streamBlock},
        {"Preview", [](LONG u) { return DUZ_AZU_Preview(u, 0xCAFE); }, 0x30300, Be32({0xCAFE})},
        {"PreviewOne", [](LONG u) { return DUZ_AZU_PreviewOne(u, 9); }, 0x3030D, Be32({9})},
        {"PlayBackByNameLocDisplay", [&](LONG u) { return DUZ_AZU_PlayBackByNameLocDisplay(u, name); },
         0x30301, Bytes(name, name + std::strlen(name))},
        {"PlayBackByTimeLocDisplay",
         [&](LONG u) { return DUZ_AZU_PlayBackByTimeLocDisplay(u, 2, &from, &to); }, 0x30301,
         Be32({2, 2024, 2, 29, 23, 59, 58, 2024, 3, 1, 0, 0, 1})},
        {"StopLocDisplayPlay", [](LONG u) { return DUZ_AZU_StopLocDisplayPlay(u); }, 0x3030B, {}},
        {"PlayControl 5", [](LONG u) { return DUZ_AZU_PlayControlLocDisplay(u, 5); }, 0x30303, {}},
        {"PlayControl 6", [](LONG u) { return DUZ_AZU_PlayControlLocDisplay(u, 6); }, 0x30304, {}},
        {"PlayControl 7", [](LONG u) { return DUZ_AZU_PlayControlLocDisplay(u, 7); }, 0x30306, {}},
        {"PlayControl 8", [](LONG u) { return DUZ_AZU_PlayControlLocDisplay(u, 8); }, 0x30305, {}},
        {"PlayControl 18", [](LONG u) { return DUZ_AZU_PlayControlLocDisplay(u, 18); }, 0x30308, {}},
        {"PlayControl 19", [](LONG u) { return DUZ_AZU_PlayControlLocDisplay(u, 19); }, 0x30307, {}},
        {"IntantReplay", [](LONG u) { return DUZ_AZU_IntantReplay(u, 0x81); }, 0x303A1, {0x81}},
        {"IntantReplaySkip", [&](LONG u) { return DUZ_AZU_IntantReplaySkip(u, skip); }, 0x303A5,
         Cat(Cat(Be32({40, 0x11223344}), {0x5A}), Bytes(31, 0))},
        {"IntantPlayControl", [](LONG u) { return DUZ_AZU_IntantPlayControl(u); }, 0x303A4, {}},
        {"SplitScreen 1", [](LONG u) { return DUZ_AZU_SplitScreen(u, 1); }, 0x303A2, {1}},
        {"SplitScreen 6", [](LONG u) { return DUZ_AZU_SplitScreen(u, 6); }, 0x303A2, {6}},
        {"FocusOnePush", [](LONG u) { return DUZ_AZU_FocusOnePush(u, 5); }, 0x113003, Be32({5})},
        {"ResetLens", [](LONG u) { return DUZ_AZU_ResetLens(u, 6); }, 0x113004, Be32({6})},
        {"RebootIPChannelDevice", [](LONG u) { return DUZ_AZU_RebootIPChannelDevice(u, 33); }, 0x121036,
         Be32({33})},
        {"SetAlarmOut", [](LONG u) { return DUZ_AZU_SetAlarmOut(u, 2, 1); }, 0x30401, Be32({2, 1})},
    };
    for (const SentCase& c : cases) {
        SCOPED_TRACE(c.name);
        device.ClearRequests();
        ASSERT_TRUE(c.call(user)) << Error();
        EXPECT_EQ(Error(), 0u);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(sent[0].body, c.body);
    }
    // The keep-alive itself.
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_TestDVRAlive(user));
    EXPECT_EQ(device.Requests().at(0).command, 0x10200u);
}

TEST_F(DeviceControlApiTest, RefusedArgumentsSendNothing) {
    Login();
    DUZ_AZU_TIME from = Time(2024, 3, 1, 0, 0, 1);
    DUZ_AZU_TIME to = Time(2024, 3, 1, 0, 0, 0);
    DUZ_AZU_TIME bad = Time(2023, 2, 29, 0, 0, 0);
    DUZ_AZU_INSTANT_REPLAY_SKIP skip{44, 0, 0, {}};
    DUZ_AZU_JPEGPARA para{2, 1};
    char buffer[16];
    DUZ_AZU_MANUALSNAP snapRequest{};
    DUZ_AZU_SNAP_RESULT snap{};
    const std::function<BOOL()> refused[] = {
        [&] { return DUZ_AZU_SplitScreen(user, 0); },
        [&] { return DUZ_AZU_SplitScreen(user, 7); },
        [&] { return DUZ_AZU_PlayControlLocDisplay(user, 9); },
        [&] { return DUZ_AZU_PlayBackByTimeLocDisplay(user, 1, &from, &to); },
        [&] { return DUZ_AZU_PlayBackByTimeLocDisplay(user, 1, &bad, &to); },
        [&] { return DUZ_AZU_PlayBackByTimeLocDisplay(user, 1, nullptr, &to); },
        [&] { return DUZ_AZU_PlayBackByTimeLocDisplay(user, 1, &to, nullptr); },
        [&] { return DUZ_AZU_PlayBackByNameLocDisplay(user, nullptr); },
        [&] { return DUZ_AZU_IntantReplaySkip(user, skip); },
        [&] { return DUZ_AZU_StartManualRecord(user, nullptr); },
        [&] { return DUZ_AZU_StopManualRecord(user, nullptr); },
        [&] { return DUZ_AZU_GetIPCInfoFromNVR(user, 1, nullptr); },
        [&] { return DUZ_AZU_GetAlarmOut(user, nullptr); },
        [&] { return DUZ_AZU_GetAlarmOut_V30(user, nullptr); },
        [&] { return DUZ_AZU_CaptureJPEGPicture(user, 1, &para, nullptr); },
        [&] { return DUZ_AZU_CaptureJPEGPicture(user, 1, nullptr, buffer); },
        [&] { return DUZ_AZU_CaptureJPEGPicture_NEW(user, 1, &para, buffer, 0, nullptr); },
        [&] { return DUZ_AZU_CaptureJPEGPicture_NEW(user, 1, &para, nullptr, 16, nullptr); },
        [&] { return DUZ_AZU_ManualSnap(user, nullptr, nullptr); },
        [&] { return DUZ_AZU_ManualSnap(user, nullptr, &snap); },
        [&] { return DUZ_AZU_ManualSnap(user, &snapRequest, nullptr); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(refused[i]());
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    EXPECT_EQ(DUZ_AZU_ControlKeyBoard(user, 2), 0);
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(DUZ_AZU_InitLog(user, 2), -1);
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DeviceControlApiTest, AnswerWordsAndTheirFailures) {
    Login();
    Reply(0x303A3, Be32({0x01020304}));
    EXPECT_EQ(DUZ_AZU_ControlKeyBoard(user, 1), 0x01020304);
    EXPECT_EQ(Error(), 0u);
    EXPECT_EQ(Sent().back().body, Bytes{1});
    Reply(0x52D3E, Be32({7}));
    EXPECT_EQ(DUZ_AZU_InitLog(user, 0), 7);
    EXPECT_EQ(Sent().back().body, Bytes{0});
    // A device refusal: the failure values of each.
    Reply(0x303A3, {}, 23);
    Reply(0x52D3E, {}, 23);
    EXPECT_EQ(DUZ_AZU_ControlKeyBoard(user, 0), 0);
    EXPECT_NE(Error(), 0u);
    EXPECT_EQ(DUZ_AZU_InitLog(user, 1), -1);
    EXPECT_NE(Error(), 0u);
    EXPECT_EQ(DUZ_AZU_GetBMPByTime(user, 1, nullptr, nullptr), -1);
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    DUZ_AZU_TIME t = Time(2024, 1, 2, 3, 4, 5);
    char name[] = "x.bmp";
    EXPECT_EQ(DUZ_AZU_GetBMPByTime(user, 1, &t, name), -1);
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    EXPECT_TRUE(Sent().size() == 4u);
}

TEST_F(DeviceControlApiTest, IpCameraInfoComesAsItStands) {
    Login();
    Bytes info(300);
    for (std::size_t i = 0; i < info.size(); ++i) info[i] = static_cast<std::uint8_t>(i * 7);
    Reply(0x88000000, info);
    DUZ_AZU_IPC_INFO_FROM_NVR out;
    std::memset(&out, 0xAA, sizeof out);
    ASSERT_TRUE(DUZ_AZU_GetIPCInfoFromNVR(user, 12, &out)) << Error();
    EXPECT_EQ(Sent().back().body, Be32({12}));
    EXPECT_TRUE(std::equal(info.begin(), info.end(), out.byBytes));
    EXPECT_TRUE(std::all_of(out.byBytes + 300, out.byBytes + 512, [](unsigned char b) { return b == 0; }));
}

TEST_F(DeviceControlApiTest, AlarmOutputsByDeviceVersion) {
    // A newer device: 16 bytes, state i in bit (i mod 8) of byte (i div 8).
    Login(0x0300209C);
    Bytes bits(16, 0);
    bits[0] = 0x81;   // outputs 0 and 7
    bits[11] = 0x80;  // output 95
    bits[12] = 0xFF;  // beyond the 96 outputs
    Reply(0x111010, bits);
    DUZ_AZU_ALARMOUTSTATUS_V30 states;
    std::memset(&states, 0x55, sizeof states);
    ASSERT_TRUE(DUZ_AZU_GetAlarmOut_V30(user, &states)) << Error();
    EXPECT_EQ(Sent().back().command, 0x111010u);
    for (int i = 0; i < 96; ++i) EXPECT_EQ(states.Output[i], (i == 0 || i == 7 || i == 95) ? 1 : 0) << i;

    // GetAlarmOut: the word's bits 0..3.
    Reply(0x30402, Be32({0xFFFFFFF5}));
    DUZ_AZU_ALARMOUTSTATUS four;
    ASSERT_TRUE(DUZ_AZU_GetAlarmOut(user, &four)) << Error();
    EXPECT_EQ(Sent().back().command, 0x30402u);
    EXPECT_EQ(Bytes(four.Output, four.Output + 4), (Bytes{1, 0, 1, 0}));
}

TEST_F(DeviceControlApiTest, AnOlderDeviceSetsFourAlarmOutputs) {
    Login(0x0300209B);
    Reply(0x30402, Be32({0x0000000A}));
    DUZ_AZU_ALARMOUTSTATUS_V30 states;
    std::memset(&states, 0x55, sizeof states);
    ASSERT_TRUE(DUZ_AZU_GetAlarmOut_V30(user, &states)) << Error();
    EXPECT_EQ(Sent().back().command, 0x30402u);
    EXPECT_EQ(Bytes(states.Output, states.Output + 4), (Bytes{0, 1, 0, 1}));
    EXPECT_TRUE(
        std::all_of(states.Output + 4, states.Output + 96, [](unsigned char b) { return b == 0x55; }));
}

TEST_F(DeviceControlApiTest, PictureCaptureIntoBufferAndFile) {
    Login();
    Bytes picture(5000);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i ^ (i >> 8));
    Reply(0x30009, picture);
    DUZ_AZU_JPEGPARA para{2, 1};
    std::vector<char> buffer(6000);
    DWORD size = 0;
    ASSERT_TRUE(DUZ_AZU_CaptureJPEGPicture_NEW(user, 3, &para, buffer.data(), 6000, &size)) << Error();
    EXPECT_EQ(Sent().back().body, Cat(Be32({3}), {0, 2, 0, 1}));
    EXPECT_EQ(size, 5000u);
    EXPECT_EQ(0, std::memcmp(buffer.data(), picture.data(), picture.size()));
    EXPECT_FALSE(DUZ_AZU_CaptureJPEGPicture_NEW(user, 3, &para, buffer.data(), 4999, &size));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));

    // Into a file that was longer: it ends with the picture.
    const std::string file = (Dir() / "pic.jpg").string();
    { std::ofstream(file, std::ios::binary) << std::string(9000, 'x'); }
    ASSERT_TRUE(DUZ_AZU_CaptureJPEGPicture(user, 3, &para, const_cast<char*>(file.c_str()))) << Error();
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), picture);

    const std::string missing = (Dir() / "no" / "pic.jpg").string();
    EXPECT_FALSE(DUZ_AZU_CaptureJPEGPicture(user, 3, &para, const_cast<char*>(missing.c_str())));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_FILE_CREATE));
    EXPECT_FALSE(std::filesystem::exists(missing));
#ifndef _WIN32
    // A write that fails part-way (the process may write no more than 100 bytes to a file)
    // gives 77 and leaves no partial file. The failing file is one of the test's own: the capture
    // deletes what it could not write.
    const std::string capped = (Dir() / "capped.jpg").string();
    {
        FileSizeCap cap(100);
        EXPECT_FALSE(DUZ_AZU_CaptureJPEGPicture(user, 3, &para, const_cast<char*>(capped.c_str())));
    }
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_FILE_WRITE));
    EXPECT_FALSE(std::filesystem::exists(capped));
#endif
}

// A snap record of 220 bytes: its length word, the lengths at 44 and 48, the announced length
// at 52.
Bytes SnapRecord(std::uint32_t first, std::uint32_t second, std::uint32_t announced) {
    Bytes r = Be32({220});
    r.resize(220, 0);
    const Bytes words = Be32({first, second, announced});
    std::copy(words.begin(), words.end(), r.begin() + 44);
    r[4] = 0x44;
    return r;
}

TEST_F(DeviceControlApiTest, ManualSnapCopiesItsPicturesWithinTheReply) {
    Login();
    const Bytes one(100, 0x11), two(50, 0x22);
    Reply(0x1110AA, Cat(Cat(SnapRecord(100, 50, 0), one), two));
    DUZ_AZU_MANUALSNAP request;
    for (int i = 0; i < 24; ++i) request.byBytes[i] = static_cast<unsigned char>(i + 1);
    std::vector<unsigned char> a(100, 0), b(50, 0);
    DUZ_AZU_SNAP_RESULT result{};
    result.pBuffer = a.data();
    result.pSecondBuffer = b.data();
    ASSERT_TRUE(DUZ_AZU_ManualSnap(user, &request, &result)) << Error();
    EXPECT_EQ(Sent().back().body, Bytes(request.byBytes, request.byBytes + 24));
    EXPECT_EQ(result.byValue4, 0x44);
    EXPECT_EQ(result.dwPicLen, 100u);
    EXPECT_EQ(result.dwSecondPicLen, 50u);
    EXPECT_EQ(result.pBuffer, a.data());
    EXPECT_EQ(result.pSecondBuffer, b.data());
    EXPECT_EQ(Bytes(a.begin(), a.end()), one);
    EXPECT_EQ(Bytes(b.begin(), b.end()), two);

    // Lengths the reply does not hold: 6, nothing copied.
    const Bytes shortReplies[] = {
        Cat(SnapRecord(100, 50, 0), Bytes(149, 0x33)),
        Cat(SnapRecord(0xFFFFFFF0u, 0x20, 0), Bytes(16, 0x33)),
        Cat(SnapRecord(100, 50, 10), Bytes(20, 0x33)),
        Bytes(219, 0),
    };
    for (const Bytes& shortReply : shortReplies) {
        Reply(0x1110AA, shortReply);
        std::fill(a.begin(), a.end(), 0);
        EXPECT_FALSE(DUZ_AZU_ManualSnap(user, &request, &result));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
        EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](unsigned char v) { return v == 0; }));
    }
}

// Replies shorter or longer than the record: what came is read, the rest is zero, and nothing
// past the record is looked at.
TEST_F(DeviceControlApiTest, RepliesOfAnyLengthFillTheRecordAsFarAsTheyGo) {
    Login();
    Reply(0x303A3, {0x01, 0x02});
    EXPECT_EQ(DUZ_AZU_ControlKeyBoard(user, 0), 0x01020000);
    EXPECT_EQ(Error(), 0u);
    Reply(0x52D3E, {});
    EXPECT_EQ(DUZ_AZU_InitLog(user, 1), 0);
    EXPECT_EQ(Error(), 0u);
    Reply(0x52D3E, Be32({9, 0xFFFFFFFF}));
    EXPECT_EQ(DUZ_AZU_InitLog(user, 1), 9);

    struct FourCase {
        Bytes reply;
        Bytes states;
    };
    const FourCase fours[] = {
        {{0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}},  // the word's low byte is missing
        {Be32({0x05, 0xFFFFFFFF}), {1, 0, 1, 0}},
        {{}, {0, 0, 0, 0}},
    };
    for (const FourCase& c : fours) {
        Reply(0x30402, c.reply);
        DUZ_AZU_ALARMOUTSTATUS four;
        std::memset(&four, 0x55, sizeof four);
        ASSERT_TRUE(DUZ_AZU_GetAlarmOut(user, &four)) << Error();
        EXPECT_EQ(Bytes(four.Output, four.Output + 4), c.states);
    }
    Reply(0x111010, {0x03});
    DUZ_AZU_ALARMOUTSTATUS_V30 states;
    std::memset(&states, 0x55, sizeof states);
    ASSERT_TRUE(DUZ_AZU_GetAlarmOut_V30(user, &states)) << Error();
    for (int i = 0; i < 96; ++i) EXPECT_EQ(states.Output[i], i < 2 ? 1 : 0) << i;

    Bytes info(600);
    for (std::size_t i = 0; i < info.size(); ++i) info[i] = static_cast<std::uint8_t>(i * 3 + 1);
    Reply(0x88000000, info);
    DUZ_AZU_IPC_INFO_FROM_NVR out;
    ASSERT_TRUE(DUZ_AZU_GetIPCInfoFromNVR(user, 1, &out)) << Error();
    EXPECT_TRUE(std::equal(out.byBytes, out.byBytes + 512, info.begin()));

    // An empty picture: nothing written, a length of 0.
    Reply(0x30009, {});
    DUZ_AZU_JPEGPARA para{0x0102, 0x0304};
    char buffer[8];
    std::memset(buffer, 'z', sizeof buffer);
    DWORD returned = 77;
    ASSERT_TRUE(DUZ_AZU_CaptureJPEGPicture_NEW(user, 0x10, &para, buffer, sizeof buffer, &returned))
        << Error();
    EXPECT_EQ(Sent().back().body, Cat(Be32({0x10}), {1, 2, 3, 4}));
    EXPECT_EQ(returned, 0u);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(8, 'z'));
}

// A device that refuses: each call fails with the last error a plain command gets for the same
// status, and the caller's records keep what they held.
TEST_F(DeviceControlApiTest, ARefusalLeavesTheCallersRecordsAsTheyWere) {
    for (const std::uint32_t version : {0x0300209Cu, 0x0300209Bu}) {
        SCOPED_TRACE(version);
        Login(version);
        for (const std::uint32_t command :
             {0x30900u, 0x303A3u, 0x52D3Eu, 0x88000000u, 0x30402u, 0x111010u, 0x30009u, 0x1110AAu})
            Reply(command, Be32({0xFFFFFFFF}), 23);
        ASSERT_FALSE(DUZ_AZU_RebootDVR(user));
        const DWORD refused = Error();
        EXPECT_NE(refused, 0u);

        EXPECT_EQ(DUZ_AZU_ControlKeyBoard(user, 1), 0);
        EXPECT_EQ(Error(), refused);
        EXPECT_EQ(DUZ_AZU_InitLog(user, 1), -1);
        EXPECT_EQ(Error(), refused);
        DUZ_AZU_IPC_INFO_FROM_NVR info;
        std::memset(&info, 0x5A, sizeof info);
        EXPECT_FALSE(DUZ_AZU_GetIPCInfoFromNVR(user, 1, &info));
        EXPECT_EQ(Error(), refused);
        EXPECT_TRUE(std::all_of(info.byBytes, info.byBytes + 512, [](unsigned char b) { return b == 0x5A; }));
        DUZ_AZU_ALARMOUTSTATUS four;
        std::memset(&four, 0x5A, sizeof four);
        EXPECT_FALSE(DUZ_AZU_GetAlarmOut(user, &four));
        EXPECT_EQ(Error(), refused);
        EXPECT_EQ(Bytes(four.Output, four.Output + 4), Bytes(4, 0x5A));
        DUZ_AZU_ALARMOUTSTATUS_V30 states;
        std::memset(&states, 0x5A, sizeof states);
        EXPECT_FALSE(DUZ_AZU_GetAlarmOut_V30(user, &states));
        EXPECT_EQ(Error(), refused);
        EXPECT_EQ(Bytes(states.Output, states.Output + 96), Bytes(96, 0x5A));
        DUZ_AZU_JPEGPARA para{1, 1};
        char buffer[8];
        std::memset(buffer, 'z', sizeof buffer);
        DWORD returned = 77;
        EXPECT_FALSE(DUZ_AZU_CaptureJPEGPicture_NEW(user, 1, &para, buffer, sizeof buffer, &returned));
        EXPECT_EQ(Error(), refused);
        EXPECT_EQ(returned, 77u);
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(8, 'z'));
        const std::string file = (Dir() / "refused.jpg").string();
        EXPECT_FALSE(DUZ_AZU_CaptureJPEGPicture(user, 1, &para, const_cast<char*>(file.c_str())));
        EXPECT_EQ(Error(), refused);
        EXPECT_FALSE(std::filesystem::exists(file));
        DUZ_AZU_MANUALSNAP request{};
        unsigned char picture[4] = {9, 9, 9, 9};
        DUZ_AZU_SNAP_RESULT result{};
        result.dwPicLen = 0x1234;
        result.pBuffer = picture;
        EXPECT_FALSE(DUZ_AZU_ManualSnap(user, &request, &result));
        EXPECT_EQ(Error(), refused);
        EXPECT_EQ(result.dwPicLen, 0x1234u);
        EXPECT_EQ(result.pBuffer, picture);
        EXPECT_EQ(Bytes(picture, picture + 4), Bytes(4, 9));
        DUZ_AZU_Cleanup();
    }
}

TEST_F(DeviceControlApiTest, ALostLoginIsRecoveredAndTheCommandResent) {
    Login();
    simdev::SimScript s;
    simdev::SimReply lost;
    lost.status = 30;
    s.once.push_back(lost);
    device.SetScript(0x30900, s);
    ASSERT_TRUE(DUZ_AZU_RebootDVR(user)) << Error();
    std::size_t reboots = 0;
    for (const auto& r : Sent()) reboots += r.command == 0x30900;
    EXPECT_EQ(reboots, 2u);
}

TEST_F(DeviceControlApiTest, ConfigurationFileRoundTrip) {
    Login();
    Bytes config(3000);
    for (std::size_t i = 0; i < config.size(); ++i) config[i] = static_cast<std::uint8_t>(i * 13);
    Reply(0x20A00, config);
    // Into a file that was longer, and back from it unchanged.
    const std::string file = (Dir() / "device.cfg").string();
    { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); }
    ASSERT_TRUE(DUZ_AZU_GetConfigFile(user, const_cast<char*>(file.c_str()))) << Error();
    EXPECT_EQ(Sent().back().command, 0x20A00u);
    EXPECT_TRUE(Sent().back().body.empty());
    {
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), config);
    }
    simdev::SimScript upload;
    upload.expectContent = true;
    device.SetScript(0x20A01, upload);
    ASSERT_TRUE(DUZ_AZU_SetConfigFile(user, const_cast<char*>(file.c_str()))) << Error();
    EXPECT_EQ(Sent().back().command, 0x20A01u);
    EXPECT_EQ(Sent().back().body, Be32({3000}));
    EXPECT_EQ(Sent().back().content, config);

    // Buffers: the size alone, the whole file, one byte short.
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetConfigFile_V30(user, nullptr, 0, &returned)) << Error();
    EXPECT_EQ(returned, 3000u);
    std::vector<char> buffer(3000);
    ASSERT_TRUE(DUZ_AZU_GetConfigFile_V30(user, buffer.data(), 3000, &returned)) << Error();
    EXPECT_EQ(0, std::memcmp(buffer.data(), config.data(), config.size()));
    EXPECT_FALSE(DUZ_AZU_GetConfigFile_EX(user, buffer.data(), 2999));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    ASSERT_TRUE(DUZ_AZU_GetConfigFile_EX(user, buffer.data(), 3000)) << Error();
    ASSERT_TRUE(DUZ_AZU_SetConfigFile_EX(user, buffer.data(), 10)) << Error();
    EXPECT_EQ(Sent().back().content, Bytes(config.begin(), config.begin() + 10));

    // Refusals before anything is sent.
    device.ClearRequests();
    const std::string empty = (Dir() / "empty.cfg").string();
    { std::ofstream(empty, std::ios::binary); }
    const std::string missing = (Dir() / "missing.cfg").string();
    const struct {
        std::function<BOOL()> call;
        DWORD error;
    } refused[] = {
        {[&] { return DUZ_AZU_GetConfigFile(user, nullptr); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_GetConfigFile_V30(user, nullptr, 0, nullptr); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_GetConfigFile_V30(user, buffer.data(), 0, &returned); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_GetConfigFile_V30(user, nullptr, 10, &returned); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_GetConfigFile_EX(user, nullptr, 10); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_SetConfigFile(user, nullptr); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_SetConfigFile(user, const_cast<char*>(missing.c_str())); },
         DUZ_AZU_ERR_FILE_OPEN},
        {[&] { return DUZ_AZU_SetConfigFile(user, const_cast<char*>(empty.c_str())); },
         DUZ_AZU_ERR_FILE_FORMAT},
        {[&] { return DUZ_AZU_SetConfigFile_EX(user, nullptr, 10); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_SetConfigFile_EX(user, buffer.data(), 0); }, DUZ_AZU_ERR_PARAMETER},
        {[&] { return DUZ_AZU_RestoreConfig_V30(user, 2); }, DUZ_AZU_ERR_PARAMETER},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(c.call());
        EXPECT_EQ(Error(), c.error);
    }
    EXPECT_TRUE(Sent().empty());

    for (const auto& [call, command] : std::vector<std::pair<std::function<BOOL()>, std::uint32_t>>{
             {[&] { return DUZ_AZU_RestoreConfig(user); }, 0x30700},
             {[&] { return DUZ_AZU_RestoreConfig_V30(user, 0); }, 0x30700},
             {[&] { return DUZ_AZU_RestoreConfig_V30(user, 1); }, 0x30701},
             {[&] { return DUZ_AZU_SaveConfig(user); }, 0x30800},
         }) {
        ASSERT_TRUE(call()) << Error();
        EXPECT_EQ(Sent().back().command, command);
        EXPECT_TRUE(Sent().back().body.empty());
    }
}

// A work-state channel entry of the older forms: its bytes, two words and six addresses.
void PutChannel(Bytes& b, std::size_t at, std::uint8_t mark) {
    b[at] = mark;
    Put32(b, at + 4, 0x11);
    Put32(b, at + 8, 0x22);
    Put32(b, at + 12, 0xC0A80105);  // 5.1.168.192 read as it lies
}

TEST_F(DeviceControlApiTest, WorkStateByDeviceVersion) {
    struct Case {
        std::uint32_t version;
        std::uint32_t command;
        std::size_t size;
    };
    for (const Case c : {Case{0x010214CE, 0x40000, 700}, Case{0x010214CF, 0x40000, 796}}) {
        SCOPED_TRACE(c.size);
        Login(c.version);
        Bytes wire(c.size, 0);
        Put32(wire, 0, 0x01020304);
        Put32(wire, 4 + 12 * 7 + 8, 0x77);  // the eighth entry's last word
        const std::size_t chans = c.size == 700 ? 100 : 196;
        PutChannel(wire, chans + 36 * 15, 0x5A);
        wire[c.size == 700 ? 676 : 772] = 0x66;
        Put32(wire, c.size - 4, 0x0A0B0C0D);
        Reply(c.command, wire);
        DUZ_AZU_WORKSTATE older;
        ASSERT_TRUE(DUZ_AZU_GetDVRWorkState(user, &older)) << Error();
        EXPECT_EQ(Last().command, c.command);
        EXPECT_EQ(older.dwValue0, 0x01020304u);
        EXPECT_EQ(older.struEntry4[7].dwValue8, 0x77u);
        EXPECT_EQ(older.struChan196[15].byBytes0[0], 0x5A);
        EXPECT_EQ(older.struChan196[15].dwValue8, 0x22u);
        EXPECT_EQ(older.struChan196[15].dwAddress12[0], 0xC0A80105u);
        EXPECT_EQ(older.byBytes772[0], 0x66);
        EXPECT_EQ(older.dwValue792, 0x0A0B0C0Du);

        auto v30 = std::make_unique<DUZ_AZU_WORKSTATE_V30>();
        ASSERT_TRUE(DUZ_AZU_GetDVRWorkState_V30(user, v30.get())) << Error();
        EXPECT_EQ(Last().command, c.command);
        EXPECT_EQ(v30->struEntry4[7].dwValue8, 0x77u);
        EXPECT_EQ(v30->struChan400[15].dwValue4, 0x11u);
        EXPECT_STREQ(v30->struChan400[15].struAddress12[0].sIpV4, "5.1.168.192");
        EXPECT_EQ(v30->byBytes57488[0], 0x66);
        EXPECT_EQ(v30->dwValue57744, 0x0A0B0C0Du);
        EXPECT_EQ(v30->byFlag57748, 0xFF);
        EXPECT_EQ(v30->byFlag57749, 0xFF);

        Reply(c.command, Bytes(c.size - 1, 0));
        EXPECT_FALSE(DUZ_AZU_GetDVRWorkState(user, &older));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
        DUZ_AZU_Cleanup();
    }

    Login(0x0300209C);
    Bytes wire(11704, 0);
    Put32(wire, 4 + 12 * 32, 0x33);  // the last of the 33 entries
    const std::size_t chan = 400 + 172 * 63;
    wire[chan] = 0x5A;
    Put32(wire, chan + 8, 0x22);
    Put32(wire, chan + 12 + 24 * 5, 0xC0A80105);
    Put32(wire, chan + 156, 0x44);
    wire[chan + 160] = 0x55;
    wire[11408] = 0x66;
    wire[11663] = 0x67;
    Put32(wire, 11664, 0x0A0B0C0D);
    wire[11668] = 0x02;
    Reply(0x111070, wire);
    auto v30 = std::make_unique<DUZ_AZU_WORKSTATE_V30>();
    ASSERT_TRUE(DUZ_AZU_GetDVRWorkState_V30(user, v30.get())) << Error();
    EXPECT_EQ(Last().command, 0x111070u);
    EXPECT_EQ(v30->struEntry4[32].dwValue0, 0x33u);
    EXPECT_EQ(v30->struChan400[63].byBytes0[0], 0x5A);
    EXPECT_EQ(v30->struChan400[63].dwValue8, 0x22u);
    EXPECT_STREQ(v30->struChan400[63].struAddress12[5].sIpV4, "5.1.168.192");
    EXPECT_EQ(v30->struChan400[63].dwValue876, 0x44u);
    EXPECT_EQ(v30->struChan400[63].byValue880, 0x55);
    EXPECT_EQ(v30->byBytes57488[0], 0x66);
    EXPECT_EQ(v30->byBytes57648[95], 0x67);
    EXPECT_EQ(v30->dwValue57744, 0x0A0B0C0Du);
    EXPECT_EQ(v30->byFlag57748, 0);
    EXPECT_EQ(v30->byFlag57749, 1);
    Reply(0x111070, Bytes(11703, 0));
    EXPECT_FALSE(DUZ_AZU_GetDVRWorkState_V30(user, v30.get()));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_FALSE(DUZ_AZU_GetDVRWorkState_V30(user, nullptr));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

}  // namespace
