// The device controls of the tools interface: rows for the commands that carry at most a word,
// and a function for each command whose request or reply needs more.
#pragma once

#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKTools.h>

#include <cstdint>

namespace control {

// Commands without a body, or with the call's word (channel or value) as their body.
extern const OneShotRow<> kRebootDvr;
extern const OneShotRow<> kShutDownDvr;
extern const OneShotRow<> kClickKey;
extern const OneShotRow<> kLockPanel;
extern const OneShotRow<> kUnlockPanel;
extern const OneShotRow<> kStartPanelKey;
extern const OneShotRow<> kStopPanelKey;
extern const OneShotRow<> kDoorBell;
extern const OneShotRow<> kTestAlive;
extern const OneShotRow<> kStartDvrRecord;
extern const OneShotRow<> kStopDvrRecord;
extern const OneShotRow<> kPreview;
extern const OneShotRow<> kPreviewOne;
extern const OneShotRow<> kStopLocalPlay;
extern const OneShotRow<> kInstantPlayControl;
extern const OneShotRow<> kFocusOnePush;
extern const OneShotRow<> kResetLens;
extern const OneShotRow<> kRebootIpChannel;
extern const OneShotRow<DUZ_AZU_MANUAL_RECORD_PARA> kStartManualRecord;
extern const OneShotRow<DUZ_AZU_MANUAL_RECORD_PARA> kStopManualRecord;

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
