// Two-way field maps.
//
// A wire record is described once, by a function that names each wire field's offset next to the
// host member it corresponds to:
//
//     void MapAlarmIn(FieldMap& wire, DUZ_AZU_ALARMINCFG& host) {
//         wire.Bytes(4, host.sAlarmInName);
//         wire.Number(36, host.byAlarmType);
//         wire.Number(40, host.dwHandleType);
//     }
//     constexpr FieldMapping<DUZ_AZU_ALARMINCFG> kAlarmIn{"alarm-in", 44, kLengthWord, MapAlarmIn};
//
// The same function converts wire to host, host to wire, and lets the walker list every field
// (FieldMapCheck.h). Widths come from the host members, so they cannot disagree. Numbers are
// big-endian on the wire unless mapped with NumberLe. The mechanism zeroes the target, checks
// sizes, and writes or checks the leading length word; a map never does that itself.
#pragma once

#include "DottedQuad.h"

#include <zrt/ZrtBytes.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>

template <typename Host>
struct FieldMapping;

class FieldMap {
public:
    enum class Direction { ToHost, ToWire, Walk };
    // The byte order of a wire number where a field lets it be chosen.
    enum class Order : std::uint8_t { BigEndian, LittleEndian };
    static constexpr unsigned kHundred = 100;

    // One field as the walker sees it: wire and host ranges, and the field's wire width. A field
    // that does not come back unchanged from wire to host to wire (a value read but never sent,
    // a code exchanged one way) says so.
    struct Field {
        std::uint32_t wireOffset;
        std::uint32_t wireSize;
        std::size_t hostOffset;
        std::size_t hostSize;
        bool roundTrip = true;
        // Flags sharing one word with other such fields at the same place: no overlap.
        bool sharedWord = false;
        // Fields of one branch of a union (1 + the branch); 0 for the fields outside any union.
        std::uint8_t branch = 0;
        // A union's selector: the value the walker writes there to reach the branch it walks.
        std::int64_t selects = -1;
    };
    // Receives each field in Walk direction.
    using FieldSink = void (*)(void* context, const Field& field);

    FieldMap(Direction direction, std::span<std::uint8_t> wire, const void* hostBase)
        : m_direction(direction), m_wire(wire), m_hostBase(static_cast<const std::uint8_t*>(hostBase)) {}
    FieldMap(FieldSink sink, void* context, std::uint32_t wireSize, const void* hostBase)
        : m_direction(Direction::Walk),
          m_wireSize(wireSize),
          m_hostBase(static_cast<const std::uint8_t*>(hostBase)),
          m_sink(sink),
          m_context(context) {}

    Direction GetDirection() const { return m_direction; }
    // False once a field fell outside the wire record or a value could not travel.
    bool Ok() const { return m_ok; }
    // A value the wire form cannot hold fails the map (a map checks it before the field).
    void Require(bool holds) { m_ok = m_ok && holds; }

