// The 3G modem exports against the simulated device: dial parameters and message lists written
// by hand.
#include "ControlFixture.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace controltest;
using ModemApiTest = LoggedInTest;

// The device's 292 bytes: length, version, a few fields and the first address.
Bytes DialWire(std::uint16_t length, std::uint8_t version) {
    Bytes w(292, 0);
    w[0] = static_cast<std::uint8_t>(length >> 8);
    w[1] = static_cast<std::uint8_t>(length);
    w[2] = version;
    w[4] = 4;
    w[7] = 7;
    std::memcpy(w.data() + 8, "0123456789", 10);
    w[18] = 0x12;
    w[19] = 0x34;
    std::memcpy(w.data() + 20, "apn.example", 11);
    const std::uint8_t address[4] = {192, 168, 1, 20};  // network order
    std::memcpy(w.data() + 148, address, 4);
    w[196] = 0xAB;
    w[197] = 0xCD;
    w[226] = 0x00;
    w[227] = 0x09;
    w[291] = 0x5E;
    return w;
}

TEST_F(ModemApiTest, DialParametersBothWays) {
    Reply(0x111302, DialWire(292, 1));
    DUZ_AZU_DIAL_COND cond{3, 9, {}};
    DUZ_AZU_DIAL_PARAM param;
    std::memset(&param, 0x77, sizeof param);
    ASSERT_TRUE(DUZ_AZU_GetDialParam(user, &cond, &param)) << Error();
    EXPECT_EQ(Last().command, 0x111302u);
    EXPECT_EQ(Last().body, (Bytes{3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(param.dwSize, 532u);
    EXPECT_EQ(param.byValue4, 4);
    EXPECT_EQ(param.byValue7, 7);
    EXPECT_EQ(0, std::memcmp(param.byBytes8, "0123456789", 10));
    EXPECT_EQ(param.wValue18, 0x1234);
    EXPECT_STREQ(reinterpret_cast<const char*>(param.byBytes20), "apn.example");
    EXPECT_STREQ(param.struAddress148.sIpV4, "192.168.1.20");
    EXPECT_EQ(param.wValue196, 0xABCD);
    EXPECT_EQ(param.wValue226, 9);
    EXPECT_EQ(param.byBytes268[23], 0x5E);

    // Back to the device: the condition's two bytes, then the same 292 bytes with bit 0 set.
    ASSERT_TRUE(DUZ_AZU_SetDialParam(user, &cond, &param)) << Error();
    EXPECT_EQ(Last().command, 0x111303u);
    Bytes expected{3, 9, 0, 0, 0, 0, 0, 0};
    const Bytes wire = DialWire(292, 1);
    expected.insert(expected.end(), wire.begin(), wire.end());
    EXPECT_EQ(Last().body, expected);

    param.dwSize = 531;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDialParam(user, &cond, &param));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(Last().command, 0u);

    // The length is checked only in the versioned form.
    Reply(0x111302, DialWire(200, 1));
    EXPECT_FALSE(DUZ_AZU_GetDialParam(user, &cond, &param));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    Reply(0x111302, DialWire(200, 0));
    EXPECT_TRUE(DUZ_AZU_GetDialParam(user, &cond, &param)) << Error();
    EXPECT_FALSE(DUZ_AZU_GetDialParam(user, nullptr, &param));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

// The condition's reserved bytes never travel; a reply a byte short is refused, one longer is
// read for its first 292 bytes; every null pointer is refused before anything goes.
TEST_F(ModemApiTest, DialConditionAndReplyLengths) {
    DUZ_AZU_DIAL_COND cond{0x81, 0x42, {1, 2, 3, 4, 5, 6}};
    DUZ_AZU_DIAL_PARAM param{};
    Bytes longer = DialWire(292, 1);
    longer.push_back(0xEE);
    Reply(0x111302, longer);
    ASSERT_TRUE(DUZ_AZU_GetDialParam(user, &cond, &param)) << Error();
    EXPECT_EQ(Last().body, (Bytes{0x81, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(param.byBytes268[23], 0x5E);
    ASSERT_TRUE(DUZ_AZU_SetDialParam(user, &cond, &param)) << Error();
    const Bytes sent = Last().body;
    ASSERT_EQ(sent.size(), 8u + 292u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 8), (Bytes{0x81, 0x42, 0, 0, 0, 0, 0, 0}));

    Bytes shorter = DialWire(292, 1);
    shorter.pop_back();
    Reply(0x111302, shorter);
    std::memset(&param, 0x77, sizeof param);
    EXPECT_FALSE(DUZ_AZU_GetDialParam(user, &cond, &param));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    device.ClearRequests();
    const std::function<BOOL()> nulls[] = {
        [&] { return DUZ_AZU_GetDialParam(user, &cond, nullptr); },
        [&] { return DUZ_AZU_SetDialParam(user, &cond, nullptr); },
        [&] { return DUZ_AZU_SetDialParam(user, nullptr, &param); },
    };
    for (const auto& call : nulls) {
        EXPECT_FALSE(call());
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    EXPECT_EQ(Last().command, 0u);
}

Bytes SmsList(std::uint32_t count, std::size_t records) {
    Bytes b = Be32({0xFFFFFFFF, count, 0, 0});
    for (std::size_t i = 0; i < records; ++i) {
        Bytes r = Be32({static_cast<std::uint32_t>(0x01000000 + i)});
        for (int k = 0; k < 8; ++k) r.push_back(static_cast<std::uint8_t>(0xA0 + k));
        r.push_back(0x12);
        r.push_back(static_cast<std::uint8_t>(i));
        for (int k = 0; k < 6; ++k) r.push_back(static_cast<std::uint8_t>(0xB0 + k));
        b.insert(b.end(), r.begin(), r.end());
    }
    return b;
}

TEST_F(ModemApiTest, MessageListCountsAndBuffers) {
    DUZ_AZU_SMS_TIME from{2024, 1, 2, 3, 4, 5, 0x99};
    DUZ_AZU_SMS_TIME to{2024, 12, 31, 23, 59, 58, 0x99};
    std::vector<unsigned char> records(60, 0xEE);
    DUZ_AZU_SMS_LIST list{};
    list.pRecordBuffer = records.data();
    list.dwRecordBufferSize = 40;  // exactly two records
    Reply(0x111307, SmsList(2, 2));
    ASSERT_TRUE(DUZ_AZU_GetSmsListInfo(user, &from, &to, &list)) << Error();
    EXPECT_EQ(Last().body, (Bytes{0x07, 0xE8, 1, 2, 3, 4, 5, 0, 0x07, 0xE8, 12, 31, 23, 59, 58, 0}));
    EXPECT_EQ(list.dwSize, sizeof(DUZ_AZU_SMS_LIST));
    EXPECT_EQ(list.dwCount, 2u);
    DUZ_AZU_SMS_RECORD second;
    std::memcpy(&second, records.data() + 20, sizeof second);
    EXPECT_EQ(second.dwValue0, 0x01000001u);
    EXPECT_EQ(second.byBytes4[7], 0xA7);
    EXPECT_EQ(second.wValue12, 0x1201);
    EXPECT_EQ(second.byBytes14[5], 0xB5);
    EXPECT_EQ(records[40], 0xEE);

    // One byte short: the count alone, FALSE with error 0.
    std::fill(records.begin(), records.end(), 0xEE);
    list.dwRecordBufferSize = 39;
    EXPECT_FALSE(DUZ_AZU_GetSmsListInfo(user, &from, &to, &list));
    EXPECT_EQ(Error(), 0u);
    EXPECT_EQ(list.dwCount, 2u);
    EXPECT_EQ(records[0], 0xEE);

    // A count the reply does not carry, also one whose size wraps in 32 bits: 6.
    for (const Bytes& reply : {SmsList(3, 2), SmsList(0x0CCCCCCD, 2)}) {
        Reply(0x111307, reply);
        list.dwRecordBufferSize = 60;
        EXPECT_FALSE(DUZ_AZU_GetSmsListInfo(user, &from, &to, &list));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    }
    Reply(0x111307, SmsList(0, 0));
    list.dwRecordBufferSize = 1;
    EXPECT_TRUE(DUZ_AZU_GetSmsListInfo(user, &from, &to, &list)) << Error();
    EXPECT_EQ(list.dwCount, 0u);
    list.pRecordBuffer = nullptr;
    EXPECT_FALSE(DUZ_AZU_GetSmsListInfo(user, &from, &to, &list));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(ModemApiTest, MessageContentBothWays) {
    Bytes reply = Be32({176});
    for (int i = 0; i < 172; ++i) reply.push_back(static_cast<std::uint8_t>(i + 1));
    Reply(0x111309, reply);
    DUZ_AZU_SMS_CONTENT content;
    ASSERT_TRUE(DUZ_AZU_GetSmsContent(user, 5, &content)) << Error();
    EXPECT_EQ(Last().body, Be32({5}));
    EXPECT_EQ(Bytes(content.byBytes, content.byBytes + 172), Bytes(reply.begin() + 4, reply.end()));
    ASSERT_TRUE(DUZ_AZU_SendSms(user, &content)) << Error();
    EXPECT_EQ(Last().command, 0x111308u);
    EXPECT_EQ(Last().body, Bytes(content.byBytes, content.byBytes + 172));
    EXPECT_FALSE(DUZ_AZU_SendSms(user, nullptr));
    EXPECT_FALSE(DUZ_AZU_GetSmsContent(user, 1, nullptr));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

// The content is what follows the device's word, cut to 172 bytes, the rest zero.
TEST_F(ModemApiTest, MessageContentOfAnyLength) {
    struct Case {
        Bytes reply;
        Bytes content;  // its first bytes; the rest of the 172 are zero
    };
    Bytes full = Be32({0});
    for (int i = 0; i < 180; ++i) full.push_back(static_cast<std::uint8_t>(i + 1));
    const Case cases[] = {
        {{}, {}},
        {{9, 9, 9}, {}},
        {{9, 9, 9, 9, 0xA1, 0xA2}, {0xA1, 0xA2}},
        {full, Bytes(full.begin() + 4, full.begin() + 176)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.size());
        Reply(0x111309, c.reply);
        DUZ_AZU_SMS_CONTENT content;
        std::memset(&content, 0x77, sizeof content);
        ASSERT_TRUE(DUZ_AZU_GetSmsContent(user, 1, &content)) << Error();
        Bytes expected = c.content;
        expected.resize(172, 0);
        EXPECT_EQ(Bytes(content.byBytes, content.byBytes + 172), expected);
    }
}

}  // namespace
