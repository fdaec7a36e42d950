// The network configuration that other records embed.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

// The device's network configuration (492 bytes, its own length word first).
extern const FieldMapping<DUZ_AZU_CMD1000_CFG> kCmd1000Map;