    // An integer or enumeration member; big-endian on the wire.
    template <typename T>
    void Number(std::uint32_t offset, T& host) {
        Integer(offset, host, true);
    }
    // The same, little-endian on the wire.
    template <typename T>
    void NumberLe(std::uint32_t offset, T& host) {
        Integer(offset, host, false);
    }
    // An array of integers, packed one after another, each big-endian.
    template <typename T, std::size_t N>
    void Numbers(std::uint32_t offset, T (&host)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            Integer(offset + static_cast<std::uint32_t>(i * sizeof(T)), host[i], true);
    }
    // A byte or character array copied as it stands, the same length on both sides.
    template <typename T, std::size_t N>
    requires(sizeof(T) == 1) void Bytes(std::uint32_t offset, T (&host)[N]) { Raw(offset, host, N); }
    // An IPv4 address: a u32 on the wire, a NUL-padded dotted text on the host. LastPartFirst
    // keeps the first dotted part in the word's least significant byte. Read from the text, an
    // address that is not exactly four numbers below 256 is sent as 0.
    enum class Ipv4Order : std::uint8_t { FirstPartFirst, LastPartFirst };
    template <std::size_t N>
    requires(N >= 16) void Ipv4Text(std::uint32_t offset, char (&host)[N], Ipv4Order order) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, 4, host, 16)) return;
        std::uint8_t* p = m_wire.data() + at;
        std::uint8_t parts[4] = {};
        if (m_direction == Direction::ToHost) {
            for (int i = 0; i < 4; ++i) parts[i] = order == Ipv4Order::FirstPartFirst ? p[i] : p[3 - i];
            PrintDottedQuad(parts, host);
        } else {
            ParseDottedQuad(host, parts);
            for (int i = 0; i < 4; ++i) p[i] = order == Ipv4Order::FirstPartFirst ? parts[i] : parts[3 - i];
        }
    }
    // A nested record, described by its own map with offsets counted from its start.
    template <typename H>
    void Record(std::uint32_t offset, H& host, void (*map)(FieldMap&, H&)) {
        FieldMap inner = Nested(offset);
        map(inner, host);
        m_ok = m_ok && inner.m_ok;
        m_blockAt = inner.m_blockAt;
        m_blocksFit = inner.m_blocksFit;
        m_branchesSeen = inner.m_branchesSeen;
    }
    // An array of nested records, wireStride bytes apart on the wire.
    template <typename H, std::size_t N>
    void Records(std::uint32_t offset, std::uint32_t wireStride, H (&host)[N], void (*map)(FieldMap&, H&)) {
        RecordsFirst(offset, wireStride, host, N, map);
    }
    // Only the first `count` records of the host array travel; the rest stay zero on a read.
    template <typename H, std::size_t N>
    void RecordsFirst(std::uint32_t offset, std::uint32_t wireStride, H (&host)[N], std::size_t count,
                      void (*map)(FieldMap&, H&)) {
        for (std::size_t i = 0; i < N && i < count; ++i)
            Record(offset + static_cast<std::uint32_t>(i * wireStride), host[i], map);
    }
    // A block behind the fixed record, delivered with it: `length` bytes (a member the map names
    // as a number first) at the next free place after the record and the blocks before it. On a
    // read the pointer member points at the block inside the delivered bytes, or is null for an
    // empty block or one that does not fit (which fails every later block too, and the read with
    // BlockPastEnd). Going out, the block is not written; its length travels as mapped.
    template <typename P>
    void TrailingBlock(std::uint64_t length, P*& pointer) {
        static_assert(sizeof(P) == 1, "a block is bytes");
        if (m_direction == Direction::Walk) return Report(m_wireSize, 0, &pointer, sizeof pointer, true);
        if (m_direction != Direction::ToHost) return;
        const std::uint8_t* block = NextBlock(length);
        pointer = const_cast<P*>(reinterpret_cast<const P*>(block));
    }
    // A counted list behind the fixed record: a count at countOffset and that many records, each
    // wireStride bytes and mapped by its own map, as the next block. A count beyond the host
    // array or a list past the delivered bytes leaves the records zero and fails the read with
    // BlockPastEnd, as a block that does not fit. Going out, only the count is written.
    template <typename C, typename H, std::size_t N>
    void CountedList(std::uint32_t countOffset, C& count, std::uint32_t wireStride, H (&host)[N],
                     void (*map)(FieldMap&, H&)) {
        Number(countOffset, count);
        if (m_direction == Direction::Walk) return Report(m_wireSize, 0, host, sizeof host, true);
        if (m_direction != Direction::ToHost) return;
        const auto n = static_cast<std::uint64_t>(count);
        const std::uint8_t* block =
            n > N ? NextBlock(std::numeric_limits<std::uint64_t>::max()) : NextBlock(n * wireStride);
        if (!block) return;
        for (std::uint64_t i = 0; i < n; ++i) {
            FieldMap element(
                Direction::ToHost,
                std::span<std::uint8_t>(const_cast<std::uint8_t*>(block) + i * wireStride, wireStride),
                m_hostBase);
            map(element, host[i]);
            m_ok = m_ok && element.m_ok;
        }
    }
    // False once a block or list behind the record did not fit the delivered bytes.
    bool BlocksFit() const { return m_blocksFit; }
    // The bytes delivered with the record, for the blocks behind it (on a read).
    void Deliver(std::span<const std::uint8_t> delivered, std::uint32_t recordSize) {
        m_delivered = delivered;
        m_blockAt = recordSize;
    }

    // A host number in a wire field of another width W (a byte widened to a u32, say),
    // big-endian unless asked otherwise; a read keeps the low bits that fit the host member.
    template <typename W, typename T>
    void NumberAs(std::uint32_t offset, T& host, Order order = Order::BigEndian) {
        static_assert(std::is_unsigned_v<W>, "the wire width is an unsigned type");
        W wide = static_cast<W>(host);
        // The wire bits above the host member's do not come back; hand-written bytes pin them.
        Integer(offset, wide, order == Order::BigEndian, &host, sizeof(T), sizeof(W) <= sizeof(T));
        if (m_direction == Direction::ToHost) host = static_cast<T>(wide);
    }
    // A number the device reports and the host never sends: written into the host on a read,
    // left zero on the wire on the way out.
    template <typename T>
    void NumberFromDevice(std::uint32_t offset, T& host) {
        OnRoad(Road::Get, [&] { Number(offset, host); });
    }
    // A number the device reports in hundredths of the host's unit: the host gets the device's
    // number divided by 100, the remainder dropped; nothing of it goes out.
    template <typename T>
    requires std::is_unsigned_v<T>
    void HundredthsFromDevice(std::uint32_t offset, T& host) {
        OnRoad(Road::Get, [&] {
            Number(offset, host);
            if (m_direction == Direction::ToHost) host = static_cast<T>(host / kHundred);
        });
    }
    // A one-byte code that the two sides spell differently: hostValue on the host is sent as
    // wireValue, and a received wireValue becomes hostValue; other values pass unchanged.
    void ExchangedCode(std::uint32_t offset, std::uint8_t& host, std::uint8_t hostValue,
                       std::uint8_t wireValue) {
        CodeMap(offset, host, {.toWire = Swap(hostValue, wireValue), .toHost = Swap(wireValue, hostValue)});
    }
    // One-byte flags as a bit mask over wireBytes bytes: flag i is bit (i mod 8) of byte i / 8,
    // least significant first. Any non-zero flag sets its own bit only; a read gives 0 or 1.
    template <std::size_t N>
    void FlagBits(std::uint32_t offset, std::uint8_t (&host)[N],
                  std::uint32_t wireBytes = static_cast<std::uint32_t>((N + 7) / 8)) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (wireBytes * 8 < N) m_ok = false;
        // Mask bits past the last flag do not come back; hand-written bytes pin them.
        if (!Place(at, wireBytes, host, N, wireBytes * 8 == N)) return;
        std::uint8_t* p = m_wire.data() + at;
        for (std::size_t i = 0; i < N; ++i) {
            const std::uint8_t bit = static_cast<std::uint8_t>(1u << (i % 8));
            if (m_direction == Direction::ToHost)
                host[i] = (p[i / 8] & bit) ? 1 : 0;
            else if (host[i] != 0)
                p[i / 8] = static_cast<std::uint8_t>(p[i / 8] | bit);
        }
    }
    // One wire byte the host shows twice: whole, and its bits 0-3 as four flags (0 or 1). Going
    // out only the whole byte is written; the flags are read-only copies.
    void SplitFlagByte(std::uint32_t offset, std::uint8_t& whole, std::uint8_t (&bits)[4]) {
        Number(offset, whole);
        if (m_direction == Direction::Walk) return Report(m_wireSize, 0, bits, sizeof bits, false);
        if (m_direction != Direction::ToHost) return;
        for (std::size_t i = 0; i < sizeof bits; ++i) bits[i] = (whole >> i) & 1u;
    }
    // One-byte flags that show bit by bit wire bytes another field carries whole: flag i is bit
    // (i mod 8) of byte i / 8, least significant first, read as 0 or 1. A read-only copy: going
    // out nothing is written, and the walker sees no wire range of its own.
    template <std::size_t N>
    void FlagBitsCopy(std::uint32_t offset, std::uint8_t (&host)[N]) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        constexpr std::uint32_t wireBytes = static_cast<std::uint32_t>((N + 7) / 8);
        if (m_direction == Direction::Walk) {
            Report(m_wireSize, 0, host, N, false);
            if (!zrt::RangeFits(at, wireBytes, m_wireSize)) m_ok = false;
            return;
        }
        if (m_direction != Direction::ToHost) return;
        if (!zrt::RangeFits(at, wireBytes, m_wire.size())) {
            m_ok = false;
            return;
        }
        const std::uint8_t* p = m_wire.data() + at;
        for (std::size_t i = 0; i < N; ++i) host[i] = (p[i / 8] >> (i % 8)) & 1u;
    }
    // One bit of a wire byte as a one-byte flag: a read gives 0 or 1, a non-zero flag going out
    // sets its bit only. Other such flags may share the byte, whose other bits do not come back.
    void FlagBit(std::uint32_t offset, std::uint8_t bit, std::uint8_t& host) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (bit > 7) m_ok = false;
        if (m_direction == Direction::Walk) {
            Report(at, 1, &host, 1, false, true);
            if (!zrt::RangeFits(at, 1, m_wireSize)) m_ok = false;
            return;
        }
        if (!m_ok || !Place(at, 1, &host, 1)) return;
        std::uint8_t* p = m_wire.data() + at;
        const auto mask = static_cast<std::uint8_t>(1u << bit);
        if (m_direction == Direction::ToHost)
            host = (*p & mask) ? 1 : 0;
        else if (host != 0)
            *p = static_cast<std::uint8_t>(*p | mask);
    }
    // `count` numbers kept in the host's byte order in a byte array from hostOffset, sent as a
    // bit mask of (limit + 7) / 8 bytes: each value v in 1..limit sets bit (v - 1) mod 8 of byte
    // (v - 1) / 8; other values set nothing. Going out only: a read leaves the numbers alone.
    template <typename T, std::size_t N>
    requires std::is_unsigned_v<T>
    void ValueBits(std::uint32_t offset, std::uint8_t (&host)[N], std::size_t hostOffset, std::size_t count,
                   std::uint32_t limit) {
        if (count > N / sizeof(T) || !HostFits(hostOffset, count * sizeof(T), N)) return;
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        const std::uint32_t wireBytes = (limit + 7) / 8;
        if (!Place(at, wireBytes, host + hostOffset, count * sizeof(T), false)) return;
        if (m_direction != Direction::ToWire) return;
        std::uint8_t* p = m_wire.data() + at;
        for (std::size_t i = 0; i < count; ++i) {
            T v;
            std::memcpy(&v, host + hostOffset + i * sizeof(T), sizeof v);
            if (v >= 1 && v <= limit)
                p[(v - 1) / 8] = static_cast<std::uint8_t>(p[(v - 1) / 8] | 1u << ((v - 1) % 8));
        }
    }
    // `count` bytes of a byte array from hostOffset, copied up to the first that equals end; the
    // rest of the wire field holds end. Going out only: a read leaves the bytes alone.
    template <std::size_t N>
    void BytesUntil(std::uint32_t offset, std::uint8_t (&host)[N], std::size_t hostOffset,
                    std::uint32_t count, std::uint8_t end) {
        if (!HostFits(hostOffset, count, N)) return;
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, count, host + hostOffset, count, false)) return;
        if (m_direction != Direction::ToWire) return;
        std::uint8_t* p = m_wire.data() + at;
        std::uint32_t i = 0;
        for (; i < count && host[hostOffset + i] != end; ++i) p[i] = host[hostOffset + i];
        std::memset(p + i, end, count - i);
    }
    // Up to 32 one-byte flags as a big-endian u32 word: flag i is bit i. Any non-zero flag sets
    // its own bit only; a read gives 0 or 1.
    template <std::size_t N>
    requires(N <= 32) void FlagWord(std::uint32_t offset, std::uint8_t (&host)[N]) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < N; ++i)
            if (host[i] != 0) word |= 1u << i;
        Integer(offset, word, true, host, N, N == 32);
        if (m_direction != Direction::ToHost) return;
        for (std::size_t i = 0; i < N; ++i) host[i] = (word >> i) & 1u;
    }
    // A fraction carried as big-endian thousandths in a u16 or u32: x 1000 half rounded up on
    // the fourth decimal going out, x 0.001 coming in.
    void Thousandths16(std::uint32_t offset, float& host) { Thousandths(offset, host, 2); }
    void Thousandths32(std::uint32_t offset, float& host) { Thousandths(offset, host, 4); }

    // Fields that the host keeps in the raw bytes of a union, whose members the record's type
    // selects: a number in the host's own byte order at hostOffset (big-endian on the wire), a
    // fraction kept as a float there (thousandths in a u16 or u32 on the wire), or bytes copied
    // as they stand. A place past the array fails the map.
    template <typename T, std::size_t N>
    void NumberInBytes(std::uint32_t offset, std::uint8_t (&host)[N], std::size_t hostOffset) {
        if (!HostFits(hostOffset, sizeof(T), N)) return;
        std::uint8_t* at = host + hostOffset;
        T value;
        std::memcpy(&value, at, sizeof value);
        Integer(offset, value, true, at, sizeof value);
        if (m_direction == Direction::ToHost) std::memcpy(at, &value, sizeof value);
    }
    template <std::size_t N>
    void ThousandthsInBytes(std::uint32_t offset, std::uint8_t (&host)[N], std::size_t hostOffset,
                            std::uint32_t width) {
        if (!HostFits(hostOffset, sizeof(float), N)) return;
        std::uint8_t* at = host + hostOffset;
        float value;
        std::memcpy(&value, at, sizeof value);
        Thousandths(offset, value, width, at);
        if (m_direction == Direction::ToHost) std::memcpy(at, &value, sizeof value);
    }
    template <std::size_t N>
    void BytesInBytes(std::uint32_t offset, std::uint8_t (&host)[N], std::size_t hostOffset,
                      std::uint32_t size) {
        if (HostFits(hostOffset, size, N)) Raw(offset, host + hostOffset, size);
    }

    // A field that two one-way functions turn around: wireSize device bytes against one host
    // member. toWire(bytes, host) writes the device bytes, toHost(bytes, host) reads them; each
    // is a function or a lambda returning false for a value that cannot travel, which fails the
    // map. The walker sees the field whole.
    template <typename H, typename ToWire, typename ToHost>
    void TwoWay(std::uint32_t offset, std::uint32_t wireSize, H& host, ToWire&& toWire, ToHost&& toHost) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, wireSize, &host, sizeof(H))) return;
        const std::span<std::uint8_t> bytes(m_wire.data() + at, wireSize);
        const bool ok = m_direction == Direction::ToWire ? toWire(bytes, static_cast<const H&>(host))
                                                         : toHost(std::span<const std::uint8_t>(bytes), host);
        if (!ok) m_ok = false;
    }
    // A record inside this one that a mapping of its own describes: written and read as
    // MapToWire and MapToHost do it, its length word and size word included; a refusal fails
    // this map. Walked as one field.
    template <typename H>
    void MappedRecord(std::uint32_t offset, H& host, const FieldMapping<H>& mapping);
    // A field that only goes out (an encoding the device never sends back), written by a function
    // of its host member over its wireSize bytes; false from it fails the map. A read leaves the
    // member as it is.
    template <typename H, typename Write>
    void WrittenBy(std::uint32_t offset, std::uint32_t wireSize, const H& host, Write&& write) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, wireSize, &host, sizeof(H), false)) return;
        if (m_direction == Direction::ToWire && !write(m_wire.subspan(at, wireSize), host)) m_ok = false;
    }
    // The first `count` bytes of a longer byte array, the rest of which the wire does not carry.
    template <typename T, std::size_t N>
    requires(sizeof(T) == 1) void BytesFirst(std::uint32_t offset, T (&host)[N], std::uint32_t count) {
        if (count > N) m_ok = false;
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, count, host, count) || count > N) return;
        if (m_direction == Direction::ToHost)
            std::memcpy(host, m_wire.data() + at, count);
        else
            std::memcpy(m_wire.data() + at, host, count);
    }

    // Numbers of the newer records, computed in double with the range checked before each cast.
    // A fraction as big-endian signed millionths: x 1000000 truncated toward zero going out,
    // / 1000000 coming in. A value outside the i32 range (or NaN) fails the map.
    void Millionths(std::uint32_t offset, float& host);
    // A temperature the device reports as a big-endian u32 holding (T + 100) x 10: T is the
    // word / 10 - 100. Going out the field stays zero.
    void Temperature(std::uint32_t offset, float& host);

    // ---- Addresses, texts, codes, flag words, scrambled bytes, parts of arrays, unions,
    // ---- constants and fields of one road.

    // An IPv6 address: its 16 bytes on the wire, its text on the host (read within the field).
    // An empty text or one that does not parse is sent as 16 zero bytes.
    template <std::size_t N>
    requires(N >= 46) void Ipv6Text(std::uint32_t offset, char (&host)[N]) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, 16, host, N)) return;
        Ipv6(m_wire.data() + at, host, N);
    }
    // An address pair: the IPv4 word, then the 16 bytes of the IPv6 address (20 bytes); the host
    // record holds the two texts sIpV4 and sIpV6.
    template <typename A>
    void AddressPair(std::uint32_t offset, A& host, Ipv4Order order) {
        Ipv4Text(offset, host.sIpV4, order);
        Ipv6Text(offset + 4, host.sIpV6);
    }
    // A text field: at most the shorter of the two fields is copied, up to its first zero; the
    // rest of the target is zero.
    template <std::size_t N>
    void Text(std::uint32_t offset, std::uint32_t wireSize, char (&host)[N]) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, wireSize, host, N, wireSize <= N)) return;
        std::uint8_t* p = m_wire.data() + at;
        if (m_direction == Direction::ToHost)
            CopyText(reinterpret_cast<std::uint8_t*>(host), N, p, wireSize);
        else
            CopyText(p, wireSize, reinterpret_cast<const std::uint8_t*>(host), N);
    }

    // The codes a field is spelt by on each side: `count` exchanged values, and what every other
    // value becomes (or, without `other`, it passes unchanged).
    struct CodeWay {
        std::uint8_t count = 0;
        std::uint32_t from[4] = {};
        std::uint32_t to[4] = {};
        bool otherwise = false;
        std::uint32_t other = 0;
        constexpr std::uint32_t Apply(std::uint32_t v) const {
            for (std::uint8_t i = 0; i < count; ++i)
                if (v == from[i]) return to[i];
            return otherwise ? other : v;
        }
    };
    // from becomes to; other values pass, or all become `other`.
    static constexpr CodeWay Swap(std::uint32_t from, std::uint32_t to) {
        CodeWay w;
        w.count = 1;
        w.from[0] = from;
        w.to[0] = to;
        return w;
    }
    static constexpr CodeWay Swap(std::uint32_t from, std::uint32_t to, std::uint32_t other) {
        CodeWay w = Swap(from, to);
        w.otherwise = true;
        w.other = other;
        return w;
    }
    // Both ways of a code, over the bits of `bits`; the other bits are carried as they stand.
    struct CodeTable {
        CodeWay toWire;
        CodeWay toHost;
        std::uint32_t bits = 0xFFFFFFFFu;
    };
    // An unsigned number of up to 32 bits, big-endian, whose codes the table exchanges.
    template <typename T>
    requires(std::is_unsigned_v<T> && sizeof(T) <= 4) void CodeMap(std::uint32_t offset, T& host,
                                                                   const CodeTable& table) {
        const auto way = [&table](const CodeWay& w, T v) {
            const std::uint32_t kept = v & ~table.bits;
            return static_cast<T>(kept | (w.Apply(v & table.bits) & table.bits));
        };
        T v = m_direction == Direction::ToWire ? way(table.toWire, host) : host;
        Integer(offset, v, true, &host, sizeof(T), false);
        if (m_direction == Direction::ToHost) host = way(table.toHost, v);
    }

    // `count` flags from bit `first` of a big-endian u32 that other flags may share: flag i is
    // bit first + i. Any non-zero flag sets its own bit only; a read gives 0 or 1. Host flags are
    // bytes or u32 words.
    template <typename T, std::size_t N>
    requires(sizeof(T) == 1 || sizeof(T) == 4) void WordFlags(std::uint32_t offset, T (&host)[N],
                                                              std::uint32_t first, std::uint32_t count) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (count > N || first + count > 32) m_ok = false;
        if (m_direction == Direction::Walk) {
            Report(at, 4, host, count * sizeof(T), first == 0 && count == 32, true);
            if (!zrt::RangeFits(at, 4, m_wireSize)) m_ok = false;
            return;
        }
        if (!m_ok || !Place(at, 4, host, N)) return;
        std::uint8_t* p = m_wire.data() + at;
        std::uint32_t word = zrt::LoadU32Be(p);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t bit = 1u << (first + i);
            if (m_direction == Direction::ToHost)
                host[i] = (word & bit) ? 1 : 0;
            else if (host[i] != 0)
                word |= bit;
        }
        if (m_direction == Direction::ToWire) zrt::StoreU32Be(p, word);
    }

    // Bytes that travel scrambled: copied, then the scrambler runs over the copy, on either road.
    using Scrambler = std::uint8_t* (*)(std::uint8_t* bytes, std::uint32_t length);
    template <typename T, std::size_t N>
    requires(sizeof(T) == 1) void Scrambled(std::uint32_t offset, T (&host)[N], Scrambler scramble) {
        Raw(offset, host, N);
        if (m_direction == Direction::ToHost)
            scramble(reinterpret_cast<std::uint8_t*>(host), N);
        else if (m_direction == Direction::ToWire &&
                 zrt::RangeFits(std::uint64_t{m_base} + offset, N, m_wire.size()))
            scramble(m_wire.data() + m_base + offset, N);
    }

    // The first `count` elements of a longer host array; the rest are not carried.
    template <typename T, std::size_t N>
    requires(sizeof(T) == 1) void BytesPart(std::uint32_t offset, T (&host)[N], std::uint32_t count) {
        BytesFirst(offset, host, count);
    }
    template <typename T, std::size_t N>
    void NumbersPart(std::uint32_t offset, T (&host)[N], std::uint32_t count,
                     Order order = Order::BigEndian) {
        if (count > N) m_ok = false;
        for (std::size_t i = 0; i < N && i < count; ++i)
            Integer(offset + static_cast<std::uint32_t>(i * sizeof(T)), host[i], order == Order::BigEndian);
    }

    // A union: the selector (taken from the host going out, from the wire coming in) picks the
    // branch that maps the rest; a selector no branch names maps nothing more. The walker walks
    // every branch, one pass each.
    template <typename H>
    struct Branch {
        std::uint32_t selector;
        void (*map)(FieldMap&, H&);
    };
    template <typename S, typename H, std::size_t B>
    void Union(std::uint32_t offset, S& selector, H& host, const Branch<H> (&branches)[B]) {
        static_assert(B > 0 && B < 255, "a union has branches");
        if (m_direction == Direction::Walk) {
            const std::size_t pass = m_branchPass < B ? m_branchPass : B - 1;
            if (B > m_branchesSeen) m_branchesSeen = B;
            m_selects = branches[pass].selector;
            Number(offset, selector);
            m_selects = -1;
            const std::uint8_t outer = m_branch;
            m_branch = static_cast<std::uint8_t>(pass + 1);
            branches[pass].map(*this, host);
            m_branch = outer;
            return;
        }
        Number(offset, selector);
        for (const Branch<H>& b : branches)
            if (static_cast<std::uint64_t>(selector) == b.selector) return b.map(*this, host);
    }
    // The union branch the walker walks in this pass, and how many passes the map needs.
    void WalkBranch(std::size_t pass) { m_branchPass = pass; }
    std::size_t BranchesSeen() const { return m_branchesSeen; }

    // A marker: the host member receives value on a read; nothing of it goes out.
    template <typename T, typename V>
    void ConstantOnHost(T& host, V value) {
        if (m_direction == Direction::Walk) return Report(m_wireSize, 0, &host, sizeof(T), false);
        if (m_direction == Direction::ToHost) host = static_cast<T>(value);
    }
    // A marker: the wire field receives value going out; nothing of it is read.
    template <typename T>
    void ConstantOnWire(std::uint32_t offset, T value, Order order = Order::BigEndian) {
        if (m_direction == Direction::ToHost) return;
        Integer(offset, value, order == Order::BigEndian, &value, 0, false);
    }

    // The own length word of a nested record: size goes out; on a read the word must hold size
    // (else the read fails) and the host member receives it.
    template <typename T>
    void SizeWord(std::uint32_t offset, T& host, std::uint32_t size) {
        auto value = static_cast<T>(size);
        m_selects = size;
        Integer(offset, value, true, &host, sizeof(T));
        m_selects = -1;
        if (m_direction != Direction::ToHost) return;
        Require(value == size);
        host = value;
    }

    // Fields served on one road only: on the other the target keeps its zero.
    enum class Road : std::uint8_t { Get, Set };
    template <typename Fields>
    void OnRoad(Road road, Fields&& fields) {
        if (m_direction == Direction::ToHost && road != Road::Get) return;
        if (m_direction == Direction::ToWire && road != Road::Set) return;
        ++m_oneWay;
        fields();
        --m_oneWay;
    }

    // Fields whose values do not all come back by design (flag bytes read only as set or not):
    // walked for bounds and overlap, left out of set-then-get.
    template <typename Fields>
    void NotRoundTrip(Fields&& fields) {
        ++m_oneWay;
        fields();
        --m_oneWay;
    }

