// The uploads of the long configurations against the simulated device: the file named in the
// request streams behind its length prefix on the session's link, and the device's statuses and
// result records reach the callback.
#include "TaskFixture.h"

#include <zentnetsdk/ZentNetSDKRemoteConfig.h>

#include <NotRegularFile.h>

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

namespace {

using namespace tasktest;

constexpr std::uint32_t kCmdUpload6172 = 0x11628A;
constexpr std::uint32_t kCmdUpload6174 = 0x11628C;
constexpr std::uint32_t kCmdUpload51062 = 0x511040;

struct Seen {
    struct Call {
        DWORD type;
        Bytes data;
    };
    std::mutex mutex;
    std::vector<Call> calls;
    static void ZENT_CALL On(DWORD type, void* buffer, DWORD size, void* user) {
        auto* self = static_cast<Seen*>(user);
        const auto* b = static_cast<const std::uint8_t*>(buffer);
        const std::lock_guard<std::mutex> lock(self->mutex);
        self->calls.push_back({type, b ? Bytes(b, b + size) : Bytes{}});
    }
    static void ZENT_CALL OnEx(DWORD type, DWORD, void* buffer, DWORD size, void* user) {
        On(type, buffer, size, user);
    }
    std::vector<Call> Get() {
        const std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
};

class LongCfgUploadTest : public TaskTest {
protected:
    std::string WriteFile(const char* name, std::size_t size) {
        Bytes content(size);
        std::mt19937 random(static_cast<unsigned>(size));
        for (auto& b : content) b = static_cast<std::uint8_t>(random());
        const std::string path = (Dir() / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()),
                   static_cast<std::streamsize>(content.size()));
        files[path] = content;
        return path;
    }
    static DUZ_AZU_LONGCFG_UPLOAD_COND Cond(const std::string& path) {
        DUZ_AZU_LONGCFG_UPLOAD_COND c{};
        std::memcpy(c.szFilePath, path.c_str(), path.size() + 1);
        return c;
    }
    // What the device must receive: u32 big-endian (length + 4), then the file.
    Bytes Expected(const std::string& path) {
        Bytes b;
        PutBe(b, static_cast<std::uint32_t>(files[path].size() + 4));
        b.insert(b.end(), files[path].begin(), files[path].end());
        return b;
    }
    std::map<std::string, Bytes> files;
};

TEST_F(LongCfgUploadTest, FilesArriveWholeBehindTheirLengthInBothEnvironments) {
    Login();
    HoldLink(kCmdUpload6172);
    for (DWORD environment : {0u, 1u}) {
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(environment));
        for (std::size_t size : {std::size_t{36860}, std::size_t{36861}, std::size_t{3} << 20}) {
            const std::string path = WriteFile(("f" + std::to_string(size)).c_str(), size);
            device.ClearRequests();
            device.ClearVoiceBytes();
            Seen seen;
            DUZ_AZU_LONGCFG_UPLOAD_COND c = Cond(path);
            const LONG handle = DUZ_AZU_StartRemoteConfig(user, 6172, &c, sizeof c, &Seen::On, &seen);
            ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
            // The path is the session's, not the device's: the start carries no body.
            const auto requests = RequestsOf(kCmdUpload6172);
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_TRUE(requests[0].body.empty());
            ASSERT_TRUE(device.WaitVoiceBytes(size + 4, 60s)) << environment << "/" << size;
            // The link of this session only: the stop of the one before may still be arriving.
            ASSERT_TRUE(Eventually([&] { return device.VoiceBytesByLink().back().size() >= size + 4; }));
            EXPECT_TRUE(device.VoiceBytesByLink().back() == Expected(path)) << environment << "/" << size;
            DWORD state = 0;
            EXPECT_TRUE(DUZ_AZU_GetRemoteConfigState(handle, &state));
            EXPECT_EQ(state, 0u);
            EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
        }
    }
}

