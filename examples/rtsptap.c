/* RTSP tap: open an rtsp:// URL with the stream client (MediaTapClient_CreateSession,
 * MediaTapClient_Start), print the media of its description and count the RTP packets by payload
 * type for a few seconds, then stop (MediaTapClient_Stop). */
#include "example.h"

#include <zentnetsdk/MediaTapClient.h>

/* Packets by payload type; the data callback runs on the session's receive threads. */
static volatile unsigned long g_packets[128];
static volatile unsigned long g_total = 0;

/* Only the DESCRIBE message is used; its p3 is read as the description's text up to the
   terminating NUL, while p1 is only checked for null. */
static int32_t ZENT_CALL OnMessage(LONG handle, LONG type, void* p1, void* p2, void* p3, void* p4) {
    (void)handle;
    (void)p2;
    (void)p4;
    if (type == MEDIATAP_MSG_DESCRIBE && p1 && p3) {
        /* Each media line ("m=") of the description, with its control attributes. */
        for (const char* line = (const char*)p3; *line;) {
            /* Lines are not terminated one by one, so the length up to the CR or LF limits what is
               printed. */
            const size_t length = strcspn(line, "\r\n");
            if (strncmp(line, "m=", 2) == 0 || strncmp(line, "a=rtpmap:", 9) == 0)
                printf("  %.*s\n", (int)length, line);
            line += length;
            /* Skips the whole run of CR and LF, so blank lines are passed over and the loop ends
               at the NUL. */
            line += strspn(line, "\r\n");
        }
    }
    return 0;
}

static int32_t ZENT_CALL OnPacket(LONG handle, void* user, LONG dataType, void* data, LONG length) {
    (void)handle;
    (void)user;
    (void)dataType;
    if (length < 12) return 0; /* shorter than an RTP header */
    /* The second byte of an RTP header holds the marker in its top bit and the payload type in the
       other seven: 0xE0 is type 96 with the marker set. The mask also keeps the index below 128. */
    ++g_packets[((const unsigned char*)data)[1] & 0x7F];
    ++g_total;
    return 0;
}

/* "user:password" in Base64, the form the stream client takes for a device that asks for it. */
static void Authorization(const char* user, const char* password, char* out, size_t size) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    char plain[192];
    /* snprintf returns the length it needed, so a pair that does not fit gives n >= 192. The loop
       then does not run and out is an empty string, not a shortened password. */
    const int n = snprintf(plain, sizeof plain, "%s:%s", user, password);
    size_t o = 0;
    /* o + 5 < size leaves room for four digits and the terminator. The longest pair, 191
       characters, makes 64 groups, 256 digits, which fit the caller's 260 bytes. */
    for (int i = 0; n > 0 && n < (int)sizeof plain && i < n && o + 5 < size; i += 3) {
        /* Three bytes make 24 bits, read back as four 6-bit digits: "a:b" is 0x613A62, which gives
           24, 19, 41 and 34, or "YTpi". Missing bytes at the end count as zero and their digits
           become '='. */
        const unsigned v = (unsigned char)plain[i] << 16 |
                           (i + 1 < n ? (unsigned char)plain[i + 1] << 8 : 0) |
                           (i + 2 < n ? (unsigned char)plain[i + 2] : 0);
        out[o++] = digits[v >> 18 & 63];
        out[o++] = digits[v >> 12 & 63];
        out[o++] = i + 1 < n ? digits[v >> 6 & 63] : '=';
        out[o++] = i + 2 < n ? digits[v & 63] : '=';
    }
    out[o] = '\0';
}

int main(int argc, char** argv) {
    if (argc < 2 || strncmp(argv[1], "rtsp://", 7) != 0) {
        fprintf(stderr,
                "usage: %s rtsp://ADDRESS[:PORT]/PATH [SECONDS [USER]]\n"
                "  (with USER, the password comes from ZENT_PASSWORD)\n",
                argv[0]);
        return 2;
    }
    const int seconds = argc > 2 ? atoi(argv[2]) : 5;
    /* Stays empty unless both USER and ZENT_PASSWORD are given, and goes to MediaTapClient_Start
       either way. */
    char authorization[260] = "";
    if (argc > 3 && getenv("ZENT_PASSWORD"))
        Authorization(argv[3], getenv("ZENT_PASSWORD"), authorization, sizeof authorization);
    /* Installed before the library starts, so from then on Ctrl-C reaches OnInterrupt instead of
       ending the process at once. */
    signal(SIGINT, OnInterrupt);
    signal(SIGTERM, OnInterrupt);

    if (MediaTapClient_InitLib() != 0) {
        /* No session exists yet, so the error is the calling thread's; once there is one, it is
           read from the session. */
        fprintf(stderr, "MediaTapClient_InitLib failed: error %ld\n",
                (long)MediaTapClient_GetLastErrorByTls());
        return 1;
    }
    int status = 0;
    const LONG session = MediaTapClient_CreateSession(OnMessage, OnPacket, NULL);
    if (session < 0) {
        fprintf(stderr, "MediaTapClient_CreateSession failed: error %ld\n",
                (long)MediaTapClient_GetLastErrorByTls());
        status = 1;
    } else {
        printf("opening %s\n", argv[1]);
        if (MediaTapClient_Start(session, argv[1], "ZentNetSDK example", MEDIATAP_TRANS_RTSP_TCP,
                                 authorization) != 0) {
            fprintf(stderr, "MediaTapClient_Start failed: error %ld\n",
                    (long)MediaTapClient_GetLastError(session));
            status = 1;
        }
        /* Skipped when the start failed. */
        for (int s = 1; status == 0 && s <= seconds && ExampleWait(1000); ++s) {
            printf("\r%3d s  %lu packets", s, (unsigned long)g_total);
            fflush(stdout);
        }
        if (status == 0) printf("\n");
        /* Stop is called even after a failed start, but its error is printed only if nothing
           failed before it. */
        if (MediaTapClient_Stop(session) != 0 && status == 0) {
            fprintf(stderr, "MediaTapClient_Stop failed: error %ld\n",
                    (long)MediaTapClient_GetLastError(session));
            status = 1;
        }
        /* The order is stop, destroy, then close the library, the reverse of how they were opened. */
        MediaTapClient_DestroySession(session);
    }
    MediaTapClient_FiniLib();
    /* Printed after the session is destroyed, and on failure too, so packets that did arrive are
       still shown. */
    for (int type = 0; type < 128; ++type)
        if (g_packets[type]) printf("payload type %d: %lu packets\n", type, (unsigned long)g_packets[type]);
    /* A session that opened but brought no packet of at least 12 bytes counts as a failure. */
    if (status == 0 && g_total == 0) {
        fprintf(stderr, "no packet arrived\n");
        status = 1;
    }
    return status;
}
