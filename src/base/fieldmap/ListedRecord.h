// Versioned records with lists appended behind their fixed part.
//
// Such a record opens with a four-byte head: a big-endian u16 and a length-extension byte at 3,
// so that the total length is u16 + M × byte 3 (M is 65535 or 65536, by record kind), and a
// version byte at 2 (0 going out). Behind the fixed part, which a field map describes, the lists
// follow one after another, each as many entries as its count field says. On the host every
// list is a fixed array; a word list ends at its first 0xFFFFFFFF and is padded with it.
//
// One reader and one writer serve every such record. The writer takes each list's count (the
// leading run of the host array, or the host's own count member), checks it against the
// capacity, computes the total before writing anything, and writes the head last. The reader
// checks the head against the counts, each count against its capacity and the lists against
// the bytes that arrived. Lengths and sums are 64-bit throughout.
#pragma once

#include "FieldMap.h"
#include "FieldMapCheck.h"

#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The end mark and padding of a host word list.
constexpr std::uint32_t kListEnd = 0xFFFFFFFFu;
constexpr std::uint32_t kVersionedHeadSize = 4;

// The versioned head as it arrived: the total length it gives and the version byte.
struct VersionedHead {
    std::uint64_t length = 0;
    std::uint8_t version = 0;
};

// The two multipliers of the length-extension byte.
constexpr std::uint32_t kHeadUnit65535 = 65535;
constexpr std::uint32_t kHeadUnit65536 = 65536;

// What a read asks of the length a head gives, against the length the record's counts make:
enum class HeadRule : std::uint8_t {
    Exact,                // the same at any version
    AtLeast,              // the same or longer
    ExactAtZeroAnyOther,  // the same at version 0; any length at another
    ExactAtZeroLonger,    // the same at version 0; longer at another
    NonZero,              // any length but 0
};

inline VersionedHead ReadVersionedHead(std::span<const std::uint8_t> wire, std::uint32_t unit) {
    if (wire.size() < kVersionedHeadSize) return {};
    return {zrt::LoadU16Be(wire.data()) + std::uint64_t{unit} * wire[3], wire[2]};
}

// The largest length a head of this unit can give.
constexpr std::uint64_t MaxHeadLength(std::uint32_t unit) {
    return 0xFFFFu + std::uint64_t{unit} * 0xFFu;
}

// Writes length as u16 = length mod unit and byte 3 = length div unit, version 0. False when
// the length does not fit the head or the wire.
inline bool WriteVersionedHead(std::span<std::uint8_t> wire, std::uint64_t length, std::uint32_t unit) {
    if (wire.size() < kVersionedHeadSize || length > MaxHeadLength(unit) || length / unit > 0xFFu)
        return false;
    zrt::StoreU16Be(wire.data(), static_cast<std::uint16_t>(length % unit));
    wire[2] = 0;
    wire[3] = static_cast<std::uint8_t>(length / unit);
    return true;
}

constexpr bool HeadFits(HeadRule rule, const VersionedHead& head, std::uint64_t expected) {
    switch (rule) {
    case HeadRule::Exact:
        return head.length == expected;
    case HeadRule::AtLeast:
        return head.length >= expected;
    case HeadRule::ExactAtZeroAnyOther:
        return head.version != 0 || head.length == expected;
    case HeadRule::ExactAtZeroLonger:
        return head.version == 0 ? head.length == expected : head.length > expected;
    case HeadRule::NonZero:
        return head.length != 0;
    }
    return false;
}

// How one list is counted on the wire: a count field in the fixed part, big-endian unless
// said otherwise. A description may stand for several lists of one form (repeat): list i has
// its count at offset + (i mod perGroup) × stride + (i div perGroup) × groupStride.
struct ListCountField {
    std::uint32_t offset = 0;
    std::uint8_t width = 4;
    bool littleEndian = false;
    std::uint32_t stride = 4;
    std::uint32_t perGroup = 1;
    std::uint32_t groupStride = 0;
};

