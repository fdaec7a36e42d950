// File uploads through the exports: the inquest recorder's upload and the three typed uploads,
// what the device receives for each in both network environments, plain and enciphered; the
// final state after each way an upload can end; the refused starts; stop, logout and queries
// racing a running upload.
#include "TaskFixture.h"

#include <cstring>
#include <string>
#include <string_view>

namespace tasktest {
namespace {

constexpr std::uint32_t kCmdInquest = 0x30D09;
constexpr std::uint32_t kCmdType13 = 0x11631B;
constexpr std::uint32_t kCmdType22 = 0x1000FB;
constexpr std::uint32_t kCmdType41 = 0x1130E4;
constexpr std::uint8_t kCipherLinks = 0x80;

// The file's bytes from the stream the device read: every packet a u32 data length, then data.
// Empty when the packets do not add up.
Bytes Unframe(const Bytes& wire) {
    Bytes out;
    for (std::size_t at = 0; at < wire.size();) {
        if (at + 4 > wire.size()) return {};
        const std::uint32_t n = Be32(wire, at);
        if (n == 0 || at + 4 + n > wire.size()) return {};
        out.insert(out.end(), wire.begin() + static_cast<std::ptrdiff_t>(at + 4),
                   wire.begin() + static_cast<std::ptrdiff_t>(at + 4 + n));
        at += 4 + n;
    }
    return out;
}

Bytes NameField(std::string_view name, std::size_t field) {
    Bytes b(name.begin(), name.end());
    b.resize(field, 0);
    return b;
}

// A caller's security block: its size, then bytes of its own.
DUZ_AZU_UPLOAD_SECURITY Security(DWORD size = 260) {
    DUZ_AZU_UPLOAD_SECURITY s{};
    s.dwSize = size;
    for (std::size_t i = 0; i < sizeof s.byBytes4; ++i) s.byBytes4[i] = static_cast<unsigned char>(i + 1);
    std::memset(s.byRes132, 0xEE, sizeof s.byRes132);
    return s;
}

// The device form of Security(): u16 260, two zero bytes, bytes 4..131, zeros to 260.
Bytes DeviceSecurity() {
    Bytes b{0x01, 0x04, 0, 0};
    for (std::size_t i = 0; i < 128; ++i) b.push_back(static_cast<std::uint8_t>(i + 1));
    b.resize(260, 0);
    return b;
}

enum class Kind { kInquest, kType13, kType22, kType41 };
struct KindRow {
    Kind kind;
    const char* name;
    std::uint32_t command;
};
constexpr KindRow kKinds[] = {
    {Kind::kInquest, "inquest", kCmdInquest},
    {Kind::kType13, "type 13", kCmdType13},
    {Kind::kType22, "type 22", kCmdType22},
    {Kind::kType41, "type 41", kCmdType41},
};

class FileUploadApiTest : public TaskTest {
protected:
    LONG Start(Kind kind, const std::string& path) {
        char* name = const_cast<char*>(path.c_str());
        DUZ_AZU_UPLOAD_SECURITY security = Security();
        switch (kind) {
        case Kind::kInquest:
            return DUZ_AZU_InquestUploadFile(user, name);
        case Kind::kType13:
            return DUZ_AZU_UploadFile(user, 13, nullptr, 0, name);
        case Kind::kType22:
            return DUZ_AZU_UploadFile(user, 22, nullptr, 0, name);
        case Kind::kType41:
            return DUZ_AZU_UploadFile(user, 41, &security, sizeof security, name);
        }
        return -1;
    }
    // The start's body the device must read for a file of this name's last part and size.
    static Bytes Body(Kind kind, std::string_view name, std::uint32_t size) {
        Bytes b;
        switch (kind) {
        case Kind::kInquest:
            b = NameField(name, 36);
            break;
        case Kind::kType13:
            break;
        case Kind::kType22:
            b = NameField(name, 64);
            break;
        case Kind::kType41:
            b = DeviceSecurity();
            break;
        }
        PutBe(b, size);
        return b;
    }
    LONG State(LONG h, DWORD* progress = nullptr) {
        DWORD ignored = 0;
        return DUZ_AZU_GetUploadState(h, progress ? progress : &ignored);
    }
    // Holds the link of the upload's command; every packet is answered with status 24.
    void Accept(std::uint32_t command, bool pace = true) { HoldLink(command, pace ? Frame(24) : Bytes{}); }
};

struct Road {
    const char* name;
    DWORD environment;
    bool enciphered;
    bool byteByByte;
    std::size_t packet;
};

TEST_F(FileUploadApiTest, FileArrivesWholeOnEveryRoad) {
    const Road roads[] = {
        {"local, plain", 0, false, false, 36864},
        {"wide area, enciphered", 1, true, false, 1452},
        {"wide area, plain, one byte at a time", 1, false, true, 1452},
        {"local, enciphered", 0, true, false, 36864},
    };
    const Bytes content = Pattern(80001);
    for (const Road& road : roads) {
        for (const KindRow& k : kKinds) {
            SCOPED_TRACE(std::string(road.name) + ", " + k.name);
            Login(road.enciphered ? kCipherLinks : 0);
            const std::string path = WriteFile(Dir(), "evidence.bin", content);
            ASSERT_FALSE(path.empty());
            // The first start meets a lost session: logged in again and announced anew.
            simdev::SimScript s;
            s.holdLink = true;
            s.ackFrame = Frame(24);
            s.fault.pieceBytes = road.byteByByte ? 1 : 0;
            s.once.push_back(simdev::SimReply{30, {}, 0, 0});
            device.SetScript(k.command, s);
            device.ClearVoiceBytes();
            device.ClearRequests();
            ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(road.environment));
            const LONG h = Start(k.kind, path);
            ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
            EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);

            const auto requests = RequestsOf(k.command);
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(requests[1].encrypted, road.enciphered);
            EXPECT_EQ(requests[1].body, Body(k.kind, "evidence.bin", 80001));

            const std::size_t count = (content.size() + road.packet - 5) / (road.packet - 4);
            const std::size_t framed = content.size() + 4 * count;
            auto received = [&] {
                return road.enciphered ? DecipherPackets(device.VoiceBytes(), k.command, 4)
                                       : device.VoiceBytes();
            };
            ASSERT_TRUE(Eventually([&] { return received().size() == framed; }, 20s));
            const Bytes got = received();
            EXPECT_EQ(Be32(got, 0), road.packet - 4);
            EXPECT_EQ(Sha(Unframe(got)), Sha(content));

            // Everything went: 100 while the device has not yet said it is done.
            DWORD progress = 0;
            ASSERT_TRUE(Eventually([&] { return State(h, &progress) == 2 && progress == 100; }));
            ASSERT_EQ(device.PushFrame(Frame(1)), 1);
            EXPECT_TRUE(Eventually([&] { return State(h) == DUZ_AZU_UPLOAD_FINISHED; }));
            if (k.kind == Kind::kInquest) {
                EXPECT_EQ(DUZ_AZU_InquestGetUploadState(h, &progress), DUZ_AZU_UPLOAD_FINISHED);
                EXPECT_TRUE(DUZ_AZU_InquestUploadClose(h));
                EXPECT_FALSE(DUZ_AZU_InquestUploadClose(h));
            } else {
                EXPECT_TRUE(DUZ_AZU_UploadClose(h));
                EXPECT_FALSE(DUZ_AZU_UploadClose(h));
            }
            EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
            EXPECT_EQ(State(h), -1);
            DUZ_AZU_Cleanup();
        }
    }
}

