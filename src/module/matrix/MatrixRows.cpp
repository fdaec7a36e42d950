// The list of the matrix rows that the tests and the fuzz targets walk.
#include "MatrixControl.h"

namespace matrix {

std::span<const ListedRow> MatrixRows() {
    static const ListedRow kRows[] = {
        ListRow<kStartDynamic>(),
        ListRow<kStopDynamic>(),
        ListRow<kStartDynamicV30>(),
        ListRow<kSetTranInfo>(),
        ListRow<kGetTranInfo>(),
        ListRow<kSetTranInfoV30>(),
        ListRow<kGetTranInfoV30>(),
        ListRow<kGetDecChanStatus>(),
        ListRow<kGetDecChanInfo>(),
        ListRow<kGetDecChanInfoV30>(),
        ListRow<kSetLoopDecChanEnable>(),
        ListRow<kSetVideoStandard>(),
        ListRow<kSetDecChanEnable>(),
        ListRow<kGetLoopDecChanEnable>(),
        ListRow<kGetVideoStandard>(),
        ListRow<kGetDecChanEnable>(),
        ListRow<kGetLoopDecEnable>(),
        ListRow<kSetRemotePlay>(),
        ListRow<kRemotePlayControl>(),
        ListRow<kGetRemotePlayStatus>(),
        ListRow<kGetDisplayCfg>(),
        ListRow<kSetDisplayCfg>(),
        ListRow<kDisplayControl>(),
        ListRow<kGetDeviceStatus>(),
        ListRow<kGetDecChanCfg>(),
        ListRow<kSetDecChanCfg>(),
        ListRow<kSetAlarmShowMode>(),
        ListRow<kGetAlarmShowMode>(),
        ListRow<kAlarmShowControl>(),
        ListRow<kAlarmTurn>(),
        ListRow<kGetPtzProtocols>(),
        ListRow<kGetSubDecSystemJoinInfo>(),
        ListRow<kPassiveDecodeControl>(),
        ListRow<kSetLoopDecChanInfo>(),
        ListRow<kGetLoopDecChanInfo>(),
        ListRow<kSetLoopDecChanInfoV30>(),
        ListRow<kGetLoopDecChanInfoV30>(),
        ListRow<kSetSubSystemInfo>(),
        ListRow<kGetSubSystemInfo>(),
        ListRow<kSetLoopPlanArray>(),
        ListRow<kGetLoopPlanArray>(),
        ListRow<kSetCodeSplitter>(),
        ListRow<kGetCodeSplitter>(),
        ListRow<kSetCodeSplitterAssociate>(),
        ListRow<kGetCodeSplitterAssociate>(),
        ListRow<kStartDynamicAssociateDecode>(),
        ListRow<kSetPlanDecode>(),
        ListRow<kGetPlanDecode>(),
    };
    return kRows;
}

}  // namespace matrix
