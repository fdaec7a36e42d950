#include "ScheduleXml.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr std::int32_t kFirstDay = 1;
constexpr std::int32_t kLastDay = DUZ_AZU_SCHEDULE_DAYS;

// "hh:mm": both parts as decimal numbers, their low 8 bits kept; the text before the first ':'
// is the hour.
void ReadTime(XmlCursor& cursor, const char* name, std::uint8_t& hour, std::uint8_t& minute) {
    if (!cursor.FindElem(name)) return;
    const std::string text = cursor.GetData();
    const std::size_t colon = text.find(':');
    hour = static_cast<std::uint8_t>(XmlParseInt32(text.substr(0, colon)));
    minute =
        static_cast<std::uint8_t>(colon == std::string::npos ? 0 : XmlParseInt32(text.substr(colon + 1)));
}

void WriteTime(XmlCursor& cursor, const char* name, std::uint8_t hour, std::uint8_t minute) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    STDXmlNodeValue(text, cursor, name, XVT_WRITE_STRING, sizeof text);
}

// Steps into the next "TimeBlock" of the list the cursor is in.
bool EnterBlock(XmlCursor& cursor, bool first) {
    if (!first && !cursor.NextElem()) return false;
    return cursor.FindElem("TimeBlock") && cursor.IntoElem();
}

void ReadWeek(XmlCursor& cursor, DUZ_AZU_EVENT_SCHEDULE& host) {
    if (!cursor.FindElem("TimeBlockList") || !cursor.IntoElem()) return;
    // Each day counts its own segments, so a day that comes back goes on where it stopped.
    std::array<std::uint32_t, kLastDay + 1> used{};
    std::int32_t day = 0;
    for (bool first = true; EnterBlock(cursor, first); first = false) {
        STDXmlNodeValue(&day, cursor, "dayOfWeek", XVT_READ_INT32, 0);
        if (day >= kFirstDay && day <= kLastDay && used[day] < DUZ_AZU_SCHEDULE_DAY_SEGMENTS) {
            const std::uint32_t segment = used[day]++;
            ReadScheduleTimeRange(cursor, host.struWeek[day - 1][segment]);
            ReadScheduleProperity(cursor, host.bySceneId[day - 1][segment]);
        }
        cursor.OutOfElem();
    }
    cursor.OutOfElem();
}

void ReadHolidays(XmlCursor& cursor, DUZ_AZU_EVENT_SCHEDULE& host) {
    if (!cursor.FindElem("HolidayBlockList") || !cursor.IntoElem()) return;
    std::uint32_t n = 0;
    for (bool first = true; n < DUZ_AZU_SCHEDULE_HOLIDAY_SEGMENTS && EnterBlock(cursor, first);
         first = false) {
        ReadScheduleTimeRange(cursor, host.struHoliday[n++]);
        cursor.OutOfElem();
    }
    cursor.OutOfElem();
}

void WriteSchedule(XmlFieldMap& xml, DUZ_AZU_EVENT_SCHEDULE& host) {
    XmlCursor& cursor = xml.Cursor();
    std::int32_t channel = xml.ArgumentValue();
    const std::string id = xml.ArgumentTextValue() + "-" + std::to_string(channel);
    STDXmlNodeValue(const_cast<char*>(id.c_str()), cursor, "id", XVT_WRITE_STRING, 0);
    STDXmlNodeValue(const_cast<char*>(xml.ArgumentTextValue().c_str()), cursor, "eventType", XVT_WRITE_STRING,
                    0);
    STDXmlNodeValue(&channel, cursor, "videoInputChannelID", XVT_WRITE_INT32, 0);
    if (cursor.AddChildNode("TimeBlockList")) {
        for (std::int32_t day = kFirstDay; day <= kLastDay; ++day) {
            for (std::uint32_t s = 0; s < DUZ_AZU_SCHEDULE_DAY_SEGMENTS; ++s) {
                if (!cursor.AddChildNode("TimeBlock")) continue;
                std::int32_t dayOfWeek = day;
                STDXmlNodeValue(&dayOfWeek, cursor, "dayOfWeek", XVT_WRITE_INT32, 0);
                WriteScheduleTimeRange(cursor, host.struWeek[day - 1][s]);
                WriteScheduleProperity(cursor, host.bySceneId[day - 1][s]);
                cursor.OutOfElem();
            }
        }
        cursor.OutOfElem();
    }
    if (cursor.AddChildNode("HolidayBlockList")) {
        for (const DUZ_AZU_SCHEDULE_SEGMENT& segment : host.struHoliday) {
            if (!cursor.AddChildNode("TimeBlock")) continue;
            WriteScheduleTimeRange(cursor, segment);
            cursor.OutOfElem();
        }
        cursor.OutOfElem();
    }
}

