// The XML configuration road through the exports against the simulated device: the request
// line and body as the device receives them, and the reply's way into the caller's buffers.
#include "ConfigFixture.h"

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using simdev::Bytes;

constexpr std::uint32_t kCmdStdGet = 0x117000;
constexpr std::uint32_t kCmdStdPut = 0x117001;

std::string Text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

class StdConfigRoadTest : public ConfigFixture {
protected:
    void AnswerXml(std::uint32_t command, const std::string& xml) {
        Answer(command, simdev::StdReplyBody(xml));
    }

    // The get of a region-entrance rule for channel into rule.
    static DUZ_AZU_STD_CONFIG RuleGet(DWORD& channel, DUZ_AZU_CROSS_RULE& rule) {
        DUZ_AZU_STD_CONFIG param{};
        param.lpCondBuffer = &channel;
        param.dwCondSize = sizeof channel;
        param.lpOutBuffer = &rule;
        param.dwOutSize = sizeof rule;
        return param;
    }

    DUZ_AZU_XML_CONFIG_INPUT Input(const char* url) {
        DUZ_AZU_XML_CONFIG_INPUT in{};
        in.dwSize = sizeof in;
        in.lpRequestUrl = url;
        in.dwRequestUrlLen = static_cast<DWORD>(std::strlen(url));
        return in;
    }
};

const char* const kRule =
    "<RegionEntrance version=\"2.0\"><id>1</id><enabled>true</enabled>"
    "<normalizedScreenSize><normalizedScreenWidth>1000</normalizedScreenWidth>"
    "<normalizedScreenHeight>1000</normalizedScreenHeight></normalizedScreenSize>"
    "<RegionEntranceRegionList><RegionEntranceRegion><id>2</id><sensitivityLevel>50</sensitivityLevel>"
    "<RegionCoordinatesList><RegionCoordinates><positionX>250</positionX><positionY>1000</positionY>"
    "</RegionCoordinates></RegionCoordinatesList><detectionTarget>human</detectionTarget>"
    "</RegionEntranceRegion></RegionEntranceRegionList></RegionEntrance>";

}  // namespace

TEST_F(StdConfigRoadTest, AGetSendsTheLineAndFillsTheRuleWhateverTheLocale) {
    // A comma-decimal locale and a foreign zone must not touch numbers or the rule.
    const char* oldLocale = std::setlocale(LC_ALL, nullptr);
    const std::string saved = oldLocale ? oldLocale : "C";
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    AnswerXml(kCmdStdGet, kRule);
    DWORD channel = 1;
    DUZ_AZU_CROSS_RULE rule;
    DUZ_AZU_STD_CONFIG param = RuleGet(channel, rule);
    const BOOL ok = DUZ_AZU_GetSTDConfig(user, 3503, &param);
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(ok) << DUZ_AZU_GetLastError() << (comma ? " (comma locale)" : "");
    EXPECT_EQ(rule.dwSize, sizeof rule);
    EXPECT_EQ(rule.byEnabled, 1);
    EXPECT_EQ(rule.struRegion[1].bySensitivity, 50);
    EXPECT_EQ(rule.struRegion[1].byDetectionTarget, DUZ_AZU_DETECTION_TARGET_HUMAN);
    ASSERT_EQ(rule.struRegion[1].struRegion.dwPointNum, 1u);
    EXPECT_FLOAT_EQ(rule.struRegion[1].struRegion.struPos[0].fX, 0.25f);
    EXPECT_FLOAT_EQ(rule.struRegion[1].struRegion.struPos[0].fY, 0.0f);
    const auto sent = RequestsOf(kCmdStdGet);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Text(sent[0].stdRequest), "GET /TELOS/Smart/regionEntrance/1\r\n");

    param.lpOutBuffer = &rule;
    EXPECT_FALSE(DUZ_AZU_GetSTDConfig(user, 3504, &param)) << "a set command on the get export";
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_GetSTDConfig(user, 9999, &param));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(RequestsOf(kCmdStdGet).size(), 1u) << "refused before anything is sent";
}

