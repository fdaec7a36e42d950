// The terminal frame formats and the protocol list: the device records of each generation, and
// the two adapters that bridge the V30 forms to the older frame format on the SDK side.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfigAtm.h>

namespace config {

// The older frame format: length word 180, sizes checked both ways.
extern const FieldMapping<DUZ_AZU_FRAMEFORMAT> kClientFrameFormatMap;
// The V30 client frame format: length word 228, sizes checked both ways.
extern const FieldMapping<DUZ_AZU_FRAMEFORMAT_V30> kClientFrameFormatV30Map;
// The ATM frame format V30 (1908 bytes) and the protocol list (36920 bytes): neither size word
// is checked here; the exports check the reply's length.
extern const FieldMapping<DUZ_AZU_ATM_FRAMEFORMAT_V30> kAtmFrameFormatV30Map;
extern const FieldMapping<DUZ_AZU_ATM_PROTOCOL_LIST> kAtmProtocolListMap;

// The V30 client form into the older one and back. Each checks its source's dwSize (348, 192;
// else 6, target untouched) and fills the whole target; the older form carries no IPv6 text,
// and P and Q come back as 65535.
bool FrameFormatV30ToOld(const DUZ_AZU_FRAMEFORMAT_V30& v30, DUZ_AZU_FRAMEFORMAT& old);
bool FrameFormatOldToV30(const DUZ_AZU_FRAMEFORMAT& old, DUZ_AZU_FRAMEFORMAT_V30& v30);

// The older form as an ATM frame format (the whole target rewritten) and back. The way back
// writes only what the ATM form holds: word A keeps its value when word W is 1025.
void FrameFormatOldToAtmV30(const DUZ_AZU_FRAMEFORMAT& old, DUZ_AZU_ATM_FRAMEFORMAT_V30& atm);
void AtmV30ToFrameFormatOld(const DUZ_AZU_ATM_FRAMEFORMAT_V30& atm, DUZ_AZU_FRAMEFORMAT& old);

}  // namespace config
