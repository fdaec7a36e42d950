// Registration of the alarm-message and exception callbacks.
#include <zentnetsdk/ZentNetSDKAlarm.h>

#include <ExportGuard.h>
#include <MsgCallBack.h>

BOOL ZENT_CALL DUZ_AZU_SetDVRMessCallBack(DUZ_AZU_MESSCALLBACK fMessCallBack) {
    return ExportBool([&] {
        GetMsgCallBack()->SetMessCallBack(fMessCallBack);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetDVRMessCallBack_EX(DUZ_AZU_MESSCALLBACK_EX fMessCallBack) {
    return ExportBool([&] {
        GetMsgCallBack()->SetMessCallBackEx(fMessCallBack);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetDVRMessCallBack_NEW(DUZ_AZU_MESSCALLBACK_NEW fMessCallBack) {
    return ExportBool([&] {
        GetMsgCallBack()->SetMessCallBackNew(fMessCallBack);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetDVRMessageCallBack(DUZ_AZU_MESSAGECALLBACK fMessageCallBack, void* pUser) {
    return ExportBool([&] {
        GetMsgCallBack()->SetMessageCallBack(fMessageCallBack, pUser);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetDVRMessageCallBack_V30(DUZ_AZU_MESSAGECALLBACK_V30 fMessageCallBack, void* pUser) {
    return ExportBool([&] {
        GetMsgCallBack()->SetMessageCallBackV30(fMessageCallBack, pUser);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetExceptionCallBack_V30(DWORD nMessage, void* hWnd,
                                                DUZ_AZU_EXCEPTIONCALLBACK fExceptionCallBack, void* pUser) {
    return ExportBool([&] {
        GetMsgCallBack()->SetExceptionCallBack(nMessage, hWnd, fExceptionCallBack, pUser);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SetDVRMessage(DWORD nMessage, void* hWnd) {
    return ExportBool([&] {
        GetMsgCallBack()->SetWindowMessage(nMessage, hWnd);
        return true;
    });
}
