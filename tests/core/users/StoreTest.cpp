// The user table: IDs, the full table, counted records and what a logout leaves.
#include "UsersFixture.h"

#include <HookRegistry.h>
#include <Logonoff.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

LoginState FakeState(std::uint32_t deviceUserId) {
    LoginState s;
    s.deviceUserId = deviceUserId;
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 9, &s.deviceAddr);
    s.credentials.Set("user", "secret");
    s.session.challenge[0] = 0xAB;
    return s;
}

std::atomic<std::int32_t> g_closedUser{-100};
std::atomic<int> g_closeCalls{0};
int RecordClose(const std::int32_t* id) {
    g_closedUser = *id;
    ++g_closeCalls;
    return 0;
}

}  // namespace

TEST_F(UsersTest, IdsGoRoundRobinAndAFreedIdIsNotReusedAtOnce) {
    UserCtrl* store = GetUserCtrl();
    std::int32_t a = -1, b = -1, c = -1;
    ASSERT_EQ(store->AddUser(FakeState(1), &a), 0);
    ASSERT_EQ(store->AddUser(FakeState(2), &b), 0);
    EXPECT_EQ(b, (a + 1) % 512);
    ASSERT_EQ(store->RemoveUser(a), 0);
    ASSERT_EQ(store->AddUser(FakeState(3), &c), 0);
    EXPECT_EQ(c, (b + 1) % 512);
    ids = {b, c};
}

TEST_F(UsersTest, IdChecksAndLateCallers) {
    UserCtrl* store = GetUserCtrl();
    std::int32_t id = -1;
    ASSERT_EQ(store->AddUser(FakeState(7), &id), 0);
    EXPECT_EQ(store->CheckUserIndex(id), 0);
    for (std::int32_t bad : {-1, 512}) {
        EXPECT_EQ(store->CheckUserIndex(bad), -1);
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
        EXPECT_EQ(CheckUser(bad), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    }
    const std::int32_t free = (id + 1) % 512;
    EXPECT_EQ(store->CheckUserIndex(free), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(store->GetCapabilityBit(id, 32), 0);

    ASSERT_EQ(store->RemoveUser(id), 0);
    EXPECT_EQ(store->RemoveUser(id), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(CheckUser(id), static_cast<std::uint32_t>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_EQ(store->GetDeviceUserID(id), 0u);
    Credentials gone;
    EXPECT_FALSE(store->GetCredentials(id, gone));
    EXPECT_EQ(gone.password[0], 0);
    std::uint8_t key[kSessionKeySize];
    EXPECT_FALSE(store->GetSessionKey(id, key));
    EXPECT_FALSE(LogoutUser(id, UserLinks::kClose));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_USER_NOT_FOUND));
}

TEST_F(UsersTest, NamesAndPasswordsOfSixtyFourCharactersStayTerminated) {
    UserCtrl* store = GetUserCtrl();
    LoginState s = FakeState(1);
    const std::string long64(64, 'p');
    const std::string long70(70, 'q');
    s.credentials.Set(long64.c_str(), long70.c_str());
    std::int32_t id = -1;
    ASSERT_EQ(store->AddUser(s, &id), 0);
    ids = {id};
    Credentials c;
    ASSERT_TRUE(store->GetCredentials(id, c));
    EXPECT_EQ(std::string(c.user), long64);
    EXPECT_EQ(std::string(c.password), std::string(64, 'q'));
}

TEST_F(UsersTest, SequenceWrapsAndCountersAddUp) {
    UserCtrl* store = GetUserCtrl();
    LoginState s = FakeState(1);
    s.session.sequence = 65534;
    std::int32_t id = -1;
    ASSERT_EQ(store->AddUser(s, &id), 0);
    ids = {id};
    EXPECT_EQ(store->NextSequence(id), 65535);
    EXPECT_EQ(store->NextSequence(id), 0);

    store->IncLink(id, LinkKind::kPreview);
    store->IncLink(id, LinkKind::kPreview);
    store->IncLink(-1, LinkKind::kListen);
    DUZ_AZU_SDKSTATE state;
    std::memset(&state, 0xFF, sizeof state);
    FillSdkState(state);
    EXPECT_EQ(state.dwUsers, 1u);
    EXPECT_EQ(state.dwLiveViews, 2u);
    EXPECT_EQ(state.dwListenServers, 1u);
    EXPECT_EQ(state.dwReserved[4], 0u);
    EXPECT_EQ(store->GetUserLinks(id, LinkKind::kPreview), 2u);
    store->DecLink(id, LinkKind::kPreview);
    store->DecLink(id, LinkKind::kPreview);
    store->DecLink(-1, LinkKind::kListen);
    EXPECT_EQ(store->GetLinkTotal(LinkKind::kPreview), 0u);
}

TEST_F(UsersTest, FindUserByAddressComparesTheText) {
    UserCtrl* store = GetUserCtrl();
    std::int32_t id = -1, found = 5;
    ASSERT_EQ(store->AddUser(FakeState(1), &id), 0);
    ids = {id};
    EXPECT_EQ(store->FindUserByAddress("127.0.0.1", &found), 0);
    EXPECT_EQ(found, id);
    EXPECT_EQ(store->FindUserByAddress("127.0.0.2", &found), -1);
    EXPECT_EQ(found, -1);
}

TEST_F(UsersTest, TheFullTableRefusesTheNextLoginAndLogsTheDeviceOut) {
    ASSERT_TRUE(Start());
    UserCtrl* store = GetUserCtrl();
    for (std::uint32_t i = 0; i < kMaxUsers; ++i) {
        std::int32_t id = -1;
        ASSERT_EQ(store->AddUser(FakeState(i), &id), 0);
        ids.push_back(id);
    }
    std::int32_t extra = -1;
    EXPECT_EQ(store->AddUser(FakeState(999), &extra), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_TABLE_FULL));
    EXPECT_LT(Login(), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_TABLE_FULL));
    const auto logouts = Commands(0x10100);
    ASSERT_EQ(logouts.size(), 1u);
    EXPECT_EQ(logouts[0].deviceUserId, 0x4D2u);
    EXPECT_EQ(store->GetUserCount(), kMaxUsers);
}

