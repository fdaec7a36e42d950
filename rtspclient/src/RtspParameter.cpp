#include "RtspParameter.h"

#include "RtspLog.h"
#include "RtspText.h"

namespace rtsp {
namespace {

bool Fail(int step) {
    RtspLog(kLogError, "CRtspParameter Parse failed %d", step);
    return false;
}

}  // namespace

bool CRtspParameter::Parse(std::string_view piece) {
    m_name = m_value = {};
    std::size_t equals = piece.find('=');
    if (equals == std::string_view::npos) {
        if (piece.empty() || piece.size() > kMaxName) return Fail(1);
        if (!TrimView(piece, " ", m_name)) return Fail(2);
        return true;
    }
    std::string_view name = piece.substr(0, equals);
    std::string_view value = piece.substr(equals + 1);
    if (name.empty() || name.size() > kMaxName) return Fail(3);
    if (value.empty() || value.size() > kMaxValue) return Fail(4);
    if (!TrimView(name, " ", m_name)) return Fail(5);
    if (!TrimView(value, " ", m_value)) return Fail(6);
    return true;
}

bool CRtspParameter::ValueAsNumber(long& number) const {
    return ParseDecimal(m_value, number);
}

bool CRtspParameter::GetValueMinMax(std::uint32_t& minimum, std::uint32_t& maximum) const {
    std::size_t hyphen = m_value.find('-');
    if (hyphen == std::string_view::npos) return false;
    long low = 0;
    long high = 0;
    if (!ParseDecimal(m_value.substr(0, hyphen), low) || !ParseDecimal(m_value.substr(hyphen + 1), high))
        return false;
    minimum = static_cast<std::uint32_t>(low);
    maximum = static_cast<std::uint32_t>(high);
    return true;
}

}  // namespace rtsp
