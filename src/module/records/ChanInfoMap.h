// The channel-information record, which the per-item configuration rows and the long
// configurations' item reports both read.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

void MapChanInfo(FieldMap& wire, DUZ_AZU_CHAN_INFO& host);
inline constexpr FieldMapping<DUZ_AZU_CHAN_INFO> kChanInfoMap{"chan-info", 68, kVersionHead, MapChanInfo,
                                                              kAtLeastSize};
