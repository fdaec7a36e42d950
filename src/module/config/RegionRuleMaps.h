// The region-rule records of SDK commands 3134/3135 and 5072/5073, read and written per item,
// and the condition maps that their requests carry (the condition table of ListConvert.cpp).
#pragma once

#include <ConfigConvert.h>

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

extern const FieldMapping<DUZ_AZU_CMD3134_COND> kCond3134Map;
extern const FieldMapping<DUZ_AZU_CMD5072_COND> kCond5072Map;

// count items of 3134/3135 (0 means one), item after item, up to the first that fails: a
// caller's dwSize other than 1968 is 17, a device record shorter than 1968 is 6.
int ConvertCfg3134(const ConfigCall& call);
// One 1560-byte record of 5072/5073; a wrong length word or dwSize is 6.
int ConvertCfg5072(const ConfigCall& call);
// count records of 5072/5073 (0 means one), converted by ConvertCfg5072's map up to the first
// that fails (6); a missing buffer is 17.
int ConvertCfg5072Batch(const ConfigCall& call);
