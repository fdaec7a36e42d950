// The arming schedule through the STD XML dispatcher: week blocks into per-day segments, holiday
// blocks, the written document and its refusals.
#include "StdXmlCalls.h"

#include <GlobalCtrl.h>
#include <gtest/gtest.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <cstring>
#include <string>

namespace {

using stdxml::Body;
using stdxml::Get;
using stdxml::Put;

// An empty day leaves out dayOfWeek and a negative scene leaves out ScheduleProperity, so a test
// can build blocks that lack either.
std::string Block(const std::string& day, const char* begin, const char* end, int scene = -1) {
    std::string b = "<TimeBlock>" + (day.empty() ? std::string() : "<dayOfWeek>" + day + "</dayOfWeek>") +
                    "<TimeRange><beginTime>" + begin + "</beginTime><endTime>" + end +
                    "</endTime></TimeRange>";
    if (scene >= 0)
        b += "<ScheduleProperity><sceneID>" + std::to_string(scene) + "</sceneID></ScheduleProperity>";
    return b + "</TimeBlock>";
}

// Wraps the blocks in a whole document, with both lists present even when one is empty.
std::string Schedule(const std::string& week, const std::string& holidays = "") {
    return "<Schedule version=\"2.0\"><id>regionEntrance-1</id><eventType>regionEntrance</eventType>"
           "<videoInputChannelID>1</videoInputChannelID><TimeBlockList>" +
           week + "</TimeBlockList><HolidayBlockList>" + holidays + "</HolidayBlockList></Schedule>";
}

DUZ_AZU_EVENT_SCHEDULE Read(const std::string& reply) {
    DUZ_AZU_EVENT_SCHEDULE s;
    // Filled with 0xEE first, so a field the conversion does not write cannot pass for a zero.
    std::memset(&s, 0xEE, sizeof s);
    EXPECT_EQ(Get(3509, reply, &s, sizeof s), kStdXmlConverted);
    return s;
}

TEST(ScheduleXml, EachDayFillsItsOwnSegmentsInBlockOrder) {
    // Days count from 1 and rows from 0. Monday's first three blocks take segments 0 to 2 of row
    // 0, Tuesday's takes segment 0 of row 1, and then Monday goes on at 3 and the block without a
    // day at 4.
    const DUZ_AZU_EVENT_SCHEDULE s = Read(Schedule(
        Block("1", "08:30:00", "12:00") + Block("1", "13:00", "14:15", 9) + Block("1", "15:00", "16:00") +
        Block("2", " 7:05", "23:59") + Block("1", "20:00", "21:00") +  // Monday again: segment 3
        Block("", "22:00", "23:00") +                                  // no day: Monday still
        Block("0", "01:00", "02:00") + Block("8", "01:00", "02:00")));
    EXPECT_EQ(s.dwSize, 388u);
    const DUZ_AZU_SCHEDULE_SEGMENT& first = s.struWeek[0][0];
    EXPECT_EQ(first.byBeginHour, 8);
    // The seconds of 08:30:00 are accepted and dropped.
    EXPECT_EQ(first.byBeginMin, 30);
    EXPECT_EQ(first.byEndHour, 12);
    EXPECT_EQ(first.byEndMin, 0);
    EXPECT_EQ(s.bySceneId[0][1], 9);
    EXPECT_EQ(s.struWeek[0][2].byBeginHour, 15);
    EXPECT_EQ(s.struWeek[0][3].byBeginHour, 20) << "a day that comes back goes on";
    // A leading blank and a one-digit hour, as in " 7:05", still read as 7.
    EXPECT_EQ(s.struWeek[1][0].byBeginHour, 7);
    EXPECT_EQ(s.struWeek[1][0].byBeginMin, 5);
    EXPECT_EQ(s.struWeek[0][4].byBeginHour, 22);
    const DUZ_AZU_SCHEDULE_SEGMENT zero{};
    // The segment after the last one filled is zero in spite of the 0xEE fill.
    EXPECT_EQ(std::memcmp(&s.struWeek[0][5], &zero, sizeof zero), 0);
    EXPECT_EQ(std::memcmp(&s.struWeek[1][1], &zero, sizeof zero), 0);
    for (int day = 2; day < 7; ++day)
        EXPECT_EQ(std::memcmp(&s.struWeek[day][0], &zero, sizeof zero), 0) << "days 0 and 8 are passed over";
    for (std::uint8_t b : s.byRes) ASSERT_EQ(b, 0);
}

TEST(ScheduleXml, ADayKeepsEightSegmentsAndTheHolidaysEight) {
    std::string week;
    std::string holidays;
    // Ten blocks for eight places, in the day and in the holidays. The hours run from 1 to 10, so
    // each segment shows which block it came from.
    for (int i = 0; i < 10; ++i) {
        const std::string hour = std::to_string(i + 1);
        week += Block("3", (hour + ":00").c_str(), (hour + ":30").c_str(), i + 1);
        holidays += Block("", (hour + ":10").c_str(), (hour + ":20").c_str());
    }
    const DUZ_AZU_EVENT_SCHEDULE s = Read(Schedule(week, holidays));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.struWeek[2][i].byBeginHour, i + 1) << i;
        EXPECT_EQ(s.bySceneId[2][i], i + 1) << i;
        EXPECT_EQ(s.struHoliday[i].byBeginHour, i + 1) << i;
        EXPECT_EQ(s.struHoliday[i].byEndMin, 20) << i;
    }
    // The row behind day 3 in memory, where a ninth segment would land if the limit were not kept.
    EXPECT_EQ(s.struWeek[3][0].byBeginHour, 0) << "a ninth segment goes nowhere";
}

