// Configuration exports of their own commands: one device command each, with its own request
// and reply; and the local time and package tools.
#include <AbilityExport.h>
#include <AtmExports.h>
#include <Compression.h>
#include <ExportGuard.h>
#include <FixedExports.h>
#include <LocalTime.h>
#include <WifiMaps.h>
#include <zentnetsdk/ZentNetSDKConfigFixed.h>

using namespace config;

BOOL ZENT_CALL DUZ_AZU_GetRtspConfig(LONG lUserID, DWORD, DUZ_AZU_RTSPCFG* lpOutBuffer,
                                     DWORD dwOutBufferSize) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return GetRtspConfig(user, lpOutBuffer, dwOutBufferSize); });
}

BOOL ZENT_CALL DUZ_AZU_SetRtspConfig(LONG lUserID, DWORD, const DUZ_AZU_RTSPCFG* lpInBuffer,
                                     DWORD dwInBufferSize) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return SetRtspConfig(user, lpInBuffer, dwInBufferSize); });
}

BOOL ZENT_CALL DUZ_AZU_GetScaleCFG(LONG lUserID, DWORD* lpOutScale) {
    return ExportOneShot(kGetScale, lUserID, lpOutScale);
}

BOOL ZENT_CALL DUZ_AZU_SetScaleCFG(LONG lUserID, DWORD dwScale) {
    return ExportOneShot(kSetScale, lUserID, 0, dwScale != 0 ? 1u : 0u);
}

BOOL ZENT_CALL DUZ_AZU_GetScaleCFG_V30(LONG lUserID, DUZ_AZU_SCALECFG_V30* pScaleCfg) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return GetScaleV30(user, pScaleCfg); });
}

BOOL ZENT_CALL DUZ_AZU_SetScaleCFG_V30(LONG lUserID, DUZ_AZU_SCALECFG_V30* pScaleCfg) {
    return ExportOneShot(kSetScaleV30, lUserID, pScaleCfg);
}

BOOL ZENT_CALL DUZ_AZU_SetATMPortCFG(LONG lUserID, unsigned short wATMPort) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return SetAtmPort(user, wATMPort); });
}

BOOL ZENT_CALL DUZ_AZU_GetATMPortCFG(LONG lUserID, unsigned short* lpOutATMPort) {
    return ExportOneShot(kGetAtmPort, lUserID, lpOutATMPort);
}

BOOL ZENT_CALL NET_VCA_RestartLib(LONG lUserID, LONG lChannel) {
    return ExportOneShot(kRestartLib, lUserID, static_cast<std::uint32_t>(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_SetBehaviorParamKey(LONG lUserID, LONG lChannel, DWORD dwParameterKey, DWORD dwValue) {
    return ExportOneShot(kSetBehaviorKey, lUserID, static_cast<std::uint32_t>(lChannel),
                         {dwParameterKey, dwValue});
}

BOOL ZENT_CALL DUZ_AZU_GetBehaviorParamKey(LONG lUserID, LONG lChannel, DWORD dwParameterKey, DWORD* pValue) {
    return ExportOneShot(kGetBehaviorKey, lUserID, static_cast<std::uint32_t>(lChannel), {dwParameterKey},
                         pValue);
}

BOOL ZENT_CALL DUZ_AZU_ResetCounter(LONG lUserID, LONG lChannel) {
    return ExportOneShot(kResetCounter, lUserID, static_cast<std::uint32_t>(lChannel));
}

BOOL ZENT_CALL DUZ_AZU_VerifyCalibration(LONG lUserID, DWORD dwCalibrateType, LONG lChannel,
                                         const void* lpInBuffer, DWORD dwInBufferSize, void* lpOutBuffer,
                                         DWORD dwOutBufferSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return VerifyCalibration(user, dwCalibrateType, static_cast<std::uint32_t>(lChannel), lpInBuffer,
                                 dwInBufferSize, lpOutBuffer, dwOutBufferSize);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetIPCProtoList(LONG lUserID, DUZ_AZU_IPC_PROTO_LIST* lpProtoList) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return GetIpcProtoList(user, lpProtoList); });
}

BOOL ZENT_CALL DUZ_AZU_GetTransparentParam(LONG lUserID, void* lpOutBuffer, DWORD dwOutBufferSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return GetTransparentParam(user, lpOutBuffer, dwOutBufferSize);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetTransparentParam(LONG lUserID, const void* lpInBuffer, DWORD dwInBufferSize) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return SetTransparentParam(user, lpInBuffer, dwInBufferSize); });
}