// The name the device is told: the last part of the path, cut to the command's field; a name
// without directories whole, at most 32 characters.
TEST_F(FileUploadApiTest, NamesAreCutToTheirField) {
    Login();
    // As long a last part as the 128 characters of a whole name leave (the test's directory
    // takes its share), at most 70.
    const std::size_t room = 128 - (Dir().string().size() + 1);
    ASSERT_GT(room, 36u);
    const std::size_t last = std::min<std::size_t>(room, 70);
    const std::string path = WriteFile(Dir(), std::string(last, 'q'), Pattern(10));
    ASSERT_FALSE(path.empty());
    for (const KindRow& k : {kKinds[0], kKinds[2]}) {
        SCOPED_TRACE(k.name);
        Accept(k.command);
        device.ClearRequests();
        const LONG h = Start(k.kind, path);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const auto requests = RequestsOf(k.command);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].body,
                  Body(k.kind,
                       std::string(std::min<std::size_t>(last, k.kind == Kind::kType22 ? 64 : 36), 'q'), 10));
        EXPECT_TRUE(DUZ_AZU_UploadClose(h));
    }
    // A backslash separates as a slash does.
#ifdef _WIN32
    std::filesystem::create_directory(Dir() / "a");
    const std::string cut = WriteFile(Dir() / "a", "b.bin", Pattern(10));
