/*
 * Carries out the field calls of a map in whichever of four directions the object was built for.
 * Read and Write move each value between the host member and the element at the cursor, Sample
 * fills the member from a seeded generator, and Walk reports its offset and size to the sink. Read
 * and Write share one cursor, so every group entered must be left again before the next sibling is
 * handled; Sample and Walk never touch the cursor. Read also keeps the screen size found last,
 * which later coordinates are measured against, so the order of calls in a map matters.
 */
#include "XmlFieldMap.h"

#include <zentnetsdk/ZentNetSDKThermal.h>

#include <algorithm>
#include <string>

namespace {

constexpr std::uint32_t kSampleStep = 2654435761u;  // Knuth's multiplicative step
// Bounds both the copy and the size handed to the converter; the buffer itself has one byte more.
constexpr std::size_t kArgumentTextMax = 16;

}  // namespace

// A linear congruential step modulo 2^32. The low eight bits, the weakest in such a generator, are
// dropped, so results stay below 2^24: seed 1 gives 2654448106, returned as 10368937. Equal seeds
// give equal values only while a map makes its calls in the same order.
std::uint32_t XmlFieldMap::NextSample() {
    m_seed = m_seed * kSampleStep + 12345u;
    return m_seed >> 8;
}

// The member must lie inside the structure that starts at the host base, since the offset is a
// plain pointer difference.
void XmlFieldMap::Report(const void* member, std::size_t size) {
    if (m_sink == nullptr) return;
    const auto offset = static_cast<std::size_t>(static_cast<const std::uint8_t*>(member) - m_hostBase);
    m_sink(m_context, Field{offset, size});
}

void XmlFieldMap::Bool(const char* name, std::uint8_t& host) {
    switch (m_direction) {
    case Direction::Read:
        STDXmlNodeValue(&host, m_cursor, name, XVT_READ_BOOL, 0);
        return;
    case Direction::Write:
        STDXmlNodeValue(&host, m_cursor, name, XVT_WRITE_BOOL, 0);
        return;
    case Direction::Sample:
        host = static_cast<std::uint8_t>(NextSample() & 1);
        return;
    case Direction::Walk:
        Report(&host, sizeof host);
        return;
    }
}

// Number admits only sizes 1, 2 and 4, so the last choice means four bytes, read as signed for
// unsigned members too.
void XmlFieldMap::ReadNumber(const char* name, void* host, std::size_t size) {
    const std::uint8_t type = size == 1 ? XVT_READ_UINT8 : size == 2 ? XVT_READ_UINT16 : XVT_READ_INT32;
    STDXmlNodeValue(host, m_cursor, name, type, 0);
}

// Signedness counts only at four bytes, where the same bits 0xFFFFFFFF mean -1 or 4294967295.
void XmlFieldMap::WriteNumber(const char* name, const void* host, std::size_t size, bool isSigned) {
    std::uint8_t type = XVT_WRITE_UINT8;
    if (size == 2) type = XVT_WRITE_UINT16;
    if (size == 4) type = isSigned ? XVT_WRITE_INT32 : XVT_WRITE_UINT32;
    // One converter serves both reading and writing through a non-const pointer, hence the cast.
    STDXmlNodeValue(const_cast<void*>(host), m_cursor, name, type, 0);
}

void XmlFieldMap::Int32Bytes(const char* name, std::uint8_t (&host)[4]) {
    std::int32_t value = 0;
    switch (m_direction) {
    case Direction::Read:
        // Copied only when the converter reports a value; otherwise the zero in the local would
        // overwrite what the host holds.
        if (STDXmlNodeValue(&value, m_cursor, name, XVT_READ_INT32, 0) != 0)
            std::memcpy(host, &value, sizeof value);
        return;
    case Direction::Write:
        std::memcpy(&value, host, sizeof value);
        STDXmlNodeValue(&value, m_cursor, name, XVT_WRITE_INT32, 0);
        return;
    case Direction::Sample:
        // Shifts the 24-bit sample to -4194304..12582911, so that both signs occur.
        value = static_cast<std::int32_t>(NextSample()) - 0x400000;
        std::memcpy(host, &value, sizeof value);
        return;
    case Direction::Walk:
        Report(host, sizeof host);
        return;
    }
}

