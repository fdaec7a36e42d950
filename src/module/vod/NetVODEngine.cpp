#include "NetVODEngine.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

int CNetVODEngine::StartVOD(const UserView& user, const VODStartParam& block, const char* saveName,
                            std::int32_t* handle) {
    if (!handle) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::int32_t slot = -1;
    const int result = CreateSession(
        block.lUserID, handle,
        [&](CNetVODSession&, std::int32_t index) {
            slot = index;
            return true;
        },
        [&](CNetVODSession& session) {
            if (session.VODStart(slot, block, user) != 0) return false;
            // A download's file is open before the first byte can arrive.
            if (!saveName || session.VODFuncStartWriteFile(saveName) == 0) return true;
            const CKeepLastError keep;
            session.VODStop();
            return false;
        });
    if (result != 0) return -1;
    // A stop may already have begun; it wakes the command thread itself.
    if (const CHandleRef<CNetVODSession> ref = AcquireUnlocked(*handle)) ref->Go();
    return 0;
}
