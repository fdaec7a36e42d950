#include "VodControlCodes.h"

#include "NetVODEngine.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <array>
#include <cstring>

namespace {

constexpr std::uint32_t kMaxCode = 153;
constexpr std::uint32_t kTimeRecordSize = 24;
constexpr std::uint32_t kAudioModeShared = 2;

enum class Need : std::uint8_t { None, Required, Optional };

struct ControlArgs {
    std::int32_t handle;
    void* in;
    std::uint32_t inLength;
    void* out;
};

using ControlOp = int (*)(const ControlArgs& a);

struct ControlRow {
    Need input = Need::None;
    Need output = Need::None;
    ControlOp op = nullptr;  // null: not offered (23)
};

std::uint32_t Word(const void* p) {
    std::uint32_t v = 0;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

const DateTime6* Time(const void* p) {
    return static_cast<const DateTime6*>(p);
}

bool SharedSound() {
    return GetGlobalCtrl()->GetAudioMode() == kAudioModeShared;
}

template <typename F>
int On(const ControlArgs& a, F&& f) {
    return CNetVODEngine::Call(a.handle, f);
}

constexpr std::array<ControlRow, kMaxCode + 1> BuildTable() {
    std::array<ControlRow, kMaxCode + 1> t{};
    using S = CNetVODSession;
    t[1] = {Need::Optional, Need::Optional, [](const ControlArgs& a) {
                const std::uint32_t offset = a.in ? Word(a.in) : 0;
                return On(
                    a, [&](S& s) { return s.Controls().Start(offset, static_cast<std::uint32_t*>(a.out)); });
            }};
    t[2] = {Need::None, Need::None,
            [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().Stop(); }); }};
    t[3] = {Need::None, Need::None,
            [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().Pause(); }); }};
    t[4] = {Need::None, Need::None,
            [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().Resume(); }); }};
    t[5] = {Need::None, Need::None,
            [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().Fast(); }); }};
    t[6] = {Need::None, Need::None,
            [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().Slow(); }); }};
    t[7] = {Need::None, Need::None,
            [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().Normal(); }); }};
    t[8] = {Need::None, Need::None,
            [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().OneByOne(); }); }};
    t[9] = {Need::None, Need::None, [](const ControlArgs& a) {
                const bool shared = SharedSound();
                return On(a, [&](S& s) {
                    return shared ? s.Controls().PlaySoundShare() : s.Controls().PlaySound();
                });
            }};
    t[10] = {Need::None, Need::None, [](const ControlArgs& a) {
                 const bool shared = SharedSound();
                 return On(a, [&](S& s) {
                     return shared ? s.Controls().StopSoundShare() : s.Controls().StopSound();
                 });
             }};
    t[11] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 std::uint16_t volume = 0;
                 std::memcpy(&volume, a.in, sizeof(volume));
                 return On(a, [&](S& s) { return s.Controls().SetVolume(volume); });
             }};
    t[12] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 return On(a, [&](S& s) { return s.Controls().SetPos(Word(a.in)); });
             }};
    t[13] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(a, [&](S& s) { return s.Controls().GetPos(static_cast<std::uint32_t*>(a.out)); });
             }};
    t[14] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(
                     a, [&](S& s) { return s.Controls().GetPlayedTime(static_cast<std::uint32_t*>(a.out)); });
             }};
    t[15] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(a, [&](S& s) {
                     return s.Controls().GetPlayedFrames(static_cast<std::uint32_t*>(a.out));
                 });
             }};
    t[16] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(a, [&](S& s) {
                     return s.Controls().GetTotalFrames(static_cast<std::uint32_t*>(a.out));
                 });
             }};
    t[17] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(
                     a, [&](S& s) { return s.Controls().GetTotalTime(static_cast<std::uint32_t*>(a.out)); });
             }};
    t[18] = {Need::Required, Need::Optional,
             [](const ControlArgs& a) { return On(a, [](S& s) { return s.Controls().ResetPlayedTime(); }); }};
    t[20] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 return On(a, [&](S& s) { return s.Controls().ThrowBFrame(Word(a.in)); });
             }};
    t[23] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(
                     a, [&](S& s) { return s.Controls().GetTotalLen(static_cast<std::uint32_t*>(a.out)); });
             }};
    t[24] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 return On(a, [&](S& s) { return s.Controls().SetPlayParam(Word(a.in)); });
             }};
    t[25] = {Need::None, Need::None, [](const ControlArgs&) { return 0; }};
    t[26] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 return On(a, [&](S& s) { return s.Controls().SetTime(Time(a.in)); });
             }};
    t[27] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(a, [&](S& s) {
                     return s.Controls().GetTimeTotalLen(static_cast<std::uint32_t*>(a.out));
                 });
             }};
    t[29] = {Need::Optional, Need::None, [](const ControlArgs& a) {
                 return On(a, [&](S& s) { return s.Controls().SwitchDirection(1, Time(a.in)); });
             }};
    t[30] = {Need::Optional, Need::None, [](const ControlArgs& a) {
                 return On(a, [&](S& s) { return s.Controls().SwitchDirection(2, Time(a.in)); });
             }};
    t[32] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 // Waits for the device's reply outside the operation lock.
                 const CHandleRef<S> session = CNetVODEngine::AcquireUnlocked(a.handle);
                 if (!session) return -1;
                 return session->VODCtrlSetConvertType(static_cast<const std::uint32_t*>(a.in));
             }};
    t[33] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 return On(a, [&](S& s) {
                     return s.Controls().PlayConvert(static_cast<const std::uint8_t*>(a.in));
                 });
             }};
    t[40] = {Need::Required, Need::None, [](const ControlArgs& a) {
                 if (a.inLength != kTimeRecordSize) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
                 return On(a, [&](S& s) { return s.Controls().StartByTime(Time(a.in)); });
             }};
    t[50] = {Need::None, Need::Required, [](const ControlArgs& a) {
                 return On(
                     a, [&](S& s) { return s.Controls().GetPosByTime(static_cast<std::uint32_t*>(a.out)); });
             }};
    t[99] = {Need::Optional, Need::Optional, [](const ControlArgs& a) {
                 return On(a, [&](S& s) {
                     return s.Controls().StartWith64(static_cast<const std::uint32_t*>(a.in),
                                                     static_cast<std::uint32_t*>(a.out));
                 });
             }};
    t[153] = {Need::Optional, Need::None, [](const ControlArgs& a) {
                  static const std::uint8_t kZeros[kChanBlockSize] = {};
                  const auto* block = a.in ? static_cast<const std::uint8_t*>(a.in) : kZeros;
                  return On(a, [&](S& s) { return s.Controls().StartByMltOffset(block); });
              }};
    return t;
}

