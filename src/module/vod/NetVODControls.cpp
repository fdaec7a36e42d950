// The control operations that steer a playback's device stream.
#include "NetVODEngine.h"
#include "NetVODSession.h"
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

// Lowest device versions that accept a non-zero start offset and a seek by time; for older ones
// the call fails as not supported.
constexpr std::uint32_t kVersionStartOffset = 0x0300209C;
constexpr std::uint32_t kVersionSeekByTime = 0x040028C1;
// Fast and slow share one step counter, which stays within -4 to 4.
constexpr std::int32_t kMaxSpeedStep = 4;
// Offset of the progress byte in a channel block, behind the per-channel entries.
constexpr std::uint32_t kProgressByte = 768;
constexpr std::uint32_t kLabelSize = 112;
constexpr std::uint32_t kLabelIdSize = 16;
constexpr std::uint32_t kIdentifyRequest = 36;
constexpr std::uint32_t kIdentifyReply = 72;
constexpr std::uint32_t kConvertBody = 28;

// Turns a calendar time into seconds, so that two times can be subtracted. The fields count years
// from 1900 and months from 0: March 2024 becomes 124 and 2. A time that cannot be converted gives
// 0.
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
    // The upper half of byte 6 becomes 4 and the top two bits of byte 8 become binary 10: 0xFF
    // turns into 0x4F and 0xBF. The other bits stay random.
    id[6] = static_cast<std::uint8_t>((id[6] & 0x0F) | 0x40);
    id[8] = static_cast<std::uint8_t>((id[8] & 0x3F) | 0x80);
    return 0;
}

}  // namespace

std::int64_t VodCalendarSeconds(const DateTime6& t) {
    return CalendarSeconds(t);
}

// Call this before SetPlayState, which overwrites the paused state tested here; the device would
// otherwise stay paused under the new mode.
void CNetVODSession::ResumeFirstIfPaused() {
    if (m_nPlayState == kVodStatePaused) m_link.SendWord(kCmdVodResume, 0);
}

int CNetVODSession::VODCtrlStart(std::uint32_t offset, std::uint32_t* totalLen) {
    if (m_deviceVersion < kVersionStartOffset && offset != 0) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    // The count starts at the offset, not at 0, so the position also covers the part that was
    // skipped.
    m_nNowDataLen = offset;
    SetPlayState(kVodStatePlaying);
    m_bStartOffset = offset != 0;
    m_bFileEnd = false;
    if (totalLen) *totalLen = m_dwTotalLen;
    return m_link.SendWord(kCmdVodStartOffset, offset);
}

// The offset comes as two words, low first; a null pointer means the beginning. The same order is
// used for the total in out, which needs room for two words.
int CNetVODSession::VODCtrlStartWith64(const std::uint32_t* offset, std::uint32_t* out) {
    const std::uint32_t low = offset ? offset[0] : 0;
    const std::uint32_t high = offset ? offset[1] : 0;
    if (m_deviceVersion < kVersionStartOffset && low != 0) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    // An offset of 4 GiB or more needs a device with the extended capability.
    if (high > 0 && !Capable()) {
        SDK_LOG_ERR("VODCtrlStartWith64 failed! \r\n");
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    }
    SetPlayState(kVodStatePlaying);
    // High 1 and low 5 give 4294967301.
    m_nNowDataLen = (std::uint64_t{high} << 32) | low;
    m_bStartOffset = low != 0;
    m_bFileEnd = false;
    if (out) {
        out[0] = m_dwTotalLen;
        // The total is a 32-bit value here, so its high word is 0.
        out[1] = 0;
    }
    // A small offset goes by the older one-word command, so devices without the capability can
    // still start.
    if (high == 0) return m_link.SendWord(kCmdVodStartOffset, low);
    std::uint8_t body[16] = {};
    zrt::StoreU32Be(body, low);
    zrt::StoreU32Be(body + 4, high);
    return m_link.Send(kCmdVodStart64, body);
}

