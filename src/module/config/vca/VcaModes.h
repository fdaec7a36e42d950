// The mode lists of video-content analysis (SDK commands 5074/5075): records whose body layout
// is chosen by a one-bit mode flag.
#pragma once

#include <ConfigConvert.h>

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

#include <cstdint>

constexpr std::uint32_t kVcaModeItemWireSize = 3188;

// One record: its length word, a byte at 4, the mode flag at 8 and the body from 12 that the
// flag selects; a flag of no body maps none.
extern const FieldMapping<DUZ_AZU_VCA_MODE_CFG> kVcaModeItemMap;

// call.itemCount records (none below 1), device step 3188, SDK step 4388. A device record whose
// length word is not 3188, or a caller's whose dwSize is not 4388, is 6 and ends the list (the
// records before it are converted). A get of a mode no body belongs to leaves the body zero; a
// set of one other than 0 is 17.
int ConvertVcaCfg5074(const ConfigCall& call);
