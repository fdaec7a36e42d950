#include "WorkStateMaps.h"

#include <OneShot.h>
#include <VcaElements.h>

#include <cstdio>
#include <cstring>
#include <span>

namespace {

constexpr std::uint32_t kCmdWorkState = 0x40000;
constexpr std::uint32_t kCmdWorkStateV30 = 0x111070;
// Devices from this version answer the work state in the 796-byte form; from V30 on they answer
// the V30 form.
constexpr std::uint32_t kVersionWorkState796 = 0x010214CF;

// The devices that answer the work state of 796 bytes; older ones answer 700.
bool AnswersWorkState796(const UserView& user) {
    return user.deviceVersion >= kVersionWorkState796;
}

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

void MapChanV30(FieldMap& w, DUZ_AZU_WORKSTATE_CHAN_V30& h) {
    w.Bytes(0, h.byBytes0);
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    for (std::uint32_t j = 0; j < 6; ++j)
        // Wire bytes 0-3 hold the address with its last part first, as the device stores its word.
        w.Record(12 + kAddressStride * j, h.struAddress12[j], MapIpAddrLastPartFirst);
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
    w.FlagBit(kFlagsAt, 0, h.byFlag57748);
    w.FlagBit(kFlagsAt, 1, h.byFlag57749);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_WORKSTATE> kWorkState700Map{"work-state-700", 700, kNoLengthWord,
                                                           MapWorkState700};
constexpr FieldMapping<DUZ_AZU_WORKSTATE> kWorkState796Map{"work-state-796", 796, kNoLengthWord,
                                                           MapWorkState796};
constexpr FieldMapping<DUZ_AZU_WORKSTATE_V30> kWorkStateV30Map{"work-state-v30", 11704, kNoLengthWord,
                                                               MapWorkStateV30};

void LiftWorkStateToV30(const DUZ_AZU_WORKSTATE& olderForm, DUZ_AZU_WORKSTATE_V30& v30Form) {
    const DUZ_AZU_WORKSTATE* older = &olderForm;
    DUZ_AZU_WORKSTATE_V30* v30 = &v30Form;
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
}

const CommandRow<DUZ_AZU_WORKSTATE> kGetWorkState700{.command = kCmdWorkState, .reply = &kWorkState700Map};
const CommandRow<DUZ_AZU_WORKSTATE> kGetWorkState{
    .command = kCmdWorkState,
    .reply = &kWorkState796Map,
    .variants = {OlderRow<AnswersWorkState796>(kGetWorkState700)}};
const OlderRecord<DUZ_AZU_WORKSTATE_V30> kWorkStateLifted =
    BridgedRecord<DUZ_AZU_WORKSTATE_V30, DUZ_AZU_WORKSTATE, kGetWorkState, nullptr, LiftWorkStateToV30>();
const CommandRow<DUZ_AZU_WORKSTATE_V30> kGetWorkStateV30{
    .command = kCmdWorkStateV30, .reply = &kWorkStateV30Map, .variants = {OlderWhole<V30>(kWorkStateLifted)}};

bool ReadWorkState(const UserView& user, DUZ_AZU_WORKSTATE& state) {
    return RunCommand(kGetWorkState, user, 0, &state);
}

bool ReadWorkStateV30(const UserView& user, DUZ_AZU_WORKSTATE_V30& state) {
    return RunCommand(kGetWorkStateV30, user, 0, &state);
}
