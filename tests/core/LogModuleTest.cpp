#include <LogModule.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

int Log(LogModule& log, std::int32_t level, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Log(LogModule& log, std::int32_t level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = log.Write(level, __FILE__, __LINE__, format, args);
    va_end(args);
    return result;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// A fresh folder per test; its text ends in '/'.
std::string Folder(const char* name) {
    const fs::path dir = fs::path(testing::TempDir()) / (std::string("zentlog_") + name);
    fs::remove_all(dir);
    return dir.generic_string() + "/";
}

}  // namespace

TEST(LogModule, DropsWithoutOutputOrBelowTheThreshold) {
    LogModule log;
    EXPECT_EQ(Log(log, kLogErr, "x"), LogModule::kNoOutput);
    EXPECT_FALSE(log.IsRunning()) << "no writer without an output";
    EXPECT_EQ(log.Write(kLogErr, nullptr, 1, "x", nullptr), LogModule::kBadArgument);
    log.SetLevel(kLogErr);
    EXPECT_EQ(Log(log, kLogDbg, "x"), LogModule::kBelowThreshold);
}

TEST(LogModule, WritesTimeStampedLinesToTheFileAndDrainsOnStop) {
    const std::string dir = Folder("lines");
    LogModule log;
    ASSERT_EQ(log.EnableOutput(kLogFile, dir.c_str(), 0, true), 0);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Log(log, i % 3, "line %d of %s", i, "test"), 0);
    log.Stop(false);
    EXPECT_FALSE(log.IsRunning());
    const std::string text = Read(dir + "ZentSdkLog_1_W.log");
    const std::regex first(R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\]\[INF\] line 0 of test\r\n)");
    EXPECT_TRUE(std::regex_search(text, first)) << text.substr(0, 80);
    EXPECT_NE(text.find("[DBG] line 1 of test\r\n"), std::string::npos);
    EXPECT_NE(text.find("[ERR] line 2 of test\r\n"), std::string::npos);
    EXPECT_NE(text.find("line 499 of test\r\n"), std::string::npos)
        << "a stop writes every queued line first";
}

TEST(LogModule, RotatesWithoutSplittingALineAndWrapsAtOneHundred) {
    const std::string dir = Folder("rotate");
    LogModule log;
    const std::string body(40, 'x');  // each line is 73 bytes: 31 of header, 40, CR LF
    ASSERT_EQ(log.EnableOutput(kLogFile, dir.c_str(), 100, true), 0);
    // One line a file: the second line would pass the limit. Line 101 finishes file 100 and
    // starts again at 2, deleting the old finished 2.
    for (int i = 0; i < 101; ++i) Log(log, kLogInf, "%s", body.c_str());
    log.Stop(false);
    EXPECT_EQ(Read(dir + "ZentSdkLog_1.log").size(), 73u);
    EXPECT_TRUE(fs::exists(dir + "ZentSdkLog_100.log"));
    EXPECT_EQ(Read(dir + "ZentSdkLog_2_W.log").size(), 73u);
    EXPECT_FALSE(fs::exists(dir + "ZentSdkLog_2.log"));
    EXPECT_FALSE(fs::exists(dir + "ZentSdkLog_101.log"));
}

TEST(LogModule, WithoutAutoDeleteFilesKeepTheirWritingNames) {
    const std::string dir = Folder("keep");
    LogModule log;
    ASSERT_EQ(log.EnableOutput(kLogFile, dir.c_str(), 50, false), 0);
    for (int i = 0; i < 3; ++i) Log(log, kLogInf, "%s", std::string(30, 'k').c_str());
    log.Stop(false);
    for (const char* name : {"ZentSdkLog_1_W.log", "ZentSdkLog_2_W.log", "ZentSdkLog_3_W.log"})
        EXPECT_TRUE(fs::exists(dir + name)) << name;
    EXPECT_FALSE(fs::exists(dir + "ZentSdkLog_1.log"));
}

