#include "VcaEvent.h"

#include "ConvertDirection.h"
#include "VcaElements.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <iterator>
#include <utility>

namespace {

using Event = DUZ_AZU_VCA_EVENT_UNION;

constexpr std::uint32_t Flag(std::uint16_t type) {
    return 1u << (type - 1);
}

// A member opens with a polygon or a line, or with neither; its further fields are numbers kept
// in the union's bytes, each at its own place on the wire and in the union.
void Polygon(FieldMap& w, Event& h) {
    w.Record(0, h.struPolygon, MapVcaPolygon);
}
void Line(FieldMap& w, Event& h) {
    w.Record(0, h.struLine, MapVcaLine);
}
void U8(FieldMap& w, Event& h, std::uint32_t wire, std::size_t host) {
    w.NumberInBytes<std::uint8_t>(wire, h.byRaw, host);
}
void U16(FieldMap& w, Event& h, std::uint32_t wire, std::size_t host) {
    w.NumberInBytes<std::uint16_t>(wire, h.byRaw, host);
}
void U32(FieldMap& w, Event& h, std::uint32_t wire, std::size_t host) {
    w.NumberInBytes<std::uint32_t>(wire, h.byRaw, host);
}

// The member layouts, named by what follows the leading shape; offsets wire then union.
void MapLineU32U8U8(FieldMap& w, Event& h) {
    Line(w, h);
    U32(w, h, 8, 16);
    U8(w, h, 12, 20);
    U8(w, h, 14, 22);
}
void MapLineU16(FieldMap& w, Event& h) {
    Line(w, h);
    U16(w, h, 8, 16);
}
void MapPolygonU8U8(FieldMap& w, Event& h) {
    Polygon(w, h);
    U8(w, h, 44, 84);
    U8(w, h, 45, 85);
}
void MapPolygonU8U8U8(FieldMap& w, Event& h) {
    MapPolygonU8U8(w, h);
    U8(w, h, 46, 86);
}
void MapPolygonU8U8U16(FieldMap& w, Event& h) {
    MapPolygonU8U8(w, h);
    U16(w, h, 46, 86);
}
void MapPolygonFourU8U16(FieldMap& w, Event& h) {
    MapPolygonU8U8U8(w, h);
    U8(w, h, 47, 87);
    U16(w, h, 48, 88);
}
void MapPolygonU16(FieldMap& w, Event& h) {
    Polygon(w, h);
    U16(w, h, 44, 84);
}
void MapPolygonU16U8(FieldMap& w, Event& h) {
    MapPolygonU16(w, h);
    U8(w, h, 46, 86);
}
void MapPolygonU16U8U8(FieldMap& w, Event& h) {
    MapPolygonU16U8(w, h);
    U8(w, h, 47, 87);
}
void MapPolygonU16ThreeU8(FieldMap& w, Event& h) {
    MapPolygonU16U8U8(w, h);
    U8(w, h, 48, 88);
}
void MapPolygonU16FiveU8(FieldMap& w, Event& h) {
    MapPolygonU16ThreeU8(w, h);
    U8(w, h, 49, 89);
    U8(w, h, 50, 90);
}
void MapPolygonU16U16U8U8(FieldMap& w, Event& h) {
    MapPolygonU16(w, h);
    U16(w, h, 46, 86);
    U8(w, h, 48, 88);
    U8(w, h, 49, 89);
}
void MapPolygonU8At46(FieldMap& w, Event& h) {
    Polygon(w, h);
    U8(w, h, 46, 86);
}
void MapPolygonU32(FieldMap& w, Event& h) {
    Polygon(w, h);
    U32(w, h, 44, 84);
}
void MapPolygonU32U8(FieldMap& w, Event& h) {
    MapPolygonU32(w, h);
    U8(w, h, 48, 88);
}
// A fraction in u16 thousandths kept as a float, then a byte.
void MapPolygonFraction16U8(FieldMap& w, Event& h) {
    Polygon(w, h);
    w.ThousandthsInBytes(44, h.byRaw, 84, 2);
    U8(w, h, 46, 88);
}
// A fraction in u32 thousandths kept as a float, two bytes and a u16.
void MapPolygonFraction32U8U8U16(FieldMap& w, Event& h) {
    Polygon(w, h);
    w.ThousandthsInBytes(44, h.byRaw, 84, 4);
    U8(w, h, 48, 88);
    U8(w, h, 49, 89);
    U16(w, h, 50, 90);
}
// No leading shape: a u16, then four bytes as they stand.
void MapU16Bytes4(FieldMap& w, Event& h) {
    U16(w, h, 0, 0);
    w.BytesInBytes(2, h.byRaw, 2, 4);
}

constexpr VcaEventMember kMembers[] = {
    {1, Flag(1), nullptr, MapLineU32U8U8},
    {2, Flag(2), nullptr, MapPolygonU8U8},
    {3, Flag(3), nullptr, MapPolygonU8U8},
    {4, Flag(4), nullptr, MapPolygonU16ThreeU8},
    {5, Flag(5), nullptr, MapPolygonU16U8},
    {6, Flag(6), nullptr, MapPolygonU16U8},
    {7, Flag(7), nullptr, MapPolygonU16U8},
    {8, Flag(8), nullptr, MapPolygonFraction16U8},
    {9, Flag(9), nullptr, MapPolygonFraction16U8},
    {10, Flag(10), nullptr, MapPolygonU16U8},
    {11, Flag(11), nullptr, MapLineU16},
    {12, Flag(12), nullptr, MapPolygonU16},
    {13, Flag(13), nullptr, MapPolygonU16U8},
    {14, Flag(14), nullptr, MapPolygonU16U8},
    {15, Flag(15), nullptr, MapPolygonU16U16U8U8},
    {16, Flag(16), nullptr, MapPolygonU8At46},
    {17, Flag(17), nullptr, MapPolygonU16},
    {18, Flag(18), nullptr, MapPolygonU8U8U16},
    {20, Flag(20), nullptr, MapPolygonU16U8U8},
    {21, Flag(21), nullptr, MapU16Bytes4},
    {22, Flag(22), nullptr, MapPolygonU32},
    {23, Flag(23), nullptr, MapPolygonU16},
    {24, Flag(24), nullptr, MapPolygonU16},
    {25, Flag(25), nullptr, MapPolygonU32U8},
    {26, Flag(26), "VcaLecture", MapPolygonU16FiveU8},
    {27, Flag(27), "VcaAnswer", MapPolygonU8U8U8},
    {30, Flag(30), nullptr, MapPolygonU16},
    {31, Flag(31), nullptr, MapPolygonU16U8},
    {32, Flag(32), nullptr, MapPolygonU16U8},
    {35, 0, nullptr, MapPolygonFourU8U16},
    {36, 0, nullptr, MapPolygonFraction32U8U8U16},
};

// Types whose flag pairs the mapping knows; 19 and 28 have none, 29 converts nothing.
constexpr std::uint16_t kMappedTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                          16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32};

