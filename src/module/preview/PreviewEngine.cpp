#include "PreviewEngine.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

int CNetPreviewEngine::StartRealPlay(const UserView& user, const PreviewPara& para, std::int32_t* handle) {
    if (!handle) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const PreviewDeviceFacts facts = PreviewFactsOf(user);
    std::int32_t slot = -1;
    const int result = CreateSession(
        para.userId, handle,
        [&](CNetPreviewSession&, std::int32_t index) {
            slot = index;
            return true;
        },
        [&](CNetPreviewSession& session) { return session.PreviewStart(slot, para, facts) == 0; });
    if (result != 0) return -1;
    // A stop may already have begun; it wakes the command thread itself.
    if (const CHandleRef<CNetPreviewSession> ref = AcquireSession(*handle)) ref->Go();
    return 0;
}