// Starts an indexed stream with one offset entry per channel. The block must hold kChanBlockSize
// bytes, with its numbers in little-endian order.
int CNetVODSession::VODCtrlStartByMltOffset(const std::uint8_t* block) {
    if (!Capable()) {
        SDK_LOG_ERR("CNetVODSession::VODCtrlStartByMltOffset failed! Device not support! \r\n");
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    }
    SetPlayState(kVodStatePlaying);
    bool anyOffset = false;
    // An entry counts as used when its first byte is not zero.
    for (std::uint32_t c = 0; c < kChannels; ++c) anyOffset |= block[c * kChannelEntry] != 0;
    m_bStartOffset = anyOffset;
    m_byMltOffsetFlag = block[kProgressByte];
    {
        // The tables change together under the file lock, which VODCtrlGetPos also takes to read
        // the saved progress.
        std::lock_guard<std::recursive_mutex> guard(m_lockFile);
        std::memcpy(m_struChanOffsets, block, kChanBlockSize);
        std::memcpy(m_struChanOffsetsSaved, block, kChanBlockSize);
        std::memcpy(&m_struSyncRecord, block, kChanBlockSize);
        m_struSyncRecord.byProgress = block[kProgressByte];
    }
    SDK_LOG_INF("CNetVODSession::VODCtrlStartByMltOffset m_nSessionIndex[%d]", m_nSessionIndex);
    LogChannelTable();
    m_bFileEnd = false;
    std::uint8_t body[kChanBlockSize] = {};
    for (std::uint32_t c = 0; c < kChannels; ++c) {
        const std::uint8_t* in = block + c * kChannelEntry;
        std::uint8_t* wire = body + c * kChannelEntry;
        // The first 32 bytes of an entry go unchanged; the two words behind them change from
        // little-endian to big-endian, so 01 00 00 00 is sent as 00 00 00 01. The tables stored
        // above keep the caller's order.
        std::memcpy(wire, in, 32);
        zrt::StoreU32Be(wire + 32, zrt::LoadU32Le(in + 32));
        zrt::StoreU32Be(wire + 36, zrt::LoadU32Le(in + 36));
    }
    body[kProgressByte] = block[kProgressByte];
    body[kProgressByte + 1] = block[kProgressByte + 1];
    return m_link.Send(kCmdVodStartMultiOffset, body);
}

int CNetVODSession::VODCtrlStartByTime(const DateTime6* time) {
    // Works only for a playback that was opened by time. The time pointer is read without a check,
    // so the caller must pass a valid one.
    if (m_struStartParam.dwStartType != kVodPlayByTime) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    m_nNowDataLen = 0;
    SetPlayState(kVodStatePlaying);
    m_bFileEnd = false;
    return m_link.SendTime(kCmdVodStartByTime, *time);
}

// Ends the device's stream but does not close the link here.
int CNetVODSession::VODCtrlStop() {
    SDK_LOG_INF("CNetVODSession::VODCtrlStop m_nSessionIndex[%d]", m_nSessionIndex);
    LogChannelTable();
    SetPlayState(kVodStateStopped);
    return m_link.SendWord(kCmdVodStop, 0);
}

int CNetVODSession::VODCtrlPause() {
    // A second pause is a success that sends nothing.
    if (m_nPlayState == kVodStatePaused) return 0;
    SDK_LOG_DBG("[%d]VOD_PAUSE", m_nSessionIndex);
    SetPlayState(kVodStatePaused);
    {
        // The player lock covers just the player call and is released before the command goes out
        // on the link.
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (m_pPlayer) m_pPlayer->Pause();
    }
    return m_link.SendWord(kCmdVodPause, 0);
}

// Sends the resume whatever the state was; VODCtrlSetTime relies on this to restart the stream
// after a seek.
int CNetVODSession::VODCtrlResume() {
    SetPlayState(kVodStateResumed);
    {
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (m_pPlayer) m_pPlayer->Resume();
    }
    return m_link.SendWord(kCmdVodResume, 0);
}

// Records the target and leaves the sending to the command thread. State and position must be set
// before PostSetPos, because the thread reads both once it wakes and ignores the request if the
// state is not the new-position one.
int CNetVODSession::VODCtrlSetPos(std::uint32_t percent) {
    if (percent > 100) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    SetPlayState(kVodStateNewPos);
    // In reverse the stored value is mirrored, so 30 is kept as 70.
    m_nCurrentPos = m_nDirection == kDirectionReverse ? 100 - percent : percent;
    PostSetPos();
    return 0;
}