#else
    // On Linux a backslash is a character of the name, yet it separates the name sent.
    const std::string cut = WriteFile(Dir(), "a\\b.bin", Pattern(10));
#endif
    ASSERT_FALSE(cut.empty());
    Accept(kCmdInquest);
    device.ClearRequests();
    const LONG h = Start(Kind::kInquest, cut);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    ASSERT_EQ(RequestsOf(kCmdInquest).size(), 1u);
    EXPECT_EQ(RequestsOf(kCmdInquest)[0].body, Body(Kind::kInquest, "b.bin", 10));
    EXPECT_TRUE(DUZ_AZU_InquestUploadClose(h));
}

TEST_F(FileUploadApiTest, RefusedStartsSendNothing) {
    Login();
    Accept(kCmdInquest);
    Accept(kCmdType13);
    Accept(kCmdType41);
    const std::string file = WriteFile(Dir(), "f.bin", Pattern(100));
    const std::string empty = WriteFile(Dir(), "empty.bin", {});
    // A file whose size the u32 of the start cannot carry (sparse: nothing is written).
    const std::string huge = WriteFile(Dir(), "huge.bin", {});
    std::filesystem::resize_file(huge, 0x100000000ull);
    const std::string missing = (Dir() / "missing.bin").string();
    char* f = const_cast<char*>(file.c_str());
    DUZ_AZU_UPLOAD_SECURITY good = Security();
    DUZ_AZU_UPLOAD_SECURITY badSize = Security(261);
    struct Case {
        const char* name;
        std::function<LONG()> start;
        DWORD error;
    };
    const std::string bare32(32, 'b');
    const std::string bare33(33, 'b');
    const std::string over128 = (Dir() / std::string(130, 'l')).string();
    const Case cases[] = {
        {"type 14", [&] { return DUZ_AZU_UploadFile(user, 14, nullptr, 0, f); }, DUZ_AZU_ERR_PARAMETER},
        {"null name", [&] { return DUZ_AZU_UploadFile(user, 13, nullptr, 0, nullptr); },
         DUZ_AZU_ERR_PARAMETER},
        {"inquest, null name", [&] { return DUZ_AZU_InquestUploadFile(user, nullptr); },
         DUZ_AZU_ERR_PARAMETER},
        {"user not logged in", [&] { return DUZ_AZU_UploadFile(user + 1, 13, nullptr, 0, f); },
         DUZ_AZU_ERR_PARAMETER},
        {"user outside the table", [&] { return DUZ_AZU_UploadFile(-1, 13, nullptr, 0, f); },
         DUZ_AZU_ERR_PARAMETER},
        {"type 41 without a block", [&] { return DUZ_AZU_UploadFile(user, 41, nullptr, 260, f); },
         DUZ_AZU_ERR_PARAMETER},
        {"type 41, size 259", [&] { return DUZ_AZU_UploadFile(user, 41, &good, 259, f); },
         DUZ_AZU_ERR_PARAMETER},
        {"type 41, dwSize 261", [&] { return DUZ_AZU_UploadFile(user, 41, &badSize, 260, f); },
         DUZ_AZU_ERR_PARAMETER},
        {"name over 128", [&] { return DUZ_AZU_InquestUploadFile(user, const_cast<char*>(over128.c_str())); },
         DUZ_AZU_ERR_PARAMETER},
        {"bare name of 33",
         [&] { return DUZ_AZU_InquestUploadFile(user, const_cast<char*>(bare33.c_str())); },
         DUZ_AZU_ERR_RESOURCES},
        // Of 32 the name passes and the file is looked for.
        {"bare name of 32",
         [&] { return DUZ_AZU_InquestUploadFile(user, const_cast<char*>(bare32.c_str())); },
         DUZ_AZU_ERR_FILE_OPEN},
        {"missing file", [&] { return DUZ_AZU_InquestUploadFile(user, const_cast<char*>(missing.c_str())); },
         DUZ_AZU_ERR_FILE_OPEN},
        {"empty file",
         [&] { return DUZ_AZU_UploadFile(user, 13, nullptr, 0, const_cast<char*>(empty.c_str())); },
         DUZ_AZU_ERR_FILE_FORMAT},
        {"file of 4 GiB", [&] { return DUZ_AZU_InquestUploadFile(user, const_cast<char*>(huge.c_str())); },
         DUZ_AZU_ERR_FILE_FORMAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.start(), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
    }
    for (const std::uint32_t command : {kCmdInquest, kCmdType13, kCmdType41})
        EXPECT_TRUE(RequestsOf(command).empty());
    DWORD progress = 0;
    EXPECT_EQ(DUZ_AZU_GetUploadState(0, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(DUZ_AZU_InquestGetUploadState(0, &progress), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_EQ(DUZ_AZU_GetUploadState(512, &progress), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    // A device that refuses the start fails it with its status.
    simdev::SimScript refuse;
    refuse.reply.status = 2;
    device.SetScript(kCmdType13, refuse);
    EXPECT_EQ(DUZ_AZU_UploadFile(user, 13, nullptr, 0, f), -1);
    EXPECT_NE(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(State(0), -1);

    // A device that keeps losing the session: logged in again three times, then the start fails.
    refuse.reply.status = 30;
    device.SetScript(kCmdType13, refuse);
    device.ClearRequests();
    EXPECT_EQ(DUZ_AZU_UploadFile(user, 13, nullptr, 0, f), -1);
    EXPECT_EQ(RequestsOf(kCmdType13).size(), 4u);
    EXPECT_EQ(State(0), -1);
}

// Each way an upload ends, and what later events of the link leave of it.
TEST_F(FileUploadApiTest, EveryEndGivesItsFinalStateOnce) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    const Bytes tooShort{0, 0, 0, 4};
    const EndCase cases[] = {
        {"finished, then closed", {Frame(1)}, true, DUZ_AZU_UPLOAD_FINISHED},
        {"finished, then failed", {Frame(1), Frame(23)}, false, DUZ_AZU_UPLOAD_FINISHED},
        {"failed 23, then finished", {Frame(23), Frame(1)}, false, DUZ_AZU_UPLOAD_FAILED},
        {"unknown status 7", {Frame(7), Frame(1)}, false, DUZ_AZU_UPLOAD_FAILED},
        {"501", {Frame(501)}, false, DUZ_AZU_UPLOAD_INQUEST_ERROR},
        {"503", {Frame(503), Frame(1)}, false, DUZ_AZU_UPLOAD_NO_SPACE},
        {"504", {Frame(504)}, false, DUZ_AZU_UPLOAD_INQUEST_ERROR_TOO},
        {"frame of 4 bytes", {tooShort, Frame(1)}, false, DUZ_AZU_UPLOAD_LINK_FAILED},
        {"reset mid-transfer", {}, true, DUZ_AZU_UPLOAD_LINK_FAILED},
        {"device silent", {}, false, DUZ_AZU_UPLOAD_LINK_FAILED},
        {"next, then finished", {Frame(24), Frame(1)}, false, DUZ_AZU_UPLOAD_FINISHED},
    };
    const std::string path = WriteFile(Dir(), "f.bin", Pattern(200));
    PlayEnds(
        cases, 204,
        [&] {
            Accept(kCmdInquest, false);
            return Start(Kind::kInquest, path);
        },
        [&](LONG h) { return State(h); }, DUZ_AZU_InquestUploadClose);
}

// The final status comes with the accepting reply: the upload ends at once and stays ended.
TEST_F(FileUploadApiTest, InstantCompletionStands) {
    Login();
    const std::string path = WriteFile(Dir(), "f.bin", Pattern(50000));
    for (const std::uint32_t code : {1u, 23u}) {
        SCOPED_TRACE(code);
        simdev::SimScript s;
        s.holdLink = true;
        s.ackFrame = Frame(code);
        s.ackBurst = 1;
        device.SetScript(kCmdType13, s);
        const LONG h = Start(Kind::kType13, path);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const LONG want = code == 1 ? DUZ_AZU_UPLOAD_FINISHED : DUZ_AZU_UPLOAD_FAILED;
        EXPECT_TRUE(Eventually([&] { return State(h) == want; }));
        EXPECT_TRUE(DUZ_AZU_UploadClose(h));
    }
}

// A device that never asks for the next packet gets it after the wait of the environment; a
// file that comes short of its announced size fails the upload.
TEST_F(FileUploadApiTest, SilentDeviceIsPacedAndAShortFileFails) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(1));
    const std::string path = WriteFile(Dir(), "f.bin", Pattern(40 * 1448));
    Accept(kCmdType22, false);
    const auto began = std::chrono::steady_clock::now();
    const LONG h = Start(Kind::kType22, path);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(device.WaitVoiceBytes(3 * 1452, 5s));
    // Three packets went: at least the two waits between them passed.
    EXPECT_GE(std::chrono::steady_clock::now() - began, 70ms);
    DWORD progress = 0;
    EXPECT_EQ(State(h, &progress), DUZ_AZU_UPLOAD_RUNNING);
    EXPECT_LT(progress, 100u);
    std::filesystem::resize_file(path, 5 * 1448);
    EXPECT_TRUE(Eventually([&] { return State(h) == DUZ_AZU_UPLOAD_FAILED; }));
    EXPECT_LE(device.VoiceBytes().size(), 5u * 1452);
    EXPECT_TRUE(DUZ_AZU_UploadClose(h));
}

// A file above 43 MB, where a percent in 32 bits would wrap: the progress rises within 0-100.
TEST_F(FileUploadApiTest, ProgressOfALargeFileStaysWithinAHundred) {
    Login();
    const std::string path = WriteFile(Dir(), "large.bin", {});
    std::filesystem::resize_file(path, 50u * 1024 * 1024);  // sparse: nothing is written
    Accept(kCmdType13);
    const LONG h = Start(Kind::kType13, path);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    DWORD last = 0;
    bool rising = true;
    ASSERT_TRUE(Eventually(
        [&] {
            DWORD progress = 0;
            if (State(h, &progress) != DUZ_AZU_UPLOAD_RUNNING || progress > 100 || progress < last)
                rising = false;
            last = progress;
            return !rising || progress >= 10;
        },
        60s));
    EXPECT_TRUE(rising) << last;
    EXPECT_LT(last, 100u);
    EXPECT_TRUE(DUZ_AZU_UploadClose(h));
}

// Stop, a query and logout race a running upload: each ends it cleanly.
TEST_F(FileUploadApiTest, StopQueryAndLogoutRaceARunningUpload) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(1));
    const std::string path = WriteFile(Dir(), "big.bin", Pattern(2 * 1024 * 1024));
    for (int round = 0; round < 4; ++round) {
        const bool logout = round % 2 == 1;
        SCOPED_TRACE(logout ? "logout" : "stop");
        Accept(kCmdInquest);
        device.ClearVoiceBytes();
        const LONG h = Start(Kind::kInquest, path);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        std::atomic<bool> done{false};
        std::thread query([&] {
            while (!done) {
                DWORD progress = 0;
                const LONG s = DUZ_AZU_InquestGetUploadState(h, &progress);
                EXPECT_TRUE(s == DUZ_AZU_UPLOAD_RUNNING || s == -1) << s;
                EXPECT_LE(progress, 100u);
            }
        });
        ASSERT_TRUE(device.WaitVoiceBytes(20000, 10s));
        if (logout) {
            EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
        } else {
            EXPECT_TRUE(DUZ_AZU_InquestUploadClose(h));
        }
        done = true;
        query.join();
        EXPECT_EQ(State(h), -1);
        if (logout) {
            user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
            ASSERT_GE(user, 0);
        }
    }
}

}  // namespace
}  // namespace tasktest