template <typename Host>
struct AppendedList {
    ListCountField count;
    // The host array of list `index`, as words; null for a count that enters the length but
    // carries no list on the wire.
    std::span<std::uint32_t> (*words)(Host& host, std::uint32_t index) = nullptr;
    std::uint32_t repeat = 1;
    // Words an entry; a word list ends at the first entry whose first word is the end mark.
    std::uint32_t wordsPerEntry = 1;
    // The entry capacity; 0 takes the array's.
    std::uint32_t capacity = 0;
    // The host's own count of the list; null: the leading run counts, and a read pads with the
    // end mark.
    std::uint32_t* (*hostCount)(Host& host, std::uint32_t index) = nullptr;
    // The list travels only when this is true of the host; null: always.
    bool (*present)(const Host& host) = nullptr;
    // Entries that are records rather than words: each entryBytes on the wire, mapped by
    // mapEntry onto entry e of list `index` of the host (capacity must be given).
    void (*mapEntry)(FieldMap& wire, Host& host, std::uint32_t index, std::uint32_t e) = nullptr;
    std::uint32_t entryBytes = 0;
    // With a host count: going out, the leading run must equal it.
    bool countIsRun = false;
    // A read pads the host array with the end mark; a list of records stays zero instead.
    bool padded = true;
    // Lists that each travel behind a head of their own (head, entries, next head, entries):
    // headBytes is the head's length, count.offset lies within the head, and mapHead maps the
    // head's other fields onto list `index` of the host. The engine zeroes the head first.
    std::uint32_t headBytes = 0;
    void (*mapHead)(FieldMap& wire, Host& host, std::uint32_t index) = nullptr;
    // With heads: how many of the repeat lists travel, counted at headCount in the fixed part
    // and by the host's hostHeads; null: all of them. The lists behind that many are padded.
    ListCountField headCount = {};
    std::uint32_t* (*hostHeads)(Host& host) = nullptr;
};

template <typename Host>
struct ListedMapping {
    const FieldMapping<Host>& fixed;  // the fixed part behind the head, with no length word of its own
    std::span<const AppendedList<Host>> lists;
    std::uint32_t unit = kHeadUnit65535;
    HeadRule rule = HeadRule::ExactAtZeroLonger;
};

enum class ListResult {
    Ok,
    DeviceShort,        // the bytes end before the head, the fixed part or a list
    DeviceLengthWrong,  // the head disagrees with the counts
    DeviceCountAbove,   // a device count beyond the list's capacity
    HostSizeWrong,      // the host's dwSize is not the structure's
    HostCountAbove,     // a host count beyond the list's capacity
    HostCountWrong,     // a host count that is not the leading run of its list
    HostTooSmall,       // the wire buffer cannot hold what the record needs
    FixedPartFailed,    // the fixed part's map refused a value
};

