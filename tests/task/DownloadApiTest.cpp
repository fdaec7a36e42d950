// File download through the exports against the simulated device: the local file byte for byte
// in both network environments, on plain and enciphered links, and each way a download ends.
#include "TaskFixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

using namespace tasktest;

constexpr std::uint32_t kCmdType1 = 0x11628B;

class DownloadApiTest : public TaskTest {
protected:
    // The type-1 command answers with the length (when given) and holds its link.
    void Accept(std::uint32_t command, std::optional<std::uint32_t> length, std::size_t lostLogins = 0) {
        simdev::SimScript s;
        s.holdLink = true;
        if (length) s.reply.body = Words({*length});
        for (std::size_t i = 0; i < lostLogins; ++i) {
            simdev::SimReply lost;
            lost.status = 30;
            s.once.push_back(lost);
        }
        device.SetScript(command, s);
    }
    // The first frame waits for the held link; the others follow on it.
    void Push(const Bytes& frame, const simdev::SimFault& fault = {}) {
        ASSERT_TRUE(Eventually([&] { return device.PushFrame(frame, fault) > 0; }));
    }
    LONG Start(const std::string& file, DWORD type = 1) {
        return DUZ_AZU_StartDownload(user, type, nullptr, 0, const_cast<char*>(file.c_str()));
    }
    LONG State(LONG h, DWORD* progress = nullptr) {
        DWORD p = 0;
        const LONG s = DUZ_AZU_GetDownloadState(h, &p);
        if (progress) *progress = p;
        return s;
    }
    static Bytes Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static Bytes Pattern(std::size_t n, std::uint8_t seed) {
        Bytes b(n);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 31 + seed) ^ (i >> 9));
        return b;
    }
    static void WriteFile(const std::string& file, const Bytes& b) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

struct Transfer {
    const char* name;
    DWORD environment;
    std::uint8_t capability;
    std::size_t pieceBytes;
    std::size_t lostLogins;
};

// The file holds exactly what came, also over an existing longer file; the progress follows the
// announced length.
TEST_F(DownloadApiTest, TheFileIsWhatTheDeviceSent) {
    const Transfer transfers[] = {
        {"local plain", 0, 0, 0, 0},
        {"wide area enciphered", 1, 0x80, 0, 0},
        {"local enciphered, lost login, one byte at a time", 0, 0x80, 1, 1},
        {"wide area plain, lost login", 1, 0, 0, 1},
    };
    for (const Transfer& t : transfers) {
        SCOPED_TRACE(t.name);
        Login(t.capability);
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(t.environment));
        // The receive time-out outlives a clean-up too: the default, for a slow device.
        ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(5000, 6));
        device.ClearRequests();
        const Bytes data =
            Pattern(t.pieceBytes ? 6000 : 70000, static_cast<std::uint8_t>(t.environment + t.capability));
        const std::string file = (Dir() / "download.bin").string();
        WriteFile(file, Pattern(100000, 9));
        Accept(kCmdType1, std::nullopt, t.lostLogins);
        const LONG h = Start(file);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        EXPECT_EQ(State(h), DUZ_AZU_DOWNLOAD_RUNNING);
        simdev::SimFault fault;
        fault.pieceBytes = t.pieceBytes;
        Push(Frame(23, Words({static_cast<std::uint32_t>(data.size())})), fault);
        const std::size_t half = data.size() / 2;
        Push(Frame(20, Bytes(data.begin(), data.begin() + half)), fault);
        DWORD progress = 0;
        ASSERT_TRUE(Eventually([&] { return State(h, &progress), progress == 50; }))
            << progress << " " << State(h);
        Push(Frame(24), fault);
        Push(Frame(20, Bytes(data.begin() + half, data.end())), fault);
        Push(Frame(21), fault);
        ASSERT_TRUE(Eventually([&] { return State(h, &progress) == DUZ_AZU_DOWNLOAD_FINISHED; }));
        EXPECT_EQ(progress, 100u);
        EXPECT_EQ(Read(file), data);
        EXPECT_EQ(RequestsOf(kCmdType1).size(), 1 + t.lostLogins);
        EXPECT_TRUE(DUZ_AZU_StopDownload(h));
        EXPECT_FALSE(DUZ_AZU_StopDownload(h));
        DUZ_AZU_Cleanup();
    }
}