void XmlFieldMap::Float(const char* name, float& host, std::uint32_t decimals) {
    switch (m_direction) {
    case Direction::Read:
        STDXmlNodeValue(&host, m_cursor, name, XVT_READ_FLOAT, 0);
        return;
    case Direction::Write:
        AddFloatXmlElem(&host, m_cursor, name, decimals);
        return;
    case Direction::Sample: {
        // A value that the given decimals carry exactly through text and back.
        std::uint32_t scale = 1;
        for (std::uint32_t i = 0; i < decimals; ++i) scale *= 10;
        // With two decimals the scale is 100, so a draw of 437 becomes 4.37.
        host = static_cast<float>(NextSample() % 1000) / static_cast<float>(scale);
        // One pass through text leaves the very float that the decimal text parses to, not the
        // quotient, which may differ in its last bit.
        host = static_cast<float>(std::stod(XmlFormatFixed(host, decimals)));
        return;
    }
    case Direction::Walk:
        Report(&host, sizeof host);
        return;
    }
}

void XmlFieldMap::TextField(const char* name, char* host, std::size_t size) {
    switch (m_direction) {
    case Direction::Read:
        STDXmlNodeValue(host, m_cursor, name, XVT_READ_STRING, static_cast<std::uint32_t>(size));
        return;
    case Direction::Write:
        STDXmlNodeValue(host, m_cursor, name, XVT_WRITE_STRING, static_cast<std::uint32_t>(size));
        return;
    case Direction::Sample:
        // Fills the field to its last byte without a terminator, the longest text it can hold.
        for (std::size_t i = 0; i < size; ++i) host[i] = static_cast<char>('a' + NextSample() % 26);
        return;
    case Direction::Walk:
        Report(host, size);
        return;
    }
}

// A missing element or an unlisted word leaves the host byte as it was. If entries share a read
// word, the last one wins on reading; if they share a value, a write takes the first that can be
// appended.
void XmlFieldMap::WordField(const char* name, std::uint8_t& host, std::span<const XmlWord> table) {
    switch (m_direction) {
    case Direction::Read: {
        if (!m_cursor.FindElem(name)) return;
        const std::string text = m_cursor.GetData();
        for (const XmlWord& w : table) {
            if (text == w.read) host = w.value;
        }
        return;
    }
    case Direction::Write:
        for (const XmlWord& w : table) {
            if (w.readOnly || host != w.value) continue;
            if (m_cursor.AddChildElem(name, w.write != nullptr ? w.write : w.read)) {
                // Back to the parent, so that the next field is added beside this element and not
                // inside it.
                m_cursor.OutOfElem();
                return;
            }
        }
        return;
    case Direction::Sample: {
        // Only a word that a write sends and a read takes back comes through text unchanged.
        const auto returns = [](const XmlWord& w) {
            return !w.readOnly && (w.write == nullptr || std::strcmp(w.write, w.read) == 0);
        };
        const auto count = static_cast<std::uint32_t>(std::count_if(table.begin(), table.end(), returns));
        // Avoids a remainder by zero; the host byte stays as it is.
        if (count == 0) return;
        std::uint32_t pick = NextSample() % count;
        for (const XmlWord& w : table) {
            if (!returns(w)) continue;
            // With three usable words a draw of 7 gives pick 1: the first word counts it down to
            // 0, the second is taken. The unsigned counter then wraps to its maximum, so no later
            // word matches.
            if (pick-- == 0) host = w.value;
        }
        return;
    }
    case Direction::Walk:
        Report(&host, sizeof host);
        return;
    }
}

// False means nothing was entered, and the caller must then skip LeaveGroup. Sample and Walk get
// true without a lookup, so that their fields are still visited.
bool XmlFieldMap::EnterGroup(const char* name) {
    if (m_direction == Direction::Write) return m_cursor.AddChildNode(name);
    if (m_direction != Direction::Read) return true;
    return m_cursor.FindElem(name) && m_cursor.IntoElem();
}

void XmlFieldMap::LeaveGroup() {
    if (m_direction == Direction::Read || m_direction == Direction::Write) m_cursor.OutOfElem();
}

// After an item is left the cursor stands on it again, and FindElem looks at the current element
// first, so without NextElem the same item would be found forever. The caller steps out after each
// true.
bool XmlFieldMap::EnterItem(const char* item, bool first) {
    if (!first && !m_cursor.NextElem()) return false;
    return m_cursor.FindElem(item) && m_cursor.IntoElem();
}

std::int32_t XmlFieldMap::ReadItemId() {
    std::int32_t id = 0;
    STDXmlNodeValue(&id, m_cursor, "id", XVT_READ_INT32, 0);
    return id;
}

