// Configurations of one fixed record each, the same offsets on both sides: a head (a length
// word or a versioned head) and a few fields. Records of one shape share one map template, one
// mapping each.
#include "ConfigLookup.h"
#include "ConfigRoad.h"
#include "StdConfigRoad.h"

#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

template <typename Host>
void MapByte4(FieldMap& wire, Host& host) {
    wire.Number(4, host.byValue4);
}

template <typename Host>
void MapBytes45(FieldMap& wire, Host& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
}

template <typename Host>
void MapByteRange4(FieldMap& wire, Host& host) {
    wire.Bytes(4, host.byBytes4);
}

void MapBytes012(FieldMap& wire, DUZ_AZU_CMD3201_CFG& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.byValue2);
}

void Map3305(FieldMap& wire, DUZ_AZU_CMD3305_CFG& host) {
    MapBytes45(wire, host);
    wire.Number(6, host.wValue6);
    wire.Bytes(8, host.byBytes8);
}

void Map3309(FieldMap& wire, DUZ_AZU_CMD3309_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.dwValue16);
    wire.Bytes(20, host.byBytes20);
}

void Map3226(FieldMap& wire, DUZ_AZU_CMD3226_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
}

void Map6134(FieldMap& wire, DUZ_AZU_CMD6134_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Number(6, host.byValue6);
}

void Map144(FieldMap& wire, DUZ_AZU_CMD144_CFG& host) {
    wire.Number(7, host.byValue7);
    wire.Number(8, host.dwValue8);
}

void Map51103(FieldMap& wire, DUZ_AZU_CMD51103_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.FlagBits(8, host.byFlags8);
    wire.FlagBits(72, host.byFlags520);
    wire.FlagBits(136, host.byFlags1032);
    wire.Bytes(200, host.byBytes1544);
}

void Map51106(FieldMap& wire, DUZ_AZU_CMD51106_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    wire.Bytes(8, host.byBytes8);
}

void Map21302(FieldMap& wire, DUZ_AZU_CMD21302_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Numbers(8, host.dwValue8);
}

constexpr std::uint32_t kListWords51004 = 64;
constexpr std::size_t kCountX51004 = 524;
constexpr std::size_t kCountY51004 = 525;
constexpr std::uint8_t kEqualWordsMode = 1;

void Map51004(FieldMap& wire, DUZ_AZU_CMD51004_CFG& host) {
    if (wire.GetDirection() == FieldMap::Direction::ToWire)
        wire.Require(host.byMode526 != kEqualWordsMode || host.dwValue4 == host.dwValue8);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    // The rest comes from the device only: each list as long as its count.
    wire.NumberFromDevice(kCountX51004, host.byCountX);
    wire.NumberFromDevice(kCountY51004, host.byCountY);
    wire.NumberFromDevice(526, host.byMode526);
    const bool read = wire.GetDirection() == FieldMap::Direction::ToHost;
    for (std::uint32_t i = 0; i < kListWords51004; ++i) {
        if (!read || i < host.byCountX) wire.NumberFromDevice(12 + 4 * i, host.dwListX[i]);
        if (!read || i < host.byCountY) wire.NumberFromDevice(268 + 4 * i, host.dwListY[i]);
    }
}

void Map147(FieldMap& wire, DUZ_AZU_CMD147_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(7, host.byValue7);
    wire.Number(8, host.byValue8);
    wire.Number(9, host.byValue9);
    wire.Number(10, host.byValue10);
    wire.Number(11, host.byValue11);
}

// 51001: a get carries as many of the 32 bytes as the count at 36 says; a set sends all 32 and
// no count.
constexpr std::uint32_t kBytes51001 = 32;
constexpr std::size_t kCount51001 = 36;
void Map51001(FieldMap& wire, DUZ_AZU_CMD51001_CFG& host) {
    wire.NumberFromDevice(kCount51001, host.byCount36);
    wire.Number(37, host.byValue37);
    wire.OnRoad(FieldMap::Road::Set, [&] { wire.Bytes(4, host.byBytes4); });
    // ConvertCfg51001 refuses a count above the 32 bytes before the map runs.
    const std::uint32_t count = std::min<std::uint32_t>(host.byCount36, kBytes51001);
    wire.OnRoad(FieldMap::Road::Get, [&] { wire.BytesPart(4, host.byBytes4, count); });
}

