#include "ControlRows.h"

#include "ConfigFile.h"
#include "DeviceControl.h"
#include "DiskArray.h"
#include "Inquest.h"
#include "Modem.h"
#include "RemoteControl.h"

#include <WorkStateMaps.h>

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
        RowEntry("kGetConfigFile", kGetConfigFile),
        RowEntry("kRestoreConfig", kRestoreConfig),
        RowEntry("kSaveConfig", kSaveConfig),
        RowEntry("kInquest.getCdrwScheme", kInquest.getCdrwScheme),
        RowEntry("kInquest.setCdrwScheme", kInquest.setCdrwScheme),
        RowEntry("kInquest.getCdwState", kInquest.getCdwState),
        RowEntry("kInquest.getPipStatus", kInquest.getPipStatus),
        RowEntry("kInquest.setPipStatus", kInquest.setPipStatus),
        RowEntry("kInquest.setSecretKey", kInquest.setSecretKey),
        RowEntry("kInquest.streamEncrypt", kInquest.streamEncrypt),
        RowEntry("kGetWorkState", kGetWorkState),
        RowEntry("kGetWorkStateV30", kGetWorkStateV30),
        RowEntry("kRestoreConfigOther", kRestoreConfigOther),
        RowEntry("kInquest.deleteFiles", kInquest.deleteFiles),
        RowEntry("kInquest.burnFiles", kInquest.burnFiles),
        RowEntry("kInquest.startCdw", kInquest.startCdw),
        RowEntry("kInquest.stopCdw", kInquest.stopCdw),
        RowEntry("kInquest.checkSecretKey", kInquest.checkSecretKey),
        RowEntry("kInquest.encryptState", kInquest.encryptState),
        RowEntry("kGetDialParam", kGetDialParam),
        RowEntry("kSetDialParam", kSetDialParam),
        RowEntry("kGetSmsContent", kGetSmsContent),
        RowEntry("kSendSms", kSendSms),
        RowEntry("kGetSmsList", kGetSmsList),
        RowEntry("kSetSpareDisk", kSetSpareDisk),
        RowEntry("kCreateArray", kCreateArray),
        RowEntry("kRebuildArray", kRebuildArray),
        RowEntry("kMigrateArray", kMigrateArray),
        RowEntry("kDeleteArray", kDeleteArray),
        RowEntry("kCreateVirtualDisk", kCreateVirtualDisk),
        RowEntry("kDeleteVirtualDisk", kDeleteVirtualDisk),
        RowEntry("kRepairVirtualDisk", kRepairVirtualDisk),
        RowEntry("kCalcArraySize", kCalcArraySize),
        RowEntry("kGetPhysicalDisks", kGetPhysicalDisks),
        RowEntry("kGetArrays", kGetArrays),
        RowEntry("kGetVirtualDisks", kGetVirtualDisks),
        RowEntry("kGetArraySpace", kGetArraySpace),
        RowEntry("kFindTarget", kFindTarget),
    };
    return kRows;
}

}  // namespace control
