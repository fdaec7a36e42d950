// The compression parameters of several streams, SDK commands 3216/3217, read and written per
// item: the condition map that their requests carry (the condition table of ListConvert.cpp)
// and the parameter records.
#pragma once

#include "ConfigConvert.h"

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

extern const FieldMapping<DUZ_AZU_MULTI_STREAM_COND> kMultiStreamCondMap;

// count parameter records of 3216/3217 (0 means one), record after record, up to the first that
// fails: a caller's dwSize or a device length other than 116 is 6.
int ConvertMutiStreamCompressionParam(const ConfigCall& call);
