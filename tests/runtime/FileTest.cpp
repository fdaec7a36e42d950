/*
 * Tests the runtime's file, directory, path, system and dynamic library functions against the real
 * file system and process. The File fixture gives a test its own directory under the system's
 * temporary path, named from a random number and the test's name. Its Write and Read helpers open
 * and close the file on each call, so a test compares what reached the file and not the state of a
 * handle it still holds. The path, system and library tests need no directory and use fixed tables
 * or values.
 */
#include <zrt/ZrtDynLib.h>
#include <zrt/ZrtFile.h>
#include <zrt/ZrtSystem.h>

#include <NotRegularFile.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace {

class File : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = (std::filesystem::temp_directory_path() /
                 ("zrt_file_" + std::to_string(ZRT_Rand()) + info->name()))
                    .string();
        Clean();
        ASSERT_EQ(ZRT_MakeDir(m_dir.c_str()), 0);
    }
    void TearDown() override { Clean(); }

    std::string Path(const char* name) const { return m_dir + "/" + name; }

    // Replaces the file's whole content, since truncation drops what an earlier call wrote. A
    // failing ASSERT returns from this helper alone, and the calling test goes on.
    void Write(const char* name, const std::string& text) {
        ZRT_FILE_T f =
            ZRT_OpenFile(Path(name).c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
        ASSERT_NE(f, ZRT_INVALID_FILE);
        std::uint32_t done = 0;
        ASSERT_EQ(ZRT_WriteFile(f, text.data(), static_cast<std::uint32_t>(text.size()), &done), 0);
        EXPECT_EQ(done, text.size());
        ZRT_CloseFile(f);
    }

    std::string Read(const char* name) {
        ZRT_FILE_T f = ZRT_OpenFile(Path(name).c_str(), ZRT_FILE_READ, 0);
        // The marker keeps a missing file apart from an empty one, which gives an empty string.
        if (f == ZRT_INVALID_FILE) return "<missing>";
        // One read of at most 256 bytes: a longer file would come back cut, so the tests keep
        // their texts short.
        char buffer[256];
        std::uint32_t done = 0;
        ZRT_ReadFile(f, buffer, sizeof buffer, &done);
        ZRT_CloseFile(f);
        return std::string(buffer, done);
    }

    void Clean() {
        for (const char* name : {"a", "b", "c", "gone"}) ZRT_DeleteFile(Path(name).c_str());
        ZRT_RemoveDir((m_dir + "/sub").c_str());
        ZRT_RemoveDir(m_dir.c_str());
    }

    std::string m_dir;
};

}  // namespace

// A caller's file is opened for reading only when it is a regular file; a name that leads to
// anything else is refused at once rather than waited on.
TEST_F(File, OpenReadFileTakesOnlyARegularFile) {
    Write("a", "hello");
    const ZRT_FILE_T f = ZRT_OpenReadFile(Path("a").c_str());
    ASSERT_NE(f, ZRT_INVALID_FILE);
    char buffer[16];
    std::uint32_t done = 0;
    EXPECT_EQ(ZRT_ReadFile(f, buffer, sizeof buffer, &done), 0);
    EXPECT_EQ(std::string(buffer, done), "hello");
    EXPECT_NE(ZRT_WriteFile(f, "x", 1, &done), 0) << "read access only";
    ZRT_CloseFile(f);
    EXPECT_EQ(Read("a"), "hello");
    EXPECT_EQ(ZRT_OpenReadFile(nullptr), ZRT_INVALID_FILE);
    EXPECT_EQ(ZRT_OpenReadFile(Path("gone").c_str()), ZRT_INVALID_FILE);

    const simdev::NotRegularFiles files;
    ASSERT_FALSE(files.empty());
    for (const simdev::NotRegularFile& file : files) {
        // Opening something like a named pipe for reading can block until a writer comes. The call
        // therefore runs under a limit of 2000 ms, and a wait shows as a failed check with the
        // time it took.
        const auto call = simdev::CallWithin(std::chrono::milliseconds(2000), file,
                                             [&] { return ZRT_OpenReadFile(file.path.c_str()); });
        EXPECT_TRUE(call.inTime) << file.kind << ": " << call.took.count() << " ms";
        EXPECT_EQ(call.result, ZRT_INVALID_FILE) << file.kind;
        // Reached with a valid handle only when the check above has failed; closing it keeps the
        // failure from leaking a handle into the next round.
        if (call.result != ZRT_INVALID_FILE) ZRT_CloseFile(call.result);
    }
}