namespace listed_detail {

template <typename Host>
bool Carries(const AppendedList<Host>& list) {
    return list.words != nullptr || list.mapEntry != nullptr;
}

template <typename Host>
std::uint64_t EntryBytes(const AppendedList<Host>& list) {
    return list.mapEntry ? list.entryBytes : std::uint64_t{list.wordsPerEntry} * 4;
}

template <typename Host>
std::uint32_t Capacity(const AppendedList<Host>& list, Host& host, std::uint32_t index) {
    if (list.mapEntry) return list.capacity;
    const std::uint64_t room = list.words ? list.words(host, index).size() / list.wordsPerEntry : 0;
    return static_cast<std::uint32_t>(list.capacity ? std::min<std::uint64_t>(list.capacity, room) : room);
}

template <typename Host>
bool MapEntries(const AppendedList<Host>& list, FieldMap::Direction direction, std::span<std::uint8_t> wire,
                std::uint64_t at, std::uint64_t n, Host& host, std::uint32_t index) {
    bool ok = true;
    for (std::uint64_t e = 0; e < n; ++e, at += list.entryBytes) {
        FieldMap entry(direction, wire.subspan(static_cast<std::size_t>(at), list.entryBytes), &host);
        list.mapEntry(entry, host, index, static_cast<std::uint32_t>(e));
        ok = ok && entry.Ok();
    }
    return ok;
}

inline std::uint32_t CountOffset(const ListCountField& f, std::uint32_t index) {
    const std::uint32_t group = f.perGroup ? index / f.perGroup : 0;
    const std::uint32_t within = f.perGroup ? index % f.perGroup : index;
    return f.offset + within * f.stride + group * f.groupStride;
}

inline std::uint64_t LoadCount(std::span<const std::uint8_t> wire, const ListCountField& f,
                               std::uint64_t at) {
    std::uint64_t v = 0;
    for (std::uint32_t i = 0; i < f.width; ++i) {
        const std::uint32_t shift = 8 * (f.littleEndian ? i : f.width - 1 - i);
        v |= std::uint64_t{wire[at + i]} << shift;
    }
    return v;
}

inline void StoreCount(std::span<std::uint8_t> wire, const ListCountField& f, std::uint64_t at,
                       std::uint64_t v) {
    for (std::uint32_t i = 0; i < f.width; ++i) {
        const std::uint32_t shift = 8 * (f.littleEndian ? i : f.width - 1 - i);
        wire[at + i] = static_cast<std::uint8_t>(v >> shift);
    }
}

template <typename Host>
std::uint64_t LeadingRun(const AppendedList<Host>& list, Host& host, std::uint32_t index) {
    if (!list.words) return 0;
    const std::span<std::uint32_t> words = list.words(host, index);
    std::uint64_t n = 0;
    while ((n + 1) * list.wordsPerEntry <= words.size() && words[n * list.wordsPerEntry] != kListEnd) ++n;
    return n;
}

// How many of a description's lists travel on the host's side.
template <typename Host>
std::uint64_t HostHeads(const AppendedList<Host>& list, Host& host) {
    return list.hostHeads ? *list.hostHeads(host) : list.repeat;
}

// The entries of a host list that travel: its own count, or the leading run.
template <typename Host>
std::uint64_t HostEntries(const AppendedList<Host>& list, Host& host, std::uint32_t index) {
    if (list.present && !list.present(host)) return 0;
    if (index >= HostHeads(list, host)) return 0;
    if (list.hostCount) return *list.hostCount(host, index);
    return LeadingRun(list, host, index);
}

// How many of a description's lists travel on the device's side (the fixed part has arrived).
template <typename Host>
std::uint64_t WireHeads(const AppendedList<Host>& list, std::span<const std::uint8_t> wire) {
    return list.hostHeads ? LoadCount(wire, list.headCount, list.headCount.offset) : list.repeat;
}

}  // namespace listed_detail

// The device form of host into wire, as long as its lists make it; *written gets that length.
// Nothing is written to wire unless every check passes.
template <typename Host>
ListResult ListsToWire(const ListedMapping<Host>& m, const Host& source, std::span<std::uint8_t> wire,
                       std::uint64_t* written) {
    using namespace listed_detail;
    // Going out, the maps and list functions only read the host.
    Host& host = const_cast<Host&>(source);
    if constexpr (fieldmap_detail::kHasSize<Host>) {
        if (host.dwSize != sizeof(Host)) return ListResult::HostSizeWrong;
    }
    std::uint64_t total = m.fixed.wireSize;
    for (const AppendedList<Host>& list : m.lists) {
        const std::uint64_t heads = HostHeads(list, host);
        if (heads > list.repeat) return ListResult::HostCountAbove;
        if (list.headBytes) total += heads * list.headBytes;
        for (std::uint32_t i = 0; i < list.repeat; ++i) {
            const std::uint64_t n = HostEntries(list, host, i);
            if (n > Capacity(list, host, i) && Carries(list)) return ListResult::HostCountAbove;
            if (list.countIsRun && list.hostCount && n != LeadingRun(list, host, i))
                return ListResult::HostCountWrong;
            total += n * EntryBytes(list);
        }
    }
    if (total > wire.size() || total > MaxHeadLength(m.unit)) return ListResult::HostTooSmall;
    wire = wire.first(static_cast<std::size_t>(total));
    // The fixed part's map clears and fills its own bytes; the lists and the head follow it.
    if (MapToWire(m.fixed, host, wire.first(m.fixed.wireSize)) != FieldMapResult::Ok)
        return ListResult::FixedPartFailed;
    std::uint64_t at = m.fixed.wireSize;
    for (const AppendedList<Host>& list : m.lists) {
        const std::uint64_t heads = HostHeads(list, host);
        if (list.hostHeads) StoreCount(wire, list.headCount, list.headCount.offset, heads);
        for (std::uint32_t i = 0; i < list.repeat; ++i) {
            const std::uint64_t n = HostEntries(list, host, i);
            if (list.headBytes) {
                if (i >= heads) break;
                const std::span<std::uint8_t> head =
                    wire.subspan(static_cast<std::size_t>(at), list.headBytes);
                std::fill(head.begin(), head.end(), std::uint8_t{0});
                if (list.mapHead) {
                    FieldMap map(FieldMap::Direction::ToWire, head, &host);
                    list.mapHead(map, host, i);
                    if (!map.Ok()) return ListResult::FixedPartFailed;
                }
                StoreCount(head, list.count, list.count.offset, n);
                at += list.headBytes;
            } else {
                StoreCount(wire, list.count, CountOffset(list.count, i), n);
            }
            if (list.mapEntry) {
                if (!MapEntries(list, FieldMap::Direction::ToWire, wire, at, n, host, i))
                    return ListResult::FixedPartFailed;
                at += n * list.entryBytes;
            }
            if (!list.words) continue;
            const std::span<std::uint32_t> words = list.words(host, i);
            for (std::uint64_t w = 0; w < n * list.wordsPerEntry; ++w, at += 4)
                zrt::StoreU32Be(wire.data() + at, words[w]);
        }
    }
    WriteVersionedHead(wire, total, m.unit);
    if (written) *written = total;
    return ListResult::Ok;
}

