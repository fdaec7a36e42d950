/* Recordings: search a channel's files of the last day (DUZ_AZU_FindFile_V30), download the
 * first by time with a progress line (DUZ_AZU_GetFileByTime) and play it back by time at double
 * speed through the data callback (DUZ_AZU_PlayBackByTime, DUZ_AZU_SetPlayDataCallBack). */
#include "example.h"

#include <time.h>

/* What the playback's data callback received, by data type; it runs on the playback's thread. */
static volatile unsigned long g_pieces[4] = {0, 0, 0, 0};
static volatile unsigned long g_bytes = 0;

static void ZENT_CALL OnPlayData(LONG handle, DWORD type, unsigned char* buffer, DWORD size, void* user) {
    (void)handle;
    (void)buffer;
    (void)user;
    /* Types 0 to 2 have a slot each and all higher ones share the last: type 7 counts in
       g_pieces[3]. DWORD is unsigned, so the index stays inside the array. */
    ++g_pieces[type < 3 ? type : 3];
    g_bytes += size;
}

/* struct tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2 and
   leaves as 2024 and 3. The fields are copied out because localtime may reuse its result at the
   next call. */
static DUZ_AZU_TIME LocalTime(time_t when) {
    const struct tm* t = localtime(&when);
    DUZ_AZU_TIME out;
    out.dwYear = (DWORD)t->tm_year + 1900;
    out.dwMonth = (DWORD)t->tm_mon + 1;
    out.dwDay = (DWORD)t->tm_mday;
    out.dwHour = (DWORD)t->tm_hour;
    out.dwMinute = (DWORD)t->tm_min;
    out.dwSecond = (DWORD)t->tm_sec;
    return out;
}

static void PrintTime(const DUZ_AZU_TIME* t) {
    printf("%04lu-%02lu-%02lu %02lu:%02lu:%02lu", (unsigned long)t->dwYear, (unsigned long)t->dwMonth,
           (unsigned long)t->dwDay, (unsigned long)t->dwHour, (unsigned long)t->dwMinute,
           (unsigned long)t->dwSecond);
}

/* Lists the files; the first is kept in *first. The number found, or -1 on failure. */
static int Search(LONG user, LONG channel, DUZ_AZU_FIND_DATA_V30* first) {
    DUZ_AZU_FILECOND cond;
    memset(&cond, 0, sizeof cond);
    cond.lChannel = channel;
    cond.dwFileType = 0xFF; /* every kind of recording */
    const time_t now = time(NULL);
    /* Both ends come from the same now, so the window is exactly 86400 seconds; in local time it
       looks an hour longer or shorter when the clocks change. */
    cond.struStartTime = LocalTime(now - 24 * 3600);
    cond.struStopTime = LocalTime(now);
    const LONG find = DUZ_AZU_FindFile_V30(user, &cond);
    if (find < 0) {
        ExampleFail("DUZ_AZU_FindFile_V30");
        return -1;
    }
    printf("%-32s %-19s  %-19s  %10s\n", "name", "start", "end", "bytes");
    int count = 0;
    for (;;) {
        DUZ_AZU_FIND_DATA_V30 file;
        const LONG result = DUZ_AZU_FindNextFile_V30(find, &file);
        /* The search has no answer yet: ask again after 50 ms. When ExampleWait returns 0 the loop
           ends with the files counted so far, which is not a failure. */
        if (result == DUZ_AZU_FIND_SEARCHING) {
            if (!ExampleWait(50)) break;
            continue;
        }
        if (result != DUZ_AZU_FIND_SUCCESS) {
            /* The two normal ends keep the count; any other result turns it into -1, even after
               files were listed. */
            if (result != DUZ_AZU_FIND_NO_MORE && result != DUZ_AZU_FIND_NOTHING) count = -1;
            break;
        }
        /* Only the first file is copied. With no file found *first stays as the caller set it. */
        if (count++ == 0) *first = file;
        /* The precision stops at 32 characters, so the name needs no terminator within them. */
        printf("%-32.32s ", file.sFileName);
        PrintTime(&file.struStartTime);
        printf("  ");
        PrintTime(&file.struStopTime);
        printf("  %10lu\n", (unsigned long)file.dwFileSize);
    }
    /* Reported before the search is closed, so that the error read is that of the failed step. The
       close below runs in any case, and its own failure counts only if nothing failed earlier. */
    if (count < 0) ExampleFail("DUZ_AZU_FindNextFile_V30");
    if (!DUZ_AZU_FindClose_V30(find) && count >= 0) {
        ExampleFail("DUZ_AZU_FindClose_V30");
        count = -1;
    }
    return count;
}

/* Fetches the span from the file's start to its end into saveAs, polling the position until the
   download ends. Returns 0 only for a complete download that was not interrupted. */
