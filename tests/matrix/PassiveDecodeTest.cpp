// Passive decoding through the exports: a decoder on the simulated device takes the start,
// permits each announced buffer with a 16-byte record and collects what arrives, which must be
// the stream the test sent, byte for byte.
#include <zentnetsdk/ZentNetSDK.h>

#include <SimDecoder.h>
#include <SimDevice.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using simdev::Bytes;
using namespace std::chrono_literals;

constexpr std::uint32_t kCmdStart = simdev::kCmdPassiveStart;
constexpr std::uint32_t kCmdStop = simdev::kCmdPassiveStop;

using Decoder = simdev::SimDecoder;

// A random number and a counter make the name, so runs side by side and repeated calls in one run
// get different directories. A failure gives an empty string, which the caller has to check.
std::string TempDir() {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("passive-" + std::to_string(std::random_device{}()) + "-" + std::to_string(++counter));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return error ? std::string() : dir.string();
}

// A file that cannot be opened gives empty bytes and no error, so callers check the size or the
// content of what they get.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test a started device, an initialised library and a logged-in user. Tests start the
// decoder themselves with Run, since several need to act before it answers anything.
class PassiveDecodeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.Start(family));
        simdev::SimScript start;
        // Scripts that accept a start set holdLink, here and in the tests that replace this one;
        // scripts that refuse it leave it out.
        start.holdLink = true;
        device.SetScript(kCmdStart, start);
        ASSERT_TRUE(DUZ_AZU_Init());
        // The port is known only once the device has started, so the login has to follow Start.
        user = DUZ_AZU_Login_V30(family == simdev::SimFamily::kIPv4 ? "127.0.0.1" : "127.0.0.2",
                                 device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
    }
    void TearDown() override {
        // The decoder is halted before its count is read, and the library is cleaned up while the
        // device still runs. Each test thereby also checks the fixture decoder's announcements,
        // whatever else it looks at.
        decoder.Halt();
        EXPECT_EQ(decoder.BadAnnouncements(), 0u);
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    // UDP data go to the device's address on the block's port: the device's own UDP end.
    LONG StartPassive(std::uint8_t option = 0, std::uint16_t protocol = 0) {
        DUZ_AZU_MATRIX_PASSIVE_START block{};
        block.wTransProtocol = protocol;
        // The 8000 used for TCP is the value the start request test finds in the body as 0x1F,
        // 0x40.
        block.wPassivePort = protocol == 1 ? device.Port() : 8000;
        std::strcpy(block.sIPv4, "10.1.2.3");
        block.byOption = option;
        // Channel 0x105 does not fit in one byte, which lets the request test see that only the
        // low byte 0x05 is sent.
        return DUZ_AZU_MatrixStartPassiveDecode(user, 0x105, &block);
    }
    // Keeps the order in which the device lists its requests, so with a relink index 0 is the
    // first start and index 1 the repeated one.
    std::vector<simdev::SimRequest> Sent(std::uint32_t command) const {
        std::vector<simdev::SimRequest> out;
        for (const auto& r : device.Requests())
            if (r.command == command) out.push_back(r);
        return out;
    }
    BOOL SendBytes(LONG handle, const Bytes& b) {
        return DUZ_AZU_MatrixSendData(handle, reinterpret_cast<char*>(const_cast<std::uint8_t*>(b.data())),
                                      static_cast<DWORD>(b.size()));
    }

    // Read by SetUp for both the device and the login address, so a derived fixture must change it
    // before it calls the base SetUp.
    simdev::SimFamily family = simdev::SimFamily::kIPv4;
    simdev::SimDevice device;
    // Bound to the device above, which therefore has to be declared first: it is built earlier and
    // destroyed later.
    Decoder decoder{device};
    LONG user = -1;
};

