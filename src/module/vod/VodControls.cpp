// The control operations that steer a playback's device stream.
#include "VodControls.h"

#include "VodCommands.h"

#include <CommandConnections.h>
#include <CommandRoad.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <StatusConvertErrorCode.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtRandom.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kVersionStartOffset = 0x0300209C;
constexpr std::uint32_t kVersionSeekByTime = 0x040028C1;
constexpr std::uint32_t kProgressByte = 768;
constexpr std::uint32_t kLabelSize = 112;
constexpr std::uint32_t kLabelIdSize = 16;
constexpr std::uint32_t kIdentifyRequest = 36;
constexpr std::uint32_t kIdentifyReply = 72;
constexpr std::uint32_t kConvertBody = 28;

std::int64_t CalendarSeconds(const DateTime6& t) {
    ZRT_TIME_FIELDS_T fields{};
    fields.tm.tm_year = static_cast<int>(t.dwYear) - 1900;
    fields.tm.tm_mon = static_cast<int>(t.dwMonth) - 1;
    fields.tm.tm_mday = static_cast<int>(t.dwDay);
    fields.tm.tm_hour = static_cast<int>(t.dwHour);
    fields.tm.tm_min = static_cast<int>(t.dwMinute);
    fields.tm.tm_sec = static_cast<int>(t.dwSecond);
    ZRT_TIME_T time{};
    if (ZRT_TimeFromFields(&fields, &time) != 0) return 0;
    return ZRT_TimeToSeconds(time);
}

// A random identifier in the form of a version 4 UUID.
int NewLabelId(std::uint8_t id[16]) {
    if (ZRT_RandomBytes(id, 16) != 0) return -1;
    id[6] = static_cast<std::uint8_t>((id[6] & 0x0F) | 0x40);
    id[8] = static_cast<std::uint8_t>((id[8] & 0x3F) | 0x80);
    return 0;
}

}  // namespace

std::int64_t VodCalendarSeconds(const DateTime6& t) {
    return CalendarSeconds(t);
}

void CVodControls::ResumeFirstIfPaused() {
    if (m_state.playState == kVodStatePaused) m_link.SendWord(kCmdVodResume, 0);
}

int CVodControls::Start(std::uint32_t offset, std::uint32_t* totalLen) {
    if (m_state.deviceVersion < kVersionStartOffset && offset != 0)
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    m_state.nowDataLen = offset;
    m_state.SetPlayState(kVodStatePlaying);
    m_state.startOffset = offset != 0;
    m_state.fileEnd = false;
    if (totalLen) *totalLen = m_state.totalLen;
    return m_link.SendWord(kCmdVodStartOffset, offset);
}

int CVodControls::StartWith64(const std::uint32_t* offset, std::uint32_t* out) {
    const std::uint32_t low = offset ? offset[0] : 0;
    const std::uint32_t high = offset ? offset[1] : 0;
    if (m_state.deviceVersion < kVersionStartOffset && low != 0) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    if (high > 0 && !m_state.Capable()) {
        SDK_LOG_ERR("VODCtrlStartWith64 failed! \r\n");
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    }
    m_state.SetPlayState(kVodStatePlaying);
    m_state.nowDataLen = (std::uint64_t{high} << 32) | low;
    m_state.startOffset = low != 0;
    m_state.fileEnd = false;
    if (out) {
        out[0] = m_state.totalLen;
        out[1] = 0;
    }
    if (high == 0) return m_link.SendWord(kCmdVodStartOffset, low);
    std::uint8_t body[16] = {};
    zrt::StoreU32Be(body, low);
    zrt::StoreU32Be(body + 4, high);
    return m_link.Send(kCmdVodStart64, body);
}

