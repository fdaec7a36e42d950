// The compression parameters of several streams, SDK commands 3216/3217: one 112-byte condition
// naming a stream and one 116-byte parameter record per item, through the per-item roads, on
// devices that know the list command (device-information byte 92 bit 0x01).
#include "MultiStreamMaps.h"

#include "ConfigLookup.h"
#include "ConfigRoad.h"
#include "CountedRecords.h"
#include "ModeCodes.h"

#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

constexpr std::uint32_t kSdkMultiStream = 3216;  // the get; the set is 3217
constexpr std::uint32_t kCmdMultiStream = 0x113012;
constexpr std::uint32_t kStreamTypeMarked = 2;  // the type whose byte 8 keeps bit 7 apart

void MapMultiStreamCond(FieldMap& wire, DUZ_AZU_MULTI_STREAM_COND& host) {
    // The stream block's length word goes as the caller gives it.
    wire.Number(4, host.dwBlockSize);
    wire.Bytes(8, host.byStreamId);
    wire.Number(40, host.dwChannel);
    wire.Number(76, host.dwStreamType);
}

void MapMultiStreamCompression(FieldMap& wire, DUZ_AZU_MULTI_STREAM_COMPRESSION& host) {
    // The stream type comes first: byte 8 is coded by the type as converted.
    wire.Number(4, host.dwStreamType);
    // Byte 8 is the mode byte of the stream, a mode7 byte for stream type 2; only 0 and 1
    // come back as they went.
    wire.NotRoundTrip(
        [&] { wire.CodeMap(8, host.byValue8, host.dwStreamType == kStreamTypeMarked ? kMode7 : kMode); });
    wire.Bytes(9, host.byBytes9);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.dwValue16);
    wire.Number(20, host.wValue20);
    wire.Bytes(22, host.byBytes22);
    wire.Bytes(29, host.byBytes29);
    wire.Number(34, host.wValue34);
}

constexpr std::uint32_t kCondSize = 112;
constexpr std::uint32_t kRecordSize = 116;

}  // namespace

constexpr FieldMapping<DUZ_AZU_MULTI_STREAM_COND> kMultiStreamCondMap{"multi-stream-condition", kCondSize,
                                                                      kLengthWord, MapMultiStreamCond};

namespace {

constexpr FieldMapping<DUZ_AZU_MULTI_STREAM_COMPRESSION> kMultiStreamCompressionMap{
    "multi-stream-compression", kRecordSize, kLengthWord, MapMultiStreamCompression};

constexpr std::uint8_t kMultiStreamList = 0x01;
bool MultiStreamList(const UserView& user) {
    return (user.device.bytes[kDevInfoListForms] & kMultiStreamList) != 0;
}

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_MULTI_STREAM_COMPRESSION, kMultiStreamCompressionMap, ConvertMutiStreamCompressionParam>(
        kSdkMultiStream, kCmdMultiStream, {.gate = MultiStreamList, .condItemSize = kCondSize}),
};

}  // namespace

int ConvertMutiStreamCompressionParam(const ConfigCall& call) {
    // A record of the wrong length on either side is the device's error.
    return ConvertItems("ConvertMutiStreamCompressionParam", kMultiStreamCompressionMap, call,
                        DUZ_AZU_ERR_VERSION);
}

std::span<const ConfigRow> MultiStreamItemRows() {
    return kRows;
}
