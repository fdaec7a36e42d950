// The list of the matrix rows that the tests and the fuzz targets walk.
#include "MatrixControl.h"

namespace matrix {

std::span<const CommandRowEntry> MatrixRows() {
    static const CommandRowEntry kRows[] = {
        RowEntry("kStartDynamic", kStartDynamic),
        RowEntry("kStopDynamic", kStopDynamic),
        RowEntry("kStartDynamicV30", kStartDynamicV30),
        RowEntry("kSetTranInfo", kSetTranInfo),
        RowEntry("kGetTranInfo", kGetTranInfo),
        RowEntry("kSetTranInfoV30", kSetTranInfoV30),
        RowEntry("kGetTranInfoV30", kGetTranInfoV30),
        RowEntry("kGetDecChanStatus", kGetDecChanStatus),
        RowEntry("kGetDecChanInfo", kGetDecChanInfo),
        RowEntry("kGetDecChanInfoV30", kGetDecChanInfoV30),
        RowEntry("kSetLoopDecChanEnable", kSetLoopDecChanEnable),
        RowEntry("kSetVideoStandard", kSetVideoStandard),
        RowEntry("kSetDecChanEnable", kSetDecChanEnable),
        RowEntry("kGetLoopDecChanEnable", kGetLoopDecChanEnable),
        RowEntry("kGetVideoStandard", kGetVideoStandard),
        RowEntry("kGetDecChanEnable", kGetDecChanEnable),
        RowEntry("kGetLoopDecEnable", kGetLoopDecEnable),
        RowEntry("kSetRemotePlay", kSetRemotePlay),
        RowEntry("kRemotePlayControl", kRemotePlayControl),
        RowEntry("kGetRemotePlayStatus", kGetRemotePlayStatus),
        RowEntry("kGetDisplayCfg", kGetDisplayCfg),
        RowEntry("kSetDisplayCfg", kSetDisplayCfg),
        RowEntry("kDisplayControl", kDisplayControl),
        RowEntry("kGetDeviceStatus", kGetDeviceStatus),
        RowEntry("kGetDecChanCfg", kGetDecChanCfg),
        RowEntry("kSetDecChanCfg", kSetDecChanCfg),
        RowEntry("kSetAlarmShowMode", kSetAlarmShowMode),
        RowEntry("kGetAlarmShowMode", kGetAlarmShowMode),
        RowEntry("kAlarmShowControl", kAlarmShowControl),
        RowEntry("kAlarmTurn", kAlarmTurn),
        RowEntry("kGetPtzProtocols", kGetPtzProtocols),
        RowEntry("kGetSubDecSystemJoinInfo", kGetSubDecSystemJoinInfo),
        RowEntry("kPassiveDecodeControl", kPassiveDecodeControl),
        RowEntry("kSetLoopDecChanInfo", kSetLoopDecChanInfo),
        RowEntry("kGetLoopDecChanInfo", kGetLoopDecChanInfo),
        RowEntry("kSetLoopDecChanInfoV30", kSetLoopDecChanInfoV30),
        RowEntry("kGetLoopDecChanInfoV30", kGetLoopDecChanInfoV30),
        RowEntry("kSetSubSystemInfo", kSetSubSystemInfo),
        RowEntry("kGetSubSystemInfo", kGetSubSystemInfo),
        RowEntry("kSetLoopPlanArray", kSetLoopPlanArray),
        RowEntry("kGetLoopPlanArray", kGetLoopPlanArray),
        RowEntry("kSetCodeSplitter", kSetCodeSplitter),
        RowEntry("kGetCodeSplitter", kGetCodeSplitter),
        RowEntry("kSetCodeSplitterAssociate", kSetCodeSplitterAssociate),
        RowEntry("kGetCodeSplitterAssociate", kGetCodeSplitterAssociate),
        RowEntry("kStartDynamicAssociateDecode", kStartDynamicAssociateDecode),
        RowEntry("kSetPlanDecode", kSetPlanDecode),
        RowEntry("kGetPlanDecode", kGetPlanDecode),
    };
    return kRows;
}

}  // namespace matrix
