// The motion-area engine: every motion-area channel of the process, at most 512, by slot.
#pragma once

#include "MotionAreaSession.h"

#include <BaseEngine.h>

#include <cstdint>

class CMotionAreaEngine : public CBaseModule<CMotionAreaSession, kModuleMotionArea, CMotionAreaSession, 512> {
public:
    // 0 with the handle, or -1 with the last error.
    static int SetupMotionAreaChan(std::int32_t userId, std::uint32_t value, std::uint32_t command,
                                   std::int32_t* handle);
    // Stops the channel of a handle; 0, or -1 with the last error.
    static int CloseMotionAreaChan(std::int32_t handle);
};

CMotionAreaEngine* GetMotionAreaEngine();
