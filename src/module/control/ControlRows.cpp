#include "ControlRows.h"

#include "ConfigFile.h"
#include "DeviceControl.h"
#include "Inquest.h"

namespace control {

std::span<const CommandRowEntry> ControlRows() {
    static const CommandRowEntry kRows[] = {
        RowEntry("kRebootDvr", kRebootDvr),
        RowEntry("kShutDownDvr", kShutDownDvr),
        RowEntry("kClickKey", kClickKey),
        RowEntry("kLockPanel", kLockPanel),
        RowEntry("kUnlockPanel", kUnlockPanel),
        RowEntry("kStartPanelKey", kStartPanelKey),
        RowEntry("kStopPanelKey", kStopPanelKey),
        RowEntry("kDoorBell", kDoorBell),
        RowEntry("kTestAlive", kTestAlive),
        RowEntry("kStartDvrRecord", kStartDvrRecord),
        RowEntry("kStopDvrRecord", kStopDvrRecord),
        RowEntry("kPreview", kPreview),
        RowEntry("kPreviewOne", kPreviewOne),
        RowEntry("kStopLocalPlay", kStopLocalPlay),
        RowEntry("kInstantPlayControl", kInstantPlayControl),
        RowEntry("kFocusOnePush", kFocusOnePush),
        RowEntry("kResetLens", kResetLens),
        RowEntry("kRebootIpChannel", kRebootIpChannel),
        RowEntry("kStartManualRecord", kStartManualRecord),
        RowEntry("kStopManualRecord", kStopManualRecord),
        RowEntry("kPlayLocalByName", kPlayLocalByName),
        RowEntry("kPlayLocalByTime", kPlayLocalByTime),
        RowEntry("kLocalPlayControls code 5", kLocalPlayControls[0].row),
        RowEntry("kLocalPlayControls code 6", kLocalPlayControls[1].row),
        RowEntry("kLocalPlayControls code 7", kLocalPlayControls[2].row),
        RowEntry("kLocalPlayControls code 8", kLocalPlayControls[3].row),
        RowEntry("kLocalPlayControls code 18", kLocalPlayControls[4].row),
        RowEntry("kLocalPlayControls code 19", kLocalPlayControls[5].row),
        RowEntry("kInstantReplay", kInstantReplay),
        RowEntry("kInstantReplaySkip", kInstantReplaySkip),
        RowEntry("kSplitScreen", kSplitScreen),
        RowEntry("kControlKeyBoard", kControlKeyBoard),
        RowEntry("kInitLog", kInitLog),
        RowEntry("kGetIpcInfo", kGetIpcInfo),
        RowEntry("kSetAlarmOut", kSetAlarmOut),
        RowEntry("kGetAlarmOut", kGetAlarmOut),
        RowEntry("kGetAlarmOutV30", kGetAlarmOutV30),
        RowEntry("kCapturePicture", kCapturePicture),
        RowEntry("kManualSnap", kManualSnap),
        RowEntry("kContinuousShoot", kContinuousShoot),
        RowEntry("kRestoreConfig", kRestoreConfig),
        RowEntry("kSaveConfig", kSaveConfig),
        RowEntry("kInquest.getCdrwScheme", kInquest.getCdrwScheme),
        RowEntry("kInquest.setCdrwScheme", kInquest.setCdrwScheme),
        RowEntry("kInquest.getCdwState", kInquest.getCdwState),
        RowEntry("kInquest.getPipStatus", kInquest.getPipStatus),
        RowEntry("kInquest.setPipStatus", kInquest.setPipStatus),
        RowEntry("kInquest.setSecretKey", kInquest.setSecretKey),
        RowEntry("kInquest.streamEncrypt", kInquest.streamEncrypt),
    };
    return kRows;
}

}  // namespace control
