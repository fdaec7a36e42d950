// The VCA rule converters on their own: the event kind of the V41 rules, the V42 rule-list
// items stepped by their own lengths, the people-counting times, and the re-layouts between the
// SDK forms. Device bytes are written out by hand.
#include <ConfigLookup.h>
#include <GlobalCtrl.h>
#include <VcaAdapters.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Be16At(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

const ConfigRow* RowOf(std::uint32_t command, std::uint32_t direction) {
    for (const ConfigRow* row : CommandRows())
        if (RowServes(*row, command, direction)) return row;
    for (const ConfigRow& row : ItemRows())
        if (RowServes(row, command, direction)) return &row;
    return nullptr;
}

template <typename Host>
int Convert(std::uint32_t command, std::uint32_t direction, Bytes& device, Host& host,
            const UserView* user = nullptr, std::uint32_t count = 0, std::size_t hostSize = sizeof(Host)) {
    ConfigCall call;
    call.row = RowOf(command, direction);
    EXPECT_NE(call.row, nullptr) << command;
    call.user = user;
    call.sdkCommand = command;
    call.direction = direction;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&host), hostSize);
    call.itemCount = count;
    return ConvertConfigStruct(call) == 1 ? 0 : -1;
}

UserView EventsByType(bool byType) {
    UserView user;
    user.device.bytes[98] = byType ? 0x01 : 0x00;
    return user;
}

constexpr std::size_t kRule0 = 12;  // the first V41 rule on the wire

TEST(VcaRules, V41GetNamesEachEventBothWays) {
    struct Case {
        bool byType;
        std::uint32_t deviceFlag;
        std::uint16_t deviceType;
        std::uint32_t flag;
        std::uint16_t type;
        std::uint8_t kind;
    };
    const Case cases[] = {
        {false, 0x80000, 0, 0x80000, 20, 0},
        {true, 0, 20, 0x80000, 20, 0},
        // A type without a flag stays named by type, so a set of what came back keeps it.
        {true, 0, 33, 0, 33, 1},
        {true, 0, 19, 0, 19, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceType);
        Bytes device(3628, 0);
        Be32At(device, 0, 3628);
        Be16At(device, kRule0 + 6, c.deviceType);
        Be32At(device, kRule0 + 40, c.deviceFlag);
        // Event 20's u16 behind its polygon.
        Be16At(device, kRule0 + 44 + 44, 0x0304);
        auto cfg = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
        const UserView user = EventsByType(c.byType);
        ASSERT_EQ(Convert(5011, kDirectionGet, device, *cfg, &user), 0);
        const DUZ_AZU_VCA_RULE_V41& rule = cfg->struRule[0];
        EXPECT_EQ(rule.dwEventFlag, c.flag);
        EXPECT_EQ(rule.wEventType, c.type);
        EXPECT_EQ(rule.byEventKind, c.kind);
        std::uint16_t u16 = 0;
        std::memcpy(&u16, rule.uEvent.byRaw + 84, 2);
        EXPECT_EQ(u16, c.type == 20 ? 0x0304 : 0);
    }
}