TEST(ScheduleXml, WritesEveryBlockWithItsEventAndChannel) {
    DUZ_AZU_EVENT_SCHEDULE s{};
    s.dwSize = sizeof s;
    // Begin hour and minute, then end hour and minute; 8 and 5 are written padded as 08:05.
    s.struWeek[0][0] = {8, 5, 17, 30};
    s.bySceneId[0][0] = 4;
    // The last holiday place, with 24:00 as its end, which must be written as it stands and not
    // turned into 00:00.
    s.struHoliday[7] = {0, 0, 24, 0};
    // The channel becomes both the videoInputChannelID and the end of the id, fireDetection-2. The
    // command, 6673, selects the event type.
    const std::int32_t channel = 2;
    Body body;
    ASSERT_EQ(Put(6673, &s, sizeof s, &channel, sizeof channel, body), kStdXmlConverted);
    const std::string x = body.Str();
    // rfind from position 0 returns 0 just when the document begins with this text. The second
    // block shows that an empty segment is written too, without a scene.
    EXPECT_EQ(x.rfind("<Schedule version=\"2.0\">\n"
                      "    <id>fireDetection-2</id>\n"
                      "    <eventType>fireDetection</eventType>\n"
                      "    <videoInputChannelID>2</videoInputChannelID>\n"
                      "    <TimeBlockList>\n"
                      "        <TimeBlock>\n"
                      "            <dayOfWeek>1</dayOfWeek>\n"
                      "            <TimeRange>\n"
                      "                <beginTime>08:05</beginTime>\n"
                      "                <endTime>17:30</endTime>\n"
                      "            </TimeRange>\n"
                      "            <ScheduleProperity>\n"
                      "                <sceneID>4</sceneID>\n"
                      "            </ScheduleProperity>\n"
                      "        </TimeBlock>\n"
                      "        <TimeBlock>\n"
                      "            <dayOfWeek>1</dayOfWeek>\n"
                      "            <TimeRange>\n"
                      "                <beginTime>00:00</beginTime>\n"
                      "                <endTime>00:00</endTime>\n"
                      "            </TimeRange>\n"
                      "        </TimeBlock>\n",
                      0),
              0u)
        << x;
    std::size_t blocks = 0;
    for (std::size_t at = x.find("<TimeBlock>"); at != std::string::npos; at = x.find("<TimeBlock>", at + 1))
        ++blocks;
    // Seven days of eight segments and the eight holiday places, used or not.
    EXPECT_EQ(blocks, 56u + 8u);
    EXPECT_EQ(x.find("<ScheduleProperity>", x.find("</ScheduleProperity>")), std::string::npos)
        << "only the one segment with a scene";
    // Tied to the closing HolidayBlockList tag, so this must be the last of the holiday blocks.
    EXPECT_NE(x.find("<beginTime>00:00</beginTime>\n                <endTime>24:00</endTime>\n            "
                     "</TimeRange>\n"
                     "        </TimeBlock>\n    </HolidayBlockList>"),
              std::string::npos);
    EXPECT_NE(stdxml::XmlLint(x), 1);

    // Get then set then get: a recurring day's segments and the scenes survive.
    const DUZ_AZU_EVENT_SCHEDULE back = Read(x);
    // Compares the whole structure, size field included. The document was written by one event's
    // command and is read back through another's.
    EXPECT_EQ(std::memcmp(&back, &s, sizeof s), 0);
}

TEST(ScheduleXml, Refusals) {
    DUZ_AZU_EVENT_SCHEDULE s{};
    // The buffer has the right size, but the size in the structure is one short; that alone
    // refuses the write.
    s.dwSize = sizeof s - 1;
    const std::int32_t channel = 1;
    Body body;
    EXPECT_EQ(Put(3510, &s, sizeof s, &channel, sizeof channel, body), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    // A mark to show that a document which does not parse leaves the caller's structure as it was.
    s.dwSize = 0x5A5A;
    EXPECT_EQ(Get(3509, "<Schedule><TimeBlockList>", &s, sizeof s), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_VERSION);
    EXPECT_EQ(s.dwSize, 0x5A5Au);
    // The document is well formed here; the output buffer, one byte too small, is what gets
    // refused.
    EXPECT_EQ(Get(3509, "<Schedule/>", &s, sizeof s - 1), kStdXmlFailed);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

}  // namespace
