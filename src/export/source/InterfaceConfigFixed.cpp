// Configuration exports of their own commands, and the local time and package tools.
#include <AtmExports.h>
#include <Compression.h>
#include <ExportGuard.h>
#include <LocalTime.h>
#include <WifiMaps.h>
#include <zentnetsdk/ZentNetSDKConfigFixed.h>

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
