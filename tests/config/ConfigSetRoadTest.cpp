// The per-item set road end to end against the simulated device. No built-in row has a per-item
// set converter yet, so the test hands the road a row of its own: the preset records as
// configuration, the keyboard-user form as conditions. Wire bytes are written out by hand from
// the record layouts.
#include "ConfigFixture.h"

#include <ConfigRoad.h>
#include <ExportGuard.h>
#include <ListConvert.h>

#include <cstring>

namespace {

using simdev::Bytes;

constexpr DWORD kSetCommand = 0x7E57;
constexpr std::uint32_t kDeviceCommand = 0x113F00;

constexpr std::uint32_t kKeyboardUserCommand = 2085;  // whose condition form the requests carry

const ConfigRow kRow = Row<DUZ_AZU_PRESET_CFG, kPresetMap, ConvertPresetCfg>(
    RowUse::Set, kSetCommand, kDeviceCommand,
    {.items = {.condItemSize = sizeof(DUZ_AZU_KBUSER_COND), .conditionOf = kKeyboardUserCommand}});

void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

Bytes Statuses(std::initializer_list<std::uint32_t> words) {
    Bytes b(words.size() * 4, 0);
    std::size_t at = 0;
    for (std::uint32_t w : words) Be32At(b, (at++) * 4, w);
    return b;
}

class ConfigSetRoadTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        conds[0] = {sizeof(DUZ_AZU_KBUSER_COND), 1, 10, {}};
        conds[1] = {sizeof(DUZ_AZU_KBUSER_COND), 2, 11, {}};
        presets[0] = {sizeof(DUZ_AZU_PRESET_CFG), 5, 1.5f, 0.25f, 7, {}};
        presets[1] = {sizeof(DUZ_AZU_PRESET_CFG), 6, 0.0f, 2.0f, 9, {}};
    }
    // The set through the user guard of the export and the test's row.
    BOOL SetByRow(DWORD count, const void* cond, DWORD condSize, DWORD* statuses, const void* param,
                  DWORD paramSize) {
        return ExportUserBool(user, [&](const UserView& view) {
            return SetDeviceConfigByRow(view, &kRow, count, cond, condSize, statuses, param, paramSize);
        });
    }
    BOOL Set(DWORD count, DWORD* statuses, DWORD condSize = sizeof(DUZ_AZU_KBUSER_COND) * 2,
             DWORD paramSize = sizeof(DUZ_AZU_PRESET_CFG) * 2) {
        return SetByRow(count, conds, condSize, statuses, presets, paramSize);
    }

    DUZ_AZU_KBUSER_COND conds[2];
    DUZ_AZU_PRESET_CFG presets[2];
};

}  // namespace

