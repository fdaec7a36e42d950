// Bounded reading and writing of byte buffers.
//
// Everything that comes from a socket or a file is read through CZrtByteReader, which cannot pass
// the end of its span: a read that does not fit fails, yields zero and marks the reader failed,
// and every later read fails too. A parser therefore reads a run of fields and checks Ok() once.
// CZrtByteWriter is the same over an output span. Offsets and lengths are summed in 64 bits, so a
// length taken from the wire can never wrap a bound. Header-only; used by every library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zrt {

using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

// True when [offset, offset + length) lies within size bytes; no sum can wrap.
constexpr bool RangeFits(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

// Fixed-position loads and stores; the caller has checked the range with RangeFits.
constexpr std::uint16_t LoadU16Be(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
constexpr std::uint16_t LoadU16Le(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[1] << 8) | p[0]);
}
constexpr std::uint32_t LoadU32Be(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}
constexpr std::uint32_t LoadU32Le(const std::uint8_t* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           std::uint32_t{p[0]};
}
constexpr std::uint64_t LoadU64Be(const std::uint8_t* p) {
    return (std::uint64_t{LoadU32Be(p)} << 32) | LoadU32Be(p + 4);
}
constexpr std::uint64_t LoadU64Le(const std::uint8_t* p) {
    return (std::uint64_t{LoadU32Le(p + 4)} << 32) | LoadU32Le(p);
}
constexpr void StoreU16Be(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}
constexpr void StoreU16Le(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
constexpr void StoreU32Be(std::uint8_t* p, std::uint32_t v) {
    StoreU16Be(p, static_cast<std::uint16_t>(v >> 16));
    StoreU16Be(p + 2, static_cast<std::uint16_t>(v));
}
constexpr void StoreU32Le(std::uint8_t* p, std::uint32_t v) {
    StoreU16Le(p, static_cast<std::uint16_t>(v));
    StoreU16Le(p + 2, static_cast<std::uint16_t>(v >> 16));
}
constexpr void StoreU64Be(std::uint8_t* p, std::uint64_t v) {
    StoreU32Be(p, static_cast<std::uint32_t>(v >> 32));
    StoreU32Be(p + 4, static_cast<std::uint32_t>(v));
}
constexpr void StoreU64Le(std::uint8_t* p, std::uint64_t v) {
    StoreU32Le(p, static_cast<std::uint32_t>(v));
    StoreU32Le(p + 4, static_cast<std::uint32_t>(v >> 32));
}

// Reads fields in order from a span it never passes.
class CZrtByteReader {
public:
    constexpr CZrtByteReader() = default;
    constexpr explicit CZrtByteReader(ByteSpan data) : m_data(data) {}
    constexpr CZrtByteReader(const void* data, std::size_t size)
        : m_data(static_cast<const std::uint8_t*>(data), data ? size : 0) {}

    constexpr bool Ok() const { return m_ok; }
    constexpr std::size_t Offset() const { return m_offset; }
    constexpr std::size_t Size() const { return m_data.size(); }
    constexpr std::size_t Remaining() const { return m_data.size() - m_offset; }
    // What is left, without consuming it.
    constexpr ByteSpan Rest() const { return m_data.subspan(m_offset); }

    constexpr bool U8(std::uint8_t& v) {
        return Load(v, 1, [](const std::uint8_t* p) { return *p; });
    }
    constexpr bool U16Be(std::uint16_t& v) { return Load(v, 2, LoadU16Be); }
    constexpr bool U16Le(std::uint16_t& v) { return Load(v, 2, LoadU16Le); }
    constexpr bool U32Be(std::uint32_t& v) { return Load(v, 4, LoadU32Be); }
    constexpr bool U32Le(std::uint32_t& v) { return Load(v, 4, LoadU32Le); }
    constexpr bool U64Be(std::uint64_t& v) { return Load(v, 8, LoadU64Be); }
    constexpr bool U64Le(std::uint64_t& v) { return Load(v, 8, LoadU64Le); }

    // Copies out.size() bytes; on failure out is zeroed.
    constexpr bool Bytes(MutableByteSpan out) {
        ByteSpan view;
        if (!Take(out.size(), view)) {
            for (auto& b : out) b = 0;
            return false;
        }
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = view[i];
        return true;
    }
    // A view of the next length bytes, without copying; empty on failure.
    constexpr bool Take(std::uint64_t length, ByteSpan& view) {
        view = {};
        if (!Fits(length)) return false;
        view = m_data.subspan(m_offset, static_cast<std::size_t>(length));
        m_offset += static_cast<std::size_t>(length);
        return true;
    }
    constexpr bool Skip(std::uint64_t length) {
        if (!Fits(length)) return false;
        m_offset += static_cast<std::size_t>(length);
        return true;
    }
    // Moves to an absolute offset within the span.
    constexpr bool Seek(std::uint64_t offset) {
        if (!m_ok || offset > m_data.size()) return Fail();
        m_offset = static_cast<std::size_t>(offset);
        return true;
    }

private:
    constexpr bool Fits(std::uint64_t length) {
        if (m_ok && RangeFits(m_offset, length, m_data.size())) return true;
        return Fail();
    }
    constexpr bool Fail() {
        m_ok = false;
        return false;
    }
    template <typename T, typename F>
    constexpr bool Load(T& v, std::size_t width, F load) {
        v = 0;
        if (!Fits(width)) return false;
        v = static_cast<T>(load(m_data.data() + m_offset));
        m_offset += width;
        return true;
    }

    ByteSpan m_data;
    std::size_t m_offset = 0;
    bool m_ok = true;
};

// Writes fields in order into a span it never passes. A write that does not fit writes nothing
// and marks the writer failed; later writes fail too.
class CZrtByteWriter {
public:
    constexpr explicit CZrtByteWriter(MutableByteSpan out) : m_out(out) {}
    constexpr CZrtByteWriter(void* out, std::size_t size)
        : m_out(static_cast<std::uint8_t*>(out), out ? size : 0) {}

    constexpr bool Ok() const { return m_ok; }
    // Bytes written so far.
    constexpr std::size_t Offset() const { return m_offset; }
    constexpr std::size_t Remaining() const { return m_out.size() - m_offset; }
    constexpr ByteSpan Written() const { return ByteSpan(m_out.data(), m_offset); }

    constexpr bool U8(std::uint8_t v) {
        return Store(1, [v](std::uint8_t* p) { *p = v; });
    }
    constexpr bool U16Be(std::uint16_t v) {
        return Store(2, [v](std::uint8_t* p) { StoreU16Be(p, v); });
    }
    constexpr bool U16Le(std::uint16_t v) {
        return Store(2, [v](std::uint8_t* p) { StoreU16Le(p, v); });
    }
    constexpr bool U32Be(std::uint32_t v) {
        return Store(4, [v](std::uint8_t* p) { StoreU32Be(p, v); });
    }
    constexpr bool U32Le(std::uint32_t v) {
        return Store(4, [v](std::uint8_t* p) { StoreU32Le(p, v); });
    }
    constexpr bool U64Be(std::uint64_t v) {
        return Store(8, [v](std::uint8_t* p) { StoreU64Be(p, v); });
    }
    constexpr bool U64Le(std::uint64_t v) {
        return Store(8, [v](std::uint8_t* p) { StoreU64Le(p, v); });
    }
    constexpr bool Bytes(ByteSpan data) {
        return Store(data.size(), [data](std::uint8_t* p) {
            for (std::size_t i = 0; i < data.size(); ++i) p[i] = data[i];
        });
    }
    constexpr bool Zeros(std::uint64_t length) {
        return Store(length, [length](std::uint8_t* p) {
            for (std::uint64_t i = 0; i < length; ++i) p[i] = 0;
        });
    }
    // Rewrites a big-endian word already written, such as a length that is known only at the end.
    constexpr bool PatchU32Be(std::size_t offset, std::uint32_t v) {
        if (!m_ok || !RangeFits(offset, 4, m_offset)) return Fail();
        StoreU32Be(m_out.data() + offset, v);
        return true;
    }

private:
    constexpr bool Fail() {
        m_ok = false;
        return false;
    }
    template <typename F>
    constexpr bool Store(std::uint64_t width, F store) {
        if (!m_ok || !RangeFits(m_offset, width, m_out.size())) return Fail();
        store(m_out.data() + m_offset);
        m_offset += static_cast<std::size_t>(width);
        return true;
    }

    MutableByteSpan m_out;
    std::size_t m_offset = 0;
    bool m_ok = true;
};

}  // namespace zrt