TEST_F(PassiveDecodeTest, StartRequestCarriesTheBlockAndStopSendsTheChannel) {
    const LONG handle = StartPassive(0x5A);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    // The decoder is not running and has sent no record yet, so there is no status to report
    // although the handle is valid.
    EXPECT_EQ(DUZ_AZU_MatrixGetPassiveDecodeStatus(handle), -1);
    const auto starts = Sent(kCmdStart);
    ASSERT_EQ(starts.size(), 1u);
    // Bytes not set below must be 0 in the request, as the whole 40-byte body is compared.
    Bytes expected(40, 0);
    expected[0] = 0x05;                                  // the channel's low byte
    expected[4] = 0, expected[5] = 0;                    // TCP
    expected[6] = 0x1F, expected[7] = 0x40;              // port 8000
    expected[8] = 3, expected[9] = 2, expected[10] = 1;  // 10.1.2.3, first octet in the low byte
    expected[11] = 10;
    expected[32] = 0x5A;  // the option byte
    expected[33] = 0;     // a first start is no relink
    EXPECT_EQ(starts[0].body, expected);

    EXPECT_TRUE(DUZ_AZU_MatrixStopPassiveDecode(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    const auto stops = Sent(kCmdStop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].body, (Bytes{0x05, 0, 0, 0}));
    EXPECT_EQ(DUZ_AZU_MatrixGetPassiveDecodeStatus(handle), -1);
    // The first stop gave up the handle, so a second one finds nothing to stop.
    EXPECT_FALSE(DUZ_AZU_MatrixStopPassiveDecode(handle));
}

TEST_F(PassiveDecodeTest, BadStartsAndSendsAreRefusedBeforeAnythingGoes) {
    EXPECT_EQ(DUZ_AZU_MatrixStartPassiveDecode(user, 1, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    DUZ_AZU_MATRIX_PASSIVE_START block{};
    // The tests use 0 for TCP and 1 for UDP; 2 is neither, and is refused with error 17 before any
    // request leaves.
    block.wTransProtocol = 2;
    EXPECT_EQ(DUZ_AZU_MatrixStartPassiveDecode(user, 1, &block), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_TRUE(Sent(kCmdStart).empty());

    simdev::SimScript refuse;
    // Here the device does get the request and refuses it; the start must then return -1 instead
    // of a handle.
    refuse.reply.status = 5;
    device.SetScript(kCmdStart, refuse);
    EXPECT_EQ(StartPassive(), -1);
    // Puts an accepting script back, as the refusing one would otherwise answer the next start
    // too.
    device.SetScript(kCmdStart, [] {
        simdev::SimScript s;
        s.holdLink = true;
        return s;
    }());

    const LONG handle = StartPassive();
    ASSERT_GE(handle, 0);
    // One byte more than 153599, the largest buffer the stream test sends successfully.
    Bytes big(153600, 1);
    EXPECT_FALSE(SendBytes(handle, big));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_MatrixSendData(handle, nullptr, 10));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_MatrixSendData(
        600, big.data() == nullptr ? nullptr : reinterpret_cast<char*>(big.data()), 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(DUZ_AZU_MatrixGetPassiveDecodeStatus(600), -1);
    // None of the refused sends may put anything on the link, not even the announcement that
    // precedes a buffer.
    EXPECT_TRUE(device.VoiceBytes().empty());
}

void SelectLoopback() {
    char ips[16][16] = {};
    DWORD count = 0;
    ASSERT_TRUE(DUZ_AZU_GetLocalIP(ips, &count, nullptr));
    for (DWORD i = 0; i < count; ++i) {
        if (std::strcmp(ips[i], "127.0.0.1") == 0) {
            ASSERT_TRUE(DUZ_AZU_SetValidIP(i, FALSE));
        }
    }
}

class PassiveStreamTest : public PassiveDecodeTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The family has to be set before the base SetUp, which starts the device and logs in with
        // it. SelectLoopback has to come after, because the library is initialised there.
        if (GetParam() == 1) family = simdev::SimFamily::kIPv4Second;
        PassiveDecodeTest::SetUp();
        if (GetParam() == 1) SelectLoopback();
    }
};

TEST_P(PassiveStreamTest, AnFfmpegStreamArrivesWholeInBuffersOfEverySize) {
    const std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    const std::string arrived = dir + "/arrived.ts";
#ifdef PASSIVE_TS_FILE
    // Under Wine the stream is the one FFmpeg made on the build host.
    const std::string made = PASSIVE_TS_FILE;
#else
    const std::string made = dir + "/made.ts";
    const std::string make =
        "ffmpeg -loglevel error -y -f lavfi -i testsrc2=duration=4:size=640x480:rate=25 "
        "-c:v mpeg2video -q:v 2 -f mpegts " +
        made;
    ASSERT_EQ(std::system(make.c_str()), 0);
#endif
    const Bytes ts = ReadFile(made);
    // One round of the seven sizes below is 226672 bytes, so a stream of more than 307198 bytes is
    // certain to use each of them at least once.
    ASSERT_GT(ts.size(), 2u * 153599u);

    decoder.SplitAt(5);  // the permissions come split across receives
    if (GetParam() == 1) decoder.Udp();
    decoder.Run();
    const LONG handle = StartPassive(0, static_cast<std::uint16_t>(GetParam()));
    ASSERT_GE(handle, 0);
    // The largest buffer, an empty one, a single byte, and the sizes just below, at and above
    // 1024.
    const std::size_t sizes[] = {153599, 0, 1, 1023, 1024, 1025, 70000};
    std::size_t at = 0;
    for (std::size_t i = 0; at < ts.size(); ++i) {
        // The last buffer is cut to what remains. An empty buffer does not move the position, but
        // i still advances, so the loop goes on to the next size.
        const std::size_t n = std::min(sizes[i % std::size(sizes)], ts.size() - at);
        // A buffer of 0 bytes is announced as such and succeeds once permitted.
        ASSERT_TRUE(DUZ_AZU_MatrixSendData(handle,
                                           reinterpret_cast<char*>(const_cast<std::uint8_t*>(ts.data() + at)),
                                           static_cast<DWORD>(n)))
            << "buffer " << i << ", error " << DUZ_AZU_GetLastError();
        at += n;
    }
    // A send that has returned does not mean the decoder has already collected the bytes, so the
    // test waits for the full count before it compares.
    ASSERT_TRUE(decoder.WaitData(ts.size(), 5s));
    EXPECT_EQ(DUZ_AZU_MatrixGetPassiveDecodeStatus(handle), 1);
    const Bytes got = decoder.Data();
    ASSERT_EQ(got.size(), ts.size());
    EXPECT_TRUE(got == ts);
#ifndef PASSIVE_TS_FILE
    {
        // The enclosing block closes the file, and so flushes it, before ffprobe opens it.
        std::ofstream out(arrived, std::ios::binary);
        out.write(reinterpret_cast<const char*>(got.data()), static_cast<std::streamsize>(got.size()));
    }
    // ffprobe reads what arrived as it reads what was made.
    const auto probe = [&](const std::string& file) {
        // The result goes into a file beside the probed one, so both disappear with the directory
        // at the end.
        const std::string out = file + ".probe";
        const std::string command =
            "ffprobe -v error -show_entries stream=codec_name,width,height:format=nb_streams "
            "-of default=nw=1 " +
            file + " > " + out;
        EXPECT_EQ(std::system(command.c_str()), 0);
        const Bytes text = ReadFile(out);
        return std::string(text.begin(), text.end());
    };
    const std::string expected = probe(made);
    // Without this check two empty results would count as equal and the comparison below would
    // prove nothing.
    EXPECT_NE(expected.find("codec_name=mpeg2video"), std::string::npos);
    EXPECT_EQ(probe(arrived), expected);
#endif
    EXPECT_TRUE(DUZ_AZU_MatrixStopPassiveDecode(handle));
    std::error_code error;
    // The form that takes an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    std::filesystem::remove_all(dir, error);
}

INSTANTIATE_TEST_SUITE_P(Transports, PassiveStreamTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) { return i.param == 0 ? "Tcp" : "Udp"; });

TEST_F(PassiveDecodeTest, PauseRefusesSendsAndTheAnnouncedBufferStillCompletes) {
    decoder.Run();
    const LONG handle = StartPassive();
    ASSERT_GE(handle, 0);
    const Bytes first(5000, 0x11), second(3000, 0x22), third(100, 0x33);
    ASSERT_TRUE(SendBytes(handle, first));

    // The decoder pauses while a buffer is announced and not yet permitted.
    decoder.Permit(false);
    // -1 is neither TRUE nor FALSE, so it marks a send that has not returned yet.
    std::atomic<int> result{-1};
    std::atomic<std::uint32_t> error{0};
    std::thread sender([&] {
        result = SendBytes(handle, second);
        // Read in the sending thread straight after the call, so that the error belongs to this
        // send.
        error = DUZ_AZU_GetLastError();
    });
    while (decoder.Announcements() < 2) std::this_thread::sleep_for(1ms);
    // The second announcement is out by now, so record 2, the pause, meets a send that is already
    // waiting. That send returns FALSE with error 24, and the status becomes 2.
    decoder.Push(simdev::PassiveRecord(2));
    sender.join();
    EXPECT_EQ(result.load(), FALSE);
    EXPECT_EQ(error.load(), 24u);
    EXPECT_EQ(DUZ_AZU_MatrixGetPassiveDecodeStatus(handle), 2);
    // A send begun during the pause is refused with the same error, without waiting for a
    // permission.
    EXPECT_FALSE(SendBytes(handle, third));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 24u);

    // Record 3 ends the pause.
    decoder.Push(simdev::PassiveRecord(3));
    decoder.Permit(true);  // the announced buffer goes once permitted
    // 5000 + 3000 bytes: the second buffer arrives although its call returned FALSE. A caller that
    // sent it again after error 24 would deliver it twice.
    ASSERT_TRUE(decoder.WaitData(first.size() + second.size(), 3s));
    ASSERT_TRUE(SendBytes(handle, third));
    ASSERT_TRUE(decoder.WaitData(first.size() + second.size() + third.size(), 3s));
    // The comparison covers order as well as content: the buffer held back by the pause comes
    // before the third, and each appears once.
    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    expected.insert(expected.end(), third.begin(), third.end());
    EXPECT_TRUE(decoder.Data() == expected);
}