TEST_F(ConfigSetRoadTest, ARequestCarriesCountConditionsThenRecordsAndStatusesComeBack) {
    Answer(kDeviceCommand, Statuses({1, 23}));
    DWORD statuses[2] = {7, 7};
    ASSERT_TRUE(Set(2, statuses)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_EQ(statuses[1], 49u);
    const auto sent = RequestsOf(kDeviceCommand);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want(4 + 2 * 16 + 2 * 44, 0);
    Be32At(want, 0, 2);
    Be32At(want, 4, 16);  // conditions: length, then the two words
    Be32At(want, 8, 1);
    Be32At(want, 12, 10);
    Be32At(want, 20, 16);
    Be32At(want, 24, 2);
    Be32At(want, 28, 11);
    const std::size_t rec = 36;  // presets: length, word, two thousandths, a u16
    Be32At(want, rec, 44);
    Be32At(want, rec + 4, 5);
    want[rec + 8] = 0x05;
    want[rec + 9] = 0xDC;
    want[rec + 11] = 0xFA;
    want[rec + 13] = 7;
    Be32At(want, rec + 44, 44);
    Be32At(want, rec + 48, 6);
    want[rec + 54] = 0x07;
    want[rec + 55] = 0xD0;
    want[rec + 57] = 9;
    EXPECT_EQ(sent[0].body, want);

    // Count 0 is one item: one condition, one record, and no status word written.
    Answer(kDeviceCommand, Statuses({23}));
    statuses[0] = 7;
    ASSERT_TRUE(Set(0, statuses, sizeof conds[0], sizeof presets[0])) << DUZ_AZU_GetLastError();
    EXPECT_EQ(statuses[0], 7u);
    const auto one = RequestsOf(kDeviceCommand);
    ASSERT_EQ(one.size(), 2u);
    Bytes wantOne(want.begin(), want.begin() + 4 + 16);
    wantOne[3] = 1;
    wantOne.insert(wantOne.end(), want.begin() + rec, want.begin() + rec + 44);
    EXPECT_EQ(one[1].body, wantOne);

    // Without a status list the statuses are dropped.
    Answer(kDeviceCommand, Statuses({1, 1}));
    EXPECT_TRUE(Set(2, nullptr)) << DUZ_AZU_GetLastError();
}

TEST_F(ConfigSetRoadTest, RefusalsComeBeforeAnythingIsSent) {
    Answer(kDeviceCommand, Statuses({1, 1}));
    struct Case {
        const char* what;
        DWORD command, count, condSize, paramSize;
        bool nullCond, nullParam;
    };
    const DWORD c2 = sizeof(DUZ_AZU_KBUSER_COND) * 2, p2 = sizeof(DUZ_AZU_PRESET_CFG) * 2;
    const Case cases[] = {
        {"257 items", kSetCommand, 257, c2, p2, false, false},
        {"all items", kSetCommand, 0xFFFFFFFF, c2, p2, false, false},
        {"records one byte short", kSetCommand, 2, c2, p2 - 1, false, false},
        {"no records", kSetCommand, 2, c2, p2, false, true},
        {"conditions shorter than their items", kSetCommand, 2, c2 - 1, p2, false, false},
        {"no conditions", kSetCommand, 2, 0, p2, true, false},
        {"a per-item get command", 3224, 1, sizeof(DUZ_AZU_PRESET_COND), p2, false, false},
        {"a command without a row", 0x7E58, 2, c2, p2, false, false},
    };
    for (const Case& k : cases) {
        DWORD statuses[2] = {7, 7};
        const void* cond = k.nullCond ? nullptr : conds;
        const void* param = k.nullParam ? nullptr : presets;
        // The test's command reaches the road through its row, the others through the export.
        EXPECT_FALSE(k.command == kSetCommand
                         ? SetByRow(k.count, cond, k.condSize, statuses, param, k.paramSize)
                         : DUZ_AZU_SetDeviceConfig(user, k.command, k.count, cond, k.condSize, statuses,
                                                   presets, k.paramSize))
            << k.what;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << k.what;
        if (k.count <= 2) {
            EXPECT_EQ(statuses[0], 0u) << k.what << ": the list is cleared first";
            EXPECT_EQ(statuses[1], k.count == 2 ? 0u : 7u) << k.what << ": as far as its count";
        }
    }
    EXPECT_EQ(CommandsSent(), 0u);

    // A record of the wrong size is the converter's refusal, also before the send.
    presets[1].dwSize = 44;
    EXPECT_FALSE(Set(2, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(ConfigSetRoadTest, TheReplyIsBoundByTheItems) {
    DWORD statuses[2] = {};
    Answer(kDeviceCommand, Statuses({1, 1, 1}));
    EXPECT_FALSE(Set(2, statuses));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL))
        << "one status too many";
    Answer(kDeviceCommand, Statuses({1}));
    EXPECT_FALSE(Set(2, statuses));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "one status too few";
    // The device refusing the whole request: its status is the error.
    Answer(kDeviceCommand, {}, 23);
    EXPECT_FALSE(Set(2, statuses));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 49u);
}

TEST_F(ConfigSetRoadTest, ALostSessionLogsInAgainAndTheSetGoesThrough) {
    for (std::uint32_t lost : {30u, 151u}) {
        device.ClearRequests();
        simdev::SimScript s;
        s.reply.body = Statuses({1, 1});
        simdev::SimReply first;
        first.status = lost;
        s.once.push_back(first);
        device.SetScript(kDeviceCommand, s);
        DWORD statuses[2] = {7, 7};
        ASSERT_TRUE(Set(2, statuses)) << lost << ": " << DUZ_AZU_GetLastError();
        EXPECT_EQ(statuses[0] + statuses[1], 0u);
        const auto sent = RequestsOf(kDeviceCommand);
        ASSERT_EQ(sent.size(), 2u) << lost;
        EXPECT_EQ(sent[0].body, sent[1].body);
        const auto all = device.Requests();
        ASSERT_GE(all.size(), 3u);
        EXPECT_NE(all[1].command, kDeviceCommand) << lost << ": the session is recovered between the sends";
    }
}

TEST_F(ConfigSetRoadTest, ALoggedOutUserIsNotAUserOfThisRoad) {
    ASSERT_TRUE(DUZ_AZU_Logout(user));
    DWORD statuses[2] = {7, 7};
    EXPECT_FALSE(Set(2, statuses));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(512, kSetCommand, 2, conds, 32, statuses, presets, 96));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

namespace {

// What a whole-call handler was handed, and what it answers.
std::uint32_t g_seenCount = 0;
std::size_t g_seenCond = 0;
std::size_t g_seenSdk = 0;
bool WholeSet(const WholeCall& call) {
    g_seenCount = call.itemCount;
    g_seenCond = call.cond.size();
    g_seenSdk = call.sdk.size();
    if (call.statusList) call.statusList[0] = 0x55;
    return call.direction == kDirectionSet || Fail(DUZ_AZU_ERR_PARAMETER);
}

// A gate no device passes: the handler completes the call where it fails.
bool NoDevice(const UserView&) {
    return false;
}

const ConfigRow kWholeRow = Row<DUZ_AZU_PRESET_CFG, kPresetMap, ConvertPresetCfg>(
    RowUse::Set, kSetCommand, kDeviceCommand,
    {.variants = {OlderWhole<NoDevice>(WholeSet)}, .items = {.condItemSize = sizeof(DUZ_AZU_KBUSER_COND)}});

}  // namespace

TEST_F(ConfigSetRoadTest, AWholeCallHandlerCompletesTheCallWhereTheGateFails) {
    DWORD statuses[2] = {};
    ASSERT_TRUE(ExportUserBool(user, [&](const UserView& view) {
        return SetDeviceConfigByRow(view, &kWholeRow, 2, conds, sizeof conds, statuses, presets,
                                    sizeof presets);
    })) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(g_seenCount, 2u);
    EXPECT_EQ(g_seenCond, sizeof conds);
    EXPECT_EQ(g_seenSdk, sizeof presets);
    EXPECT_EQ(statuses[0], 0x55u);
    EXPECT_EQ(CommandsSent(), 0u) << "the road sends nothing of its own";
}

TEST_F(ConfigSetRoadTest, AWholeCallHandlerRunsOnlyForBuffersOfTheRightSize) {
    g_seenCount = 0;
    DWORD statuses[2] = {};
    EXPECT_FALSE(ExportUserBool(user, [&](const UserView& view) {
        return SetDeviceConfigByRow(view, &kWholeRow, 2, conds, sizeof conds, statuses, presets,
                                    sizeof presets - 1);
    }));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(g_seenCount, 0u) << "the handler never ran";
    EXPECT_EQ(CommandsSent(), 0u);
}
