#include "RtspRequestText.h"

#include <charconv>
#include <cstring>

namespace rtsp {

RtspRequestText& RtspRequestText::Bytes(std::string_view bytes) {
    if (!m_ok) return *this;
    if (bytes.size() > kCapacity - m_length) {
        m_ok = false;
        return *this;
    }
    std::memcpy(m_buffer.data() + m_length, bytes.data(), bytes.size());
    m_length += bytes.size();
    m_buffer[m_length] = '\0';
    return *this;
}

RtspRequestText& RtspRequestText::Text(std::string_view text) {
    return Bytes(text);
}

RtspRequestText& RtspRequestText::Value(std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) m_ok = false;
    return Bytes(value);
}

RtspRequestText& RtspRequestText::Unsigned(std::uint32_t value) {
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    return Bytes(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

RtspRequestText& RtspRequestText::Signed(std::int32_t value) {
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    return Bytes(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

RtspRequestText& RtspRequestText::Fixed(double value, int decimals) {
    char digits[64];
    auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        m_ok = false;
        return *this;
    }
    return Bytes(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

}  // namespace rtsp
