/* Live view to a file: start a channel's live view, save it as it arrives
 * (DUZ_AZU_RealPlay_V40, DUZ_AZU_SaveRealData) and show the bytes and H.264 pictures a second. */
#include "example.h"

/* Counts of the data callback, which runs on the live view's thread. */
static volatile unsigned long g_bytes = 0;
static volatile unsigned long g_pictures = 0;

/* In an H.264 stream each picture opens with an access unit delimiter, the start code 00 00 01
 * and the byte 09; the scan keeps its state from one piece to the next. */
static unsigned g_zeros = 0;
static int g_afterStartCode = 0;

static void CountPictures(const unsigned char* data, DWORD size) {
    for (DWORD i = 0; i < size; ++i) {
        const unsigned char b = data[i];
        if (g_afterStartCode && b == 0x09) ++g_pictures;
        g_afterStartCode = g_zeros >= 2 && b == 1;
        g_zeros = b == 0 ? g_zeros + 1 : 0;
    }
}

static void ZENT_CALL OnData(LONG handle, DWORD type, unsigned char* buffer, DWORD size, void* user) {
    (void)handle;
    (void)user;
    if (type != DUZ_AZU_STREAMDATA) return;
    g_bytes += size;
    CountPictures(buffer, size);
}

int main(int argc, char** argv) {
    ExampleDevice device;
    const int first = ExampleArguments(argc, argv, "[CHANNEL [SECONDS [FILE]]]", &device);
    if (!first) return 2;
    const LONG channel = argc > first ? atol(argv[first]) : 1;
    const int seconds = argc > first + 1 ? atoi(argv[first + 1]) : 5;
    char* file = argc > first + 2 ? argv[first + 2] : "liveview.ps";

    const LONG user = ExampleLogin(&device);
    if (user < 0) return 1;
    DUZ_AZU_PREVIEWINFO preview;
    memset(&preview, 0, sizeof preview);
    preview.lChannel = channel;
    preview.bBlocked = 1;
    const LONG live = DUZ_AZU_RealPlay_V40(user, &preview, OnData, NULL);
    if (live < 0) return ExampleLogout(user, ExampleFail("DUZ_AZU_RealPlay_V40"));
    int status = 0;
    if (!DUZ_AZU_SaveRealData(live, file)) {
        status = ExampleFail("DUZ_AZU_SaveRealData");
    } else {
        printf("saving channel %ld to %s for %d s (Ctrl-C stops)\n", (long)channel, file, seconds);
        unsigned long lastBytes = 0, lastPictures = 0;
        for (int s = 1; s <= seconds && ExampleWait(1000); ++s) {
            const unsigned long bytes = g_bytes, pictures = g_pictures;
            printf("\r%3d s  %8lu bytes/s  %4lu pictures/s  %10lu bytes in all", s, bytes - lastBytes,
                   pictures - lastPictures, bytes);
            fflush(stdout);
            lastBytes = bytes;
            lastPictures = pictures;
        }
        printf("\n");
        if (!DUZ_AZU_StopSaveRealData(live)) status = ExampleFail("DUZ_AZU_StopSaveRealData");
    }
    if (!DUZ_AZU_StopRealPlay(live) && status == 0) status = ExampleFail("DUZ_AZU_StopRealPlay");
    if (status == 0 && g_bytes == 0) {
        fprintf(stderr, "the device sent no stream data\n");
        status = 1;
    }
    if (status == 0)
        printf("saved %s: %lu bytes, %lu pictures\n", file, (unsigned long)g_bytes,
               (unsigned long)g_pictures);
    return ExampleLogout(user, status);
}
