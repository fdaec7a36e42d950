// The processors of the device's messages, one for each kind of long configuration.
#pragma once

#include "LongCfgSession.h"

// Device command 0x113408: status 1 goes on, status 2 carries one value for the callback.
int ProcessValueReport(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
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

// ---- The batch roads: one way of reading the device's batches of records, and for each command
// that takes it the road's parameters. A command's processor is its road: Batch<road::kMetadata>.

// Batches of fixed-size records pulled through GetNext.
struct PullRoad;
// The extended sessions' batches for the callback: a u32 count, then records each led by its
// u32 container version (21303, 21306, 21310-21314) or kind (21307). Status 1000 and 1800 are
// told as they stand; a failure, a bad count, version or record is status 1002, the receive
// time-out limit 1500, a lost link 1501. The same road serves the ordinary callback.
struct CallbackRoad;
// The upload results: the status itself is the callback's type, status 1002 with each whole
// result record behind the head, 1003 for a failure without one or any status they do not know.
struct UploadResults;

int ProcessBatch(const PullRoad& road, CLongCfgSession& session, const std::uint8_t* message,
                 std::uint32_t length, std::uint32_t linkStatus);
int ProcessBatch(const CallbackRoad& road, CLongCfgSession& session, const std::uint8_t* message,
                 std::uint32_t length, std::uint32_t linkStatus);
int ProcessBatch(const UploadResults& road, CLongCfgSession& session, const std::uint8_t* message,
                 std::uint32_t length, std::uint32_t linkStatus);

// The processor of the commands whose messages take a road.
template <const auto& Road>
int Batch(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
          std::uint32_t linkStatus) {
    return ProcessBatch(Road, session, message, length, linkStatus);
}

namespace road {
// Device command 0x113431: 284-byte people-count results.
extern const PullRoad kPdcResults;
// Device command 0x116226: 644-byte N+1 device records.
extern const PullRoad kNPlusOneDevices;
// Device commands 0x211503, 0x211506 and 0x211507.
extern const CallbackRoad kMetadata;
extern const CallbackRoad kHealthStatus;
extern const CallbackRoad kEventStatus;
// Device commands 0x211508, 0x211509 and 0x211510: records of 48, 712 and 540 bytes.
extern const CallbackRoad kSystemAlarm48;
extern const CallbackRoad kSystemAlarm712;
extern const CallbackRoad kSystemAlarm540;
// Device commands 0x211511 and 0x211512.
extern const CallbackRoad kIntegrationEvents;
extern const CallbackRoad kIntegrationStatus;
// For the ordinary callback: the disk-use records (0x211501, whose status is at 8 behind one more
// word), and the real-time and manual thermometry (0x1000FA, 0x1000FF), whose records are as long
// as their heads say and whose batches are answered with 0x2000.
extern const CallbackRoad kHddUseRecords;
extern const CallbackRoad kRealtimeThermometry;
extern const CallbackRoad kManualThermometry;
// Device commands 0x11628A (6172) and 0x11628C (6174): result records of 2304 and 6656 bytes.
extern const UploadResults kUploadEntries;
extern const UploadResults kStreamInfoUpload;
}  // namespace road

// The uploads 0x511040 and 0x511050 (51062, 51073) tell 1000, 1001 and 1002 as status callbacks
// and every other status as 1003.
int ProcessFileUploadStatus(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                            std::uint32_t linkStatus);
// Device command 0x1118A5: the vehicle GPS positions, 68 bytes each behind a count, for the GPS
// callback (type 1); status 25 is their end (type 0, the link stays), 70 ends the exchange
// (type 2), a malformed message or a lost link fails it (type 3).
int ProcessVehicleGpsInfo(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                          std::uint32_t linkStatus);
