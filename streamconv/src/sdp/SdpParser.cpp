/*
 * Walks a session description line by line and fills media entries from its media and attribute
 * lines. An "m" line appends an entry; an "a" line goes through a prefix table to a handler that
 * changes an entry already there, so attributes take effect only after their media line. The
 * rtpmap and fmtp handlers find the entry by payload type, not by the section they stand in. The
 * fmtp handler also depends on the codec, which a static payload type or an earlier rtpmap line
 * must have set. Tokens are views into the caller's text, and only decoded parameter sets are
 * copied.
 */
#include "sdp/SdpParser.h"

#include "common/RemuxerCodes.h"

#include <cstdint>
#include <cstring>

namespace streamconv {

namespace {

constexpr std::size_t kMaxLine = 16383;
constexpr std::size_t kMaxToken = 255;
constexpr std::size_t kMaxMediaToken = 63;
constexpr std::size_t kMaxBase64Item = 1023;
constexpr std::size_t kMaxSsrcDigits = 8;
constexpr std::uint32_t kFilledEntries = 2;
constexpr std::uint32_t kKindVideo = 1;
constexpr std::uint32_t kKindAudio = 2;
constexpr std::uint8_t kStartCode[4] = {0, 0, 0, 1};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Cuts tokens from one line.
class LineCursor {
public:
    explicit LineCursor(std::string_view line) : m_line(line) {}

