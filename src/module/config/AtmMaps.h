// The terminal frame formats and the protocol list: the device records of each generation. The
// two adapters that bridge the V30 forms to the older frame format on the SDK side,
// kConvertFrameFormatV30ToOld and kConvertFrameFormatToAtmV30, are in the adapter table
// (Adapters.h).
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfigAtm.h>

namespace config {

// The converters. ConvertClientFrameFormat, the older frame format: length word 180, sizes checked both ways.
extern const FieldMapping<DUZ_AZU_FRAMEFORMAT> kClientFrameFormatMap;
// ConvertClientFrameFormatV30, the V30 client frame format: length word 228, sizes checked both ways.
extern const FieldMapping<DUZ_AZU_FRAMEFORMAT_V30> kClientFrameFormatV30Map;
// ConvertAtmFrameFormatV30, the ATM frame format V30 (1908 bytes), and ConvertAtmProtocolList,
// the protocol list (36920 bytes): neither size word
// is checked here; the exports check the reply's length.
extern const FieldMapping<DUZ_AZU_ATM_FRAMEFORMAT_V30> kAtmFrameFormatV30Map;
extern const FieldMapping<DUZ_AZU_ATM_PROTOCOL_LIST> kAtmProtocolListMap;

}  // namespace config
