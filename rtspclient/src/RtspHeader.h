// One header line of an RTSP reply: a name, a value and the value's ";"-separated parameters,
// all views into the parsed line.
#pragma once

#include "RtspParameter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rtsp {

class CRtspHeader {
public:
    static constexpr std::size_t kMaxName = 32;
    static constexpr std::size_t kMaxValue = 1024;
    static constexpr std::size_t kMaxParameters = 20;
    static constexpr std::size_t kMaxPiece = 513;
    static constexpr std::size_t kMaxLastPiece = 512;

    bool Parse(std::string_view line);

    std::string_view Name() const { return m_name; }
    std::string_view Value() const { return m_value; }
    std::size_t ParameterCount() const { return m_parameterCount; }
    const CRtspParameter& Parameter(std::size_t index) const { return m_parameters[index]; }
    // The first parameter whose name matches in any letter case, or null.
    const CRtspParameter* FindParameter(std::string_view name) const;
    bool GetParameterValueString(std::string_view name, std::string_view& value) const;
    bool GetParameterValueMinMax(std::string_view name, std::uint32_t& minimum, std::uint32_t& maximum) const;

private:
    bool AddParameter(std::string_view piece);

    std::string_view m_name;
    std::string_view m_value;
    std::array<CRtspParameter, kMaxParameters> m_parameters;
    std::size_t m_parameterCount = 0;
};

}  // namespace rtsp