BOOL ZENT_CALL DUZ_AZU_SetSceneMode(LONG lUserID, LONG lChannel, DWORD dwSceneMode) {
    return ExportOneShot(kSetSceneMode, lUserID, static_cast<std::uint32_t>(lChannel), dwSceneMode);
}

BOOL ZENT_CALL DUZ_AZU_GetSceneMode(LONG lUserID, LONG lChannel, DWORD* pSceneMode) {
    return ExportOneShot(kGetSceneMode, lUserID, static_cast<std::uint32_t>(lChannel), pSceneMode);
}

BOOL ZENT_CALL DUZ_AZU_ModifyRecordLabel(LONG lUserID, DUZ_AZU_RECORD_LABEL_MODIFY* lpModify) {
    return ExportOneShot(kModifyRecordLabel, lUserID, lpModify);
}

BOOL ZENT_CALL DUZ_AZU_DelRecordLabel(LONG lUserID, DUZ_AZU_RECORD_LABEL_DEL* lpDelLabel) {
    return ExportOneShot(kDelRecordLabel, lUserID, lpDelLabel);
}

BOOL ZENT_CALL DUZ_AZU_GetZoneID(LONG lUserID, DWORD* pZoneID) {
    return ExportOneShot(kGetZone, lUserID, pZoneID);
}

BOOL ZENT_CALL DUZ_AZU_SetZoneID(LONG lUserID, DWORD dwZoneID) {
    return ExportOneShot(kSetZone, lUserID, 0, dwZoneID);
}

BOOL ZENT_CALL DUZ_AZU_UpdateTimeByNTP(LONG lUserID) {
    return ExportOneShot(kUpdateTimeByNtp, lUserID, 0);
}

BOOL ZENT_CALL DUZ_AZU_GetUpnpNatState(LONG lUserID, DUZ_AZU_UPNP_NAT_STATE* lpState) {
    return ExportOneShot(kGetUpnpNatState, lUserID, lpState);
}

BOOL ZENT_CALL DUZ_AZU_GetMobileDevStatus(LONG lUserID, LONG lChannel, DUZ_AZU_MOBILE_DEV_STATUS* lpStatus) {
    return ExportOneShot(kGetMobileDevStatus, lUserID, static_cast<std::uint32_t>(lChannel), lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_GetConfigPara(LONG lUserID, DUZ_AZU_CONFIG_PARA* lpPara) {
    return ExportOneShot(kGetConfigPara, lUserID, lpPara);
}

BOOL ZENT_CALL DUZ_AZU_SetConfigPara(LONG lUserID, DUZ_AZU_CONFIG_PARA* lpPara) {
    return ExportOneShot(kSetConfigPara, lUserID, lpPara);
}

BOOL ZENT_CALL DUZ_AZU_AddUser(LONG lUserID, DUZ_AZU_ACCOUNT_CFG* lpUser) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return AddUser(user, lpUser); });
}

BOOL ZENT_CALL DUZ_AZU_EditUser(LONG lUserID, LONG lUserIndex, DUZ_AZU_ACCOUNT_CFG* lpUser) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return EditUser(user, lUserIndex, lpUser); });
}

BOOL ZENT_CALL DUZ_AZU_DelUser(LONG lUserID, LONG lUserIndex) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return DelUser(user, lUserIndex); });
}

BOOL ZENT_CALL DUZ_AZU_GetDeviceAbility(LONG lUserID, DWORD dwAbilityType, const void* pInBuf,
                                        DWORD dwInLength, void* pOutBuf, DWORD dwOutLength) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return GetDeviceAbility(user, dwAbilityType, pInBuf, dwInLength, pOutBuf, dwOutLength);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetDiskList(LONG lUserID, DUZ_AZU_DISK_LIST* lpDiskList) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return GetDiskList(user, lpDiskList); });
}

BOOL ZENT_CALL DUZ_AZU_GetVoxaInfoList(LONG lUserID, DUZ_AZU_VOXA_INFO_LIST* lpInfoList) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return GetVoxaInfoList(user, lpInfoList); });
}

BOOL ZENT_CALL DUZ_AZU_UpdateVoxaInfo(LONG lUserID, const DUZ_AZU_VOXA_UPDATE_INFO* lpUpdate,
                                      const DUZ_AZU_VOXA_INFO* lpInfo) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return UpdateVoxaInfo(user, lpUpdate, lpInfo); });
}

// ---- Compression parameters, local time and package header ----

BOOL ZENT_CALL DUZ_AZU_GetCompressionPara(LONG lUserID, LONG lChannel, DUZ_AZU_COMPRESSION_PARA* lpOut) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return config::GetCompressionPara(user, lChannel, lpOut); });
}