int CVodControls::StartByMltOffset(const std::uint8_t* block) {
    if (!m_state.Capable()) {
        SDK_LOG_ERR("CNetVODSession::VODCtrlStartByMltOffset failed! Device not support! \r\n");
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    }
    m_state.SetPlayState(kVodStatePlaying);
    bool anyOffset = false;
    for (std::uint32_t c = 0; c < kChannels; ++c) anyOffset |= block[c * kChannelEntry] != 0;
    m_state.startOffset = anyOffset;
    m_state.mltOffsetFlag = block[kProgressByte];
    {
        std::lock_guard<std::recursive_mutex> guard(m_state.fileLock);
        std::memcpy(m_state.chanOffsets, block, kChanBlockSize);
        std::memcpy(m_state.chanOffsetsSaved, block, kChanBlockSize);
        std::memcpy(&m_state.syncRecord, block, kChanBlockSize);
        m_state.syncRecord.byProgress = block[kProgressByte];
    }
    SDK_LOG_INF("CNetVODSession::VODCtrlStartByMltOffset m_nSessionIndex[%d]", m_state.index);
    m_state.LogChannelTable();
    m_state.fileEnd = false;
    std::uint8_t body[kChanBlockSize] = {};
    for (std::uint32_t c = 0; c < kChannels; ++c) {
        const std::uint8_t* in = block + c * kChannelEntry;
        std::uint8_t* wire = body + c * kChannelEntry;
        std::memcpy(wire, in, 32);
        zrt::StoreU32Be(wire + 32, zrt::LoadU32Le(in + 32));
        zrt::StoreU32Be(wire + 36, zrt::LoadU32Le(in + 36));
    }
    body[kProgressByte] = block[kProgressByte];
    body[kProgressByte + 1] = block[kProgressByte + 1];
    return m_link.Send(kCmdVodStartMultiOffset, body);
}

int CVodControls::StartByTime(const DateTime6* time) {
    if (m_state.start.dwStartType != kVodPlayByTime) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    m_state.nowDataLen = 0;
    m_state.SetPlayState(kVodStatePlaying);
    m_state.fileEnd = false;
    return m_link.SendTime(kCmdVodStartByTime, *time);
}

int CVodControls::Stop() {
    SDK_LOG_INF("CNetVODSession::VODCtrlStop m_nSessionIndex[%d]", m_state.index);
    m_state.LogChannelTable();
    m_state.SetPlayState(kVodStateStopped);
    return m_link.SendWord(kCmdVodStop, 0);
}

int CVodControls::Pause() {
    if (m_state.playState == kVodStatePaused) return 0;
    SDK_LOG_DBG("[%d]VOD_PAUSE", m_state.index);
    m_state.SetPlayState(kVodStatePaused);
    m_player.Pause();
    return m_link.SendWord(kCmdVodPause, 0);
}

int CVodControls::Resume() {
    m_state.SetPlayState(kVodStateResumed);
    m_player.Resume();
    return m_link.SendWord(kCmdVodResume, 0);
}

int CVodControls::SetPos(std::uint32_t percent) {
    if (percent > 100) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    m_state.SetPlayState(kVodStateNewPos);
    m_state.currentPos = m_state.direction == kDirectionReverse ? 100 - percent : percent;
    m_state.PostSetPos();
    return 0;
}

int CVodControls::GetPos(std::uint32_t* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t type = m_state.start.dwStartType;
    std::uint32_t pos = 0;
    if (type == kVodDownloadByTime && m_state.Capable()) {
        // Indexed downloads count what the device confirmed, never in reverse.
        {
            std::lock_guard<std::recursive_mutex> guard(m_state.fileLock);
            pos = m_state.chanOffsetsSaved[kProgressByte];
        }
        if (pos == 100) pos = 99;
        if (m_state.finished) pos = 100;
        if (!m_state.normalExit) {
            SDK_LOG_ERR("[%d] not NormalExit finish %d", m_state.index, m_state.finished.load());
            pos = m_state.finished ? 100 : DUZ_AZU_PLAYBACK_ABNORMAL_END;
        }
        *out = pos;
        return 0;
    }
    if (!m_state.normalExit) {
        SDK_LOG_ERR("[%d] not NormalExit finish %d", m_state.index, m_state.finished.load());
        pos = m_state.finished ? 100 : DUZ_AZU_PLAYBACK_ABNORMAL_END;
    } else if (m_state.finished) {
        pos = 100;
    } else if (IsByName(type)) {
        const std::uint32_t step = m_state.totalLen / 100;
        const std::uint64_t p = m_state.currentPos + (step ? m_state.nowDataLen / step : 0);
        pos = p >= 100 ? 99 : static_cast<std::uint32_t>(p);
    } else if (type == kVodPlayByTime || type == kVodDownloadByTime) {
        const std::uint64_t step = m_state.timeTotalLen / 100;
        const std::uint64_t p = m_state.currentPos + (step ? m_state.timePlayLen / step : 0);
        pos = p >= 100 ? 99 : static_cast<std::uint32_t>(p);
    }
    if (m_state.direction == kDirectionReverse && pos != DUZ_AZU_PLAYBACK_ABNORMAL_END) pos = 100 - pos;
    *out = pos;
    return 0;
}

