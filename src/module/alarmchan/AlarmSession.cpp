#include "AlarmSession.h"

#include "AlarmEngine.h"

#include <AlarmEventRecords.h>
#include <AlarmInfoV40.h>
#include <AlarmKinds.h>
#include <MsgCallBack.h>
#include <SdkLog.h>
#include <SessionAlarmHeader.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

#include <cstring>
#include <iterator>

namespace {

const ChannelKind kAlarmChannel{DUZ_AZU_ALARM_RECONNECTING,
                                DUZ_AZU_ALARM_RECONNECTED,
                                DUZ_AZU_EXCEPTION_ALARM,
                                "Alarm chan",
                                "Alarm",
                                false};

constexpr std::uint32_t kSetupParamSize = 20;
constexpr DevInfoByte kDevInfoSetupOptions = static_cast<DevInfoByte>(57);
constexpr std::uint8_t kTakesSetupOptions = 0x04;
constexpr std::uint8_t kAlarmFlagsOption6 = 0x10;

constexpr std::uint32_t kAlarmTypeExchange = 2;
constexpr std::uint32_t kAlarmTypeSnapChunk = 0x20001;
constexpr std::uint32_t kAlarmTypeSnapEnd = 0x20002;

// The line logged first for a type, behind the slot.
struct TypeLine {
    std::uint32_t type;
    const char* text;
};
constexpr TypeLine kTypeLines[] = {
    {kAlarmTypeExchange, "Alarm exchange!"},
    {kAlarmTypeInfo, "8000 alarm!"},
    {kAlarmTypeSnap, "Snap alarm!"},
    {kAlarmTypeRule, "Vca rule alarm"},
    {kAlarmTypePdc, "PDC alarm"},
    {kAlarmTypeInfoV30, "9000 alarm!"},
    {kAlarmTypeIpcCfg, "Ipc config alarm!"},
    {kAlarmTypeVideoPlatform, "videoplatform alarm!"},
    {kAlarmTypeSnapChunk, "Snap alarm send video!"},
    {kAlarmTypeSnapEnd, "Snap alarm send video over!"},
};

const char* LineOf(std::uint32_t type) {
    for (const TypeLine& line : kTypeLines)
        if (line.type == type) return line.text;
    return nullptr;
}

}  // namespace

CAlarmSession::CAlarmSession() : CAlarmChannel(kAlarmChannel) {}

int CAlarmSession::InitSession(std::int32_t slot, std::int32_t userId, std::uint32_t command) {
    if (command == 0)
        command =
            GetUserCtrl()->GetDeviceVersion(userId) < kVersionNewLogin ? kCmdAlarmSetup : kCmdAlarmSetupV30;
    Bind(slot, userId, command);
    return 0;
}

int CAlarmSession::StartAlarm(const DUZ_AZU_SETUPALARM_PARAM* param) {
    if (param) m_param = *param;
    SDK_LOG_DBG("[%d]StartAlarm in", m_slot);
    return StartChannel();
}

int CAlarmSession::StopAlarm() {
    SDK_LOG_DBG("[%d]StopAlarm in", m_slot);
    return StopChannel();
}

std::vector<std::uint8_t> CAlarmSession::SetupBody() {
    UserCtrl* store = GetUserCtrl();
    if (!(store->GetDevInfoByte(m_userId, kDevInfoSetupOptions) & kTakesSetupOptions)) return {};
    // Options that are not a whole block go as 20 zero bytes.
    std::vector<std::uint8_t> body(kSetupParamSize, 0);
    if (m_param.dwSize != kSetupParamSize) return body;
    const DUZ_AZU_SETUPALARM_PARAM& p = m_param;
    zrt::StoreU32Be(body.data(), kSetupParamSize);
    body[4] = p.byValue4;
    body[5] = p.byValue5;
    const bool option6 = store->GetDevInfoByte(m_userId, kDevInfoAlarmFlags) & kAlarmFlagsOption6;
    body[6] = option6 && p.byValue4 == 0 && p.byValue5 == 1 ? 1 : 0;
    body[7] = p.byValue6;
    body[8] = p.byValue8;
    body[9] = p.byValue9;
    body[10] = p.byValue10;
    body[19] = p.byValue19;
    return body;
}

CCallbackScope CAlarmSession::EnterCallback() {
    return CAlarmEngine::CallbackScope(m_slot);
}

