// File times and attributes in the runtime's terms.
#pragma once

#include <zrt/ZrtFile.h>

#include <windows.h>

inline ZRT_TIME_T ZrtFromFileTime(const FILETIME& ft) {
    const ZRT_FILETIME_T f{ft.dwLowDateTime, ft.dwHighDateTime};
    ZRT_TIME_T t = 0;
    ZRT_TimeFromFileTime(&f, &t);
    return t;
}

inline std::uint32_t ZrtModeBits(DWORD attributes) {
    std::uint32_t mode = (attributes & FILE_ATTRIBUTE_READONLY) ? ZRT_MODE_READONLY : ZRT_MODE_WRITABLE;
    if (attributes & FILE_ATTRIBUTE_HIDDEN) mode |= ZRT_MODE_HIDDEN;
    return mode;
}
