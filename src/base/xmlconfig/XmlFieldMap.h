// Two-way field maps between host structures and XML documents, the sibling of FieldMap.h.
//
// A document is described once, by a function that names each element next to the host member
// it corresponds to, in document order:
//
//     void MapRegion(XmlFieldMap& xml, DUZ_AZU_CROSS_REGION& host) {
//         xml.Number("sensitivityLevel", host.bySensitivity);
//         xml.Polygon(host.struRegion);
//         xml.Words("detectionTarget", host.byDetectionTarget, kDetectionTargets);
//     }
//
// The same function reads a document into the structure (lookups go forward from the element
// read last; a missing element leaves the cleared value), writes the structure as a document,
// fills the structure with valid sample values and lists its host fields for the walker
// (XmlFieldMapCheck.h). Parsing, clearing, the size word and printing belong to the mechanism
// (XmlMapping.h); a map never does them itself.
#pragma once

#include "XmlCursor.h"
#include "XmlValue.h"

#include <zentnetsdk/ZentNetSDKSmartEvent.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

// One word of a word table; read and write words may differ (a null write word means the read word).
// A read-only word is understood in replies but never written.
struct XmlWord {
    std::uint8_t value;
    const char* read;
    const char* write = nullptr;
    bool readOnly = false;
};

class XmlFieldMap;
struct DeviceNumbering;

// One shape of a union: the element that holds it, the selector value that names it, and the
// map of its fields.
template <typename U>
struct XmlShape {
    std::uint8_t value;
    const char* element;
    void (*map)(XmlFieldMap&, U&);
};

class XmlFieldMap {
public:
    enum class Direction { Read, Write, Sample, Walk };

    struct Field {
        std::size_t hostOffset;
        std::size_t hostSize;
    };
    using FieldSink = void (*)(void* context, const Field& field);

    XmlFieldMap(Direction direction, XmlCursor& cursor, const void* hostBase)
        : m_direction(direction), m_cursor(cursor), m_hostBase(static_cast<const std::uint8_t*>(hostBase)) {}
    XmlFieldMap(FieldSink sink, void* context, XmlCursor& cursor, const void* hostBase)
        : m_direction(Direction::Walk),
          m_cursor(cursor),
          m_hostBase(static_cast<const std::uint8_t*>(hostBase)),
          m_sink(sink),
          m_context(context) {}

    Direction GetDirection() const { return m_direction; }
    // For a document written by hand on the cursor: the cursor, the write arguments, and the
    // next sample value.
    XmlCursor& Cursor() { return m_cursor; }
    std::int32_t ArgumentValue() const { return m_argument; }
    const std::string& ArgumentTextValue() const { return m_argumentText; }
    std::uint32_t Sample() { return NextSample(); }
    // Walk only: reports one host field.
    void ReportField(const void* member, std::size_t size) { Report(member, size); }
    // How the device numbers channels and alarm outputs, for documents that renumber them; null
    // when the caller gave none.
    void SetNumbering(const DeviceNumbering* numbering) { m_numbering = numbering; }
    const DeviceNumbering* Numbering() const { return m_numbering; }
    // Ends the conversion as failed with the given last error; the mechanism reports it.
    void Refuse(std::uint32_t error) {
        if (m_refusal == 0) m_refusal = error;
    }
    std::uint32_t Refusal() const { return m_refusal; }
    bool Reading() const { return m_direction == Direction::Read; }
    // The number written as a write-only argument (channel, region, formatted id).
    void SetArgument(std::int32_t argument) { m_argument = argument; }
    // A text written as a write-only argument (an id formed from several numbers).
    void SetArgumentText(std::string text) { m_argumentText = std::move(text); }
    // A seed that Sample mode turns into field values; each field advances it.
    void SetSeed(std::uint32_t seed) { m_seed = seed; }