TEST_F(StdConfigRoadTest, ASetSendsTheBodyAndKeepsTheStatusThatDidNotFit) {
    AnswerXml(kCmdStdPut, "<ResponseStatus version=\"2.0\"><statusCode>1</statusCode></ResponseStatus>");
    DUZ_AZU_CROSS_RULE rule{};
    rule.dwSize = sizeof rule;
    rule.byEnabled = 1;
    DWORD channel = 2;
    char status[8];
    DUZ_AZU_STD_CONFIG param{};
    param.lpCondBuffer = &channel;
    param.dwCondSize = sizeof channel;
    param.lpInBuffer = &rule;
    param.dwInSize = sizeof rule;
    param.lpStatusBuffer = status;
    param.dwStatusSize = sizeof status;
    EXPECT_TRUE(DUZ_AZU_SetSTDConfig(user, 3504, &param));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    const auto sent = RequestsOf(kCmdStdPut);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Text(sent[0].stdRequest), "PUT /TELOS/Smart/regionEntrance/2\r\n");
    const std::string body = Text(sent[0].stdInput);
    EXPECT_EQ(body.rfind("<RegionEntrance version=\"2.0\">", 0), 0u) << body;
    EXPECT_NE(body.find("<enabled>true</enabled>"), std::string::npos) << body;

    rule.dwSize = sizeof rule - 1;
    EXPECT_FALSE(DUZ_AZU_SetSTDConfig(user, 3504, &param));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(StdConfigRoadTest, APassThroughRequestEndsItsLineAndCopiesByLength) {
    const std::string xml = "<Thing><a>1</a></Thing>";
    AnswerXml(kCmdStdGet, xml);
    DUZ_AZU_XML_CONFIG_INPUT in = Input("GET /TELOS/System/thing");
    std::string out(xml.size(), '\0');
    DUZ_AZU_XML_CONFIG_OUTPUT result{};
    result.dwSize = sizeof result;
    result.lpOutBuffer = out.data();
    result.dwOutBufferSize = static_cast<DWORD>(out.size());
    ASSERT_TRUE(DUZ_AZU_STDXMLConfig(user, &in, &result)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(out, xml) << "exactly as long as the buffer, no terminator";
    EXPECT_EQ(result.dwReturnedXMLSize, xml.size());
    EXPECT_EQ(Text(RequestsOf(kCmdStdGet).at(0).stdRequest), "GET /TELOS/System/thing\r\n");

    result.dwOutBufferSize -= 1;
    result.dwReturnedXMLSize = 0;
    EXPECT_FALSE(DUZ_AZU_STDXMLConfig(user, &in, &result));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(result.dwReturnedXMLSize, xml.size());

    DUZ_AZU_XML_CONFIG_INPUT both = Input("PUT /a GET /b\r\n");
    result.dwOutBufferSize += 1;
    ASSERT_TRUE(DUZ_AZU_STDXMLConfig(user, &both, &result));
    EXPECT_EQ(Text(RequestsOf(kCmdStdGet).back().stdRequest), "PUT /a GET /b\r\n")
        << "GET wins; sent unchanged";
}

TEST_F(StdConfigRoadTest, PassThroughRefusalsAndStatusDocuments) {
    DUZ_AZU_XML_CONFIG_INPUT in = Input("PUT /TELOS/System/thing");
    DUZ_AZU_XML_CONFIG_OUTPUT out{};
    out.dwSize = sizeof out;
    in.dwSize = sizeof in - 1;
    EXPECT_FALSE(DUZ_AZU_STDXMLConfig(user, &in, &out));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    in.dwSize = sizeof in;
    DUZ_AZU_XML_CONFIG_INPUT noMethod = Input("FETCH /x");
    EXPECT_FALSE(DUZ_AZU_STDXMLConfig(user, &noMethod, &out));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    std::string big(32769, 'x');
    DUZ_AZU_XML_CONFIG_INPUT tooBig = Input("PUT /x");
    tooBig.lpInBuffer = big.data();
    tooBig.dwInBufferSize = static_cast<DWORD>(big.size());
    EXPECT_FALSE(DUZ_AZU_STDXMLConfig(user, &tooBig, &out));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    EXPECT_EQ(CommandsSent(), 0u);

    AnswerXml(kCmdStdPut, "<ResponseStatus><statusCode>1</statusCode></ResponseStatus>");
    out.dwReturnedXMLSize = 77;
    EXPECT_TRUE(DUZ_AZU_STDXMLConfig(user, &in, &out)) << "no status buffer: nothing copied";
    EXPECT_EQ(out.dwReturnedXMLSize, 77u);

    Answer(kCmdStdPut, Bytes{0, 0, 0, 1});
    EXPECT_FALSE(DUZ_AZU_STDXMLConfig(user, &in, &out)) << "a reply shorter than its head";
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(StdConfigRoadTest, AnAbilityDocumentComesBackAsItStands) {
    const std::string xml = "<SmartCap><isSupportRegionEntrance>true</isSupportRegionEntrance></SmartCap>";
    AnswerXml(kCmdStdGet, xml);
    std::string out(xml.size() + 4, 'x');
    DUZ_AZU_STD_ABILITY param{};
    param.lpOutBuffer = out.data();
    param.dwOutSize = static_cast<DWORD>(out.size());
    ASSERT_TRUE(DUZ_AZU_GetSTDAbility(user, 3500, &param)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(param.dwRetSize, xml.size());
    EXPECT_EQ(out.substr(0, xml.size()), xml);
    EXPECT_EQ(Text(RequestsOf(kCmdStdGet).at(0).stdRequest), "GET /TELOS/Smart/capabilities\r\n");

    DWORD channel = 2;
    param.lpCondBuffer = &channel;
    param.dwCondSize = sizeof channel;
    param.dwOutSize = static_cast<DWORD>(xml.size() - 1);
    EXPECT_FALSE(DUZ_AZU_GetSTDAbility(user, 3511, &param));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(param.dwRetSize, xml.size());
    EXPECT_EQ(Text(RequestsOf(kCmdStdGet).at(1).stdRequest),
              "GET /TELOS/Smart/regionExiting/2/capabilities\r\n");
    EXPECT_FALSE(DUZ_AZU_GetSTDAbility(user, 3504, &param)) << "a PUT line on a get export";
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

// A device whose device information (byte 99, bit 0) says it has no XML interface: every XML
// export is refused before anything is sent.
TEST_F(StdConfigRoadTest, ADeviceWithoutTheXmlInterfaceIsNeverAsked) {
    LoginAgain([](simdev::SimLogin& l) {
        l.infoBody.assign(256, 0);
        l.infoBody[79] = 0x01;  // device-information byte 99
    });
    AnswerXml(kCmdStdGet, kRule);
    DWORD channel = 1;
    DUZ_AZU_CROSS_RULE rule;
    DUZ_AZU_STD_CONFIG param = RuleGet(channel, rule);
    EXPECT_FALSE(DUZ_AZU_GetSTDConfig(user, 3503, &param));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    DUZ_AZU_XML_CONFIG_INPUT in = Input("GET /TELOS/System/thing");
    char out[64];
    DUZ_AZU_XML_CONFIG_OUTPUT result{};
    result.dwSize = sizeof result;
    result.lpOutBuffer = out;
    result.dwOutBufferSize = sizeof out;
    EXPECT_FALSE(DUZ_AZU_STDXMLConfig(user, &in, &result));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdStdGet).empty());
}

// A reply that announces almost 4 GB and then stays silent fails at once with 6, not when the
// command's wait (10 s for 3503) runs out.
TEST_F(StdConfigRoadTest, AReplyLongerThanTheLimitFailsAtOnce) {
    simdev::SimScript lie;
    lie.raw = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    device.SetScript(kCmdStdGet, lie);
    DWORD channel = 1;
    DUZ_AZU_CROSS_RULE rule;
    DUZ_AZU_STD_CONFIG param = RuleGet(channel, rule);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DUZ_AZU_GetSTDConfig(user, 3503, &param));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(RequestsOf(kCmdStdGet).size(), 1u);
}
