// The compression parameters of several streams, SDK commands 3216/3217, read and written per
// item: the condition map that their requests carry (the condition table of ListConvert.cpp)
// and the parameter records.
#pragma once

#include <ConfigConvert.h>

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

// The stream a condition names, without its length word; other conditions nest it.
void MapMultiStreamCond(FieldMap& wire, DUZ_AZU_MULTI_STREAM_COND& host);
extern const FieldMapping<DUZ_AZU_MULTI_STREAM_COND> kMultiStreamCondMap;

// count parameter records of 3216/3217 (0 means one), record after record, up to the first that
// fails: a caller's dwSize or a device length other than 116 is 6.
int ConvertMutiStreamCompressionParam(const ConfigCall& call);

struct WholeCall;
// The list of 3216/3217 kept in the older four-stream configuration of 1040/1041 (older, 116
// bytes, dwSize set), for devices without the list command. Stream type 0 is the block at 4,
// 1 the block at 88, 2 the block at 60; the block at 32 is a copy of the block at 4. Each block
// carries record bytes 8-27 and 29-31 as they stand. Set (toward the older form): the items
// into their blocks; blocks no item names come from the device's 1040 on the first condition's
// channel. Get: the blocks into the items by their conditions' stream types. False with 17 when
// no item names a stream type 0-2 (or a get of no item), else with the 1040 read's error.
bool ConvertEventCompCfgBatchViaCmd1040(std::span<std::uint8_t> older, const WholeCall& call,
                                        std::uint32_t direction);
