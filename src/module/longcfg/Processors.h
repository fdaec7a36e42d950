// The processors of the device's messages, one for each kind of long configuration.
#pragma once

#include "LongCfgSession.h"

// Device command 0x113408: status 1 goes on, status 2 carries one value for the callback.
int ProcessValueReport(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                       std::uint32_t linkStatus);
// Device command 0x113431: batches of 284-byte people-count results pulled through GetNext.
int ProcessConfigList(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                      std::uint32_t linkStatus);
// Device command 0x113030: status 0 is reported as it stands, status 2 carries one item (a
// channel information record, a point or a value) for the callback.
int ProcessChanItemInfo(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                        std::uint32_t linkStatus);
// The heat map's failed state: its finished one is 1002.
constexpr std::uint32_t kHeatMapFailed = 1003;
// Device command 0x113429: batches of heat maps, each a record with its picture and cells,
// pulled through GetNext whole.
int ProcessHeatMapInfo(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                       std::uint32_t linkStatus);
// Points a pulled heat map's data pointers at its picture and cells behind it.
void PlaceHeatMap(std::span<std::uint8_t> record);
// Device command 0x116226: batches of 644-byte N+1 device records pulled through GetNext.
int ConvertNPlusOneDeviceInfo(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                              std::uint32_t linkStatus);