private:
    template <typename T>
    struct UnsignedOf {
        using type = std::make_unsigned_t<T>;
    };
    template <typename T>
    requires std::is_enum_v<T>
    struct UnsignedOf<T> {
        using type = std::make_unsigned_t<std::underlying_type_t<T>>;
    };

    FieldMap Nested(std::uint32_t offset) const {
        FieldMap inner = *this;
        inner.m_base = m_base + offset;
        return inner;
    }

    void Report(std::uint64_t at, std::uint32_t size, const void* host, std::size_t hostSize, bool roundTrip,
                bool sharedWord = false) {
        const auto hostAt = hostSize ? static_cast<const std::uint8_t*>(host) - m_hostBase : 0;
        if (m_sink)
            m_sink(m_context, {static_cast<std::uint32_t>(at), size, static_cast<std::size_t>(hostAt),
                               hostSize, roundTrip && m_oneWay == 0, sharedWord, m_branch, m_selects});
    }

    void Ipv6(std::uint8_t* wire, char* host, std::size_t hostSize);
    static void CopyText(std::uint8_t* to, std::size_t toSize, const std::uint8_t* from,
                         std::size_t fromSize);

    // The next block behind the record, or null for an empty one or one past the delivered bytes.
    const std::uint8_t* NextBlock(std::uint64_t length) {
        if (length == 0) return nullptr;
        if (!m_blocksFit || !zrt::RangeFits(m_blockAt, length, m_delivered.size())) {
            m_blocksFit = false;
            m_blockAt = m_delivered.size();
            return nullptr;
        }
        const std::uint8_t* block = m_delivered.data() + m_blockAt;
        m_blockAt += length;
        return block;
    }

    // True when the field lies inside the record; in Walk direction it is reported first.
    bool Place(std::uint64_t at, std::uint32_t size, const void* host, std::size_t hostSize,
               bool roundTrip = true) {
        if (m_direction == Direction::Walk) {
            Report(at, size, host, hostSize, roundTrip);
            if (!zrt::RangeFits(at, size, m_wireSize)) m_ok = false;
            return false;
        }
        if (!zrt::RangeFits(at, size, m_wire.size())) {
            m_ok = false;
            return false;
        }
        return true;
    }

    // hostAt names the host bytes for the walker when host is a stand-in for them.
    void Thousandths(std::uint32_t offset, float& host, std::uint32_t width, const void* hostAt = nullptr);

    bool HostFits(std::size_t hostOffset, std::size_t size, std::size_t arraySize) {
        if (hostOffset <= arraySize && size <= arraySize - hostOffset) return true;
        m_ok = false;
        return false;
    }

    // host and hostSize name the host member for the walker when value is a stand-in for it.
    template <typename T>
    void Integer(std::uint32_t offset, T& value, bool bigEndian, const void* host = nullptr,
                 std::size_t hostSize = 0, bool roundTrip = true) {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "Number maps integers");
        using U = typename UnsignedOf<T>::type;
        constexpr std::uint32_t width = sizeof(T);
        static_assert(width == 1 || width == 2 || width == 4 || width == 8, "unsupported width");
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!host) {
            host = &value;
            hostSize = sizeof(T);
        }
        if (!Place(at, width, host, hostSize, roundTrip)) return;
        T& host_ = value;
        std::uint8_t* p = m_wire.data() + at;
        if (m_direction == Direction::ToHost) {
            std::uint64_t v = 0;
            for (std::uint32_t i = 0; i < width; ++i) {
                const std::uint32_t shift = 8 * (bigEndian ? width - 1 - i : i);
                v |= std::uint64_t{p[i]} << shift;
            }
            host_ = static_cast<T>(static_cast<U>(v));
        } else {
            const auto v = static_cast<std::uint64_t>(static_cast<U>(host_));
            for (std::uint32_t i = 0; i < width; ++i) {
                const std::uint32_t shift = 8 * (bigEndian ? width - 1 - i : i);
                p[i] = static_cast<std::uint8_t>(v >> shift);
            }
        }
    }

    void Raw(std::uint32_t offset, void* host, std::size_t size) {
        const std::uint64_t at = std::uint64_t{m_base} + offset;
        if (!Place(at, static_cast<std::uint32_t>(size), host, size)) return;
        if (m_direction == Direction::ToHost)
            std::memcpy(host, m_wire.data() + at, size);
        else
            std::memcpy(m_wire.data() + at, host, size);
    }

    Direction m_direction;
    std::span<std::uint8_t> m_wire;
    std::uint32_t m_wireSize = 0;
    std::uint32_t m_base = 0;
    const std::uint8_t* m_hostBase;
    FieldSink m_sink = nullptr;
    void* m_context = nullptr;
    bool m_ok = true;
    std::span<const std::uint8_t> m_delivered;
    std::uint64_t m_blockAt = 0;
    bool m_blocksFit = true;
    int m_oneWay = 0;
    std::uint8_t m_branch = 0;
    std::int64_t m_selects = -1;
    std::size_t m_branchPass = 0;
    std::size_t m_branchesSeen = 0;
};

