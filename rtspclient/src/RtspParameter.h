// One ";"-separated piece of an RTSP header value: a name, optionally "=" and a value. The parts
// are views into the text that was parsed, which the owner keeps alive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rtsp {

class CRtspParameter {
public:
    static constexpr std::size_t kMaxName = 256;
    static constexpr std::size_t kMaxValue = 256;

    bool Parse(std::string_view piece);

    std::string_view Name() const { return m_name; }
    std::string_view Value() const { return m_value; }
    bool ValueAsNumber(long& number) const;
    // Two numbers from a value of the form a-b, as in server_port=6970-6971.
    bool GetValueMinMax(std::uint32_t& minimum, std::uint32_t& maximum) const;

private:
    std::string_view m_name;
    std::string_view m_value;
};

}  // namespace rtsp
