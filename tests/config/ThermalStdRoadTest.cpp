// The thermal, region-clip, schedule and trigger STD commands through the exports against the simulated
// device: each sends its exact line, a get fills its record from a hand-written reply, a set sends its
// document, and the capability and raw schedule lines come back as they stand.
#include "ConfigFixture.h"

#include <clocale>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kCmdStdGet = 0x117000;
constexpr std::uint32_t kCmdStdPut = 0x117001;

std::string Text(const simdev::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// A condition of the given size with the channel at 0 (4 bytes) or 4, and a second value at 8.
std::vector<std::uint8_t> Cond(std::uint32_t size, std::int32_t channel, std::int32_t second = 0) {
    std::vector<std::uint8_t> c(size < 12 ? 12 : size, 0);
    std::memcpy(c.data() + (size == 4 ? 0 : 4), &channel, sizeof channel);
    std::memcpy(c.data() + 8, &second, sizeof second);
    c.resize(size);
    return c;
}

const char* const kScheduleReply =
    "<Schedule><TimeBlockList><TimeBlock><dayOfWeek>1</dayOfWeek><TimeRange><beginTime>01:00</beginTime>"
    "<endTime>02:00</endTime></TimeRange></TimeBlock></TimeBlockList></Schedule>";

const char* const kTriggerReply =
    "<EventTrigger><EventTriggerNotificationList><EventTriggerNotification><id>beep</id>"
    "<notificationMethod>beep</notificationMethod></EventTriggerNotification></EventTriggerNotificationList>"
    "</EventTrigger>";

class ThermalStdRoadTest : public ConfigFixture {
protected:
    void AnswerXml(std::uint32_t command, const std::string& xml) {
        Answer(command, simdev::StdReplyBody(xml));
    }
    std::string LastLine(std::uint32_t command) {
        const auto sent = RequestsOf(command);
        return sent.empty() ? std::string() : Text(sent.back().stdRequest);
    }
};

}  // namespace

