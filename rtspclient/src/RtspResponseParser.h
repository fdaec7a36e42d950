// Reads one RTSP reply: decides whether it is complete, finds its status, splits its header lines
// and gives access to its content. Holds its own copy of the reply, so views stay valid until the
// next Parse.
#pragma once

#include "RtspHeader.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace rtsp {

class CRtspResponseParser {
public:
    static constexpr std::size_t kMaxReply = 2048;
    static constexpr std::size_t kMaxHeaders = 10;
    static constexpr std::size_t kMaxHeaderLine = 1056;
    static constexpr std::size_t kMaxContentLengthText = 31;
    static constexpr std::size_t kMaxLocation = 1023;

    // True when text holds a complete, acceptable reply at its start.
    bool Parse(std::string_view text);

    bool IsParsed() const { return m_parsed; }
    int StatusIndex() const { return m_statusIndex; }
    // Header length plus content length, or -1 before a successful parse.
    long TotalLength() const;
    // The content, or false when it is empty.
    bool Content(std::string_view& content) const;
    bool Location(std::string_view& location) const;
    // The value of the first header of that name in any letter case; false when missing or empty.
    bool HeaderValue(std::string_view name, std::string_view& value) const;
    bool HeaderInteger(std::string_view name, long& value) const;
    bool GetParameterValueString(std::string_view header, std::string_view parameter,
                                 std::string_view& value) const;
    bool GetParameterValueMinMax(std::string_view header, std::string_view parameter, std::uint32_t& minimum,
                                 std::uint32_t& maximum) const;

private:
    void Reset();
    const CRtspHeader* FindHeader(std::string_view name) const;
    bool FindStatus(std::string_view text);
    bool SplitHeaderLines(std::string_view head);

    bool m_parsed = false;
    int m_statusIndex = -1;
    char m_copy[kMaxReply + 1] = {};
    std::size_t m_headerLength = 0;
    std::size_t m_contentLength = 0;
    std::array<CRtspHeader, kMaxHeaders> m_headers;
    std::size_t m_headerCount = 0;
    std::size_t m_locationOffset = 0;
    std::size_t m_locationLength = 0;
};

}  // namespace rtsp
