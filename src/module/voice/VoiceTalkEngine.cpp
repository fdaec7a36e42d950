#include "VoiceTalkEngine.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {
// Registers the force close when the library loads.
const bool g_registered = (CVoiceTalkEngine::InitStatics(), true);
}  // namespace

int CVoiceTalkEngine::StartVoiceTalk(const UserView& user, VoiceTalkParam param, std::int32_t* handle) {
    param.command = VoiceStartCommand(user, param.command);
    return CreateSession(
        param.userId, handle,
        [&](CVoiceTalkSession& session, std::int32_t index) { return session.Init(index, param) == 0; },
        [&](CVoiceTalkSession& session) { return session.Start() == 0; });
}