int CVodControls::GetPosByTime(std::uint32_t* out) {
    if (!out || !m_player.Open()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t total = m_state.totalTime;
    if (total == 0) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
    DateTime6 now{};
    const int got = m_player.SystemTime(now);
    if (got == -1) *out = 0;
    if (got != 0) return got;
    const std::int64_t t = CalendarSeconds(now);
    std::int64_t pos = 0;
    if (m_state.direction == kDirectionForward) {
        if (m_state.rangeBegin == 0 || m_state.rangeBegin > t) m_state.rangeBegin = t;
        pos = (t - m_state.rangeBegin) * 100 / total;
    } else {
        if (m_state.rangeEnd == 0 || m_state.rangeEnd < t) m_state.rangeEnd = t;
        pos = 100 - (m_state.rangeEnd - t) * 100 / total;
    }
    *out = static_cast<std::uint32_t>(pos);
    return 0;
}

int CVodControls::Fast() {
    ResumeFirstIfPaused();
    m_state.SetPlayState(kVodStateFast);
    if (const auto step = m_player.StepSpeed(1))
        m_link.SendWord(kCmdVodSpeed, static_cast<std::uint32_t>(*step));
    m_player.Fast();
    return 0;
}

int CVodControls::Slow() {
    ResumeFirstIfPaused();
    m_state.SetPlayState(kVodStateSlow);
    if (const auto step = m_player.StepSpeed(-1))
        m_link.SendWord(kCmdVodSpeed, static_cast<std::uint32_t>(*step));
    m_player.Slow();
    return 0;
}

int CVodControls::OneByOne() {
    ResumeFirstIfPaused();
    m_state.SetPlayState(kVodStateFrame);
    return m_player.OneByOne();
}

int CVodControls::Normal() {
    ResumeFirstIfPaused();
    m_state.SetPlayState(kVodStatePlaying);
    return m_player.PlayIn(m_state.direction);
}

int CVodControls::PlaySound() {
    return m_player.PlaySound();
}
int CVodControls::StopSound() {
    return m_player.StopSound();
}
int CVodControls::PlaySoundShare() {
    return m_player.PlaySoundShare();
}
int CVodControls::StopSoundShare() {
    return m_player.StopSoundShare();
}

int CVodControls::SetVolume(std::uint16_t volume) {
    return m_player.SetVolume(volume);
}

int CVodControls::GetPlayedTime(std::uint32_t* out) {
    return m_player.Count(out, &IPlayerInterface::GetPlayedTime);
}

int CVodControls::GetPlayedFrames(std::uint32_t* out) {
    return m_player.Count(out, &IPlayerInterface::GetPlayedFrames);
}

namespace {
int CopyOut(std::uint32_t* out, std::uint32_t value) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    *out = value;
    return 0;
}
}  // namespace

int CVodControls::GetTotalTime(std::uint32_t* out) {
    return CopyOut(out, m_state.totalTime);
}
int CVodControls::GetTotalFrames(std::uint32_t* out) {
    return CopyOut(out, m_state.totalFrames);
}
int CVodControls::GetTotalLen(std::uint32_t* out) {
    return CopyOut(out, m_state.totalLen);
}

int CVodControls::GetTimeTotalLen(std::uint32_t* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint64_t total = m_state.timeTotalLen;
    out[0] = static_cast<std::uint32_t>(total);
    out[1] = static_cast<std::uint32_t>(total >> 32);
    return 0;
}

int CVodControls::ThrowBFrame(std::uint32_t count) {
    if (count > 2) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return m_player.ThrowBFrame(count);
}

int CVodControls::SetPlayParam(std::uint32_t value) {
    return m_link.SendWord(kCmdVodPlayParam, value);
}

int CVodControls::ResetPlayedTime() {
    m_player.ResetPlayedTime();
    return 0;
}

int CVodControls::SetTime(const DateTime6* time) {
    if (m_state.deviceVersion < kVersionSeekByTime) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    const std::int32_t handle = m_link.Handle();
    if (handle == -1) return 0;
    m_state.seeking = true;
    m_state.Notify();
    if (m_state.playState != kVodStatePaused) {
        PauseResumeRecv(handle, 0);
        m_link.SendWord(kCmdVodPause, 0);
    }
    m_state.seeking = false;
    if (m_link.Drain() != 0) {
        PauseResumeRecv(handle, 1);
        m_state.normalExit = false;
        SDK_LOG_ERR("[%d] vod set time release buffer failed", m_state.index);
        return -1;
    }
    m_link.SendTime(kCmdVodSetTime, *time);
    m_player.ResetPlayedTime();
    m_state.nowDataLen = 0;
    Resume();
    PauseResumeRecv(handle, 1);
    return 0;
}