// Sends from several threads go one at a time, each with its own result.
TEST_F(PassiveDecodeTest, ConcurrentSendsEachGetTheirOwnResult) {
    decoder.Run();
    const LONG handle = StartPassive();
    ASSERT_GE(handle, 0);
    constexpr int kThreads = 3, kBuffers = 20;
    std::atomic<int> sent{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t)
        senders.emplace_back([&, t] {
            // Thread t sends buffers of 1500 + 100 * t bytes filled with t + 1, so the arrived
            // bytes can be credited to their sender.
            for (int i = 0; i < kBuffers; ++i)
                if (SendBytes(handle, Bytes(1500 + 100 * t, static_cast<std::uint8_t>(t + 1)))) ++sent;
        });
    for (auto& t : senders) t.join();
    EXPECT_EQ(sent.load(), kThreads * kBuffers);
    // 20 * 4800 = 96000 bytes over the three threads.
    const std::size_t total = kBuffers * (1500 + 1600 + 1700);
    ASSERT_TRUE(decoder.WaitData(total, 3s));
    const Bytes got = decoder.Data();
    EXPECT_EQ(got.size(), total);
    // The shares must be 30000, 32000 and 34000 bytes; a buffer lost in one thread cannot be
    // hidden by a surplus in another.
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(std::count(got.begin(), got.end(), static_cast<std::uint8_t>(t + 1)),
                  kBuffers * (1500 + 100 * t));
}

