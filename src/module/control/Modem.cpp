#include "Modem.h"

#include <GlobalCtrl.h>
#include <OneShot.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstdint>
#include <cstring>
#include <span>

namespace control {

namespace {

constexpr std::uint32_t kCmdGetDialParam = 0x111302;
constexpr std::uint32_t kCmdSetDialParam = 0x111303;
constexpr std::uint32_t kCmdSmsList = 0x111307;
constexpr std::uint32_t kCmdSendSms = 0x111308;
constexpr std::uint32_t kCmdSmsContent = 0x111309;

constexpr std::uint32_t kDialWireSize = 292;
constexpr std::uint8_t kDialConditionBytes = 8;
constexpr std::size_t kSmsListHead = 16;
constexpr std::size_t kSmsCountAt = 4;
constexpr std::size_t kSmsReplyMost = 10240;

// The record behind its u16 length and version byte: a reply at version 1 must say 292.
void MapDialParam(FieldMap& w, DUZ_AZU_DIAL_PARAM& h) {
    w.Number(4, h.byValue4);
    w.Number(5, h.byValue5);
    w.Number(6, h.byValue6);
    w.Number(7, h.byValue7);
    w.Bytes(8, h.byBytes8);
    w.Number(18, h.wValue18);
    w.Bytes(20, h.byBytes20);
    w.Bytes(52, h.byBytes52);
    w.Bytes(84, h.byBytes84);
    w.Bytes(116, h.byBytes116);
    w.Record(148, h.struAddress148, MapIpAddr);
    w.Record(172, h.struAddress172, MapIpAddr);
    w.Number(196, h.wValue196);
    w.Number(198, h.byValue198);
    w.Bytes(199, h.byBytes199);
    w.Number(224, h.wValue224);
    w.Number(226, h.wValue226);
    w.Number(228, h.byValue228);
    w.Bytes(229, h.byBytes229);
    w.Bytes(236, h.byBytes236);
    w.Bytes(268, h.byBytes268);
}

void MapSmsRecord(FieldMap& w, DUZ_AZU_SMS_RECORD& h) {
    w.Number(0, h.dwValue0);
    w.Bytes(4, h.byBytes4);
    w.Number(12, h.wValue12);
    w.Bytes(14, h.byBytes14);
}

void MapSmsTime(FieldMap& w, DUZ_AZU_SMS_TIME& h) {
    w.Number(0, h.wYear);
    w.Number(2, h.byMonth);
    w.Number(3, h.byDay);
    w.Number(4, h.byHour);
    w.Number(5, h.byMinute);
    w.Number(6, h.bySecond);
}

// A message goes out as it stands; it comes back behind the device's word.
void MapSmsOut(FieldMap& w, DUZ_AZU_SMS_CONTENT& h) {
    w.Bytes(0, h.byBytes);
}
void MapSmsIn(FieldMap& w, DUZ_AZU_SMS_CONTENT& h) {
    w.Bytes(4, h.byBytes);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_DIAL_PARAM> kDialParamMap{"dial-param", kDialWireSize, kVersionHead,
                                                         MapDialParam, kExactAtVersionOne};
constexpr FieldMapping<DUZ_AZU_SMS_RECORD> kSmsRecordMap{"sms-record", 20, kNoLengthWord, MapSmsRecord};
constexpr FieldMapping<DUZ_AZU_SMS_TIME> kSmsTimeMap{"sms-time", 8, kNoLengthWord, MapSmsTime};
constexpr FieldMapping<DUZ_AZU_SMS_CONTENT> kSmsOutMap{"sms-out", 172, kNoLengthWord, MapSmsOut};
constexpr FieldMapping<DUZ_AZU_SMS_CONTENT> kSmsInMap{"sms-in", 176, kNoLengthWord, MapSmsIn};

// The condition's bytes lead both: the get sends its first, the set both. A set whose dwSize is
// not 532 is refused with 17 before anything goes.
const CommandRow<DUZ_AZU_DIAL_PARAM> kGetDialParam{.command = kCmdGetDialParam,
                                                   .control = OneShotControl::CallByteRun,
                                                   .controlBytes = kDialConditionBytes,
                                                   .reply = &kDialParamMap};
const CommandRow<DUZ_AZU_DIAL_PARAM> kSetDialParam{.command = kCmdSetDialParam,
                                                   .control = OneShotControl::CallByteRun,
                                                   .controlBytes = kDialConditionBytes,
                                                   .send = &kDialParamMap,
                                                   .sizeError = DUZ_AZU_ERR_PARAMETER};
// The content by its index word; a shorter reply leaves the rest of the message zero.
const CommandRow<DUZ_AZU_SMS_CONTENT> kGetSmsContent{.command = kCmdSmsContent,
                                                     .control = OneShotControl::CallWord,
                                                     .reply = &kSmsInMap,
                                                     .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_SMS_CONTENT> kSendSms{.command = kCmdSendSms, .send = &kSmsOutMap};

namespace {

void MapSmsListCall(FieldMap& wire, SmsListCall& host) {
    wire.Record(0, host.start, MapSmsTime);
    wire.Record(kSmsTimeMap.wireSize, host.stop, MapSmsTime);
}

// The list: the count at byte 4 of a 16-byte head, then that many records into the caller's
// buffer. A buffer too small for them learns the count: false with no error.
bool ReadSmsList(std::span<const std::uint8_t> body, SmsListCall& call) {
    DUZ_AZU_SMS_LIST* list = call.list;
    if (list == nullptr || list->pRecordBuffer == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (body.size() > kSmsReplyMost) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (body.size() < kSmsListHead) return Fail(DUZ_AZU_ERR_VERSION);
    const std::uint32_t count = zrt::LoadU32Be(body.data() + kSmsCountAt);
    const std::uint64_t bytes = std::uint64_t{count} * kSmsRecordMap.wireSize;
    if (kSmsListHead + bytes > body.size()) return Fail(DUZ_AZU_ERR_VERSION);
    list->dwSize = sizeof(DUZ_AZU_SMS_LIST);
    list->dwCount = count;
    if (list->dwRecordBufferSize < bytes) {
        SdkSetLastError(DUZ_AZU_NOERROR);
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        DUZ_AZU_SMS_RECORD record{};
        const auto wire =
            body.subspan(kSmsListHead + std::size_t{i} * kSmsRecordMap.wireSize, kSmsRecordMap.wireSize);
        if (!FailMapping(MapToHost(kSmsRecordMap, wire, record))) return false;
        std::memcpy(list->pRecordBuffer + std::size_t{i} * sizeof record, &record, sizeof record);
    }
    return true;
}

}  // namespace

constexpr FieldMapping<SmsListCall> kSmsListCallMap{"sms-list-call", 2 * kSmsTimeMap.wireSize, kNoLengthWord,
                                                    MapSmsListCall};
const CommandRow<SmsListCall> kGetSmsList{
    .command = kCmdSmsList, .send = &kSmsListCallMap, .readReply = ReadSmsList};

bool GetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, DUZ_AZU_DIAL_PARAM* param) {
    if (!cond) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(kGetDialParam, user, 0, param, cond->byValue0);
}

bool SetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, DUZ_AZU_DIAL_PARAM* param) {
    if (!cond) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t condition[] = {cond->byValue0, cond->byValue1};
    return RunCommand(kSetDialParam, user, 0, param, std::span<const std::uint32_t>(condition));
}

bool GetSmsList(const UserView& user, const DUZ_AZU_SMS_TIME* start, const DUZ_AZU_SMS_TIME* stop,
                DUZ_AZU_SMS_LIST* list) {
    if (!start || !stop || !list || !list->pRecordBuffer) return Fail(DUZ_AZU_ERR_PARAMETER);
    SmsListCall call{*start, *stop, list};
    return RunCommand(kGetSmsList, user, 0, &call);
}

}  // namespace control
