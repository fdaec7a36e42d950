// The command rows: gates, firm code 7, the road a row belongs to, and the per-item sizes.
#include <ConfigLookup.h>
#include <ConvertDispatch.h>
#include <GlobalCtrl.h>

#include <gtest/gtest.h>

#include <set>

namespace {

CfgParam Plain(std::uint32_t command, std::uint32_t direction, std::uint32_t version = 0x0300209C) {
    CfgParam p;
    p.dwCommand = command;
    p.dwDirection = direction;
    p.dwDevVersion = version;
    return p;
}

}  // namespace

TEST(ConfigLookup, RowsMapCommandsGatesAndFirmCodes) {
    struct Case {
        const char* name;
        CfgParam p;
        std::int32_t result;
        std::uint32_t deviceCommand, conversionId, deviceSize, sdkSize, channel;
    };
    CfgParam firm7 = Plain(1002, kDirectionGet);
    firm7.dwDevInfo56 = 7;
    CfgParam list = Plain(6122, kDirectionGet);
    list.dwDevInfo57 = 0x10;
    CfgParam mode = Plain(2022, kDirectionGet);
    mode.byDevInfo111 = 0x01;
    const Case cases[] = {
        {"v30 at the threshold", Plain(1024, kDirectionGet), 0, 0x110050, 4186, 912, 1056, 1},
        {"one below takes an older command", Plain(1024, kDirectionGet, 0x0300209B), -2, 0, 0, 0, 0, 0},
        {"set rows carry the sdk size", Plain(1025, kDirectionSet), 0, 0x110051, 4186, 912, 1056, 1},
        {"firm code 7", firm7, 0, 0x110010, 20483, 1968, 7896, 1},
        {"6122 with channel lists", list, 0, 0x116119, 4211, 4760, 4760, 1},
        {"6122 without", Plain(6122, kDirectionGet), 0, 0x111050, 4211, 4760, 4760, 0},
        {"2022 needs the mode form", Plain(2022, kDirectionGet), -2, 0, 0, 0, 0, 0},
        {"2022 with it", mode, 0, 0x110012, 20500, 2112, 7896, 1},
        {"a get command on the set road", Plain(114, kDirectionSet), -2, 0, 0, 0, 0, 0},
        {"292 either way", Plain(292, kDirectionGet), 0, 0x030291, 4213, 8, 8, 0},
        {"2004 either way", Plain(2004, kDirectionGet), 0, 0x121026, 4191, 420, 420, 1},
        {"2008 is nobody's", Plain(2008, kDirectionGet), -2, 0, 0, 0, 0, 0},
    };
    for (Case c : cases) {
        EXPECT_EQ(ConfigCommandLookup(c.p), c.result) << c.name;
        if (c.result != 0) continue;
        EXPECT_EQ(c.p.dwCommToDVR, c.deviceCommand) << c.name;
        EXPECT_EQ(c.p.dwConvertType, c.conversionId) << c.name;
        EXPECT_EQ(c.p.struProBuf.dwBufLen, c.deviceSize) << c.name;
        EXPECT_EQ(c.p.struSdkBuf.dwBufLen, c.sdkSize) << c.name;
        EXPECT_EQ(c.p.bSendChannel, c.channel) << c.name;
    }
}

TEST(ConfigLookup, EveryRowLeadsToAConverter) {
    std::set<std::uint32_t> owned;
    for (const Dispatcher& d : ConversionChain())
        if (!d.byCommand)
            for (const ConverterRow& r : d.rows) owned.insert(r.selector);
    for (const CommandRow& r : CommandRows()) {
        EXPECT_TRUE(owned.count(r.conversionId)) << r.sdkCommand;
        if (r.firm7ConversionId) {
            EXPECT_TRUE(owned.count(r.firm7ConversionId)) << r.sdkCommand;
        }
        EXPECT_NE(r.sdkSize, 0u) << r.sdkCommand;
    }
}

TEST(ConfigLookup, PerItemSizesFollowTheCountAndCheckTheCaller) {
    CfgParam p = Plain(3224, kDirectionGet);
    p.dwItemCount = 3;
    std::uint8_t cond[20] = {};
    p.struCondBuf = {cond, sizeof cond};
    p.struOutBuf.dwBufLen = 3 * 48;
    ASSERT_EQ(BatchCommandLookup(p), 0);
    EXPECT_EQ(p.dwCommToDVR, 0x11301Bu);
    EXPECT_EQ(p.struSendProBuf.dwBufLen, 24u) << "one condition whatever the count";
    EXPECT_EQ(p.struRecvProBuf.dwBufLen, 3u * 48);
    EXPECT_EQ(p.struProBuf.dwBufLen, 3u * 44);
    EXPECT_EQ(p.struStatusBuf.dwBufLen, 12u);

    p.struOutBuf.dwBufLen = 3 * 48 - 1;
    SdkSetLastError(0);
    EXPECT_EQ(BatchCommandLookup(p), -1) << "an output one byte short";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    CfgParam channels = Plain(3248, kDirectionGet);
    channels.dwItemCount = 2;
    std::uint8_t words[8] = {};
    channels.struCondBuf = {words, 4};
    channels.struOutBuf.dwBufLen = 136;
    EXPECT_EQ(BatchCommandLookup(channels), -1) << "a condition shorter than its items";
    channels.struCondBuf.dwBufLen = 8;
    ASSERT_EQ(BatchCommandLookup(channels), 0);
    EXPECT_EQ(channels.struSendProBuf.dwBufLen, 12u);
    EXPECT_EQ(channels.byFreeLength, 1);

    CfgParam all = Plain(3248, kDirectionGet);
    all.dwItemCount = 0xFFFFFFFF;
    ASSERT_EQ(BatchCommandLookup(all), 0) << "sized for 256 items, no product wraps";
    EXPECT_EQ(all.struProBuf.dwBufLen, 256u * 68);
    EXPECT_EQ(all.struSendProBuf.dwBufLen, 256u * 4 + 4);

    EXPECT_EQ(BatchCommandLookup(*[] {
                  static CfgParam set = Plain(3224, kDirectionSet);
                  return &set;
              }()),
              -2)
        << "no per-item set rows yet";
}

TEST(ConfigLookup, RepliesOfAnyContentAndLengthStayInsideExactBuffers) {
    // Each row's converter against random replies of the exact size, one byte less and one more,
    // in heap buffers of exactly the sizes given, so a sanitizer build sees any stray byte.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (const CommandRow& row : CommandRows()) {
        for (const bool firm7 : {false, true}) {
            if (firm7 && row.firm7ConversionId == 0) continue;
            const std::uint32_t deviceSize = firm7 ? row.firm7DeviceSize : row.deviceSize;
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
                    auto sdk = std::make_unique<std::uint8_t[]>(row.sdkSize);
                    ConvertCall call;
                    call.conversionId = firm7 ? row.firm7ConversionId : row.conversionId;
                    call.sdkCommand = row.sdkCommand;
                    call.direction = 1;
                    call.device = std::span(device.get(), length);
                    call.sdk = std::span(sdk.get(), row.sdkSize);
                    const int converted = ConvertConfigStruct(call);
                    if (length < deviceSize) {
                        EXPECT_EQ(converted, 0) << row.sdkCommand;
                    }
                    // And back out of whatever the host now holds, into an exact device buffer.
                    auto out = std::make_unique<std::uint8_t[]>(deviceSize);
                    call.direction = 0;
                    call.device = std::span(out.get(), deviceSize);
                    ConvertConfigStruct(call);
                }
            }
        }
    }
}
