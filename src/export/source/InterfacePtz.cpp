// PTZ control exports.
#include <ExportGuard.h>
#include <PtzCommands.h>
#include <zentnetsdk/ZentNetSDKPtz.h>

BOOL ZENT_CALL DUZ_AZU_PTZControl_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand, DWORD dwStop) {
    return ExportBool([&] { return PtzControl(lUserID, lChannel, dwPTZCommand, dwStop); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControl(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop) {
    return ExportBool([&] { return PtzControlOfView(lRealHandle, dwPTZCommand, dwStop); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControl_EX(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop) {
    return ExportBool([&] { return PtzControlOnLink(lRealHandle, dwPTZCommand, dwStop); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand,
                                                 DWORD dwStop, DWORD dwSpeed) {
    return ExportBool([&] { return PtzControlWithSpeed(lUserID, lChannel, dwPTZCommand, dwStop, dwSpeed); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop,
                                           DWORD dwSpeed) {
    return ExportBool([&] { return PtzControlWithSpeedOfView(lRealHandle, dwPTZCommand, dwStop, dwSpeed); });
}

BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed_EX(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop,
                                              DWORD dwSpeed) {
    return ExportBool([&] { return PtzControlWithSpeedOnLink(lRealHandle, dwPTZCommand, dwStop, dwSpeed); });
}

BOOL ZENT_CALL DUZ_AZU_PTZPreset_Other(LONG lUserID, LONG lChannel, DWORD dwPTZPresetCmd,
                                       DWORD dwPresetIndex) {
    return ExportBool([&] { return PtzPreset(lUserID, lChannel, dwPTZPresetCmd, dwPresetIndex); });
}

BOOL ZENT_CALL DUZ_AZU_PTZPreset(LONG lRealHandle, DWORD dwPTZPresetCmd, DWORD dwPresetIndex) {
    return ExportBool([&] { return PtzPresetOfView(lRealHandle, dwPTZPresetCmd, dwPresetIndex); });
}

BOOL ZENT_CALL DUZ_AZU_PTZPreset_EX(LONG lRealHandle, DWORD dwPTZPresetCmd, DWORD dwPresetIndex) {
    return ExportBool([&] { return PtzPresetOnLink(lRealHandle, dwPTZPresetCmd, dwPresetIndex); });
}

BOOL ZENT_CALL DUZ_AZU_PTZCruise_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCruiseCmd,
                                       unsigned char byCruiseRoute, unsigned char byCruisePoint,
                                       unsigned short wInput) {
    return ExportBool(
        [&] { return PtzCruise(lUserID, lChannel, dwPTZCruiseCmd, byCruiseRoute, byCruisePoint, wInput); });
}

BOOL ZENT_CALL DUZ_AZU_PTZCruise(LONG lRealHandle, DWORD dwPTZCruiseCmd, unsigned char byCruiseRoute,
                                 unsigned char byCruisePoint, unsigned short wInput) {
    return ExportBool(
        [&] { return PtzCruiseOfView(lRealHandle, dwPTZCruiseCmd, byCruiseRoute, byCruisePoint, wInput); });
}

BOOL ZENT_CALL DUZ_AZU_PTZCruise_EX(LONG lRealHandle, DWORD dwPTZCruiseCmd, unsigned char byCruiseRoute,
                                    unsigned char byCruisePoint, unsigned short wInput) {
    return ExportBool(
        [&] { return PtzCruiseOnLink(lRealHandle, dwPTZCruiseCmd, byCruiseRoute, byCruisePoint, wInput); });
}

BOOL ZENT_CALL DUZ_AZU_PTZTrack_Other(LONG lUserID, LONG lChannel, DWORD dwPTZTrackCmd) {
    return ExportBool([&] { return PtzTrack(lUserID, lChannel, dwPTZTrackCmd); });
}

BOOL ZENT_CALL DUZ_AZU_PTZTrack(LONG lRealHandle, DWORD dwPTZTrackCmd) {
    return ExportBool([&] { return PtzTrackOfView(lRealHandle, dwPTZTrackCmd); });
}

BOOL ZENT_CALL DUZ_AZU_PTZTrack_EX(LONG lRealHandle, DWORD dwPTZTrackCmd) {
    return ExportBool([&] { return PtzTrackOnLink(lRealHandle, dwPTZTrackCmd); });
}

BOOL ZENT_CALL DUZ_AZU_TransPTZ_Other(LONG lUserID, LONG lChannel, char* pPTZCodeBuf, DWORD dwBufSize) {
    return ExportBool([&] { return PtzTransparent(lUserID, lChannel, pPTZCodeBuf, dwBufSize); });
}

BOOL ZENT_CALL DUZ_AZU_TransPTZ(LONG lRealHandle, char* pPTZCodeBuf, DWORD dwBufSize) {
    return ExportBool([&] { return PtzTransparentOfView(lRealHandle, pPTZCodeBuf, dwBufSize); });
}

BOOL ZENT_CALL DUZ_AZU_TransPTZ_EX(LONG lRealHandle, char* pPTZCodeBuf, DWORD dwBufSize) {
    return ExportBool([&] { return PtzTransparentOnLink(lRealHandle, pPTZCodeBuf, dwBufSize); });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZCtrl_Other(LONG lUserID, LONG lChannel) {
    return ExportBool([&] { return PtzControlRight(lUserID, lChannel); });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZCtrl(LONG lRealHandle) {
    return ExportBool([&] { return PtzControlRightOfView(lRealHandle); });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZCruise(LONG lUserID, LONG lChannel, LONG lCruiseRoute, void* lpCruiseRet) {
    return ExportBool([&] { return PtzCruiseRoute(lUserID, lChannel, lCruiseRoute, lpCruiseRet); });
}

BOOL ZENT_CALL DUZ_AZU_PTZSelZoomIn_EX(LONG lUserID, LONG lChannel, DUZ_AZU_POINT_FRAME* pStruPointFrame) {
    return ExportBool([&] { return PtzZoomIn(lUserID, lChannel, pStruPointFrame); });
}

BOOL ZENT_CALL DUZ_AZU_PTZSelZoomIn(LONG lRealHandle, DUZ_AZU_POINT_FRAME* pStruPointFrame) {
    return ExportBool([&] { return PtzZoomInOfView(lRealHandle, pStruPointFrame); });
}

BOOL ZENT_CALL DUZ_AZU_GetPTZProtocol(LONG lUserID, DUZ_AZU_PTZCFG* pPtzcfg) {
    return ExportBool([&] { return PtzProtocolList(lUserID, pPtzcfg); });
}
