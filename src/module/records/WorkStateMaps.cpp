#include "WorkStateMaps.h"

#include <ConvertAddress.h>
#include <GlobalCtrl.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <span>

namespace {

constexpr std::uint32_t kCmdWorkState = 0x40000;
constexpr std::uint32_t kCmdWorkStateV30 = 0x111070;
// Devices from this version answer the work state in the 796-byte form, from the second in the
// V30 form.
constexpr std::uint32_t kVersionWorkState796 = 0x010214CF;
constexpr std::uint32_t kVersionWorkStateV30 = 0x0300209C;

constexpr std::uint32_t kEntryStride = 12;
constexpr std::uint32_t kChanStride = 36;
constexpr std::uint32_t kChanV30Stride = 172;
constexpr std::uint32_t kAddressStride = 24;
constexpr std::uint32_t kFlagsAt = 11668;
constexpr std::uint32_t kEarlyEntries = 8;
constexpr std::uint8_t kNoFlag = 0xFF;

void MapEntry(FieldMap& w, DUZ_AZU_WORKSTATE_ENTRY& h) {
    w.Number(0, h.dwValue0);
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
}

void MapChan(FieldMap& w, DUZ_AZU_WORKSTATE_CHAN& h) {
    w.Bytes(0, h.byBytes0);
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    w.Numbers(12, h.dwAddress12);
}

// Wire bytes 0-3 hold the address with its last part first, as the device stores its word.
int AddressLastPartFirst(std::uint8_t* net, DUZ_AZU_IPADDR* host, int direction) {
    ConvertIpAddrStruct(net, host, direction, 1);
    return 0;
}

void MapChanV30(FieldMap& w, DUZ_AZU_WORKSTATE_CHAN_V30& h) {
    w.Bytes(0, h.byBytes0);
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    for (std::uint32_t j = 0; j < 6; ++j)
        w.Converted(12 + kAddressStride * j, kIpAddrPairWireSize, h.struAddress12[j], AddressLastPartFirst);
    w.Number(156, h.dwValue876);
    w.Number(160, h.byValue880);
}

void MapWorkState796(FieldMap& w, DUZ_AZU_WORKSTATE& h) {
    w.Number(0, h.dwValue0);
    w.Records(4, kEntryStride, h.struEntry4, MapEntry);
    w.Records(196, kChanStride, h.struChan196, MapChan);
    w.Bytes(772, h.byBytes772);
    w.Bytes(788, h.byBytes788);
    w.Number(792, h.dwValue792);
}

void MapWorkState700(FieldMap& w, DUZ_AZU_WORKSTATE& h) {
    w.Number(0, h.dwValue0);
    w.RecordsFirst(4, kEntryStride, h.struEntry4, kEarlyEntries, MapEntry);
    w.Records(100, kChanStride, h.struChan196, MapChan);
    w.Bytes(676, h.byBytes772);
    w.Bytes(692, h.byBytes788);
    w.Number(696, h.dwValue792);
}

void MapWorkStateV30(FieldMap& w, DUZ_AZU_WORKSTATE_V30& h) {
    w.Number(0, h.dwValue0);
    w.Records(4, kEntryStride, h.struEntry4, MapEntry);
    w.Records(400, kChanV30Stride, h.struChan400, MapChanV30);
    w.Bytes(11408, h.byBytes57488);
    w.Bytes(11568, h.byBytes57648);
    w.Number(11664, h.dwValue57744);
}

template <typename Host>
int Read(const FieldMapping<Host>& mapping, std::uint8_t* device, Host* sdk, int direction) {
    if (!device || !sdk || direction == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const FieldMapResult r =
        MapToHost(mapping, std::span<const std::uint8_t>(device, mapping.wireSize), *sdk);
    return r == FieldMapResult::Ok ? 0 : Fail(DUZ_AZU_ERR_VERSION, -1);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_WORKSTATE> kWorkState700Map{"work-state-700", 700, kNoLengthWord,
                                                           MapWorkState700};
constexpr FieldMapping<DUZ_AZU_WORKSTATE> kWorkState796Map{"work-state-796", 796, kNoLengthWord,
                                                           MapWorkState796};
constexpr FieldMapping<DUZ_AZU_WORKSTATE_V30> kWorkStateV30Map{"work-state-v30", 11704, kNoLengthWord,
                                                               MapWorkStateV30};

int ConvertWorkState700(std::uint8_t* device, DUZ_AZU_WORKSTATE* sdk, int direction) {
    return Read(kWorkState700Map, device, sdk, direction);
}

int ConvertWorkState796(std::uint8_t* device, DUZ_AZU_WORKSTATE* sdk, int direction) {
    return Read(kWorkState796Map, device, sdk, direction);
}

int ConvertWorkStateV30(std::uint8_t* device, DUZ_AZU_WORKSTATE_V30* sdk, int direction) {
    if (Read(kWorkStateV30Map, device, sdk, direction) != 0) return -1;
    sdk->byFlag57748 = device[kFlagsAt] & 1u;
    sdk->byFlag57749 = (device[kFlagsAt] >> 1) & 1u;
    return 0;
}

int ConvertWorkStateToV30(const DUZ_AZU_WORKSTATE* older, DUZ_AZU_WORKSTATE_V30* v30, int direction) {
    if (!older || !v30 || direction == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::memset(v30, 0, sizeof *v30);
    v30->dwValue0 = older->dwValue0;
    v30->dwValue57744 = older->dwValue792;
    for (std::size_t i = 0; i < std::size(older->struEntry4); ++i) v30->struEntry4[i] = older->struEntry4[i];
    for (std::size_t k = 0; k < std::size(older->struChan196); ++k) {
        const DUZ_AZU_WORKSTATE_CHAN& from = older->struChan196[k];
        DUZ_AZU_WORKSTATE_CHAN_V30& to = v30->struChan400[k];
        std::memcpy(to.byBytes0, from.byBytes0, sizeof to.byBytes0);
        to.dwValue4 = from.dwValue4;
        to.dwValue8 = from.dwValue8;
        for (std::size_t j = 0; j < std::size(from.dwAddress12); ++j) {
            const std::uint32_t h = from.dwAddress12[j];
            std::snprintf(to.struAddress12[j].sIpV4, sizeof to.struAddress12[j].sIpV4, "%u.%u.%u.%u",
                          h & 255u, (h >> 8) & 255u, (h >> 16) & 255u, h >> 24);
        }
    }
    std::memcpy(v30->byBytes57488, older->byBytes772, sizeof older->byBytes772);
    std::memcpy(v30->byBytes57648, older->byBytes788, sizeof older->byBytes788);
    v30->byFlag57748 = kNoFlag;
    v30->byFlag57749 = kNoFlag;
    return 0;
}

bool ReadWorkState(const UserView& user, DUZ_AZU_WORKSTATE& state) {
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdWorkState, COneShotRequest(), reply)) return false;
    const bool early = user.deviceVersion < kVersionWorkState796;
    const FieldMapping<DUZ_AZU_WORKSTATE>& mapping = early ? kWorkState700Map : kWorkState796Map;
    if (reply.body.size() < mapping.wireSize) return Fail(DUZ_AZU_ERR_VERSION);
    return (early ? ConvertWorkState700 : ConvertWorkState796)(reply.body.data(), &state, 1) == 0;
}

bool ReadWorkStateV30(const UserView& user, DUZ_AZU_WORKSTATE_V30& state) {
    if (user.deviceVersion < kVersionWorkStateV30) {
        auto older = std::make_unique<DUZ_AZU_WORKSTATE>();
        return ReadWorkState(user, *older) && ConvertWorkStateToV30(older.get(), &state, 1) == 0;
    }
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdWorkStateV30, COneShotRequest(), reply)) return false;
    if (reply.body.size() < kWorkStateV30Map.wireSize) return Fail(DUZ_AZU_ERR_VERSION);
    return ConvertWorkStateV30(reply.body.data(), &state, 1) == 0;
}
