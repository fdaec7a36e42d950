#include "VcaEvent.h"

#include "ConvertDirection.h"
#include "ConvertHelpers.h"
#include "VcaElements.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>
#include <iterator>

namespace {

enum class Lead : std::uint8_t { Polygon, Line, None };
enum class Kind : std::uint8_t { U8, U16, U32, U16Milli, U32Milli, Copy };

struct EventField {
    Kind kind;
    std::uint8_t wire;
    std::uint8_t host;
    std::uint8_t size;  // for Copy
};

struct EventMember {
    std::uint16_t type;
    std::uint32_t flag;  // 0 where the type has none
    const char* name;    // set where a missing buffer is reported by name
    Lead lead;
    EventField fields[6];
    std::uint8_t fieldCount;
};

constexpr EventField U8(std::uint8_t w, std::uint8_t h) {
    return {Kind::U8, w, h, 1};
}
constexpr EventField U16(std::uint8_t w, std::uint8_t h) {
    return {Kind::U16, w, h, 2};
}
constexpr EventField U32(std::uint8_t w, std::uint8_t h) {
    return {Kind::U32, w, h, 4};
}
constexpr std::uint32_t Flag(std::uint16_t type) {
    return 1u << (type - 1);
}

// The member layouts by event type; offsets of the fields after the leading shape.
constexpr EventMember kMembers[] = {
    {1, Flag(1), nullptr, Lead::Line, {U32(8, 16), U8(12, 20), U8(14, 22)}, 3},
    {2, Flag(2), nullptr, Lead::Polygon, {U8(44, 84), U8(45, 85)}, 2},
    {3, Flag(3), nullptr, Lead::Polygon, {U8(44, 84), U8(45, 85)}, 2},
    {4, Flag(4), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86), U8(47, 87), U8(48, 88)}, 4},
    {5, Flag(5), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {6, Flag(6), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {7, Flag(7), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {8, Flag(8), nullptr, Lead::Polygon, {{Kind::U16Milli, 44, 84, 2}, U8(46, 88)}, 2},
    {9, Flag(9), nullptr, Lead::Polygon, {{Kind::U16Milli, 44, 84, 2}, U8(46, 88)}, 2},
    {10, Flag(10), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {11, Flag(11), nullptr, Lead::Line, {U16(8, 16)}, 1},
    {12, Flag(12), nullptr, Lead::Polygon, {U16(44, 84)}, 1},
    {13, Flag(13), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {14, Flag(14), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {15, Flag(15), nullptr, Lead::Polygon, {U16(44, 84), U16(46, 86), U8(48, 88), U8(49, 89)}, 4},
    {16, Flag(16), nullptr, Lead::Polygon, {U8(46, 86)}, 1},
    {17, Flag(17), nullptr, Lead::Polygon, {U16(44, 84)}, 1},
    {18, Flag(18), nullptr, Lead::Polygon, {U8(44, 84), U8(45, 85), U16(46, 86)}, 3},
    {20, Flag(20), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86), U8(47, 87)}, 3},
    {21, Flag(21), nullptr, Lead::None, {U16(0, 0), {Kind::Copy, 2, 2, 4}}, 2},
    {22, Flag(22), nullptr, Lead::Polygon, {U32(44, 84)}, 1},
    {23, Flag(23), nullptr, Lead::Polygon, {U16(44, 84)}, 1},
    {24, Flag(24), nullptr, Lead::Polygon, {U16(44, 84)}, 1},
    {25, Flag(25), nullptr, Lead::Polygon, {U32(44, 84), U8(48, 88)}, 2},
    {26,
     Flag(26),
     "VcaLecture",
     Lead::Polygon,
     {U16(44, 84), U8(46, 86), U8(47, 87), U8(48, 88), U8(49, 89), U8(50, 90)},
     6},
    {27, Flag(27), "VcaAnswer", Lead::Polygon, {U8(44, 84), U8(45, 85), U8(46, 86)}, 3},
    {30, Flag(30), nullptr, Lead::Polygon, {U16(44, 84)}, 1},
    {31, Flag(31), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {32, Flag(32), nullptr, Lead::Polygon, {U16(44, 84), U8(46, 86)}, 2},
    {35, 0, nullptr, Lead::Polygon, {U8(44, 84), U8(45, 85), U8(46, 86), U8(47, 87), U16(48, 88)}, 5},
    {36, 0, nullptr, Lead::Polygon, {{Kind::U32Milli, 44, 84, 4}, U8(48, 88), U8(49, 89), U16(50, 90)}, 4},
};

// Types whose flag pairs the mapping knows; 19 and 28 have none, 29 converts nothing.
constexpr std::uint16_t kMappedTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                          16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32};

void ConvertField(const EventField& f, std::uint8_t* net, std::uint8_t* host, int direction) {
    std::uint8_t* w = net + f.wire;
    std::uint8_t* h = host + f.host;
    const bool out = IsToDevice(direction);
    switch (f.kind) {
    case Kind::U8:
    case Kind::Copy:
        std::memcpy(out ? w : h, out ? h : w, f.size);
        break;
    case Kind::U16: {
        std::uint16_t v;
        if (out) {
            std::memcpy(&v, h, 2);
            zrt::StoreU16Be(w, v);
        } else {
            v = zrt::LoadU16Be(w);
            std::memcpy(h, &v, 2);
        }
        break;
    }
    case Kind::U32: {
        std::uint32_t v;
        if (out) {
            std::memcpy(&v, h, 4);
            zrt::StoreU32Be(w, v);
        } else {
            v = zrt::LoadU32Be(w);
            std::memcpy(h, &v, 4);
        }
        break;
    }
    case Kind::U16Milli:
    case Kind::U32Milli: {
        float v;
        if (out) {
            std::memcpy(&v, h, 4);
            if (f.kind == Kind::U16Milli)
                ConvertFloatToU16X1000(w, v);
            else
                ConvertFloatToU32X1000(w, v);
        } else {
            v = ThousandthsToFloat(f.kind == Kind::U16Milli ? zrt::LoadU16Be(w) : zrt::LoadU32Be(w));
            std::memcpy(h, &v, 4);
        }
        break;
    }
    }
}

int ConvertMember(const EventMember& m, std::uint8_t* net, DUZ_AZU_VCA_EVENT_UNION* host, int direction) {
    if (!net || !host) {
        if (!m.name) return -1;
        SdkLogWrite(kLogDbg, __FILE__, __LINE__, "%s buffer is NULL", m.name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    if (m.lead == Lead::Polygon)
        ConvertElement(MapVcaPolygon, net, kVcaPolygonWireSize, host->struPolygon, direction);
    if (m.lead == Lead::Line) ConvertElement(MapVcaLine, net, kVcaLineWireSize, host->struLine, direction);
    for (std::uint8_t i = 0; i < m.fieldCount; ++i) ConvertField(m.fields[i], net, host->byRaw, direction);
    return 0;
}

}  // namespace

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

void MapVcaEventFlagType(std::uint32_t* flag, std::uint16_t* type, int direction) {
    if (!flag || !type) return;
    // The mapped pairs, and two pairs of zero.
    constexpr std::size_t kPairs = std::size(kMappedTypes) + 2;
    for (std::size_t i = 0; i < kPairs; ++i) {
        const std::uint16_t t = i < std::size(kMappedTypes) ? kMappedTypes[i] : 0;
        const std::uint32_t f = t ? Flag(t) : 0;
        if (!IsToDevice(direction)) {
            if (*flag == f) {
                *type = t;
                return;
            }
        } else if (*type == t) {
            *flag = f;
            return;
        }
    }
}
