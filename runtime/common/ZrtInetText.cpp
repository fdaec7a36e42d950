#include <zrt/ZrtAddr.h>

#include "common/ZrtInetText.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kIpv6TextMax = 255;
constexpr std::size_t kIpv6FieldsMax = 10;
constexpr int kGroups = 8;
constexpr std::size_t kEmbeddedIpv4Min = 7;
constexpr std::size_t kEmbeddedIpv4Max = 15;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One part of the classic form; false when it is empty, malformed or above 32 bits.
bool ParseClassicPart(const char*& p, std::uint64_t* value) {
    unsigned base = 10;
    if (*p == '0') {
        base = 8;
        if (p[1] == 'x' || p[1] == 'X') {
            base = 16;
            p += 2;
        }
    }
    const char* start = p;
    std::uint64_t v = 0;
    for (;; ++p) {
        const int digit = HexValue(*p);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
        v = v * base + static_cast<unsigned>(digit);
        if (v > 0xFFFFFFFFu) return false;
    }
    // "0" alone reads as octal with no further digits; "0x" needs one.
    if (p == start && base != 8) return false;
    *value = v;
    return true;
}

// Strict dotted IPv4 over exactly the given characters.
bool ParseStrictIpv4(std::string_view text, std::uint8_t out[4]) {
    int group = 0;
    std::size_t i = 0;
    while (group < 4) {
        unsigned value = 0;
        std::size_t digits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            value = value * 10 + static_cast<unsigned>(text[i] - '0');
            if (value > 255) return false;
            ++i;
            ++digits;
        }
        if (digits == 0) return false;
        out[group++] = static_cast<std::uint8_t>(value);
        if (group == 4) break;
        if (i >= text.size() || text[i] != '.') return false;
        ++i;
    }
    return i == text.size();
}

bool ParseHexGroup(std::string_view field, std::uint16_t* group) {
    if (field.empty() || field.size() > 4) return false;
    unsigned v = 0;
    for (char c : field) {
        const int digit = HexValue(c);
        if (digit < 0) return false;
        v = v * 16 + static_cast<unsigned>(digit);
    }
    *group = static_cast<std::uint16_t>(v);
    return true;
}

bool ParseIpv6(const char* text, std::uint8_t out[16]) {
    char work[kIpv6TextMax + 1];
    std::size_t length = 0;
    for (std::size_t i = 0; text[i] && i < kIpv6TextMax; ++i)
        if (!IsSpace(text[i])) work[length++] = text[i];
    const std::string_view all(work, length);

    std::string_view fields[kIpv6FieldsMax];
    std::size_t fieldCount = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != ':') continue;
        if (fieldCount == kIpv6FieldsMax) return false;
        fields[fieldCount++] = all.substr(start, i - start);
        start = i + 1;
    }

    std::uint16_t groups[kGroups] = {};
    int count = 0;
    int marker = -1;
    for (std::size_t f = 0; f < fieldCount; ++f) {
        const std::string_view field = fields[f];
        if (field.empty()) {
            if (f == 0 || f + 1 == fieldCount) continue;
            if (marker >= 0) return false;
            marker = count;
            continue;
        }
        std::uint16_t group = 0;
        if (ParseHexGroup(field, &group)) {
            if (count == kGroups) return false;
            groups[count++] = group;
            continue;
        }
        std::uint8_t v4[4];
        if (field.size() < kEmbeddedIpv4Min || field.size() > kEmbeddedIpv4Max || !ParseStrictIpv4(field, v4))
            return false;
        if (count > kGroups - 2) return false;
        groups[count++] = static_cast<std::uint16_t>(v4[0] << 8 | v4[1]);
        groups[count++] = static_cast<std::uint16_t>(v4[2] << 8 | v4[3]);
    }
    if (count != kGroups) {
        if (marker < 0) return false;
        const int tail = count - marker;
        for (int i = 0; i < tail; ++i) groups[kGroups - 1 - i] = groups[count - 1 - i];
        for (int i = marker; i < kGroups - tail; ++i) groups[i] = 0;
    }
    for (int i = 0; i < kGroups; ++i) {
        out[2 * i] = static_cast<std::uint8_t>(groups[i] >> 8);
        out[2 * i + 1] = static_cast<std::uint8_t>(groups[i]);
    }
    return true;
}