// The start reply's first word is the length; instant completion with the accepting reply.
TEST_F(DownloadApiTest, TheStartReplyAnnouncesTheLength) {
    Login();
    Accept(kCmdType1, 1000);
    const std::string file = (Dir() / "d.bin").string();
    const LONG h = Start(file);
    ASSERT_GE(h, 0);
    const Bytes data = Pattern(500, 1);
    Push(Frame(20, data));
    DWORD progress = 0;
    ASSERT_TRUE(Eventually([&] { return State(h, &progress), progress == 50; }));
    EXPECT_TRUE(DUZ_AZU_StopDownload(h));
    EXPECT_EQ(Read(file), data);
}

// The types without a condition each go by their own command with an empty body and bring the
// file whole, in either environment, plain or enciphered, after a lost login.
TEST_F(DownloadApiTest, EachTypeGoesByItsCommand) {
    const struct {
        DWORD type;
        std::uint32_t command;
        DWORD environment;
        std::uint8_t capability;
        std::size_t pieceBytes;
    } types[] = {
        {4, 0x111960, 1, 0x80, 0}, {8, 0x11631C, 0, 0x80, 1}, {15, 0x1000FC, 1, 0, 0},
        {4, 0x111960, 0, 0, 1},    {8, 0x11631C, 1, 0, 0},    {15, 0x1000FC, 0, 0x80, 0},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(testing::Message() << "type " << t.type << " environment " << t.environment
                                        << " capability " << int{t.capability});
        Login(t.capability);
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(t.environment));
        device.ClearRequests();
        const Bytes data = Pattern(t.pieceBytes ? 3000 : 50000, static_cast<std::uint8_t>(t.type));
        Accept(t.command, static_cast<std::uint32_t>(data.size()), 1);
        const std::string file = (Dir() / "typed.bin").string();
        const LONG h = Start(file, t.type);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const auto sent = RequestsOf(t.command);
        ASSERT_EQ(sent.size(), 2u) << "after the lost login";
        EXPECT_TRUE(sent.back().body.empty());
        simdev::SimFault fault;
        fault.pieceBytes = t.pieceBytes;
        Push(Frame(20, data), fault);
        Push(Frame(21), fault);
        DWORD progress = 0;
        ASSERT_TRUE(Eventually([&] { return State(h, &progress) == DUZ_AZU_DOWNLOAD_FINISHED; }));
        EXPECT_EQ(progress, 100u);
        EXPECT_EQ(Read(file), data);
        EXPECT_TRUE(DUZ_AZU_StopDownload(h));
        DUZ_AZU_Cleanup();
    }
}

// A device that sends the whole file and its end with the accepting reply: the download is done
// before the start has returned, and stays done.
TEST_F(DownloadApiTest, InstantCompletionStands) {
    for (const std::uint8_t capability : {std::uint8_t{0}, std::uint8_t{0x80}}) {
        SCOPED_TRACE(int{capability});
        Login(capability);
        const Bytes data = Pattern(3000, 3);
        simdev::SimScript s;
        s.holdLink = true;
        s.reply.body = Words({static_cast<std::uint32_t>(data.size())});
        // On an enciphered link each frame is a piece of its own: only the end comes at once.
        if (capability == 0) {
            s.ackFrame = Frame(20, data);
            const Bytes end = Frame(21);
            s.ackFrame.insert(s.ackFrame.end(), end.begin(), end.end());
        } else {
            s.ackFrame = Frame(21);
        }
        s.ackBurst = 1;
        device.SetScript(kCmdType1, s);
        const std::string file = (Dir() / "instant.bin").string();
        WriteFile(file, Pattern(9000, 1));
        const LONG h = Start(file);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        ASSERT_TRUE(Eventually([&] { return State(h) == DUZ_AZU_DOWNLOAD_FINISHED; }));
        device.PushFrame(Frame(20, {1}));
        device.CutLinks();
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(State(h), DUZ_AZU_DOWNLOAD_FINISHED);
        EXPECT_EQ(Read(file), capability == 0 ? data : Bytes{});
        EXPECT_TRUE(DUZ_AZU_StopDownload(h));
        DUZ_AZU_Cleanup();
    }
}

