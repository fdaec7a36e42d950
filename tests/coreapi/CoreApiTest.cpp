#include <zentnetsdk/ZentNetSDK.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern "C" DWORD CoreApiLastErrorFromC(void);

namespace {
std::string LogFolder() {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "zent_coreapi_log";
    std::filesystem::remove_all(dir);
    return dir.generic_string();
}
}  // namespace

TEST(CoreApi, EverythingFailsWith3BeforeInit) {
    EXPECT_FALSE(DUZ_AZU_Cleanup());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 3u);
    EXPECT_EQ(CoreApiLastErrorFromC(), 3u);
    EXPECT_EQ(DUZ_AZU_GetSDKVersion(), 0xFFFFFFFFu);
    EXPECT_EQ(DUZ_AZU_GetSDKBuildVersion(), 0xFFFFFFFFu);
    DUZ_AZU_SDKABILITY ability;
    char ips[16][16];
    EXPECT_FALSE(DUZ_AZU_SetConnectTime(3000, 3));
    EXPECT_FALSE(DUZ_AZU_SetRecvTimeOut(5000, 6));
    EXPECT_FALSE(DUZ_AZU_SetReconnect(5000, TRUE));
    EXPECT_FALSE(DUZ_AZU_SetSocketTimeOut(0, 0));
    EXPECT_FALSE(DUZ_AZU_GetLocalIP(ips, nullptr, nullptr));
    EXPECT_FALSE(DUZ_AZU_SetValidIP(0, FALSE));
    EXPECT_FALSE(DUZ_AZU_LoadAdditionalLib(0, "x"));
    EXPECT_FALSE(DUZ_AZU_GetSDKAbility(&ability));
    EXPECT_FALSE(DUZ_AZU_SetLogToFile(3, nullptr, TRUE));
    EXPECT_FALSE(DUZ_AZU_SetLogPrint(FALSE));
    EXPECT_FALSE(DUZ_AZU_SetLogPrintAction(0, 1, FALSE, 0, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 3u);
}

// Runs before any other final clean-up: that stops the log for the rest of the process.
TEST(CoreApi, LogFileHoldsTheLinesUntilTheFinalCleanupAndNothingAfter) {
    const std::string dir = LogFolder();
    ASSERT_TRUE(DUZ_AZU_Init());
    ASSERT_TRUE(DUZ_AZU_SetLogToFile(3, const_cast<char*>(dir.c_str()), TRUE));
    ASSERT_TRUE(DUZ_AZU_Init());  // logs its version line
    ASSERT_TRUE(DUZ_AZU_Cleanup());
    ASSERT_TRUE(DUZ_AZU_Cleanup());
    const std::string file = dir + "/ZentSdkLog_1_W.log";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("][DBG] SDK init V4.1.1.45\r\n"), std::string::npos) << text.str();

    ASSERT_TRUE(DUZ_AZU_Init());
    const std::string again = dir + "/again";
    ASSERT_TRUE(DUZ_AZU_SetLogToFile(3, const_cast<char*>(again.c_str()), TRUE));
    ASSERT_TRUE(DUZ_AZU_Init());
    ASSERT_TRUE(DUZ_AZU_Cleanup());
    ASSERT_TRUE(DUZ_AZU_Cleanup());
    EXPECT_FALSE(std::filesystem::exists(again + "/ZentSdkLog_1_W.log")) << "the log stays stopped";
}

TEST(CoreApi, InitAndCleanupCountAndErrorsStayPerThread) {
    ASSERT_TRUE(DUZ_AZU_Init());
    ASSERT_TRUE(DUZ_AZU_Init());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(DUZ_AZU_GetSDKVersion(), 0x00040001u);
    EXPECT_EQ(DUZ_AZU_GetSDKBuildVersion(), 0x0401012Du);

    EXPECT_FALSE(DUZ_AZU_SetRecvTimeOut(999, 6));
    LONG code = -1;
    EXPECT_STREQ(DUZ_AZU_GetErrorMsg(&code), "parameter error");
    EXPECT_EQ(code, 17);
    EXPECT_STREQ(DUZ_AZU_GetErrorMsg(nullptr), "parameter error");

    DWORD fresh = 99;
    std::string freshText;
    std::thread([&] {
        fresh = DUZ_AZU_GetLastError();
        freshText = DUZ_AZU_GetErrorMsg(nullptr);
    }).join();
    EXPECT_EQ(fresh, 0u);
    EXPECT_EQ(freshText, "no error");
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    EXPECT_TRUE(DUZ_AZU_Cleanup());
    EXPECT_TRUE(DUZ_AZU_SetConnectTime(0, 0)) << "one start is still counted";
    EXPECT_TRUE(DUZ_AZU_Cleanup());
    EXPECT_FALSE(DUZ_AZU_Cleanup());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 3u);
}