TEST(LogModule, DirectoryTextIsNormalisedAndBounded) {
    LogModule log;
    const std::string base = Folder("slashes");
    std::string windowsStyle = base.substr(0, base.size() - 1);
    for (char& c : windowsStyle)
        if (c == '/') c = '\\';
    ASSERT_EQ(log.EnableOutput(kLogFile, windowsStyle.c_str(), 0, true), 0);
    EXPECT_EQ(log.Directory(), base) << "backslashes turned, final slash added";
    const std::string tooLong(257, 'd');
    EXPECT_EQ(log.EnableOutput(kLogFile, tooLong.c_str(), 0, true), LogModule::kBadArgument);
    EXPECT_EQ(log.Directory(), base) << "a refused folder changes nothing";
}

TEST(LogModule, ALineTooLongIsDroppedWholeAndAStopForGoodSticks) {
    const std::string dir = Folder("long");
    LogModule log;
    ASSERT_EQ(log.EnableOutput(kLogFile, dir.c_str(), 0, true), 0);
    const std::string huge(LogModule::kLineBuffer, 'h');
    EXPECT_EQ(Log(log, kLogInf, "%s", huge.c_str()), LogModule::kLineTooLong);
    EXPECT_EQ(Log(log, kLogInf, "brief"), 0);
    log.Stop(true);
    EXPECT_EQ(Read(dir + "ZentSdkLog_1_W.log").find('h'), std::string::npos);
    ASSERT_EQ(log.EnableOutput(kLogConsole, nullptr, 0, true), 0);
    EXPECT_EQ(Log(log, kLogErr, "after"), LogModule::kNotRunning);
    EXPECT_FALSE(log.IsRunning());
}

TEST(LogModule, SwitchingTheLastOutputOffStopsTheWriter) {
    LogModule log;
    log.EnableOutput(kLogDebugger, nullptr, 0, true);
    log.DisableOutput(kLogDebugger);
    log.EnableOutput(kLogFile, Folder("off").c_str(), 0, true);
    ASSERT_EQ(Log(log, kLogInf, "on"), 0);
    EXPECT_TRUE(log.IsRunning());
    log.DisableOutput(kLogFile);
    EXPECT_FALSE(log.IsRunning());
    EXPECT_EQ(log.DisableOutput(7), LogModule::kBadArgument);
}

// A full queue drops lines without making the caller wait; the drop is counted, and the next
// line written is a notice of how many went.
TEST(LogModule, AFullQueueDropsCountsAndSaysSoInTheNextLine) {
    const std::string dir = Folder("dropped");
    LogModule log(4096);
    ASSERT_EQ(log.EnableOutput(kLogFile, dir.c_str(), 0, true), 0);
    ASSERT_EQ(Log(log, kLogInf, "first"), 0);
    log.HoldWriter(true);
    std::uint32_t dropped = 0;
    for (int i = 0; i < 200; ++i) {
        const int result = Log(log, kLogInf, "line %03d of the flood", i);
        ASSERT_TRUE(result == LogModule::kQueued || result == LogModule::kStagingFull) << result;
        if (result == LogModule::kStagingFull) ++dropped;
    }
    ASSERT_GT(dropped, 0u);
    EXPECT_EQ(log.DroppedLines(), dropped);
    log.HoldWriter(false);
    log.Stop(false);
    ASSERT_EQ(log.EnableOutput(kLogFile, dir.c_str(), 0, true), 0);
    ASSERT_EQ(Log(log, kLogInf, "after the flood"), 0);
    ASSERT_EQ(Log(log, kLogInf, "and once more"), 0);
    log.Stop(false);
    std::string text;
    for (const auto& entry : fs::directory_iterator(dir)) text += Read(entry.path());
    const std::regex notice("\\]\\[ERR\\] " + std::to_string(dropped) +
                            " log lines dropped\\r\\n\\[[^\\]]*\\]\\[INF\\] after the flood\\r\\n");
    EXPECT_TRUE(std::regex_search(text, notice)) << text.substr(text.size() > 400 ? text.size() - 400 : 0);
    EXPECT_EQ(text.find("log lines dropped"), text.rfind("log lines dropped")) << "one notice per drop run";
    EXPECT_EQ(log.DroppedLines(), dropped);
}
