#include "RtspResponseParser.h"

#include "RtspLog.h"
#include "RtspStatus.h"
#include "RtspText.h"

#include <cstring>

namespace rtsp {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";
constexpr std::size_t kMinReply = 12;
constexpr std::size_t kStatusSearchStart = 9;
constexpr std::size_t kStatusCodeLength = 3;

// The value of the header line named name within head (the lines before the blank line), compared
// in any letter case; the lines themselves bound the search.
bool FindRawHeader(std::string_view head, std::string_view name, std::string_view& value) {
    std::size_t lineStart = head.find(kLineEnd);  // the status line holds no header
    while (lineStart != std::string_view::npos) {
        lineStart += kLineEnd.size();
        std::size_t lineEnd = head.find(kLineEnd, lineStart);
        std::string_view line = head.substr(
            lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
        std::size_t colon = line.find(':');
        std::string_view lineName;
        if (colon != std::string_view::npos && TrimView(line.substr(0, colon), " ", lineName) &&
            EqualsNoCase(lineName, name)) {
            value = line.substr(colon + 1);
            return true;
        }
        lineStart = lineEnd;
    }
    return false;
}

bool Incomplete() {
    RtspLog(kLogDebug, "CRtspResponseParser Parse failed. Don't find end string. Maybe had not received.");
    return false;
}

}  // namespace

void CRtspResponseParser::Reset() {
    m_parsed = false;
    m_statusIndex = kStatusNone;
    m_copy[0] = '\0';
    m_headerLength = m_contentLength = m_headerCount = 0;
    m_locationOffset = m_locationLength = 0;
}

bool CRtspResponseParser::Parse(std::string_view text) {
    Reset();
    std::size_t blank = text.size() < kMinReply ? std::string_view::npos : text.find(kBlankLine);
    if (blank == std::string_view::npos) return Incomplete();
    std::string_view head = text.substr(0, blank);
    std::size_t headerLength = blank + kBlankLine.size();
    std::size_t contentLength = 0;

    std::string_view raw;
    std::string_view location;
    if (FindRawHeader(head, "Content-Length", raw)) {
        std::string_view digits;
        long length = 0;
        if (raw.size() > kMaxContentLengthText || !TrimView(raw, " ", digits) ||
            !ParseDecimal(digits, length)) {
            RtspLog(kLogError, "CRtspResponseParser Parse failed. Bad Content-Length.");
            return false;
        }
        contentLength = static_cast<std::size_t>(length);
        if (contentLength > kMaxReply) {
            RtspLog(kLogError, "CRtspResponseParser Parse failed. RTSP response length is too long.");
            return false;
        }
        if (text.size() - headerLength < contentLength) return Incomplete();
    } else if (FindRawHeader(head, "Location", raw)) {
        if (raw.size() > kMaxLocation) {
            RtspLog(kLogError, "CRtspResponseParser Parse failed. Location is too long.");
            return false;
        }
        TrimView(raw, " ", location);
    }
    if (headerLength + contentLength > kMaxReply) {
        RtspLog(kLogError, "CRtspResponseParser Parse failed. RTSP response length is too long.");
        return false;
    }
    if (!FindStatus(text)) return false;

    std::size_t firstLineEnd = text.find(kLineEnd);
    if (firstLineEnd > blank) {
        RtspLog(kLogError, "CRtspResponseParser Parse failed. first line end >= rtsp end.");
        return false;
    }

    std::memcpy(m_copy, text.data(), headerLength + contentLength);
    m_copy[headerLength + contentLength] = '\0';
    std::string_view copy(m_copy, headerLength + contentLength);
    if (!SplitHeaderLines(copy.substr(firstLineEnd + kLineEnd.size(),
                                      blank + kLineEnd.size() - (firstLineEnd + kLineEnd.size()))))
        return false;

    if (!location.empty()) {
        m_locationOffset = static_cast<std::size_t>(location.data() - text.data());
        m_locationLength = location.size();
    }
    m_headerLength = headerLength;
    m_contentLength = contentLength;
    m_parsed = true;
    return true;
}

bool CRtspResponseParser::FindStatus(std::string_view text) {
    if (text.size() < 5 || !EqualsNoCase(text.substr(0, 5), "RTSP/")) {
        RtspLog(kLogError, "CRtspResponseParser GetCodeIndex failed 2\n");
        return false;
    }
    std::size_t lineEnd = text.find(kLineEnd);
    if (lineEnd == std::string_view::npos) {
        RtspLog(kLogError, "CRtspResponseParser GetCodeIndex failed 3\n");
        return false;
    }
    std::string_view first = text.substr(0, lineEnd);
    std::size_t codeStart = first.find_first_not_of(' ', kStatusSearchStart);
    if (codeStart != std::string_view::npos && codeStart + kStatusCodeLength <= first.size()) {
        std::string_view code = first.substr(codeStart, kStatusCodeLength);
        for (int i = 0; i < kRtspStatusCount; ++i) {
            if (EqualsNoCase(code, kRtspStatusTable[i].code)) {
                m_statusIndex = i;
                return true;
            }
        }
    }
    RtspLog(kLogError, "CRtspResponseParser Parse failed. Server return RTSP_STATUS_UNK.");
    return false;
}

bool CRtspResponseParser::SplitHeaderLines(std::string_view lines) {
    while (!lines.empty()) {
        std::size_t end = lines.find(kLineEnd);
        std::string_view line = lines.substr(0, end);
        if (line.empty()) {
            RtspLog(kLogError, "CRtspResponseParser Parse failed 11\n");
            return false;
        }
        if (m_headerCount == kMaxHeaders) {
            RtspLog(kLogError, "CRtspResponseParser Parse failed 8\n");
            return false;
        }
        if (line.size() > kMaxHeaderLine) {
            RtspLog(kLogError, "CRtspResponseParser Parse failed 9\n");
            return false;
        }
        if (!m_headers[m_headerCount].Parse(line)) {
            RtspLog(kLogError, "CRtspResponseParser Parse failed 10\n");
            return false;
        }
        ++m_headerCount;
        lines.remove_prefix(end + kLineEnd.size());
    }
    return true;
}

long CRtspResponseParser::TotalLength() const {
    return m_parsed ? static_cast<long>(m_headerLength + m_contentLength) : -1;
}

bool CRtspResponseParser::Content(std::string_view& content) const {
    if (!m_parsed || m_contentLength == 0) return false;
    content = std::string_view(m_copy + m_headerLength, m_contentLength);
    return true;
}

bool CRtspResponseParser::Location(std::string_view& location) const {
    if (!m_parsed || m_locationLength == 0) return false;
    location = std::string_view(m_copy + m_locationOffset, m_locationLength);
    return true;
}

const CRtspHeader* CRtspResponseParser::FindHeader(std::string_view name) const {
    for (std::size_t i = 0; i < m_headerCount; ++i)
        if (EqualsNoCase(m_headers[i].Name(), name)) return &m_headers[i];
    return nullptr;
}

bool CRtspResponseParser::HeaderValue(std::string_view name, std::string_view& value) const {
    const CRtspHeader* header = FindHeader(name);
    if (!header || header->Value().empty()) return false;
    value = header->Value();
    return true;
}

bool CRtspResponseParser::HeaderInteger(std::string_view name, long& value) const {
    const CRtspHeader* header = FindHeader(name);
    if (!header) {
        RtspLog(kLogError, "Get seq. pheader=NULL.");
        return false;
    }
    if (!ParseDecimal(header->Value(), value)) {
        RtspLog(kLogError, "Get seq int value.");
        return false;
    }
    return true;
}

bool CRtspResponseParser::GetParameterValueString(std::string_view header, std::string_view parameter,
                                                  std::string_view& value) const {
    const CRtspHeader* found = FindHeader(header);
    return found && found->GetParameterValueString(parameter, value);
}

bool CRtspResponseParser::GetParameterValueMinMax(std::string_view header, std::string_view parameter,
                                                  std::uint32_t& minimum, std::uint32_t& maximum) const {
    const CRtspHeader* found = FindHeader(header);
    return found && found->GetParameterValueMinMax(parameter, minimum, maximum);
}

}  // namespace rtsp