TEST_F(LongCfgUploadTest, RefusedUploadsOpenNoLink) {
    Login();
    HoldLink(kCmdUpload6172);
    HoldLink(kCmdUpload51062);
    Seen seen;
    DUZ_AZU_LONGCFG_UPLOAD_COND c = Cond(WriteFile("small", 10));
    struct Case {
        const char* name;
        DWORD command;
        void* input;
        DWORD length;
        DWORD error;
    };
    DUZ_AZU_LONGCFG_UPLOAD_COND unterminated{};
    std::memset(unterminated.szFilePath, 'a', sizeof unterminated.szFilePath);
    DUZ_AZU_LONGCFG_UPLOAD_COND missing = Cond((Dir() / "no-such-file").string());
    const Case cases[] = {
        {"short input", 6172, &c, 291, DUZ_AZU_ERR_PARAMETER},
        {"no input", 51062, nullptr, 0, DUZ_AZU_ERR_PARAMETER},
        {"path without its end", 6172, &unterminated, sizeof unterminated, DUZ_AZU_ERR_PARAMETER},
        {"path without its end", 51062, &unterminated, sizeof unterminated, DUZ_AZU_ERR_PARAMETER},
        {"no such file", 51062, &missing, sizeof missing, DUZ_AZU_ERR_FILE_OPEN},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, k.command, k.input, k.length, &Seen::On, &seen), -1)
            << k.name;
        EXPECT_EQ(DUZ_AZU_GetLastError(), k.error) << k.name;
    }
    EXPECT_TRUE(RequestsOf(kCmdUpload6172).empty());
    EXPECT_TRUE(RequestsOf(kCmdUpload51062).empty());
}

// A path that leads to no regular file is refused at once, as a missing file, before any link.
TEST_F(LongCfgUploadTest, APathThatIsNoRegularFileOpensNoLink) {
    Login();
    HoldLink(kCmdUpload6172);
    HoldLink(kCmdUpload51062);
    const simdev::NotRegularFiles files;
    ASSERT_FALSE(files.empty());
    for (const DWORD command : {DWORD{6172}, DWORD{51062}}) {
        for (const simdev::NotRegularFile& file : files) {
            SCOPED_TRACE(std::to_string(command) + " on a " + file.kind);
            device.ClearRequests();
            Seen seen;
            DUZ_AZU_LONGCFG_UPLOAD_COND c = Cond(file.path);
            const LONG u = user;
            const auto call = simdev::CallWithin(std::chrono::milliseconds(2000), file, [&] {
                const LONG h = DUZ_AZU_StartRemoteConfig(u, command, &c, sizeof c, &Seen::On, &seen);
                return std::make_pair(h, DUZ_AZU_GetLastError());
            });
            EXPECT_TRUE(call.inTime) << call.took.count() << " ms";
            EXPECT_EQ(call.result.first, -1);
            EXPECT_EQ(call.result.second, static_cast<DWORD>(DUZ_AZU_ERR_FILE_OPEN));
            EXPECT_TRUE(device.Requests().empty());
            if (call.result.first >= 0) DUZ_AZU_StopRemoteConfig(call.result.first);
        }
    }
}

