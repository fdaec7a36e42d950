// Key generators in child processes whose clocks stand still: two children must still make
// different keys, and a failing system random generator must fail every generator.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    long long result;
    std::string key;
};
using Report = std::map<std::string, Outcome>;

// Runs the child with the clock shim preloaded and reads its lines.
Report RunChild(bool failRandom) {
    std::string command = std::string("env LD_PRELOAD='") + ZENT_CLOCK_SHIM + "' " +
                          (failRandom ? "ZENT_TEST_FAIL_RANDOM=1 " : "") + "'" + ZENT_KEY_CHILD + "'";
    Report report;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return report;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream in(line);
        std::string name;
        Outcome o{};
        in >> name >> o.result >> o.key;
        report[name] = o;
    }
    EXPECT_EQ(pclose(pipe), 0);
    return report;
}

constexpr long long kFrozenSeconds = 1700000000;
constexpr long long kWrapperOk = 1;
constexpr long long kGeneratorOk = 0;
constexpr long long kGeneratorFailed = -1;
constexpr long long kLibraryOk = 1;
constexpr long long kSm2KeyPairFailed = 0xFFFFB100LL;

TEST(KeySource, ChildrenUnderAFrozenClockMakeDifferentKeys) {
    const Report first = RunChild(false);
    const Report second = RunChild(false);
    ASSERT_EQ(first.count("time"), 1u);
    EXPECT_EQ(first.at("time").result, kFrozenSeconds);  // the shim took hold
    EXPECT_EQ(second.at("time").result, kFrozenSeconds);
    const struct {
        const char* name;
        long long ok;
        std::size_t hexDigits;
    } generators[] = {
        {"wrapper", kWrapperOk, 280}, {"generator", kGeneratorOk, 256}, {"sm2", kLibraryOk, 134}};
    for (const auto& g : generators) {
        ASSERT_EQ(first.count(g.name), 1u) << g.name;
        ASSERT_EQ(second.count(g.name), 1u) << g.name;
        EXPECT_EQ(first.at(g.name).result, g.ok) << g.name;
        EXPECT_EQ(second.at(g.name).result, g.ok) << g.name;
        EXPECT_EQ(first.at(g.name).key.size(), g.hexDigits) << g.name;
        EXPECT_NE(first.at(g.name).key, second.at(g.name).key) << g.name;
    }
}

TEST(KeySource, FailingRandomGeneratorFailsEveryGenerator) {
    const Report report = RunChild(true);
    ASSERT_EQ(report.count("time"), 1u);
    EXPECT_NE(report.at("wrapper").result, kWrapperOk);
    EXPECT_EQ(report.at("generator").result, kGeneratorFailed);
    EXPECT_EQ(report.at("sm2").result, kSm2KeyPairFailed);
    for (const char* name : {"wrapper", "generator", "sm2"}) EXPECT_TRUE(report.at(name).key.empty()) << name;
}

}  // namespace