TEST(VcaRules, V41SetRewritesTheCallersNamingToTheDevices) {
    struct Case {
        bool byType;
        std::uint8_t kind;
        std::uint32_t flag;
        std::uint16_t type;
        std::uint8_t sentKind;
        std::uint32_t sentFlag;
        std::uint16_t sentType;
    };
    const Case cases[] = {
        {true, 0, 0x80000, 0, 1, 0x80000, 20},
        {false, 1, 0, 20, 0, 0x80000, 20},
        {false, 0, 0x80000, 0, 0, 0x80000, 0},
        {true, 1, 0, 33, 1, 0, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto cfg = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
        cfg->dwSize = sizeof *cfg;
        DUZ_AZU_VCA_RULE_V41& rule = cfg->struRule[0];
        rule.byEventKind = c.kind;
        rule.dwEventFlag = c.flag;
        rule.wEventType = c.type;
        std::uint16_t u16 = 0x0506;
        std::memcpy(rule.uEvent.byRaw + 84, &u16, 2);
        Bytes device(3628, 0);
        const UserView user = EventsByType(c.byType);
        ASSERT_EQ(Convert(5012, kDirectionSet, device, *cfg, &user), 0);
        EXPECT_EQ(Be32(device, 0), 3628u);
        EXPECT_EQ(device[kRule0 + 5], c.sentKind);
        EXPECT_EQ(Be32(device, kRule0 + 4) & 0xFFFF, c.sentType);
        EXPECT_EQ(Be32(device, kRule0 + 40), c.sentFlag);
        // Event 20's union goes out by whichever names it.
        const bool event20 = c.sentFlag == 0x80000 || c.sentType == 20;
        EXPECT_EQ(Be32(device, kRule0 + 44 + 44) >> 16, event20 ? 0x0506u : 0u);
        // The caller's record holds what was sent.
        EXPECT_EQ(rule.byEventKind, c.sentKind);
        EXPECT_EQ(rule.wEventType, c.sentType);
        EXPECT_EQ(rule.dwEventFlag, c.sentFlag);
    }
}

// A 5049 item's device form: the versioned head and rule 0's type and name.
Bytes Item(std::uint32_t length, std::uint8_t version, std::uint16_t type) {
    Bytes b(length, 0);
    Be16At(b, 0, static_cast<std::uint16_t>(length));
    b[2] = version;
    b[3] = static_cast<std::uint8_t>(length >> 16);
    b[4] = 0x44;
    Be16At(b, 12 + 6, type);
    return b;
}

TEST(VcaRules, RuleListItemsStepByTheirOwnLength) {
    Bytes device = Item(16200, 1, 20);
    const Bytes second = Item(16104, 0, 21);
    device.insert(device.end(), second.begin(), second.end());
    std::vector<DUZ_AZU_VCA_RULECFG_V42> items(2);
    ASSERT_EQ(Convert(5049, kDirectionGet, device, items[0], nullptr, 2, 2 * sizeof items[0]), 0)
        << SdkGetLastError();
    EXPECT_EQ(items[0].dwSize, sizeof items[0]);
    EXPECT_EQ(items[0].byValue4, 0x44);
    EXPECT_EQ(items[0].struRule[0].wEventType, 20);
    EXPECT_EQ(items[1].dwSize, sizeof items[1]);
    EXPECT_EQ(items[1].struRule[0].wEventType, 21);
}

TEST(VcaRules, RuleListItemsOfTheWrongLengthAre6) {
    struct Case {
        const char* name;
        Bytes device;
        std::uint32_t count;
    };
    Bytes longFirst = Item(16200, 1, 20);
    const Bytes second = Item(16104, 0, 21);
    longFirst.insert(longFirst.end(), second.begin(), second.begin() + 16104 - 96);
    const Case cases[] = {
        {"version 0 longer", Item(16200, 0, 1), 1},
        {"version 1 not longer", Item(16104, 1, 1), 1},
        {"the second ends past the reply", longFirst, 2},
        // 65536 x the extension byte puts the end past the reply.
        {"length extension",
         [] {
             Bytes b = Item(16104, 1, 1);
             b[3] = 1;
             return b;
         }(),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes device = c.device;
        std::vector<DUZ_AZU_VCA_RULECFG_V42> items(c.count);
        EXPECT_EQ(Convert(5049, kDirectionGet, device, items[0], nullptr, c.count, c.count * sizeof items[0]),
                  -1);
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    }
    // A set of an item whose dwSize is not its structure's is the caller's error.
    Bytes device(16104, 0);
    DUZ_AZU_VCA_RULECFG_V42 item{};
    item.dwSize = 16804;
    EXPECT_EQ(Convert(5050, kDirectionSet, device, item, nullptr, 1), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

TEST(VcaRules, PeopleCountingTimesTravelAsTheyStand) {
    Bytes device(128, 0);
    Be32At(device, 0, 128);
    device[4] = 1, device[5] = 2;
    const Bytes time = {0x07, 0xEA, 12, 29, 23, 59, 58, 0};
    std::copy(time.begin(), time.end(), device.begin() + 56);
    DUZ_AZU_VCA_CMD5025_CFG cfg{};
    ASSERT_EQ(Convert(5025, kDirectionGet, device, cfg), 0);
    EXPECT_EQ(cfg.dwSize, 128u);
    EXPECT_EQ(cfg.byValue5, 2);
    EXPECT_EQ(cfg.struTime[6].wYear, 2026);
    EXPECT_EQ(cfg.struTime[6].byRest[0], 12);
    EXPECT_EQ(cfg.struTime[6].byRest[4], 58);
    Bytes back(128, 0xEE);
    ASSERT_EQ(Convert(5026, kDirectionSet, back, cfg), 0);
    EXPECT_EQ(back, device);
    // The SDK size must be 128 and the device's length too.
    cfg.dwSize = 124;
    EXPECT_EQ(Convert(5026, kDirectionSet, back, cfg), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    Be32At(device, 0, 127);
    EXPECT_EQ(Convert(5025, kDirectionGet, device, cfg), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));

    // The V41 people-counting rule's two date-times, behind its polygon, line and block.
    Bytes rule(420, 0);
    Be32At(rule, 0, 420);
    std::copy(time.begin(), time.end(), rule.begin() + 312);
    DUZ_AZU_PDC_RULECFG_V41 pdc{};
    ASSERT_EQ(Convert(5019, kDirectionGet, rule, pdc), 0);
    EXPECT_EQ(pdc.dwSize, 468u);
    EXPECT_EQ(pdc.struEndTime.wYear, 2026);
    EXPECT_EQ(pdc.struEndTime.byRest[5], 0);
}

TEST(VcaRules, Cmd405WritesItsLengthAndChecksTheDevices) {
    auto cfg = std::make_unique<DUZ_AZU_VCA_CMD405_CFG>();
    Bytes device(2540, 0xEE);
    ASSERT_EQ(Convert(404, kDirectionSet, device, *cfg), 0);
    EXPECT_EQ(Bytes(device.begin(), device.begin() + 4), (Bytes{0x00, 0x00, 0x09, 0xEC}));
    Be32At(device, 0, 2536);
    EXPECT_EQ(Convert(405, kDirectionGet, device, *cfg), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
}

TEST(VcaRelayout, MaskFlagsAndListBAreTheSameIdentifiers) {
    auto v41 = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
    auto v42 = std::make_unique<DUZ_AZU_VCA_RULECFG_V42>();
    DUZ_AZU_VCA_RULE_V41& rule = v41->struRule[0];
    rule.struMask.byFlags[0] = rule.struMask.byFlags[5] = rule.struMask.byFlags[95] = 1;
    rule.byFlags64[63] = 1;
    rule.dwEventFlag = 0x80000;
    ConvertVcaRuleSetV41ToV42(*v41, *v42, true);
    const DUZ_AZU_VCA_RULE_V42& item = v42->struRule[0];
    EXPECT_EQ(v42->dwSize, sizeof *v42);
    EXPECT_EQ(item.wEventType, 20);
    EXPECT_EQ(item.struListB.dwCount, 3u);
    EXPECT_EQ(item.struListB.dwId[0], 1u);
    EXPECT_EQ(item.struListB.dwId[1], 6u);
    EXPECT_EQ(item.struListB.dwId[2], 96u);
    EXPECT_EQ(item.struListB.dwId[3], 0xFFFFFFFFu);
    EXPECT_EQ(item.dwListA[0], 64u);
    EXPECT_EQ(item.dwListA[1], 0xFFFFFFFFu);

    auto back = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
    ConvertVcaRuleSetV41ToV42(*back, *v42, false);
    EXPECT_EQ(back->dwSize, sizeof *back);
    EXPECT_EQ(0, std::memcmp(back->struRule[0].struMask.byFlags, rule.struMask.byFlags, 96));
    EXPECT_EQ(0, std::memcmp(back->struRule[0].byFlags64, rule.byFlags64, 64));
    EXPECT_EQ(back->struRule[0].byEventKind, DUZ_AZU_VCA_EVENT_KIND_TYPE);
    EXPECT_EQ(back->struRule[0].wEventType, 20);
}

TEST(VcaRelayout, OlderRuleSetAgainstV41) {
    auto old = std::make_unique<DUZ_AZU_VCA_RULECFG>();
    auto v41 = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
    for (int i = 0; i < 56; ++i) old->struRule[0].byBlock172[i] = static_cast<std::uint8_t>(i + 1);
    old->struRule[0].dwEventFlag = 0x4;
    ConvertVcaRuleSetToV41(*old, *v41, true);
    EXPECT_EQ(v41->dwSize, sizeof *v41);
    const DUZ_AZU_VCA_RULE_V41& rule = v41->struRule[0];
    for (int k = 0; k < 7; ++k)
        for (int j = 0; j < 32; ++j)
            EXPECT_EQ(rule.byBlock172[32 * k + j], j < 8 ? 8 * k + j + 1 : 0) << k << " " << j;
    EXPECT_EQ(rule.dwEventFlag, 0x4u);
    EXPECT_EQ(rule.byEventKind, 0);
    EXPECT_EQ(rule.wEventType, 0);

    // V41 to older: a rule named by type gives the type's flag, and none for a type without.
    v41->struRule[0].byEventKind = DUZ_AZU_VCA_EVENT_KIND_TYPE;
    v41->struRule[0].wEventType = 19;
    v41->struRule[1].byEventKind = DUZ_AZU_VCA_EVENT_KIND_TYPE;
    v41->struRule[1].wEventType = 20;
    ConvertVcaRuleSetToV41(*old, *v41, false);
    EXPECT_EQ(old->dwSize, sizeof *old);
    EXPECT_EQ(old->struRule[0].dwEventFlag, 0u);
    EXPECT_EQ(old->struRule[1].dwEventFlag, 0x80000u);
    EXPECT_EQ(old->struRule[0].byBlock172[55], 56);
}

}  // namespace
