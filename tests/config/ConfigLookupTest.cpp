// The command rows: gates, firm code 7, the road a row belongs to, the per-item sizes, and every
// row's map and sizes against its types.
#include <ConfigLookup.h>
#include <GlobalCtrl.h>
#include <ListConvert.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

UserView Device(std::uint32_t version = 0x0300209C) {
    UserView user;
    user.id = 0;
    user.deviceVersion = version;
    return user;
}

// Every row the roads can reach: the rows themselves and the rows their variants name.
std::vector<const ConfigRow*> EveryRow() {
    return {EveryConfigRow().begin(), EveryConfigRow().end()};
}

}  // namespace

TEST(ConfigLookup, RowsMapCommandsGatesAndFirmCodes) {
    struct Case {
        const char* name;
        std::uint32_t command, direction;
        UserView user;
        bool found;
        std::uint32_t deviceCommand, deviceSize, sdkSize;
        bool channel;
    };
    UserView firm7 = Device();
    firm7.device.bytes[56] = 7;
    UserView list = Device();
    list.device.bytes[57] = 0x10;
    UserView mode = Device();
    mode.device.bytes[111] = 0x01;
    const std::uint32_t G = kDirectionGet, S = kDirectionSet;
    const Case cases[] = {
        {"v30 at the threshold", 1024, G, Device(), true, 0x110050, 912, 1056, true},
        {"one below takes an older command", 1024, G, Device(0x0300209B), false, 0, 0, 0, false},
        {"set rows carry the sdk size", 1025, S, Device(), true, 0x110051, 912, 1056, true},
        {"firm code 7", 1002, G, firm7, true, 0x110010, 1968, 7896, true},
        {"firm code 7 sets its shortened form", 1025, S, firm7, true, 0x110051, 876, 1056, true},
        {"6122 with channel lists", 6122, G, list, true, 0x116119, 4760, 4760, true},
        {"6122 without", 6122, G, Device(), true, 0x111050, 4760, 4760, false},
        {"6123 without", 6123, S, Device(), true, 0x111051, 4760, 4760, false},
        {"2022 needs the mode form", 2022, G, Device(), false, 0, 0, 0, false},
        {"2022 with it", 2022, G, mode, true, 0x110012, 2112, 7896, true},
        {"a get command on the set road", 114, S, Device(), false, 0, 0, 0, false},
        {"a set command on the get road", 115, G, Device(), false, 0, 0, 0, false},
        {"292 either way", 292, G, Device(), true, 0x030291, 8, 8, false},
        {"293 either way", 293, S, Device(), true, 0x030292, 8, 8, true},
        {"2004 either way", 2004, G, Device(), true, 0x121026, 420, 420, true},
        {"2008 is nobody's", 2008, G, Device(), false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const ConfigRow* row = FindCommandRow(c.command, c.direction, c.user);
        // A row whose fallback serves the device sends none of its own commands.
        ASSERT_EQ(row != nullptr && WholeCallOf(*row, c.user) == nullptr, c.found) << c.name;
        if (!c.found) continue;
        EXPECT_EQ(DeviceCommandOf(*row, c.direction), c.deviceCommand) << c.name;
        EXPECT_EQ(row->deviceSize, c.deviceSize) << c.name;
        EXPECT_EQ(row->sdkSize, c.sdkSize) << c.name;
        EXPECT_EQ((row->options.flags & kRowChannel) != 0, c.channel) << c.name;
    }
}

TEST(ConfigLookup, EveryRowHasAConverterAndItsMapWalksClean) {
    const std::vector<const ConfigRow*> rows = EveryRow();
    for (const ConfigRow* r : rows) {
        EXPECT_NE(r->convert, nullptr) << r->sdkCommand;
        ASSERT_NE(r->walk, nullptr) << r->sdkCommand;
        EXPECT_EQ(r->walk(*r), std::vector<std::string>{}) << r->sdkCommand;
        EXPECT_EQ(CheckRowVariants(*r), std::vector<std::string>{}) << r->sdkCommand;
    }
    // Every shortened form and older row the variants name is among them.
    std::size_t named = 0;
    for (const ConfigRow* r : rows)
        for (const RowVariant& v : r->options.variants)
            if (v.row) {
                ++named;
                EXPECT_NE(std::find(rows.begin(), rows.end(), v.row), rows.end()) << r->sdkCommand;
            }
    EXPECT_GT(named, 5u);
}

TEST(ConfigLookup, EveryCommandOfTheInterfaceHasARowOnEachRoad) {
    // The get commands of the public header (each set is the next number), and the commands
    // that serve both roads.
    const std::uint32_t pairs[] = {114,  116,  1024, 1026, 1002, 2022, 120,  142,  122,  128,  1044,
                                   1046, 1104, 1284, 1028, 1030, 1050, 1052, 1054, 6122, 1056, 1004};
    const std::uint32_t either[] = {292, 293, 294, 2004};
    UserView user = Device();
    user.device.bytes[57] = 0x10;
    user.device.bytes[111] = 0x01;
    for (const std::uint32_t get : pairs) {
        EXPECT_NE(FindCommandRow(get, kDirectionGet, user), nullptr) << get;
        EXPECT_NE(FindCommandRow(get + 1, kDirectionSet, user), nullptr) << get + 1;
    }
    for (const std::uint32_t command : either)
        for (const std::uint32_t direction : {kDirectionGet, kDirectionSet})
            EXPECT_NE(FindCommandRow(command, direction, user), nullptr) << command;
}

TEST(ConfigLookup, ARowWhoseSizesAreNotItsTypesIsFound) {
    const ConfigRow* row = FindCommandRow(120, kDirectionGet, Device());
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* what;
        std::uint32_t sdkSize, deviceSize;
    };
    const Case cases[] = {{"host one short", 23, 24},
                          {"host one long", 25, 24},
                          {"device one short", 24, 23},
                          {"device one long", 24, 25}};
    for (const Case& c : cases) {
        ConfigRow wrong = *row;
        wrong.sdkSize = c.sdkSize;
        wrong.deviceSize = c.deviceSize;
        EXPECT_EQ(wrong.walk(wrong).size(), 1u) << c.what;
    }
}