BOOL ZENT_CALL DUZ_AZU_SetCompressionPara(LONG lUserID, LONG lChannel, DUZ_AZU_COMPRESSION_PARA* lpIn) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return config::SetCompressionPara(user, lChannel, lpIn); });
}

DWORD ZENT_CALL DUZ_AZU_ConvertTimeToSec(DWORD dwYear, DWORD dwMonth, DWORD dwDay, DWORD dwHour,
                                         DWORD dwMinute, DWORD dwSecond) {
    return ExportLocalCall<DWORD>(
        0, [&] { return config::ConvertTimeToSec(dwYear, dwMonth, dwDay, dwHour, dwMinute, dwSecond); });
}

DWORD ZENT_CALL DUZ_AZU_ConvertDSTTimeToSec(DWORD dwYear, DWORD dwMonth, DWORD dwWeekOfMonth, DWORD dwWeekDay,
                                            DWORD dwHour, DWORD dwMinute) {
    return ExportLocalCall<DWORD>(0, [&] {
        return config::ConvertDstTimeToSec(dwYear, dwMonth, dwWeekOfMonth, dwWeekDay, dwHour, dwMinute);
    });
}

BOOL ZENT_CALL DUZ_AZU_AnalysisPack(const char* sFileName, DWORD* pdwVersion, unsigned char* pbyLanguage) {
    return ExportBool([&] { return config::AnalysisPack(sFileName, pdwVersion, pbyLanguage); });
}

// ---- Wi-Fi ----

BOOL ZENT_CALL DUZ_AZU_GetWifiParam(LONG lUserID, DUZ_AZU_WIFI_PARAM* lpWifiParam) {
    return ExportOneShot(config::kGetWifiParam, lUserID, lpWifiParam);
}

BOOL ZENT_CALL DUZ_AZU_SetWifiParam(LONG lUserID, DUZ_AZU_WIFI_PARAM* lpWifiParam) {
    return ExportOneShot(config::kSetWifiParam, lUserID, lpWifiParam);
}

BOOL ZENT_CALL DUZ_AZU_GetWifiClientStatus(LONG lUserID, DUZ_AZU_WIFI_CLIENT_STATUS* lpStatus) {
    return ExportOneShot(config::kGetWifiClientStatus, lUserID, lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_GetWifiApParam(LONG lUserID, DUZ_AZU_WIFI_AP_PARAM* lpApParam) {
    return ExportOneShot(config::kGetWifiApParam, lUserID, lpApParam);
}

BOOL ZENT_CALL DUZ_AZU_SetWifiApParam(LONG lUserID, DUZ_AZU_WIFI_AP_PARAM* lpApParam) {
    return ExportOneShot(config::kSetWifiApParam, lUserID, lpApParam);
}

// ---- Terminal frame formats and protocols ----

BOOL ZENT_CALL DUZ_AZU_ClientGetframeformat(LONG lUserID, DUZ_AZU_FRAMEFORMAT* lpFrameFormat) {
    return ExportOneShot(config::kGetClientFrameFormat, lUserID, lpFrameFormat);
}

BOOL ZENT_CALL DUZ_AZU_ClientSetframeformat(LONG lUserID, DUZ_AZU_FRAMEFORMAT* lpFrameFormat) {
    return ExportOneShot(config::kSetClientFrameFormat, lUserID, lpFrameFormat);
}

BOOL ZENT_CALL DUZ_AZU_ClientGetframeformat_V30(LONG lUserID, DUZ_AZU_FRAMEFORMAT_V30* lpFrameFormat) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return config::GetClientFrameFormatV30(user, lpFrameFormat); });
}

BOOL ZENT_CALL DUZ_AZU_ClientSetframeformat_V30(LONG lUserID, DUZ_AZU_FRAMEFORMAT_V30* lpFrameFormat) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return config::SetClientFrameFormatV30(user, lpFrameFormat); });
}

BOOL ZENT_CALL DUZ_AZU_GetAtmFrameFormat_V30(LONG lUserID, LONG lChannel,
                                             DUZ_AZU_ATM_FRAMEFORMAT_V30* lpFrameFormat) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return config::GetAtmFrameFormatV30(user, lChannel, lpFrameFormat);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetAtmFrameFormat_V30(LONG lUserID, LONG lChannel,
                                             DUZ_AZU_ATM_FRAMEFORMAT_V30* lpFrameFormat) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return config::SetAtmFrameFormatV30(user, lChannel, lpFrameFormat);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetAtmProtocol(LONG lUserID, DUZ_AZU_ATM_PROTOCOL_LIST* lpProtocolList) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return config::GetAtmProtocol(user, lpProtocolList); });
}
