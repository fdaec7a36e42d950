#include <zrt/ZrtText.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

int Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : static_cast<unsigned char>(c);
}

int Sign(int v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

}  // namespace

char* ZRT_Strcpy(char* destination, const char* source) {
    if (!destination) return destination;
    const char* s = OrEmpty(source);
    std::memmove(destination, s, std::strlen(s) + 1);
    return destination;
}

char* ZRT_Strncpy(char* destination, const char* source, std::size_t n) {
    if (!destination || n == 0) return destination;
    const char* s = OrEmpty(source);
    std::size_t i = 0;
    for (; i < n && s[i]; ++i) destination[i] = s[i];
    for (; i < n; ++i) destination[i] = '\0';
    return destination;
}

char* ZRT_Strndup(const char* text, std::size_t n) {
    const char* s = OrEmpty(text);
    std::size_t length = 0;
    while (length < n && s[length]) ++length;
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy) return nullptr;
    std::memcpy(copy, s, length);
    copy[length] = '\0';
    return copy;
}

int ZRT_Strcmp(const char* a, const char* b) {
    const auto* x = reinterpret_cast<const unsigned char*>(OrEmpty(a));
    const auto* y = reinterpret_cast<const unsigned char*>(OrEmpty(b));
    while (*x && *x == *y) ++x, ++y;
    return *x - *y;
}

int ZRT_Strncmp(const char* a, const char* b, std::size_t n) {
    const auto* x = reinterpret_cast<const unsigned char*>(OrEmpty(a));
    const auto* y = reinterpret_cast<const unsigned char*>(OrEmpty(b));
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) return x[i] - y[i];
        if (!x[i]) return 0;
    }
    return 0;
}

int ZRT_Strcasecmp(const char* a, const char* b) {
    const char* x = OrEmpty(a);
    const char* y = OrEmpty(b);
    while (*x && Lower(*x) == Lower(*y)) ++x, ++y;
    return Lower(*x) - Lower(*y);
}

int ZRT_Strncasecmp(const char* a, const char* b, std::int64_t n) {
    const char* x = OrEmpty(a);
    const char* y = OrEmpty(b);
    for (std::int64_t i = 0; i < n; ++i) {
        if (Lower(x[i]) != Lower(y[i])) return Lower(x[i]) - Lower(y[i]);
        if (!x[i]) return 0;
    }
    return 0;
}

char* ZRT_Strchr(const char* text, int character) {
    if (!text || character == 0) return nullptr;
    return const_cast<char*>(std::strchr(text, character));
}

char* ZRT_Strstr(const char* text, const char* substring) {
    if (!text) return nullptr;
    return const_cast<char*>(std::strstr(text, OrEmpty(substring)));
}

char* ZRT_Strcasestr(const char* text, const char* substring) {
    if (!text) return nullptr;
    const char* sub = OrEmpty(substring);
    if (!*sub) return const_cast<char*>(text);
    const std::int64_t rest = static_cast<std::int64_t>(std::strlen(sub + 1));
    for (const char* p = text; *p; ++p)
        if (Lower(*p) == Lower(*sub) && ZRT_Strncasecmp(p + 1, sub + 1, rest) == 0)
            return const_cast<char*>(p);
    return nullptr;
}

int ZRT_CAtoi(const char* text) {
    return std::atoi(OrEmpty(text));
}
char* ZRT_CStrCpy(char* destination, const char* source) {
    return ZRT_Strcpy(destination, source);
}
char* ZRT_CStrNCpy(char* destination, const char* source, std::size_t n) {
    return ZRT_Strncpy(destination, source, n);
}
char* ZRT_CStrCat(char* destination, const char* source) {
    if (!destination) return destination;
    ZRT_Strcpy(destination + std::strlen(destination), source);
    return destination;
}
std::size_t ZRT_CStrLen(const char* text) {
    return std::strlen(OrEmpty(text));
}
int ZRT_CStrCmp(const char* a, const char* b) {
    return Sign(ZRT_Strcmp(a, b));
}
int ZRT_CStrICmp(const char* a, const char* b) {
    return ZRT_Strcasecmp(a, b);
}
int ZRT_CStrNICmp(const char* a, const char* b, std::size_t n) {
    return ZRT_Strncasecmp(a, b, static_cast<std::int64_t>(n));
}
char* ZRT_CStrChr(const char* text, int character) {
    return text ? const_cast<char*>(std::strchr(text, character)) : nullptr;
}
char* ZRT_CStrRChr(const char* text, int character) {
    return text ? const_cast<char*>(std::strrchr(text, character)) : nullptr;
}
char* ZRT_CStrStr(const char* text, const char* substring) {
    return ZRT_Strstr(text, substring);
}