TEST_F(LongCfgUploadTest, TheResultsOf6172ReachTheCallbackByStatus) {
    Login();
    HoldLink(kCmdUpload6172);
    const std::string path = WriteFile("r", 100);
    DUZ_AZU_LONGCFG_UPLOAD_COND c = Cond(path);
    // Status 1002 with two result lists: of each 36-byte entry the two u16 at 0 and 2.
    Bytes lists(2 * 2304);
    lists[0] = 0x01;
    lists[1] = 0x02;
    lists[3] = 0x04;
    lists[4] = 0xEE;  // not carried
    lists[2304 + 63 * 36 + 1] = 0x63;
    struct Case {
        Bytes frame;
        std::vector<DWORD> types;
    };
    const Case cases[] = {
        {Frame(1002, lists), {1002, 1002}},
        {Frame(1002, Bytes(2303)), {1003}},
        {Frame(1005), {1005}},
        {Frame(1004), {1004}},
        {Frame(77), {1003}},
    };
    for (const Case& k : cases) {
        Seen seen;
        device.ClearVoiceBytes();
        const LONG handle = DUZ_AZU_StartRemoteConfig(user, 6172, &c, sizeof c, &Seen::On, &seen);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_TRUE(device.WaitVoiceBytes(104, 10s));
        ASSERT_EQ(device.PushFrame(Frame(1001)), 1);
        ASSERT_EQ(device.PushFrame(k.frame), 1);
        ASSERT_TRUE(Eventually([&] { return seen.Get().size() == k.types.size() + 1; }));
        const auto got = seen.Get();
        EXPECT_EQ(got[0].type, 1001u);
        for (std::size_t i = 0; i < k.types.size(); ++i) EXPECT_EQ(got[i + 1].type, k.types[i]);
        if (k.types[0] == 1002) {
            ASSERT_EQ(got[1].data.size(), 2304u);
            std::uint16_t w[2];
            std::memcpy(w, got[1].data.data(), 4);
            EXPECT_EQ(w[0], 0x0102);
            EXPECT_EQ(w[1], 0x0004);
            EXPECT_EQ(got[1].data[4], 0);
            std::memcpy(w, got[2].data.data() + 63 * 36, 2);
            EXPECT_EQ(w[0], 0x0063);
        } else {
            EXPECT_TRUE(got[1].data.empty());
        }
        DWORD state = 0;
        EXPECT_TRUE(DUZ_AZU_GetRemoteConfigState(handle, &state));
        EXPECT_EQ(state, 1002u);
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

// Through the extended start 6174 is no upload: its whole request goes to the device.
TEST_F(LongCfgUploadTest, TheStreamInfoUploadByItsStart) {
    Login();
    HoldLink(kCmdUpload6174);
    const std::string path = WriteFile("s", 5000);
    DUZ_AZU_LONGCFG_6174 request{};
    for (auto& info : request.struStreamInfo) info.dwSize = sizeof info;
    request.struStreamInfo[0].dwValue36 = 0x0A0B0C0D;
    std::memcpy(request.szFilePath, path.c_str(), path.size() + 1);
    for (bool extended : {false, true}) {
        device.ClearRequests();
        device.ClearVoiceBytes();
        Seen seen;
        const LONG handle =
            extended ? DUZ_AZU_StartRemoteConfigEx(user, 6174, &request, sizeof request, &Seen::OnEx, &seen)
                     : DUZ_AZU_StartRemoteConfig(user, 6174, &request, sizeof request, &Seen::On, &seen);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        const auto requests = RequestsOf(kCmdUpload6174);
        ASSERT_EQ(requests.size(), 1u);
        ASSERT_EQ(requests[0].body.size(), extended ? 4868u : 4608u);
        const Bytes first(requests[0].body.begin(), requests[0].body.begin() + 8);
        EXPECT_EQ(first, Words({72, 0}));
        EXPECT_EQ(requests[0].body[39], 0x0D);  // the word at 36, in network order
        if (extended) {
            EXPECT_EQ(std::memcmp(requests[0].body.data() + 4608, path.c_str(), path.size()), 0);
        } else {
            ASSERT_TRUE(device.WaitVoiceBytes(5004, 10s));
            EXPECT_TRUE(device.VoiceBytes() == Expected(path));
        }
        // A result list of 64 stream items, each item's information with its length word.
        Bytes list(6656);
        for (int i = 0; i < 64; ++i) list[i * 104 + 3] = 72;
        list[5 * 104 + 72] = 0x12;
        list[5 * 104 + 73] = 0x34;
        ASSERT_EQ(device.PushFrame(Frame(1002, list)), 1);
        ASSERT_TRUE(Eventually([&] { return seen.Get().size() == 1; }));
        const auto got = seen.Get();
        EXPECT_EQ(got[0].type, 1002u);
        ASSERT_EQ(got[0].data.size(), 6656u);
        std::uint16_t w = 0;
        std::memcpy(&w, got[0].data.data() + 5 * 104 + 72, 2);
        EXPECT_EQ(w, 0x1234);
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

TEST_F(LongCfgUploadTest, FileUploadStatusesAndAStopMidUpload) {
    Login();
    HoldLink(kCmdUpload51062);
    ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(1));  // small packets: the upload is still running
    const std::string path = WriteFile("big", std::size_t{48} << 20);
    DUZ_AZU_LONGCFG_UPLOAD_COND c = Cond(path);
    Seen seen;
    const LONG handle = DUZ_AZU_StartRemoteConfig(user, 51062, &c, sizeof c, &Seen::On, &seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(device.WaitVoiceBytes(100000, 10s));
    for (std::uint32_t status : {1001u, 1000u, 1002u, 9u}) ASSERT_EQ(device.PushFrame(Frame(status)), 1);
    ASSERT_TRUE(Eventually([&] { return seen.Get().size() == 4; }));
    const std::uint32_t told[] = {1001, 1000, 1002, 1003};
    const auto got = seen.Get();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].type, DUZ_AZU_LONGCFG_TYPE_STATUS);
        std::uint32_t v = 0;
        std::memcpy(&v, got[i].data.data(), 4);
        EXPECT_EQ(v, told[i]);
    }
    // The stop ends the upload between its packets and closes the link.
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
    EXPECT_LT(device.VoiceBytes().size(), (std::size_t{48} << 20) + 4);
}

}  // namespace
