// Wire forms of the decoder and matrix records, each described once by a field map. Addresses
// go as u32 words with the first dotted part in the least significant byte.
#pragma once

#include <AbilityBlocks.h>
#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKDecoder.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>

#include <span>

#include <cstdint>

extern const FieldMapping<DUZ_AZU_DECODER_SOURCE> kDecoderSourceMap;         // 72, no length word
extern const FieldMapping<DUZ_AZU_DECODER_INFO> kDecoderInfoMap;             // 1256
extern const FieldMapping<DUZ_AZU_DECODER_TRANSPORTS> kDecoderTransportMap;  // 36
extern const FieldMapping<DUZ_AZU_DECODER_PLAYBACK> kDecoderPlaybackMap;     // 112
extern const FieldMapping<DUZ_AZU_DECODER_LINKS> kDecoderLinksMap;           // 468
extern const FieldMapping<DUZ_AZU_DECODER_START> kDecoderStartMap;           // 56, no length word
extern const FieldMapping<DUZ_AZU_DECODER_STATE> kDecoderStateMap;           // 60, no length word

extern const FieldMapping<DUZ_AZU_MATRIX_DYNAMIC> kMatrixDynamicMap;            // 64
extern const FieldMapping<DUZ_AZU_MATRIX_SHORT> kMatrixShortMap;                // 32
extern const FieldMapping<DUZ_AZU_MATRIX_CHAN_STATUS> kMatrixChanStatusMap;     // 76, channel as sent
extern const FieldMapping<DUZ_AZU_MATRIX_CHAN_INFO> kMatrixChanInfoMap;         // 244
extern const FieldMapping<DUZ_AZU_MATRIX_REMOTE_PLAY> kMatrixRemotePlayMap;     // 252 -> 240
extern const FieldMapping<DUZ_AZU_MATRIX_DYNAMIC_V30> kMatrixDynamicV30Map;     // 252
extern const FieldMapping<DUZ_AZU_MATRIX_CHAN_INFO_V30> kMatrixChanInfoV30Map;  // 504
extern const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO> kMatrixTranInfoMap;         // 1288, sizes by hand
extern const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO_V30> kMatrixTranInfoV30Map;  // 6664, sizes by hand

constexpr std::uint32_t kTranInfoWireSize = 1288;
constexpr std::uint32_t kTranInfoV30WireSize = 6664;

// Conversion IDs of the decoder records.
constexpr std::uint32_t kConvDecoderInfo = 4112;
constexpr std::uint32_t kConvDecoderTransport = 4113;
constexpr std::uint32_t kConvDecoderPlayback = 4114;
constexpr std::uint32_t kConvDecoderSource = 4115;
constexpr std::uint32_t kConvDecoderLinks = 4116;
constexpr std::uint32_t kConvMatrixDynamic = 4160;
constexpr std::uint32_t kConvMatrixShort = 4168;
constexpr std::uint32_t kConvMatrixChanStatus = 4169;
constexpr std::uint32_t kConvMatrixChanInfo = 4170;
constexpr std::uint32_t kConvMatrixRemotePlay = 4172;
constexpr std::uint32_t kConvMatrixDynamicV30 = 4240;
constexpr std::uint32_t kConvMatrixChanInfoV30 = 4241;

// Converts by conversion ID: direction 0 host to device, any other device to host. 0, or -1:
// 6 for a size word that does not fit, no last error for an ID that is not a decoder record.
int ConvertMatrixDecodeStruct(std::uint32_t id, std::uint8_t* device, void* host, int direction);

// Transmission tables, both directions, without size checks: the sizes are written, and every
// row sent is marked taken (its byte 0 is 1).
int ConvertTranInfo(std::uint8_t* device, DUZ_AZU_MATRIX_TRAN_INFO* host, int direction);
int ConvertTranInfoV30(std::uint8_t* device, DUZ_AZU_MATRIX_TRAN_INFO_V30* host, int direction);
// An older device's table (1288 wire bytes) into the newer host form, whose other fields keep
// their contents; and the newer host form into the older one (zeroed by the caller).
int TranInfoOldToV30(const std::uint8_t* device, DUZ_AZU_MATRIX_TRAN_INFO_V30* host);
int TranInfoV30ToOld(const DUZ_AZU_MATRIX_TRAN_INFO_V30* v30, DUZ_AZU_MATRIX_TRAN_INFO* old);
