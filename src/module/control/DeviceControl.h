// The device controls of the tools interface: rows for the commands that carry at most a word,
// and a function for each command whose request or reply needs more.
#pragma once

#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKTools.h>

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

// Each gives true, or false with the last error set.
bool PlayLocalByName(const UserView& user, const char* name);
bool PlayLocalByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* start,
                     const DUZ_AZU_TIME* stop);
bool PlayLocalControl(const UserView& user, std::uint32_t code);
bool InstantReplay(const UserView& user, std::uint8_t channel);
bool InstantReplaySkip(const UserView& user, const DUZ_AZU_INSTANT_REPLAY_SKIP& skip);
bool SplitScreen(const UserView& user, std::uint8_t mode);
// The device's answer word of the key-board mode (0 or 1) and of the log flag (0 or 1).
bool ControlKeyBoard(const UserView& user, std::uint8_t mode, std::uint32_t& answer);
bool InitLog(const UserView& user, std::uint8_t flag, std::uint32_t& answer);
bool GetIpcInfo(const UserView& user, std::uint32_t channel, DUZ_AZU_IPC_INFO_FROM_NVR* info);
bool SetAlarmOut(const UserView& user, std::uint32_t port, std::uint32_t state);
bool GetAlarmOut(const UserView& user, DUZ_AZU_ALARMOUTSTATUS* states);
bool GetAlarmOutV30(const UserView& user, DUZ_AZU_ALARMOUTSTATUS_V30* states);
bool CapturePictureToFile(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para,
                          const char* fileName);
bool CapturePicture(const UserView& user, std::uint32_t channel, const DUZ_AZU_JPEGPARA* para, char* buffer,
                    std::uint32_t size, DWORD* returned);
bool ManualSnap(const UserView& user, const DUZ_AZU_MANUALSNAP* request, DUZ_AZU_SNAP_RESULT* result);
// Starts continuous shooting; 17 for a null record, 6 for a wrong dwSize.
bool ContinuousShoot(const UserView& user, DUZ_AZU_CONTINUOUS_SHOOT_CFG* param);
// The work state in the older and the V30 form, by the device's version.
bool GetWorkState(const UserView& user, DUZ_AZU_WORKSTATE* state);
bool GetWorkStateV30(const UserView& user, DUZ_AZU_WORKSTATE_V30* state);
// Always false: 23 for a real time and a file name, else 17.
bool PictureByTime(const DUZ_AZU_TIME* time, const char* fileName);

}  // namespace control
