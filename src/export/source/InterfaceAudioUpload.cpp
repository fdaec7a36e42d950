// Audio clip upload.
#include <AudioUpload.h>
#include <ExportGuard.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

LONG ZENT_CALL DUZ_AZU_StartUploadFile(LONG lUserID, DUZ_AZU_AUDIO_UPLOAD_PARAM* lpUploadParam) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return CAudioUploadEngine::StartUploadAudio(user.id, lpUploadParam, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_GetUploadFileState(LONG lUploadHandle) {
    return ExportOnSessionValue<CAudioUploadEngine>(lUploadHandle, LONG{-1},
                                                    [](const CAudioUploadSession& s) {
                                                        SdkSetLastError(DUZ_AZU_NOERROR);
                                                        return static_cast<LONG>(s.State());
                                                    });
}

BOOL ZENT_CALL DUZ_AZU_StopUploadFile(LONG lUploadHandle) {
    return ExportStop<CAudioUploadEngine>(lUploadHandle);
}