static int Download(LONG user, LONG channel, DUZ_AZU_FIND_DATA_V30* file, char* saveAs) {
    remove(saveAs); /* a download appends to a file that exists */
    const LONG get = DUZ_AZU_GetFileByTime(user, channel, &file->struStartTime, &file->struStopTime, saveAs);
    if (get < 0) return ExampleFail("DUZ_AZU_GetFileByTime");
    int position = 0;
    /* Ends at 100, at a negative position, at a value above 100 or when ExampleWait returns 0. */
    while (position >= 0 && position < 100 && ExampleWait(100)) {
        position = DUZ_AZU_GetDownloadPos(get);
        /* Kept within 0 to 100 for display only; position itself still decides the result. The bar
           is 40 wide, so 55 % prints 55 * 40 / 100 = 22 marks. */
        const int done = position < 0 ? 0 : position > 100 ? 100 : position;
        printf("\rdownloading to %s [%-40.*s] %3d%%", saveAs, done * 40 / 100,
               "########################################", done);
        fflush(stdout);
    }
    printf("\n");
    /* Only 100 is success. Position 200 is reported as a failure of the download itself, not of
       the call that asked for the position. */
    int status =
        position == 100 ? 0 : ExampleFail(position == 200 ? "the download" : "DUZ_AZU_GetDownloadPos");
    /* An interrupt makes the status 1 even if the position had reached 100. */
    if (g_interrupted) status = 1;
    if (!DUZ_AZU_StopGetFile(get) && status == 0) status = ExampleFail("DUZ_AZU_StopGetFile");
    return status;
}

static int PlayBack(LONG user, LONG channel, DUZ_AZU_FIND_DATA_V30* file, int seconds) {
    const LONG play = DUZ_AZU_PlayBackByTime(user, channel, &file->struStartTime, &file->struStopTime, 0);
    if (play < 0) return ExampleFail("DUZ_AZU_PlayBackByTime");
    int status = 0;
    /* The callback is set before PLAYSTART, so that the first pieces, the header among them, are
       not missed. A step that fails skips those after it. */
    if (!DUZ_AZU_SetPlayDataCallBack(play, OnPlayData, NULL))
        status = ExampleFail("DUZ_AZU_SetPlayDataCallBack");
    else if (!DUZ_AZU_PlayBackControl(play, DUZ_AZU_PLAYSTART, 0, NULL))
        status = ExampleFail("DUZ_AZU_PLAYSTART");
    else if (!DUZ_AZU_PlayBackControl(play, DUZ_AZU_PLAYFAST, 0, NULL))
        status = ExampleFail("DUZ_AZU_PLAYFAST");
    /* Does not run if a step above failed; the playback is still stopped below. */
    for (int s = 1; status == 0 && s <= seconds && ExampleWait(1000); ++s) {
        printf("\rplaying at double speed %d s: %lu bytes, %lu header, %lu data pieces", s, g_bytes,
               g_pieces[DUZ_AZU_SYSHEAD], g_pieces[DUZ_AZU_STREAMDATA]);
        fflush(stdout);
    }
    printf("\n");
    if (!DUZ_AZU_StopPlayBack(play) && status == 0) status = ExampleFail("DUZ_AZU_StopPlayBack");
    if (status == 0 && g_bytes == 0) {
        fprintf(stderr, "the playback delivered nothing\n");
        status = 1;
    }
    return status;
}

int main(int argc, char** argv) {
    ExampleDevice device;
    const int first = ExampleArguments(argc, argv, "[CHANNEL [FILE [SECONDS]]]", &device);
    /* first is the index of this program's own first argument, and 0 means the arguments were not
       usable. With first = 3, argv[3] is the channel, argv[4] the file and argv[5] the seconds. */
    if (!first) return 2;
    const LONG channel = argc > first ? atol(argv[first]) : 1;
    char* saveAs = argc > first + 1 ? argv[first + 1] : "recording.ps";
    const int seconds = argc > first + 2 ? atoi(argv[first + 2]) : 3;
    const LONG user = ExampleLogin(&device);
    if (user < 0) return 1;
    DUZ_AZU_FIND_DATA_V30 file;
    memset(&file, 0, sizeof file);
    const int found = Search(user, channel, &file);
    /* Finding no recordings is not an error: the status stays 0, and both the download and the
       playback are skipped. */
    int status = found < 0 ? 1 : 0;
    if (found == 0) printf("channel %ld has no recordings in the last day\n", (long)channel);
    if (found > 0 && !g_interrupted) status = Download(user, channel, &file, saveAs);
    /* Plays only what was downloaded without a failure, and not after an interrupt. */
    if (found > 0 && status == 0 && !g_interrupted) status = PlayBack(user, channel, &file, seconds);
    return ExampleLogout(user, status);
}
