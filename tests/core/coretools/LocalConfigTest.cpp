#include "ExpectLocalTime.h"

#include <LocalConfig.h>

#include <zentnetsdk/ZentNetSDKErrors.h>

#include <NotRegularFile.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTimeAt = 470432;
constexpr std::int32_t kStored = 1500000000;

void PutLe(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
}

// A file as its writer makes it: header, body with the time, checksum, then scrambled.
struct ConfigFile {
    std::size_t bodyLength = kTimeAt + 4 - 12 + 33;  // odd, so the last byte counts alone
    std::uint32_t scramble = 0x3C5A96E1;
    int lengthSkew = 0;
    std::uint32_t checksumSkew = 0;
    std::size_t cutTo = SIZE_MAX;

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> f(12 + bodyLength);
        for (std::size_t i = 12; i < f.size(); ++i) f[i] = static_cast<std::uint8_t>(i * 7 + 3);
        if (f.size() >= kTimeAt + 4) PutLe(f, kTimeAt, static_cast<std::uint32_t>(kStored));
        std::uint32_t sum = 0;
        for (std::size_t i = 12; i < f.size(); i += 2) sum += i + 1 < f.size() ? f[i] | f[i + 1] << 8 : f[i];
        f[0] = 'X';
        f[1] = 'V';
        f[2] = 'R';
        f[3] = 'Q';
        PutLe(f, 4, sum + checksumSkew);
        PutLe(f, 8, static_cast<std::uint32_t>(bodyLength + lengthSkew));
        for (std::size_t i = 0; i + 4 <= f.size(); i += 4) {
            const std::uint32_t w = f[i] | f[i + 1] << 8 | f[i + 2] << 16 | std::uint32_t{f[i + 3]} << 24;
            PutLe(f, i, w ^ scramble);
        }
        if (cutTo < f.size()) f.resize(cutTo);
        return f;
    }
};

class LocalConfig : public ::testing::Test {
protected:
    std::string Write(const std::vector<std::uint8_t>& bytes) {
        const std::string path = testing::TempDir() + "zent_local_config.bin";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        m_path = path;
        return path;
    }
    void TearDown() override {
        if (!m_path.empty()) std::remove(m_path.c_str());
    }
    std::string m_path;
};

TEST_F(LocalConfig, ReadsTheStoredTimeWhateverTheScramble) {
    for (std::uint32_t scramble : {0x3C5A96E1u, 0u, 0xFFFFFFFFu}) {
        ConfigFile file;
        file.scramble = scramble;
        DateTime t{};
        ASSERT_EQ(ReadLocalConfigTime(Write(file.Bytes()).c_str(), &t), 0u) << scramble;
        ExpectLocalTime(t, kStored);
    }
}

TEST_F(LocalConfig, DamagedOrShortFilesAreNotSuchFiles) {
    const auto variant = [](auto change) {
        ConfigFile f;
        change(f);
        return f.Bytes();
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", variant([](ConfigFile& f) { f.cutTo = 11; })},
        {"length one more", variant([](ConfigFile& f) { f.lengthSkew = 1; })},
        {"length one less", variant([](ConfigFile& f) { f.lengthSkew = -1; })},
        {"checksum", variant([](ConfigFile& f) { f.checksumSkew = 1; })},
        {"cut short", variant([](ConfigFile& f) { f.cutTo = 1000; })},
        {"valid but without the time", variant([](ConfigFile& f) { f.bodyLength = kTimeAt + 3 - 12; })},
    };
    for (const auto& c : cases) {
        DateTime t{};
        EXPECT_EQ(ReadLocalConfigTime(Write(c.bytes).c_str(), &t),
                  static_cast<std::uint32_t>(DUZ_AZU_ERR_FILE_FORMAT))
            << c.what;
    }
    ConfigFile exact;
    exact.bodyLength = kTimeAt + 4 - 12;
    DateTime t{};
    EXPECT_EQ(ReadLocalConfigTime(Write(exact.Bytes()).c_str(), &t), 0u);
}

TEST_F(LocalConfig, MissingFileCannotBeOpened) {
    DateTime t{};
    const std::string missing = testing::TempDir() + "zent_no_such_config.bin";
    EXPECT_EQ(ReadLocalConfigTime(missing.c_str(), &t), static_cast<std::uint32_t>(DUZ_AZU_ERR_FILE_OPEN));
    EXPECT_EQ(ReadLocalConfigTime(nullptr, &t), static_cast<std::uint32_t>(DUZ_AZU_ERR_FILE_OPEN));
}

TEST_F(LocalConfig, ANameThatIsNoRegularFileCannotBeOpened) {
    const simdev::NotRegularFiles files;
    ASSERT_FALSE(files.empty());
    for (const simdev::NotRegularFile& file : files) {
        const auto call = simdev::CallWithin(std::chrono::milliseconds(2000), file, [&] {
            DateTime t{};
            return ReadLocalConfigTime(file.path.c_str(), &t);
        });
        EXPECT_TRUE(call.inTime) << file.kind << ": " << call.took.count() << " ms";
        EXPECT_EQ(call.result, static_cast<std::uint32_t>(DUZ_AZU_ERR_FILE_OPEN)) << file.kind;
    }
}

TEST(LocalConfigImage, ChecksAHeaderOnlyImage) {
    ConfigFile f;
    f.bodyLength = 0;
    auto image = f.Bytes();
    EXPECT_EQ(OpenLocalConfigImage(image), 0u);
    DateTime t{};
    EXPECT_EQ(LocalConfigTime(image, &t), static_cast<std::uint32_t>(DUZ_AZU_ERR_FILE_FORMAT));
}

}  // namespace