void Map51003Entry(FieldMap& wire, DUZ_AZU_CMD51003_ENTRY& host) {
    wire.Number(0, host.dwValue0);
    wire.Thousandths32(4, host.fValue4);
    wire.Thousandths32(8, host.fValue8);
}
// A record the device reports only.
void Map51003(FieldMap& wire, DUZ_AZU_CMD51003_CFG& host) {
    wire.OnRoad(FieldMap::Road::Get, [&] {
        wire.Records(4, 12, host.struEntry, Map51003Entry);
        wire.Thousandths32(388, host.fValue388);
        wire.Thousandths32(392, host.fValue392);
        wire.Thousandths32(396, host.fValue396);
    });
}

// clang-format off
constexpr FieldMapping<DUZ_AZU_CMD3201_CFG> k3201Map{"cmd3201", 8, kNoLengthWord, MapBytes012};
constexpr FieldMapping<DUZ_AZU_CMD3203_CFG> k3203Map{"cmd3203", 12, kLengthWord, MapBytes45<DUZ_AZU_CMD3203_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD3303_CFG> k3303Map{"cmd3303", 72, kLengthWord, MapBytes45<DUZ_AZU_CMD3303_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD3305_CFG> k3305Map{"cmd3305", 76, kLengthWord, Map3305};
constexpr FieldMapping<DUZ_AZU_CMD3307_CFG> k3307Map{"cmd3307", 72, kLengthWord, MapByteRange4<DUZ_AZU_CMD3307_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD3309_CFG> k3309Map{"cmd3309", 92, kLengthWord, Map3309};
constexpr FieldMapping<DUZ_AZU_CMD3226_CFG> k3226Map{"cmd3226", 20, kLengthWord, Map3226};
constexpr FieldMapping<DUZ_AZU_CMD3228_CFG> k3228Map{"cmd3228", 68, kLengthWord, MapByte4<DUZ_AZU_CMD3228_CFG>};
constexpr Converter ConvertCfg3228 = kConvertSize17<DUZ_AZU_CMD3228_CFG, k3228Map>;
constexpr FieldMapping<DUZ_AZU_CMD6124_CFG> k6124Map{"cmd6124", 132, kLengthWord, MapByte4<DUZ_AZU_CMD6124_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD6134_CFG> k6134Map{"cmd6134", 132, kLengthWord, Map6134};
constexpr FieldMapping<DUZ_AZU_CMD21302_CFG> k21302Map{"cmd21302", 1288, kLengthWord, Map21302};
constexpr FieldMapping<DUZ_AZU_CMD90000_CFG> k90000Map{"cmd90000", 36, kLengthWord, MapByte4<DUZ_AZU_CMD90000_CFG>};
constexpr FieldMapping<DUZ_AZU_CMD21304_CFG> k21304Map{"cmd21304", 132, kLengthWord, MapByteRange4<DUZ_AZU_CMD21304_CFG>};
// The corridor mode refuses a length only at version 0.
constexpr FieldMapping<DUZ_AZU_CMD3354_CFG> kCorridorModeMap{"corridor-mode", 132, kVersionHead,
                                                             MapByte4<DUZ_AZU_CMD3354_CFG>, kExactAtVersionZero};
constexpr FieldMapping<DUZ_AZU_CMD144_CFG> k144Map{"cmd144", 140, kVersionHead, Map144, kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CMD51004_CFG> k51004Map{"cmd51004", 556, kVersionHead, Map51004, kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CMD51101_CFG> k51101Map{"cmd51101", 36, kVersionHead, MapByte4<DUZ_AZU_CMD51101_CFG>,
                                                       kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CMD51103_CFG> k51103Map{"cmd51103", 2056, kVersionHead, Map51103, kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CMD51105_CFG> k51105Map{"cmd51105", 180, kVersionHead,
                                                       MapByteRange4<DUZ_AZU_CMD51105_CFG>, kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CMD51106_CFG> k51106Map{"cmd51106", 200, kVersionHead, Map51106, kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CMD147_CFG> k147Map{"cmd147", 40, kVersionHead, Map147, kAtLeastSize,
                                                   nullptr, kExactSize, kZeroNothing};
// Their heads are checked by their converters: the full length at least 68 at version 0.
constexpr FieldMapping<DUZ_AZU_CMD51001_CFG> k51001Map{"cmd51001", 68, kVersionHead, Map51001, kAnySize};
constexpr FieldMapping<DUZ_AZU_CMD51003_CFG> k51003Map{"cmd51003", 428, kVersionHead, Map51003, kAnySize};
// clang-format on

// SDK commands (the gets) and their device commands.
constexpr std::uint32_t kSdk144 = 144, kCmd144 = 0x020008;
constexpr std::uint32_t kSdk3201 = 3201, kCmd3201 = 0x113201;
constexpr std::uint32_t kSdk3203 = 3203, kCmd3203 = 0x113007;
constexpr std::uint32_t kSdk3226 = 3226, kCmd3226 = 0x11301D;
constexpr std::uint32_t kSdk3227 = 3227, kCmd3227 = 0x11301E;
constexpr std::uint32_t kSdk3228 = 3228, kCmd3228 = 0x11301F;
constexpr std::uint32_t kSdk3303 = 3303, kCmd3303 = 0x113303;
constexpr std::uint32_t kSdk3305 = 3305, kCmd3305 = 0x113305;
constexpr std::uint32_t kSdk3307 = 3307, kCmd3307 = 0x113307;
constexpr std::uint32_t kSdk3309 = 3309, kCmd3309 = 0x113309;
constexpr std::uint32_t kSdkCorridorMode = 3354, kCmdCorridorMode = 0x113207;
constexpr std::uint32_t kSdk6124 = 6124, kCmd6124 = 0x11611B;
constexpr std::uint32_t kSdk6134 = 6134, kCmd6134 = 0x116127;
constexpr std::uint32_t kSdk21302 = 21302, kCmd21302 = 0x211502;
constexpr std::uint32_t kSdk21304 = 21304, kCmd21304 = 0x211504;
constexpr std::uint32_t kSdk90000 = 90000, kCmd90000 = 0x09090B;
constexpr std::uint32_t kSdk51101 = 51101, kCmd51101 = 0x511101;
constexpr std::uint32_t kSdk51103 = 51103, kCmd51103 = 0x511103;
constexpr std::uint32_t kSdk51105 = 51105, kCmd51105 = 0x511105;
constexpr std::uint32_t kSdk51106 = 51106, kCmd51106 = 0x511106;

// A device list count beyond its 64 words is refused before the record is read.
int Convert51004(const ConfigCall& call) {
    const auto& d = call.device;
    if (call.direction == kDirectionGet && d.size() > kCountY51004 &&
        (d[kCountX51004] > kListWords51004 || d[kCountY51004] > kListWords51004))
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return kConvertSize17<DUZ_AZU_CMD51004_CFG, k51004Map>(call);
}
constexpr std::uint32_t kSdk51004 = 51004, kCmd51004 = 0x511004;

// The records of 51001 and 51003 open with a versioned head whose full length must be at least
// 68 at version 0 (6); a get gives the caller that full length in dwSize.
constexpr std::uint32_t kLeast51001 = 68;

template <typename Host, const FieldMapping<Host>& Mapping>
int ConvertFullLength(const ConfigCall& call) {
    if (call.direction == kDirectionSet || call.device.size() < kVersionedHeadSize)
        return kConvertSize17<Host, Mapping>(call);
    const VersionedHead head = ReadVersionedHead(call.device, kHeadUnit65535);
    if (head.version == 0 && head.length < kLeast51001) return Fail(DUZ_AZU_ERR_VERSION, -1);
    if (kConvertSize17<Host, Mapping>(call) != 0) return -1;
    const auto length = static_cast<std::uint32_t>(head.length);
    std::memcpy(call.sdk.data(), &length, sizeof length);
    return 0;
}

// A device count beyond the 32 bytes is refused before the record is read.
int ConvertCfg51001(const ConfigCall& call) {
    if (call.direction == kDirectionGet && call.device.size() > kCount51001 &&
        call.device[kCount51001] > kBytes51001)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return ConvertFullLength<DUZ_AZU_CMD51001_CFG, k51001Map>(call);
}
constexpr Converter ConvertCfg51003 = ConvertFullLength<DUZ_AZU_CMD51003_CFG, k51003Map>;
constexpr std::uint32_t kSdk51001 = 51001, kCmd51001 = 0x511001;
constexpr std::uint32_t kSdk51003 = 51003, kCmd51003 = 0x511003;

constexpr std::uint8_t kChannelFree = kRowChannel | kRowFreeLength;

// 147/148 keep byte 9 in step with byte 5 of the channel's 3257 record, read first (a device
// without it, 23, leaves the record alone): a get reports 1 when either is 1; a set writes the
// record back when the two differ.
constexpr std::uint32_t kSdkLinked = 3257, kSdkLinkedSet = 3258;
constexpr std::size_t kLinkedByte5 = 1;  // byBytes4[1]
constexpr std::uint8_t kLinkedOn = 1;

int ConvertCfg147(const ConfigCall& call) {
    if (call.user == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_CMD3257_CFG linked{};
    DWORD returned = 0;
    const bool have = GetDvrConfig(*call.user, kSdkLinked, call.channel, &linked, sizeof linked, &returned);
    if (!have && SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED) return -1;
    if (kConvertSize17<DUZ_AZU_CMD147_CFG, k147Map>(call) != 0) return -1;
    DUZ_AZU_CMD147_CFG cfg;
    std::memcpy(&cfg, call.sdk.data(), sizeof cfg);
    std::uint8_t& step = linked.byBytes4[kLinkedByte5];
    if (call.direction == kDirectionGet) {
        if (have && step == kLinkedOn) cfg.byValue9 = kLinkedOn;
        std::memcpy(call.sdk.data(), &cfg, sizeof cfg);
        return 0;
    }
    if (!have || cfg.byValue9 == step) return 0;
    step = cfg.byValue9;
    if (SetDvrConfig(*call.user, kSdkLinkedSet, call.channel, &linked, sizeof linked) ||
        SdkGetLastError() == DUZ_AZU_ERR_NOT_SUPPORTED)
        return 0;
    return -1;
}
// 6129 takes bytes 516-547 from the attached-device flags of 1060 when the device has analog
// channels; a failed read fails the call with its error.
constexpr FieldMapping<DUZ_AZU_CMD6129_CFG> k6129Map{"cmd6129", 580, kLengthWord,
                                                     MapByteRange4<DUZ_AZU_CMD6129_CFG>};
constexpr std::uint32_t kSdk6129 = 6129, kCmd6129 = 0x11611D, kSdk6126 = 6126;
constexpr std::uint32_t kSdkAttached = 1060, kSdkAttachedMany = 1062;
constexpr std::size_t kDevInfoAnalogChannels = 49;
constexpr std::size_t kAttachedFlags = offsetof(DUZ_AZU_CMD6129_CFG, byBytes516);
constexpr std::size_t kFlagBytes = sizeof(DUZ_AZU_CMD6129_CFG::byBytes516);

int ConvertCfg6129(const ConfigCall& call) {
    if (kConvertSize17<DUZ_AZU_CMD6129_CFG, k6129Map>(call) != 0) return -1;
    if (call.direction != kDirectionGet || call.user == nullptr ||
        call.user->device.bytes[kDevInfoAnalogChannels] == 0)
        return 0;
    auto attached = std::make_unique<DUZ_AZU_CMD1060_CFG>();
    DWORD returned = 0;
    if (!GetDvrConfig(*call.user, kSdkAttached, 0, attached.get(), sizeof *attached, &returned)) return -1;
    std::memcpy(call.sdk.data() + kAttachedFlags, attached->byFlags, kFlagBytes);
    return 0;
}

// 6126 is 6129 where the device has it (any failure but 23 fails the call); else it is built
// from the attached devices: up to 32 digital channels from 1060 (the flags, and byte 0 of each
// channel's entry into byte 68 + i), more from 1062 (its flags, and the first body byte of each of
// its 64 sources of kind 0 or 6).
constexpr std::size_t kChannelBytes68 = 68;
constexpr std::uint32_t kAttachedChannels = 32, kManyChannels = 64;
constexpr std::uint8_t kManyKindA = 0, kManyKindB = 6;

bool ConvertCfg6126ViaCmd1062(const WholeCall& call) {
    if (GetDvrConfig(call.user, kSdk6129, 0, call.sdk.data(), static_cast<std::uint32_t>(call.sdk.size()),
                     call.bytesReturned))
        return true;
    if (SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED) return false;
    const std::uint32_t digital = NumberingOf(call.user).digitalChannelCount;
    if (digital == 0) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    std::uint8_t* out = call.sdk.data();
    DWORD returned = 0;
    if (digital <= kAttachedChannels) {
        auto attached = std::make_unique<DUZ_AZU_CMD1060_CFG>();
        if (!GetDvrConfig(call.user, kSdkAttached, 0, attached.get(), sizeof *attached, &returned))
            return false;
        std::memcpy(out + kAttachedFlags, attached->byFlags, kFlagBytes);
        for (std::uint32_t i = 0; i < digital; ++i)
            out[kChannelBytes68 + i] = attached->struChannel[i].byBytes0[0];
    } else {
        auto many = std::make_unique<DUZ_AZU_CMD1062_CFG>();
        if (!GetDvrConfig(call.user, kSdkAttachedMany, 0, many.get(), sizeof *many, &returned)) return false;
        std::memcpy(out + kAttachedFlags, many->byFlags, kFlagBytes);
        for (std::uint32_t i = 0; i < kManyChannels; ++i) {
            const DUZ_AZU_CMD1062_SOURCE& source = many->struSource[i];
            if (source.byKind == kManyKindA || source.byKind == kManyKindB)
                out[kChannelBytes68 + i] = source.uBody.byBody[0];
        }
    }
    if (call.bytesReturned) *call.bytesReturned = call.row.sdkSize;
    return true;
}

// 4106: sixteen records of 368 bytes, each opening with its own length word, converted whatever
// the count says; a record whose word is not 368 refuses the reply (6).
void Map4106Record(FieldMap& wire, DUZ_AZU_CMD4106_RECORD& host) {
    wire.Bytes(4, host.byBytes0);
    wire.Number(28, host.byValue24);
    wire.Bytes(29, host.byBytes25);
    wire.AddressPair(40, host.struAddress, FieldMap::Ipv4Order::LastPartFirst);
    wire.Bytes(64, host.byBytes180);
    wire.Bytes(112, host.byBytes228);
    wire.Bytes(176, host.byBytes292);
}
constexpr std::uint32_t kRecord4106 = 368, kRecords4106At = 8;
void Map4106(FieldMap& wire, DUZ_AZU_CMD4106_CFG& host) {
    wire.Number(4, host.dwCount);
    wire.Records(kRecords4106At, kRecord4106, host.struRecord, Map4106Record);
}
constexpr FieldMapping<DUZ_AZU_CMD4106_CFG> k4106Map{"cmd4106", 5896, kLengthWord, Map4106};
constexpr std::uint32_t kSdk4106 = 4106, kCmd4106 = 0x110190;

int ConvertCfgList4106(const ConfigCall& call) {
    if (call.direction == kDirectionGet && call.device.size() >= k4106Map.wireSize)
        for (std::uint32_t r = 0; r < std::size(DUZ_AZU_CMD4106_CFG{}.struRecord); ++r)
            if (zrt::LoadU32Be(call.device.data() + kRecords4106At + kRecord4106 * r) != kRecord4106)
                return Fail(DUZ_AZU_ERR_VERSION, -1);
    return ConvertByMap<DUZ_AZU_CMD4106_CFG, k4106Map>(call);
}

constexpr std::uint32_t kSdk147 = 147, kCmd147 = 0x02000B;
constexpr std::uint32_t kSdk148 = 148, kCmd148 = 0x02000C;

// clang-format off
constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD144_CFG, k144Map, kConvertSize17<DUZ_AZU_CMD144_CFG, k144Map>>(kSdk144, kCmd144, {.flags = kChannelFree}),
    Row<DUZ_AZU_CMD147_CFG, k147Map, ConvertCfg147>(RowUse::Get, kSdk147, kCmd147, {.flags = kChannelFree}),
    Row<DUZ_AZU_CMD147_CFG, k147Map, ConvertCfg147>(RowUse::Set, kSdk148, kCmd148, {.flags = kChannelFree}),
    Pair<DUZ_AZU_CMD3201_CFG, k3201Map>(kSdk3201, kCmd3201, {.flags = kChannelFree}),
    Pair<DUZ_AZU_CMD3203_CFG, k3203Map, kConvertSize17<DUZ_AZU_CMD3203_CFG, k3203Map>>(kSdk3203, kCmd3203, {.flags = kRowChannel}),
    Row<DUZ_AZU_CMD3226_CFG, k3226Map, kConvertSize17<DUZ_AZU_CMD3226_CFG, k3226Map>>(RowUse::Either, kSdk3226, kCmd3226, {.flags = kRowChannel}),
    Row<DUZ_AZU_CMD3226_CFG, k3226Map, kConvertSize17<DUZ_AZU_CMD3226_CFG, k3226Map>>(RowUse::Either, kSdk3227, kCmd3227, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD3228_CFG, k3228Map, ConvertCfg3228>(kSdk3228, kCmd3228, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD3303_CFG, k3303Map>(kSdk3303, kCmd3303, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD3305_CFG, k3305Map>(kSdk3305, kCmd3305, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD3307_CFG, k3307Map>(kSdk3307, kCmd3307, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD3309_CFG, k3309Map>(kSdk3309, kCmd3309, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD3354_CFG, kCorridorModeMap, kConvertSize17<DUZ_AZU_CMD3354_CFG, kCorridorModeMap>>(kSdkCorridorMode, kCmdCorridorMode, {.flags = kRowChannel | kRowFreeLength}),
    Pair<DUZ_AZU_CMD6124_CFG, k6124Map, kConvertSize17<DUZ_AZU_CMD6124_CFG, k6124Map>>(kSdk6124, kCmd6124, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD6134_CFG, k6134Map>(kSdk6134, kCmd6134),
    Row<DUZ_AZU_CMD4106_CFG, k4106Map, ConvertCfgList4106>(RowUse::Get, kSdk4106, kCmd4106, {.flags = kRowChannel}),
    Row<DUZ_AZU_CMD6129_CFG, k6129Map, ConvertCfg6129>(RowUse::Get, kSdk6129, kCmd6129),
    Row<DUZ_AZU_CMD6129_CFG, k6129Map, ConvertCfg6129>(RowUse::Get, kSdk6126, 0, {.variants = {Whole(ConvertCfg6126ViaCmd1062)}}),
    Row<DUZ_AZU_CMD21302_CFG, k21302Map>(RowUse::Get, kSdk21302, kCmd21302, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD21304_CFG, k21304Map, kConvertSize17<DUZ_AZU_CMD21304_CFG, k21304Map>>(kSdk21304, kCmd21304),
    Pair<DUZ_AZU_CMD90000_CFG, k90000Map, kConvertSize17<DUZ_AZU_CMD90000_CFG, k90000Map>>(kSdk90000, kCmd90000),
    Pair<DUZ_AZU_CMD51004_CFG, k51004Map, Convert51004>(kSdk51004, kCmd51004, {.flags = kRowFreeLength}),
    Pair<DUZ_AZU_CMD51001_CFG, k51001Map, ConvertCfg51001>(kSdk51001, kCmd51001),
    Row<DUZ_AZU_CMD51003_CFG, k51003Map, ConvertCfg51003>(RowUse::Get, kSdk51003, kCmd51003),
    Pair<DUZ_AZU_CMD51101_CFG, k51101Map, kConvertSize17<DUZ_AZU_CMD51101_CFG, k51101Map>>(kSdk51101, kCmd51101),
    Pair<DUZ_AZU_CMD51103_CFG, k51103Map, kConvertSize17<DUZ_AZU_CMD51103_CFG, k51103Map>>(kSdk51103, kCmd51103, {.flags = kRowChannel}),
    Row<DUZ_AZU_CMD51105_CFG, k51105Map>(RowUse::Get, kSdk51105, kCmd51105, {.flags = kRowChannel}),
    Row<DUZ_AZU_CMD51106_CFG, k51106Map>(RowUse::Get, kSdk51106, kCmd51106, {.flags = kRowChannel}),
};
// clang-format on

}  // namespace

std::span<const ConfigRow> CommandRecordRows() {
    return kRows;
}