// The host form of the device bytes as they arrived; *consumed gets the bytes the record took.
// The host is cleared, its word lists padded with the end mark, and dwSize set.
template <typename Host>
ListResult ListsToHost(const ListedMapping<Host>& m, std::span<const std::uint8_t> wire, Host& host,
                       std::uint64_t* consumed) {
    using namespace listed_detail;
    if (wire.size() < kVersionedHeadSize || wire.size() < m.fixed.wireSize) return ListResult::DeviceShort;
    const VersionedHead head = ReadVersionedHead(wire, m.unit);
    // The fixed part first: whether a list is present may depend on it. The host is the
    // caller's working copy; it is delivered only on success.
    if (MapToHost(m.fixed, wire.first(m.fixed.wireSize), host) != FieldMapResult::Ok)
        return ListResult::FixedPartFailed;
    std::uint64_t expected = m.fixed.wireSize;
    std::uint64_t listsEnd = m.fixed.wireSize;
    for (const AppendedList<Host>& list : m.lists) {
        const std::uint64_t heads = WireHeads(list, wire);
        if (heads > list.repeat) return ListResult::DeviceCountAbove;
        for (std::uint32_t i = 0; i < list.repeat; ++i) {
            if (list.present && !list.present(host)) continue;
            if (i >= heads) break;
            std::uint64_t countAt = CountOffset(list.count, i);
            if (list.headBytes) {
                // Each head lies where the lists before it end.
                if (listsEnd + list.headBytes > wire.size()) return ListResult::DeviceShort;
                countAt = listsEnd + list.count.offset;
                listsEnd += list.headBytes;
                expected += list.headBytes;
            }
            const std::uint64_t n = LoadCount(wire, list.count, countAt);
            if (Carries(list) && n > Capacity(list, host, i)) return ListResult::DeviceCountAbove;
            expected += n * EntryBytes(list);
            if (Carries(list)) listsEnd += n * EntryBytes(list);
        }
    }
    if (!HeadFits(m.rule, head, expected)) return ListResult::DeviceLengthWrong;
    if (listsEnd > wire.size()) return ListResult::DeviceShort;
    std::uint64_t at = m.fixed.wireSize;
    // The reader never writes the wire; the maps only read it in this direction.
    const std::span<std::uint8_t> source(const_cast<std::uint8_t*>(wire.data()), wire.size());
    for (const AppendedList<Host>& list : m.lists) {
        const std::uint64_t heads = WireHeads(list, wire);
        if (list.hostHeads) *list.hostHeads(host) = static_cast<std::uint32_t>(heads);
        for (std::uint32_t i = 0; i < list.repeat; ++i) {
            if (list.present && !list.present(host)) continue;
            if (i >= heads) {
                // A list without a head on the wire is empty: padded as any other.
                if (list.words && list.padded) std::ranges::fill(list.words(host, i), kListEnd);
                continue;
            }
            std::uint64_t countAt = CountOffset(list.count, i);
            if (list.headBytes) {
                countAt = at + list.count.offset;
                if (list.mapHead) {
                    FieldMap map(FieldMap::Direction::ToHost,
                                 source.subspan(static_cast<std::size_t>(at), list.headBytes), &host);
                    list.mapHead(map, host, i);
                    if (!map.Ok()) return ListResult::FixedPartFailed;
                }
                at += list.headBytes;
            }
            const std::uint64_t n = LoadCount(wire, list.count, countAt);
            if (list.hostCount) *list.hostCount(host, i) = static_cast<std::uint32_t>(n);
            if (list.mapEntry) {
                if (!MapEntries(list, FieldMap::Direction::ToHost, source, at, n, host, i))
                    return ListResult::FixedPartFailed;
                at += n * list.entryBytes;
            }
            if (!list.words) continue;
            const std::span<std::uint32_t> words = list.words(host, i);
            if (list.padded) std::fill(words.begin(), words.end(), kListEnd);
            for (std::uint64_t w = 0; w < n * list.wordsPerEntry; ++w, at += 4)
                words[w] = zrt::LoadU32Be(wire.data() + at);
        }
    }
    if constexpr (fieldmap_detail::kHasSize<Host>) host.dwSize = sizeof(Host);
    if (consumed) *consumed = at;
    return ListResult::Ok;
}

