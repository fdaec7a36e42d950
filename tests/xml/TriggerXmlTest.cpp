// The event trigger through the STD XML dispatcher: notifications into the record's lists with
// the device's numbers turned into the SDK's, the written document, and its refusals.
#include "StdXmlCalls.h"

#include <GlobalCtrl.h>
#include <StdRequestLine.h>
#include <gtest/gtest.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using stdxml::Body;
using stdxml::Get;
using stdxml::kFourPlusEight;
using stdxml::Put;

constexpr DWORD kEnd = DUZ_AZU_TRIGGER_LIST_END;

std::string Notification(const std::string& method, const std::string& inner = "") {
    return "<EventTriggerNotification><id>x</id><notificationMethod>" + method + "</notificationMethod>" +
           inner + "</EventTriggerNotification>";
}

std::string Trigger(const std::string& notifications, const std::string& head = "") {
    return "<EventTrigger version=\"2.0\"><id>blackList-1</id><eventType>blackList</eventType>"
           "<videoInputChannelID>1</videoInputChannelID>" +
           head + "<EventTriggerNotificationList>" + notifications +
           "</EventTriggerNotificationList></EventTrigger>";
}

std::unique_ptr<DUZ_AZU_EVENT_TRIGGER> Read(const std::string& reply) {
    auto t = std::make_unique<DUZ_AZU_EVENT_TRIGGER>();
    std::memset(t.get(), 0x11, sizeof *t);
    EXPECT_EQ(Get(3507, reply, t.get(), sizeof *t), kStdXmlConverted);
    return t;
}

std::unique_ptr<DUZ_AZU_EVENT_TRIGGER> Empty() {
    auto t = std::make_unique<DUZ_AZU_EVENT_TRIGGER>();
    std::memset(t.get(), 0, sizeof *t);
    t->dwSize = sizeof *t;
    std::memset(t->dwAlarmOut, 0xFF, sizeof t->dwAlarmOut);
    std::memset(t->dwRecordChannel, 0xFF, sizeof t->dwRecordChannel);
    std::memset(t->struPreset, 0xFF, sizeof t->struPreset);
    std::memset(t->struPatrol, 0xFF, sizeof t->struPatrol);
    std::memset(t->struPattern, 0xFF, sizeof t->struPattern);
    return t;
}

std::string Ptz(int channel, const char* action, int number) {
    return "<ptzAction><ptzChannelID>" + std::to_string(channel) + "</ptzChannelID><actionName>" + action +
           "</actionName><actionNum>" + std::to_string(number) + "</actionNum></ptzAction>";
}

TEST(TriggerXml, NotificationsFillTheListsInSdkNumbers) {
    const auto t = Read(Trigger(
        Notification("beep") + Notification("IO", "<outputIOPortID>2</outputIOPortID>") +
            Notification("IO", "<outputIOPortID>99</outputIOPortID>") +  // no such output: passed over
            Notification("IO", "<dynOutputIOPortID>3</dynOutputIOPortID>") +
            Notification("record", "<videoInputID>2</videoInputID>") +
            Notification("record", "<dynVideoInputID>5</dynVideoInputID>") +  // device 5: SDK 33
            Notification("ptz", Ptz(6, "patrol", 3)) + Notification("ptz", Ptz(1, "spin", 9)) +
            Notification("cloud") + Notification("smoke") +
            "<EventTriggerNotification><id>beep</id></EventTriggerNotification>",
        "<direction>forward</direction>"));
    EXPECT_EQ(t->dwSize, 31180u);
    EXPECT_EQ(t->dwHandleType, DUZ_AZU_TRIGGER_BEEP | DUZ_AZU_TRIGGER_ALARM_OUTPUT)
        << "cloud is written only";
    EXPECT_EQ(t->dwRes, kEnd);
    EXPECT_EQ(t->dwAlarmOut[0], 1u);
    EXPECT_EQ(t->dwAlarmOut[1], 2u) << "the list goes on past an unknown output";
    EXPECT_EQ(t->dwAlarmOut[2], kEnd);
    EXPECT_EQ(t->dwAlarmOut[DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS - 1], kEnd);
    EXPECT_EQ(t->dwRecordChannel[0], 2u);
    EXPECT_EQ(t->dwRecordChannel[1], 33u);
    EXPECT_EQ(t->dwRecordChannel[2], kEnd);
    EXPECT_EQ(t->struPatrol[0].dwChannel, 34u);
    EXPECT_EQ(t->struPatrol[0].dwNumber, 3u);
    EXPECT_EQ(t->struPatrol[1].dwChannel, kEnd);
    EXPECT_EQ(t->struPreset[0].dwChannel, kEnd);
    EXPECT_EQ(t->struPattern[0].dwChannel, kEnd);
    EXPECT_EQ(t->byDirection, 2);
    for (std::uint8_t b : t->byRes1) ASSERT_EQ(b, 0);
    for (std::uint8_t b : t->byRes2) ASSERT_EQ(b, 0);
}

