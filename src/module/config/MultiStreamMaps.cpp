// The compression parameters of several streams, SDK commands 3216/3217: one 112-byte condition
// naming a stream and one 116-byte parameter record per item, through the per-item roads, on
// devices that know the list command (device-information byte 92 bit 0x01).
#include "MultiStreamMaps.h"

#include "ConfigLookup.h"
#include "ConfigRoad.h"
#include "CountedRecords.h"
#include "Fallbacks.h"
#include "ModeCodes.h"

#include <zrt/ZrtBytes.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kSdkMultiStream = 3216;  // the get; the set is 3217
constexpr std::uint32_t kCmdMultiStream = 0x113012;
constexpr std::uint32_t kStreamTypeMarked = 2;  // the type whose byte 8 keeps bit 7 apart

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

void MapMultiStreamCond(FieldMap& wire, DUZ_AZU_MULTI_STREAM_COND& host) {
    // The stream block's length word goes as the caller gives it.
    wire.Number(4, host.dwBlockSize);
    wire.Bytes(8, host.byStreamId);
    wire.Number(40, host.dwChannel);
    wire.Number(76, host.dwStreamType);
}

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
        kSdkMultiStream, kCmdMultiStream,
        {.variants = {OlderWhole<MultiStreamList>(Older3216)}, .items = {.condItemSize = kCondSize}}),
};

}  // namespace

int ConvertMutiStreamCompressionParam(const ConfigCall& call) {
    // A record of the wrong length on either side is the device's error.
    return ConvertItems("ConvertMutiStreamCompressionParam", kMultiStreamCompressionMap, call,
                        DUZ_AZU_ERR_VERSION);
}

namespace {

constexpr std::uint32_t kSdkOlderGet = 1040;
constexpr std::size_t kStreamTypes = 3;
constexpr std::size_t kBlockOf[kStreamTypes] = {4, 88, 60};
constexpr std::size_t kFirstBlock = 4;
constexpr std::size_t kCopyBlock = 32;
constexpr std::size_t kBlockSize = 28;
constexpr std::size_t kCondChannelAt = 40;
constexpr std::size_t kCondTypeAt = 76;
// Block byte k is record byte k + 8; block bytes 20 and 24-27 carry nothing.
constexpr std::size_t kRecordFrom = 8;
struct Carried {
    std::size_t at;
    std::size_t n;
};
constexpr Carried kCarried[] = {{0, 20}, {21, 3}};

std::uint32_t CondWord(std::span<const std::uint8_t> cond, std::size_t item, std::size_t at) {
    return zrt::LoadU32Le(cond.data() + item * kCondSize + at);
}

bool HoldsItems(const WholeCall& call) {
    const std::uint64_t n = call.itemCount;
    return n != 0 && call.cond.size() >= n * kCondSize && call.sdk.size() >= n * kRecordSize;
}

}  // namespace

bool ConvertEventCompCfgBatchViaCmd1040(std::span<std::uint8_t> older, const WholeCall& call,
                                        std::uint32_t direction) {
    if (older.size() < sizeof(DUZ_AZU_CMD1040_CFG) || !HoldsItems(call)) return Fail(DUZ_AZU_ERR_PARAMETER);
    bool given[kStreamTypes] = {};
    if (direction == kDirectionGet) {
        std::vector<std::uint8_t> items(std::size_t{call.itemCount} * kRecordSize, 0);
        for (std::size_t i = 0; i < call.itemCount; ++i) {
            const std::uint32_t type = CondWord(call.cond, i, kCondTypeAt);
            if (type >= kStreamTypes) continue;
            std::uint8_t* record = items.data() + i * kRecordSize;
            zrt::StoreU32Le(record, kRecordSize);
            zrt::StoreU32Le(record + 4, type);
            for (const Carried& c : kCarried)
                std::memcpy(record + kRecordFrom + c.at, older.data() + kBlockOf[type] + c.at, c.n);
            given[type] = true;
        }
        if (!given[0] && !given[1] && !given[2]) return Fail(DUZ_AZU_ERR_PARAMETER);
        std::memcpy(call.sdk.data(), items.data(), items.size());
        return true;
    }
    for (std::size_t i = 0; i < call.itemCount; ++i) {
        const std::uint32_t type = CondWord(call.cond, i, kCondTypeAt);
        if (type >= kStreamTypes) continue;
        const std::uint8_t* record = call.sdk.data() + i * kRecordSize;
        for (const Carried& c : kCarried)
            std::memcpy(older.data() + kBlockOf[type] + c.at, record + kRecordFrom + c.at, c.n);
        given[type] = true;
    }
    if (!given[0] && !given[1] && !given[2]) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!given[0] || !given[1] || !given[2]) {
        // The streams the list leaves out keep what the device has.
        std::vector<std::uint8_t> current(sizeof(DUZ_AZU_CMD1040_CFG), 0);
        DWORD returned = 0;
        const auto channel = static_cast<std::int32_t>(CondWord(call.cond, 0, kCondChannelAt));
        if (!GetDvrConfig(call.user, kSdkOlderGet, channel, current.data(),
                          static_cast<std::uint32_t>(current.size()), &returned))
            return false;
        for (std::size_t type = 0; type < kStreamTypes; ++type)
            if (!given[type])
                std::memcpy(older.data() + kBlockOf[type], current.data() + kBlockOf[type], kBlockSize);
    }
    std::memcpy(older.data() + kCopyBlock, older.data() + kFirstBlock, kBlockSize);
    return true;
}

std::span<const ConfigRow> MultiStreamItemRows() {
    return kRows;
}