void XmlFieldMap::WriteItemId(std::int32_t id) {
    STDXmlNodeValue(&id, m_cursor, "id", XVT_WRITE_INT32, 0);
}

void XmlFieldMap::Polygon(DUZ_AZU_VCA_POLYGON& host) {
    switch (m_direction) {
    case Direction::Read:
        ReadRegionCoordinates(m_cursor, host, m_screenWidth, m_screenHeight);
        return;
    case Direction::Write:
        WriteRegionCoordinates(m_cursor, host);
        return;
    case Direction::Sample:
        // The remainder runs from 0 to the full capacity, so empty and full polygons both occur;
        // coordinates fall in 0..1 in steps of a thousandth.
        host.dwPointNum = NextSample() % (DUZ_AZU_MAX_POLYGON_POINTS + 1);
        for (std::uint32_t i = 0; i < host.dwPointNum; ++i) {
            host.struPos[i].fX = static_cast<float>((NextSample() % 1001) / 1000.0);
            host.struPos[i].fY = static_cast<float>(1.0 - (NextSample() % 1001) / 1000.0);
        }
        return;
    case Direction::Walk:
        Report(&host, sizeof host);
        return;
    }
}

void XmlFieldMap::Point(DUZ_AZU_VCA_POINT& host) {
    switch (m_direction) {
    case Direction::Read:
        ReadCalibratingCoordinates(m_cursor, host, m_screenWidth, m_screenHeight);
        return;
    case Direction::Write:
        WriteCalibratingCoordinates(m_cursor, host);
        return;
    case Direction::Sample:
        host.fX = static_cast<float>((NextSample() % 1001) / 1000.0);
        host.fY = static_cast<float>(1.0 - (NextSample() % 1001) / 1000.0);
        return;
    case Direction::Walk:
        Report(&host, sizeof host);
        return;
    }
}

// Call it before the coordinates it applies to. The size stays in force until the next call, and a
// missing group keeps the earlier one, at first 1000 by 1000.
void XmlFieldMap::ScreenSize(const char* group, const char* width, const char* height) {
    if (m_direction != Direction::Read) return;
    if (!m_cursor.FindElem(group) || !m_cursor.IntoElem()) return;
    STDXmlNodeValue(&m_screenWidth, m_cursor, width, XVT_READ_INT32, 0);
    STDXmlNodeValue(&m_screenHeight, m_cursor, height, XVT_READ_INT32, 0);
    m_cursor.OutOfElem();
}

void XmlFieldMap::Argument(const char* name) {
    if (m_direction == Direction::Write) STDXmlNodeValue(&m_argument, m_cursor, name, XVT_WRITE_INT32, 0);
}

void XmlFieldMap::ArgumentText(const char* name) {
    if (m_direction != Direction::Write) return;
    // The extra zero byte ends the text even when all 16 are used; a text of 20 bytes is cut to
    // 16.
    char text[kArgumentTextMax + 1] = {};
    std::memcpy(text, m_argumentText.data(), std::min<std::size_t>(m_argumentText.size(), kArgumentTextMax));
    STDXmlNodeValue(text, m_cursor, name, XVT_WRITE_STRING, kArgumentTextMax);
}

namespace {

// A list of repeated words: a write appends one item for each word that isSet names, a read
// hands every word of the table that an item holds to set.
template <typename IsSet, typename Set>
void ListWords(XmlCursor& cursor, bool writing, const char* item, std::span<const XmlWord> table, IsSet isSet,
               Set set) {
    if (writing) {
        for (const XmlWord& w : table)
            if (isSet(w) && cursor.AddChildElem(item, w.write ? w.write : w.read)) cursor.OutOfElem();
        return;
    }
    // The first pass searches from the current element; later passes move on one sibling before
    // searching, or the same item would match again.
    for (bool first = true; first ? cursor.FindElem(item) : (cursor.NextElem() && cursor.FindElem(item));
         first = false) {
        const std::string text = cursor.GetData();
        for (const XmlWord& w : table)
            if (text == w.read) set(w);
    }
}

}  // namespace

