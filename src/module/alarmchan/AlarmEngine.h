// The alarm engine: every armed alarm channel of the process, at most 512, addressed by slot.
#pragma once

#include "AlarmSession.h"

#include <BaseEngine.h>

#include <cstdint>

class CAlarmEngine : public CBaseModule<CAlarmSession, kModuleAlarm, CAlarmSession, 512> {
public:
    // Command 0 chooses by the device's version; param may be null. 0 with the handle, or -1
    // with the last error.
    static int SetupAlarmChan(std::int32_t userId, std::uint32_t command, std::int32_t* handle,
                              const DUZ_AZU_SETUPALARM_PARAM* param);
    // Stops the channel of a handle; 0, or -1 with the last error.
    static int CloseAlarmChan(std::int32_t handle);
};

CAlarmEngine* GetAlarmEngine();