void CAlarmSession::Dispatch(std::uint32_t type, zrt::ByteSpan body) {
    if (const char* line = LineOf(type)) SDK_LOG_INF("[%d]%s", m_slot, line);
    switch (type) {
    case kAlarmTypeExchange:
        return;
    case kAlarmTypeInfoV40:
        return AlarmInfoV40(body);
    case kAlarmTypeSnap:
        return SnapStart(body);
    case kAlarmTypeSnapChunk:
        return SnapChunk(body);
    case kAlarmTypeSnapEnd:
        return SnapEnd();
    default:
        break;
    }
    const AlarmKind* kind = FindAlarmKind(type);
    if (!kind) {
        SDK_LOG_DBG("[%d] Unknown alarm type[%d]!", m_slot, type);
        return;
    }
    if (type == kAlarmTypeAlarmHost) SDK_LOG_INF("alarm host alarm!");
    if (type == kAlarmTypeRule && !RuleAlarmFits(body)) return;
    if (type == kAlarmTypePlate) return PlateResult(*kind, body);
    DeliverKind(*kind, body);
}

void CAlarmSession::Deliver(std::uint32_t command, char* buffer, std::uint32_t length) {
    AlarmMsgHeader header;
    FillSessionAlarmHeader(m_userId, &header, command);
    NotifyAlarmMessage(&header, buffer, length);
}

void CAlarmSession::DeliverKind(const AlarmKind& kind, zrt::ByteSpan body) {
    CAlarmPacket packet;
    const PackResult result = packet.Pack(kind, body, kind.channelPointers);
    if (result == PackResult::NoMemory) {
        if (kind.type == kAlarmTypeFaceDetection)
            SDK_LOG_ERR("ProcessFaceDetectionAlarm alloc memory failed[syserr: %d]", ZRT_GetSysError());
        if (kind.type == kAlarmTypeFaceSnap)
            SDK_LOG_ERR("FaceSnapAlarm alloc memory failed[syserr: %d]", ZRT_GetSysError());
        if (kind.type == kAlarmTypeSnap)
            SDK_LOG_ERR("SnapAlarm alloc memory failed[syserr: %d]", ZRT_GetSysError());
    }
    if (result != PackResult::Ok) return;
    Deliver(kind.command, packet.Data(), packet.Length());
}

bool CAlarmSession::RuleAlarmFits(zrt::ByteSpan body) {
    const std::uint32_t version = body.size() >= 4 ? zrt::LoadU32Be(body.data()) : 0;
    if (version == kRuleAlarmRecordSize) return true;
    SDK_LOG_INF("BEHAVIOR result version mismatch!recv[%d] stru[%d]", version, kRuleAlarmRecordSize);
    return Fail(DUZ_AZU_ERR_VERSION);
}

void CAlarmSession::PlateResult(const AlarmKind& kind, zrt::ByteSpan body) {
    // A body shorter than the record is not a plate result.
    if (body.size() < kPlateResultRecordSize) return;
    CAlarmPacket packet;
    if (packet.Convert(kind, body) != 0) return;
    const auto& plate = packet.As<DUZ_AZU_PLATE_RESULT>();
    const auto picture = [&](std::uint32_t i) { return static_cast<int>(plate.struPicInfo[i].dwDataLen); };
    for (std::uint32_t i = 0; i < DUZ_AZU_PLATE_PICTURES; ++i)
        if (plate.struPicInfo[i].dwDataLen)
            SDK_LOG_INF("Alarm ProcessITSPlateResult PicInfo %d Len %d ", i, picture(i));
    const auto length = static_cast<std::uint32_t>(body.size());
    const PlateBlockCheck check = CheckPlateBlocks(plate, length, false);
    if (check.fault == PlateBlockCheck::kPictureTooLong) {
        SDK_LOG_ERR(
            "Alarm ProcessSnapCommNew picture lenth err; AlarmLen = %d, struPicInfo[%d].dwDataLen = %d",
            length, check.picture, picture(check.picture));
        return;
    }
    if (check.fault == PlateBlockCheck::kBlocksTooLong) {
        SDK_LOG_ERR(
            "Alarm ProcessSnapCommNew picture lenth err;AlarmLen=%d,InterLen=%d,PicLen[0]=%d,PicLen[1]=%d,"
            "PicLen[2]=%d,PicLen[3]=%d,PicLen[4]=%d,PicLen[5]=%d,IllegalFromatType=%d ",
            length, static_cast<std::uint32_t>(check.required), picture(0), picture(1), picture(2),
            picture(3), picture(4), picture(5), plate.byBlock320);
        return;
    }
    if (packet.PackConverted(kind, body, kind.channelPointers) != PackResult::Ok) return;
    Deliver(kind.command, packet.Data(), packet.Length());
}

void CAlarmSession::AlarmInfoV40(zrt::ByteSpan body) {
    CAlarmInfoV40Message message;
    // The body is the record and its list, nothing more.
    if (message.Convert(body) != 0 ||
        body.size() != std::uint64_t{kAlarmInfoV40RecordSize} + message.ListBytes()) {
        SDK_LOG_ERR("Alarm Session ProcessAlarmV40 Data Len Dismatch!");
        SdkSetLastError(DUZ_AZU_ERR_BAD_DATA);
        return;
    }
    Deliver(DUZ_AZU_COMM_ALARM_V40, message.Buffer(), message.Length());
}