// Entries whose value is not below count are skipped in each direction that uses the table, which
// keeps every access inside the array: with four flags, a word of value 4 does nothing. A read
// only sets flags, so those not listed keep their earlier value.
void XmlFieldMap::FlagWordField(const char* list, const char* item, std::uint8_t* flags, std::size_t count,
                                std::span<const XmlWord> table) {
    switch (m_direction) {
    case Direction::Walk:
        Report(flags, count);
        return;
    case Direction::Sample:
        for (const XmlWord& w : table)
            if (w.value < count) flags[w.value] = static_cast<std::uint8_t>(NextSample() & 1);
        return;
    case Direction::Write:
    case Direction::Read:
        if (!EnterGroup(list)) return;
        ListWords(
            m_cursor, m_direction == Direction::Write, item, table,
            [&](const XmlWord& w) { return w.value < count && flags[w.value] != 0; },
            [&](const XmlWord& w) {
                if (w.value < count) flags[w.value] = 1;
            });
        LeaveGroup();
        return;
    }
}

// Here an entry's value is the mask itself, not a bit number: with words for 1, 2 and 4, a mask of
// 5 writes the first and third. A read adds bits to those already set.
void XmlFieldMap::BitWordField(const char* list, const char* item, std::uint8_t& mask,
                               std::span<const XmlWord> table) {
    switch (m_direction) {
    case Direction::Walk:
        Report(&mask, sizeof mask);
        return;
    case Direction::Sample:
        for (const XmlWord& w : table)
            if ((NextSample() & 1) != 0) mask = static_cast<std::uint8_t>(mask | w.value);
        return;
    case Direction::Write:
    case Direction::Read:
        if (!EnterGroup(list)) return;
        ListWords(
            m_cursor, m_direction == Direction::Write, item, table,
            [&](const XmlWord& w) { return (mask & w.value) != 0; },
            [&](const XmlWord& w) { mask = static_cast<std::uint8_t>(mask | w.value); });
        LeaveGroup();
        return;
    }
}

namespace {

constexpr std::uint8_t kShapePoint = DUZ_AZU_THERMOMETRY_SHAPE_POINT;
constexpr std::uint8_t kShapeRegion = DUZ_AZU_THERMOMETRY_SHAPE_REGION;
constexpr std::uint8_t kShapeLine = DUZ_AZU_THERMOMETRY_SHAPE_LINE;
// Matches no entry of the word table, so it remains only when no known type was read.
constexpr std::uint8_t kShapeUnknown = 0xFF;

constexpr XmlWord kShapeWords[] = {{kShapePoint, "point"}, {kShapeRegion, "region"}, {kShapeLine, "line"}};

}  // namespace

void XmlFieldMap::MeasureShape(std::uint8_t& shape, DUZ_AZU_VCA_POINT& point, DUZ_AZU_VCA_POLYGON& polygon,
                               const char* lineWrite, const char* lineRead) {
    switch (m_direction) {
    case Direction::Walk:
        Report(&shape, sizeof shape);
        Report(&point, sizeof point);
        Report(&polygon, sizeof polygon);
        return;
    case Direction::Sample:
        // Yields valid shapes only while the three codes are 0, 1 and 2.
        shape = static_cast<std::uint8_t>(NextSample() % 3);
        if (shape == kShapePoint)
            Point(point);
        else
            Polygon(polygon);
        return;
    case Direction::Write:
        // Relies on line being the highest code; beyond it not even the type is written.
        if (shape > kShapeLine) return;
        Words("type", shape, kShapeWords);
        if (shape == kShapePoint) {
            if (!EnterGroup("Point")) return;
            Point(point);
        } else {
            if (!EnterGroup(shape == kShapeLine ? lineWrite : "Region")) return;
            Polygon(polygon);
        }
        LeaveGroup();
        return;
    case Direction::Read: {
        // Read into a local, so that an unknown word cannot reach the host's shape.
        std::uint8_t named = kShapeUnknown;
        Words("type", named, kShapeWords);
        if (EnterGroup("Point")) {
            Point(point);
            LeaveGroup();
        }
        // The second name is tried only if "Region" could not be entered. Lookups go forward only,
        // so either element must come after "Point" when that is present.
        if (EnterGroup("Region") || EnterGroup(lineRead)) {
            Polygon(polygon);
            LeaveGroup();
        }
        if (named == kShapeUnknown) return;
        shape = named;
        // Both elements may have been read above; a "line" keeps its polygon and has its point
        // zeroed.
        if (shape == kShapePoint)
            polygon = DUZ_AZU_VCA_POLYGON{};
        else
            point = DUZ_AZU_VCA_POINT{};
        return;
    }
    }
}