TEST_F(UsersTest, LogoutClosesTheUsersLinksInEveryModule) {
    ASSERT_TRUE(Start());
    RegisterFuncCloseUIDLink(24, &RecordClose);
    g_closeCalls = 0;
    const std::int32_t id = Login();
    ASSERT_GE(id, 0);
    ASSERT_TRUE(LogoutUser(id, UserLinks::kClose));
    Forget(id);
    EXPECT_EQ(g_closeCalls.load(), 1);
    EXPECT_EQ(g_closedUser.load(), id);
    RegisterFuncCloseUIDLink(24, nullptr);
}

// Readers and the one-shot road race a logout: each call either works or fails with 47.
TEST_F(UsersTest, LogoutRacesRunningCalls) {
    ASSERT_TRUE(Start());
    for (int round = 0; round < 4; ++round) {
        const std::int32_t id = Login();
        ASSERT_GE(id, 0);
        std::atomic<bool> go{true};
        std::atomic<int> wrong{0};
        std::vector<std::thread> callers;
        for (int t = 0; t < 4; ++t)
            callers.emplace_back([&, t] {
                while (go.load()) {
                    if (t == 0) {
                        std::uint8_t reply[16];
                        std::uint32_t n = 0;
                        if (SimpleCommandToDvrForTest(id, reply, sizeof reply, &n) != 0 &&
                            SdkGetLastError() != DUZ_AZU_ERR_USER_NOT_FOUND)
                            ++wrong;
                    } else {
                        Credentials c;
                        if (GetUserCtrl()->GetCredentials(id, c) && std::strcmp(c.password, "12345") != 0)
                            ++wrong;
                        GetUserCtrl()->NextSequence(id);
                    }
                }
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(LogoutUser(id, UserLinks::kClose));
        Forget(id);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        go = false;
        for (auto& c : callers) c.join();
        EXPECT_EQ(wrong.load(), 0);
    }
}