TEST(ConfigLookup, PerItemSizesFollowTheCountAndCheckTheCaller) {
    const ConfigRow* presets = FindItemRow(3224, kDirectionGet);
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(DeviceCommandOf(*presets, kDirectionGet), 0x11301Bu);
    std::uint8_t cond[20] = {};
    ItemSizes sizes;
    ASSERT_TRUE(SizeItems(*presets, kDirectionGet, 3, cond, 3 * 48, true, sizes));
    EXPECT_EQ(sizes.request, 24u) << "one condition whatever the count";
    EXPECT_EQ(sizes.reply, 3u * 48);
    EXPECT_EQ(sizes.device, 3u * 44);
    EXPECT_EQ(sizes.status, 12u);

    SdkSetLastError(0);
    EXPECT_FALSE(SizeItems(*presets, kDirectionGet, 3, cond, 3 * 48 - 1, true, sizes))
        << "an output one byte short";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    const ConfigRow* channels = FindItemRow(3248, kDirectionGet);
    ASSERT_NE(channels, nullptr);
    std::uint8_t words[8] = {};
    EXPECT_FALSE(SizeItems(*channels, kDirectionGet, 2, std::span(words, 4), 136, true, sizes))
        << "a condition shorter than its items";
    ASSERT_TRUE(SizeItems(*channels, kDirectionGet, 2, words, 136, true, sizes));
    EXPECT_EQ(sizes.request, 12u);
    EXPECT_NE(channels->options.flags & kRowFreeLength, 0);

    ASSERT_TRUE(SizeItems(*channels, kDirectionGet, 0xFFFFFFFF, {}, 0, false, sizes))
        << "sized for 256 items, no product wraps";
    EXPECT_EQ(sizes.device, 256u * 68);
    EXPECT_EQ(sizes.request, 256u * 4 + 4);

    EXPECT_EQ(FindItemRow(3224, kDirectionSet), nullptr) << "no per-item set rows yet";
    EXPECT_FALSE(SizeItems(*presets, kDirectionGet, 3, cond, 3 * 48 + 1, true, sizes)) << "one byte long";
    EXPECT_FALSE(SizeItems(*presets, kDirectionGet, 3, std::span(words, 8), 3 * 48, true, sizes))
        << "the one condition is exactly 20 bytes";
}

