#include "AlarmSession.h"

#include "AlarmEngine.h"
#include "ChannelAlarmHeader.h"

#include <AlarmInfoV40.h>
#include <AlarmRecords.h>
#include <MsgCallBack.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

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

enum AlarmType : std::uint32_t {
    kAlarmExchange = 2,
    kAlarmInfo = 20,
    kAlarmInfoV30 = 104,
    kAlarmHost = 130,
    kAlarmInfoV40 = 147,
    kAlarmMatrix = 150,
};

}  // namespace

const CAlarmSession::Row CAlarmSession::kRows[] = {
    {kAlarmExchange, "Alarm exchange!", nullptr},
    {kAlarmInfo, "8000 alarm!", &CAlarmSession::AlarmInfo},
    {kAlarmInfoV30, "9000 alarm!", &CAlarmSession::AlarmInfoV30},
    {kAlarmHost, nullptr, &CAlarmSession::AlarmHost},
    {kAlarmInfoV40, nullptr, &CAlarmSession::AlarmInfoV40},
    {kAlarmMatrix, nullptr, &CAlarmSession::AlarmMatrix},
};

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
    for (const Row& row : kRows) {
        if (row.type != type) continue;
        if (row.line) SDK_LOG_INF("[%d]%s", m_slot, row.line);
        if (row.handler) (this->*row.handler)(body);
        return;
    }
    SDK_LOG_DBG("[%d] Unknown alarm type[%d]!", m_slot, type);
}

void CAlarmSession::DeliverBuffer(std::uint32_t command, char* buffer, std::uint32_t length) {
    AlarmMsgHeader header;
    FillChannelAlarmHeader(header, m_userId, command);
    NotifyAlarmMessage(&header, buffer, length);
}

template <typename T>
void CAlarmSession::Deliver(std::uint32_t command, T& structure, std::uint32_t length) {
    DeliverBuffer(command, reinterpret_cast<char*>(&structure), length);
}

void CAlarmSession::AlarmInfo(zrt::ByteSpan body) {
    DUZ_AZU_ALARMINFO info;
    if (ConvertAlarmInfo(body, info, AlarmWordOrder::Network) == 0) Deliver(DUZ_AZU_COMM_ALARM, info);
}

void CAlarmSession::AlarmInfoV30(zrt::ByteSpan body) {
    DUZ_AZU_ALARMINFO_V30 info;
    if (ConvertAlarmInfoV30(body, info) == 0) Deliver(DUZ_AZU_COMM_ALARM_V30, info);
}

void CAlarmSession::AlarmHost(zrt::ByteSpan body) {
    SDK_LOG_INF("alarm host alarm!");
    DUZ_AZU_ALARMHOST_ALARM alarm;
    if (ConvertAlarmHostAlarm(body, alarm) == 0) Deliver(DUZ_AZU_COMM_ALARMHOST, alarm);
}

void CAlarmSession::AlarmInfoV40(zrt::ByteSpan body) {
    CAlarmInfoV40Message message;
    // The body is the record and its list, nothing more.
    if (message.Convert(body) != 0 ||
        body.size() != kAlarmInfoV40RecordSize + (message.Length() - sizeof(DUZ_AZU_ALARMINFO_V40))) {
        SDK_LOG_ERR("Alarm Session ProcessAlarmV40 Data Len Dismatch!");
        SdkSetLastError(DUZ_AZU_ERR_BAD_DATA);
        return;
    }
    DeliverBuffer(DUZ_AZU_COMM_ALARM_V40, message.Buffer(), message.Length());
}

void CAlarmSession::AlarmMatrix(zrt::ByteSpan body) {
    DUZ_AZU_ALARM_MATRIX matrix;
    if (ConvertAlarmMatrix(body, matrix) == 0) Deliver(DUZ_AZU_COMM_ALARM_MATRIX, matrix);
}
