// The preview engine: every live view of the process, at most 512, addressed by slot index.
#pragma once

#include "PreviewPara.h"
#include "PreviewSession.h"

#include <BaseEngine.h>

#include <cstdint>

class CNetPreviewEngine : public CBaseModule<CNetPreviewSession, kModulePreview, CNetPreviewSession, 512> {
public:
    // 0 with the handle, or -1 with the last error; the caller has made its ModuleInit.
    static int StartRealPlay(const PreviewPara& para, std::int32_t* handle);
    static int StopRealPlay(std::int32_t handle) { return ModuleStop(handle); }

    // Runs op on the pinned session of a handle; -1 with the last error when there is none.
    template <typename Op>
    static int WithSession(std::int32_t handle, Op&& op) {
        const CHandleRef<CNetPreviewSession> ref = AcquireSession(handle);
        if (!ref) return -1;
        return op(*ref);
    }

    static int SetRealDataCallBack(std::int32_t handle, DUZ_AZU_REALDATACALLBACK callback, void* user) {
        return WithSession(handle,
                           [&](CNetPreviewSession& s) { return s.SetRealDataCallBack(callback, user); });
    }
    static int SaveRealData(std::int32_t handle, const char* fileName, std::uint32_t saveType) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.SaveRealData(fileName, saveType); });
    }
    static int StopSaveRealData(std::int32_t handle) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.StopSaveRealData(); });
    }
    static int GetUserAndChannel(std::int32_t handle, std::int32_t* userId, std::int32_t* channel) {
        return WithSession(handle, [&](CNetPreviewSession& s) {
            s.GetUserAndChannel(userId, channel);
            return 0;
        });
    }
    static int SendLinkCommand(std::int32_t handle, std::uint32_t command, const std::uint8_t* body,
                               std::uint32_t length) {
        return WithSession(handle,
                           [&](CNetPreviewSession& s) { return s.SendLinkCommand(command, body, length); });
    }
};