TEST(ConfigLookup, PerItemColumnsSizeTheExchange) {
    const ConfigRow* presets = FindItemRow(3224, kDirectionGet);
    ASSERT_NE(presets, nullptr);
    std::uint8_t cond[40] = {};
    ItemSizes sizes;
    // A single record right behind its condition, no count word and no status list.
    ConfigRow single = *presets;
    single.options = {.items = {.condItemSize = 20,
                                .count = ItemCount::ExactlyOne,
                                .condLead = CondLead::NoCountWord,
                                .statusList = false}};
    ASSERT_TRUE(SizeItems(single, kDirectionSet, 1, std::span(cond, 20), 48, true, sizes));
    EXPECT_EQ(sizes.request, 20u + 44);
    EXPECT_EQ(sizes.reply, 0u);
    ASSERT_TRUE(SizeItems(single, kDirectionGet, 0, std::span(cond, 20), 48, true, sizes));
    EXPECT_EQ(sizes.request, 20u);
    EXPECT_EQ(sizes.reply, 44u);
    EXPECT_FALSE(SizeItems(single, kDirectionGet, 2, cond, 96, true, sizes)) << "count 2";
    EXPECT_FALSE(SizeItems(single, kDirectionGet, kAllItems, {}, 0, false, sizes)) << "all items";

    // At least n x H for the rows that allow a longer output.
    ConfigRow atLeast = *presets;
    atLeast.options.items.callerSize = CallerSize::AtLeast;
    EXPECT_TRUE(SizeItems(atLeast, kDirectionGet, 2, std::span(cond, 20), 97, true, sizes));
    EXPECT_FALSE(SizeItems(atLeast, kDirectionGet, 2, std::span(cond, 20), 95, true, sizes));

    // A size hook has the last word on the request.
    ConfigRow hooked = *presets;
    hooked.options.items.sizeHook = [](std::span<const std::uint8_t> c, ItemSizes& s) {
        s.request = 80 + static_cast<std::uint32_t>(c.size());
        return c[0] == 0 || Fail(DUZ_AZU_ERR_PARAMETER);
    };
    ASSERT_TRUE(SizeItems(hooked, kDirectionGet, 1, std::span(cond, 20), 48, true, sizes));
    EXPECT_EQ(sizes.request, 100u);
    cond[0] = 1;
    EXPECT_FALSE(SizeItems(hooked, kDirectionGet, 1, std::span(cond, 20), 48, true, sizes));
}

TEST(ConfigLookup, AWholeCallHandlerServesWhereItsGateFails) {
    ConfigRow row = *FindItemRow(3224, kDirectionGet);
    const WholeCallHandler handler = [](const WholeCall&) { return true; };
    row.options.variants[0] = Whole(handler);
    const UserView user = Device();
    ASSERT_NE(WholeCallOf(row, user), nullptr) << "no gate: always";
    EXPECT_EQ(WholeCallOf(row, user)->whole, handler);
    row.options.variants[0].takes = [](const UserView& u) { return u.deviceVersion < 0x040028C1; };
    EXPECT_NE(WholeCallOf(row, Device(0x040028C0)), nullptr);
    EXPECT_EQ(WholeCallOf(row, Device(0x040028C1)), nullptr);
}

TEST(ConfigLookup, RepliesOfAnyContentAndLengthStayInsideExactBuffers) {
    // Each row's converter against random replies of the exact size, one byte less and one more,
    // in heap buffers of exactly the sizes given, so a sanitizer build sees any stray byte.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (const ConfigRow* row : EveryRow()) {
        if (row->options.items.condItemSize) continue;  // the per-item rows have a test of their own
        const std::uint32_t deviceSize = row->deviceSize;
        for (const std::uint32_t length : {deviceSize - 1, deviceSize, deviceSize + 1}) {
            for (int round = 0; round < 8; ++round) {
                auto device = std::make_unique<std::uint8_t[]>(length);
                for (std::uint32_t i = 0; i < length; ++i) device[i] = next();
                if (round % 2 && length >= 4) {  // a length word that fits, so the fields are read
                    device[0] = static_cast<std::uint8_t>(deviceSize >> 24);
                    device[1] = static_cast<std::uint8_t>(deviceSize >> 16);
                    device[2] = static_cast<std::uint8_t>(deviceSize >> 8);
                    device[3] = static_cast<std::uint8_t>(deviceSize);
                }
                auto sdk = std::make_unique<std::uint8_t[]>(row->sdkSize);
                ConfigCall call;
                call.row = row;
                call.sdkCommand = row->sdkCommand;
                call.direction = kDirectionGet;
                call.device = std::span(device.get(), length);
                call.sdk = std::span(sdk.get(), row->sdkSize);
                const int converted = ConvertConfigStruct(call);
                if (length < deviceSize) {
                    EXPECT_EQ(converted, 0) << row->sdkCommand;
                }
                // And back out of whatever the host now holds, into an exact device buffer.
                auto out = std::make_unique<std::uint8_t[]>(deviceSize);
                call.direction = kDirectionSet;
                call.device = std::span(out.get(), deviceSize);
                ConvertConfigStruct(call);
            }
        }
    }
}

