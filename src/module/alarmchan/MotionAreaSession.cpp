#include "MotionAreaSession.h"

#include <SessionAlarmHeader.h>
#include "MotionAreaEngine.h"

#include <AlarmRecords.h>
#include <MsgCallBack.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKAlarmChan.h>

namespace {

const ChannelKind kMotionAreaChannel{DUZ_AZU_MOTIONAREA_RECONNECTING,
                                     DUZ_AZU_MOTIONAREA_RECONNECTED,
                                     DUZ_AZU_EXCEPTION_MOTIONAREA,
                                     "Motion area index",
                                     "Motion area",
                                     true};

constexpr std::uint32_t kMotionAreaExchange = 2;
constexpr std::uint32_t kMotionAreaMatrix = 200;

}  // namespace

CMotionAreaSession::CMotionAreaSession() : CAlarmChannel(kMotionAreaChannel) {}

int CMotionAreaSession::InitSession(std::int32_t slot, std::int32_t userId, std::uint32_t command) {
    Bind(slot, userId, command);
    return 0;
}

int CMotionAreaSession::StartMotionArea(std::uint32_t value) {
    m_value = value;
    SDK_LOG_DBG("[%d]StartMotionArea in", m_slot);
    return StartChannel();
}

int CMotionAreaSession::StopMotionArea() {
    SDK_LOG_DBG("[%d]StopMotionArea in", m_slot);
    return StopChannel();
}

std::vector<std::uint8_t> CMotionAreaSession::SetupBody() {
    std::vector<std::uint8_t> body(4);
    zrt::StoreU32Be(body.data(), m_value);
    return body;
}

CCallbackScope CMotionAreaSession::EnterCallback() {
    return CMotionAreaEngine::CallbackScope(m_slot);
}

void CMotionAreaSession::Dispatch(std::uint32_t type, zrt::ByteSpan body) {
    if (type == kMotionAreaExchange) {
        SDK_LOG_INF("[%d]Motion area exchange!", m_slot);
        return;
    }
    if (type != kMotionAreaMatrix) {
        SDK_LOG_DBG("[%d] Unknown alarm type[%d]!", m_slot, type);
        return;
    }
    DUZ_AZU_ALARM_MATRIX matrix;
    if (ConvertAlarmMatrix(body, matrix) != 0) return;
    AlarmMsgHeader header;
    FillSessionAlarmHeader(m_userId, &header, DUZ_AZU_COMM_MOTION_AREA);
    NotifyAlarmMessage(&header, reinterpret_cast<char*>(&matrix), sizeof matrix);
}
