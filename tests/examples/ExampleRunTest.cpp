// The configuration example as a user runs it, against the simulated device that keeps the
// record: it changes one field, writes it, and writes the record it read back again; a device
// that refuses the write makes it fail.
#include <SimDemo.h>
#include <SimDevice.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int ConfigurationExample(int argc, char** argv);

namespace {

using simdev::Bytes;

constexpr std::uint32_t kNetGet = 0x020100;
constexpr std::uint32_t kNetSet = 0x020101;
constexpr std::size_t kRecord = 264;
constexpr std::size_t kAddressAt = 4;  // the first interface's address in the record

// The simulated device's password, as a user puts it in the environment.
void SetPassword() {
#ifdef _WIN32
    _putenv("ZENT_PASSWORD=12345");
#else
    setenv("ZENT_PASSWORD", "12345", 1);
#endif
}

class ConfigurationExampleTest : public testing::Test {
protected:
    void SetUp() override {
        simdev::demo::ServeRecords(device);
        original = device.StoredRecord(kNetGet);
        ASSERT_EQ(original.size(), kRecord);
        ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
        SetPassword();
    }
    int Run(const char* address) {
        std::string port = std::to_string(device.Port());
        std::string args[] = {"configuration", "127.0.0.1", port, "admin", address};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return ConfigurationExample(static_cast<int>(argv.size() - 1), argv.data());
    }
    std::vector<Bytes> Sets() const {
        std::vector<Bytes> out;
        for (const auto& r : device.Requests())
            if (r.command == kNetSet && r.body.size() >= kRecord)
                out.emplace_back(r.body.end() - kRecord, r.body.end());
        return out;
    }

    simdev::SimDevice device;
    Bytes original;
};

TEST_F(ConfigurationExampleTest, WritesTheChangeThenRestoresTheRecord) {
    EXPECT_EQ(Run("10.1.2.3"), 0);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    // The change touches the address alone, whichever order the device keeps its bytes in.
    Bytes changed = sets[0];
    const Bytes address(changed.begin() + kAddressAt, changed.begin() + kAddressAt + 4);
    EXPECT_TRUE(address == (Bytes{10, 1, 2, 3}) || address == (Bytes{3, 2, 1, 10}));
    std::copy(original.begin() + kAddressAt, original.begin() + kAddressAt + 4, changed.begin() + kAddressAt);
    EXPECT_EQ(changed, original);
    EXPECT_EQ(sets[1], original);
    EXPECT_EQ(device.StoredRecord(kNetGet), original);
}

TEST_F(ConfigurationExampleTest, ARefusedWriteFailsAndChangesNothing) {
    simdev::SimScript refuse;
    refuse.reply.status = 5;  // the user may not change the record
    device.SetScript(kNetSet, refuse);
    EXPECT_EQ(Run("10.1.2.3"), 1);
    EXPECT_EQ(device.StoredRecord(kNetGet), original);
}

}  // namespace