TEST(ConfigLookup, ItemRepliesOfAnyContentStayInsideExactBuffers) {
    // The per-item rows the same way, for one to three items: random items of the exact size, one
    // byte less and one more; a fixed-length reply short of its items is refused.
    std::uint32_t seed = 54321;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (const ConfigRow& row : ItemRows()) {
        for (std::uint32_t count = 1; count <= 3; ++count) {
            const std::uint32_t deviceSize = row.deviceSize * count;
            const std::uint32_t sdkSize = row.sdkSize * count;
            for (const std::uint32_t length : {deviceSize - 1, deviceSize, deviceSize + 1}) {
                auto device = std::make_unique<std::uint8_t[]>(length);
                for (std::uint32_t i = 0; i < length; ++i) device[i] = next();
                auto sdk = std::make_unique<std::uint8_t[]>(sdkSize);
                ConfigCall call;
                call.row = &row;
                call.sdkCommand = row.sdkCommand;
                call.direction = kDirectionGet;
                call.device = std::span(device.get(), length);
                call.sdk = std::span(sdk.get(), sdkSize);
                call.itemCount = count;
                const int converted = ConvertConfigStruct(call);
                if (length < deviceSize && !(row.options.flags & kRowFreeLength)) {
                    EXPECT_EQ(converted, 0) << row.sdkCommand << " x" << count;
                }
                auto out = std::make_unique<std::uint8_t[]>(deviceSize);
                call.direction = kDirectionSet;
                call.device = std::span(out.get(), deviceSize);
                ConvertConfigStruct(call);
            }
        }
    }
}

// A row's variants are tried in order and the first whose rule holds is taken: an older form
// before the shortened one, a variant of no form leaves the device without the row.
TEST(ConfigLookup, TheFirstVariantWhoseRuleHoldsIsTaken) {
    const ConfigRow shortened{30, 0x30, RowUse::Pair, nullptr, nullptr, 8, 4, {}};
    const ConfigRow older{30, 0x40, RowUse::Pair, nullptr, nullptr, 8, 8, {}};
    const WholeCallHandler handler = [](const WholeCall&) { return true; };
    ConfigRow row{30,
                  0x30,
                  RowUse::Pair,
                  nullptr,
                  nullptr,
                  8,
                  8,
                  {.variants = {OlderWhole<V30>(handler), ShortForm(shortened)}}};
    UserView firm7 = Device();
    firm7.device.bytes[kDevInfoFirmCode] = kFirmCode7;
    UserView oldFirm7 = firm7;
    oldFirm7.deviceVersion = kVersionV30 - 1;
    EXPECT_EQ(VariantFor(row, Device()), nullptr);
    ASSERT_NE(VariantFor(row, firm7), nullptr);
    EXPECT_EQ(VariantFor(row, firm7)->row, &shortened);
    EXPECT_EQ(WholeCallOf(row, firm7), nullptr) << "a shortened form is sent by the road";
    ASSERT_NE(WholeCallOf(row, oldFirm7), nullptr) << "the older form before the shortened one";
    EXPECT_EQ(WholeCallOf(row, oldFirm7)->whole, handler);
    row.options.variants[0] = OlderRow<V30>(older);
    EXPECT_EQ(VariantFor(row, oldFirm7)->row, &older);
    row.options.variants[0] = Refused<V30>();
    ASSERT_NE(VariantFor(row, oldFirm7), nullptr);
    EXPECT_EQ(WholeCallOf(row, oldFirm7), nullptr);
    EXPECT_EQ(VariantFor(row, oldFirm7)->row, nullptr);
    EXPECT_EQ(CheckRowVariants(row), std::vector<std::string>{});
    // A variant's row with variants of its own, or sized for another structure, and a form
    // without its rule are found.
    const ConfigRow chained{
        30, 0x30, RowUse::Pair, nullptr, nullptr, 8, 8, {.variants = {ShortForm(shortened)}}};
    const ConfigRow wider{30, 0x30, RowUse::Pair, nullptr, nullptr, 12, 8, {}};
    row.options.variants[0] = OlderRow<V30>(chained);
    row.options.variants[1] = {.row = &wider};
    EXPECT_EQ(CheckRowVariants(row).size(), 3u);
}

