#include "VodOperations.h"

#include "NetVODEngine.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace vod {

int Position(CNetVODSession& session) {
    std::uint32_t pos = 0;
    if (session.Controls().GetPos(&pos) != 0) return -1;
    SdkSetLastError(pos == DUZ_AZU_PLAYBACK_ABNORMAL_END ? DUZ_AZU_ERR_RECEIVE : DUZ_AZU_NOERROR);
    return static_cast<int>(pos);
}

namespace {
int PortOf(CNetVODSession& session) {
    std::uint32_t port = 0;
    if (session.Player().GetPlayerIndex(&port) != 0) return -1;
    return static_cast<int>(port);
}
}  // namespace

int PlayerPort(CNetVODSession& session) {
    const int port = PortOf(session);
    if (port >= 0) SdkSetLastError(DUZ_AZU_NOERROR);
    return port;
}

int OsdTime(CNetVODSession& session, DUZ_AZU_TIME* out) {
    if (!out) return session.Player().GetOSDTime(nullptr);
    DateTime6 t{};
    if (session.Player().GetOSDTime(&t) != 0) return -1;
    *out = DUZ_AZU_TIME{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    return 0;
}

bool SyncToRef(std::int32_t handle, std::int32_t refHandle, std::uint32_t word) {
    const int port = CNetVODEngine::Call(refHandle, [](CNetVODSession& s) { return PortOf(s); });
    if (port < 0) return false;
    return CNetVODEngine::Call(handle, [&](CNetVODSession& s) {
               return s.Player().SyncToRef(static_cast<std::uint32_t>(port), word);
           }) == 0;
}

bool SetSyncDownloadCallBack(std::int32_t handle, DUZ_AZU_SYNCDOWNLOADCALLBACK callback, void* user) {
    if (CNetVODEngine::Call(
            handle, [&](CNetVODSession& s) { return s.VODSetSyncDownloadCallBack(callback, user); }) == 0)
        return true;
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

bool GetTimeZone(std::int32_t handle, std::uint32_t* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER);
    return CNetVODEngine::Call(handle, [&](CNetVODSession& s) { return s.Player().GetTimeZone(out); }) == 0;
}

bool InsertRecordLabel(std::int32_t handle, const DUZ_AZU_RECORD_LABEL* label, DUZ_AZU_LABEL_IDENTIFY* out) {
    if (!label || !out) return Fail(DUZ_AZU_ERR_PARAMETER);
    const CHandleRef<CNetVODSession> session = CNetVODEngine::AcquireUnlocked(handle);
    return session && session->Controls().InsertRecordLabel(label, out) == 0;
}

}  // namespace vod
