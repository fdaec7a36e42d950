// The text of one RTSP request, built in a fixed 3072-byte buffer. A value that holds CR or LF,
// or a text that does not fit, marks the whole request as unusable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rtsp {

class RtspRequestText {
public:
    static constexpr std::size_t kCapacity = 3072;

    void Clear() {
        m_length = 0;
        m_ok = true;
    }
    // Fixed protocol text.
    RtspRequestText& Text(std::string_view text);
    // A caller's or a device's value: refused when it holds CR or LF.
    RtspRequestText& Value(std::string_view value);
    RtspRequestText& Unsigned(std::uint32_t value);
    RtspRequestText& Signed(std::int32_t value);
    // A fraction with that many decimals, always with a full stop.
    RtspRequestText& Fixed(double value, int decimals);
    // Raw bytes of a body.
    RtspRequestText& Bytes(std::string_view bytes);

    bool Ok() const { return m_ok; }
    std::string_view View() const { return {m_buffer.data(), m_length}; }
    std::size_t Length() const { return m_length; }

private:
    std::array<char, kCapacity + 1> m_buffer{};
    std::size_t m_length = 0;
    bool m_ok = true;
};

}  // namespace rtsp
