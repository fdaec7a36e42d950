#include "RtspHeader.h"

#include "RtspLog.h"
#include "RtspText.h"

namespace rtsp {
namespace {

bool Fail(int step) {
    RtspLog(kLogError, "CRtspHeader Parse failed %d", step);
    return false;
}

}  // namespace

bool CRtspHeader::AddParameter(std::string_view piece) {
    if (m_parameterCount == kMaxParameters) return false;
    if (!m_parameters[m_parameterCount].Parse(piece)) return false;
    ++m_parameterCount;
    return true;
}

bool CRtspHeader::Parse(std::string_view line) {
    m_name = m_value = {};
    m_parameterCount = 0;

    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > kMaxName) return Fail(1);
    if (!TrimView(line.substr(0, colon), " ", m_name)) return Fail(2);

    std::string_view value = line.substr(colon + 1);
    if (value.size() > kMaxValue) return Fail(3);
    if (!value.empty() && !TrimView(value, " ", m_value)) return Fail(4);

    std::string_view rest = m_value;
    while (!rest.empty()) {
        std::size_t semicolon = rest.find(';');
        if (semicolon == std::string_view::npos) {
            if (rest.size() > kMaxLastPiece || !AddParameter(rest)) return Fail(5);
            break;
        }
        std::string_view piece = rest.substr(0, semicolon);
        if (piece.empty() || piece.size() > kMaxPiece || !AddParameter(piece)) return Fail(6);
        rest.remove_prefix(semicolon + 1);
    }
    return true;
}

const CRtspParameter* CRtspHeader::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_parameterCount; ++i)
        if (EqualsNoCase(m_parameters[i].Name(), name)) return &m_parameters[i];
    return nullptr;
}

bool CRtspHeader::GetParameterValueString(std::string_view name, std::string_view& value) const {
    const CRtspParameter* parameter = FindParameter(name);
    if (!parameter) return false;
    value = parameter->Value();
    return true;
}

bool CRtspHeader::GetParameterValueMinMax(std::string_view name, std::uint32_t& minimum,
                                          std::uint32_t& maximum) const {
    const CRtspParameter* parameter = FindParameter(name);
    return parameter && parameter->GetValueMinMax(minimum, maximum);
}

}  // namespace rtsp
