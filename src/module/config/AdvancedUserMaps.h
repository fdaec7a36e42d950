// The advanced settings of device users and new passwords (SDK commands 51017-51020, 51025,
// 51026 and 51029), one user per exchange through the per-item roads, and the condition maps
// their requests carry (the condition table of ListConvert.cpp).
#pragma once

#include <ConfigConvert.h>

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

extern const FieldMapping<DUZ_AZU_ADVANCE_USER_COND> kCond51017Map;
extern const FieldMapping<DUZ_AZU_USER_PASSWORD_COND> kCond51025Map;

// One record, for an item count of exactly 1 (else 17): a caller's dwSize other than the
// record's is 17, a device length below the record's size 6. The new password is only sent; a
// read of it is 17.
int ConvertBatchAdvanceUserCfg(const ConfigCall& call);
int ConvertCfg51019(const ConfigCall& call);
int ConvertCfg51025(const ConfigCall& call);
int ConvertBatchNewPasswordCfg(const ConfigCall& call);
