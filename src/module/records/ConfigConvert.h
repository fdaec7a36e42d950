// The record of one configuration call, what a converter is handed, and the one adapter that
// turns a field map into a converter.
//
// A converter gets both buffers with their lengths: the device form as long as it arrived (a
// free-length reply may be shorter or longer than the record), the host form as long as the
// caller's buffer. It returns 0, or -1 with the last error set: 17 for a short or missing caller
// buffer, 6 when the device's data is at fault, and the structure's own code for a wrong dwSize.
#pragma once

#include <FieldMap.h>
#include <GlobalCtrl.h>
#include <ListedRecord.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

constexpr std::uint32_t kDirectionSet = 0;
constexpr std::uint32_t kDirectionGet = 1;
// The item count that asks the device for every item it has.
constexpr std::uint32_t kAllItems = 0xFFFFFFFFu;
// The most items a per-item call names, and what "all items" is sized for.
constexpr std::uint32_t kMaxItems = 256;

struct ConfigRow;

// One configuration call: its row, the user's device facts as the call found them, the device
// and host forms, and the item count of a per-item call.
struct ConfigCall {
    const ConfigRow* row = nullptr;
    const UserView* user = nullptr;
    std::uint32_t sdkCommand = 0;
    std::uint32_t direction = kDirectionSet;  // kDirectionSet: host to device
    std::span<std::uint8_t> device;
    std::span<std::uint8_t> sdk;
    std::uint32_t itemCount = 0;
    std::int32_t channel = 0;
    // What the converter reports back: the device bytes a set wrote (the road sends the channel
    // word, when the row has one, and that many; 0 sends the whole device form) and the device
    // bytes a get consumed.
    mutable std::uint64_t deviceUsed = 0;
};

using Converter = int (*)(const ConfigCall& call);

// What a record asks of a conversion beyond its map: the error for a wrong dwSize and for a wrong
// device length word, the roads it serves (the other is refused with roadError), a rule over the
// caller's record that runs before its size is checked (it sets its error and returns false),
// and whether the map's value rule changes only the bytes sent, leaving the caller's record as
// it was (else the caller sees what was sent).
enum class RecordRoads : std::uint8_t { Both, GetOnly, SetOnly };
template <typename Host>
struct RecordRule {
    std::uint32_t hostSizeError = DUZ_AZU_ERR_VERSION;
    std::uint32_t wireLengthError = DUZ_AZU_ERR_VERSION;
    RecordRoads roads = RecordRoads::Both;
    std::uint32_t roadError = DUZ_AZU_ERR_PARAMETER;  // for the road a record does not serve
    bool (*beforeSize)(const Host& host) = nullptr;
    bool ruleOnCopy = false;
};

// One record between a host structure and its wire form through the map. Host structures are
// copied in and out, so a caller's buffer need not be aligned; nothing is written on failure.
template <typename Host>
int ConvertRecord(const FieldMapping<Host>& mapping, std::span<std::uint8_t> device,
                  std::span<std::uint8_t> sdk, bool toDevice, const RecordRule<Host>& rule) {
    if (sdk.size() < sizeof(Host) || device.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (rule.roads == (toDevice ? RecordRoads::GetOnly : RecordRoads::SetOnly))
        return Fail(rule.roadError, -1);
    auto host = std::make_unique<Host>();
    // A map that zeroes nothing leaves what the caller's structure held where it maps nothing.
    if (toDevice || mapping.zero == kZeroNothing)
        std::memcpy(static_cast<void*>(host.get()), sdk.data(), sizeof(Host));
    if (toDevice) {
        if (rule.beforeSize && !rule.beforeSize(*host)) return -1;
        switch (MapToWireApplyingRule(mapping, *host, device)) {
        case FieldMapResult::Ok:
            // A value rule may have changed the host; the caller sees what was sent.
            if (mapping.beforeWire && !rule.ruleOnCopy) std::memcpy(sdk.data(), host.get(), sizeof(Host));
            return 0;
        case FieldMapResult::HostSizeWrong:
            return Fail(rule.hostSizeError, -1);
        default:
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        }
    }
    if (MapToHost(mapping, device, *host) != FieldMapResult::Ok) return Fail(rule.wireLengthError, -1);
    std::memcpy(sdk.data(), host.get(), sizeof(Host));
    return 0;
}

template <typename Host>
int ConvertRecord(const FieldMapping<Host>& mapping, std::span<std::uint8_t> device,
                  std::span<std::uint8_t> sdk, bool toDevice, std::uint32_t hostSizeError,
                  std::uint32_t deviceError = DUZ_AZU_ERR_VERSION) {
    return ConvertRecord(mapping, device, sdk, toDevice,
                         RecordRule<Host>{.hostSizeError = hostSizeError, .wireLengthError = deviceError});
}

// The converter of a configuration that is one record.
template <typename Host, const FieldMapping<Host>& Mapping, std::uint32_t HostSizeError = DUZ_AZU_ERR_VERSION>
int ConvertByMap(const ConfigCall& call) {
    return ConvertRecord(Mapping, call.device, call.sdk, call.direction == kDirectionSet, HostSizeError);
}

// The same, for records that refuse a wrong dwSize with 17.
template <typename Host, const FieldMapping<Host>& Mapping>
constexpr Converter kConvertSize17 = ConvertByMap<Host, Mapping, DUZ_AZU_ERR_PARAMETER>;

// The converter of a record with lists behind its fixed part. A get reads the device form as it
// arrived: a short or inconsistent one, or one with bytes behind the record, is 6, a device
// count beyond its list CountError. A set writes only what the lists hold and reports the
// length in deviceUsed; a caller structure of the wrong size word or with a list beyond its room
// is 17, before anything is written.
template <typename Host, const ListedMapping<Host>& Mapping, std::uint32_t CountError = DUZ_AZU_ERR_VERSION>
int ConvertListed(const ConfigCall& call) {
    if (call.sdk.size() < sizeof(Host) || call.device.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    auto host = std::make_unique<Host>();
    std::uint64_t used = 0;
    if (call.direction == kDirectionSet) {
        std::memcpy(static_cast<void*>(host.get()), call.sdk.data(), sizeof(Host));
        if (ListsToWire(Mapping, *host, call.device, &used) != ListResult::Ok)
            return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        call.deviceUsed = used;
        return 0;
    }
    switch (ListsToHost(Mapping, call.device, *host, &used)) {
    case ListResult::Ok: {
        // Nothing may follow the record: at version 0 the bytes its lists took, at another the
        // longer length its head gives.
        const VersionedHead head = ReadVersionedHead(call.device, Mapping.unit);
        const std::uint64_t end = head.version == 0 ? used : std::max(used, head.length);
        if (call.device.size() > end) return Fail(DUZ_AZU_ERR_VERSION, -1);
        break;
    }
    case ListResult::DeviceCountAbove:
        return Fail(CountError, -1);
    default:
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    }
    std::memcpy(call.sdk.data(), host.get(), sizeof(Host));
    call.deviceUsed = used;
    return 0;
}

// The converter of a configuration that is one record with a rule of its own.
template <typename Host, const FieldMapping<Host>& Mapping, const RecordRule<Host>& Rule>
int ConvertByRule(const ConfigCall& call) {
    return ConvertRecord(Mapping, call.device, call.sdk, call.direction == kDirectionSet, Rule);
}
