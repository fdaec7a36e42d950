// Integer text in several radices and byte-string helpers (C locale; characters are bytes).
// A null text is read as an empty one.
#pragma once

#include <zrt/ZrtTypes.h>

// The value's text in the buffer (33 bytes hold any value); null for a null buffer or a radix
// outside 2..36. Radix 10 writes a sign; other radices write the value's 32 bits unsigned.
char* ZRT_Itoa(char* buffer, std::int32_t value, int radix);
char* ZRT_Ltoa(char* buffer, std::int32_t value, int radix);
// Radix 0 (prefix decides: 0x hex, 0 octal, else decimal) or 2..16. Overflow gives 0x7FFFFFFF or
// 0x80000000 by sign; the 64-bit form gives -1. The end receives the first unused character,
// or the start when no digit was read.
std::int32_t ZRT_StrToInt(const char* text, const char** end, int radix);
std::int64_t ZRT_StrToInt64(const char* text, const char** end, int radix);
std::int32_t ZRT_Atoi(const char* text);
std::int64_t ZRT_Atoi64(const char* text);

char* ZRT_Strcpy(char* destination, const char* source);
// At most n characters; a shorter source is padded with zeros, a longer one is not terminated.
char* ZRT_Strncpy(char* destination, const char* source, std::size_t n);
// A new[] string of the first min(length, n) characters; null when the allocation fails.
char* ZRT_Strndup(const char* text, std::size_t n);
int ZRT_Strcmp(const char* a, const char* b);
int ZRT_Strncmp(const char* a, const char* b, std::size_t n);
int ZRT_Strcasecmp(const char* a, const char* b);
int ZRT_Strncasecmp(const char* a, const char* b, std::int64_t n);
char* ZRT_Strchr(const char* text, int character);
char* ZRT_Strstr(const char* text, const char* substring);
// The text itself for an empty substring.
char* ZRT_Strcasestr(const char* text, const char* substring);

// One-to-one forms of the C library's functions.
int ZRT_CAtoi(const char* text);
char* ZRT_CStrCpy(char* destination, const char* source);
char* ZRT_CStrNCpy(char* destination, const char* source, std::size_t n);
char* ZRT_CStrCat(char* destination, const char* source);
std::size_t ZRT_CStrLen(const char* text);
int ZRT_CStrCmp(const char* a, const char* b);  // -1, 0 or 1
int ZRT_CStrICmp(const char* a, const char* b);
int ZRT_CStrNICmp(const char* a, const char* b, std::size_t n);
char* ZRT_CStrChr(const char* text, int character);
char* ZRT_CStrRChr(const char* text, int character);
char* ZRT_CStrStr(const char* text, const char* substring);
char* ZRT_CItoa(char* buffer, std::int32_t value, int radix);
