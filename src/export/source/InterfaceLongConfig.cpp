// Long remote configurations: start, records, sends, state and stop of a session by handle.
#include <ExportGuard.h>
#include <LongCfgLookup.h>
#include <LongCfgRecords.h>
#include <Processors.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zentnetsdk/ZentNetSDKRemoteConfig.h>

#include <span>
#include <utility>

namespace {

LONG StartRemote(LONG lUserID, DWORD dwCommand, const void* input, DWORD inputLength, LongCfgStart start) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        const LongCfgCommand* row = FindLongCfgCommand(dwCommand);
        if (!row) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (MakeLongCfgRequest(*row, user, input, inputLength, start.request) != 0) return -1;
        start.userId = user.id;
        start.deviceCommand = row->deviceCommand;
        start.processor = row->processor;
        start.pull = row->pull;
        start.failedState = row->failedState;
        start.placeRecord = row->placeRecord;
        return CLongCfgEngine::StartLongCfg(start, handle);
    });
}

}  // namespace

LONG ZENT_CALL DUZ_AZU_StartRemoteConfig(LONG lUserID, DWORD dwCommand, void* lpInBuffer, DWORD dwInBufferLen,
                                         DUZ_AZU_REMOTECONFIGCALLBACK cbStateCallback, void* pUserData) {
    LongCfgStart start;
    start.callback = cbStateCallback;
    start.user = pUserData;
    return StartRemote(lUserID, dwCommand, lpInBuffer, dwInBufferLen, std::move(start));
}

LONG ZENT_CALL DUZ_AZU_StartRemoteConfigEx(LONG lUserID, DWORD dwCommand, void* lpInBuffer,
                                           DWORD dwInBufferLen,
                                           DUZ_AZU_REMOTECONFIGCALLBACK_EX cbStateCallback, void* pUserData) {
    LongCfgStart start;
    start.callbackEx = cbStateCallback;
    start.user = pUserData;
    return StartRemote(lUserID, dwCommand, lpInBuffer, dwInBufferLen, std::move(start));
}

LONG ZENT_CALL DUZ_AZU_GetNextRemoteConfig(LONG lHandle, void* lpOutBuff, DWORD dwOutBuffSize) {
    const Needs given{[&] { return lpOutBuff != nullptr; }};
    return ExportOnSessionValue<CLongCfgEngine>(lHandle, LONG{-1}, given, [&](CLongCfgSession& s) -> LONG {
        const int status =
            s.GetNext(std::span<std::uint8_t>(static_cast<std::uint8_t*>(lpOutBuff), dwOutBuffSize));
        if (status < 0)
            SDK_LOG_ERR("[DUZ_AZU_GetNext] GetNext FAILED, handle=%d", static_cast<int>(lHandle));
        else
            SdkSetLastError(DUZ_AZU_NOERROR);
        return status;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetRemoteConfigState(LONG lHandle, DWORD* pState) {
    const Needs given{[&] { return lHandle >= 0 && pState; }};
    return ExportOnSession<CLongCfgEngine>(lHandle, given, [&](CLongCfgSession& s) {
        *pState = s.State();
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_SendRemoteConfig(LONG lHandle, DWORD dwDataType, void* lpInBuffer,
                                        DWORD dwInBufferLen) {
    const Needs given{[&] { return lHandle >= 0 && lpInBuffer; }};
    return ExportOnSession<CLongCfgEngine>(lHandle, given, [&](CLongCfgSession& s) {
        return s.SerialSend(dwDataType, std::span<const std::uint8_t>(
                                            static_cast<const std::uint8_t*>(lpInBuffer), dwInBufferLen)) ==
               0;
    });
}

BOOL ZENT_CALL DUZ_AZU_StopRemoteConfig(LONG lHandle) {
    return ExportStop<CLongCfgEngine>(lHandle);
}

BOOL ZENT_CALL DUZ_AZU_CloseLongCfgHandle(LONG lHandle) {
    return ExportStop<CLongCfgEngine>(lHandle);
}

LONG ZENT_CALL DUZ_AZU_GetVehicleGpsInfo(LONG lUserID, DUZ_AZU_VEHICLE_GPS_COND* lpCond,
                                         DUZ_AZU_VEHICLE_GPS_CALLBACK cbGpsCallback, void* pUserData) {
    constexpr std::uint32_t kCmdVehicleGps = 0x1118A5;
    constexpr std::size_t kGpsRequestSize = 132;
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        if (!lpCond || !cbGpsCallback) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        LongCfgStart start;
        start.request.assign(kGpsRequestSize, 0);
        if (ConvertVehicleGpsInfo(start.request, *lpCond) != 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        start.userId = user.id;
        start.deviceCommand = kCmdVehicleGps;
        start.processor = &ProcessVehicleGpsInfo;
        start.gpsCallback = cbGpsCallback;
        start.user = pUserData;
        return CLongCfgEngine::StartLongCfg(start, handle);
    });
}
