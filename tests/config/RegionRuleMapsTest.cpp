// The region-rule conditions of 3134 and 5072 through the condition table, with their own
// errors, against hand-written device bytes.
#include <ConfigConvert.h>
#include <GlobalCtrl.h>
#include <ListConvert.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename Host>
std::span<std::uint8_t> SdkOf(std::vector<Host>& v) {
    return {reinterpret_cast<std::uint8_t*>(v.data()), v.size() * sizeof(Host)};
}

TEST(RegionRuleConditions, VersionedAndWordHeadsWithTheirOwnSizeErrors) {
    std::vector<DUZ_AZU_CMD3134_COND> c3134(2);
    for (auto& c : c3134) {
        c = {};
        c.dwSize = sizeof c;
    }
    c3134[1].dwValue4 = 0x01020304;
    c3134[1].byValue8 = 8;
    c3134[1].byValue9 = 9;
    std::memset(c3134[1].byRes10, 0xEE, sizeof c3134[1].byRes10);  // reserved: not sent
    Bytes send(4 + 2 * 72, 0xEE);
    ConfigCall p;
    p.sdkCommand = 3135;
    p.itemCount = 2;
    p.sdk = SdkOf(c3134);
    p.device = send;
    ASSERT_EQ(ConvertCfgCondHostToNet(p), 0);
    Bytes second(72, 0);
    second[1] = 72;
    for (const std::uint8_t b : {1, 2, 3, 4}) second[3 + b] = b;
    second[8] = 8;
    second[9] = 9;
    EXPECT_EQ(Bytes(send.begin(), send.begin() + 8), (Bytes{0, 0, 0, 2, 0, 72, 0, 0}));
    EXPECT_EQ(Bytes(send.begin() + 76, send.end()), second);
    c3134[1].dwSize = 71;
    SdkSetLastError(0);
    EXPECT_EQ(ConvertCfgCondHostToNet(p), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    std::vector<DUZ_AZU_CMD5072_COND> c5072(1);
    c5072[0] = {};
    c5072[0].dwSize = sizeof c5072[0];
    c5072[0].dwValue4 = 0x0A0B0C0D;
    c5072[0].dwValue8 = 0x11;
    c5072[0].byValue12 = 0x12;
    c5072[0].byValue13 = 0x13;
    Bytes send5072(4 + 28, 0xEE);
    ConfigCall q;
    q.sdkCommand = 5072;
    q.itemCount = 0;
    q.sdk = SdkOf(c5072);
    q.device = send5072;
    ASSERT_EQ(ConvertCfgCondHostToNet(q), 0) << "count 0 is one 5072 condition";
    Bytes expected(32, 0);
    const Bytes head{0, 0, 0, 0, 0, 0, 0, 28, 0x0A, 0x0B, 0x0C, 0x0D, 0, 0, 0, 0x11, 0x12, 0x13};
    std::copy(head.begin(), head.end(), expected.begin());
    EXPECT_EQ(send5072, expected);
    c5072[0].dwSize = 24;
    SdkSetLastError(0);
    EXPECT_EQ(ConvertCfgCondHostToNet(q), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION))
        << "5072's wrong condition is 6";
}

}  // namespace
