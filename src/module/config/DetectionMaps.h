// Face, region-of-interest and line detection and video-quality diagnosis, SDK commands
// 3349-3367, read and written per item: the condition maps their requests carry (the condition
// table of ListConvert.cpp) and the records.
#pragma once

#include <ConfigConvert.h>

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

extern const FieldMapping<DUZ_AZU_MULTI_STREAM_GROUP_COND> kMultiStreamGroupCondMap;
extern const FieldMapping<DUZ_AZU_ROI_DETECT_COND> kRoiDetectCondMap;
// The condition of 3350/3351 and the stream it nests must each hold their own size (else 17).
extern const RecordRule<DUZ_AZU_ROI_DETECT_COND> kRoiDetectCondRule;