int CVodControls::SwitchDirection(std::uint32_t mode, const DateTime6* time) {
    if (m_state.direction == mode) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (m_state.fileEnd) return Fail(DUZ_AZU_ERR_SOCKET_CLOSED, -1);
    DateTime6 from{};
    if (m_player.HoldAt(time, from) != 0) return -1;
    const std::int32_t handle = m_link.Handle();
    if (handle == -1) return 0;
    m_state.switching = true;
    m_state.Notify();
    PauseResumeRecv(handle, 0);
    m_link.SendWord(kCmdVodPause, 0);
    if (m_link.Drain() != 0) {
        PauseResumeRecv(handle, 1);
        m_state.normalExit = false;
        m_state.switching = false;
        SDK_LOG_ERR("[%d] vod set time release buffer failed", m_state.index);
        return -1;
    }
    m_link.SendTime(mode == kDirectionReverse ? kCmdVodBackwards : kCmdVodForwards, from);
    m_player.PlayIn(mode);
    m_state.direction = mode;
    m_callbacks.Deliver(m_state.index,
                        mode == kDirectionReverse ? DUZ_AZU_PLAYBACK_BACKWARD : DUZ_AZU_PLAYBACK_FORWARD,
                        nullptr, 0);
    m_link.SendWord(kCmdVodResume, 0);
    PauseResumeRecv(handle, 1);
    m_state.switching = false;
    m_state.Notify();
    return 0;
}

int CVodControls::PlayConvert(const std::uint8_t* setting) {
    std::uint8_t body[kConvertBody] = {};
    std::memcpy(body, setting, 4);
    zrt::StoreU32Be(body + 4, zrt::LoadU32Le(setting + 4));
    zrt::StoreU32Be(body + 8, zrt::LoadU32Le(setting + 8));
    zrt::StoreU16Be(body + 12, zrt::LoadU16Le(setting + 12));
    std::memcpy(body + 14, setting + 14, kConvertSettingSize - 14);
    if (m_link.Send(kCmdVodConvert, body) != 0) {
        SDK_LOG_ERR("[%d] vod set Convert CFG failed", m_state.index);
        return -1;
    }
    {
        std::unique_lock<std::mutex> guard(m_state.eventLock);
        m_state.event.wait_for(guard, std::chrono::milliseconds(GetVodTiming().convertReplyMs),
                               [&] { return m_state.convertReplied.load() || !m_state.running.load(); });
    }
    std::uint32_t status = m_state.convertStatus;
    if (!m_state.convertReplied) {
        SdkSetLastError(DUZ_AZU_ERR_RECEIVE_TIMEOUT);
    } else if (ConvertCommandStatusToErrorCode(&status) == 0 && status == 1) {
        m_state.convertReplied = false;
        return 0;
    }
    m_state.EndAbnormally();
    SDK_LOG_ERR("[VODCtrlPlayConvert] session_id=%d, vod error , status=%d", m_state.index, status);
    return -1;
}

int CVodControls::InsertRecordLabel(const DUZ_AZU_RECORD_LABEL* label, DUZ_AZU_LABEL_IDENTIFY* out) {
    std::uint8_t id[kLabelIdSize] = {};
    if (NewLabelId(id) != 0) return -1;
    std::uint8_t body[kLabelIdSize + kLabelSize] = {};
    std::memcpy(body, id, kLabelIdSize);
    std::uint8_t* wire = body + kLabelIdSize;
    zrt::StoreU32Be(wire, kLabelSize);
    const DateTime6 t{label->struTime.dwYear, label->struTime.dwMonth,  label->struTime.dwDay,
                      label->struTime.dwHour, label->struTime.dwMinute, label->struTime.dwSecond};
    const std::uint32_t words[6] = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    for (int i = 0; i < 6; ++i) zrt::StoreU32Be(wire + 4 + i * 4, words[i]);
    wire[28] = label->byLabelByte;
    std::memcpy(wire + 32, label->byLabelText, sizeof(label->byLabelText));
    if (m_link.Send(kCmdVodInsertLabel, body) != 0) return -1;
    std::uint8_t request[kIdentifyRequest] = {};
    std::memcpy(request, id, kLabelIdSize);
    std::uint8_t reply[kIdentifyReply] = {};
    std::uint32_t replyLength = 0;
    if (SimpleCommandToDvr(m_state.start.lUserID, kCmdLabelIdentify, request, sizeof(request), 0, reply,
                           sizeof(reply), &replyLength) != 0)
        return -1;
    std::memcpy(out->byData, reply, sizeof(out->byData));
    return 0;
}
