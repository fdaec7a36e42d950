// The package-file search: the device's answer (command 0x113028) written by hand, and a
// directory of package files whose headers the test scrambles itself with the build's key.
#include "ControlFixture.h"

#include <SdkSettings.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string>

namespace controltest {
namespace {

constexpr std::uint32_t kCmdTargetFile = 0x113028;

std::array<std::uint8_t, 16> BuildKey() {
    std::array<std::uint8_t, 16> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] =
            static_cast<std::uint8_t>(std::stoul(std::string(kPackageHeaderKeyHex + 2 * i, 2), nullptr, 16));
    return key;
}

// A 64-byte header carrying text at the given place (followed by a zero when it is shorter than
// room), filled elsewhere with non-zero bytes, then scrambled: row r of 16 bytes under the key
// rotated left by r.
Bytes Header(std::size_t at, const std::string& text, std::size_t room) {
    Bytes h(64);
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = static_cast<std::uint8_t>(0x41 + i % 26);
    std::memcpy(h.data() + at, text.data(), text.size());
    if (text.size() < room) h[at + text.size()] = 0;
    const auto key = BuildKey();
    for (std::size_t p = 0; p < h.size(); ++p) h[p] ^= key[(p % 16 + p / 16) % 16];
    return h;
}

// The device's 116-byte answer: length, mode, key, offset, length.
Bytes Target(std::uint8_t mode, const std::string& key, std::uint8_t offset = 0, std::uint8_t length = 0) {
    Bytes r(116, 0);
    r[1] = 116;
    r[2] = mode;
    r[3] = 0x5A;
    std::memcpy(r.data() + 4, key.data(), key.size());
    r[114] = offset;
    r[115] = length;
    return r;
}

void Write(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class TargetFileApiTest : public LoggedInTest {
protected:
    // Files no search can read: a folder and a header cut short whose first bytes carry "KEY1".
    void Unreadable(const std::filesystem::path& dir) {
        std::filesystem::create_directory(dir / "folder");
        Bytes cut = Header(0, "KEY1", 18);
        cut.resize(40);
        Write(dir / "cut.pkg", cut);
    }
    BOOL Find(const std::string& dir, char* out, DWORD size, LONG channel = 3) {
        return DUZ_AZU_FindTargetFile(user, channel, const_cast<char*>(dir.c_str()), out, size);
    }
};

TEST_F(TargetFileApiTest, FindsTheFileByEitherKeyMode) {
    const auto dir = Dir();
    Unreadable(dir);
    Write(dir / "a.pkg", Header(44, "MODEL-A", 18));
    Write(dir / "b.pkg", Header(44, "MODEL-B-EIGHTEEN18", 18));  // fills the field, no zero
    Write(dir / "c.pkg", Header(46, "PLACED-KEY-EIGHTEE", 18));  // ends at byte 64
    Write(dir / "d.pkg", Header(3, "ABCD", 4));
    struct Case {
        Bytes reply;
        const char* file;
    } cases[] = {
        {Target(0, "MODEL-A"), "a.pkg"},
        {Target(0, "MODEL-B-EIGHTEEN18"), "b.pkg"},
        {Target(1, "PLACED-KEY-EIGHTEE", 46, 18), "c.pkg"},
        {Target(1, "ABCD", 3, 4), "d.pkg"},
        {Target(1, "BCD", 4, 3), "d.pkg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Reply(kCmdTargetFile, c.reply);
        char out[600];
        std::memset(out, 0x55, sizeof out);
        ASSERT_TRUE(Find(dir.string(), out, sizeof out, 9)) << Error();
        EXPECT_EQ(std::string(out), dir.string() + "/" + c.file);
        EXPECT_EQ(Last().command, kCmdTargetFile);
        EXPECT_EQ(Last().body, Be32({9}));
        EXPECT_EQ(out[sizeof out - 1], 0);  // the rest zeroed
    }
}

TEST_F(TargetFileApiTest, ADirectoryEndingInASeparatorGetsNoOther) {
    const auto dir = Dir();
    std::filesystem::create_directory(dir / "s");
    Write(dir / "s" / "x.pkg", Header(44, "SEP", 18));
#ifdef _WIN32
    std::filesystem::create_directory(dir / "b");
    Write(dir / "b" / "x.pkg", Header(44, "SEP", 18));
    const std::string back = (dir / "b").string() + "\\";
#else
    // Here a backslash is no separator: the folder "pk\\" lists x.pkg, which the search must
    // open as "pk\\x.pkg" beside it, not as the non-matching "pk\\/x.pkg".
    std::filesystem::create_directory(dir / "pk\\");
    const std::string back = (dir / "pk\\").string();
    Write(dir / "pk\\" / "x.pkg", Header(44, "OTHER", 18));
    Write(dir / "pk\\x.pkg", Header(44, "SEP", 18));
#endif
    Reply(kCmdTargetFile, Target(0, "SEP"));
    for (const std::string& d : {(dir / "s").string() + "/", back}) {
        SCOPED_TRACE(d);
        char out[600];
        ASSERT_TRUE(Find(d, out, sizeof out)) << Error();
        EXPECT_EQ(std::string(out), d + "x.pkg");
    }
}

TEST_F(TargetFileApiTest, ThePathMustFitWithItsZero) {
    const auto dir = Dir();
    Write(dir / "p.pkg", Header(44, "FIT", 18));
    Reply(kCmdTargetFile, Target(0, "FIT"));
    const std::string path = dir.string() + "/p.pkg";
    std::string out(path.size() + 1, 'z');
    EXPECT_FALSE(Find(dir.string(), out.data(), static_cast<DWORD>(path.size())));
    EXPECT_EQ(Error(), 43u);
    EXPECT_TRUE(std::all_of(out.begin(), out.end() - 1, [](char ch) { return ch == 0; }));
    ASSERT_TRUE(Find(dir.string(), out.data(), static_cast<DWORD>(path.size() + 1))) << Error();
    EXPECT_EQ(out, path + '\0');
}

TEST_F(TargetFileApiTest, NoMatchAndOtherModes) {
    const auto dir = Dir();
    char out[600];
    Reply(kCmdTargetFile, Target(0, ""));
    EXPECT_FALSE(Find(dir.string(), out, sizeof out));  // an empty folder
    EXPECT_EQ(Error(), 121u);

    Unreadable(dir);
    Write(dir / "a.pkg", Header(44, "MODEL-A", 18));
    struct Case {
        Bytes reply;
        bool found;
    } cases[] = {
        {Target(0, "MODEL-B"), false},
        {Target(0, "MODEL-"), false},
        {Target(1, "KEY1", 0, 4), false},  // only the cut file has it
        {Target(2, "MODEL-A"), false},     // another mode reads an empty key
        {Target(2, ""), true},
        {Target(7, ""), true},
    };
    for (const auto& c : cases) {
        Reply(kCmdTargetFile, c.reply);
        EXPECT_EQ(Find(dir.string(), out, sizeof out), c.found ? TRUE : FALSE);
        if (c.found)
            EXPECT_EQ(std::string(out), dir.string() + "/a.pkg");
        else
            EXPECT_EQ(Error(), 121u);
    }
}

TEST_F(TargetFileApiTest, RefusedArgumentsAndAnswers) {
    const auto dir = Dir();
    Write(dir / "a.pkg", Header(0, "K", 18));
    Bytes noZero = Target(0, "");
    std::fill(noZero.begin() + 4, noZero.begin() + 114, 'k');
    Bytes wrongWord = Target(0, "K");
    wrongWord[1] = 115;
    Bytes shortReply = Target(0, "K");
    shortReply.resize(115);
    Bytes longReply = Target(0, "K");
    longReply.push_back(0);
    struct Case {
        const char* name;
        Bytes reply;
    } answers[] = {
        {"key without its zero", noZero},
        {"key above 18", Target(1, "K", 0, 19)},
        {"beyond the header", Target(1, "K", 50, 15)},
        {"one byte beyond", Target(1, "K", 60, 5)},
        {"length word", wrongWord},
        {"short", shortReply},
        {"long", longReply},
    };
    char out[600];
    for (const auto& c : answers) {
        SCOPED_TRACE(c.name);
        Reply(kCmdTargetFile, c.reply);
        EXPECT_FALSE(Find(dir.string(), out, sizeof out));
        EXPECT_EQ(Error(), 6u);
    }

    device.ClearRequests();
    Reply(kCmdTargetFile, Target(0, "K"));
    const std::string tooLong(261, 'd');
    EXPECT_FALSE(DUZ_AZU_FindTargetFile(user, 1, nullptr, out, sizeof out));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(Find(dir.string(), nullptr, 10));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(Find(tooLong, out, sizeof out));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(Find((dir / "missing").string(), out, sizeof out));
    EXPECT_EQ(Error(), 40u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(
        DUZ_AZU_FindTargetFile(user + 1, 1, const_cast<char*>(dir.string().c_str()), out, sizeof out));
    EXPECT_EQ(Error(), 47u);

    Reply(kCmdTargetFile, {}, 23);  // the device refuses
    EXPECT_FALSE(Find(dir.string(), out, sizeof out));
    EXPECT_NE(Error(), 0u);
}

}  // namespace
}  // namespace controltest
