#include "Modem.h"

#include <GlobalCtrl.h>
#include <OneShot.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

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
constexpr std::uint8_t kDialVersion = 1;
constexpr std::size_t kDialVersionAt = 2;
constexpr std::size_t kSmsListHead = 16;
constexpr std::size_t kSmsCountAt = 4;
constexpr std::size_t kSmsReplyMost = 10240;
constexpr std::size_t kSmsContentAt = 4;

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

void AppendTime(COneShotRequest& request, const DUZ_AZU_SMS_TIME& t) {
    request.Half(t.wYear)
        .Byte(t.byMonth)
        .Byte(t.byDay)
        .Byte(t.byHour)
        .Byte(t.byMinute)
        .Byte(t.bySecond)
        .Zeros(1);
}

COneShotRequest Condition(const DUZ_AZU_DIAL_COND& cond, bool both) {
    COneShotRequest request;
    request.Byte(cond.byValue0).Byte(both ? cond.byValue1 : 0).Zeros(6);
    return request;
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_DIAL_PARAM> kDialParamMap{"dial-param", kDialWireSize, kNoLengthWord,
                                                         MapDialParam};
constexpr FieldMapping<DUZ_AZU_SMS_RECORD> kSmsRecordMap{"sms-record", 20, kNoLengthWord, MapSmsRecord};

namespace {

// The device form: 6 when its version byte is 1 and its length is not 292.
bool ReadDialParam(std::span<const std::uint8_t> device, DUZ_AZU_DIAL_PARAM& sdk) {
    if (device[kDialVersionAt] == kDialVersion && zrt::LoadU16Be(device.data()) != kDialWireSize)
        return Fail(DUZ_AZU_ERR_VERSION);
    if (!FailMapping(MapToHost(kDialParamMap, device.first(kDialWireSize), sdk))) return false;
    sdk.dwSize = sizeof(DUZ_AZU_DIAL_PARAM);
    return true;
}

// The device form with its length and version bit; 17 unless dwSize is 532.
bool WriteDialParam(const DUZ_AZU_DIAL_PARAM& sdk, std::span<std::uint8_t, kDialWireSize> device) {
    if (sdk.dwSize != sizeof(DUZ_AZU_DIAL_PARAM)) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!FailMapping(MapToWire(kDialParamMap, sdk, device))) return false;
    zrt::StoreU16Be(device.data(), static_cast<std::uint16_t>(kDialWireSize));
    device[kDialVersionAt] |= kDialVersion;
    return true;
}

}  // namespace

bool GetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, DUZ_AZU_DIAL_PARAM* param) {
    if (!cond || !param) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdGetDialParam, Condition(*cond, false), reply)) return false;
    if (reply.body.size() < kDialWireSize) return Fail(DUZ_AZU_ERR_VERSION);
    return ReadDialParam(reply.body, *param);
}

bool SetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, const DUZ_AZU_DIAL_PARAM* param) {
    if (!cond || !param) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::uint8_t device[kDialWireSize] = {};
    if (!WriteDialParam(*param, device)) return false;
    COneShotRequest request = Condition(*cond, true);
    request.Raw(device);
    DeviceReply reply;
    return OneShotExchange(user, kCmdSetDialParam, request, reply);
}

bool GetSmsList(const UserView& user, const DUZ_AZU_SMS_TIME* start, const DUZ_AZU_SMS_TIME* stop,
                DUZ_AZU_SMS_LIST* list) {
    if (!start || !stop || !list || !list->pRecordBuffer) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    AppendTime(request, *start);
    AppendTime(request, *stop);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdSmsList, request, reply)) return false;
    const std::span<const std::uint8_t> body(reply.body);
    if (body.size() > kSmsReplyMost) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (body.size() < kSmsListHead) return Fail(DUZ_AZU_ERR_VERSION);
    const std::uint32_t count = zrt::LoadU32Be(body.data() + kSmsCountAt);
    const std::uint64_t bytes = std::uint64_t{count} * kSmsRecordMap.wireSize;
    if (kSmsListHead + bytes > body.size()) return Fail(DUZ_AZU_ERR_VERSION);
    list->dwSize = sizeof(DUZ_AZU_SMS_LIST);
    list->dwCount = count;
    // A buffer too small learns the count: false with no error.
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

bool GetSmsContent(const UserView& user, std::uint32_t index, DUZ_AZU_SMS_CONTENT* content) {
    if (!content) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdSmsContent, COneShotRequest().Word(index), reply)) return false;
    std::memset(content->byBytes, 0, sizeof content->byBytes);
    if (reply.body.size() > kSmsContentAt)
        std::memcpy(content->byBytes, reply.body.data() + kSmsContentAt,
                    std::min(sizeof content->byBytes, reply.body.size() - kSmsContentAt));
    return true;
}

bool SendSms(const UserView& user, const DUZ_AZU_SMS_CONTENT* content) {
    if (!content) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    return OneShotExchange(user, kCmdSendSms, COneShotRequest().Raw(content->byBytes), reply);
}

}  // namespace control