int ConvertMember(const VcaEventMember& m, std::uint8_t* net, Event* host, int direction) {
    if (!net || !host) {
        if (!m.name) return -1;
        SdkLogWrite(kLogDbg, __FILE__, __LINE__, "%s buffer is NULL", m.name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    ConvertElement(m.map, net, kVcaEventWireSize, *host, direction);
    return 0;
}

// The members as union branches of a record whose union lies at At; the members with a flag come
// first in kMembers.
constexpr std::size_t kFlaggedMembers = 29;
static_assert(kMembers[kFlaggedMembers - 1].flag != 0 && kMembers[kFlaggedMembers].flag == 0);

template <std::uint32_t At, std::size_t I>
void MemberAt(FieldMap& w, Event& h) {
    w.Record(At, h, kMembers[I].map);
}
template <std::size_t N>
struct Branches {
    FieldMap::Branch<Event> list[N];
};
template <std::uint32_t At, bool ByFlag, std::size_t... I>
constexpr Branches<sizeof...(I)> BranchesAt(std::index_sequence<I...>) {
    return {{{ByFlag ? kMembers[I].flag : kMembers[I].type, MemberAt<At, I>}...}};
}
template <std::uint32_t At>
struct EventBranches {
    static constexpr auto byFlag = BranchesAt<At, true>(std::make_index_sequence<kFlaggedMembers>());
    static constexpr auto byType = BranchesAt<At, false>(std::make_index_sequence<std::size(kMembers)>());
};

}  // namespace

template <std::uint32_t At>
void MapVcaEventUnionByFlag(FieldMap& wire, std::uint32_t flagOffset, DWORD& flag,
                            DUZ_AZU_VCA_EVENT_UNION& host) {
    wire.Union(flagOffset, flag, host, EventBranches<At>::byFlag.list);
}
template <std::uint32_t At>
void MapVcaEventUnionByType(FieldMap& wire, std::uint32_t typeOffset, std::uint16_t& type,
                            DUZ_AZU_VCA_EVENT_UNION& host) {
    wire.Union(typeOffset, type, host, EventBranches<At>::byType.list);
}
template void MapVcaEventUnionByFlag<40>(FieldMap&, std::uint32_t, DWORD&, DUZ_AZU_VCA_EVENT_UNION&);
template void MapVcaEventUnionByFlag<44>(FieldMap&, std::uint32_t, DWORD&, DUZ_AZU_VCA_EVENT_UNION&);
template void MapVcaEventUnionByType<40>(FieldMap&, std::uint32_t, std::uint16_t&, DUZ_AZU_VCA_EVENT_UNION&);
template void MapVcaEventUnionByType<44>(FieldMap&, std::uint32_t, std::uint16_t&, DUZ_AZU_VCA_EVENT_UNION&);

int ConvertVcaEventByType(std::uint8_t* net, DUZ_AZU_VCA_EVENT_UNION* host, int direction,
                          std::uint32_t eventType) {
    for (const auto& m : kMembers)
        if (m.type == eventType) return ConvertMember(m, net, host, direction);
    return 0;
}

int ConvertVcaEventByFlag(std::uint8_t* net, DUZ_AZU_VCA_EVENT_UNION* host, int direction,
                          std::uint32_t eventFlag) {
    for (const auto& m : kMembers)
        if (m.flag != 0 && m.flag == eventFlag) return ConvertMember(m, net, host, direction);
    return 0;
}

std::span<const VcaEventMember> VcaEventMembers() {
    return kMembers;
}

namespace {

// The mapped pairs, and two pairs of zero: the first pair that holds `matches` names the event.
template <typename Matches>
bool FindEventPair(Matches matches, std::uint16_t& type, std::uint32_t& flag) {
    constexpr std::size_t kPairs = std::size(kMappedTypes) + 2;
    for (std::size_t i = 0; i < kPairs; ++i) {
        const std::uint16_t t = i < std::size(kMappedTypes) ? kMappedTypes[i] : 0;
        const std::uint32_t f = t ? Flag(t) : 0;
        if (matches(t, f)) {
            type = t;
            flag = f;
            return true;
        }
    }
    return false;
}

}  // namespace

void EventTypeOfFlag(std::uint32_t flag, std::uint16_t& type) {
    std::uint16_t t = 0;
    std::uint32_t f = 0;
    if (FindEventPair([flag](std::uint16_t, std::uint32_t pairFlag) { return pairFlag == flag; }, t, f))
        type = t;
}

void EventFlagOfType(std::uint16_t type, std::uint32_t& flag) {
    std::uint16_t t = 0;
    std::uint32_t f = 0;
    if (FindEventPair([type](std::uint16_t pairType, std::uint32_t) { return pairType == type; }, t, f))
        flag = f;
}
