// The compression settings of one channel for five streams, with the older four-stream
// configuration (SDK commands 1040/1041) for a device that does not know the call.
#pragma once

#include <FieldMap.h>
#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKConfigFixed.h>

#include <cstdint>

namespace config {

// The device form: length word 344, five stream records of 28 bytes.
extern const FieldMapping<DUZ_AZU_COMPRESSION_PARA> kCompressionMap;
// The channel word, then the record; a reply waits longer than most.
extern const CommandRow<DUZ_AZU_COMPRESSION_PARA> kGetCompression;
extern const CommandRow<DUZ_AZU_COMPRESSION_PARA> kSetCompression;

bool GetCompressionPara(const UserView& user, std::int32_t channel, DUZ_AZU_COMPRESSION_PARA* out);
bool SetCompressionPara(const UserView& user, std::int32_t channel, const DUZ_AZU_COMPRESSION_PARA* in);

}  // namespace config
