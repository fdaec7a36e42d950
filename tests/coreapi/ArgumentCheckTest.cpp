// The exports that refuse their own arguments before they look up a user or a session: before
// initialisation they fail with 3 whatever the arguments; after it, arguments they refuse give 17
// ahead of the user check (47 for user 0, not logged in) or the handle check (12 for handle 0,
// free), and arguments they take reach that check.
#include <zentnetsdk/ZentNetSDK.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Progress = BOOL(ZENT_CALL*)(LONG, DWORD*);

struct CheckedCall {
    std::string name;
    std::function<long()> refused;  // arguments the call refuses
    std::function<long()> taken;    // the same call with arguments it takes
    long failure;                   // what the call answers when it fails
    DWORD lookUpError;              // the error of the look-up behind the argument check
};

constexpr DWORD kFreeHandle = 12;
constexpr DWORD kNotLoggedIn = 47;

std::vector<CheckedCall> Calls() {
    static DWORD word = 0;
    static LONG value = 0;
    static char buffer[64];
    static DUZ_AZU_PREVIEWINFO preview{};
    static DUZ_AZU_PREVIEWINFO secondEngine = [] {
        DUZ_AZU_PREVIEWINFO p{};
        p.byDecodeEngine = 2;
        return p;
    }();
    static DUZ_AZU_CLIENTINFO client{};
    std::vector<CheckedCall> calls;
    for (const auto& [name, call] : std::vector<std::pair<std::string, Progress>>{
             {"GetEmailTestProgress", &DUZ_AZU_GetEmailTestProgress},
             {"GetRemoteTestProgress", &DUZ_AZU_GetRemoteTestProgress},
             {"GetExpandProgress", &DUZ_AZU_GetExpandProgress},
             {"FastConfigProcess", &DUZ_AZU_FastConfigProcess},
             {"GetBackupProgress", &DUZ_AZU_GetBackupProgress},
             {"GetRemoteConfigState", &DUZ_AZU_GetRemoteConfigState}}) {
        const Progress read = call;
        calls.push_back({name, [read] { return long{read(0, nullptr)}; },
                         [read] { return long{read(0, &word)}; }, FALSE, kFreeHandle});
    }
    calls.push_back({"GetRemoteConfigState(-1)", [] { return long{DUZ_AZU_GetRemoteConfigState(-1, &word)}; },
                     [] { return long{DUZ_AZU_GetRemoteConfigState(0, &word)}; }, FALSE, kFreeHandle});
    calls.push_back(
        {"GetFormatProgress", [] { return long{DUZ_AZU_GetFormatProgress(0, &value, &value, nullptr)}; },
         [] { return long{DUZ_AZU_GetFormatProgress(0, &value, &value, &value)}; }, FALSE, kFreeHandle});
    calls.push_back({"SendRemoteConfig", [] { return long{DUZ_AZU_SendRemoteConfig(0, 0, nullptr, 4)}; },
                     [] { return long{DUZ_AZU_SendRemoteConfig(0, 0, buffer, 4)}; }, FALSE, kFreeHandle});
    calls.push_back({"SendRemoteConfig(-1)", [] { return long{DUZ_AZU_SendRemoteConfig(-1, 0, buffer, 4)}; },
                     [] { return long{DUZ_AZU_SendRemoteConfig(0, 0, buffer, 4)}; }, FALSE, kFreeHandle});
    calls.push_back({"GetNextRemoteConfig", [] { return long{DUZ_AZU_GetNextRemoteConfig(0, nullptr, 64)}; },
                     [] { return long{DUZ_AZU_GetNextRemoteConfig(0, buffer, 64)}; }, -1, kFreeHandle});
    calls.push_back({"GetDownloadState", [] { return long{DUZ_AZU_GetDownloadState(0, nullptr)}; },
                     [] { return long{DUZ_AZU_GetDownloadState(0, &word)}; }, -1, kFreeHandle});
    calls.push_back({"GetUploadState", [] { return long{DUZ_AZU_GetUploadState(0, nullptr)}; },
                     [] { return long{DUZ_AZU_GetUploadState(0, &word)}; }, -1, kFreeHandle});
    calls.push_back({"GetUpgradeStep", [] { return long{DUZ_AZU_GetUpgradeStep(0, nullptr)}; },
                     [] { return long{DUZ_AZU_GetUpgradeStep(0, &value)}; }, -1, kFreeHandle});
    calls.push_back({"RealplayGetTimeZone", [] { return long{DUZ_AZU_RealplayGetTimeZone(0, nullptr)}; },
                     [] { return long{DUZ_AZU_RealplayGetTimeZone(0, buffer)}; }, FALSE, kFreeHandle});
    calls.push_back({"ClientGetVideoEffect",
                     [] { return long{DUZ_AZU_ClientGetVideoEffect(0, &word, &word, &word, nullptr)}; },
                     [] { return long{DUZ_AZU_ClientGetVideoEffect(0, &word, &word, &word, &word)}; }, FALSE,
                     kFreeHandle});
    calls.push_back({"RealPlay_V40", [] { return long{DUZ_AZU_RealPlay_V40(0, nullptr, nullptr, nullptr)}; },
                     [] { return long{DUZ_AZU_RealPlay_V40(0, &preview, nullptr, nullptr)}; }, -1,
                     kNotLoggedIn});
    calls.push_back({"RealPlay_V40(engine 2)",
                     [] { return long{DUZ_AZU_RealPlay_V40(0, &secondEngine, nullptr, nullptr)}; },
                     [] { return long{DUZ_AZU_RealPlay_V40(0, &preview, nullptr, nullptr)}; }, -1,
                     kNotLoggedIn});
    calls.push_back(
        {"RealPlay_V30", [] { return long{DUZ_AZU_RealPlay_V30(0, nullptr, nullptr, nullptr, FALSE)}; },
         [] { return long{DUZ_AZU_RealPlay_V30(0, &client, nullptr, nullptr, FALSE)}; }, -1, kNotLoggedIn});
    calls.push_back(
        {"ZeroStartPlay", [] { return long{DUZ_AZU_ZeroStartPlay(0, nullptr, nullptr, nullptr, FALSE)}; },
         [] { return long{DUZ_AZU_ZeroStartPlay(0, &client, nullptr, nullptr, FALSE)}; }, -1, kNotLoggedIn});
    return calls;
}

}  // namespace

TEST(ArgumentCheck, ComesAfterTheInitCheckAndBeforeTheLookUp) {
    const std::vector<CheckedCall> calls = Calls();
    for (const CheckedCall& c : calls) {
        EXPECT_EQ(c.refused(), c.failure) << c.name;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_INITIALISED)) << c.name;
    }
    ASSERT_TRUE(DUZ_AZU_Init());
    for (const CheckedCall& c : calls) {
        EXPECT_EQ(c.refused(), c.failure) << c.name;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << c.name;
        EXPECT_EQ(c.taken(), c.failure) << c.name;
        EXPECT_EQ(DUZ_AZU_GetLastError(), c.lookUpError) << c.name;
    }
    EXPECT_TRUE(DUZ_AZU_Cleanup());
}