    void SkipBlanks() {
        while (m_pos < m_line.size() && IsBlank(m_line[m_pos])) ++m_pos;
    }
    // Up to a blank, one of stops, or the end; at most limit characters kept.
    std::string_view Token(std::string_view stops = {}, std::size_t limit = kMaxToken) {
        SkipBlanks();
        std::size_t start = m_pos;
        while (m_pos < m_line.size() && !IsBlank(m_line[m_pos]) &&
               stops.find(m_line[m_pos]) == std::string_view::npos)
            ++m_pos;
        std::string_view t = m_line.substr(start, m_pos - start);
        // The limit shortens only the returned view; the cursor has already passed the whole
        // token, so the next call does not start in its tail. A stop character is left in place
        // for Skip.
        return t.substr(0, limit);
    }
    // Up to one of stops or the end, blanks included.
    std::string_view Until(char stop, std::size_t limit) {
        std::size_t start = m_pos;
        while (m_pos < m_line.size() && m_line[m_pos] != stop) ++m_pos;
        return m_line.substr(start, m_pos - start).substr(0, limit);
    }
    bool Skip(char c) {
        if (m_pos < m_line.size() && m_line[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return m_pos >= m_line.size(); }

private:
    std::string_view m_line;
    std::size_t m_pos = 0;
};

// Reads the leading digits and ignores what follows them, so "96x" gives 96. Text without a
// leading digit or a value above 32 bits fails and leaves out unchanged.
bool ParseDecimal(std::string_view t, std::uint32_t& out) {
    if (t.empty()) return false;
    std::uint64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        v = v * 10 + std::uint64_t(c - '0');
        // Tested after each digit, so the 64-bit accumulator cannot overflow however long the
        // digit run is.
        if (v > 0xFFFFFFFFu) return false;
    }
    if (t[0] < '0' || t[0] > '9') return false;
    out = std::uint32_t(v);
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Decodes until '=' or a character outside the alphabet; false when out would overflow.
bool DecodeBase64(std::string_view text, std::uint8_t* out, std::size_t room, std::size_t& written) {
    std::uint32_t bits = 0;
    int count = 0;
    written = 0;
    for (char c : text) {
        int v = Base64Value(c);
        if (v < 0) break;
        // Bits collect at the low end and a byte is taken from the top of the unread ones. "Z0I="
        // has values 25, 52 and 8: after two characters 12 bits are held and 0x67 goes out, after
        // the third 10 bits are held and 0x42 goes out. The 2 bits left over are padding and are
        // dropped.
        bits = (bits << 6) | std::uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            if (written >= room) return false;
            out[written++] = std::uint8_t(bits >> count);
        }
    }
    return true;
}

RemuxerSdpMedia* EntryForPayloadType(RemuxerSdpInfo& info, std::uint32_t pt) {
    // The first match wins when two entries share a payload type.
    for (std::uint32_t i = 0; i < info.nCount && i < kFilledEntries; ++i)
        if (info.media[i].nPayloadType == pt && info.media[i].nKind != 0) return &info.media[i];
    return nullptr;
}

// Covers payload types that may come without an rtpmap line. A later rtpmap line can still replace
// these values.
void SetStaticPayload(RemuxerSdpMedia& m) {
    struct Row {
        std::uint32_t pt, codec, clock;
    };
    static constexpr Row kStatic[] = {
        {0, kAudioG711U, 8000}, {8, kAudioG711A, 8000}, {14, kAudioMpeg, 90000}, {26, kVideoMjpeg, 90000}};
    for (const Row& r : kStatic)
        if (r.pt == m.nPayloadType) {
            m.nCodec = r.codec;
            m.nClockRate = r.clock;
        }
}

void OnMedia(LineCursor& c, RemuxerSdpInfo& info) {
    std::string_view media = c.Token({}, kMaxMediaToken);
    std::uint32_t kind = media == "audio" ? kKindAudio : media == "video" ? kKindVideo : 0;
    // Other media kinds, and media after the second entry, add nothing; their attribute lines are
    // still parsed.
    if (kind == 0 || info.nCount >= kFilledEntries) return;
    RemuxerSdpMedia& m = info.media[info.nCount++];
    m.nKind = kind;
    c.Token();  // port
    c.Token();  // protocol
    std::uint32_t pt = 0;
    if (ParseDecimal(c.Token(), pt)) m.nPayloadType = pt;
    SetStaticPayload(m);
}

// For "97 mpeg4-generic/16000/2" the entry of type 97 gets the AAC codec, clock 16000 and 2
// channels. An unknown name keeps the codec set before; the comparison is case-sensitive.
void OnRtpmap(LineCursor& c, RemuxerSdpInfo& info) {
    std::uint32_t pt = 0;
    if (!ParseDecimal(c.Token(), pt)) return;
    RemuxerSdpMedia* m = EntryForPayloadType(info, pt);
    if (!m) return;
    std::string_view name = c.Token("/");
    struct Row {
        std::string_view name;
        std::uint32_t codec;
    };
    static constexpr Row kNames[] = {{"H264", kVideoH264},       {"MP4V-ES", kVideoMpeg4Visual},
                                     {"H265", kVideoH265},       {"SVAC", kVideoSvac},
                                     {"G726-16", kAudioG726_16}, {"mpeg4-generic", kAudioAac}};
    for (const Row& r : kNames)
        if (r.name == name) m->nCodec = r.codec;
    c.Skip('/');
    std::uint32_t clock = 0;
    if (ParseDecimal(c.Token("/"), clock)) m->nClockRate = clock;
    if (m->nKind != kKindAudio) return;
    c.Skip('/');
    std::uint32_t channels = 0;
    std::string_view t = c.Token("/");
    // The channel count is optional in the text, and a missing one means mono.
    m->nChannels = ParseDecimal(t, channels) ? channels : 1;
}

void OnMpeg4VisualConfig(std::string_view value, RemuxerSdpMedia& m) {
    std::uint8_t bytes[REMUXER_SDP_PARAMETER_SETS];
    std::size_t n = 0;
    int high = -1;
    for (char ch : value) {
        if (IsBlank(ch)) continue;
        int v = HexValue(ch);
        if (v < 0) break;
        // Two digits make a byte, so the first waits in high: "01B0" gives 0x01, 0xB0. An unpaired
        // last digit is dropped.
        if (high < 0) {
            high = v;
            continue;
        }
        if (n >= sizeof(bytes)) return;  // longer than the record holds: the rest is dropped
        bytes[n++] = std::uint8_t(high << 4 | v);
        high = -1;
    }
    std::memcpy(m.byParameterSets, bytes, n);
    m.nParameterSetLength = std::uint32_t(n);
}

// Stores the comma-separated sets one after another, each behind a start code: sets of 10 and 4
// bytes take 14 + 8 = 22 bytes.
void OnH264Sets(std::string_view value, RemuxerSdpMedia& m) {
    std::size_t total = 0;
    while (!value.empty()) {
        std::size_t comma = value.find(',');
        std::string_view item = value.substr(0, comma).substr(0, kMaxBase64Item);
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
        std::uint8_t decoded[REMUXER_SDP_PARAMETER_SETS];
        std::size_t n = 0;
        if (!DecodeBase64(item, decoded, sizeof(decoded), n)) break;
        // Checked before either copy, so a set that does not fit is left out whole and the sets
        // before it remain valid.
        if (total + sizeof(kStartCode) + n > REMUXER_SDP_PARAMETER_SETS) break;
        std::memcpy(m.byParameterSets + total, kStartCode, sizeof(kStartCode));
        std::memcpy(m.byParameterSets + total + sizeof(kStartCode), decoded, n);
        total += sizeof(kStartCode) + n;
        // Updated per set, so leaving the loop early keeps the length in step with the bytes
        // stored.
        m.nParameterSetLength = std::uint32_t(total);
    }
}

void OnFmtp(LineCursor& c, RemuxerSdpInfo& info) {
    std::uint32_t pt = 0;
    if (!ParseDecimal(c.Token(), pt)) return;
    RemuxerSdpMedia* m = EntryForPayloadType(info, pt);
    if (!m) return;
    while (!c.AtEnd()) {
        c.SkipBlanks();
        std::string_view name = c.Until('=', kMaxToken);
        if (!c.Skip('=')) return;
        // Reads to the semicolon only, so the '=' padding of base64 stays inside the value.
        std::string_view value = c.Until(';', kMaxLine);
        c.Skip(';');
        if (m->nCodec == kVideoMpeg4Visual && name == "config") OnMpeg4VisualConfig(value, *m);
        if (m->nCodec == kVideoH264 && name == "sprop-parameter-sets") OnH264Sets(value, *m);
    }
}

// The value is read as hexadecimal, "1F" giving 31; the limit of eight digits fits 32 bits
// exactly. It goes to the first audio entry whose nSsrc is still 0, so a second line can serve a
// second audio entry.
void OnSsrc(LineCursor& c, RemuxerSdpInfo& info) {
    std::string_view t = c.Token({}, kMaxSsrcDigits);
    std::uint32_t v = 0;
    for (char ch : t) {
        int d = HexValue(ch);
        if (d < 0) break;
        v = v << 4 | std::uint32_t(d);
    }
    for (std::uint32_t i = 0; i < info.nCount && i < kFilledEntries; ++i)
        if (info.media[i].nKind == kKindAudio && info.media[i].nSsrc == 0) {
            info.media[i].nSsrc = v;
            return;
        }
}

void OnAttribute(std::string_view value, RemuxerSdpInfo& info) {
    struct Row {
        std::string_view prefix;
        void (*handler)(LineCursor&, RemuxerSdpInfo&);
    };
    static constexpr Row kAttributes[] = {{"rtpmap:", &OnRtpmap}, {"fmtp:", &OnFmtp}, {"ssrc:", &OnSsrc}};
    for (const Row& r : kAttributes)
        if (value.substr(0, r.prefix.size()) == r.prefix) {
            LineCursor c(value.substr(r.prefix.size()));
            r.handler(c, info);
            return;
        }
}

}  // namespace

void ParseSdp(std::string_view text, RemuxerSdpInfo& info) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (IsBlank(text[pos]) || text[pos] == '\r' || text[pos] == '\n')) ++pos;
        if (pos >= text.size()) break;
        char type = text[pos++];
        if (pos < text.size() && text[pos] == '=') ++pos;
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view value = text.substr(pos, end - pos).substr(0, kMaxLine);
        if (type == 'm') {
            LineCursor c(value);
            OnMedia(c, info);
        } else if (type == 'a') {
            OnAttribute(value, info);
        }
        // Searches from the real line end, not from the cut value, so the tail of an overlong line
        // is not taken for a new line.
        std::size_t lf = text.find('\n', end);
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
    }
}

}  // namespace streamconv