TEST_F(PassiveDecodeTest, AStalePermissionCompletesNoLaterSend) {
    const LONG handle = StartPassive();
    ASSERT_GE(handle, 0);
    decoder.Push(simdev::PassiveRecord(1));  // nothing announced
    // Gives the library time to take in the early permission before the first buffer is announced.
    std::this_thread::sleep_for(100ms);
    // Set before Run, so the decoder grants nothing itself and the early record is the only
    // permission around.
    decoder.Permit(false);
    decoder.Run();
    std::atomic<int> result{-1};
    std::thread sender([&] { result = SendBytes(handle, Bytes(2000, 0x44)); });
    while (decoder.Announcements() < 1) std::this_thread::sleep_for(1ms);
    // Long enough for a send that wrongly used the early permission to finish; the result must
    // still be -1 afterwards.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(result.load(), -1);                // still waiting
    EXPECT_EQ(device.VoiceBytes().size(), 20u);  // the announcement alone
    // Only a permission given after the announcement lets the buffer go.
    decoder.Permit(true);
    sender.join();
    EXPECT_EQ(result.load(), TRUE);
    EXPECT_TRUE(decoder.WaitData(2000, 3s));
}

TEST_F(PassiveDecodeTest, ASendNotPermittedInTimeGivesTenAndAStopEndsAWaitingSend) {
    decoder.Permit(false);
    decoder.Run();
    const LONG handle = StartPassive();
    ASSERT_GE(handle, 0);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(SendBytes(handle, Bytes(10, 1)));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 10u);
    // Error 10 must come from a real wait of nearly five seconds, not from an early refusal. This
    // also makes the 2 s limit below meaningful: a send that ends within it was ended by the stop.
    EXPECT_GE(std::chrono::steady_clock::now() - begun, 4900ms);

    std::thread sender([&] { SendBytes(handle, Bytes(10, 2)); });
    // Lets the sender get into its wait before the stop is called.
    std::this_thread::sleep_for(100ms);
    const auto stopping = std::chrono::steady_clock::now();
    EXPECT_TRUE(DUZ_AZU_MatrixStopPassiveDecode(handle));
    // The join lies inside the measured time, so the limit covers the stop and the return of the
    // waiting send together.
    sender.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 2s);
}

