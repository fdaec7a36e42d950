// Passive decoding sessions.
#include <ExportGuard.h>
#include <PassiveDecode.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

LONG ZENT_CALL DUZ_AZU_MatrixStartPassiveDecode(LONG lUserID, DWORD dwDecChanNum,
                                                DUZ_AZU_MATRIX_PASSIVE_START* lpPassiveMode) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        if (CPassiveDecodeEngine::StartPassive(user.id, dwDecChanNum, lpPassiveMode, handle) == 0) return 0;
        SDK_LOG_ERR("MatrixStartPassiveDecode PassiveDecodeStart failed, lUserID: %d, chan : %d!",
                    static_cast<int>(lUserID), static_cast<int>(dwDecChanNum));
        return -1;
    });
}

BOOL ZENT_CALL DUZ_AZU_MatrixSendData(LONG lPassiveHandle, char* pSendBuf, DWORD dwBufSize) {
    return ExportCall<BOOL>(FALSE, [&]() -> BOOL {
        const auto session = CPassiveDecodeEngine::AcquireSession(lPassiveHandle);
        if (!session) return FALSE;
        const std::uint32_t result =
            session->Send(reinterpret_cast<const std::uint8_t*>(pSendBuf), dwBufSize);
        return result == 0 ? TRUE : Fail(result);
    });
}

LONG ZENT_CALL DUZ_AZU_MatrixGetPassiveDecodeStatus(LONG lPassiveHandle) {
    if (GetGlobalCtrl()->CheckInit() != 0) return 0;
    return ExportOnSessionValue<CPassiveDecodeEngine, LONG>(
        lPassiveHandle, -1, [](CPassiveDecodeSession& s) -> LONG { return s.DevStatus(); });
}

BOOL ZENT_CALL DUZ_AZU_MatrixStopPassiveDecode(LONG lPassiveHandle) {
    return ExportStop<CPassiveDecodeEngine>(lPassiveHandle);
}