const std::array<ControlRow, kMaxCode + 1> kTable = BuildTable();

enum class VodControlResult { kFailed, kDone, kEndedAbnormally };

VodControlResult RunVodControl(std::int32_t handle, std::uint32_t code, void* in, std::uint32_t inLength,
                               void* out) {
    if (code == 0 || code > kMaxCode || !kTable[code].op)
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, VodControlResult::kFailed);
    const ControlRow& row = kTable[code];
    if ((row.input == Need::Required && !in) || (row.output == Need::Required && !out))
        return Fail(DUZ_AZU_ERR_PARAMETER, VodControlResult::kFailed);
    if (row.op(ControlArgs{handle, in, inLength, out}) != 0) return VodControlResult::kFailed;
    if (code == 13 && *static_cast<std::uint32_t*>(out) == DUZ_AZU_PLAYBACK_ABNORMAL_END)
        return VodControlResult::kEndedAbnormally;
    return VodControlResult::kDone;
}

VodControlResult RunVodControlWord(std::int32_t handle, std::uint32_t code, std::uint32_t value,
                                   std::uint32_t* out) {
    switch (code) {
    case 26:   // a time record
    case 32:   // a type and a word
    case 33:   // a conversion setting
    case 153:  // a per-channel block
    case 27:   // writes two words
        return Fail(DUZ_AZU_ERR_PARAMETER, VodControlResult::kFailed);
    case 29:
    case 30:
        return RunVodControl(handle, code, nullptr, 0, out);
    case 99: {
        // The offset is zero-extended; of the two output words the caller has room for one.
        std::uint32_t offset[2] = {value, 0};
        std::uint32_t total[2] = {};
        const VodControlResult result = RunVodControl(handle, code, offset, sizeof(offset), total);
        if (result != VodControlResult::kFailed && out) *out = total[0];
        return result;
    }
    default:
        return RunVodControl(handle, code, &value, sizeof(value), out);
    }
}

// The export's answer: the last error 0 after success, 9 (receive) when the position read shows that
// the playback ended abnormally.
int ControlAnswer(VodControlResult result) {
    if (result == VodControlResult::kFailed) return 0;
    SdkSetLastError(result == VodControlResult::kEndedAbnormally ? DUZ_AZU_ERR_RECEIVE : DUZ_AZU_NOERROR);
    return 1;
}

}  // namespace

int VodPlaybackControl(std::int32_t handle, std::uint32_t code, void* in, std::uint32_t inLength, void* out) {
    return ControlAnswer(RunVodControl(handle, code, in, inLength, out));
}

int VodPlaybackControlWord(std::int32_t handle, std::uint32_t code, std::uint32_t value, std::uint32_t* out) {
    return ControlAnswer(RunVodControlWord(handle, code, value, out));
}
