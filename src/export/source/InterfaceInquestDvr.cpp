// Inquest recorder exports.
#include <ExportGuard.h>
#include <FileUpload.h>
#include <Inquest.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKInquest.h>

BOOL ZENT_CALL DUZ_AZU_InquestGetCDRWScheme(LONG lUserID, DUZ_AZU_INQUEST_CDRW_SCHEME* lpScheme) {
    return ExportOneShot(control::kInquest.getCdrwScheme, lUserID, lpScheme);
}

BOOL ZENT_CALL DUZ_AZU_InquestSetCDRWScheme(LONG lUserID, DUZ_AZU_INQUEST_CDRW_SCHEME* lpScheme) {
    return ExportOneShot(control::kInquest.setCdrwScheme, lUserID, lpScheme);
}

BOOL ZENT_CALL DUZ_AZU_InquestDeleteFile(LONG lUserID, DUZ_AZU_INQUEST_FILES* lpFiles) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::SendInquestFiles(control::kInquest.deleteFiles, user, lpFiles);
    });
}

BOOL ZENT_CALL DUZ_AZU_InquestCDWByFile(LONG lUserID, DUZ_AZU_INQUEST_FILES* lpFiles) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return control::SendInquestFiles(control::kInquest.burnFiles, user, lpFiles);
    });
}

BOOL ZENT_CALL DUZ_AZU_InquestStartCDW(LONG lUserID, DWORD dwValue) {
    return ExportOneShot(control::kInquest.startCdw, lUserID, &dwValue);
}

BOOL ZENT_CALL DUZ_AZU_InquestStopCDW(LONG lUserID, DWORD dwValue) {
    return ExportOneShot(control::kInquest.stopCdw, lUserID, &dwValue);
}

BOOL ZENT_CALL DUZ_AZU_InquestGetCDWState(LONG lUserID, DUZ_AZU_INQUEST_CDW_STATUS* lpStatus) {
    return ExportOneShot(control::kInquest.getCdwState, lUserID, lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_InquestGetPIPStatus(LONG lUserID, DUZ_AZU_INQUEST_PIP_STATUS* lpStatus) {
    return ExportOneShot(control::kInquest.getPipStatus, lUserID, lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_InquestSetPIPStatus(LONG lUserID, DUZ_AZU_INQUEST_PIP_STATUS* lpStatus) {
    return ExportOneShot(control::kInquest.setPipStatus, lUserID, lpStatus);
}

BOOL ZENT_CALL DUZ_AZU_InquestCheckSecretKey(LONG lUserID, DWORD* lpResult) {
    return ExportOneShot(control::kInquest.checkSecretKey, lUserID, lpResult);
}

BOOL ZENT_CALL DUZ_AZU_InquestSetSecretKey(LONG lUserID, DUZ_AZU_INQUEST_SECRET_KEY* lpKey) {
    return ExportOneShot(control::kInquest.setSecretKey, lUserID, lpKey);
}

BOOL ZENT_CALL DUZ_AZU_InquestStreamEncrypt(LONG lUserID, LONG lChannel, DWORD dwSwitch) {
    return ExportOneShot(control::kInquest.streamEncrypt, lUserID, static_cast<std::uint32_t>(lChannel),
                         dwSwitch);
}

BOOL ZENT_CALL DUZ_AZU_InquestGetEncryptState(LONG lUserID, LONG lChannel, DWORD* lpState) {
    return ExportOneShot(control::kInquest.encryptState, lUserID, static_cast<std::uint32_t>(lChannel),
                         lpState);
}

LONG ZENT_CALL DUZ_AZU_InquestUploadFile(LONG lUserID, char* sFileName) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) -> int {
        if (!sFileName) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (CFileUploadEngine::StartUpload(user.id, sFileName, kCmdInquestUpload, nullptr, 0, handle) != 0)
            return -1;
        SDK_LOG_INF("Start Upload %d succ!", *handle);
        return 0;
    });
}

LONG ZENT_CALL DUZ_AZU_InquestGetUploadState(LONG lUploadHandle, DWORD* pProgress) {
    return DUZ_AZU_GetUploadState(lUploadHandle, pProgress);
}

BOOL ZENT_CALL DUZ_AZU_InquestUploadClose(LONG lUploadHandle) {
    return ExportBool(
        [&] { return CFileUploadEngine::CloseUpload(lUploadHandle, "Close Upload handle %d succ!") == 0; });
}
