// The device's work state in its three forms, the maps of the SDK's older and V30 forms. The
// device sends them only; the work-state road reads the form the device's version answers.
#pragma once

#include <FieldMap.h>
#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKTools.h>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_WORKSTATE> kWorkState700Map;
extern const FieldMapping<DUZ_AZU_WORKSTATE> kWorkState796Map;
extern const FieldMapping<DUZ_AZU_WORKSTATE_V30> kWorkStateV30Map;

// The older SDK form lifted into the V30 form: v30 is zeroed, the addresses printed as text and
// the two flags the older form lacks set to 0xFF.
void LiftWorkStateToV30(const DUZ_AZU_WORKSTATE& older, DUZ_AZU_WORKSTATE_V30& v30);

// The work state's rows: the older form, which devices before 0x010214CF answer in 700 bytes,
// and the V30 form, which devices before 0x0300209C answer in the older form lifted into it.
extern const CommandRow<DUZ_AZU_WORKSTATE> kGetWorkState;
extern const CommandRow<DUZ_AZU_WORKSTATE_V30> kGetWorkStateV30;

// The work state from the device, in the older form or lifted into the V30 form; false with
// the last error set (6 for a reply shorter than its form).
bool ReadWorkState(const UserView& user, DUZ_AZU_WORKSTATE& state);
bool ReadWorkStateV30(const UserView& user, DUZ_AZU_WORKSTATE_V30& state);
