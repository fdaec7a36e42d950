/* What every example program needs besides the SDK: the device from the command line and the
 * password from ZENT_PASSWORD, a failure printed with the SDK's error code and text, a wait that
 * Ctrl-C cuts short, and the log-in and log-out around the work. Copy it with the program. */
#ifndef ZENT_EXAMPLE_H
#define ZENT_EXAMPLE_H

/* Included before any other header: the POSIX sleep needs its feature macro first. */
#ifdef _WIN32
#include <windows.h>
#else
#define _POSIX_C_SOURCE 199309L
#include <time.h>
#endif
#include <zentnetsdk/ZentNetSDK.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Set by Ctrl-C; the programs look at it between steps and stop cleanly. */
static volatile sig_atomic_t g_interrupted = 0;

/* signal() may reset the handler once it has run (strict C on Linux, and Windows): a second
 * Ctrl-C would then kill the program in the middle of its clean-up, so it is set again. */
static void OnInterrupt(int signalNumber) {
    signal(signalNumber, OnInterrupt);
    g_interrupted = 1;
}

typedef struct {
    const char* address;
    unsigned short port;
    const char* user;
    const char* password;
} ExampleDevice;

/* Prints the failed step with the SDK's error code and text; the exit status 1. */
static inline int ExampleFail(const char* step) {
    LONG code = 0;
    const char* text = DUZ_AZU_GetErrorMsg(&code);
    fprintf(stderr, "\n%s failed: error %ld, %s\n", step, (long)code, text ? text : "(no text)");
    return 1;
}

/* Sleeps up to ms milliseconds, less when Ctrl-C comes; 0 once interrupted. */
static inline int ExampleWait(unsigned ms) {
    for (unsigned slept = 0; slept < ms && !g_interrupted; slept += 50) {
#ifdef _WIN32
        Sleep(50);
#else
        struct timespec slice = {0, 50 * 1000 * 1000};
        nanosleep(&slice, NULL);
#endif
    }
    return !g_interrupted;
}

/* ADDRESS PORT USER from argv[1..3] (defaults 127.0.0.1, 8000, admin), the password from the
 * environment; the index of the program's own first argument (its usage is `more`), or 0 after
 * printing the usage when there is no password. */
static inline int ExampleArguments(int argc, char** argv, const char* more, ExampleDevice* device) {
    device->address = argc > 1 ? argv[1] : "127.0.0.1";
    device->port = (unsigned short)(argc > 2 ? atoi(argv[2]) : 8000);
    device->user = argc > 3 ? argv[3] : "admin";
    device->password = getenv("ZENT_PASSWORD");
    if (!device->password) {
        fprintf(stderr, "usage: %s [ADDRESS [PORT [USER%s%s]]]\nset ZENT_PASSWORD to the device's password\n",
                argv[0], *more ? " " : "", more);
        return 0;
    }
    signal(SIGINT, OnInterrupt);
    signal(SIGTERM, OnInterrupt);
    return 4;
}

/* Starts the SDK and logs in; the user ID, or -1 after printing why (the SDK is then stopped). */
static inline LONG ExampleLogin(const ExampleDevice* device) {
    if (!DUZ_AZU_Init()) {
        ExampleFail("DUZ_AZU_Init");
        return -1;
    }
    DUZ_AZU_DEVICEINFO_V30 info;
    memset(&info, 0, sizeof info);
    LONG user = DUZ_AZU_Login_V30(device->address, device->port, device->user, device->password, &info);
    if (user < 0) {
        ExampleFail("DUZ_AZU_Login_V30");
        DUZ_AZU_Cleanup();
        return -1;
    }
    printf("logged in to %s:%u as %s\n", device->address, device->port, device->user);
    return user;
}

/* Logs out and stops the SDK; status stays, or becomes 1 when the log-out fails. */
static inline int ExampleLogout(LONG user, int status) {
    if (!DUZ_AZU_Logout_V30(user) && status == 0) status = ExampleFail("DUZ_AZU_Logout_V30");
    DUZ_AZU_Cleanup();
    return status;
}

#endif