// Reports 0 to 100, or DUZ_AZU_PLAYBACK_ABNORMAL_END after an abnormal end without a finish. 100
// is kept for a finished stream, so callers can take it as the sign of completion; in reverse,
// where the value is mirrored, that sign is 0.
int CNetVODSession::VODCtrlGetPos(std::uint32_t* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t type = m_struStartParam.dwStartType;
    std::uint32_t pos = 0;
    if (type == kVodDownloadByTime && Capable()) {
        // Indexed downloads count what the device confirmed, never in reverse.
        {
            std::lock_guard<std::recursive_mutex> guard(m_lockFile);
            pos = m_struChanOffsetsSaved[kProgressByte];
        }
        // The last confirmed progress may reach 100 before the finish is recorded, so it is held
        // at 99 until then.
        if (pos == 100) pos = 99;
        if (m_bFinished) pos = 100;
        // An abnormal end overrides the progress, unless the stream had finished.
        if (!m_bNormalExit) {
            SDK_LOG_ERR("[%d] not NormalExit finish %d", m_nSessionIndex, m_bFinished.load());
            pos = m_bFinished ? 100 : DUZ_AZU_PLAYBACK_ABNORMAL_END;
        }
        *out = pos;
        return 0;
    }
    if (!m_bNormalExit) {
        SDK_LOG_ERR("[%d] not NormalExit finish %d", m_nSessionIndex, m_bFinished.load());
        pos = m_bFinished ? 100 : DUZ_AZU_PLAYBACK_ABNORMAL_END;
    } else if (m_bFinished) {
        pos = 100;
    } else if (IsByName(type)) {
        // One step is a hundredth of the file. With a total of 2000, 500 bytes received and a
        // start at 10, the step is 20 and the result 10 + 25 = 35. A total under 100 makes the
        // step 0, and the check below avoids dividing by it.
        const std::uint32_t step = m_dwTotalLen / 100;
        const std::uint64_t p = m_nCurrentPos + (step ? m_nNowDataLen / step : 0);
        pos = p >= 100 ? 99 : static_cast<std::uint32_t>(p);
    } else if (type == kVodPlayByTime || type == kVodDownloadByTime) {
        // The same sum over the time-range lengths. Start types outside both branches report 0.
        const std::uint64_t step = m_nTimeTotalLen / 100;
        const std::uint64_t p = m_nCurrentPos + (step ? m_nTimePlayLen / step : 0);
        pos = p >= 100 ? 99 : static_cast<std::uint32_t>(p);
    }
    // The abnormal-end value is a code and not a percentage, so it is not mirrored.
    if (m_nDirection == kDirectionReverse && pos != DUZ_AZU_PLAYBACK_ABNORMAL_END) pos = 100 - pos;
    *out = pos;
    return 0;
}

// Works out the position from the player's clock instead of the data received. It returns -1 for
// bad arguments or an unreadable clock, and -2 when the total time or the player is not there yet.
int CNetVODSession::VODCtrlGetPosByTime(std::uint32_t* out) {
    if (!out || !PlayerOpen()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t total = m_dwTotalTime;
    if (total == 0) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
    DateTime6 now{};
    {
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (!m_pPlayer) return Fail(DUZ_AZU_ERR_CALL_ORDER, -2);
        if (m_pPlayer->GetSystemTime(&now) != 0) {
            *out = 0;
            return -1;
        }
    }
    const std::int64_t t = CalendarSeconds(now);
    std::int64_t pos = 0;
    if (m_nDirection == kDirectionForward) {
        // The range begins at the earliest time seen so far, so the difference cannot be negative.
        // With a begin of 1000, a clock of 1050 and a total of 200 the result is 25.
        if (m_tRangeBegin == 0 || m_tRangeBegin > t) m_tRangeBegin = t;
        pos = (t - m_tRangeBegin) * 100 / total;
    } else {
        // In reverse the latest time seen is the reference: an end of 1000, a clock of 950 and a
        // total of 200 give 100 - 25 = 75.
        if (m_tRangeEnd == 0 || m_tRangeEnd < t) m_tRangeEnd = t;
        pos = 100 - (m_tRangeEnd - t) * 100 / total;
    }
    *out = static_cast<std::uint32_t>(pos);
    return 0;
}

int CNetVODSession::VODCtrlFast() {
    ResumeFirstIfPaused();
    SetPlayState(kVodStateFast);
    // At the top step the device gets no further command, but the player is still asked to go
    // faster.
    if (m_nSpeedStep < kMaxSpeedStep) {
        ++m_nSpeedStep;
        m_link.SendWord(kCmdVodSpeed, static_cast<std::uint32_t>(m_nSpeedStep));
    }
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (PlayerOpen() && m_pPlayer) m_pPlayer->Fast();
    return 0;
}

int CNetVODSession::VODCtrlSlow() {
    ResumeFirstIfPaused();
    SetPlayState(kVodStateSlow);
    if (m_nSpeedStep > -kMaxSpeedStep) {
        --m_nSpeedStep;
        // A negative step goes out as its two's complement, so -1 is sent as 0xFFFFFFFF.
        m_link.SendWord(kCmdVodSpeed, static_cast<std::uint32_t>(m_nSpeedStep));
    }
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (PlayerOpen() && m_pPlayer) m_pPlayer->Slow();
    return 0;
}

int CNetVODSession::VODCtrlOneByOne() {
    ResumeFirstIfPaused();
    SetPlayState(kVodStateFrame);
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!PlayerOpen() || !m_pPlayer) {
        // Without an open player the request is remembered in a flag and reported as a success.
        m_bPendingOneByOne = true;
        return 0;
    }
    return m_pPlayer->OneByOne() == 0 ? 0 : -1;
}

