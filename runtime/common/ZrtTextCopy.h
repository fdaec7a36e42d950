// Bounded copy of zero-terminated text into fixed fields.
#pragma once

#include <cstddef>
#include <cstring>

// Copies at most room - 1 characters and terminates; a null source gives an empty text.
inline void ZrtCopyText(char* to, std::size_t room, const char* from) {
    if (room == 0) return;
    std::size_t n = 0;
    if (from)
        while (n + 1 < room && from[n]) ++n;
    if (n) std::memcpy(to, from, n);
    to[n] = '\0';
}