// How the wire record opens. kLengthWord: a big-endian u32 holding its own size. kVersionHead:
// a big-endian u16 size, a version byte (0 going out) and a length-extension byte. Either way
// the host structure opens with dwSize, which must hold sizeof(Host) going out and is set to it
// coming in.
enum FieldMapLength : std::uint8_t { kNoLengthWord = 0, kLengthWord = 1, kVersionHead = 2 };

// What a size is asked to be: exactly the record's size, at least it, anything, or anything
// but zero; or, for a versioned head, exactly at version 0 and any size at another, or exactly
// at version 1 (its u16 alone) and any size at another, a head that goes out at version 1. The
// wire's length word is checked on a read by `check`, the host's dwSize going out by `hostCheck`.
enum FieldMapCheck : std::uint8_t {
    kExactSize = 0,
    kAtLeastSize = 1,
    kAnySize = 2,
    kNonZeroSize = 3,
    kExactAtVersionZero = 4,
    kExactAtVersionOne = 5,
    // A versioned head read as its u16 size alone (bytes 2 and 3 are not looked at): exactly
    // the record's size, or anything but zero.
    kExactU16Size = 6,
    kNonZeroU16Size = 7,
};

// What a conversion zeroes first: the whole target, or nothing (only the fields written change).
enum FieldMapZero : std::uint8_t { kZeroTarget = 0, kZeroNothing = 1 };

