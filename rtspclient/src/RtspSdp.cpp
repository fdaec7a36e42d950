#include "RtspSdp.h"

#include "RtspLog.h"
#include "RtspText.h"

namespace rtsp {
namespace {

constexpr std::string_view kAppVersion = "a=appversion";
constexpr std::string_view kControl = "a=control";
constexpr std::string_view kOldHeader = "a=Media_header";
constexpr std::string_view kNewHeader = "a=header";
constexpr std::string_view kMediaInfo = "MEDIAINFO=";
constexpr std::size_t kAttributeNameAndColon = 13;  // "a=appversion:"
constexpr std::size_t kControlNameAndColon = 10;    // "a=control:"
constexpr std::size_t kMaxAppVersion = 128;
constexpr std::size_t kMaxTimeField = 32;
constexpr std::size_t kMaxControl = 512;
constexpr std::size_t kMaxPrefix = 64;
constexpr std::size_t kMaxMediaHeader = 256;
constexpr std::size_t kMinMediaInfoValue = 11;

class SdpReader {
public:
    SdpReader(std::string_view sdp, int handle) : m_sdp(sdp), m_handle(handle) {}

    int Fail(int step) const {
        RtspLog(kLogError, "[%d]rtsp ParseSDP failed %d", m_handle, step);
        return -1;
    }

    // The text from position from up to the next carriage return; false without one.
    bool ToLineEnd(std::size_t from, std::string_view& line) const {
        std::size_t end = m_sdp.find('\r', from);
        if (end == std::string_view::npos) return false;
        line = m_sdp.substr(from, end - from);
        return true;
    }

    // The value of the attribute found at or after from: the text after its name and colon.
    bool Attribute(std::size_t from, std::string_view name, std::size_t skip, std::string_view& value) const {
        std::size_t at = m_sdp.find(name, from);
        if (at == std::string_view::npos) return false;
        std::string_view line;
        if (!ToLineEnd(at, line) || line.size() < skip) return false;
        value = line.substr(skip);
        return true;
    }

    std::string_view Text() const { return m_sdp; }

private:
    std::string_view m_sdp;
    int m_handle;
};

bool InBounds(std::string_view text, std::size_t maximum) {
    return !text.empty() && text.size() <= maximum;
}

}  // namespace

int ParseSDP(std::string_view sdp, SdpInfo& info, float& appVersion, int handle) {
    if (sdp.empty() || sdp.data() == nullptr) {
        RtspLog(kLogError, "[%d]rtsp ParseSDP data err", handle);
        return -1;
    }
    SdpReader reader(sdp, handle);
    info = SdpInfo();
    appVersion = kNoAppVersion;

    std::size_t versionAt = sdp.find(kAppVersion);
    if (versionAt != std::string_view::npos) {
        std::string_view line;
        if (!reader.ToLineEnd(versionAt, line) || line.size() < kAttributeNameAndColon) return reader.Fail(1);
        std::string_view value = line.substr(kAttributeNameAndColon);
        if (!InBounds(value, kMaxAppVersion) || !ParseFraction(value, appVersion)) return reader.Fail(2);
    }
    const bool oldRules = appVersion <= 1.0f;

    std::size_t timeAt = sdp.find("t=");
    std::string_view timeLine;
    if (timeAt == std::string_view::npos || !reader.ToLineEnd(timeAt + 2, timeLine)) return reader.Fail(3);
    std::size_t blank = timeLine.find(' ');
    if (blank == std::string_view::npos) return reader.Fail(4);
    std::string_view start = timeLine.substr(0, blank);
    std::string_view end = timeLine.substr(blank + 1);
    if (!InBounds(start, kMaxTimeField) || !InBounds(end, kMaxTimeField) ||
        !ParseFraction(start, info.rangeStart) || !ParseFraction(end, info.rangeEnd))
        return reader.Fail(5);

    std::size_t videoAt = sdp.find("m=video");
    std::size_t audioAt = sdp.find("m=audio");
    if (videoAt == std::string_view::npos && audioAt == std::string_view::npos) return reader.Fail(6);

    if (videoAt != std::string_view::npos) {
        std::string_view control;
        if (!reader.Attribute(videoAt, kControl, kControlNameAndColon, control) ||
            !InBounds(control, kMaxControl) ||
            !CopyText(control, info.videoControl, sizeof info.videoControl))
            return reader.Fail(7);

        std::string_view headerName = oldRules ? kOldHeader : kNewHeader;
        std::size_t headerAt = sdp.find(headerName, videoAt);
        std::string_view line;
        if (headerAt == std::string_view::npos || !reader.ToLineEnd(headerAt, line)) return reader.Fail(8);
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return reader.Fail(9);
        std::string_view value = line.substr(colon + 1);
        std::size_t comma = value.find(',');
        if (comma != std::string_view::npos) {
            std::string_view prefix = value.substr(0, comma);
            std::string_view header = value.substr(comma + 1);
            if (!InBounds(prefix, kMaxPrefix) || !InBounds(header, kMaxMediaHeader)) return reader.Fail(10);
            CopyText(prefix, info.headerPrefix, sizeof info.headerPrefix);
            CopyText(header, info.mediaHeader, sizeof info.mediaHeader);
        } else {
            if (!InBounds(value, kMaxMediaHeader)) return reader.Fail(11);
            if (oldRules) {
                std::size_t mark = value.find(kMediaInfo);
                if (mark == std::string_view::npos || value.size() < kMinMediaInfoValue)
                    return reader.Fail(12);
                // The value's length less 11 characters follow the mark; never read past the line.
                std::string_view after = value.substr(mark + kMediaInfo.size());
                value = after.substr(0, value.size() - kMinMediaInfoValue);
            }
            CopyText(value, info.mediaHeader, sizeof info.mediaHeader);
        }
    }

    if (audioAt == std::string_view::npos) return 0;
    std::string_view control;
    if (!reader.Attribute(audioAt, kControl, kControlNameAndColon, control) ||
        !InBounds(control, kMaxControl) || !CopyText(control, info.audioControl, sizeof info.audioControl))
        return reader.Fail(13);
    return 0;
}

}  // namespace rtsp