    // "true" / "false" into a 0/1 byte.
    void Bool(const char* name, std::uint8_t& host);
    // u8, u16, i32 or u32 as decimal text.
    template <typename T>
    void Number(const char* name, T& host) {
        static_assert(std::is_integral_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4));
        constexpr bool kSigned = std::is_signed_v<T>;
        switch (m_direction) {
        case Direction::Read:
            return ReadNumber(name, &host, sizeof(T));
        case Direction::Write:
            return WriteNumber(name, &host, sizeof(T), kSigned);
        case Direction::Sample:
            host = static_cast<T>(NextSample() % (sizeof(T) == 1 ? 256u : 60000u));
            return;
        case Direction::Walk:
            return Report(&host, sizeof(T));
        }
    }
    // A signed 32-bit decimal kept in four bytes of a record that need not be aligned
    // (little-endian).
    void Int32Bytes(const char* name, std::uint8_t (&host)[4]);
    // A float with 1 to 6 decimals.
    void Float(const char* name, float& host, std::uint32_t decimals);
    // A string bounded by its field; the field need not be terminated.
    template <std::size_t N>
    void Text(const char* name, char (&host)[N]) {
        TextField(name, host, N);
    }
    // A byte chosen from a word table; a value without a word writes nothing.
    template <std::size_t N>
    void Words(const char* name, std::uint8_t& host, const XmlWord (&table)[N]) {
        WordField(name, host, std::span<const XmlWord>(table, N));
    }
    // A nested element holding its own fields.
    template <typename T>
    void Group(const char* name, T& host, void (*map)(XmlFieldMap&, T&)) {
        if (!EnterGroup(name)) return;
        map(*this, host);
        LeaveGroup();
    }
    // Slots of a list chosen by the item's "id" (1..N); every slot is written, id = slot + 1,
    // or, with `used`, only the slots it accepts.
    template <typename T, std::size_t N>
    void SlotList(const char* list, const char* item, T (&slots)[N], void (*map)(XmlFieldMap&, T&),
                  bool (*used)(const T&) = nullptr);
    // Slots of a list keyed by an id byte of the slot itself (1..N; 0 marks an unused slot). The
    // slot's map reads and writes "id" with its other fields. A read stores each item in the slot
    // of its id and ends the whole list at an id of 0 or once N items are stored; an id above N
    // is passed over. A write sends every used slot, in slot order, passing over unused ones.
    template <typename T, std::size_t N>
    void KeyedList(const char* list, const char* item, T (&slots)[N], void (*map)(XmlFieldMap&, T&),
                   std::uint8_t T::*id);
    // Items of a list by position: the i-th item read fills slot i (items past N are ignored);
    // the first *count slots are written (all N without a count). A read stores the number of
    // items read in *count.
    template <typename T, std::size_t N, typename C = std::uint32_t>
    void PositionList(const char* list, const char* item, T (&slots)[N], void (*map)(XmlFieldMap&, T&),
                      C* count = nullptr);
    // One-byte flags as repeated words in a list: a word names flag `value`; a read sets the
    // flags it finds (to 1), a write lists the flags that are set.
    template <std::size_t N, std::size_t M>
    void FlagWords(const char* list, const char* item, std::uint8_t (&flags)[N], const XmlWord (&table)[M]) {
        FlagWordField(list, item, flags, N, std::span<const XmlWord>(table, M));
    }
    // One-byte bit mask as repeated words in a list: a word names bit `value`; a read sets the
    // bits it finds, a write lists the bits that are set, in table order.
    template <std::size_t M>
    void BitWords(const char* list, const char* item, std::uint8_t& mask, const XmlWord (&table)[M]) {
        BitWordField(list, item, mask, std::span<const XmlWord>(table, M));
    }
    // A measuring shape: "type" names it ("point", "region", "line"), then "Point" holds the point
    // and "Region" the polygon; a line's polygon is written under `lineWrite`, and a read accepts
    // `lineRead` where "Region" is missing. A write sends the type and the element of the shape
    // only; a read takes both elements and then clears the one that the type does not use (an
    // unknown type changes nothing).
    void MeasureShape(std::uint8_t& shape, DUZ_AZU_VCA_POINT& point, DUZ_AZU_VCA_POLYGON& polygon,
                      const char* lineWrite, const char* lineRead);
    // A union whose shape is told by the element present: a read takes the first shape found and
    // sets the selector; a write writes the shape the selector names.
    template <typename U, std::size_t N>
    void Union(std::uint8_t& selector, U& host, const XmlShape<U> (&shapes)[N]);
    // "RegionCoordinatesList" against the screen size read last.
    void Polygon(DUZ_AZU_VCA_POLYGON& host);
    // One "CalibratingCoordinates" point.
    void Point(DUZ_AZU_VCA_POINT& host);
    // Read only: the reference size of the coordinates that follow.
    void ScreenSize(const char* group, const char* width, const char* height);
    // Write only: the argument given with SetArgument.
    void Argument(const char* name);
    // Write only: the text given with SetArgumentText, bounded to 16 bytes.
    void ArgumentText(const char* name);

private:
    std::uint32_t NextSample();
    void Report(const void* member, std::size_t size);
    void ReadNumber(const char* name, void* host, std::size_t size);
    void WriteNumber(const char* name, const void* host, std::size_t size, bool isSigned);
    void TextField(const char* name, char* host, std::size_t size);
    void WordField(const char* name, std::uint8_t& host, std::span<const XmlWord> table);
    void FlagWordField(const char* list, const char* item, std::uint8_t* flags, std::size_t count,
                       std::span<const XmlWord> table);
    void BitWordField(const char* list, const char* item, std::uint8_t& mask, std::span<const XmlWord> table);
    bool EnterGroup(const char* name);
    void LeaveGroup();
    bool EnterItem(const char* item, bool first);
    // Reads the item's id; 0 when missing or not a number.
    std::int32_t ReadItemId();
    void WriteItemId(std::int32_t id);

    Direction m_direction;
    XmlCursor& m_cursor;
    const std::uint8_t* m_hostBase;
    FieldSink m_sink = nullptr;
    void* m_context = nullptr;
    std::int32_t m_argument = 0;
    std::string m_argumentText;
    std::int32_t m_screenWidth = 1000;
    std::int32_t m_screenHeight = 1000;
    std::uint32_t m_seed = 1;
    const DeviceNumbering* m_numbering = nullptr;
    std::uint32_t m_refusal = 0;
};

