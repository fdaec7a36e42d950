// Audio clip upload through the exports: the announcement and the packets the device receives,
// from a file and from memory, in both network environments, plain and enciphered; the final
// state after each way an upload can end; the refused parameters.
#include "TaskFixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace tasktest {
namespace {

// Starts, queries and stops clip uploads against the simulated device and compares what it
// received with bytes built here. A test scripts the device's answer to kCmd, calls Start, waits
// for the clip's bytes and then has the device send status frames, which settle the final state.
// Announcement gives the expected request body and Packets the expected stream. A start gives a
// handle from 0 up, or -1 with the last error set; the handle answers State until a stop or a
// logout, and -1 afterwards.
constexpr std::uint32_t kCmd = 0x12103D;
constexpr std::uint8_t kCipherLinks = 0x80;

// The announcement as the device must read it: index, length, 32-byte name.
Bytes Announcement(std::uint32_t index, std::uint32_t length, std::string_view name) {
    Bytes b = Words({index, length});
    b.insert(b.end(), name.begin(), name.end());
    // 4 + 4 + 32 bytes. A shorter name is filled up with zeros, and a name of 32 characters leaves
    // none.
    b.resize(40, 0);
    return b;
}

// The stream the device must read: every packet its data length + 4, then the data.
Bytes Packets(const Bytes& clip, std::size_t packet) {
    Bytes out;
    // packet is the full size with its 4-byte length word, so each step covers packet - 4 bytes of
    // the clip, and packet must be above 4 for the loop to advance. With 1452, a clip of 80001
    // bytes gives 55 packets of 1448 data bytes and a last one of 361, whose length word is 365.
    // An empty clip gives no packet.
    for (std::size_t at = 0; at < clip.size(); at += packet - 4) {
        const std::size_t n = std::min(packet - 4, clip.size() - at);
        PutBe(out, static_cast<std::uint32_t>(n + 4));
        out.insert(out.end(), clip.begin() + static_cast<std::ptrdiff_t>(at),
                   clip.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    return out;
}

class AudioUploadApiTest : public TaskTest {
protected:
    std::string Write(const std::string& name, const Bytes& data) { return WriteFile(Dir(), name, data); }
    static DUZ_AZU_AUDIO_UPLOAD_PARAM FromFile(const std::string& path, std::uint8_t index = 3) {
        DUZ_AZU_AUDIO_UPLOAD_PARAM p{};
        p.dwSize = sizeof p;
        p.byUploadSource = DUZ_AZU_AUDIO_UPLOAD_FROM_FILE;
        p.byUploadType = DUZ_AZU_AUDIO_UPLOAD_KIND;
        p.byAudioIndex = index;
        // The block starts zeroed and its last byte is not written, so a path that is too long is
        // cut and still ends in zero.
        std::strncpy(p.sFileName, path.c_str(), sizeof p.sFileName - 1);
        return p;
    }
    static DUZ_AZU_AUDIO_UPLOAD_PARAM FromMemory(Bytes& clip, std::uint8_t index = 5) {
        DUZ_AZU_AUDIO_UPLOAD_PARAM p{};
        p.dwSize = sizeof p;
        p.byUploadSource = DUZ_AZU_AUDIO_UPLOAD_FROM_MEMORY;
        p.byUploadType = DUZ_AZU_AUDIO_UPLOAD_KIND;
        p.byAudioIndex = index;
        // The block points into the clip's own storage, so the clip must stay alive and must not
        // be resized while the block is in use.
        p.pBuffer = reinterpret_cast<char*>(clip.data());
        p.dwBufferLen = static_cast<DWORD>(clip.size());
        return p;
    }
    // Taken by value so that a block straight from FromFile or FromMemory has an address to pass
    // on.
    LONG Start(DUZ_AZU_AUDIO_UPLOAD_PARAM p) { return DUZ_AZU_StartUploadFile(user, &p); }
    LONG State(LONG h) { return DUZ_AZU_GetUploadFileState(h); }
    Bytes Decipher(const Bytes& wire) const { return DecipherPackets(wire, kCmd, 0); }
};

struct Road {
    const char* name;
    bool memory;
    DWORD environment;
    // Size of a full packet on the line, length word included; it follows from the environment, 0
    // or 1.
    std::size_t packet;
    bool enciphered;
};

TEST_F(AudioUploadApiTest, ClipArrivesWholeOnEveryRoad) {
    const Road roads[] = {
        {"file, local", false, 0, 36864, false},
        {"file, wide area", false, 1, 1452, false},
        {"memory, local", true, 0, 36864, false},
        {"memory, wide area", true, 1, 1452, false},
        {"file, local, enciphered", false, 0, 36864, true},
        {"memory, wide area, enciphered", true, 1, 1452, true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Each round logs in afresh because the cleanup at its end closes the library.
        Login(road.enciphered ? kCipherLinks : 0);
        // 80001 is a multiple of neither 36860 nor 1448, so each road also ends with a short
        // packet.
        Bytes clip = Pattern(80001);
        const std::string path = Write("alarm tone.pcm", clip);
        ASSERT_FALSE(path.empty());
        // The first start meets a lost session: logged in again and announced anew.
        simdev::SimScript s;
        // The reply with status 30 is used once; the next announcement gets the normal reply and a
        // frame with code 0, which leaves the upload running.
        s.holdLink = true;
        s.ackFrame = Frame(0);
        s.once.push_back(simdev::SimReply{30, {}, 0, 0});
        device.SetScript(kCmd, s);
        device.ClearVoiceBytes();
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(road.environment));
        const LONG h = Start(road.memory ? FromMemory(clip) : FromFile(path));
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
        EXPECT_EQ(State(h), DUZ_AZU_AUDIO_UPLOAD_RUNNING);

        const auto requests = RequestsOf(kCmd);
        // The first request met the lost session; the second is the one that was accepted, so its
        // body and cipher flag are checked.
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].encrypted, road.enciphered);
        // A clip from memory has no file name, so its name field is all zeros.
        EXPECT_EQ(requests[1].body,
                  road.memory ? Announcement(5, 80001, "") : Announcement(3, 80001, "alarm tone.pcm"));

        const Bytes expected = Packets(clip, road.packet);
        // Division rounded up, since packet - 5 is one less than the data of a packet: 116860 /
        // 36860 gives 3 packets on the local road, 81448 / 1448 gives 56 on the wide one.
        const std::size_t count = (clip.size() + road.packet - 5) / (road.packet - 4);
        const std::size_t wire = road.enciphered ? 0 : expected.size();
        // The length of an enciphered stream is not worked out here. That road polls until the
        // deciphered bytes reach the expected length instead of waiting for a raw count.
        if (road.enciphered) {
            ASSERT_TRUE(
                Eventually([&] { return Decipher(device.VoiceBytes()).size() == expected.size(); }, 20s));
        } else {
            ASSERT_TRUE(device.WaitVoiceBytes(wire, 20s));
        }
        const Bytes got = road.enciphered ? Decipher(device.VoiceBytes()) : device.VoiceBytes();
        ASSERT_EQ(got.size(), expected.size());
        // Checks the packet count apart from Packets: 80001 + 12 bytes on the local road, 80001 +
        // 224 on the wide one.
        EXPECT_EQ(got.size(), clip.size() + 4 * count);
        EXPECT_TRUE(got == expected);

        // Code 100 is the device's word that the clip is complete; it is sent only after all the
        // bytes have been checked.
        ASSERT_EQ(device.PushFrame(Frame(100)), 1);
        EXPECT_TRUE(Eventually([&] { return State(h) == DUZ_AZU_AUDIO_UPLOAD_FINISHED; }));
        EXPECT_TRUE(DUZ_AZU_StopUploadFile(h));
        // The first stop gave up the handle, so a second one is a call out of order, and so is a
        // query.
        EXPECT_FALSE(DUZ_AZU_StopUploadFile(h));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
        EXPECT_EQ(State(h), -1);
        DUZ_AZU_Cleanup();
    }
}

// The device reads one byte at a time: a short clip still goes out as one packet of data + 4.
TEST_F(AudioUploadApiTest, ShortClipIsOnePacketAndNamesItsLastPart) {
    Login();
    const Bytes clip = Pattern(100);
    const std::string name32(32, 'n');
    const std::string path = Write(name32, clip);
    simdev::SimScript s;
    s.holdLink = true;
    s.fault.pieceBytes = 1;
    device.SetScript(kCmd, s);
    const LONG h = Start(FromFile(path, 9));
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    // 100 bytes of data and the length word.
    ASSERT_TRUE(device.WaitVoiceBytes(104, 10s));
    EXPECT_TRUE(device.VoiceBytes() == Packets(clip, 36864));
    const auto requests = RequestsOf(kCmd);
    ASSERT_EQ(requests.size(), 1u);
    // A last part of 32 characters fills the name without a terminating zero.
    EXPECT_EQ(requests[0].body, Announcement(9, 100, name32));
    EXPECT_TRUE(DUZ_AZU_StopUploadFile(h));

    // A backslash cuts the name as a slash does.
    device.ClearRequests();
    const LONG h2 = Start(FromFile(Dir().string() + "/sub\\" + name32));
    EXPECT_EQ(h2, -1);
    // The open error shows where the name was cut. After the backslash there are 32 characters,
    // which is allowed, so the start gets as far as opening the file, which does not exist. Cut at
    // the slash only, the name would have 36 characters and fail as a parameter.
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_FILE_OPEN));
}

