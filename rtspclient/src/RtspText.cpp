#include "RtspText.h"

#include "RtspLog.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace rtsp {
namespace {

constexpr std::size_t kMaxTrimSet = 10;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

static std::string_view StripLineEnds(std::string_view text) {
    while (!text.empty() && IsLineEnd(text.back())) text.remove_suffix(1);
    return text;
}

bool TrimView(std::string_view text, std::string_view set, std::string_view& trimmed) {
    set = StripLineEnds(set);
    text = StripLineEnds(text);
    if (set.empty() || set.size() > kMaxTrimSet || text.empty()) return false;
    std::size_t head = text.find_first_not_of(set);
    if (head == std::string_view::npos) return false;
    std::size_t tail = text.find_last_not_of(set);
    trimmed = text.substr(head, tail - head + 1);
    return true;
}

int RemoveHeadTailChar(char* text, const char* set) {
    if (!text || !set) {
        RtspLog(kLogError, "RemoveHeadTailChar failed 1");
        return -1;
    }
    std::string_view trimmed;
    if (!TrimView(text, set, trimmed)) {
        RtspLog(kLogError, "RemoveHeadTailChar failed 2");
        return -1;
    }
    std::memmove(text, trimmed.data(), trimmed.size());
    text[trimmed.size()] = '\0';
    return 0;
}

bool CopyText(std::string_view view, char* out, std::size_t capacity) {
    if (capacity == 0 || view.size() >= capacity) return false;
    std::memcpy(out, view.data(), view.size());
    out[view.size()] = '\0';
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::size_t FindNoCase(std::string_view hay, std::string_view needle, std::size_t from) {
    if (needle.empty() || hay.size() < needle.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (EqualsNoCase(hay.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

bool ParseDecimal(std::string_view text, long& value) {
    if (text.empty() || text.size() > 9) return false;
    long result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    value = result;
    return true;
}

bool ParseFraction(std::string_view text, float& value) {
    // Reads the number at the start of the text, like the C library's conversion would, but
    // through from_chars, which ignores the process locale (the application's to set).
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    if (*first == '+') ++first;
    float result = 0;
    auto [end, error] = std::from_chars(first, last, result);
    if (error != std::errc() || end == first) return false;
    value = result;
    return true;
}

}  // namespace rtsp
