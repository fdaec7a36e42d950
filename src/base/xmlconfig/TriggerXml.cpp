#include "TriggerXml.h"

#include "StdXmlDispatch.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <string>

namespace {

constexpr DWORD kEnd = DUZ_AZU_TRIGGER_LIST_END;
constexpr std::size_t kPtzCapacity = DUZ_AZU_TRIGGER_MAX_CHANNELS;
using PtzList = DUZ_AZU_TRIGGER_PTZ[kPtzCapacity];

struct MethodWord {
    DWORD bit;
    const char* word;
    bool read = true;  // false: written only, a read passes over it
};
// In the order a write sends them.
constexpr MethodWord kMethods[] = {
    {DUZ_AZU_TRIGGER_MONITOR_ALARM, "monitorAlarm"},
    {DUZ_AZU_TRIGGER_BEEP, "beep"},
    {DUZ_AZU_TRIGGER_CENTER, "center"},
    {DUZ_AZU_TRIGGER_ALARM_OUTPUT, "IO"},
    {DUZ_AZU_TRIGGER_EMAIL, "email"},
    {DUZ_AZU_TRIGGER_LIGHT_AUDIO, "LightAudioAlarm"},
    {DUZ_AZU_TRIGGER_FTP, "FTP"},
    {DUZ_AZU_TRIGGER_FOCUS, "focus"},
    {DUZ_AZU_TRIGGER_TRACE, "trace"},
    {DUZ_AZU_TRIGGER_CLOUD, "cloud", false},
};
constexpr XmlWord kDirections[] = {{1, "both"}, {2, "forward"}, {3, "reverse"}};

std::int32_t Signed(DWORD value) {
    return static_cast<std::int32_t>(value);
}

void WriteInt(XmlCursor& cursor, const char* name, std::int32_t value) {
    STDXmlNodeValue(&value, cursor, name, XVT_WRITE_INT32, 0);
}

void WriteText(XmlCursor& cursor, const char* name, const std::string& text) {
    STDXmlNodeValue(const_cast<char*>(text.c_str()), cursor, name, XVT_WRITE_STRING, 0);
}

// Appends a notification with its id and method and stays inside it.
bool OpenNotification(XmlCursor& cursor, const std::string& id, const char* method) {
    if (!cursor.AddChildNode("EventTriggerNotification")) return false;
    WriteText(cursor, "id", id);
    WriteText(cursor, "notificationMethod", method);
    return true;
}

int WritePtz(const PtzList& list, const char* action, XmlCursor& cursor, const DeviceNumbering* numbering) {
    if (numbering == nullptr) return 0;
    for (const DUZ_AZU_TRIGGER_PTZ& ptz : list) {
        if (ptz.dwChannel == kEnd) break;
        const std::int32_t channel = MapSdkChannelToDevice(*numbering, Signed(ptz.dwChannel));
        const std::int32_t number = Signed(ptz.dwNumber);
        const std::string id = "ptz" + std::to_string(channel) + "-" + action + std::to_string(number);
        if (!OpenNotification(cursor, id, "ptz")) continue;
        if (cursor.AddChildNode("ptzAction")) {
            WriteInt(cursor, "ptzChannelID", channel);
            WriteText(cursor, "actionName", action);
            WriteInt(cursor, "actionNum", number);
            cursor.OutOfElem();
        }
        cursor.OutOfElem();
    }
    return 1;
}

// The first of two elements that is present, as a decimal; false when neither holds a number.
bool ReadEither(XmlCursor& cursor, const char* first, const char* second, std::int32_t& value) {
    const char* name = cursor.FindElem(first) ? first : cursor.FindElem(second) ? second : nullptr;
    return name != nullptr && STDXmlNodeValue(&value, cursor, name, XVT_READ_INT32, 0) != 0;
}

struct ListFill {
    std::size_t alarmOut = 0;
    std::size_t record = 0;
    std::size_t preset = 0;
    std::size_t pattern = 0;
    std::size_t patrol = 0;
};

void AppendPtz(PtzList& list, std::size_t& used, std::int32_t channel, std::int32_t number) {
    if (used >= kPtzCapacity) return;  // entries past the list's capacity have no place
    list[used++] = {static_cast<DWORD>(channel), static_cast<DWORD>(number)};
}

void ReadPtzAction(XmlCursor& cursor, const DeviceNumbering& n, DUZ_AZU_EVENT_TRIGGER& host, ListFill& fill) {
    if (!cursor.FindElem("ptzAction") || !cursor.IntoElem()) return;
    std::int32_t deviceChannel = 0;
    STDXmlNodeValue(&deviceChannel, cursor, "ptzChannelID", XVT_READ_INT32, 0);
    const std::int32_t channel = MapDeviceChannelToSdk(n, deviceChannel);
    std::string action;
    if (cursor.FindElem("actionName")) action = cursor.GetData();
    std::int32_t number = 0;
    STDXmlNodeValue(&number, cursor, "actionNum", XVT_READ_INT32, 0);
    if (action == "preset") AppendPtz(host.struPreset, fill.preset, channel, number);
    if (action == "pattern") AppendPtz(host.struPattern, fill.pattern, channel, number);
    if (action == "patrol") AppendPtz(host.struPatrol, fill.patrol, channel, number);
    cursor.OutOfElem();
}

void ReadNotification(XmlCursor& cursor, const DeviceNumbering& n, DUZ_AZU_EVENT_TRIGGER& host,
                      ListFill& fill) {
    if (!cursor.FindElem("notificationMethod")) return;
    const std::string method = cursor.GetData();
    for (const MethodWord& m : kMethods)
        if (m.read && method == m.word) host.dwHandleType |= m.bit;
    std::int32_t number = 0;
    if (method == "IO") {
        // An output the device numbering does not know is passed over, not stored as an end.
        const std::int32_t index = ReadEither(cursor, "outputIOPortID", "dynOutputIOPortID", number)
                                       ? MapDeviceAlarmOutToSdk(n, number)
                                       : -1;
        if (index >= 0 && fill.alarmOut < DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS)
            host.dwAlarmOut[fill.alarmOut++] = static_cast<DWORD>(index);
    } else if (method == "record") {
        if (ReadEither(cursor, "videoInputID", "dynVideoInputID", number) &&
            fill.record < DUZ_AZU_TRIGGER_MAX_CHANNELS)
            host.dwRecordChannel[fill.record++] = static_cast<DWORD>(MapDeviceChannelToSdk(n, number));
    } else if (method == "ptz") {
        ReadPtzAction(cursor, n, host, fill);
    }
}

bool EnterNotification(XmlCursor& cursor, bool first) {
    if (!first && !cursor.NextElem()) return false;
    return cursor.FindElem("EventTriggerNotification") && cursor.IntoElem();
}

void ReadTrigger(XmlFieldMap& xml, DUZ_AZU_EVENT_TRIGGER& host) {
    const DeviceNumbering* n = xml.Numbering();
    if (n == nullptr) return xml.Refuse(DUZ_AZU_ERR_PARAMETER);
    XmlCursor& cursor = xml.Cursor();
    xml.Words("direction", host.byDirection, kDirections);
    if (!cursor.FindElem("EventTriggerNotificationList") || !cursor.IntoElem()) return;
    ListFill fill;
    for (bool first = true; EnterNotification(cursor, first); first = false) {
        ReadNotification(cursor, *n, host, fill);
        cursor.OutOfElem();
    }
    cursor.OutOfElem();
}

void WriteTrigger(XmlFieldMap& xml, DUZ_AZU_EVENT_TRIGGER& host) {
    const DeviceNumbering* n = xml.Numbering();
    if (n == nullptr) return xml.Refuse(DUZ_AZU_ERR_PARAMETER);
    XmlCursor& cursor = xml.Cursor();
    const std::string& word = xml.ArgumentTextValue();
    const std::int32_t channel = xml.ArgumentValue();
    const std::int32_t deviceChannel = MapSdkChannelToDevice(*n, channel);
    WriteText(cursor, "id", word + "-" + std::to_string(deviceChannel));
    WriteText(cursor, "eventType", word);
    if (std::int64_t{channel} <= std::int64_t{n->channelCount})
        WriteInt(cursor, "videoInputChannelID", channel);
    else
        WriteInt(cursor, "dynVideoInputChannelID", deviceChannel);
    if (word == "whiteList" || word == "blackList") xml.Words("direction", host.byDirection, kDirections);
    if (!cursor.AddChildNode("EventTriggerNotificationList")) return;
    WriteTriggerRecordNotifications(host, cursor, n);
    WriteTriggerPresetNotifications(host, cursor, n);
    WriteTriggerPatternNotifications(host, cursor, n);
    WriteTriggerPatrolNotifications(host, cursor, n);
    for (const MethodWord& m : kMethods) {
        if ((host.dwHandleType & m.bit) == 0) continue;
        if (m.bit != DUZ_AZU_TRIGGER_ALARM_OUTPUT) {
            WriteTriggerMethodNotification(cursor, m.word);
        } else if (WriteTriggerAlarmOutNotifications(host, cursor, n) == 0) {
            return xml.Refuse(DUZ_AZU_ERR_PARAMETER);
        }
    }
    cursor.OutOfElem();
}

// Sample channels that the numbering carries both ways: analog ones and digital ones.
DWORD SampleChannel(XmlFieldMap& xml, const DeviceNumbering& n) {
    const std::uint32_t r = xml.Sample();
    if (n.digitalChannelCount != 0 && ((r & 1) != 0 || n.channelCount == 0))
        return n.firstDigitalChannel + (r >> 1) % n.digitalChannelCount;
    if (n.channelCount != 0) return n.firstChannel + (r >> 1) % n.channelCount;
    return 1;
}

void SampleTrigger(XmlFieldMap& xml, DUZ_AZU_EVENT_TRIGGER& host) {
    // Only what a read brings back: a set-then-get of a written-only method loses it.
    for (const MethodWord& m : kMethods)
        if (m.read && m.bit != DUZ_AZU_TRIGGER_ALARM_OUTPUT && (xml.Sample() & 1) != 0)
            host.dwHandleType |= m.bit;
    const DeviceNumbering* n = xml.Numbering();
    if (n == nullptr) return;
    // The output bit stands for the output list: set exactly when the list holds an output.
    const std::uint32_t outputs = n->alarmOutputCount == 0 ? 0 : xml.Sample() % 6;
    for (std::uint32_t i = 0; i < outputs; ++i) host.dwAlarmOut[i] = xml.Sample() % n->alarmOutputCount;
    if (outputs != 0) host.dwHandleType |= DUZ_AZU_TRIGGER_ALARM_OUTPUT;
    for (std::uint32_t i = 0, k = xml.Sample() % 6; i < k; ++i)
        host.dwRecordChannel[i] = SampleChannel(xml, *n);
    for (PtzList* list : {&host.struPreset, &host.struPattern, &host.struPatrol}) {
        for (std::uint32_t i = 0, k = xml.Sample() % 4; i < k; ++i)
            (*list)[i] = {SampleChannel(xml, *n), xml.Sample() % 60000};
    }
}

void MapTrigger(XmlFieldMap& xml, DUZ_AZU_EVENT_TRIGGER& host) {
    switch (xml.GetDirection()) {
    case XmlFieldMap::Direction::Read:
        return ReadTrigger(xml, host);
    case XmlFieldMap::Direction::Write:
        return WriteTrigger(xml, host);
    case XmlFieldMap::Direction::Sample:
        return SampleTrigger(xml, host);
    case XmlFieldMap::Direction::Walk:
        xml.ReportField(&host.dwHandleType, sizeof host.dwHandleType);
        xml.ReportField(host.dwAlarmOut, sizeof host.dwAlarmOut);
        xml.ReportField(host.dwRecordChannel, sizeof host.dwRecordChannel);
        xml.ReportField(host.struPreset, sizeof host.struPreset);
        xml.ReportField(host.struPatrol, sizeof host.struPatrol);
        xml.ReportField(host.struPattern, sizeof host.struPattern);
        xml.ReportField(&host.byDirection, sizeof host.byDirection);
        return;
    }
}

// Every list entry, and the word that follows the flags, stands at "none".
void PrepareTrigger(void* record) {
    auto& host = *static_cast<DUZ_AZU_EVENT_TRIGGER*>(record);
    host.dwRes = kEnd;
    std::memset(host.dwAlarmOut, 0xFF, sizeof host.dwAlarmOut);
    std::memset(host.dwRecordChannel, 0xFF, sizeof host.dwRecordChannel);
    std::memset(host.struPreset, 0xFF, sizeof host.struPreset);
    std::memset(host.struPatrol, 0xFF, sizeof host.struPatrol);
    std::memset(host.struPattern, 0xFF, sizeof host.struPattern);
}

}  // namespace

int WriteTriggerRecordNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                    const DeviceNumbering* numbering) {
    if (numbering == nullptr) return 0;
    for (const DWORD entry : trigger.dwRecordChannel) {
        if (entry == kEnd) break;
        if (entry == 0) continue;
        const std::int32_t channel = MapSdkChannelToDevice(*numbering, Signed(entry));
        if (!OpenNotification(cursor, "record-" + std::to_string(channel), "record")) continue;
        if (entry <= numbering->channelCount)
            WriteInt(cursor, "videoInputID", Signed(entry));
        else
            WriteInt(cursor, "dynVideoInputID", channel);
        cursor.OutOfElem();
    }
    return 1;
}

int WriteTriggerPresetNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                    const DeviceNumbering* numbering) {
    return WritePtz(trigger.struPreset, "preset", cursor, numbering);
}

int WriteTriggerPatternNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                     const DeviceNumbering* numbering) {
    return WritePtz(trigger.struPattern, "pattern", cursor, numbering);
}

int WriteTriggerPatrolNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                    const DeviceNumbering* numbering) {
    return WritePtz(trigger.struPatrol, "patrol", cursor, numbering);
}

int WriteTriggerAlarmOutNotifications(const DUZ_AZU_EVENT_TRIGGER& trigger, XmlCursor& cursor,
                                      const DeviceNumbering* numbering) {
    if (numbering == nullptr) return 0;
    std::size_t count = 0;
    // An output the device does not have would go out as port -1: the whole set is refused.
    for (; count < DUZ_AZU_TRIGGER_MAX_ALARM_OUTPUTS && trigger.dwAlarmOut[count] != kEnd; ++count) {
        if (MapSdkAlarmOutToDevice(*numbering, Signed(trigger.dwAlarmOut[count])) < 0)
            return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t port = MapSdkAlarmOutToDevice(*numbering, Signed(trigger.dwAlarmOut[i]));
        if (!OpenNotification(cursor, "IO-" + std::to_string(port), "IO")) continue;
        WriteInt(cursor, "outputIOPortID", port);
        cursor.OutOfElem();
    }
    return 1;
}

int WriteTriggerMethodNotification(XmlCursor& cursor, const char* word) {
    if (!OpenNotification(cursor, word, word)) return 0;
    cursor.OutOfElem();
    return 1;
}

const XmlDocument kEventTriggerXml = WithPrepare(MakeXmlDocument<DUZ_AZU_EVENT_TRIGGER, MapTrigger>(
                                                     "ConvertEventTriggerXmlToStruct", "EventTrigger", true),
                                                 &PrepareTrigger);
