// The device controls of the tools interface: a row for each command, and a function for each
// export whose arguments are checked before its row runs or whose reply goes further than a
// record.
#pragma once

#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKTools.h>

#include <cstddef>
#include <cstdint>

namespace control {

// Commands without a body, or with the call's word (channel or value) as their body.
extern const CommandRow<> kRebootDvr;
extern const CommandRow<> kShutDownDvr;
extern const CommandRow<> kClickKey;
extern const CommandRow<> kLockPanel;
extern const CommandRow<> kUnlockPanel;
extern const CommandRow<> kStartPanelKey;
extern const CommandRow<> kStopPanelKey;
extern const CommandRow<> kDoorBell;
extern const CommandRow<> kTestAlive;
extern const CommandRow<> kStartDvrRecord;
extern const CommandRow<> kStopDvrRecord;
extern const CommandRow<> kPreview;
extern const CommandRow<> kPreviewOne;
extern const CommandRow<> kStopLocalPlay;
extern const CommandRow<> kInstantPlayControl;
extern const CommandRow<> kFocusOnePush;
extern const CommandRow<> kResetLens;
extern const CommandRow<> kRebootIpChannel;
extern const CommandRow<DUZ_AZU_MANUAL_RECORD_PARA> kStartManualRecord;
extern const CommandRow<DUZ_AZU_MANUAL_RECORD_PARA> kStopManualRecord;

// The two times of a play on the device's own display.
struct LocalPlayTimes {
    DUZ_AZU_TIME start;
    DUZ_AZU_TIME stop;
};
// A play control of the device's own display: the caller's control code and its row.
struct LocalPlayControl {
    std::uint32_t code;
    CommandRow<> row;
};
inline constexpr std::size_t kLocalPlayControlCount = 6;

// The rows of the exports that run them directly and of the functions below.
extern const CommandRow<> kPlayLocalByName;  // the name's bytes without their NUL
extern const CommandRow<LocalPlayTimes> kPlayLocalByTime;
extern const LocalPlayControl kLocalPlayControls[kLocalPlayControlCount];
extern const CommandRow<> kInstantReplay;  // the channel byte alone
extern const CommandRow<DUZ_AZU_INSTANT_REPLAY_SKIP> kInstantReplaySkip;
extern const CommandRow<> kSplitScreen;  // the mode byte alone
extern const CommandRow<DWORD> kControlKeyBoard;
extern const CommandRow<DWORD> kInitLog;
extern const CommandRow<DUZ_AZU_IPC_INFO_FROM_NVR> kGetIpcInfo;
extern const CommandRow<> kSetAlarmOut;  // the port's word, then the state's
extern const CommandRow<DUZ_AZU_ALARMOUTSTATUS> kGetAlarmOut;
extern const CommandRow<DUZ_AZU_ALARMOUTSTATUS_V30> kGetAlarmOutV30;
extern const CommandRow<DUZ_AZU_JPEGPARA> kCapturePicture;               // the picture comes back whole
extern const CommandRow<DUZ_AZU_MANUALSNAP> kManualSnap;                 // the snap result comes back whole
extern const CommandRow<DUZ_AZU_CONTINUOUS_SHOOT_CFG> kContinuousShoot;  // 17 for null, 6 for a wrong dwSize

// Each gives true, or false with the last error set.
bool PlayLocalByName(const UserView& user, const char* name);
bool PlayLocalByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* start,
                     const DUZ_AZU_TIME* stop);
bool PlayLocalControl(const UserView& user, std::uint32_t code);
bool SplitScreen(const UserView& user, std::uint8_t mode);
// The device's answer word of the key-board mode (0 or 1) and of the log flag (0 or 1).
bool ControlKeyBoard(const UserView& user, std::uint8_t mode, std::uint32_t& answer);
bool InitLog(const UserView& user, std::uint8_t flag, std::uint32_t& answer);
bool CapturePictureToFile(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para,
                          const char* fileName);
bool CapturePicture(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para, char* buffer,
                    std::uint32_t size, DWORD* returned);
bool ManualSnap(const UserView& user, const DUZ_AZU_MANUALSNAP* request, DUZ_AZU_SNAP_RESULT* result);
// The work state in the older and the V30 form, by the device's version.
bool GetWorkState(const UserView& user, DUZ_AZU_WORKSTATE* state);
bool GetWorkStateV30(const UserView& user, DUZ_AZU_WORKSTATE_V30* state);
// Always false: 23 for a real time and a file name, else 17.
bool PictureByTime(const DUZ_AZU_TIME* time, const char* fileName);

}  // namespace control
