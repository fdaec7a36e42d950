#include "Compression.h"

#include "ConfigRoad.h"

#include <FieldMap.h>
#include <GlobalCtrl.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <memory>

namespace config {

namespace {

constexpr std::uint32_t kCmdGetCompression = 0x121027;
constexpr std::uint32_t kCmdSetCompression = 0x121028;
constexpr std::uint32_t kCompressionWaitMs = 15000;
constexpr std::uint32_t kCompressionWireSize = 344;
constexpr std::uint32_t kStreamWireSize = 28;
// The older configuration of four streams.
constexpr std::uint32_t kSdkOldCompressionGet = 1040;
constexpr std::uint32_t kSdkOldCompressionSet = 1041;

// The device's first kind is 1, its second 3; bit 7 is a flag carried as it stands.
constexpr FieldMap::CodeTable kStreamType{
    .toWire = FieldMap::Swap(0, 1, 3), .toHost = FieldMap::Swap(1, 0, 1), .bits = 0x7F};

void MapStream(FieldMap& wire, DUZ_AZU_COMPRESSION_STREAM& host) {
    wire.CodeMap(0, host.byStreamType, kStreamType);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.byValue2);
    wire.Number(3, host.byValue3);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.wValue12);
    wire.Number(14, host.byValue14);
    wire.Number(15, host.byValue15);
    wire.Number(16, host.byValue16);
    wire.Number(17, host.byValue17);
}

void MapCompression(FieldMap& wire, DUZ_AZU_COMPRESSION_PARA& host) {
    wire.Records(4, kStreamWireSize, host.struStream, MapStream);
}

// The four streams of the older configuration are the first four here, byte for byte.
constexpr std::size_t kOldStreams = 4;
static_assert(sizeof(DUZ_AZU_CMD1040_CFG::struRecord) == kOldStreams * sizeof(DUZ_AZU_COMPRESSION_STREAM));

}  // namespace

constexpr FieldMapping<DUZ_AZU_COMPRESSION_PARA> kCompressionMap{"compression", kCompressionWireSize,
                                                                 kLengthWord, MapCompression};

const CommandRow<DUZ_AZU_COMPRESSION_PARA> kGetCompression{.command = kCmdGetCompression,
                                                           .lead = OneShotLead::ChannelWord,
                                                           .reply = &kCompressionMap,
                                                           .waitMs = kCompressionWaitMs};
const CommandRow<DUZ_AZU_COMPRESSION_PARA> kSetCompression{.command = kCmdSetCompression,
                                                           .lead = OneShotLead::ChannelWord,
                                                           .send = &kCompressionMap,
                                                           .waitMs = kCompressionWaitMs};

bool GetCompressionPara(const UserView& user, std::int32_t channel, DUZ_AZU_COMPRESSION_PARA* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (RunCommand(kGetCompression, user, static_cast<std::uint32_t>(channel), out)) return true;
    if (SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED) return false;
    DUZ_AZU_CMD1040_CFG old{};
    DWORD returned = 0;
    if (!GetDvrConfig(user, kSdkOldCompressionGet, channel, &old, sizeof old, &returned)) return false;
    std::memset(out, 0, sizeof *out);
    out->dwSize = sizeof *out;
    std::memcpy(out->struStream, old.struRecord, sizeof old.struRecord);
    return true;
}

bool SetCompressionPara(const UserView& user, std::int32_t channel, const DUZ_AZU_COMPRESSION_PARA* in) {
    if (!in) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (in->dwSize != sizeof *in) return Fail(DUZ_AZU_ERR_VERSION);
    auto copy = std::make_unique<DUZ_AZU_COMPRESSION_PARA>(*in);
    if (RunCommand(kSetCompression, user, static_cast<std::uint32_t>(channel), copy.get())) return true;
    if (SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED) return false;
    DUZ_AZU_CMD1040_CFG old{};
    old.dwSize = sizeof old;
    std::memcpy(old.struRecord, in->struStream, sizeof old.struRecord);
    return SetDvrConfig(user, kSdkOldCompressionSet, channel, &old, sizeof old);
}

}  // namespace config
