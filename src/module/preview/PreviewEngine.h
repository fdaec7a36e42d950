// The preview engine: every live view of the process, at most 512, addressed by slot index.
// Exports reach a live view through the export guard's session shapes (AcquireSession).
#pragma once

#include "PreviewPara.h"
#include "PreviewSession.h"

#include <BaseEngine.h>
#include <UserView.h>

#include <cstdint>

class CNetPreviewEngine : public CBaseModule<CNetPreviewSession, kModulePreview, CNetPreviewSession, 512> {
public:
    // 0 with the handle, or -1 with the last error; the session takes its device facts from user.
    static int StartRealPlay(const UserView& user, const PreviewPara& para, std::int32_t* handle);
};
