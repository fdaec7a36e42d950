// Configuration exports: by SDK command, per item, and as XML.
#include <ConfigRoad.h>
#include <ExportGuard.h>
#include <StdConfigRoad.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

BOOL ZENT_CALL DUZ_AZU_GetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, void* lpOutBuffer,
                                    DWORD dwOutBufferSize, DWORD* lpBytesReturned) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return GetDvrConfig(user, dwCommand, lChannel, lpOutBuffer, dwOutBufferSize, lpBytesReturned);
    });
}

BOOL ZENT_CALL DUZ_AZU_SetDVRConfig(LONG lUserID, DWORD dwCommand, LONG lChannel, void* lpInBuffer,
                                    DWORD dwInBufferSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SetDvrConfig(user, dwCommand, lChannel, lpInBuffer, dwInBufferSize);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount, const void* lpInBuffer,
                                       DWORD dwInBufferSize, DWORD* lpStatusList, void* lpOutBuffer,
                                       DWORD dwOutBufferSize) {
    // This road reports a logged-out user as a bad user ID.
    return ExportBool([&] {
        UserView user;
        if (ViewUser(lUserID, user) != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
        return GetDeviceConfig(user, dwCommand, dwCount, lpInBuffer, dwInBufferSize, lpStatusList,
                               lpOutBuffer, dwOutBufferSize);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetDeviceStatus(LONG lUserID, DWORD dwCommand, DWORD dwCount, const void* lpInBuffer,
                                       DWORD dwInBufferSize, DWORD* lpStatusList, void* lpOutBuffer,
                                       DWORD dwOutBufferSize) {
    return DUZ_AZU_GetDeviceConfig(lUserID, dwCommand, dwCount, lpInBuffer, dwInBufferSize, lpStatusList,
                                   lpOutBuffer, dwOutBufferSize);
}

BOOL ZENT_CALL DUZ_AZU_SetDeviceConfig(LONG lUserID, DWORD dwCommand, DWORD dwCount, const void* lpInBuffer,
                                       DWORD dwInBufferSize, DWORD* lpStatusList, void* lpInParamBuffer,
                                       DWORD dwInParamBufferSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SetDeviceConfig(user, dwCommand, dwCount, lpInBuffer, dwInBufferSize, lpStatusList,
                               lpInParamBuffer, dwInParamBufferSize);
    });
}

BOOL ZENT_CALL DUZ_AZU_STDXMLConfig(LONG lUserID, const DUZ_AZU_XML_CONFIG_INPUT* lpInputParam,
                                    DUZ_AZU_XML_CONFIG_OUTPUT* lpOutputParam) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return StdXmlConfig(user, lpInputParam, lpOutputParam); });
}

BOOL ZENT_CALL DUZ_AZU_GetSTDConfig(LONG lUserID, DWORD dwCommand, DUZ_AZU_STD_CONFIG* lpConfigParam) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return GetStdConfig(user, dwCommand, lpConfigParam); });
}

BOOL ZENT_CALL DUZ_AZU_SetSTDConfig(LONG lUserID, DWORD dwCommand, DUZ_AZU_STD_CONFIG* lpConfigParam) {
    // A set can succeed with 43 standing: the status document did not fit its buffer.
    return ExportUserCall(lUserID, 0, [&](const UserView& user) {
        return SetStdConfig(user, dwCommand, lpConfigParam) ? 1 : 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetSTDAbility(LONG lUserID, DWORD dwAbilityType, DUZ_AZU_STD_ABILITY* lpAbilityParam) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return GetStdAbility(user, dwAbilityType, lpAbilityParam); });
}