TEST_F(AudioUploadApiTest, RefusedParametersSendNothing) {
    Login();
    Bytes clip = Pattern(10);
    // This file exists, so only the length of its name can make the start fail.
    const std::string path33 = Write(std::string(33, 'x'), clip);
    const std::string missing = (Dir() / "missing.pcm").string();
    // A clip whose length the announcement's u32 cannot carry (sparse: nothing is written).
    const std::string huge = Write("huge.pcm", {});
    // 4294967296 bytes, one more than the largest u32.
    std::filesystem::resize_file(huge, 0x100000000ull);
    struct Case {
        const char* name;
        DUZ_AZU_AUDIO_UPLOAD_PARAM param;
        DWORD error;
    };
    // Each of these blocks is valid but for one field, so the error can be put down to that field.
    auto kind2 = FromMemory(clip);
    kind2.byUploadType = 2;
    auto source3 = FromMemory(clip);
    source3.byUploadSource = 3;
    auto noBuffer = FromMemory(clip);
    noBuffer.pBuffer = nullptr;
    auto noLength = FromMemory(clip);
    noLength.dwBufferLen = 0;
    // The backslash path names no existing file, yet a parameter error is expected: the length of
    // the name is checked before the file is opened.
    const Case cases[] = {
        {"upload kind 2", kind2, DUZ_AZU_ERR_PARAMETER},
        {"source 3", source3, DUZ_AZU_ERR_PARAMETER},
        {"memory without buffer", noBuffer, DUZ_AZU_ERR_PARAMETER},
        {"memory without length", noLength, DUZ_AZU_ERR_PARAMETER},
        {"name of 33 characters", FromFile(path33), DUZ_AZU_ERR_PARAMETER},
        {"name of 33 after a backslash", FromFile("C:\\clips\\" + std::string(33, 'x')),
         DUZ_AZU_ERR_PARAMETER},
        {"missing file", FromFile(missing), DUZ_AZU_ERR_FILE_OPEN},
        {"file of 4 GiB", FromFile(huge), DUZ_AZU_ERR_FILE_FORMAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Start(c.param), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
    }
    EXPECT_EQ(DUZ_AZU_StartUploadFile(user, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // None of the starts above may have reached the device with an announcement.
    EXPECT_TRUE(RequestsOf(kCmd).empty());
    // 0 is a possible handle with no upload behind it, which is a call out of order; 512 is
    // outside the range of handles, which is a bad parameter.
    EXPECT_EQ(State(0), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_EQ(State(512), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    // A device that refuses the announcement fails the start with its status.
    simdev::SimScript refuse;
    refuse.reply.status = 2;
    device.SetScript(kCmd, refuse);
    EXPECT_EQ(Start(FromMemory(clip)), -1);
    EXPECT_NE(DUZ_AZU_GetLastError(), 0u);
    // The failed start must not leave its slot taken.
    EXPECT_EQ(State(0), -1);

    // A device that keeps losing the session: logged in again three times, then the start fails.
    refuse.reply.status = 30;
    device.SetScript(kCmd, refuse);
    device.ClearRequests();
    EXPECT_EQ(Start(FromMemory(clip)), -1);
    // The first announcement and one after each of the three new logins.
    EXPECT_EQ(RequestsOf(kCmd).size(), 4u);
    EXPECT_EQ(State(0), -1);
}

// Each way an upload ends, and what later events of the link leave of it.
TEST_F(AudioUploadApiTest, EveryEndGivesItsFinalStateOnce) {
    Login();
    // Keeps the wait for the silent device short; that case gets no frame and can only end by the
    // timeout.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    // The length word counts itself, so this frame ends before any status code.
    const Bytes tooShort{0, 0, 0, 4};
    // The first deciding frame settles the state: a 400 after 100 leaves it finished, and a 100
    // after 400, 500, an unknown code or a frame too short leaves it failed. Code 0 decides
    // nothing, so a later 100 still counts.
    const EndCase cases[] = {
        {"finished, then closed", {Frame(100)}, true, DUZ_AZU_AUDIO_UPLOAD_FINISHED},
        {"finished, then failed", {Frame(100), Frame(400)}, false, DUZ_AZU_AUDIO_UPLOAD_FINISHED},
        {"failed 400", {Frame(400)}, false, DUZ_AZU_AUDIO_UPLOAD_FAILED},
        {"failed 500, then finished", {Frame(500), Frame(100)}, false, DUZ_AZU_AUDIO_UPLOAD_FAILED},
        {"unknown code 7", {Frame(7), Frame(100)}, false, DUZ_AZU_AUDIO_UPLOAD_FAILED},
        {"frame of 4 bytes", {tooShort, Frame(100)}, false, DUZ_AZU_AUDIO_UPLOAD_FAILED},
        {"reset mid-transfer", {}, true, DUZ_AZU_AUDIO_UPLOAD_FAILED},
        {"device silent", {}, false, DUZ_AZU_AUDIO_UPLOAD_FAILED},
        {"acknowledged, then finished", {Frame(0), Frame(100)}, false, DUZ_AZU_AUDIO_UPLOAD_FINISHED},
    };
    Bytes clip = Pattern(200);
    // 204 is the whole stream of the 200-byte clip, a single packet with its length word.
    PlayEnds(
        cases, 204,
        [&] {
            HoldLink(kCmd);
            return Start(FromMemory(clip));
        },
        [&](LONG h) { return State(h); }, DUZ_AZU_StopUploadFile);
}

// The final frame comes with the accepting reply: the upload ends at once and stays ended.
TEST_F(AudioUploadApiTest, InstantCompletionStands) {
    Login();
    for (const std::uint32_t code : {100u, 400u}) {
        SCOPED_TRACE(code);
        simdev::SimScript s;
        s.holdLink = true;
        s.ackFrame = Frame(code);
        s.ackBurst = 1;
        device.SetScript(kCmd, s);
        // More than one packet of either size holds, so data is still due when the final frame
        // arrives.
        Bytes clip = Pattern(50000);
        const LONG h = Start(FromMemory(clip));
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const LONG want = code == 100 ? DUZ_AZU_AUDIO_UPLOAD_FINISHED : DUZ_AZU_AUDIO_UPLOAD_FAILED;
        EXPECT_TRUE(Eventually([&] { return State(h) == want; }));
        // An upload that has ended by itself keeps its handle until it is stopped, after a failure
        // too.
        EXPECT_TRUE(DUZ_AZU_StopUploadFile(h));
    }
}

// Stop, a query and logout race a running upload: each ends it cleanly.
TEST_F(AudioUploadApiTest, StopQueryAndLogoutRaceARunningUpload) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(1));
    // At 1448 data bytes a packet this takes 1449 packets, so the stop or logout comes in the
    // middle of the transfer.
    Bytes clip = Pattern(2 * 1024 * 1024);
    for (const bool logout : {false, true}) {
        SCOPED_TRACE(logout ? "logout" : "stop");
        // Only code 0 is sent, never a final one, so the query thread may see the running state
        // or, once the handle is gone, -1.
        HoldLink(kCmd, Frame(0));
        device.ClearVoiceBytes();
        const LONG h = Start(FromMemory(clip));
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        std::atomic<bool> done{false};
        std::thread query([&] {
            while (!done) {
                const LONG s = State(h);
                EXPECT_TRUE(s == DUZ_AZU_AUDIO_UPLOAD_RUNNING || s == -1) << s;
            }
        });
        // Waits until data is flowing, so the end does not come before the transfer has begun.
        ASSERT_TRUE(device.WaitVoiceBytes(20000, 10s));
        if (logout) {
            EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
        } else {
            EXPECT_TRUE(DUZ_AZU_StopUploadFile(h));
        }
        // Must be set before the join, as the query loop has no other way out.
        done = true;
        query.join();
        // A logout gives up the session's upload handle just as a stop does.
        EXPECT_EQ(State(h), -1);
        // Logout has to be the last round: both rounds share the one login made before the loop.
        if (logout) break;
    }
}

}  // namespace
}  // namespace tasktest