// Records the exceptions the library reports. The callback is static and finds its record through
// the user pointer; the lock is needed because the test polls the list while the library may be
// adding to it.
struct Exceptions {
    std::mutex mutex;
    std::vector<std::pair<DWORD, LONG>> seen;
    static void ZENT_CALL On(DWORD type, LONG, LONG handle, void* user) {
        auto* e = static_cast<Exceptions*>(user);
        const std::lock_guard<std::mutex> lock(e->mutex);
        e->seen.emplace_back(type, handle);
    }
    std::vector<std::pair<DWORD, LONG>> Seen() {
        const std::lock_guard<std::mutex> lock(mutex);
        // Returns a copy made under the lock, so the caller can compare it while further
        // exceptions arrive.
        return seen;
    }
};

// Tests the condition before it looks at the clock, so one that already holds succeeds without a
// wait, and one that becomes true during the last sleep still counts.
template <typename Done>
bool WaitFor(Done&& done, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A lost link counts as the idle limit reached: the session links again at once, or gives up.
TEST_F(PassiveDecodeTest, ALostLinkRelinksOrEndsInTheException) {
    struct Case {
        const char* name;
        BOOL reconnect;
        std::uint32_t relinkStatus;  // the decoder's answer to the relink; 1 accepts it
        bool relinked;
        bool exception;
    };
    const Case cases[] = {
        {"relinked", TRUE, 1, true, false},
        {"reconnecting off", FALSE, 1, false, true},
        {"relink refused without permission", TRUE, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exceptions exceptions;
        ASSERT_TRUE(DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &Exceptions::On, &exceptions));
        // The interval of 50 ms keeps the relink well within the 3 s waits below; the second
        // argument turns reconnecting on or off for this case.
        ASSERT_TRUE(DUZ_AZU_SetReconnect(50, c.reconnect));
        // Requests of the case before are dropped, so the count of exactly two starts below refers
        // to this case alone.
        device.ClearRequests();
        device.ClearVoiceBytes();
        simdev::SimScript start;
        start.holdLink = true;
        device.SetScript(kCmdStart, start);
        // A new decoder for each case, which hides the fixture's own within the loop.
        Decoder decoder(device);
        decoder.Run();
        const LONG handle = StartPassive();
        ASSERT_GE(handle, 0);
        ASSERT_TRUE(SendBytes(handle, Bytes(3000, 0x55)));
        simdev::SimScript relink;
        relink.holdLink = c.relinkStatus == 1;
        relink.reply.status = c.relinkStatus;
        // Set after the first start was accepted and before the links are cut, so that only the
        // relink meets this answer.
        device.SetScript(kCmdStart, relink);
        ASSERT_GE(device.CutLinks(), 1);
        if (c.relinked) {
            ASSERT_TRUE(WaitFor([&] { return DUZ_AZU_MatrixGetPassiveDecodeStatus(handle) == 3; }, 3s));
            const auto starts = Sent(kCmdStart);
            ASSERT_EQ(starts.size(), 2u);
            EXPECT_EQ(starts[0].body.at(33), 0);
            EXPECT_EQ(starts[1].body.at(33), 1);  // a relink says so
            EXPECT_TRUE(SendBytes(handle, Bytes(2000, 0x66))) << DUZ_AZU_GetLastError();
        } else {
            ASSERT_TRUE(WaitFor([&] { return !exceptions.Seen().empty(); }, 3s));
            // Leaves time for a second report to show up; the list must still hold exactly one
            // entry, with type 0x8012 and this handle.
            std::this_thread::sleep_for(200ms);
            EXPECT_EQ(exceptions.Seen(), (std::vector<std::pair<DWORD, LONG>>{{0x8012, handle}}));
            EXPECT_FALSE(SendBytes(handle, Bytes(10, 1)));  // the handle stays until stopped
        }
        if (!c.exception) {
            EXPECT_TRUE(exceptions.Seen().empty());
        }
        EXPECT_TRUE(DUZ_AZU_MatrixStopPassiveDecode(handle));
    }
}

TEST_F(PassiveDecodeTest, ALogoutEndsAWaitingSendAndItsSession) {
    decoder.Permit(false);
    decoder.Run();
    const LONG handle = StartPassive();
    ASSERT_GE(handle, 0);
    std::atomic<int> result{-1};
    std::thread sender([&] { result = SendBytes(handle, Bytes(4000, 3)); });
    while (decoder.Announcements() < 1) std::this_thread::sleep_for(1ms);
    const auto leaving = std::chrono::steady_clock::now();
    // The user is logged out while the send waits for its permission; the send has to return FALSE
    // instead of waiting for its time to run out.
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));  // the logout that closes the user's sessions
    sender.join();
    EXPECT_LT(std::chrono::steady_clock::now() - leaving, 2s);
    EXPECT_EQ(result.load(), FALSE);
    EXPECT_EQ(DUZ_AZU_MatrixGetPassiveDecodeStatus(handle), -1);
    // The logout has already closed the session. This differs from a session ended by the
    // exception, whose handle can still be stopped.
    EXPECT_FALSE(DUZ_AZU_MatrixStopPassiveDecode(handle));
}

