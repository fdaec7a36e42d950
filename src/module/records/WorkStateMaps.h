// The device's work state in its three forms, into the SDK's older and V30 forms. Device to SDK
// only (direction non-zero); each zeroes its target and returns 0, or -1 with the last error.
// The work-state road reads the form the device's version answers.
#pragma once

#include <FieldMap.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKTools.h>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_WORKSTATE> kWorkState700Map;
extern const FieldMapping<DUZ_AZU_WORKSTATE> kWorkState796Map;
extern const FieldMapping<DUZ_AZU_WORKSTATE_V30> kWorkStateV30Map;

int ConvertWorkState700(std::uint8_t* device, DUZ_AZU_WORKSTATE* sdk, int direction);
int ConvertWorkState796(std::uint8_t* device, DUZ_AZU_WORKSTATE* sdk, int direction);
int ConvertWorkStateV30(std::uint8_t* device, DUZ_AZU_WORKSTATE_V30* sdk, int direction);
// The older SDK form lifted into the V30 form.
int ConvertWorkStateToV30(const DUZ_AZU_WORKSTATE* older, DUZ_AZU_WORKSTATE_V30* v30, int direction);

// The work state from the device, in the older form or lifted into the V30 form; false with
// the last error set (6 for a reply shorter than its form).
bool ReadWorkState(const UserView& user, DUZ_AZU_WORKSTATE& state);
bool ReadWorkStateV30(const UserView& user, DUZ_AZU_WORKSTATE_V30& state);