// The get road hands the rows of a plain map the caller's buffer itself: their converter must
// leave it as it was when the record does not convert; a row of a converter of its own is not
// one of them unless it says so.
TEST(ConfigLookup, APlainMapGetWritesNothingWhenItFails) {
    std::size_t straight = 0;
    for (const ConfigRow* row : EveryRow()) {
        if (!row->straightGet) continue;
        ++straight;
        std::vector<std::uint8_t> device(row->deviceSize - 1, 0x11);
        std::vector<std::uint8_t> sdk(row->sdkSize, 0xCC);
        ConfigCall call;
        call.row = row;
        call.sdkCommand = row->sdkCommand;
        call.direction = kDirectionGet;
        call.device = device;
        call.sdk = sdk;
        EXPECT_EQ(ConvertConfigStruct(call), 0) << row->sdkCommand;
        EXPECT_EQ(sdk, std::vector<std::uint8_t>(row->sdkSize, 0xCC)) << row->sdkCommand;
    }
    EXPECT_GT(straight, 100u);
    EXPECT_TRUE(FindCommandRow(1024, kDirectionGet, Device())->straightGet);
    EXPECT_TRUE(FindCommandRow(120, kDirectionGet, Device())->straightGet);
    EXPECT_FALSE(FindCommandRow(1100, kDirectionGet, Device(0x040028C1))->straightGet)
        << "a converter of its own";
}

TEST(ConfigLookup, TheListOf4106IsTheRowItsCommandReaches) {
    const ConfigRow* list = FindConverterRow(4106, kDirectionGet);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->sdkCommand, 4106u);
    EXPECT_EQ(FindConverterRow(4106, kDirectionSet), nullptr);
}

TEST(ConfigLookup, CapabilityBytesAndFirmCodeSelectTheNetworkAndLongForms) {
    struct Case {
        std::uint32_t version;
        std::size_t byte;
        std::uint8_t value;
        std::uint32_t command;
        std::uint32_t deviceSize;  // 0: the row's own command is not sent
        bool listed;               // the row is the one of the command, not a shortened form
    } cases[] = {
        {0x0300209C, 55, 0x08, 1161, 852, true}, {0x0300209C, 55, 0x07, 1161, 0, false},
        {0x0300209B, 55, 0x08, 1161, 0, false},  {0x0300209C, 56, 7, 1012, 660, false},
        {0x0300209C, 56, 6, 1012, 644, true},
    };
    for (const Case& c : cases) {
        UserView user = Device(c.version);
        user.device.bytes[c.byte] = c.value;
        const ConfigRow* row = FindCommandRow(c.command, kDirectionGet, user);
        const bool own = row != nullptr && WholeCallOf(*row, user) == nullptr;
        ASSERT_EQ(own, c.deviceSize != 0) << c.command << " " << c.byte;
        if (!own) continue;
        EXPECT_EQ(row->deviceSize, c.deviceSize);
        EXPECT_EQ(FindConverterRow(c.command, kDirectionGet) == row, c.listed);
    }
}

// The chain's members by SDK command: each plain row is claimed by the first, each per-item row
// by the second, and neither claims the other's; a converter that fails keeps its own error, one
// not claimed sets none.
TEST(ConfigLookup, TheMembersByCommandClaimTheirOwnRowsOnly) {
    std::vector<std::uint8_t> device(8), sdk(8);
    const auto call = [&](std::uint32_t command, std::uint32_t direction) {
        ConfigCall c;
        c.sdkCommand = command;
        c.direction = direction;
        c.device = device;
        c.sdk = sdk;
        return c;
    };
    const auto direction = [](const ConfigRow& row) {
        return row.use == RowUse::Set ? kDirectionSet : kDirectionGet;
    };
    std::size_t byCommand = 0;
    for (const ConfigRow* row : CommandRows()) {
        const ConfigCall c = call(row->sdkCommand, direction(*row));
        const bool own = FindConverterRow(row->sdkCommand, direction(*row)) != nullptr;
        byCommand += own ? 1 : 0;
        SdkSetLastError(0);
        const int result = ConvertBaseParamByCommand(c);
        EXPECT_EQ(result != kNotOwnCommand, own) << row->sdkCommand;
        // Eight bytes fit few records: a claimed command that fails has the converter's error.
        if (result == -1) {
            EXPECT_NE(SdkGetLastError(), 0u) << row->sdkCommand;
        }
        if (!own) {
            EXPECT_EQ(SdkGetLastError(), 0u) << row->sdkCommand;
        }
        EXPECT_EQ(ConvertCountedParamByCommand(c), kNotOwnCommand) << row->sdkCommand;
    }
    EXPECT_GT(byCommand, 0u);
    for (const ConfigRow& row : ItemRows()) {
        const ConfigCall c = call(row.sdkCommand, direction(row));
        EXPECT_NE(ConvertCountedParamByCommand(c), kNotOwnCommand) << row.sdkCommand;
    }
    // No row: the chain by command, then the debug line and 23.
    SdkSetLastError(0);
    EXPECT_EQ(ConvertConfigStruct(call(2008, kDirectionGet)), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_NOT_SUPPORTED));
}
