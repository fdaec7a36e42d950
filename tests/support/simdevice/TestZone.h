// Sets the process's local time zone for a test (a TZ rule such as "UTC" or "XYZ-9"), so that
// a test can show that its results do not depend on it.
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