template <typename Host>
struct FieldMapping {
    const char* name;
    std::uint32_t wireSize;
    FieldMapLength length;
    void (*map)(FieldMap&, Host&);
    FieldMapCheck check = kExactSize;
    // A value rule applied to the host before it goes out (clamping to a range, say): on a copy
    // by MapToWire, on the host itself by MapToWireApplyingRule.
    void (*beforeWire)(Host&) = nullptr;
    FieldMapCheck hostCheck = kExactSize;
    FieldMapZero zero = kZeroTarget;
};

enum class FieldMapResult {
    Ok,
    HostSizeWrong,    // the caller's dwSize is not the structure's size
    WireTooSmall,     // fewer bytes than the wire record
    WireLengthWrong,  // the record's own length word disagrees with its size
    MapOutOfRange,    // the description reaches past the record (caught by the walker test)
    BlockPastEnd,     // a block behind the record reaches past the delivered bytes
};

namespace fieldmap_detail {
template <typename Host>
constexpr bool kHasSize = requires(Host& h) {
    h.dwSize;
};
constexpr std::uint32_t kVersionHeadSize = 4;
constexpr std::uint32_t kVersionHeadUnit = 65535;
constexpr std::uint8_t kVersionOne = 1;

constexpr bool SizeFits(FieldMapCheck check, std::uint64_t found, std::uint32_t size) {
    switch (check) {
    case kAtLeastSize:
        return found >= size;
    case kAnySize:
        return true;
    case kNonZeroSize:
        return found != 0;
    default:
        return found == size;
    }
}

inline bool WireLengthFits(FieldMapLength length, FieldMapCheck check, std::uint32_t wireSize,
                           std::span<const std::uint8_t> wire) {
    if (check == kExactAtVersionOne)
        return length != kVersionHead || wire[2] != kVersionOne || zrt::LoadU16Be(wire.data()) == wireSize;
    std::uint64_t found = 0;
    if (length == kLengthWord)
        found = zrt::LoadU32Be(wire.data());
    else if (length == kVersionHead)
        // The length extension at byte 3 counts 65535 bytes.
        found = zrt::LoadU16Be(wire.data()) + std::uint64_t{kVersionHeadUnit} * wire[3];
    else
        return true;
    if (check == kExactU16Size) return length == kVersionHead && zrt::LoadU16Be(wire.data()) == wireSize;
    if (check == kNonZeroU16Size) return length == kVersionHead && zrt::LoadU16Be(wire.data()) != 0;
    if (check == kExactAtVersionZero) return (length == kVersionHead && wire[2] != 0) || found == wireSize;
    return SizeFits(check, found, wireSize);
}
}  // namespace fieldmap_detail

