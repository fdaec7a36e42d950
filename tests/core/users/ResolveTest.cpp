// Resolve-server queries in both forms, against the simulated device's resolve answers.
#include "UsersFixture.h"

#include <ResolveServer.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {

simdev::Bytes Le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

std::string HttpReply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::vector<simdev::SimRequest> Of(const simdev::SimDevice& d, simdev::SimRequestKind kind) {
    std::vector<simdev::SimRequest> out;
    for (auto& r : d.Requests())
        if (r.kind == kind) out.push_back(r);
    return out;
}

}  // namespace

TEST_F(UsersTest, TheRawQueryCarriesNameAndSerialAndGivesAddressAndPort) {
    ASSERT_TRUE(Start());
    char address[16];
    std::uint32_t port = 0;
    ASSERT_TRUE(ResolveDeviceAddress("127.0.0.1", device.Port(), "cam1", 4, "SN9", 3, address, &port))
        << SdkGetLastError();
    EXPECT_STREQ(address, "127.0.0.1");
    EXPECT_EQ(port, 8000u);
    const auto sent = Of(device, simdev::SimRequestKind::kResolve);
    ASSERT_EQ(sent.size(), 1u);
    simdev::Bytes expected = Le32(32);
    expected.resize(12, 0);
    expected.push_back(1);
    for (auto& part :
         {Le32(4), simdev::Bytes{'c', 'a', 'm', '1'}, Le32(3), simdev::Bytes{'S', 'N', '9'}, Le32(0)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(sent[0].raw, expected);
}

TEST_F(UsersTest, AnAnswerWithoutAnAddressOrTooShortFailsWith9) {
    ASSERT_TRUE(Start());
    char address[16];
    std::uint32_t port = 0;
    simdev::Bytes noAddress = Le32(19);
    noAddress.resize(19, 0);
    noAddress[8] = 2;
    device.SetResolveReply(noAddress);
    EXPECT_FALSE(ResolveDeviceAddress("127.0.0.1", device.Port(), "cam1", 4, nullptr, 0, address, &port));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
    simdev::Bytes shortReply = Le32(10);
    shortReply.resize(10, 0);
    shortReply[8] = 1;
    device.SetResolveReply(shortReply);
    EXPECT_FALSE(ResolveDeviceAddress("127.0.0.1", device.Port(), "cam1", 4, nullptr, 0, address, &port));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
}

TEST_F(UsersTest, AFailedRawQueryFallsBackToTheHttpFormWithEscapedText) {
    ASSERT_TRUE(Start());
    device.SetResolveReply(Le32(1));  // a length below its own word: the raw query fails
    device.SetHttpReply(HttpReply("<ret>0</ret><ip>10.1.2.3</ip><commport>8123</commport>"));
    char address[16];
    std::uint32_t port = 0;
    ASSERT_TRUE(ResolveDeviceAddress("127.0.0.1", device.Port(), nullptr, 0, "a\"<b>&", 6, address, &port))
        << SdkGetLastError();
    EXPECT_STREQ(address, "10.1.2.3");
    EXPECT_EQ(port, 8123u);
    const auto http = Of(device, simdev::SimRequestKind::kHttp);
    ASSERT_EQ(http.size(), 1u);
    const std::string text(http[0].raw.begin(), http[0].raw.end());
    EXPECT_EQ(text.rfind("POST /deviceService/queryDeviceInfoBySerial.do HTTP/1.1\r\nHost: 127.0.0.1\r\n", 0),
              0u);
    EXPECT_NE(text.find("<request serial =\"a&quot;&lt;b&gt;&amp;\" version=\"1.0\"></request>"),
              std::string::npos);
}

TEST_F(UsersTest, HttpAnswersThatRefuseOrOverrunAreRefused) {
    ASSERT_TRUE(Start());
    device.SetResolveReply(Le32(1));
    struct Case {
        std::string body;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"<ret>1</ret><ip>10.1.2.3</ip><commport>1</commport>", DUZ_AZU_ERR_RESOLVE_REFUSED},
        {"<ret>0</ret><ip>10.1.2.3</ip>", DUZ_AZU_ERR_INVALID_COMMUNICATION},
        {"<ip>10.1.2.3</ip><commport>1</commport>", DUZ_AZU_ERR_INVALID_COMMUNICATION},
        {"<ret>0</ret><ip>100.100.100.1000</ip><commport>1</commport>", DUZ_AZU_ERR_INVALID_COMMUNICATION},
    };
    for (const Case& c : cases) {
        device.SetHttpReply(HttpReply(c.body));
        char address[16] = {};
        std::uint32_t port = 0;
        EXPECT_FALSE(ResolveDeviceAddress("127.0.0.1", device.Port(), "cam", 3, nullptr, 0, address, &port))
            << c.body;
        EXPECT_EQ(SdkGetLastError(), c.error) << c.body;
    }
}

TEST_F(UsersTest, ResolveArgumentsAreChecked) {
    char address[16];
    std::uint32_t port = 0;
    const std::string name33(33, 'n'), serial49(49, 's');
    EXPECT_FALSE(ResolveDeviceAddress("127.0.0.1", 7071, name33.c_str(), 33, nullptr, 0, address, &port));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(ResolveDeviceAddress("127.0.0.1", 7071, nullptr, 0, serial49.c_str(), 49, address, &port));
    EXPECT_FALSE(ResolveDeviceAddress("127.0.0.1", 7071, nullptr, 0, nullptr, 0, address, &port));
    EXPECT_FALSE(ResolveDeviceAddress("127.0.0.1", 7071, "cam", 3, nullptr, 0, nullptr, &port));
    EXPECT_FALSE(ResolveDeviceAddress("", 7071, "cam", 3, nullptr, 0, address, &port));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    char name[33];
    EXPECT_FALSE(ResolveDeviceName("127.0.0.1", 7071, nullptr, name));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(UsersTest, TheNameQueryGivesTheName) {
    ASSERT_TRUE(Start());
    simdev::Bytes reply = Le32(45);
    reply.resize(45, 0);
    reply[8] = 3;
    std::memcpy(reply.data() + 13, "front-door", 10);
    device.SetResolveReply(reply);
    char name[33];
    ASSERT_TRUE(ResolveDeviceName("127.0.0.1", device.Port(), "10.0.0.9", name)) << SdkGetLastError();
    EXPECT_STREQ(name, "front-door");
    const auto sent = Of(device, simdev::SimRequestKind::kResolve);
    ASSERT_EQ(sent.size(), 1u);
    simdev::Bytes expected = Le32(21);
    expected.resize(12, 0);
    expected.push_back(2);
    for (auto& part : {Le32(4), simdev::Bytes{10, 0, 0, 9}})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(sent[0].raw, expected);
    reply[8] = 1;
    device.SetResolveReply(reply);
    EXPECT_FALSE(ResolveDeviceName("127.0.0.1", device.Port(), "10.0.0.9", name));
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_DEVICE_OPERATION));
}