// Appends to a bounded text; false when the text and its terminator would not fit.
class TextOut {
public:
    TextOut(char* buffer, std::uint32_t size) : m_buffer(buffer), m_size(size) {}
    void Append(const char* text, std::size_t n) {
        if (m_length + n >= m_size) {
            m_full = true;
            return;
        }
        std::memcpy(m_buffer + m_length, text, n);
        m_length += n;
    }
    void Append(const char* text) { Append(text, std::strlen(text)); }
    char* Finish() {
        if (m_full) return nullptr;
        m_buffer[m_length] = '\0';
        return m_buffer;
    }

private:
    char* m_buffer;
    std::size_t m_size;
    std::size_t m_length = 0;
    bool m_full = false;
};

void AppendDotted(TextOut& out, const std::uint8_t* b) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    out.Append(text, static_cast<std::size_t>(n));
}

char* FormatIpv6(const std::uint8_t* raw, char* buffer, std::uint32_t size) {
    std::uint16_t groups[kGroups];
    for (int i = 0; i < kGroups; ++i)
        groups[i] = static_cast<std::uint16_t>(raw[2 * i] << 8 | raw[2 * i + 1]);

    int runStart = -1;
    int runLength = 0;
    for (int i = 0; i < kGroups;) {
        if (groups[i] != 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j < kGroups && groups[j] == 0) ++j;
        if (j - i > runLength) {
            runStart = i;
            runLength = j - i;
        }
        i = j;
    }
    if (runLength < 2) runStart = -1;

    TextOut out(buffer, size);
    if (runStart == 0 && (runLength == 6 || (runLength == 5 && groups[5] == 0xFFFF))) {
        out.Append(runLength == 6 ? "::" : "::ffff:");
        AppendDotted(out, raw + 12);
        return out.Finish();
    }
    for (int i = 0; i < kGroups;) {
        if (i == runStart) {
            out.Append("::");
            i += runLength;
            continue;
        }
        if (i > 0 && i != runStart + runLength) out.Append(":");
        char text[8];
        const int n = std::snprintf(text, sizeof text, "%x", groups[i]);
        out.Append(text, static_cast<std::size_t>(n));
        ++i;
    }
    return out.Finish();
}

}  // namespace

bool ZrtParseClassicIpv4(const char* text, std::uint32_t* addrNetOrder) {
    if (!text || !IsDigit(*text)) return false;
    std::uint64_t parts[4];
    int count = 0;
    const char* p = text;
    for (;;) {
        if (!IsDigit(*p) || !ParseClassicPart(p, &parts[count])) return false;
        ++count;
        if (*p != '.') break;
        if (count == 4) return false;
        ++p;
    }
    if (*p != '\0' && !IsSpace(*p)) return false;

    // Every part but the last is one byte; the last fills what remains.
    std::uint32_t host = 0;
    for (int i = 0; i + 1 < count; ++i) {
        if (parts[i] > 0xFF) return false;
        host |= static_cast<std::uint32_t>(parts[i]) << (24 - 8 * i);
    }
    const std::uint64_t lastMax = 0xFFFFFFFFull >> (8 * (count - 1));
    if (parts[count - 1] > lastMax) return false;
    host |= static_cast<std::uint32_t>(parts[count - 1]);
    *addrNetOrder = ZRT_Htonl(host);
    return true;
}

int ZRT_InetPton(int family, const char* text, std::uint8_t* out) {
    if (!text || !out) return ZRT_ERROR;
    if (family == ZRT_AF_INET) {
        std::uint8_t v4[4];
        if (!ParseStrictIpv4(std::string_view(text), v4)) return ZRT_ERROR;
        std::memcpy(out, v4, sizeof v4);
        return ZRT_OK;
    }
    if (family == ZRT_AF_INET6) {
        std::uint8_t v6[16];
        if (!ParseIpv6(text, v6)) return ZRT_ERROR;
        std::memcpy(out, v6, sizeof v6);
        return ZRT_OK;
    }
    return ZRT_ERROR;
}

int ZRT_InetPtonAuto(const char* text, std::uint8_t* out) {
    if (!text || !out) return ZRT_ERROR;
    return ZRT_InetPton(std::strchr(text, ':') ? ZRT_AF_INET6 : ZRT_AF_INET, text, out);
}

char* ZRT_InetNtop(int family, const std::uint8_t* raw, char* buffer, std::uint32_t size) {
    if (!raw || !buffer || size == 0) return nullptr;
    if (family == ZRT_AF_INET6) return FormatIpv6(raw, buffer, size);
    if (family != ZRT_AF_INET) return nullptr;
    TextOut out(buffer, size);
    AppendDotted(out, raw);
    return out.Finish();
}