namespace fieldmap_detail {
template <typename Host>
FieldMapResult WriteWire(const FieldMapping<Host>& mapping, Host& host, std::span<std::uint8_t> wire) {
    if (mapping.zero == kZeroTarget) std::memset(wire.data(), 0, wire.size());
    FieldMap map(FieldMap::Direction::ToWire, wire, &host);
    mapping.map(map, host);
    if (!map.Ok()) return FieldMapResult::MapOutOfRange;
    if (mapping.length == kLengthWord) zrt::StoreU32Be(wire.data(), mapping.wireSize);
    if (mapping.length == kVersionHead)
        zrt::StoreU16Be(wire.data(), static_cast<std::uint16_t>(mapping.wireSize));
    if (mapping.length == kVersionHead && mapping.check == kExactAtVersionOne) wire[2] = kVersionOne;
    return FieldMapResult::Ok;
}

template <typename Host>
FieldMapResult CheckBeforeWire(const FieldMapping<Host>& mapping, const Host& host,
                               std::span<std::uint8_t> wire) {
    if (wire.size() < mapping.wireSize) return FieldMapResult::WireTooSmall;
    if (mapping.length != kNoLengthWord) {
        if constexpr (kHasSize<Host>) {
            if (!SizeFits(mapping.hostCheck, host.dwSize, sizeof(Host))) return FieldMapResult::HostSizeWrong;
        }
    }
    return FieldMapResult::Ok;
}
}  // namespace fieldmap_detail

