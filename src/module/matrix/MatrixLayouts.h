// Wire forms of the decoder and matrix records, each described once by a field map. Addresses
// go as u32 words with the first dotted part in the least significant byte.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKDecoder.h>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_DECODER_SOURCE> kDecoderSourceMap;         // 72, no length word
extern const FieldMapping<DUZ_AZU_DECODER_INFO> kDecoderInfoMap;             // 1256
extern const FieldMapping<DUZ_AZU_DECODER_TRANSPORTS> kDecoderTransportMap;  // 36
extern const FieldMapping<DUZ_AZU_DECODER_PLAYBACK> kDecoderPlaybackMap;     // 112
extern const FieldMapping<DUZ_AZU_DECODER_LINKS> kDecoderLinksMap;           // 468
extern const FieldMapping<DUZ_AZU_DECODER_START> kDecoderStartMap;           // 56, no length word
extern const FieldMapping<DUZ_AZU_DECODER_STATE> kDecoderStateMap;           // 60, no length word

// Conversion IDs of the decoder records.
constexpr std::uint32_t kConvDecoderInfo = 4112;
constexpr std::uint32_t kConvDecoderTransport = 4113;
constexpr std::uint32_t kConvDecoderPlayback = 4114;
constexpr std::uint32_t kConvDecoderSource = 4115;
constexpr std::uint32_t kConvDecoderLinks = 4116;

// Converts by conversion ID: direction 0 host to device, any other device to host. 0, or -1:
// 6 for a size word that does not fit, no last error for an ID that is not a decoder record.
int ConvertMatrixDecodeStruct(std::uint32_t id, std::uint8_t* device, void* host, int direction);