TEST(TriggerXml, ListsStopAtTheirCapacity) {
    std::string many;
    for (int i = 0; i < DUZ_AZU_TRIGGER_MAX_CHANNELS + 3; ++i)
        many += Notification("ptz", Ptz(1, "preset", i));
    const auto t = Read(Trigger(many));
    EXPECT_EQ(t->struPreset[DUZ_AZU_TRIGGER_MAX_CHANNELS - 1].dwNumber, DUZ_AZU_TRIGGER_MAX_CHANNELS - 1u);
    EXPECT_EQ(t->struPatrol[0].dwChannel, kEnd) << "nothing spills into the next list";
}

TEST(TriggerXml, WritesEachKindInItsOrder) {
    auto t = Empty();
    t->dwHandleType = DUZ_AZU_TRIGGER_CLOUD | DUZ_AZU_TRIGGER_ALARM_OUTPUT | DUZ_AZU_TRIGGER_MONITOR_ALARM;
    t->dwAlarmOut[0] = 0;
    t->dwRecordChannel[0] = 0;  // passed over
    t->dwRecordChannel[1] = 1;
    t->dwRecordChannel[2] = 34;
    t->struPattern[0] = {33, 7};
    t->byDirection = 2;
    const std::int32_t channel = 34;
    Body body;
    ASSERT_EQ(Put(3508, t.get(), sizeof *t, &channel, sizeof channel, body), kStdXmlConverted);
    EXPECT_EQ(body.Str(),
              "<EventTrigger version=\"2.0\">\n"
              "    <id>regionEntrance-6</id>\n"
              "    <eventType>regionEntrance</eventType>\n"
              "    <dynVideoInputChannelID>6</dynVideoInputChannelID>\n"
              "    <EventTriggerNotificationList>\n"
              "        <EventTriggerNotification>\n"
              "            <id>record-1</id>\n"
              "            <notificationMethod>record</notificationMethod>\n"
              "            <videoInputID>1</videoInputID>\n"
              "        </EventTriggerNotification>\n"
              "        <EventTriggerNotification>\n"
              "            <id>record-6</id>\n"
              "            <notificationMethod>record</notificationMethod>\n"
              "            <dynVideoInputID>6</dynVideoInputID>\n"
              "        </EventTriggerNotification>\n"
              "        <EventTriggerNotification>\n"
              "            <id>ptz5-pattern7</id>\n"
              "            <notificationMethod>ptz</notificationMethod>\n"
              "            <ptzAction>\n"
              "                <ptzChannelID>5</ptzChannelID>\n"
              "                <actionName>pattern</actionName>\n"
              "                <actionNum>7</actionNum>\n"
              "            </ptzAction>\n"
              "        </EventTriggerNotification>\n"
              "        <EventTriggerNotification>\n"
              "            <id>monitorAlarm</id>\n"
              "            <notificationMethod>monitorAlarm</notificationMethod>\n"
              "        </EventTriggerNotification>\n"
              "        <EventTriggerNotification>\n"
              "            <id>IO-1</id>\n"
              "            <notificationMethod>IO</notificationMethod>\n"
              "            <outputIOPortID>1</outputIOPortID>\n"
              "        </EventTriggerNotification>\n"
              "        <EventTriggerNotification>\n"
              "            <id>cloud</id>\n"
              "            <notificationMethod>cloud</notificationMethod>\n"
              "        </EventTriggerNotification>\n"
              "    </EventTriggerNotificationList>\n"
              "</EventTrigger>\n");
    EXPECT_NE(stdxml::XmlLint(body.Str()), 1);

    // A get of what was set keeps the lists and every method but "cloud", which is written only.
    const auto back = Read(body.Str());
    EXPECT_EQ(back->dwHandleType, t->dwHandleType & ~DUZ_AZU_TRIGGER_CLOUD);
    EXPECT_EQ(back->dwRecordChannel[0], 1u);
    EXPECT_EQ(back->dwRecordChannel[1], 34u);
    EXPECT_EQ(back->struPattern[0].dwChannel, 33u);
}