TEST(CoreApi, SetUpExportsCheckTheirArguments) {
    ASSERT_TRUE(DUZ_AZU_Init());
    char ips[16][16];
    EXPECT_TRUE(DUZ_AZU_GetLocalIP(ips, nullptr, nullptr)) << "count and bind may be NULL";
    DWORD count = 99;
    BOOL bind = 99;
    EXPECT_TRUE(DUZ_AZU_GetLocalIP(ips, &count, &bind));
    EXPECT_LE(count, 16u);
    unsigned char ips6[16][16];
    EXPECT_TRUE(DUZ_AZU_GetLocalIPv6(ips6, nullptr, nullptr));

    struct Case {
        const char* name;
        BOOL result;
        DWORD error;
    };
    const std::string tooLong(257, 'p');
    const Case cases[] = {
        {"GetLocalIP NULL", DUZ_AZU_GetLocalIP(nullptr, &count, &bind), 17},
        {"SetValidIP 16", DUZ_AZU_SetValidIP(16, FALSE), 17},
        {"SetValidIPv6 16", DUZ_AZU_SetValidIPv6(16, FALSE), 17},
        {"LoadAdditionalLib 4", DUZ_AZU_LoadAdditionalLib(4, "talk.dll"), 17},
        {"LoadAdditionalLib NULL", DUZ_AZU_LoadAdditionalLib(0, nullptr), 17},
        {"LoadAdditionalLib long", DUZ_AZU_LoadAdditionalLib(0, tooLong.c_str()), 17},
        {"GetSDKAbility NULL", DUZ_AZU_GetSDKAbility(nullptr), 17},
        {"SetLogToFile 4", DUZ_AZU_SetLogToFile(4, nullptr, TRUE), 17},
        {"SetLogToFile long", DUZ_AZU_SetLogToFile(3, const_cast<char*>(tooLong.c_str()), TRUE), 17},
        {"LoadAdditionalLib 256", DUZ_AZU_LoadAdditionalLib(3, tooLong.substr(1).c_str()), 0},
        {"SetReconnect 0", DUZ_AZU_SetReconnect(0, TRUE), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.error == 0 ? TRUE : FALSE) << c.name;
    }
    EXPECT_FALSE(DUZ_AZU_SetValidIP(16, FALSE));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    DUZ_AZU_SDKABILITY ability;
    std::memset(&ability, 0xAB, sizeof ability);
    ASSERT_TRUE(DUZ_AZU_GetSDKAbility(&ability));
    EXPECT_EQ(ability.dwUsers, 512u);
    EXPECT_EQ(ability.dwVoiceTalks, 512u);
    EXPECT_EQ(ability.dwVoiceBroadcasts, 100u);
    EXPECT_EQ(ability.dwListenServers, 10u);
    EXPECT_EQ(ability.dwReserved[0], 0xABABABABu) << "words past the twelfth are left alone";
    EXPECT_TRUE(DUZ_AZU_Cleanup());
}

TEST(CoreApi, LocalConfigTimeThroughTheExport) {
    // A configuration file: "XVRQ", body sum, body length, body holding the time at 470432,
    // every whole word scrambled with one constant.
    constexpr std::size_t kSize = 470436;
    constexpr std::uint32_t kTime = 1262347200;  // 2010-01-01 12:00:00 UTC
    std::vector<unsigned char> f(kSize);
    for (int i = 0; i < 4; ++i) f[470432 + i] = static_cast<unsigned char>(kTime >> (8 * i));
    f[12] = 9;
    const std::uint32_t words[3] = {0x51525658u, 9u + (kTime & 0xFFFF) + (kTime >> 16), kSize - 12};
    std::memcpy(f.data(), words, sizeof words);  // both builds are little-endian
    for (std::size_t i = 0; i < kSize; i += 4)
        for (int b = 0; b < 4; ++b) f[i + b] ^= static_cast<unsigned char>(0x9E3779B9u >> (8 * b));
    const std::string path = testing::TempDir() + "zent_coreapi_config.bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), kSize);
    const std::string missing = testing::TempDir() + "zent_coreapi_no_config.bin";

    DUZ_AZU_LOCAL_CONFIG_TIME_INFO info;
    std::memset(&info, 0xCD, sizeof info);
    EXPECT_FALSE(DUZ_AZU_GetLocalConfig(path.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, &info, sizeof info));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 3u);
    ASSERT_TRUE(DUZ_AZU_Init());
    struct Case {
        const char* name;
        BOOL result;
        DWORD error;
    };
    const Case cases[] = {
        {"type 59999", DUZ_AZU_GetLocalConfig(missing.c_str(), 59999, &info, sizeof info), 17},
        {"missing", DUZ_AZU_GetLocalConfig(missing.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, &info, sizeof info),
         35},
        {"size 56", DUZ_AZU_GetLocalConfig(path.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, &info, 56), 17},
        {"no buffer", DUZ_AZU_GetLocalConfig(path.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, nullptr, 60), 17},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result) << c.name;
    }
    EXPECT_FALSE(DUZ_AZU_GetLocalConfig(path.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, &info, 56));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_GetLocalConfig(missing.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, &info, sizeof info));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 35u);

    ASSERT_TRUE(DUZ_AZU_GetLocalConfig(path.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, &info, sizeof info));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    const std::time_t stored = kTime;
    const std::tm local = *std::localtime(&stored);
    EXPECT_EQ(info.dwSize, 60u);
    EXPECT_EQ(info.dwYear, static_cast<DWORD>(local.tm_year + 1900));
    EXPECT_EQ(info.dwMonth, static_cast<DWORD>(local.tm_mon + 1));
    EXPECT_EQ(info.dwDay, static_cast<DWORD>(local.tm_mday));
    EXPECT_EQ(info.dwHour, static_cast<DWORD>(local.tm_hour));
    EXPECT_EQ(info.dwMinute, static_cast<DWORD>(local.tm_min));
    EXPECT_EQ(info.dwSecond, static_cast<DWORD>(local.tm_sec));
    EXPECT_EQ(info.byRes[31], 0xCD) << "the reserved bytes are not written";

    // One byte more than the length word announces.
    f.push_back(0);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), kSize + 1);
    EXPECT_FALSE(DUZ_AZU_GetLocalConfig(path.c_str(), DUZ_AZU_LOCAL_CONFIG_TIME, &info, sizeof info));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 39u);
    std::remove(path.c_str());
    EXPECT_TRUE(DUZ_AZU_Cleanup());
}
