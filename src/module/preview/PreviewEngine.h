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
    // A pin for the player library's callbacks.
    static CHandleRef<CNetPreviewSession> PinSession(std::int32_t handle) { return AcquireSession(handle); }

    // The per-handle operations: the session is pinned for the call; 12 once its stop began.
    static int ClientGetVideoEffect(std::int32_t handle, VideoEffect& out) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.ClientGetVideoEffect(out); });
    }
    static int ClientSetVideoEffect(std::int32_t handle, const VideoEffect& in) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.ClientSetVideoEffect(in); });
    }
    static int SetStandardDataCallBack(std::int32_t handle, DUZ_AZU_REALDATACALLBACK callback, void* user) {
        return WithSession(handle,
                           [&](CNetPreviewSession& s) { return s.SetStandardDataCallBack(callback, user); });
    }
    static int RealPlayPause(std::int32_t handle) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.RealPlayPause(); });
    }
    static int RealPlayRestart(std::int32_t handle, const PlayerWindowBlock* block) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.RealPlayRestart(block); });
    }
    static int SetPlayerBufNumber(std::int32_t handle, std::uint32_t count) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.SetPlayerBufNumber(count); });
    }
    static int ThrowBFrame(std::int32_t handle, std::uint32_t count) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.ThrowBFrame(count); });
    }
    static int OpenSound(std::int32_t handle) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.OpenSound(); });
    }
    static int OpenSoundShare(std::int32_t handle) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.OpenSoundShare(); });
    }
    static int CloseSound(std::int32_t handle) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.CloseSound(); });
    }
    static int CloseSoundShare(std::int32_t handle) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.CloseSoundShare(); });
    }
    static int SetVolume(std::int32_t handle, std::uint16_t volume) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.SetVolume(volume); });
    }
    static int GetRealPlayerIndex(std::int32_t handle, LONG* port) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.GetRealPlayerIndex(port); });
    }
    static int RigisterDrawFun(std::int32_t handle, DUZ_AZU_DRAWFUN draw, void* user) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.RigisterDrawFun(draw, user); });
    }
    static int CapturePicture(std::int32_t handle, const char* fileName) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.CapturePicture(fileName); });
    }
    static int CapturePictureBlock(std::int32_t handle, const char* fileName) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.CapturePictureBlock(fileName); });
    }
    static int ResetParaCard(std::int32_t handle, void* record) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.ResetParaCard(record); });
    }
    static int CapturePictureCard(std::int32_t handle, const char* fileName) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.CapturePictureCard(fileName); });
    }
    static int GetChanHandleCard(std::int32_t handle, std::uint32_t* channel) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.GetChanHandleCard(channel); });
    }
    static int AudioPreviewCard(std::int32_t handle, std::uint32_t on) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.AudioPreviewCard(on); });
    }
    static int PreviewSetFrame(std::int32_t handle, std::uint32_t frameType) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.PreviewSetFrame(frameType); });
    }
    static int EnableIVS(std::int32_t handle, std::uint32_t enable) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.EnableIVS(enable); });
    }
    static int ClearIVS(std::int32_t handle) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.ClearIVS(); });
    }
    static int GetTimeZone(std::int32_t handle, void* out) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.GetTimeZone(out); });
    }
    static int SetDisplayRegion(std::int32_t handle, std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                std::uintptr_t d) {
        return WithSession(handle, [&](CNetPreviewSession& s) { return s.SetDisplayRegion(a, b, c, d); });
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