int CNetVODSession::VODCtrlNormal() {
    ResumeFirstIfPaused();
    SetPlayState(kVodStatePlaying);
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!m_pPlayer) return 0;
    // Normal speed keeps the direction: a reverse playback goes on in reverse, and only forward
    // play needs the window.
    if (m_nDirection == kDirectionReverse) return m_pPlayer->ReversePlay() == 0 ? 0 : -1;
    const PlayerWindowBlock window{m_struStartParam.hPlayWnd, {}};
    return m_pPlayer->Play(&window) == 0 ? 0 : -1;
}

// Body of the four sound operations. Without an open player the request is noted in its pending
// flag and 0 is returned; otherwise any non-zero result from the player becomes -1. The lock is
// held throughout, so the player cannot be swapped between the check and the call by code that
// takes the same lock.
#define VOD_SOUND_OPERATION(Name, Pending, Call)                   \
    int CNetVODSession::Name() {                                   \
        std::lock_guard<std::recursive_mutex> guard(m_playerLock); \
        if (!PlayerOpen() || !m_pPlayer) {                         \
            Pending = true;                                        \
            return 0;                                              \
        }                                                          \
        return m_pPlayer->Call() == 0 ? 0 : -1;                    \
    }
VOD_SOUND_OPERATION(VODCtrlPlaySound, m_bPendingPlaySound, PlaySound)
VOD_SOUND_OPERATION(VODCtrlStopSound, m_bPendingStopSound, StopSound)
VOD_SOUND_OPERATION(VODCtrlPlaySoundShare, m_bPendingPlaySoundShare, PlaySoundShare)
VOD_SOUND_OPERATION(VODCtrlStopSoundShare, m_bPendingStopSoundShare, StopSoundShare)
#undef VOD_SOUND_OPERATION

int CNetVODSession::VODCtrlSetVolume(std::uint16_t volume) {
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!PlayerOpen() || !m_pPlayer) {
        // A separate flag marks the request, so a volume of 0 can be pending too.
        m_bPendingVolume = true;
        m_wVolume = volume;
        return 0;
    }
    return m_pPlayer->SetVolume(volume) == 0 ? 0 : -1;
}

// Shared body of the two counters; the caller names the player method to read. A missing player is
// reported before a null output.
int CNetVODSession::PlayerCount(std::uint32_t* out, std::int32_t (IPlayerInterface::*count)()) {
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!m_pPlayer) return NeedPlayer();
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    *out = static_cast<std::uint32_t>((m_pPlayer->*count)());
    return 0;
}

int CNetVODSession::VODCtrlGetPlayedTime(std::uint32_t* out) {
    return PlayerCount(out, &IPlayerInterface::GetPlayedTime);
}

int CNetVODSession::VODCtrlGetPlayedFrames(std::uint32_t* out) {
    return PlayerCount(out, &IPlayerInterface::GetPlayedFrames);
}

namespace {
int CopyOut(std::uint32_t* out, std::uint32_t value) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    *out = value;
    return 0;
}
}  // namespace

int CNetVODSession::VODCtrlGetTotalTime(std::uint32_t* out) {
    return CopyOut(out, m_dwTotalTime);
}
int CNetVODSession::VODCtrlGetTotalFrames(std::uint32_t* out) {
    return CopyOut(out, m_dwTotalFrames);
}
int CNetVODSession::VODCtrlGetTotalLen(std::uint32_t* out) {
    return CopyOut(out, m_dwTotalLen);
}

// Writes two words, low first, so out must have room for both: 4294967301 becomes 5 and 1.
int CNetVODSession::VODCtrlGetTimeTotalLen(std::uint32_t* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint64_t total = m_nTimeTotalLen;
    out[0] = static_cast<std::uint32_t>(total);
    out[1] = static_cast<std::uint32_t>(total >> 32);
    return 0;
}

