// The process's time zone for tests that must give the same results in any zone.
#pragma once

#include <cstdlib>
#include <ctime>

namespace simdev {

inline void SetZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone);
    _tzset();
#else
    setenv("TZ", zone, 1);
    tzset();
#endif
}

}  // namespace simdev
