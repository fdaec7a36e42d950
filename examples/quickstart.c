/* Quick start: log in to a device (DUZ_AZU_Login_V30), print who it is, save a few seconds of live
 * view to a file (DUZ_AZU_RealPlay_V40, DUZ_AZU_SaveRealData) and log out. Arguments: ADDRESS [PORT
 * [USER [SECONDS [FILE]]]]; the password comes from ZENT_PASSWORD, never from the command line. */
#define _POSIX_C_SOURCE 199309L /* nanosleep */

#include <zentnetsdk/ZentNetSDK.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Bytes received so far; the data callback runs on the SDK's thread. */
static volatile unsigned long g_received = 0;

/* The type is not looked at, so pieces of every kind count towards the total alike. The writing to
   the file is done by DUZ_AZU_SaveRealData, not here. */
static void ZENT_CALL OnData(LONG handle, DWORD type, unsigned char* buffer, DWORD size, void* user) {
    (void)handle;
    (void)type;
    (void)buffer;
    (void)user;
    g_received += size;
}

/* Reports the SDK's last error, so call it straight after the step that failed, before any other
   SDK call. It returns 1 so that callers can use the result as the exit status. */
static int Fail(const char* step) {
    LONG code = 0;
    const char* text = DUZ_AZU_GetErrorMsg(&code);
    fprintf(stderr, "%s failed: error %ld, %s\n", step, (long)code, text ? text : "(no text)");
    return 1;
}

static void PrintIdentity(const DUZ_AZU_DEVICEINFO_V30* info) {
    /* One byte longer than the field: a serial number that fills the field has no terminator of
       its own, and printf would read on past it. */
    char serial[sizeof info->sSerialNumber + 1];
    memcpy(serial, info->sSerialNumber, sizeof info->sSerialNumber);
    serial[sizeof info->sSerialNumber] = '\0';
    printf("serial number   %s\n", serial);
    /* The top byte is the major number, the next the minor and the low 16 bits the build:
       0x04010203 prints as 4.1 build 515. */
    printf("version         %lu.%lu build %lu\n", (unsigned long)(info->dwDeviceVersion >> 24),
           (unsigned long)((info->dwDeviceVersion >> 16) & 0xFF),
           (unsigned long)(info->dwDeviceVersion & 0xFFFF));
    printf("streams         main kind %u, sub kind %u\n", info->byMainStreamKind, info->bySubStreamKind);
    printf("ability level   %u\n", info->byAbilityLevel);
    printf("device bytes    ");
    for (size_t i = 0; i < sizeof info->byInfo48; ++i) printf("%02x", info->byInfo48[i]);
    printf(" (type and channel counts, as the device sends them)\n");
}

static void WaitOneSecond(void) {
    struct timespec second = {1, 0};
    nanosleep(&second, NULL);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s ADDRESS [PORT [USER [SECONDS [FILE]]]]\n", argv[0]);
        return 2;
    }
    const char* address = argv[1];
    const unsigned short port = (unsigned short)(argc > 2 ? atoi(argv[2]) : 8000);
    const char* user = argc > 3 ? argv[3] : "admin";
    const int seconds = argc > 4 ? atoi(argv[4]) : 5;
    char* file = argc > 5 ? argv[5] : "quickstart.ps"; /* the media header, then the program stream */
    const char* password = getenv("ZENT_PASSWORD");
    /* Checked before DUZ_AZU_Init, so this return has nothing to clean up. Status 2 means wrong
       usage, 1 a step that failed. */
    if (!password) {
        fprintf(stderr, "set ZENT_PASSWORD to the device's password\n");
        return 2;
    }

    if (!DUZ_AZU_Init()) return Fail("DUZ_AZU_Init");
    DUZ_AZU_DEVICEINFO_V30 info;
    memset(&info, 0, sizeof info);
    LONG userId = DUZ_AZU_Login_V30(address, port, user, password, &info);
    /* Only a negative id is a failure; 0 is a valid login. */
    if (userId < 0) {
        /* The error is read before DUZ_AZU_Cleanup, while the SDK is still initialised. */
        int status = Fail("DUZ_AZU_Login_V30");
        DUZ_AZU_Cleanup();
        return status;
    }
    printf("logged in to %s:%u as %s\n", address, port, user);
    PrintIdentity(&info);

    int status = 0;
    DUZ_AZU_PREVIEWINFO preview;
    /* Fields that are not set below go to the SDK as zero. */
    memset(&preview, 0, sizeof preview);
    preview.lChannel = 1;
    preview.bBlocked = 1;
    LONG live = DUZ_AZU_RealPlay_V40(userId, &preview, OnData, NULL);
    if (live < 0) {
        status = Fail("DUZ_AZU_RealPlay_V40");
    } else if (!DUZ_AZU_SaveRealData(live, file)) {
        status = Fail("DUZ_AZU_SaveRealData");
        /* The live view is already open when saving fails, so it is closed here, after Fail has
           read the error of the save. */
        DUZ_AZU_StopRealPlay(live);
    } else {
        printf("saving %d s of channel 1 to %s\n", seconds, file);
        /* With SECONDS 0, negative or not a number (atoi gives 0) the loop does not run and saving
           stops at once. */
        for (int s = 1; s <= seconds; ++s) {
            WaitOneSecond();
            printf("  %2d s  %lu bytes received\n", s, (unsigned long)g_received);
            fflush(stdout);
        }
        /* Saving ends before the live view that feeds it. From here on the SDK call stands first
           in each condition, so it runs even after a failure, while only the first failure is
           reported. */
        if (!DUZ_AZU_StopSaveRealData(live)) status = Fail("DUZ_AZU_StopSaveRealData");
        if (!DUZ_AZU_StopRealPlay(live) && status == 0) status = Fail("DUZ_AZU_StopRealPlay");
        /* Every call can succeed and still no data come; that counts as a failure too. */
        if (status == 0 && g_received == 0) {
            fprintf(stderr, "the device sent no stream data\n");
            status = 1;
        }
    }
    /* Reached on every path after the login, whatever became of the live view. */
    if (!DUZ_AZU_Logout_V30(userId) && status == 0) status = Fail("DUZ_AZU_Logout_V30");
    DUZ_AZU_Cleanup();
    if (status == 0) printf("logged out; %lu bytes received\n", (unsigned long)g_received);
    return status;
}
