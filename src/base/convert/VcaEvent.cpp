/*
 * Converts the event-parameter union, whose layout depends on an event type or flag held outside
 * it. A table pairs each convertible type with its flag and a layout function. Single conversions
 * look an entry up and run its map over the 60 device bytes, while the record-field templates turn
 * the entries into union branches at compile time. Many layout functions extend a shorter one, so
 * a change to the short one also changes those built on it. Translation between type and flag uses
 * a separate list of types.
 */
#include "VcaEvent.h"

#include "VcaElements.h"

#include <iterator>
#include <utility>

namespace {

using Event = DUZ_AZU_VCA_EVENT_UNION;

// Type 1 gives 0x1, type 20 gives 0x80000 and type 32 the top bit, 0x80000000. The type must be 1
// to 32, since any other shift count is undefined for a 32-bit value.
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
    // The line takes 8 device bytes but 16 in the union, so the fields behind it start at
    // different offsets. Device byte 13 is not mapped.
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
    // The polygon ends at 44 on the device and at 84 in the union: a 4-byte count and ten points,
    // of 4 bytes each against 8.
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
    // Device bytes 44 and 45 stay unmapped.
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
    // The fraction takes 2 bytes on the device but 4 as a float, filling 84 to 87, so the byte at
    // 46 lands at 88 and not at 86.
    w.ThousandthsInBytes(44, h.byRaw, 84, 2);
    U8(w, h, 46, 88);
}
// A fraction in u32 thousandths kept as a float, two bytes and a u16.
void MapPolygonFraction32U8U8U16(FieldMap& w, Event& h) {
    Polygon(w, h);
    // Both forms take 4 bytes here, so the later fields keep the usual distance of 40 between the
    // two offsets.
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

// Entries with a flag must stay in front, because the flag branches take the leading ones. Types
// 35 and 36 lie beyond a flag word's 32 bits, so they can be selected by type only.
constexpr VcaEventMember kMembers[] = {
    {1, Flag(1), MapLineU32U8U8},         {2, Flag(2), MapPolygonU8U8},
    {3, Flag(3), MapPolygonU8U8},         {4, Flag(4), MapPolygonU16ThreeU8},
    {5, Flag(5), MapPolygonU16U8},        {6, Flag(6), MapPolygonU16U8},
    {7, Flag(7), MapPolygonU16U8},        {8, Flag(8), MapPolygonFraction16U8},
    {9, Flag(9), MapPolygonFraction16U8}, {10, Flag(10), MapPolygonU16U8},
    {11, Flag(11), MapLineU16},           {12, Flag(12), MapPolygonU16},
    {13, Flag(13), MapPolygonU16U8},      {14, Flag(14), MapPolygonU16U8},
    {15, Flag(15), MapPolygonU16U16U8U8}, {16, Flag(16), MapPolygonU8At46},
    {17, Flag(17), MapPolygonU16},        {18, Flag(18), MapPolygonU8U8U16},
    {20, Flag(20), MapPolygonU16U8U8},    {21, Flag(21), MapU16Bytes4},
    {22, Flag(22), MapPolygonU32},        {23, Flag(23), MapPolygonU16},
    {24, Flag(24), MapPolygonU16},        {25, Flag(25), MapPolygonU32U8},
    {26, Flag(26), MapPolygonU16FiveU8},  {27, Flag(27), MapPolygonU8U8U8},
    {30, Flag(30), MapPolygonU16},        {31, Flag(31), MapPolygonU16U8},
    {32, Flag(32), MapPolygonU16U8},      {35, 0, MapPolygonFourU8U16},
    {36, 0, MapPolygonFraction32U8U8U16},
};

// Types whose flag pairs the mapping knows; 19 and 28 have none, 29 converts nothing.
constexpr std::uint16_t kMappedTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                          16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32};

// A flag of 0 finds nothing: without the m.flag != 0 test it would pick type 35, the first entry
// that has none. The flag must match whole, so two set bits also give null. The result points into
// the static table.
const VcaEventMember* MemberOf(VcaEventBy by, std::uint32_t selector) {
    for (const auto& m : kMembers)
        if (by == VcaEventBy::Type ? m.type == selector : m.flag != 0 && m.flag == selector) return &m;
    return nullptr;
}

