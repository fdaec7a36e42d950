// Matrix exports: decoding channels, display outputs, status, cyclic lists, plans, sub-systems
// and code splitters.
#include <ExportGuard.h>
#include <MatrixControl.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

BOOL ZENT_CALL DUZ_AZU_MatrixStartDynamic(LONG lUserID, DWORD dwDecChanNum,
                                          DUZ_AZU_MATRIX_DYNAMIC* lpDynamicInfo) {
    return ExportOneShot(matrix::kStartDynamic, lUserID, dwDecChanNum, lpDynamicInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixStopDynamic(LONG lUserID, DWORD dwDecChanNum) {
    return ExportOneShot(matrix::kStopDynamic, lUserID, dwDecChanNum);
}

BOOL ZENT_CALL DUZ_AZU_MatrixStartDynamic_V30(LONG lUserID, DWORD dwDecChanNum,
                                              DUZ_AZU_MATRIX_DYNAMIC_V30* lpDynamicInfo) {
    return ExportOneShot(matrix::kStartDynamicV30, lUserID, dwDecChanNum, lpDynamicInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetTranInfo(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO* lpTranInfo) {
    return ExportOneShot(matrix::kSetTranInfo, lUserID, lpTranInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetTranInfo(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO* lpTranInfo) {
    return ExportOneShot(matrix::kGetTranInfo, lUserID, lpTranInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetTranInfo_V30(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO_V30* lpTranInfo) {
    return ExportOneShot(matrix::kSetTranInfoV30, lUserID, lpTranInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetTranInfo_V30(LONG lUserID, DUZ_AZU_MATRIX_TRAN_INFO_V30* lpTranInfo) {
    return ExportOneShot(matrix::kGetTranInfoV30, lUserID, lpTranInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanStatus(LONG lUserID, DWORD dwDecChanNum,
                                              DUZ_AZU_MATRIX_CHAN_STATUS* lpStatus) {
    return ExportOneShot(matrix::kGetDecChanStatus, lUserID, dwDecChanNum, lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanInfo(LONG lUserID, DWORD dwDecChanNum,
                                            DUZ_AZU_MATRIX_CHAN_INFO* lpInfo) {
    return ExportOneShot(matrix::kGetDecChanInfo, lUserID, dwDecChanNum, lpInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanInfo_V30(LONG lUserID, DWORD dwDecChanNum,
                                                DUZ_AZU_MATRIX_CHAN_INFO_V30* lpInfo) {
    return ExportOneShot(matrix::kGetDecChanInfoV30, lUserID, dwDecChanNum, lpInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopDecChanEnable(LONG lUserID, DWORD dwDecChanNum, DWORD dwEnable) {
    return ExportOneShot(matrix::kSetLoopDecChanEnable, lUserID, dwDecChanNum, dwEnable);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecChanEnable(LONG lUserID, DWORD dwDecChanNum, DWORD* lpdwEnable) {
    return ExportOneShot(matrix::kGetLoopDecChanEnable, lUserID, dwDecChanNum, lpdwEnable);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecEnable(LONG lUserID, DWORD* lpdwEnable) {
    return ExportOneShot(matrix::kGetLoopDecEnable, lUserID, lpdwEnable);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetVideoStandard(LONG lUserID, DWORD dwDecChanNum, DWORD dwStandard) {
    return ExportOneShot(matrix::kSetVideoStandard, lUserID, dwDecChanNum, dwStandard);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetVideoStandard(LONG lUserID, DWORD dwDecChanNum, DWORD* lpdwStandard) {
    return ExportOneShot(matrix::kGetVideoStandard, lUserID, dwDecChanNum, lpdwStandard);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetDecChanEnable(LONG lUserID, DWORD dwDecChanNum, DWORD dwEnable) {
    return ExportOneShot(matrix::kSetDecChanEnable, lUserID, dwDecChanNum, dwEnable);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanEnable(LONG lUserID, DWORD dwDecChanNum, DWORD* lpdwEnable) {
    return ExportOneShot(matrix::kGetDecChanEnable, lUserID, dwDecChanNum, lpdwEnable);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetRemotePlay(LONG lUserID, DWORD dwDecChanNum,
                                           DUZ_AZU_MATRIX_REMOTE_PLAY* lpPlay) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return matrix::SetRemotePlay(user, dwDecChanNum, lpPlay); });
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetRemotePlayControl(LONG lUserID, DWORD dwDecChanNum, DWORD dwControl,
                                                  DWORD dwInValue, DWORD* lpOutValue) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return matrix::RemotePlayControl(user, dwDecChanNum, dwControl, dwInValue, lpOutValue);
    });
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetRemotePlayStatus(LONG lUserID, DWORD dwDecChanNum,
                                                 DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS* lpStatus) {
    return ExportOneShot(matrix::kGetRemotePlayStatus, lUserID, dwDecChanNum, lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetDisplayCfg(LONG lUserID, DWORD dwDispChanNum,
                                           DUZ_AZU_MATRIX_DISPLAY_CFG* lpDisplayCfg) {
    return ExportOneShot(matrix::kGetDisplayCfg, lUserID, dwDispChanNum, lpDisplayCfg);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetDisplayCfg(LONG lUserID, DWORD dwDispChanNum,
                                           DUZ_AZU_MATRIX_DISPLAY_CFG* lpDisplayCfg) {
    return ExportOneShot(matrix::kSetDisplayCfg, lUserID, dwDispChanNum, lpDisplayCfg);
}

BOOL ZENT_CALL DUZ_AZU_MatrixDiaplayControl(LONG lUserID, DWORD dwDispChanNum, DWORD dwDispChanCmd,
                                            DWORD dwCmdParam) {
    return ExportOneShot(matrix::kDisplayControl, lUserID, dwDispChanNum, {dwDispChanCmd, dwCmdParam});
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetDeviceStatus(LONG lUserID, DUZ_AZU_MATRIX_DEVICE_STATUS* lpStatus) {
    return ExportOneShot(matrix::kGetDeviceStatus, lUserID, lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetDecChanCfg(LONG lUserID, DWORD dwDecChanNum,
                                           DUZ_AZU_MATRIX_DEC_CHAN_CFG* lpCfg) {
    return ExportOneShot(matrix::kGetDecChanCfg, lUserID, dwDecChanNum, lpCfg);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetDecChanCfg(LONG lUserID, DWORD dwDecChanNum,
                                           DUZ_AZU_MATRIX_DEC_CHAN_CFG* lpCfg) {
    return ExportOneShot(matrix::kSetDecChanCfg, lUserID, dwDecChanNum, lpCfg);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetAlarmShowMode(LONG lUserID, DUZ_AZU_MATRIX_ALARM_SHOW* lpMode) {
    return ExportOneShot(matrix::kSetAlarmShowMode, lUserID, lpMode);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetAlarmShowMode(LONG lUserID, DUZ_AZU_MATRIX_ALARM_SHOW* lpMode) {
    return ExportOneShot(matrix::kGetAlarmShowMode, lUserID, lpMode);
}

BOOL ZENT_CALL DUZ_AZU_MatrixAlarmShowControl(LONG lUserID, DWORD dwDecChanNum, DWORD dwControl) {
    return ExportOneShot(matrix::kAlarmShowControl, lUserID, dwDecChanNum, dwControl);
}

BOOL ZENT_CALL DUZ_AZU_MatrixAlarmTurn(LONG lUserID, DWORD dwDecChanNum, DWORD dwControl) {
    return ExportOneShot(matrix::kAlarmTurn, lUserID, dwDecChanNum, dwControl);
}

// Leaves the last error as it was on success.
BOOL ZENT_CALL DUZ_AZU_GetPTZProtocol_Ex(LONG lUserID, LONG lChannel,
                                         DUZ_AZU_PTZ_PROTOCOL_LIST* lpProtocols) {
    return ExportUserBoolKeepError(lUserID, [&](const UserView& user) {
        return RunCommand(matrix::kGetPtzProtocols, user, ChannelWord(lChannel), lpProtocols);
    });
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetSubDecSystemJoinInfo(LONG lUserID, DUZ_AZU_MATRIX_JOIN_INFO* lpInfo) {
    return ExportOneShot(matrix::kGetSubDecSystemJoinInfo, lUserID, lpInfo);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopDecChanInfo(LONG lUserID, DWORD dwDecChanNum,
                                                DUZ_AZU_MATRIX_LOOP_LIST* lpList) {
    return ExportOneShot(matrix::kSetLoopDecChanInfo, lUserID, dwDecChanNum, lpList);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecChanInfo(LONG lUserID, DWORD dwDecChanNum,
                                                DUZ_AZU_MATRIX_LOOP_LIST* lpList) {
    return ExportOneShot(matrix::kGetLoopDecChanInfo, lUserID, dwDecChanNum, lpList);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopDecChanInfo_V30(LONG lUserID, DWORD dwDecChanNum,
                                                    DUZ_AZU_MATRIX_LOOP_LIST_V30* lpList) {
    return ExportOneShot(matrix::kSetLoopDecChanInfoV30, lUserID, dwDecChanNum, lpList);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopDecChanInfo_V30(LONG lUserID, DWORD dwDecChanNum,
                                                    DUZ_AZU_MATRIX_LOOP_LIST_V30* lpList) {
    return ExportOneShot(matrix::kGetLoopDecChanInfoV30, lUserID, dwDecChanNum, lpList);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetSubSystemInfo(LONG lUserID, DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* lpTable) {
    return ExportOneShot(matrix::kGetSubSystemInfo, lUserID, lpTable);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetSubSystemInfo(LONG lUserID, DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* lpTable) {
    return ExportOneShot(matrix::kSetSubSystemInfo, lUserID, lpTable);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetLoopPlanArray(LONG lUserID, DWORD dwDecChanNum,
                                              DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY* lpPlans) {
    return ExportOneShot(matrix::kSetLoopPlanArray, lUserID, dwDecChanNum, lpPlans);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetLoopPlanArray(LONG lUserID, DWORD dwDecChanNum,
                                              DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY* lpPlans) {
    return ExportOneShot(matrix::kGetLoopPlanArray, lUserID, dwDecChanNum, lpPlans);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetPlanDecode(LONG lUserID, DWORD dwDecChanNum,
                                           DUZ_AZU_MATRIX_PLAN_DECODE* lpPlan) {
    return ExportOneShot(matrix::kSetPlanDecode, lUserID, dwDecChanNum, lpPlan);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetPlanDecode(LONG lUserID, DWORD dwDecChanNum,
                                           DUZ_AZU_MATRIX_PLAN_DECODE* lpPlan) {
    return ExportOneShot(matrix::kGetPlanDecode, lUserID, dwDecChanNum, lpPlan);
}

BOOL ZENT_CALL DUZ_AZU_MatrixSetCodeSplitter(LONG lUserID, DWORD dwDecChanNum,
                                             DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter) {
    return ExportOneShot(matrix::kSetCodeSplitter, lUserID, dwDecChanNum, lpSplitter);
}

BOOL ZENT_CALL DUZ_AZU_MatrixGetCodeSplitter(LONG lUserID, DWORD dwDecChanNum,
                                             DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter) {
    return ExportOneShot(matrix::kGetCodeSplitter, lUserID, dwDecChanNum, lpSplitter);
}

BOOL ZENT_CALL DUZ_AZU_SetCodeSplitterAssociate(LONG lUserID, DWORD dwWord0, DWORD dwWord4,
                                                DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter) {
    return ExportOneShot(matrix::kSetCodeSplitterAssociate, lUserID, 0, {dwWord0, dwWord4}, lpSplitter);
}

BOOL ZENT_CALL DUZ_AZU_GetCodeSplitterAssociate(LONG lUserID, DWORD dwWord0, DWORD dwWord4,
                                                DUZ_AZU_MATRIX_CODE_SPLITTER* lpSplitter) {
    return ExportOneShot(matrix::kGetCodeSplitterAssociate, lUserID, 0, {dwWord0, dwWord4}, lpSplitter);
}

BOOL ZENT_CALL DUZ_AZU_MatrixStartDynamicAssociateDecode(LONG lUserID, DWORD dwDecChanNum,
                                                         DUZ_AZU_MATRIX_ASSOCIATE_DECODE* lpRequest) {
    return ExportOneShot(matrix::kStartDynamicAssociateDecode, lUserID, dwDecChanNum, lpRequest);
}

BOOL ZENT_CALL DUZ_AZU_MatrixPassiveDecodeControl(LONG lUserID, DWORD dwDecChanNum,
                                                  DUZ_AZU_MATRIX_PASSIVE_CONTROL* lpControl) {
    return ExportOneShot(matrix::kPassiveDecodeControl, lUserID, dwDecChanNum, lpControl);
}