int CNetVODSession::VODCtrlThrowBFrame(std::uint32_t count) {
    // The player accepts 0, 1 or 2 here; without a player the number is kept in m_nPendingThrowB.
    if (count > 2) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (!m_pPlayer) {
        m_nPendingThrowB = static_cast<std::int32_t>(count);
        return 0;
    }
    m_pPlayer->ThrowBFrameNum(count);
    return 0;
}

int CNetVODSession::VODCtrlSetPlayParam(std::uint32_t value) {
    return m_link.SendWord(kCmdVodPlayParam, value);
}

int CNetVODSession::VODCtrlResetPlayedTime() {
    std::lock_guard<std::recursive_mutex> guard(m_playerLock);
    if (m_pPlayer) m_pPlayer->SetPlayedTimeEx(0);
    return 0;
}

// Moves the stream to a calendar time in a strict order: stop the flow, empty the link, send the
// new time, reset the counters, resume. Without a link there is nothing to move and the call
// succeeds.
int CNetVODSession::VODCtrlSetTime(const DateTime6* time) {
    if (m_deviceVersion < kVersionSeekByTime) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    const std::int32_t handle = m_link.Handle();
    if (handle == -1) return 0;
    m_bSeeking = true;
    Notify();
    // A paused playback has already sent the pause command, so it is not sent twice.
    if (m_nPlayState != kVodStatePaused) {
        PauseResumeRecv(handle, 0);
        m_link.SendWord(kCmdVodPause, 0);
    }
    m_bSeeking = false;
    if (m_link.Drain() != 0) {
        PauseResumeRecv(handle, 1);
        // With this cleared, the command thread treats the end of a running playback as abnormal.
        m_bNormalExit = false;
        SDK_LOG_ERR("[%d] vod set time release buffer failed", m_nSessionIndex);
        return -1;
    }
    m_link.SendTime(kCmdVodSetTime, *time);
    {
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (m_pPlayer) m_pPlayer->SetPlayedTimeEx(0);
    }
    m_nNowDataLen = 0;
    // This also resumes a playback that was paused before the seek, so a seek ends the pause.
    VODCtrlResume();
    PauseResumeRecv(handle, 1);
    return 0;
}

// Turns a running stream round at the picture now shown. The player's own time is used when there
// is a player; the time argument serves only without one, and then it must not be null.
int CNetVODSession::VODCtrlSwitchDirection(std::uint32_t mode, const DateTime6* time) {
    if (m_nDirection == mode) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (m_bFileEnd) return Fail(DUZ_AZU_ERR_SOCKET_CLOSED, -1);
    DateTime6 from{};
    {
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (!m_pPlayer && !time) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (m_pPlayer) {
            // Paused first, so the time read next is that of a picture standing still.
            m_pPlayer->Pause();
            if (m_player.GetOSDTime(&from) != 0) {
                SDK_LOG_ERR("[%d] VODFuncGetOSDTime failed", m_nSessionIndex);
                return -1;
            }
        } else {
            from = *time;
        }
    }
    const std::int32_t handle = m_link.Handle();
    if (handle == -1) return 0;
    m_bSwitching = true;
    Notify();
    PauseResumeRecv(handle, 0);
    m_link.SendWord(kCmdVodPause, 0);
    // Data of the old direction has to be gone before the turn, or it would be taken for the new
    // one. On failure the receive and the switching flag are put back.
    if (m_link.Drain() != 0) {
        PauseResumeRecv(handle, 1);
        m_bNormalExit = false;
        m_bSwitching = false;
        SDK_LOG_ERR("[%d] vod set time release buffer failed", m_nSessionIndex);
        return -1;
    }
    m_link.SendTime(mode == kDirectionReverse ? kCmdVodBackwards : kCmdVodForwards, from);
    {
        std::lock_guard<std::recursive_mutex> guard(m_playerLock);
        if (m_pPlayer) {
            if (mode == kDirectionReverse) {
                m_pPlayer->ReversePlay();
            } else {
                const PlayerWindowBlock window{m_struStartParam.hPlayWnd, {}};
                m_pPlayer->Play(&window);
            }
        }
    }
    m_nDirection = mode;
    // An empty delivery marks the turn for the receiver of the data. It is sent while receiving is
    // still held, so it comes ahead of data in the new direction.
    DeliverData(mode == kDirectionReverse ? DUZ_AZU_PLAYBACK_BACKWARD : DUZ_AZU_PLAYBACK_FORWARD, nullptr, 0);
    m_link.SendWord(kCmdVodResume, 0);
    PauseResumeRecv(handle, 1);
    m_bSwitching = false;
    Notify();
    return 0;
}