// The members as union branches of a record whose union lies at At; the members with a flag come
// first in kMembers.
constexpr std::size_t kFlaggedMembers = 29;
static_assert(kMembers[kFlaggedMembers - 1].flag != 0 && kMembers[kFlaggedMembers].flag == 0);

// Each table entry gets a function of its own with At built in, which shifts the member's device
// offsets: with At = 40, member byte 44 is byte 84 of the record.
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
// The template bodies are in this source file, so callers elsewhere can link only with the offsets
// instantiated here; a new offset needs its own lines.
template void MapVcaEventUnionByFlag<40>(FieldMap&, std::uint32_t, DWORD&, DUZ_AZU_VCA_EVENT_UNION&);
template void MapVcaEventUnionByFlag<44>(FieldMap&, std::uint32_t, DWORD&, DUZ_AZU_VCA_EVENT_UNION&);
template void MapVcaEventUnionByType<40>(FieldMap&, std::uint32_t, std::uint16_t&, DUZ_AZU_VCA_EVENT_UNION&);
template void MapVcaEventUnionByType<44>(FieldMap&, std::uint32_t, std::uint16_t&, DUZ_AZU_VCA_EVENT_UNION&);

void VcaEventField(FieldMap& wire, std::uint32_t offset, DUZ_AZU_VCA_EVENT_UNION& host, VcaEventBy by,
                   std::uint32_t selector) {
    const VcaEventMember* m = MemberOf(by, selector);
    // m may be null for an unknown selector; then neither function converts anything. Both return
    // true whatever the element map reports.
    wire.TwoWay(
        offset, kVcaEventWireSize, host,
        [m](std::span<std::uint8_t> net, const Event& h) {
            if (m) ElementToWire(m->map, net, h);
            return true;
        },
        [m](std::span<const std::uint8_t> net, Event& h) {
            if (m) ElementToHost(m->map, net, h);
            return true;
        });
}

void VcaEventToDevice(std::uint8_t* net, const DUZ_AZU_VCA_EVENT_UNION& host, VcaEventBy by,
                      std::uint32_t selector) {
    // net must have room for 60 bytes; an unknown selector writes none of them, so their earlier
    // contents remain.
    if (const VcaEventMember* m = MemberOf(by, selector))
        ElementToWire(m->map, std::span<std::uint8_t>(net, kVcaEventWireSize), host);
}

void VcaEventFromDevice(const std::uint8_t* net, DUZ_AZU_VCA_EVENT_UNION& host, VcaEventBy by,
                        std::uint32_t selector) {
    if (const VcaEventMember* m = MemberOf(by, selector))
        ElementToHost(m->map, std::span<const std::uint8_t>(net, kVcaEventWireSize), host);
}

std::span<const VcaEventMember> VcaEventMembers() {
    return kMembers;
}

namespace {

// The mapped pairs, and two pairs of zero: the first pair that holds `matches` names the event.
template <typename Matches>
bool FindEventPair(Matches matches, std::uint16_t& type, std::uint32_t& flag) {
    constexpr std::size_t kPairs = std::size(kMappedTypes) + 2;
    // The last two indexes lie past kMappedTypes and yield type 0 with flag 0, so a zero on one
    // side translates to zero on the other.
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

// 0x80000 gives type 20. 1 << 28 gives 29, although no member converts that type, while 1 << 18 is
// in no pair and leaves type as it was.
void EventTypeOfFlag(std::uint32_t flag, std::uint16_t& type) {
    std::uint16_t t = 0;
    std::uint32_t f = 0;
    if (FindEventPair([flag](std::uint16_t, std::uint32_t pairFlag) { return pairFlag == flag; }, t, f))
        type = t;
}

// Type 32 gives 0x80000000. Types 19, 28, 35 and 36 are in no pair, so flag keeps the value the
// caller gave it.
void EventFlagOfType(std::uint16_t type, std::uint32_t& flag) {
    std::uint16_t t = 0;
    std::uint32_t f = 0;
    if (FindEventPair([type](std::uint16_t pairType, std::uint32_t) { return pairType == type; }, t, f))
        flag = f;
}