TEST_F(PassiveDecodeTest, AStopDuringTheRelinkReportsNothing) {
    Exceptions exceptions;
    ASSERT_TRUE(DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &Exceptions::On, &exceptions));
    ASSERT_TRUE(DUZ_AZU_SetReconnect(100, TRUE));
    const LONG handle = StartPassive();
    ASSERT_GE(handle, 0);
    simdev::SimScript refuse;
    // Unlike status 5, which ends the session at the first refusal, status 2 keeps it trying, so
    // the stop below falls into a running relink.
    refuse.reply.status = 2;  // refused, tried again every interval
    device.SetScript(kCmdStart, refuse);
    ASSERT_GE(device.CutLinks(), 1);
    // The first start and at least two refused relinks, which shows that the attempts repeat.
    ASSERT_TRUE(WaitFor([&] { return Sent(kCmdStart).size() >= 3; }, 3s));
    const auto stopping = std::chrono::steady_clock::now();
    EXPECT_TRUE(DUZ_AZU_MatrixStopPassiveDecode(handle));
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 1s);
    // Two intervals of 100 ms, enough for an attempt still under way to show itself by an
    // exception after the stop.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(exceptions.Seen().empty());
}

}  // namespace

namespace {

void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv((std::string(name) + "=" + value).c_str());
#else
    // The last argument 1 replaces a value that is already set.
    setenv(name, value, 1);
#endif
}

