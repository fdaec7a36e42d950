// The talk engine: every two-way talk of the process, at most 512, addressed by slot index.
#pragma once

#include "VoiceTalkSession.h"

#include <BaseEngine.h>

#include <cstdint>

class CVoiceTalkEngine : public CBaseModule<CVoiceTalkSession, kModuleVoiceTalk, CVoiceTalkSession, 512> {
public:
    // 0 with the handle, or -1 with the last error; the caller has made its ModuleInit.
    static int StartVoiceTalk(const VoiceTalkParam& param, std::int32_t* handle);
    static int SendData(std::int32_t handle, const std::uint8_t* data, std::uint32_t length) {
        return WithSession(handle, [&](CVoiceTalkSession& s) { return s.InputData(data, length); });
    }
    static int SetVolume(std::int32_t handle, std::uint32_t volume) {
        return WithSession(handle, [&](CVoiceTalkSession& s) { return s.SetVolume(volume); });
    }

private:
    template <typename Op>
    static int WithSession(std::int32_t handle, Op&& op) {
        const CHandleRef<CVoiceTalkSession> ref = AcquireSession(handle);
        return ref ? op(*ref) : -1;
    }
};
