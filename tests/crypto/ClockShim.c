/* Preloaded into the key-source child: every clock stands still, and with
 * ZENT_TEST_FAIL_RANDOM set the system random generator fails. */
#define _GNU_SOURCE
#include <errno.h>
#include <stdlib.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#define FROZEN_SECONDS 1700000000

time_t time(time_t* out) {
    if (out) *out = FROZEN_SECONDS;
    return FROZEN_SECONDS;
}

int clock_gettime(clockid_t clock, struct timespec* ts) {
    (void)clock;
    ts->tv_sec = FROZEN_SECONDS;
    ts->tv_nsec = 0;
    return 0;
}

int gettimeofday(struct timeval* restrict tv, void* restrict tz) {
    (void)tz;
    tv->tv_sec = FROZEN_SECONDS;
    tv->tv_usec = 0;
    return 0;
}

clock_t clock(void) {
    return 0;
}

ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
    if (getenv("ZENT_TEST_FAIL_RANDOM")) {
        errno = EIO;
        return -1;
    }
    return syscall(SYS_getrandom, buffer, length, flags);
}