// Sends new conversion settings and waits for the device's answer. The setting must hold
// kConvertSettingSize bytes.
int CNetVODSession::VODCtrlPlayConvert(const std::uint8_t* setting) {
    std::uint8_t body[kConvertBody] = {};
    std::memcpy(body, setting, 4);
    // The words at 4 and 8 and the half-word at 12 change to big-endian; the bytes around them are
    // copied as they are, and what is left of the body stays zero.
    zrt::StoreU32Be(body + 4, zrt::LoadU32Le(setting + 4));
    zrt::StoreU32Be(body + 8, zrt::LoadU32Le(setting + 8));
    zrt::StoreU16Be(body + 12, zrt::LoadU16Le(setting + 12));
    std::memcpy(body + 14, setting + 14, kConvertSettingSize - 14);
    if (m_link.Send(kCmdVodConvert, body) != 0) {
        SDK_LOG_ERR("[%d] vod set Convert CFG failed", m_nSessionIndex);
        return -1;
    }
    {
        std::unique_lock<std::mutex> guard(m_eventLock);
        // The wait also ends when the playback stops running, so a closing session does not sit
        // out the full time.
        m_event.wait_for(guard, std::chrono::milliseconds(GetVodTiming().convertReplyMs),
                         [&] { return m_bConvertReplied.load() || !m_bRunning.load(); });
    }
    std::uint32_t status = m_dwConvertStatus;
    if (!m_bConvertReplied) {
        SdkSetLastError(DUZ_AZU_ERR_RECEIVE_TIMEOUT);
    } else if (ConvertCommandStatusToErrorCode(&status) == 0 && status == 1) {
        // Cleared once used, so that the next conversion waits for a reply of its own.
        m_bConvertReplied = false;
        return 0;
    }
    // A refused or unanswered conversion ends the playback as a whole, not just this request.
    EndAbnormally();
    SDK_LOG_ERR("[VODCtrlPlayConvert] session_id=%d, vod error , status=%d", m_nSessionIndex, status);
    return -1;
}

// Adds a label at a given time and fetches the device's identifier for it. A fresh random id ties
// the two steps together: it leads the label sent on the playback link and then the query sent
// through the user's login.
int CNetVODSession::VODInsertRecordLabel(const DUZ_AZU_RECORD_LABEL* label, DUZ_AZU_LABEL_IDENTIFY* out) {
    std::uint8_t id[kLabelIdSize] = {};
    if (NewLabelId(id) != 0) return -1;
    std::uint8_t body[kLabelIdSize + kLabelSize] = {};
    std::memcpy(body, id, kLabelIdSize);
    std::uint8_t* wire = body + kLabelIdSize;
    // The label part starts with its own length, then come six time words at 4 to 27, one byte at
    // 28 and the text from 32. Bytes 29 to 31 stay zero.
    zrt::StoreU32Be(wire, kLabelSize);
    const DateTime6 t{label->struTime.dwYear, label->struTime.dwMonth,  label->struTime.dwDay,
                      label->struTime.dwHour, label->struTime.dwMinute, label->struTime.dwSecond};
    const std::uint32_t words[6] = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    for (int i = 0; i < 6; ++i) zrt::StoreU32Be(wire + 4 + i * 4, words[i]);
    wire[28] = label->byLabelByte;
    std::memcpy(wire + 32, label->byLabelText, sizeof(label->byLabelText));
    // The label has to be sent first, because the query below asks for it by the same id.
    if (m_link.Send(kCmdVodInsertLabel, body) != 0) return -1;
    std::uint8_t request[kIdentifyRequest] = {};
    std::memcpy(request, id, kLabelIdSize);
    std::uint8_t reply[kIdentifyReply] = {};
    std::uint32_t replyLength = 0;
    if (SimpleCommandToDvr(m_struStartParam.lUserID, kCmdLabelIdentify, request, sizeof(request), 0, reply,
                           sizeof(reply), &replyLength) != 0)
        return -1;
    // Copies as many leading bytes of the reply as the caller's structure holds; out is written
    // only when both steps succeed.
    std::memcpy(out->byData, reply, sizeof(out->byData));
    return 0;
}