template <typename T, std::size_t N>
void XmlFieldMap::SlotList(const char* list, const char* item, T (&slots)[N], void (*map)(XmlFieldMap&, T&),
                           bool (*used)(const T&)) {
    if (m_direction == Direction::Sample || m_direction == Direction::Walk) {
        for (T& slot : slots) {
            map(*this, slot);
            // A sample slot that would not be written is an empty one.
            if (m_direction == Direction::Sample && used && !used(slot)) std::memset(&slot, 0, sizeof slot);
        }
        return;
    }
    if (!EnterGroup(list)) return;
    if (m_direction == Direction::Write) {
        for (std::size_t i = 0; i < N; ++i) {
            if (used && !used(slots[i])) continue;
            if (!m_cursor.AddChildNode(item)) continue;
            WriteItemId(static_cast<std::int32_t>(i + 1));
            map(*this, slots[i]);
            m_cursor.OutOfElem();
        }
    } else {
        for (bool first = true; EnterItem(item, first); first = false) {
            const std::int32_t id = ReadItemId();
            if (id >= 1 && static_cast<std::size_t>(id) <= N) map(*this, slots[id - 1]);
            m_cursor.OutOfElem();
        }
    }
    LeaveGroup();
}

template <typename T, std::size_t N>
void XmlFieldMap::KeyedList(const char* list, const char* item, T (&slots)[N], void (*map)(XmlFieldMap&, T&),
                            std::uint8_t T::*id) {
    switch (m_direction) {
    case Direction::Walk:
        for (T& slot : slots) map(*this, slot);
        return;
    case Direction::Sample:
        // Used slots with gaps between them, each under its own id.
        for (std::size_t i = 0; i < N; ++i) {
            if ((NextSample() & 3) == 0) continue;
            map(*this, slots[i]);
            slots[i].*id = static_cast<std::uint8_t>(i + 1);
        }
        return;
    case Direction::Write:
        if (!EnterGroup(list)) return;
        for (T& slot : slots) {
            if (slot.*id == 0 || !m_cursor.AddChildNode(item)) continue;
            map(*this, slot);
            m_cursor.OutOfElem();
        }
        LeaveGroup();
        return;
    case Direction::Read: {
        if (!EnterGroup(list)) return;
        std::size_t stored = 0;
        for (bool first = true; stored < N && EnterItem(item, first); first = false) {
            const auto key = static_cast<std::uint8_t>(ReadItemId());
            if (key == 0) {
                m_cursor.OutOfElem();
                break;
            }
            if (key <= N) {
                map(*this, slots[key - 1]);
                ++stored;
            }
            m_cursor.OutOfElem();
        }
        LeaveGroup();
        return;
    }
    }
}

template <typename T, std::size_t N, typename C>
void XmlFieldMap::PositionList(const char* list, const char* item, T (&slots)[N],
                               void (*map)(XmlFieldMap&, T&), C* count) {
    switch (m_direction) {
    case Direction::Walk:
        if (count) Report(count, sizeof *count);
        for (T& slot : slots) map(*this, slot);
        return;
    case Direction::Sample: {
        const std::size_t n = count ? NextSample() % (N + 1) : N;
        if (count) *count = static_cast<C>(n);
        for (std::size_t i = 0; i < n; ++i) map(*this, slots[i]);
        return;
    }
    case Direction::Write: {
        const std::size_t n = count ? (*count < N ? static_cast<std::size_t>(*count) : N) : N;
        if (!EnterGroup(list)) return;
        for (std::size_t i = 0; i < n; ++i) {
            if (!m_cursor.AddChildNode(item)) continue;
            map(*this, slots[i]);
            m_cursor.OutOfElem();
        }
        LeaveGroup();
        return;
    }
    case Direction::Read: {
        if (!EnterGroup(list)) return;
        std::size_t n = 0;
        for (bool first = true; n < N && EnterItem(item, first); first = false) {
            map(*this, slots[n++]);
            m_cursor.OutOfElem();
        }
        if (count) *count = static_cast<C>(n);
        LeaveGroup();
        return;
    }
    }
}

template <typename U, std::size_t N>
void XmlFieldMap::Union(std::uint8_t& selector, U& host, const XmlShape<U> (&shapes)[N]) {
    switch (m_direction) {
    case Direction::Walk:
        Report(&selector, sizeof selector);
        Report(&host, sizeof host);
        return;
    case Direction::Sample: {
        const XmlShape<U>& shape = shapes[NextSample() % N];
        selector = shape.value;
        Group(shape.element, host, shape.map);
        return;
    }
    case Direction::Write:
        for (const XmlShape<U>& shape : shapes)
            if (shape.value == selector) return Group(shape.element, host, shape.map);
        return;
    case Direction::Read:
        for (const XmlShape<U>& shape : shapes) {
            // A lookup that finds nothing leaves the cursor where it was.
            if (!m_cursor.FindElem(shape.element)) continue;
            selector = shape.value;
            return Group(shape.element, host, shape.map);
        }
        return;
    }
}