void SampleSegment(XmlFieldMap& xml, DUZ_AZU_SCHEDULE_SEGMENT& segment) {
    segment.byBeginHour = static_cast<std::uint8_t>(xml.Sample() % 24);
    segment.byBeginMin = static_cast<std::uint8_t>(xml.Sample() % 60);
    segment.byEndHour = static_cast<std::uint8_t>(xml.Sample() % 25);
    segment.byEndMin = static_cast<std::uint8_t>(xml.Sample() % 60);
}

void MapSchedule(XmlFieldMap& xml, DUZ_AZU_EVENT_SCHEDULE& host) {
    switch (xml.GetDirection()) {
    case XmlFieldMap::Direction::Read:
        ReadWeek(xml.Cursor(), host);
        ReadHolidays(xml.Cursor(), host);
        return;
    case XmlFieldMap::Direction::Write:
        return WriteSchedule(xml, host);
    case XmlFieldMap::Direction::Sample:
        for (auto& day : host.struWeek)
            for (auto& segment : day) SampleSegment(xml, segment);
        for (auto& segment : host.struHoliday) SampleSegment(xml, segment);
        for (auto& day : host.bySceneId)
            for (auto& scene : day) scene = static_cast<std::uint8_t>(xml.Sample());
        return;
    case XmlFieldMap::Direction::Walk:
        xml.ReportField(host.struWeek, sizeof host.struWeek);
        xml.ReportField(host.struHoliday, sizeof host.struHoliday);
        xml.ReportField(host.bySceneId, sizeof host.bySceneId);
        return;
    }
}

}  // namespace

int ReadScheduleTimeRange(XmlCursor& cursor, DUZ_AZU_SCHEDULE_SEGMENT& segment) {
    if (!cursor.FindElem("TimeRange") || !cursor.IntoElem()) return 1;
    ReadTime(cursor, "beginTime", segment.byBeginHour, segment.byBeginMin);
    ReadTime(cursor, "endTime", segment.byEndHour, segment.byEndMin);
    cursor.OutOfElem();
    return 1;
}

int ReadScheduleProperity(XmlCursor& cursor, std::uint8_t& scene) {
    if (!cursor.FindElem("ScheduleProperity") || !cursor.IntoElem()) return 1;
    STDXmlNodeValue(&scene, cursor, "sceneID", XVT_READ_UINT8, 0);
    cursor.OutOfElem();
    return 1;
}

int WriteScheduleTimeRange(XmlCursor& cursor, const DUZ_AZU_SCHEDULE_SEGMENT& segment) {
    if (!cursor.AddChildNode("TimeRange")) return 0;
    WriteTime(cursor, "beginTime", segment.byBeginHour, segment.byBeginMin);
    WriteTime(cursor, "endTime", segment.byEndHour, segment.byEndMin);
    cursor.OutOfElem();
    return 1;
}

int WriteScheduleProperity(XmlCursor& cursor, std::uint8_t scene) {
    if (scene == 0) return 1;
    if (!cursor.AddChildNode("ScheduleProperity")) return 0;
    STDXmlNodeValue(&scene, cursor, "sceneID", XVT_WRITE_UINT8, 0);
    cursor.OutOfElem();
    return 1;
}

const XmlDocument kEventScheduleXml =
    MakeXmlDocument<DUZ_AZU_EVENT_SCHEDULE, MapSchedule>("ConvertEventScheduleXmlToStruct", "Schedule", true);
