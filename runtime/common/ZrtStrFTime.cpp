#include <zrt/ZrtTime.h>

#include "common/ZrtCalendar.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace {

// Conversions that not every C library knows, rewritten into ones that all do.
struct Rewrite {
    char conversion;
    std::string_view replacement;
};
constexpr Rewrite kRewrites[] = {
    {'D', "%m/%d/%y"},
    {'r', "%I:%M:%S %p"},
    {'R', "%H:%M"},
    {'T', "%H:%M:%S"},
};

// Appends without letting the text reach size characters; false when it would.
bool Append(std::string& work, std::size_t size, std::string_view text) {
    if (work.size() + text.size() >= size) {
        work.append(text.substr(0, size - work.size()));
        return false;
    }
    work.append(text);
    return true;
}

bool AppendNumber(std::string& work, std::size_t size, int value) {
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%2d", value);
    return Append(work, size, std::string_view(digits, static_cast<std::size_t>(n)));
}

// Expands the format; false when the text reached size characters.
bool Expand(std::string& work, std::size_t size, const char* format, const ZRT_TIME_FIELDS_T& fields) {
    for (const char* p = format; *p; ++p) {
        if (*p != '%' || p[1] == '\0') {
            if (!Append(work, size, std::string_view(p, 1))) return false;
            continue;
        }
        const char conversion = *++p;
        bool ok = false;
        bool handled = true;
        if (conversion == 'C')
            ok = AppendNumber(work, size, (fields.tm.tm_year + 1900) / 100);
        else if (conversion == 'e')
            ok = AppendNumber(work, size, fields.tm.tm_mday);
        else
            handled = false;
        for (const Rewrite& r : kRewrites)
            if (!handled && r.conversion == conversion) {
                ok = Append(work, size, r.replacement);
                handled = true;
            }
        if (!handled) ok = Append(work, size, std::string_view(p - 1, 2));
        if (!ok) return false;
    }
    return true;
}

}  // namespace

int ZRT_StrFTime(char* out, std::size_t* count, std::size_t size, const char* format,
                 const ZRT_TIME_FIELDS_T* fields) {
    if (!out || !count || size == 0 || !format || !fields) return ZRT_ERROR;
    std::string work;
    work.reserve(size + 11);
    if (!Expand(work, size, format, *fields)) {
        out[0] = '\0';
        *count = 0;
        return ZRT_OK;
    }
    const std::tm tm = ZrtTmToC(fields->tm);
    *count = std::strftime(out, size, work.c_str(), &tm);
    if (*count == 0) out[0] = '\0';
    return ZRT_OK;
}