TEST_F(DownloadApiTest, RefusalsLeaveAnExistingFileAlone) {
    Login();
    const std::string file = (Dir() / "keep.bin").string();
    const Bytes old = Pattern(300, 4);
    WriteFile(file, old);
    for (DWORD type : {0u, 2u, 3u, 5u, 7u, 100u}) {
        EXPECT_EQ(Start(file, type), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    // The condition types refuse a missing condition or one of another size, and a wrong dwSize.
    DUZ_AZU_DOWNLOAD_COND_22 cond22{};
    cond22.dwSize = sizeof cond22;
    DUZ_AZU_DOWNLOAD_COND_99 cond99{};
    cond99.dwSize = 83;
    const struct {
        DWORD type;
        void* condition;
        DWORD size;
        DWORD error;
    } conditions[] = {
        {22, nullptr, 260, DUZ_AZU_ERR_PARAMETER}, {22, &cond22, 259, DUZ_AZU_ERR_PARAMETER},
        {22, &cond22, 0, DUZ_AZU_ERR_PARAMETER},   {99, &cond99, 80, DUZ_AZU_ERR_PARAMETER},
        {99, &cond99, 84, DUZ_AZU_ERR_VERSION},
    };
    for (const auto& c : conditions) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.size);
        EXPECT_EQ(DUZ_AZU_StartDownload(user, c.type, c.condition, c.size, const_cast<char*>(file.c_str())),
                  -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.error);
    }
    EXPECT_TRUE(RequestsOf(0x1130E5).empty());
    EXPECT_TRUE(RequestsOf(0x51102E).empty());
    EXPECT_EQ(DUZ_AZU_StartDownload(user, 1, nullptr, 0, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    const std::string longName(257, 'n');
    EXPECT_EQ(Start(longName), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdType1).empty());
    EXPECT_TRUE(RequestsOf(0x111960).empty());

    simdev::SimScript refuse;
    refuse.reply.status = 23;
    device.SetScript(kCmdType1, refuse);
    EXPECT_EQ(Start(file), -1);
    EXPECT_NE(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(Read(file), old);
    // A login lost again and again: the start goes at most three times more, then fails.
    device.ClearRequests();
    Accept(kCmdType1, 10, 4);
    EXPECT_EQ(Start(file), -1);
    EXPECT_EQ(RequestsOf(kCmdType1).size(), 4u);
    EXPECT_EQ(Read(file), old);
    // A link lost before the device answered.
    simdev::SimScript cut;
    cut.fault.cutBeforeReply = true;
    device.SetScript(kCmdType1, cut);
    EXPECT_EQ(Start(file), -1);
    EXPECT_NE(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(Read(file), old);

    // A file that cannot be created once the device accepted: 35.
    Accept(kCmdType1, 10);
    EXPECT_EQ(Start((Dir() / "no" / "such.bin").string()), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_FILE_OPEN));
    DWORD progress = 0;
    EXPECT_EQ(DUZ_AZU_GetDownloadState(0, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(DUZ_AZU_GetDownloadState(600, &progress), -1);
}

// The condition types: type 22 by the command the device's capability names, type 99 with the
// percent the device reports and its own final status; each condition in its device form.
TEST_F(DownloadApiTest, ConditionTypesSendTheirConditionAndTheirOwnStatuses) {
    DUZ_AZU_DOWNLOAD_COND_22 cond22;
    std::memset(&cond22, 0xEE, sizeof cond22);  // byRes132 is not carried
    cond22.dwSize = sizeof cond22;
    for (std::size_t i = 0; i < sizeof cond22.byBytes4; ++i)
        cond22.byBytes4[i] = static_cast<std::uint8_t>(i + 1);
    Bytes wire22 = {0x01, 0x04, 0, 0};
    for (std::size_t i = 0; i < 128; ++i) wire22.push_back(static_cast<std::uint8_t>(i + 1));
    wire22.resize(260, 0);
    const struct {
        const char* name;
        DWORD environment;
        std::uint8_t linkCapability;
        std::uint8_t capability6;
        std::uint32_t command;
        std::size_t pieceBytes;
    } transfers[] = {
        {"newer command, local, plain", 0, 0, 0x80, 0x1130E5, 0},
        {"older command, wide area, enciphered", 1, 0x80, 0x7F, 0x111960, 0},
        {"newer command, wide area, enciphered, one byte at a time", 1, 0x80, 0x80, 0x1130E5, 1},
    };
    for (const auto& t : transfers) {
        SCOPED_TRACE(t.name);
        // Capability byte 6 stands at byte 98 of the login's information.
        device.EditLogin([&](simdev::SimLogin& l) {
            l.infoBody.assign(256, 0);
            l.infoBody[86] = t.linkCapability;
            l.infoBody[98] = t.capability6;
        });
        Login(t.linkCapability);
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(t.environment));
        device.ClearRequests();
        Accept(t.command, 4000, 1);
        const std::string file = (Dir() / "cond22.bin").string();
        WriteFile(file, Pattern(9000, 2));
        const LONG h =
            DUZ_AZU_StartDownload(user, 22, &cond22, sizeof cond22, const_cast<char*>(file.c_str()));
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const auto sent = RequestsOf(t.command);
        ASSERT_EQ(sent.size(), 2u) << "after the lost login";
        EXPECT_EQ(sent.back().body, wire22);
        simdev::SimFault fault;
        fault.pieceBytes = t.pieceBytes;
        const Bytes data = Pattern(4000, 5);
        Push(Frame(20, data), fault);
        Push(Frame(21), fault);
        DWORD progress = 0;
        ASSERT_TRUE(Eventually([&] { return State(h, &progress) == DUZ_AZU_DOWNLOAD_FINISHED; }));
        EXPECT_EQ(progress, 100u);
        EXPECT_EQ(Read(file), data);
        EXPECT_TRUE(DUZ_AZU_StopDownload(h));
        DUZ_AZU_Cleanup();
    }

    device.EditLogin([](simdev::SimLogin& l) { l.infoBody.clear(); });
    DUZ_AZU_DOWNLOAD_COND_99 cond99{};
    cond99.dwSize = sizeof cond99;
    for (DWORD i = 0; i < 12; ++i) cond99.dwValues4[i] = 0x01000000 + i;
    cond99.byValue52 = 0x0A;
    cond99.byValue53 = 0x0B;
    Bytes wire99 = {0, 0, 0, 84};
    for (std::uint8_t i = 0; i < 12; ++i) wire99.insert(wire99.end(), {1, 0, 0, i});
    wire99.insert(wire99.end(), {0x0A, 0x0B});
    wire99.resize(84, 0);
    constexpr std::uint32_t kCmdType99 = 0x51102E;
    const std::string file = (Dir() / "cond99.bin").string();
    auto start99 = [&] {
        return DUZ_AZU_StartDownload(user, 99, &cond99, sizeof cond99, const_cast<char*>(file.c_str()));
    };
    const struct {
        const char* name;
        DWORD environment;
        std::uint8_t capability;
        std::size_t pieceBytes;
    } reported[] = {
        {"local, plain", 0, 0, 0},
        {"wide area, enciphered, one byte at a time", 1, 0x80, 1},
        {"wide area, plain", 1, 0, 0},
        {"local, enciphered", 0, 0x80, 0},
    };
    LONG h = -1;
    for (const auto& r : reported) {
        SCOPED_TRACE(r.name);
        Login(r.capability);
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(r.environment));
        device.ClearRequests();
        Accept(kCmdType99, std::nullopt, 1);
        h = start99();
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        const auto sent = RequestsOf(kCmdType99);
        ASSERT_EQ(sent.size(), 2u) << "after the lost login";
        EXPECT_EQ(sent.back().body, wire99);
        simdev::SimFault fault;
        fault.pieceBytes = r.pieceBytes;
        Push(Frame(0xFFEE, Words({37})), fault);
        DWORD progress = 0;
        ASSERT_TRUE(Eventually([&] { return State(h, &progress), progress == 37; }));
        EXPECT_EQ(State(h), DUZ_AZU_DOWNLOAD_RUNNING);
        Push(Frame(20, {7, 8, 9}), fault);
        Push(Frame(0xFFEE, Words({100})), fault);
        Push(Frame(21), fault);
        ASSERT_TRUE(Eventually([&] { return State(h, &progress) == DUZ_AZU_DOWNLOAD_FINISHED; }));
        EXPECT_EQ(progress, 100u);
        EXPECT_EQ(Read(file), (Bytes{7, 8, 9}));
        EXPECT_TRUE(DUZ_AZU_StopDownload(h));
        DUZ_AZU_Cleanup();
    }
    Login();

    // No storage device: a final state of its own, nothing written after it.
    Accept(kCmdType99, std::nullopt);
    h = start99();
    ASSERT_GE(h, 0);
    Push(Frame(0xFFE0));
    ASSERT_TRUE(Eventually([&] { return State(h) == DUZ_AZU_DOWNLOAD_NO_STORAGE; }));
    device.PushFrame(Frame(20, {1}));
    device.PushFrame(Frame(21));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(State(h), DUZ_AZU_DOWNLOAD_NO_STORAGE);
    EXPECT_TRUE(Read(file).empty());
    EXPECT_TRUE(DUZ_AZU_StopDownload(h));

    // A progress frame without its word is a receive error.
    Accept(kCmdType99, std::nullopt);
    h = start99();
    ASSERT_GE(h, 0);
    Push(Frame(0xFFEE, {0, 1}));
    ASSERT_TRUE(Eventually([&] { return State(h) == DUZ_AZU_DOWNLOAD_FAILED; }));
    EXPECT_TRUE(DUZ_AZU_StopDownload(h));
}

struct DownloadEnding {
    const char* name;
    std::function<void(simdev::SimDevice&)> event;
    LONG state;
};

// Each way a download ends gives its state, closes the file and stops the delivery; what comes
// later changes nothing.
TEST_F(DownloadApiTest, FirstFinalStateStands) {
    Login();
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    const DownloadEnding endings[] = {
        {"finished", [](simdev::SimDevice& d) { d.PushFrame(Frame(21)); }, DUZ_AZU_DOWNLOAD_FINISHED},
        {"failed", [](simdev::SimDevice& d) { d.PushFrame(Frame(22)); }, DUZ_AZU_DOWNLOAD_FAILED},
        {"unknown", [](simdev::SimDevice& d) { d.PushFrame(Frame(30000)); }, DUZ_AZU_DOWNLOAD_UNKNOWN_STATUS},
        {"progress word of another type",
         [](simdev::SimDevice& d) { d.PushFrame(Frame(0xFFEE, Words({37}))); },
         DUZ_AZU_DOWNLOAD_UNKNOWN_STATUS},
        {"no store of another type", [](simdev::SimDevice& d) { d.PushFrame(Frame(0xFFE0)); },
         DUZ_AZU_DOWNLOAD_UNKNOWN_STATUS},
        {"reset", [](simdev::SimDevice& d) { d.CutLinks(); }, DUZ_AZU_DOWNLOAD_FAILED},
        {"silence", [](simdev::SimDevice&) {}, DUZ_AZU_DOWNLOAD_FAILED},
        {"under 8 bytes",
         [](simdev::SimDevice& d) {
             d.PushFrame(Bytes{0, 0, 0, 6, 0, 0});
         },
         DUZ_AZU_DOWNLOAD_FAILED},
        {"length frame without its word",
         [](simdev::SimDevice& d) {
             d.PushFrame(Frame(23, {1, 2}));
         },
         DUZ_AZU_DOWNLOAD_FAILED},
    };
    for (const DownloadEnding& e : endings) {
        SCOPED_TRACE(e.name);
        Accept(kCmdType1, 4);
        const std::string file = (Dir() / "end.bin").string();
        const LONG h = Start(file);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        Push(Frame(20, {1, 2}));
        ASSERT_TRUE(Eventually([&] { return Read(file).size() == 2; }));
        e.event(device);
        ASSERT_TRUE(Eventually([&] { return State(h) == e.state; }, 20s)) << State(h);
        device.PushFrame(Frame(20, {3, 4}));
        device.PushFrame(Frame(21));
        device.CutLinks();
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(State(h), e.state);
        EXPECT_EQ(Read(file), (Bytes{1, 2}));
        EXPECT_TRUE(DUZ_AZU_StopDownload(h));
    }
}

// The state 4 that came once everything arrived reads as finished.
TEST_F(DownloadApiTest, AnUnknownStatusAfterTheWholeLengthReadsAsFinished) {
    Login();
    Accept(kCmdType1, 2);
    const LONG h = Start((Dir() / "u.bin").string());
    ASSERT_GE(h, 0);
    Push(Frame(20, {1}));
    Push(Frame(77));
    DWORD progress = 0;
    ASSERT_TRUE(Eventually([&] { return State(h, &progress) == DUZ_AZU_DOWNLOAD_UNKNOWN_STATUS; }));
    EXPECT_EQ(progress, 50u);
    EXPECT_TRUE(DUZ_AZU_StopDownload(h));

    Accept(kCmdType1, 1);
    const LONG h2 = Start((Dir() / "u2.bin").string());
    ASSERT_GE(h2, 0);
    Push(Frame(20, {1}));
    Push(Frame(77));
    ASSERT_TRUE(Eventually([&] { return State(h2, &progress) == DUZ_AZU_DOWNLOAD_FINISHED; }));
    EXPECT_EQ(progress, 100u);
    EXPECT_TRUE(DUZ_AZU_StopDownload(h2));
}

// The progress of a file above 43 MB counts in 64 bits: half of 100 MB reads 50.
TEST_F(DownloadApiTest, ProgressOfALargeFileStaysInItsRange) {
    Login();
    constexpr std::uint32_t kTotal = 100'000'000;
    constexpr std::size_t kPiece = 1'000'000;
    Accept(kCmdType1, kTotal);
    const LONG h = Start((Dir() / "large.bin").string());
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    const Bytes piece = Frame(20, Bytes(kPiece, 0xA5));
    for (std::size_t sent = 0; sent < kTotal / 2; sent += kPiece) Push(piece);
    DWORD progress = 0;
    ASSERT_TRUE(Eventually([&] { return State(h, &progress), progress == 50; })) << progress;
    EXPECT_EQ(State(h), DUZ_AZU_DOWNLOAD_RUNNING);
    EXPECT_TRUE(DUZ_AZU_StopDownload(h));
}

#ifndef _WIN32
// A write that fails (Linux's always-full device) ends the download as failed; nothing after it
// changes the state.
TEST_F(DownloadApiTest, AFailedWriteEndsTheDownload) {
    Login();
    Accept(kCmdType1, 10);
    const LONG h = Start("/dev/full");
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    Push(Frame(20, {1, 2, 3}));
    ASSERT_TRUE(Eventually([&] { return State(h) == DUZ_AZU_DOWNLOAD_FAILED; }));
    device.PushFrame(Frame(21));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(State(h), DUZ_AZU_DOWNLOAD_FAILED);
    EXPECT_TRUE(DUZ_AZU_StopDownload(h));
}
#endif

// Stops, a logout and queries race a running download.
TEST_F(DownloadApiTest, StopLogoutAndQueriesRaceARunningDownload) {
    Login();
    for (int round = 0; round < 6; ++round) {
        Accept(kCmdType1, 0x7FFFFFFF);
        const LONG h = Start((Dir() / ("r" + std::to_string(round))).string());
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        std::atomic<bool> done{false};
        std::thread pusher([&] {
            const Bytes piece = Frame(20, Bytes(4000, 0x5A));
            while (!done) device.PushFrame(piece);
        });
        std::thread query([&] {
            DWORD p = 0;
            while (!done) DUZ_AZU_GetDownloadState(h, &p);
        });
        std::this_thread::sleep_for(30ms);
        if (round % 2 == 0) {
            EXPECT_TRUE(DUZ_AZU_StopDownload(h));
        } else {
            EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
        }
        done = true;
        pusher.join();
        query.join();
        DWORD p = 0;
        EXPECT_EQ(DUZ_AZU_GetDownloadState(h, &p), -1);
        if (round % 2 == 1) {
            user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
            ASSERT_GE(user, 0);
        }
    }
}

}  // namespace
