// The firm's configuration records in their wire forms, and the one-shot rows that carry them.
#pragma once

#include <FieldMap.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKFirm.h>

namespace firm {
extern const FieldMapping<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kTriggerAudioMap;
extern const OneShotRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kGetEventTriggerAudioConfig;
extern const OneShotRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kSetEventTriggerAudioConfig;
}  // namespace firm