TEST(TriggerXml, DirectionOnlyForListsAndUnknownOutputsAreRefused) {
    auto t = Empty();
    t->byDirection = 2;
    const std::int32_t channel = 1;
    Body black;
    ASSERT_EQ(Put(6627, t.get(), sizeof *t, &channel, sizeof channel, black), kStdXmlConverted);
    EXPECT_NE(black.Str().find(
                  "    <videoInputChannelID>1</videoInputChannelID>\n    <direction>forward</direction>\n"
                  "    <EventTriggerNotificationList />\n"),
              std::string::npos)
        << black.Str();

    t->dwHandleType = DUZ_AZU_TRIGGER_ALARM_OUTPUT;
    t->dwAlarmOut[0] = 3;
    t->dwAlarmOut[1] = 16;  // the device has outputs 0..15: port -1 would go out
    Body refused;
    EXPECT_EQ(Put(6627, t.get(), sizeof *t, &channel, sizeof channel, refused), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(refused.text, nullptr);

    t->dwSize = 31179;
    EXPECT_EQ(Put(6627, t.get(), sizeof *t, &channel, sizeof channel, refused), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(Get(6626, "<EventTrigger><id>", t.get(), sizeof *t), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);
}

TEST(TriggerXml, TheThermometryTriggerTakesItsPresetAndChannelFromTheLongCondition) {
    std::uint8_t cond[268] = {};
    const std::int32_t channel = 33;
    std::memcpy(cond + 4, &channel, 4);
    StdRequestLine line;
    ASSERT_EQ(BuildSTDRequestLine(3632, StdMethod::Get, cond, sizeof cond, &kFourPlusEight, line),
              kStdLineBuilt);
    EXPECT_EQ(std::string(line.szRequestLine), "GET /TELOS/Event/triggers/thermometry-5\r\n");
    const std::int32_t preset = 3;
    std::memcpy(cond + 8, &preset, 4);
    ASSERT_EQ(BuildSTDRequestLine(3633, StdMethod::Put, cond, sizeof cond, &kFourPlusEight, line),
              kStdLineBuilt);
    EXPECT_EQ(std::string(line.szRequestLine), "PUT /TELOS/Event/triggers/thermometry-5/preset/3\r\n");
    EXPECT_EQ(BuildSTDRequestLine(3632, StdMethod::Get, cond, 267, &kFourPlusEight, line), kStdLineRefused);

    auto t = Empty();
    Body body;
    ASSERT_EQ(Put(3633, t.get(), sizeof *t, cond, sizeof cond, body), kStdXmlConverted);
    EXPECT_NE(body.Str().find("<id>thermometry-5</id>"), std::string::npos) << body.Str();
    EXPECT_NE(body.Str().find("<dynVideoInputChannelID>5</dynVideoInputChannelID>"), std::string::npos);
}

TEST(TriggerXml, NoNumberingNoConversion) {
    auto t = Empty();
    StdXmlExchange x{};
    const std::string reply = Trigger(Notification("beep"));
    x.stdCommand = 3507;
    x.exportMethod = StdMethod::Get;
    x.reply = reply.data();
    x.replyLength = static_cast<std::uint32_t>(reply.size());
    x.out = t.get();
    x.outSize = sizeof *t;
    EXPECT_EQ(ConvertSTDXmlByCommand(x), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

}  // namespace
