// The transparent serial channel, the algorithm-debug channel and one-shot serial blocks.
#include <ExportGuard.h>
#include <Serial.h>
#include <zentnetsdk/ZentNetSDKSerial.h>

namespace {
constexpr std::uint32_t kPortRs232 = 1;

LONG StartChannel(LONG lUserID, const SerialStart& start) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        SerialStart s = start;
        s.userId = user.id;
        return CNetSerialEngine::StartSerial(s, handle);
    });
}

BOOL SendOnChannel(LONG handle, LONG channel, const char* buffer, DWORD size) {
    return ExportOnSession<CNetSerialEngine>(handle, [&](CNetSerialSession& s) {
        return s.Send(static_cast<std::uint32_t>(channel), reinterpret_cast<const std::uint8_t*>(buffer),
                      size);
    });
}
}  // namespace

LONG ZENT_CALL DUZ_AZU_SerialStart(LONG lUserID, LONG lSerialPort,
                                   DUZ_AZU_SERIALDATACALLBACK fSerialDataCallBack, void* pUser) {
    return StartChannel(lUserID, SerialStart{.port = lSerialPort,
                                             .kind = SerialKind::Serial,
                                             .serialData = fSerialDataCallBack,
                                             .user = pUser});
}

BOOL ZENT_CALL DUZ_AZU_SerialSend(LONG lSerialHandle, LONG lChannel, char* pSendBuf, DWORD dwBufSize) {
    return SendOnChannel(lSerialHandle, lChannel, pSendBuf, dwBufSize);
}

BOOL ZENT_CALL DUZ_AZU_SerialStop(LONG lSerialHandle) {
    return ExportStop<CNetSerialEngine>(lSerialHandle);
}

LONG ZENT_CALL DUZ_AZU_AlgoDebugStart(LONG lUserID, LONG lSerialPort,
                                      DUZ_AZU_ALGODEBUGCALLBACK fAlgoDebugCallBack, void* pUser) {
    return StartChannel(lUserID, SerialStart{.port = lSerialPort,
                                             .kind = SerialKind::AlgoDebug,
                                             .algoDebug = fAlgoDebugCallBack,
                                             .user = pUser});
}

BOOL ZENT_CALL DUZ_AZU_AlgoDebugSend(LONG lHandle, LONG lChannel, char* pSendBuf, DWORD dwBufSize) {
    return SendOnChannel(lHandle, lChannel, pSendBuf, dwBufSize);
}

BOOL ZENT_CALL DUZ_AZU_AlgoDebugStop(LONG lHandle) {
    return ExportStop<CNetSerialEngine>(lHandle);
}

BOOL ZENT_CALL DUZ_AZU_SendTo232Port(LONG lUserID, char* pSendBuf, DWORD dwBufSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SendSerialBlock(user.id, kPortRs232, 0, pSendBuf, dwBufSize, true);
    });
}

BOOL ZENT_CALL DUZ_AZU_SendToSerialPort(LONG lUserID, DWORD dwSerialPort, DWORD dwSerialIndex, char* pSendBuf,
                                        DWORD dwBufSize) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return SendSerialBlock(user.id, dwSerialPort, dwSerialIndex, pSendBuf, dwBufSize, false);
    });
}