// Fills wire[0, wireSize) from host; bytes no field names are zero. The caller's structure is
// not changed: a value rule runs on a copy.
template <typename Host>
FieldMapResult MapToWire(const FieldMapping<Host>& mapping, const Host& host, std::span<std::uint8_t> wire) {
    if (const FieldMapResult r = fieldmap_detail::CheckBeforeWire(mapping, host, wire);
        r != FieldMapResult::Ok)
        return r;
    wire = wire.first(mapping.wireSize);
    if (mapping.beforeWire) {
        auto copy = std::make_unique<Host>(host);
        mapping.beforeWire(*copy);
        return fieldmap_detail::WriteWire(mapping, *copy, wire);
    }
    // Going out, the map only reads the host; the one description serves both directions.
    return fieldmap_detail::WriteWire(mapping, const_cast<Host&>(host), wire);
}

// The same, with the value rule applied to host itself, so that the caller sees what was sent.
// The host is changed only when the checks of sizes pass.
template <typename Host>
FieldMapResult MapToWireApplyingRule(const FieldMapping<Host>& mapping, Host& host,
                                     std::span<std::uint8_t> wire) {
    if (const FieldMapResult r = fieldmap_detail::CheckBeforeWire(mapping, host, wire);
        r != FieldMapResult::Ok)
        return r;
    if (mapping.beforeWire) mapping.beforeWire(host);
    return fieldmap_detail::WriteWire(mapping, host, wire.first(mapping.wireSize));
}