TEST_F(ThermalStdRoadTest, EveryGetSendsItsLineAndFillsItsRecord) {
    const struct {
        std::uint32_t command;
        std::uint32_t condSize;
        std::int32_t second;
        const char* reply;
        std::uint32_t recordSize;
        const char* line;
    } cases[] = {
        {3575, 20, 0, "<RegionClip><enabled>true</enabled></RegionClip>", 748,
         "GET /TELOS/Streaming/channels/101/regionClip\r\n"},
        {3621, 4, 0, "<ThermometryBasicParam><enabled>true</enabled></ThermometryBasicParam>", 136,
         "GET /TELOS/Thermal/channels/1/thermometry/basicParam\r\n"},
        {3624, 72, 2,
         "<ThermometryScene><ThermometryRegionList><ThermometryRegion><enabled>true</enabled>"
         "</ThermometryRegion></ThermometryRegionList></ThermometryScene>",
         8168, "GET /TELOS/Thermal/channels/1/thermometry/2\r\n"},
        {3627, 72, 2,
         "<ThermometryAlarmRule><ThermometryAlarmModeList><ThermometryAlarmMode><enabled>true</enabled>"
         "</ThermometryAlarmMode></ThermometryAlarmModeList></ThermometryAlarmRule>",
         4612, "GET /TELOS/Thermal/channels/1/thermometry/2/alarmRules\r\n"},
        {6717, 4, 0, "<ManualThermBasic><distance>9</distance></ManualThermBasic>", 76,
         "GET /TELOS/Thermal/manualThermBasic/channels/1\r\n"},
        {3636, 4, 0, "<FireDetection><enabled>true</enabled></FireDetection>", 136,
         "GET /TELOS/Thermal/channels/1/fireDetection\r\n"},
        {6712, 4, 0, "<ThermIntell><intellType>shipsDetection</intellType></ThermIntell>", 132,
         "GET /TELOS/Thermal/channels/1/thermIntell\r\n"},
        {6724, 4, 0, "<FireShieldMask><enabled>true</enabled></FireShieldMask>", 4104,
         "GET /TELOS/Thermal/channels/1/fireShieldMask\r\n"},
        {3509, 4, 0, kScheduleReply, 388, "GET /TELOS/Event/schedules/regionEntrances/regionEntrance-1\r\n"},
        {3518, 4, 0, kScheduleReply, 388, "GET /TELOS/Event/schedules/regionExitings/regionExiting-1\r\n"},
        {3563, 4, 0, kScheduleReply, 388,
         "GET /TELOS/Event/schedules/unattendedBaggages/unattendedBaggage-1\r\n"},
        {3572, 4, 0, kScheduleReply, 388,
         "GET /TELOS/Event/schedules/attendedBaggages/attendedBaggage-1\r\n"},
        {6622, 4, 0, kScheduleReply, 388, "GET /TELOS/Event/schedules/blackList/blackList-1\r\n"},
        {6624, 4, 0, kScheduleReply, 388, "GET /TELOS/Event/schedules/whiteList/whiteList-1\r\n"},
        {6672, 4, 0, kScheduleReply, 388, "GET /TELOS/Event/schedules/fireDetections/fireDetection-1\r\n"},
        {6751, 4, 0, kScheduleReply, 388, "GET /TELOS/Event/schedules/thermometry/thermometry-1\r\n"},
        {3507, 4, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/regionEntrance-1\r\n"},
        {3516, 4, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/regionExiting-1\r\n"},
        {3561, 4, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/unattendedBaggage-1\r\n"},
        {3570, 4, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/attendedBaggage-1\r\n"},
        {3632, 268, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/thermometry-1\r\n"},
        {3638, 4, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/fireDetection-1\r\n"},
        {6626, 4, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/blackList-1\r\n"},
        {6628, 4, 0, kTriggerReply, 31180, "GET /TELOS/Event/triggers/whiteList-1\r\n"},
    };
    for (const auto& c : cases) {
        AnswerXml(kCmdStdGet, c.reply);
        std::vector<std::uint8_t> cond = Cond(c.condSize, 1, c.second);
        std::vector<std::uint8_t> out(c.recordSize + 8, 0xEE);
        DUZ_AZU_STD_CONFIG param{};
        param.lpCondBuffer = cond.data();
        param.dwCondSize = c.condSize;
        param.lpOutBuffer = out.data();
        param.dwOutSize = c.recordSize;
        ASSERT_TRUE(DUZ_AZU_GetSTDConfig(user, c.command, &param))
            << c.command << " " << DUZ_AZU_GetLastError();
        EXPECT_EQ(LastLine(kCmdStdGet), c.line);
        std::uint32_t size = 0;
        std::memcpy(&size, out.data(), sizeof size);
        EXPECT_EQ(size, c.recordSize) << c.command;
        EXPECT_NE(std::vector<std::uint8_t>(out.begin() + 4, out.begin() + c.recordSize),
                  std::vector<std::uint8_t>(c.recordSize - 4, 0))
            << c.command << ": a value of the reply arrives";
        EXPECT_EQ(out[c.recordSize], 0xEE) << "nothing past the record";

        param.dwCondSize = c.condSize - 1;
        const std::size_t before = RequestsOf(kCmdStdGet).size();
        EXPECT_FALSE(DUZ_AZU_GetSTDConfig(user, c.command, &param)) << c.command;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        EXPECT_EQ(RequestsOf(kCmdStdGet).size(), before) << "refused before anything is sent";
    }
}

TEST_F(ThermalStdRoadTest, EverySetSendsItsLineAndDocument) {
    const struct {
        std::uint32_t command;
        std::uint32_t condSize;
        std::uint32_t recordSize;
        const char* line;
        const char* bodyStart;
    } cases[] = {
        {3576, 20, 748, "PUT /TELOS/Streaming/channels/101/regionClip\r\n",
         "<RegionClip version=\"2.0\">\n    <id>101</id>\n"},
        {3622, 4, 136, "PUT /TELOS/Thermal/channels/1/thermometry/basicParam\r\n",
         "<ThermometryBasicParam version=\"2.0\">\n    <id>1</id>\n"},
        {3625, 72, 8168, "PUT /TELOS/Thermal/channels/1/thermometry/0\r\n",
         "<ThermometryScene version=\"2.0\">\n    <id>0</id>\n"},
        {3628, 72, 4612, "PUT /TELOS/Thermal/channels/1/thermometry/0/alarmRules\r\n",
         "<ThermometryAlarmRule version=\"2.0\">\n    <ThermometryAlarmModeList>\n"},
        {6708, 4, 1240, "PUT /TELOS/Thermal/manualThermometry/channels/1\r\n",
         "<ManualThermometry version=\"2.0\">\n    <id>0</id>\n"},
        {6716, 4, 76, "PUT /TELOS/Thermal/manualThermBasic/channels/1\r\n",
         "<ManualThermBasic version=\"2.0\">\n    <id>1</id>\n"},
        {3637, 4, 136, "PUT /TELOS/Thermal/channels/1/fireDetection\r\n",
         "<FireDetection version=\"2.0\">\n    <enabled>false</enabled>\n"},
        {6713, 4, 132, "PUT /TELOS/Thermal/channels/1/thermIntell\r\n",
         "<ThermIntell version=\"2.0\">\n    <id>1</id>\n"},
        {6723, 4, 4104, "PUT /TELOS/Thermal/channels/1/fireShieldMask\r\n",
         "<FireShieldMask version=\"2.0\">\n    <enabled>false</enabled>\n    <FireShieldMaskRegionList "
         "/>\n"},
        {3510, 4, 388, "PUT /TELOS/Event/schedules/regionEntrances/regionEntrance-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>regionEntrance-1</id>\n    "
         "<eventType>regionEntrance</eventType>\n"},
        {3519, 4, 388, "PUT /TELOS/Event/schedules/regionExitings/regionExiting-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>regionExiting-1</id>\n    "
         "<eventType>regionExiting</eventType>\n"},
        {3564, 4, 388, "PUT /TELOS/Event/schedules/unattendedBaggages/unattendedBaggage-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>unattendedBaggage-1</id>\n    "
         "<eventType>unattendedBaggage</eventType>\n"},
        {3573, 4, 388, "PUT /TELOS/Event/schedules/attendedBaggages/attendedBaggage-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>attendedBaggage-1</id>\n    "
         "<eventType>attendedBaggage</eventType>\n"},
        {6623, 4, 388, "PUT /TELOS/Event/schedules/blackList/blackList-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>blackList-1</id>\n    <eventType>blackList</eventType>\n"},
        {6625, 4, 388, "PUT /TELOS/Event/schedules/whiteList/whiteList-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>whiteList-1</id>\n    <eventType>whiteList</eventType>\n"},
        {6673, 4, 388, "PUT /TELOS/Event/schedules/fireDetections/fireDetection-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>fireDetection-1</id>\n    "
         "<eventType>fireDetection</eventType>\n"},
        {6752, 4, 388, "PUT /TELOS/Event/schedules/thermometry/thermometry-1\r\n",
         "<Schedule version=\"2.0\">\n    <id>thermometry-1</id>\n    <eventType>thermometry</eventType>\n"},
        {3508, 4, 31180, "PUT /TELOS/Event/triggers/regionEntrance-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>regionEntrance-1</id>\n    "
         "<eventType>regionEntrance</eventType>\n"},
        {3517, 4, 31180, "PUT /TELOS/Event/triggers/regionExiting-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>regionExiting-1</id>\n    "
         "<eventType>regionExiting</eventType>\n"},
        {3562, 4, 31180, "PUT /TELOS/Event/triggers/unattendedBaggage-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>unattendedBaggage-1</id>\n    "
         "<eventType>unattendedBaggage</eventType>\n"},
        {3571, 4, 31180, "PUT /TELOS/Event/triggers/attendedBaggage-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>attendedBaggage-1</id>\n    "
         "<eventType>attendedBaggage</eventType>\n"},
        {3633, 268, 31180, "PUT /TELOS/Event/triggers/thermometry-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>thermometry-1</id>\n    "
         "<eventType>thermometry</eventType>\n"},
        {3639, 4, 31180, "PUT /TELOS/Event/triggers/fireDetection-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>fireDetection-1</id>\n    "
         "<eventType>fireDetection</eventType>\n"},
        {6627, 4, 31180, "PUT /TELOS/Event/triggers/blackList-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>blackList-1</id>\n    <eventType>blackList</eventType>\n"},
        {6629, 4, 31180, "PUT /TELOS/Event/triggers/whiteList-1\r\n",
         "<EventTrigger version=\"2.0\">\n    <id>whiteList-1</id>\n    <eventType>whiteList</eventType>\n"},
    };
    for (const auto& c : cases) {
        AnswerXml(kCmdStdPut, "<ResponseStatus><statusCode>1</statusCode></ResponseStatus>");
        std::vector<std::uint8_t> cond = Cond(c.condSize, 1);
        std::vector<std::uint8_t> record(c.recordSize, 0);
        std::memcpy(record.data(), &c.recordSize, sizeof c.recordSize);
        if (c.recordSize == sizeof(DUZ_AZU_EVENT_TRIGGER)) {  // a trigger's empty lists hold their end mark
            auto* t = reinterpret_cast<DUZ_AZU_EVENT_TRIGGER*>(record.data());
            std::memset(t->dwAlarmOut, 0xFF, sizeof t->dwAlarmOut);
            std::memset(t->dwRecordChannel, 0xFF, sizeof t->dwRecordChannel);
            std::memset(t->struPreset, 0xFF, sizeof t->struPreset);
            std::memset(t->struPatrol, 0xFF, sizeof t->struPatrol);
            std::memset(t->struPattern, 0xFF, sizeof t->struPattern);
        }
        DUZ_AZU_STD_CONFIG param{};
        param.lpCondBuffer = cond.data();
        param.dwCondSize = c.condSize;
        param.lpInBuffer = record.data();
        param.dwInSize = c.recordSize;
        ASSERT_TRUE(DUZ_AZU_SetSTDConfig(user, c.command, &param))
            << c.command << " " << DUZ_AZU_GetLastError();
        const auto sent = RequestsOf(kCmdStdPut);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(Text(sent.back().stdRequest), c.line);
        EXPECT_EQ(Text(sent.back().stdInput).rfind(c.bodyStart, 0), 0u) << Text(sent.back().stdInput);

        record[0] ^= 1;  // a wrong size word: nothing is sent
        EXPECT_FALSE(DUZ_AZU_SetSTDConfig(user, c.command, &param)) << c.command;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        EXPECT_EQ(RequestsOf(kCmdStdPut).size(), sent.size());
    }
}

// The conversion refuses a get that names an input of size 0, and an empty reply document, with
// 17 and leaves the record unfilled.
TEST_F(ThermalStdRoadTest, AGetRefusesAnEmptyInputAndAnEmptyDocument) {
    std::vector<std::uint8_t> cond = Cond(4, 1);
    std::uint8_t in[4] = {};
    DUZ_AZU_FIRE_DETECTION_CFG fire{};
    DUZ_AZU_STD_CONFIG param{};
    param.lpCondBuffer = cond.data();
    param.dwCondSize = 4;
    param.lpOutBuffer = &fire;
    param.dwOutSize = sizeof fire;
    const struct {
        const char* reply;
        DWORD inSize;
    } cases[] = {
        {"<FireDetection><enabled>true</enabled></FireDetection>", 0},
        {"", sizeof in},
    };
    for (const auto& c : cases) {
        AnswerXml(kCmdStdGet, c.reply);
        param.lpInBuffer = in;
        param.dwInSize = c.inSize;
        EXPECT_FALSE(DUZ_AZU_GetSTDConfig(user, 3636, &param)) << c.reply;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << c.reply;
        EXPECT_EQ(fire.dwSize, 0u) << c.reply;
    }
    AnswerXml(kCmdStdGet, cases[0].reply);
    param.dwInSize = sizeof in;  // an input the get does not use is no fault
    ASSERT_TRUE(DUZ_AZU_GetSTDConfig(user, 3636, &param)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(fire.dwSize, sizeof fire);
    EXPECT_EQ(fire.byEnabled, 1);
}

// A reply nested deeper than the library reads is refused like one that does not parse (6): the
// record keeps the zeros the get cleared it to, not even its size word is written. One at the
// bound is read. The last row is the depth a device was seen to send.
TEST_F(ThermalStdRoadTest, AReplyNestedTooDeeplyIsRefusedAndWritesNothing) {
    constexpr std::size_t kBound = 256;
    const struct {
        const char* root;
        std::uint32_t command, condSize, recordSize;
        std::size_t levels;
    } cases[] = {
        {"ThermometryBasicParam", 3621, 4, 136, kBound}, {"ThermometryBasicParam", 3621, 4, 136, kBound + 1},
        {"EventTrigger", 3507, 4, 31180, kBound + 1},    {"Schedule", 3509, 4, 388, kBound + 1},
        {"RegionClip", 3575, 20, 748, kBound + 1},       {"ThermometryBasicParam", 3621, 4, 136, 100000},
    };
    for (const auto& c : cases) {
        std::string reply = std::string("<") + c.root + ">";
        for (std::size_t i = 1; i < c.levels; ++i) reply += "<a>";
        for (std::size_t i = 1; i < c.levels; ++i) reply += "</a>";
        reply += std::string("</") + c.root + ">";
        AnswerXml(kCmdStdGet, reply);
        std::vector<std::uint8_t> cond = Cond(c.condSize, 1);
        std::vector<std::uint8_t> out(c.recordSize, 0xEE);
        DUZ_AZU_STD_CONFIG param{};
        param.lpCondBuffer = cond.data();
        param.dwCondSize = c.condSize;
        param.lpOutBuffer = out.data();
        param.dwOutSize = c.recordSize;
        const bool read = c.levels <= kBound;
        const BOOL ok = DUZ_AZU_GetSTDConfig(user, c.command, &param);
        EXPECT_EQ(ok, read ? TRUE : FALSE) << c.command << " at " << c.levels << " levels";
        std::uint32_t size = 0;
        std::memcpy(&size, out.data(), sizeof size);
        if (read) {
            EXPECT_EQ(size, c.recordSize) << c.command;
            continue;
        }
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << c.command;
        EXPECT_EQ(out, std::vector<std::uint8_t>(c.recordSize, 0)) << c.command << ": cleared, nothing read";
    }
}

// The trigger reader knows "cloud" only as a word it writes: a read passes over it.
TEST_F(ThermalStdRoadTest, ATriggerReadPassesOverCloud) {
    AnswerXml(kCmdStdGet,
              "<EventTrigger><EventTriggerNotificationList>"
              "<EventTriggerNotification><id>beep</id><notificationMethod>beep</notificationMethod>"
              "</EventTriggerNotification>"
              "<EventTriggerNotification><id>IO-2</id><notificationMethod>IO</notificationMethod>"
              "<outputIOPortID>2</outputIOPortID></EventTriggerNotification>"
              "<EventTriggerNotification><id>cloud</id><notificationMethod>cloud</notificationMethod>"
              "</EventTriggerNotification>"
              "</EventTriggerNotificationList></EventTrigger>");
    std::vector<std::uint8_t> cond = Cond(4, 1);
    auto trigger = std::make_unique<DUZ_AZU_EVENT_TRIGGER>();
    DUZ_AZU_STD_CONFIG param{};
    param.lpCondBuffer = cond.data();
    param.dwCondSize = 4;
    param.lpOutBuffer = trigger.get();
    param.dwOutSize = sizeof *trigger;
    ASSERT_TRUE(DUZ_AZU_GetSTDConfig(user, 3507, &param)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(trigger->dwHandleType, 0x0Au) << "beep and IO; cloud is not read";
}

TEST_F(ThermalStdRoadTest, AZeroChannelIsRefusedWhereTheDeviceCountsFromOne) {
    const std::vector<std::uint8_t> cond = Cond(4, 0);
    DUZ_AZU_MANUAL_THERM_BASIC basic{};
    basic.dwSize = sizeof basic;
    DUZ_AZU_STD_CONFIG param{};
    param.lpCondBuffer = const_cast<std::uint8_t*>(cond.data());
    param.dwCondSize = 4;
    param.lpInBuffer = &basic;
    param.dwInSize = sizeof basic;
    EXPECT_FALSE(DUZ_AZU_SetSTDConfig(user, 6716, &param));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(ThermalStdRoadTest, TheMaskRegionDeleteGoesThroughTheSetWithoutABody) {
    AnswerXml(kCmdStdPut, "<ResponseStatus><statusCode>1</statusCode></ResponseStatus>");
    const std::vector<std::uint8_t> cond = Cond(136, 1, 3);
    std::uint8_t in[4] = {};
    DUZ_AZU_STD_CONFIG param{};
    param.lpCondBuffer = const_cast<std::uint8_t*>(cond.data());
    param.dwCondSize = 136;
    param.lpInBuffer = in;
    param.dwInSize = sizeof in;
    ASSERT_TRUE(DUZ_AZU_SetSTDConfig(user, 6737, &param)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(kCmdStdPut);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Text(sent[0].stdRequest), "DELETE /TELOS/Thermal/channels/1/fireShieldMask/regions/3\r\n");
    EXPECT_TRUE(sent[0].stdInput.empty());
}

TEST_F(ThermalStdRoadTest, CapabilityAndRawScheduleLinesComeBackAsTheyStand) {
    const std::string xml = "<Cap><a>1</a></Cap>";
    const struct {
        std::uint32_t command;
        std::uint32_t condSize;
        const char* line;
    } cases[] = {
        {3574, 20, "GET /TELOS/Streaming/channels/101/regionClip/capabilities\r\n"},
        {3620, 0, "GET /TELOS/Thermal/channels/-1/thermometry/basicParam/capabilities\r\n"},
        {3623, 0, "GET /TELOS/Thermal/channels/-1/thermometry/1/capabilities\r\n"},
        {3626, 0, "GET /TELOS/Thermal/channels/-1/thermometry/1/alarmRules/capabilities\r\n"},
        {3635, 0, "GET /TELOS/Thermal/channels/-1/fireDetection/capabilities\r\n"},
        {6707, 0, "GET /TELOS/Thermal/manualThermometry/channels/-1/capabilities\r\n"},
        {6715, 0, "GET /TELOS/Thermal/manualThermBasic/channels/-1/capabilities\r\n"},
        {6718, 0, "GET /TELOS/Thermal/channels/-1/fireShieldMask/capabilities\r\n"},
        {3584, 4, "GET /TELOS/Event/schedules/regionEntrances/regionEntrance-1\r\n"},
        {3585, 4, "GET /TELOS/Event/schedules/regionExitings/regionExiting-1\r\n"},
        {3590, 4, "GET /TELOS/Event/schedules/unattendedBaggages/unattendedBaggage-1\r\n"},
        {3591, 4, "GET /TELOS/Event/schedules/attendedBaggages/attendedBaggage-1\r\n"},
        {6750, 4, "GET /TELOS/Event/schedules/thermometry/thermometry-1\r\n"},
    };
    for (const auto& c : cases) {
        AnswerXml(kCmdStdGet, xml);
        std::vector<std::uint8_t> cond = Cond(c.condSize == 0 ? 4 : c.condSize, 1);
        std::string out(xml.size(), 'x');
        DUZ_AZU_STD_ABILITY param{};
        param.lpCondBuffer = c.condSize == 0 ? nullptr : cond.data();
        param.dwCondSize = c.condSize;
        param.lpOutBuffer = out.data();
        param.dwOutSize = static_cast<DWORD>(out.size());
        ASSERT_TRUE(DUZ_AZU_GetSTDAbility(user, c.command, &param))
            << c.command << " " << DUZ_AZU_GetLastError();
        EXPECT_EQ(out, xml);
        EXPECT_EQ(LastLine(kCmdStdGet), c.line);
        // No conversion: the get export refuses the same command with 17.
        DUZ_AZU_STD_CONFIG get{};
        get.lpCondBuffer = param.lpCondBuffer;
        get.dwCondSize = c.condSize;
        get.lpOutBuffer = out.data();
        get.dwOutSize = static_cast<DWORD>(out.size());
        EXPECT_FALSE(DUZ_AZU_GetSTDConfig(user, c.command, &get)) << c.command;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
}

TEST_F(ThermalStdRoadTest, FloatsIgnoreACommaDecimalLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
                       std::setlocale(LC_ALL, "German_Germany.1252") != nullptr;
    AnswerXml(kCmdStdGet,
              "<ThermometryBasicParam><emissivity>0.95</emissivity><reflectiveTemperature>20.5"
              "</reflectiveTemperature></ThermometryBasicParam>");
    std::vector<std::uint8_t> cond = Cond(4, 1);
    DUZ_AZU_THERMOMETRY_BASIC_PARAM p{};
    DUZ_AZU_STD_CONFIG param{};
    param.lpCondBuffer = cond.data();
    param.dwCondSize = 4;
    param.lpOutBuffer = &p;
    param.dwOutSize = sizeof p;
    const BOOL got = DUZ_AZU_GetSTDConfig(user, 3621, &param);
    AnswerXml(kCmdStdPut, "<ResponseStatus><statusCode>1</statusCode></ResponseStatus>");
    param.lpInBuffer = &p;
    param.dwInSize = sizeof p;
    const BOOL set = DUZ_AZU_SetSTDConfig(user, 3622, &param);
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(got && set) << DUZ_AZU_GetLastError();
    EXPECT_FLOAT_EQ(p.fEmissivity, 0.95f);
    EXPECT_FLOAT_EQ(p.fReflectiveTemperature, 20.5f);
    const std::string body = Text(RequestsOf(kCmdStdPut).at(0).stdInput);
    EXPECT_NE(body.find("<emissivity>0.95</emissivity>"), std::string::npos) << body;
    EXPECT_NE(body.find("<reflectiveTemperature>20.5</reflectiveTemperature>"), std::string::npos) << body;
    EXPECT_TRUE(comma) << "the comma-decimal locale de_DE.UTF-8 is not installed";
}
