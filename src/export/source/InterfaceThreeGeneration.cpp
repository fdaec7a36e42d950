// 3G modem exports: dial parameters and short messages.
#include <ExportGuard.h>
#include <Modem.h>
#include <zentnetsdk/ZentNetSDKModem.h>

BOOL ZENT_CALL DUZ_AZU_GetDialParam(LONG lUserID, DUZ_AZU_DIAL_COND* lpCond,
                                    DUZ_AZU_DIAL_PARAM* lpDialParam) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return control::GetDialParam(user, lpCond, lpDialParam); });
}

BOOL ZENT_CALL DUZ_AZU_SetDialParam(LONG lUserID, DUZ_AZU_DIAL_COND* lpCond,
                                    DUZ_AZU_DIAL_PARAM* lpDialParam) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return control::SetDialParam(user, lpCond, lpDialParam); });
}

BOOL ZENT_CALL DUZ_AZU_GetSmsListInfo(LONG lUserID, DUZ_AZU_SMS_TIME* lpStartTime,
                                      DUZ_AZU_SMS_TIME* lpStopTime, DUZ_AZU_SMS_LIST* lpSmsList) {
    // A record buffer too small is FALSE with error 0: the export must not set it again.
    return ExportUserCall<BOOL>(lUserID, FALSE, [&](const UserView& user) -> BOOL {
        if (!control::GetSmsList(user, lpStartTime, lpStopTime, lpSmsList)) return FALSE;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return TRUE;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetSmsContent(LONG lUserID, DWORD dwIndex, DUZ_AZU_SMS_CONTENT* lpContent) {
    return ExportOneShot(control::kGetSmsContent, lUserID, 0, {dwIndex}, lpContent);
}

BOOL ZENT_CALL DUZ_AZU_SendSms(LONG lUserID, DUZ_AZU_SMS_CONTENT* lpContent) {
    return ExportOneShot(control::kSendSms, lUserID, lpContent);
}