// Fills host from wire; members no field names are zero (unless the mapping zeroes nothing),
// dwSize is sizeof(Host). wire is every
// byte delivered with the record: blocks behind the fixed record are found there.
template <typename Host>
FieldMapResult MapToHost(const FieldMapping<Host>& mapping, std::span<const std::uint8_t> wire, Host& host) {
    if (wire.size() < mapping.wireSize) return FieldMapResult::WireTooSmall;
    if (!fieldmap_detail::WireLengthFits(mapping.length, mapping.check, mapping.wireSize, wire))
        return FieldMapResult::WireLengthWrong;
    static_assert(std::is_trivially_copyable_v<Host>, "host structures are plain records");
    if (mapping.zero == kZeroTarget) std::memset(static_cast<void*>(&host), 0, sizeof(Host));
    // The ToHost direction never writes the wire span.
    std::span<std::uint8_t> source(const_cast<std::uint8_t*>(wire.data()), mapping.wireSize);
    FieldMap map(FieldMap::Direction::ToHost, source, &host);
    map.Deliver(wire, mapping.wireSize);
    mapping.map(map, host);
    if constexpr (fieldmap_detail::kHasSize<Host>) {
        if (mapping.length != kNoLengthWord) host.dwSize = sizeof(Host);
    }
    if (!map.Ok()) return FieldMapResult::MapOutOfRange;
    return map.BlocksFit() ? FieldMapResult::Ok : FieldMapResult::BlockPastEnd;
}

template <typename H>
void FieldMap::MappedRecord(std::uint32_t offset, H& host, const FieldMapping<H>& mapping) {
    const std::uint64_t at = std::uint64_t{m_base} + offset;
    if (!Place(at, mapping.wireSize, &host, sizeof(H))) return;
    const std::span<std::uint8_t> wire = m_wire.subspan(at, mapping.wireSize);
    const FieldMapResult result = m_direction == Direction::ToWire
                                      ? MapToWire(mapping, host, wire)
                                      : MapToHost(mapping, std::span<const std::uint8_t>(wire), host);
    if (result != FieldMapResult::Ok) m_ok = false;
}