// The count fields of every list lie inside the fixed part behind the head, and the fixed part
// is sound; the problems found, none for a sound description.
template <typename Host>
std::vector<std::string> CheckListedMapping(const ListedMapping<Host>& m) {
    std::vector<std::string> problems = CheckFieldMapping(m.fixed);
    for (const AppendedList<Host>& list : m.lists) {
        const std::uint64_t headAt = list.headCount.offset;
        if (list.hostHeads &&
            (headAt < kVersionedHeadSize || headAt + list.headCount.width > m.fixed.wireSize))
            problems.push_back(std::string(m.fixed.name) + ": the head count lies outside the fixed part");
        if (list.headBytes) {
            if (list.count.offset + list.count.width > list.headBytes)
                problems.push_back(std::string(m.fixed.name) + ": a list count lies outside its head");
            continue;
        }
        for (std::uint32_t i = 0; i < list.repeat; ++i) {
            const std::uint64_t at = listed_detail::CountOffset(list.count, i);
            if (at < kVersionedHeadSize || at + list.count.width > m.fixed.wireSize)
                problems.push_back(std::string(m.fixed.name) + ": list count " + std::to_string(i) +
                                   " lies outside the fixed part");
        }
    }
    // Record entries: the first and the last of each list, for bounds and overlap.
    auto host = std::make_unique<Host>();
    for (const AppendedList<Host>& list : m.lists) {
        if (list.mapHead)
            for (const std::uint32_t i : {0u, list.repeat - 1}) {
                std::vector<FieldMap::Field> fields;
                FieldMap walker(
                    [](void* context, const FieldMap::Field& field) {
                        static_cast<std::vector<FieldMap::Field>*>(context)->push_back(field);
                    },
                    &fields, list.headBytes, host.get());
                list.mapHead(walker, *host, i);
                for (std::string& p :
                     fieldmap_detail::CheckLayout(m.fixed.name, list.headBytes, sizeof(Host), fields))
                    problems.push_back(std::move(p));
            }
        if (!list.mapEntry) continue;
        for (std::uint32_t i = 0; i < list.repeat; ++i)
            for (const std::uint32_t e : {0u, list.capacity ? list.capacity - 1 : 0u}) {
                std::vector<FieldMap::Field> fields;
                FieldMap walker(
                    [](void* context, const FieldMap::Field& field) {
                        static_cast<std::vector<FieldMap::Field>*>(context)->push_back(field);
                    },
                    &fields, list.entryBytes, host.get());
                list.mapEntry(walker, *host, i, e);
                for (std::string& p :
                     fieldmap_detail::CheckLayout(m.fixed.name, list.entryBytes, sizeof(Host), fields))
                    problems.push_back(std::move(p));
            }
    }
    return problems;
}

// The longest device form of the description: the fixed part and every list full.
template <typename Host>
std::uint64_t ListedMaxSize(const ListedMapping<Host>& m) {
    auto host = std::make_unique<Host>();
    std::uint64_t total = m.fixed.wireSize;
    for (const AppendedList<Host>& list : m.lists)
        for (std::uint32_t i = 0; i < list.repeat; ++i)
            total +=
                list.headBytes + listed_detail::Capacity(list, *host, i) * listed_detail::EntryBytes(list);
    return total;
}