TEST_F(File, OpenFlagsDecideCreationAndPosition) {
    // Exclusive makes sense only together with create. The access check that follows shows that
    // the refused call left no file behind.
    EXPECT_EQ(ZRT_OpenFile(Path("a").c_str(), ZRT_FILE_WRITE | ZRT_FILE_EXCLUSIVE, 0), ZRT_INVALID_FILE);
    EXPECT_EQ(ZRT_AccessFile(Path("a").c_str(), 0), -1) << "refused without touching the file system";
    EXPECT_EQ(ZRT_OpenFile(nullptr, ZRT_FILE_READ, 0), ZRT_INVALID_FILE);
    EXPECT_EQ(ZRT_OpenFile(Path("a").c_str(), ZRT_FILE_READ, 0), ZRT_INVALID_FILE) << "open-existing";

    Write("a", "hello");
    ZRT_FILE_T f =
        ZRT_OpenFile(Path("a").c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_APPEND, 0x2000 | 0x20);
    ASSERT_NE(f, ZRT_INVALID_FILE) << "unknown bits are ignored";
    std::uint64_t at = 0;
    // A move by 0 from the current position changes nothing and reports where the handle stands:
    // 5, the length of "hello".
    ASSERT_EQ(ZRT_SeekFile(f, 0, 0, ZRT_SEEK_CURRENT, &at), 0);
    EXPECT_EQ(at, 5u) << "append starts at the end";
    // The count pointer may be null when the caller does not need it; the text read back below
    // shows that the byte was added behind the first five.
    ZRT_WriteFile(f, "!", 1, nullptr);
    ZRT_CloseFile(f);
    EXPECT_EQ(Read("a"), "hello!");

    // Create with exclusive demands a new file, so the one written above makes the open fail.
    EXPECT_EQ(ZRT_OpenFile(Path("a").c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_EXCLUSIVE, 0),
              ZRT_INVALID_FILE)
        << "exists";
    f = ZRT_OpenFile(Path("a").c_str(), ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
    ASSERT_NE(f, ZRT_INVALID_FILE);
    ZRT_CloseFile(f);
    // An empty string, not the missing marker: truncation keeps the file and drops its six bytes.
    EXPECT_EQ(Read("a"), "");
}

// Windows honours the share mode; Linux has none, so there every open is shared.
TEST_F(File, OpenWithShareModeDecidesWhatOtherOpensMay) {
    EXPECT_EQ(ZRT_OpenFileEx(Path("s").c_str(), ZRT_FILE_WRITE | ZRT_FILE_EXCLUSIVE, 0, 0), ZRT_INVALID_FILE);
    EXPECT_EQ(ZRT_AccessFile(Path("s").c_str(), 0), -1) << "refused without touching the file system";
    EXPECT_EQ(ZRT_OpenFileEx(nullptr, ZRT_FILE_READ, 0, ZRT_FILE_SHARE_READ), ZRT_INVALID_FILE);

    Write("s", "shared");
    // This handle allows others to read but not to write, which decides the two opens that follow.
    ZRT_FILE_T reader = ZRT_OpenFileEx(Path("s").c_str(), ZRT_FILE_READ, 0, ZRT_FILE_SHARE_READ);
    ASSERT_NE(reader, ZRT_INVALID_FILE);
    ZRT_FILE_T second = ZRT_OpenFileEx(Path("s").c_str(), ZRT_FILE_READ, 0, ZRT_FILE_SHARE_READ);
    EXPECT_NE(second, ZRT_INVALID_FILE) << "a reader shares with readers";
    ZRT_FILE_T writer = ZRT_OpenFile(Path("s").c_str(), ZRT_FILE_WRITE, 0);
    // One comparison covers both kinds of platform. Where ZRT_TEST_SHARE_MODES is 1 the open for
    // writing must fail against the readers; elsewhere it must succeed.
    EXPECT_EQ(writer == ZRT_INVALID_FILE, ZRT_TEST_SHARE_MODES == 1) << "a writer needs write sharing";
    // One byte more than the six that are read, and zeroed, so that the text is terminated for the
    // string comparison.
    char text[7] = {};
    std::uint32_t done = 0;
    EXPECT_EQ(ZRT_ReadFile(reader, text, 6, &done), 0);
    EXPECT_STREQ(text, "shared");
    // The writer is invalid where share modes are enforced, so each handle is tested before it is
    // closed.
    for (ZRT_FILE_T f : {reader, second, writer})
        if (f != ZRT_INVALID_FILE) ZRT_CloseFile(f);
}

TEST_F(File, ReadSeekEndAndInformation) {
    Write("a", "0123456789");
    ZRT_FILE_T f = ZRT_OpenFile(Path("a").c_str(), ZRT_FILE_READ | ZRT_FILE_WRITE, 0);
    ASSERT_NE(f, ZRT_INVALID_FILE);
    // The position is 0 of 10 bytes, so the end is not reached; after the seek to 10 the same call
    // gives 1.
    EXPECT_EQ(ZRT_FileIsEOF(f), 0);
    std::uint64_t at = 0;
    ASSERT_EQ(ZRT_SeekFile(f, 0, 0, ZRT_SEEK_END, &at), 0);
    EXPECT_EQ(at, 10u);
    EXPECT_EQ(ZRT_FileIsEOF(f), 1);
    // The offset travels as a low and a high 32-bit half. For -3 the low half is 0xFFFFFFFD and
    // the high half -1, and 10 - 3 gives position 7.
    ASSERT_EQ(ZRT_SeekFile(f, static_cast<std::uint32_t>(-3), -1, ZRT_SEEK_END, &at), 0) << "negative offset";
    EXPECT_EQ(at, 7u);
    char buffer[8] = {};
    std::uint32_t done = 0;
    ASSERT_EQ(ZRT_ReadFile(f, buffer, sizeof buffer, &done), 0);
    // Eight bytes were asked for but three are left from position 7, so the read succeeds and
    // reports the shorter count.
    EXPECT_EQ(std::string(buffer, done), "789");
    EXPECT_EQ(ZRT_FlushFile(f), 0);

    ZRT_FILE_INFO_T info{};
    ASSERT_EQ(ZRT_GetFileInfo(f, &info), 0);
    EXPECT_EQ(info.dwKind, ZRT_KIND_DISK);
    EXPECT_EQ(info.qwSize, 10u);
    EXPECT_EQ(info.dwMode & ZRT_MODE_WRITABLE, ZRT_MODE_WRITABLE);
    EXPECT_GE(info.dwLinkCount, 1u);
    const ZRT_TIME_T now = ZRT_TimeNow();
    // A file time counted from a different epoch would miss the current time by far more than this
    // window.
    EXPECT_LT(std::abs(info.tLastWrite - now), 600LL * 1000000) << "file times are in the runtime's epoch";
    ZRT_CloseFile(f);

    // Preset to a value other than 0, so that the check below proves the failed read sets the
    // count itself.
    done = 9;
    EXPECT_EQ(ZRT_ReadFile(ZRT_INVALID_FILE, buffer, 1, &done), -1);
    EXPECT_EQ(done, 0u);
    // An invalid handle gives 0 here, not the -1 of the neighbouring calls, so this result alone
    // cannot tell an error from a file with data left.
    EXPECT_EQ(ZRT_FileIsEOF(ZRT_INVALID_FILE), 0);
    EXPECT_EQ(ZRT_CloseFile(ZRT_INVALID_FILE), -1);
    EXPECT_EQ(ZRT_GetFileInfo(ZRT_INVALID_FILE, &info), -1);
}

TEST_F(File, CopyMoveDeleteAndAccess) {
    Write("a", "data");
    // The last argument of 1 forbids overwriting: the first copy creates "b", and the same call
    // repeated is refused because "b" now exists.
    EXPECT_EQ(ZRT_CopyFile(Path("a").c_str(), Path("b").c_str(), 1), 0);
    EXPECT_EQ(Read("b"), "data");
    EXPECT_EQ(ZRT_CopyFile(Path("a").c_str(), Path("b").c_str(), 1), -1) << "fail if exists";
    Write("c", "other");
    // The target "b" still holds "data" afterwards, so a refused move leaves its target as it was.
    EXPECT_EQ(ZRT_MoveFile(Path("c").c_str(), Path("b").c_str()), -1) << "a move replaces nothing";
    EXPECT_EQ(Read("b"), "data");
    EXPECT_EQ(ZRT_MoveFile(Path("c").c_str(), Path("gone").c_str()), 0);
    EXPECT_EQ(Read("gone"), "other");
    // After the successful move the old name no longer exists, which mode 0 tests.
    EXPECT_EQ(ZRT_AccessFile(Path("c").c_str(), 0), -1);
    // The modes follow the POSIX access bits: 4 asks for reading, 1 for execution.
    EXPECT_EQ(ZRT_AccessFile(Path("gone").c_str(), 4), 0);
    EXPECT_EQ(ZRT_AccessFile(Path("gone").c_str(), 1), -1) << "execute is never granted";
    EXPECT_EQ(ZRT_DeleteFile(Path("gone").c_str()), 0);
    EXPECT_EQ(ZRT_DeleteFile(nullptr), -1);
    EXPECT_EQ(ZRT_MoveFile(nullptr, "x"), -1);
}

TEST_F(File, DirectoryListing) {
    Write("a", "1");
    Write("b", "22");
    ASSERT_EQ(ZRT_MakeDir(Path("sub").c_str()), 0);
    // The folder is listed once without and once with a slash at its end; both forms must give the
    // same entries.
    for (const std::string& path : {m_dir, m_dir + "/"}) {
        ZRT_DIR_T* dir = ZRT_OpenDir(path.c_str());
        ASSERT_NE(dir, nullptr) << path;
        std::set<std::string> names;
        ZRT_DIR_ENTRY_T entry;
        // A result of 0 means an entry was filled in; anything else ends the listing.
        while (ZRT_ReadDir(dir, &entry) == 0) {
            names.insert(entry.szName);
            if (std::string(entry.szName) == "b") {
                EXPECT_EQ(entry.struInfo.dwKind, ZRT_ENTRY_FILE);
                // "b" was written as "22", so its entry must report two bytes without the file
                // being opened.
                EXPECT_EQ(entry.struInfo.qwSize, 2u);
            }
            if (std::string(entry.szName) == "sub") {
                EXPECT_EQ(entry.struInfo.dwKind, ZRT_ENTRY_DIRECTORY);
            }
        }
        // Compared as a set because a directory promises no order. The entries for the folder
        // itself and its parent are reported too, so callers that walk a tree must skip them.
        EXPECT_EQ(names, (std::set<std::string>{".", "..", "a", "b", "sub"}));
        EXPECT_EQ(ZRT_CloseDir(dir), 0);
    }
    EXPECT_EQ(ZRT_OpenDir((m_dir + "/missing").c_str()), nullptr);
    EXPECT_EQ(ZRT_OpenDir(nullptr), nullptr);
    EXPECT_EQ(ZRT_ReadDir(nullptr, nullptr), -1);
    EXPECT_EQ(ZRT_CloseDir(nullptr), -1);
}

TEST(PathName, LastSeparatorFollowsThePlatformsRule) {
    constexpr std::size_t npos = std::string_view::npos;
    // Each row carries the expected index for both rules, and the build picks the column that
    // applies.
    struct Case {
        const char* name;
        std::size_t windows;
        std::size_t elsewhere;
    };
    // On Windows only a backslash counts; elsewhere the later of slash and backslash wins. In
    // "rec\day/a.mp4" the backslash is at 3 and the slash at 7, so the results are 3 and 7. A name
    // without a separator gives npos.
    const Case cases[] = {
        {"", npos, npos},         {"plain.mp4", npos, npos},
        {"rec\\a.mp4", 3, 3},     {"c:\\rec\\day\\a.mp4", 10, 10},
        {"rec/a.mp4", npos, 3},   {"rec\\day/a.mp4", 3, 7},
        {"rec/day\\a.mp4", 7, 7}, {"rec\\", 3, 3},
    };
    for (const Case& c : cases) {
#if defined(_WIN32)
        EXPECT_EQ(ZRT_LastPathSeparator(c.name), c.windows) << c.name;
#else
        EXPECT_EQ(ZRT_LastPathSeparator(c.name), c.elsewhere) << c.name;
#endif
    }
}

// Unlike the last separator of a name, a folder's end is a slash or a backslash on either system.
TEST(PathName, JoinAddsASlashUnlessTheFolderEndsInEitherSeparator) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    // One slash is added only when the folder's last character is neither separator. "rec\" joined
    // with "a.mp4" therefore keeps its backslash, "rec//" is not shortened, and an empty folder
    // still gets the slash and yields "/a.mp4".
    const Case cases[] = {
        {"rec", "a.mp4", "rec/a.mp4"}, {"rec/", "a.mp4", "rec/a.mp4"}, {"rec\\", "a.mp4", "rec\\a.mp4"},
        {"c:\\rec", "*", "c:\\rec/*"}, {"", "a.mp4", "/a.mp4"},        {"rec//", "", "rec//"},
        {"rec/\\", "a", "rec/\\a"},    {"rec\\/", "a", "rec\\/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZRT_JoinPath(c.folder, c.name), c.path) << c.folder;
}

TEST(System, UuidsTextAndDebugOutput) {
    std::uint8_t a[16], b[16];
    ASSERT_EQ(ZRT_CreateUUID(a), 0);
    ASSERT_EQ(ZRT_CreateUUID(b), 0);
    EXPECT_NE(std::memcmp(a, b, 16), 0);
    // The first three fields are stored with the low byte first, so 78 56 34 12 prints as
    // 12345678, BC 9A as 9ABC and F0 DE as DEF0. The last eight bytes print in storage order.
    const std::uint8_t fixed[16] = {0x78, 0x56, 0x34, 0x12, 0xBC, 0x9A, 0xF0, 0xDE, 1, 2, 3, 4, 5, 6, 7, 8};
    char text[37];
    // The text has 32 digits and 4 dashes, and the terminator makes 37; room for 36 is refused,
    // not filled with a cut text.
    EXPECT_EQ(ZRT_UUIDToString(fixed, text, 36), -1);
    ASSERT_EQ(ZRT_UUIDToString(fixed, text, 37), 0);
    EXPECT_STREQ(text, "12345678-9ABC-DEF0-0102-030405060708");

    EXPECT_GE(ZRT_GetCPUNumber(), 1);
    std::uint32_t size = 0;
    // Asking without a buffer fails but stores the size needed, 56 bytes for each processor: 8
    // processors need 448. The second call passes a buffer of that size.
    EXPECT_EQ(ZRT_GetProcessorTimes(nullptr, &size), -1);
    EXPECT_EQ(size, static_cast<std::uint32_t>(ZRT_GetCPUNumber()) * 56u);
    // The string serves as a plain byte buffer of exactly the size that was reported.
    std::string room(size, '\0');
    EXPECT_EQ(ZRT_GetProcessorTimes(reinterpret_cast<ZRT_CPU_TIMES_T*>(room.data()), &size), 0);
    ZRT_MEMORY_STATUS_T memory{};
    ASSERT_EQ(ZRT_GetMemoryStatus(&memory), 0);
    EXPECT_GT(memory.totalPhys, 0u);
    EXPECT_LE(memory.availPhys, memory.totalPhys);
    EXPECT_EQ(ZRT_GetMemoryStatus(nullptr), -1);

    for (int i = 0; i < 64; ++i) {
        const int r = ZRT_Rand();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 32767);
    }
    EXPECT_EQ(ZRT_AnsiToUtf8(nullptr), "");
    EXPECT_EQ(ZRT_Utf8ToAnsi("plain"), "plain");

    ::testing::internal::CaptureStderr();
    ZRT_SetDebugOutput(1);
    // The 6000 characters are more than one output keeps: the text is cut to 5118 characters and a
    // newline is added.
    ZRT_OutputDebug("%s", std::string(6000, 'q').c_str());
    ZRT_SetDebugOutput(0);
    const std::string written = ::testing::internal::GetCapturedStderr();
    // Where debug output goes to a debugger instead, nothing reaches standard error.
    if (!written.empty()) {
        EXPECT_EQ(written, std::string(5118, 'q') + "\n");
    }

    char path[8];
    // Eight bytes cannot hold the program's path, and the call fails instead of giving part of it.
    EXPECT_EQ(ZRT_GetCurExePath(path, sizeof path), -1) << "too small";
    char module[1024];
    ASSERT_EQ(ZRT_GetModulePath(module, sizeof module), 0);
    char exe[1024];
    ASSERT_EQ(ZRT_GetCurExePath(exe, sizeof exe), 0);
    EXPECT_STREQ(module, exe) << "the runtime is linked into this program";
}

TEST(DynLib, LoadsRefusesLongPathsAndUnloadsOnce) {
    // Passed to both the plain function and the class below: the function refuses to load it, and
    // the class keeps an empty name.
    std::string tooLong(300, 'x');
    EXPECT_EQ(ZRT_DynLib_Load(tooLong.c_str()), nullptr);
    EXPECT_EQ(ZRT_DynLib_Load(nullptr), nullptr);
    EXPECT_EQ(ZRT_DynLib_Unload(nullptr), -1);
    EXPECT_EQ(ZRT_DynLib_GetSymbol(nullptr, "x"), nullptr);

    // The name starts after the leading spaces and ends at the next one, so "extra" is dropped.
    CZrtDynLib named("  player.dll extra");
    EXPECT_STREQ(named.GetName(), "player.dll");
    CZrtDynLib longName(tooLong.c_str());
    // A name that does not fit is dropped whole; a cut name could mean a different library.
    EXPECT_STREQ(longName.GetName(), "");
    // Nothing has been loaded through this object, so there is no library to search.
    EXPECT_EQ(named.GetSymbol("x"), nullptr);

    // A handle that is not a library must never be handed to the system by a copy.
    CZrtDynLib held(static_cast<ZRT_DYNLIB_T>(nullptr));
    // The copy takes over the name, while its handle stays null because the source has not loaded
    // a library.
    CZrtDynLib copy = named;
    EXPECT_EQ(copy.GetHandle(), nullptr);
    EXPECT_STREQ(copy.GetName(), "player.dll");
    // Unloading an object that holds nothing succeeds, unlike the plain function above, which
    // answers a null handle with -1.
    EXPECT_EQ(held.Unload(), 0);
}