// With reconnecting off, 1800 idle rounds of silence end the session in the exception; any
// record the decoder sends starts the count again. The round is driven down to 1 ms, so the
// exception cannot come before 1.8 s of silence however loaded the machine is.
TEST_F(PassiveDecodeTest, TheExceptionComesAtThe1800thIdleRoundAndARecordRestartsTheCount) {
    // Set before the first session starts, so that both cases run with the short round.
    SetEnvironment("ZENT_PASSIVE_IDLE_ROUND_MS", "1");
    ASSERT_TRUE(DUZ_AZU_SetReconnect(50, FALSE));
    struct Case {
        const char* name;
        bool heartbeats;  // a heart record every 300 ms for 3 s
    };
    for (const Case c : {Case{"silence", false}, Case{"heart records", true}}) {
        SCOPED_TRACE(c.name);
        Exceptions exceptions;
        ASSERT_TRUE(DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &Exceptions::On, &exceptions));
        const auto started = std::chrono::steady_clock::now();
        const LONG handle = StartPassive();
        ASSERT_GE(handle, 0);
        // Silence is counted from the start when no record comes, otherwise from the last heart
        // record.
        auto lastRecord = started;
        if (c.heartbeats) {
            // Ten records 300 ms apart cover 3 s. If they did not restart the count, 1800 rounds
            // of 1 ms could run out within the loop; the check after it demands that no exception
            // has come.
            for (int i = 0; i < 10; ++i) {
                std::this_thread::sleep_for(300ms);
                decoder.Push(simdev::PassiveRecord(5));
                lastRecord = std::chrono::steady_clock::now();
            }
            EXPECT_TRUE(exceptions.Seen().empty());
        }
        // The limit is wide because a round can take much longer than 1 ms on a busy machine; only
        // the lower bound of 1800 ms is exact.
        ASSERT_TRUE(WaitFor([&] { return !exceptions.Seen().empty(); }, 30s));
        const auto silence = std::chrono::steady_clock::now() - lastRecord;
        EXPECT_GE(silence, 1800ms);
        EXPECT_EQ(exceptions.Seen(), (std::vector<std::pair<DWORD, LONG>>{{0x8012, handle}}));
        EXPECT_TRUE(DUZ_AZU_MatrixStopPassiveDecode(handle));
    }
    // The environment belongs to the process and outlives the fixture, so the short round must not
    // be left for the tests that follow.
    SetEnvironment("ZENT_PASSIVE_IDLE_ROUND_MS", "");
}

}  // namespace

namespace {

// A decoder that reports the login lost (30 or 151) has the user logged in again and the start
// sent again, three times at most, at the first start as at a relink.
TEST_F(PassiveDecodeTest, ALostLoginIsLoggedInAgainAtMostThreeTimes) {
    for (const std::uint32_t status : {30u, 151u}) {
        SCOPED_TRACE(status);
        simdev::SimScript lostOnce;
        lostOnce.holdLink = true;
        // The reply in the once list answers the first start only; the next one gets the script's
        // ordinary accepting reply. That makes two starts: the lost one and the repeat after the
        // new login.
        lostOnce.once.push_back(simdev::SimReply{status, {}, 0, 0});
        device.SetScript(kCmdStart, lostOnce);
        device.ClearRequests();
        const LONG handle = StartPassive();
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        EXPECT_EQ(Sent(kCmdStart).size(), 2u);
        EXPECT_TRUE(DUZ_AZU_MatrixStopPassiveDecode(handle));

        simdev::SimScript always;
        always.reply.status = status;
        device.SetScript(kCmdStart, always);
        device.ClearRequests();
        EXPECT_EQ(StartPassive(), -1);
        // One first attempt and three repeats, each after a new login; then the start gives up
        // with -1.
        EXPECT_EQ(Sent(kCmdStart).size(), 4u);
    }
}

}  // namespace
