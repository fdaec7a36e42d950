// The talk engine: every two-way talk of the process, at most 512, addressed by slot index.
#pragma once

#include "VoiceTalkSession.h"

#include <BaseEngine.h>

#include <cstdint>

class CVoiceTalkEngine : public CBaseModule<CVoiceTalkSession, kModuleVoiceTalk, CVoiceTalkSession, 512> {
public:
    // 0 with the handle, or -1 with the last error. A command of 0 is chosen by the device's
    // version.
    static int StartVoiceTalk(const UserView& user, VoiceTalkParam param, std::int32_t* handle);
};
