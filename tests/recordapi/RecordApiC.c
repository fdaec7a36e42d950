/* The local recording-file exports, called as a C application calls them, before any
 * initialisation of the SDK. */
#include <zentnetsdk/ZentNetSDK.h>

#include <stdio.h>
#include <string.h>

int RecordApiFromC(void);

int RecordApiFromC(void) {
    DUZ_AZU_VEH_META_INFO info;
    DUZ_AZU_RECORD_TIME_SEGMENT segment;
    unsigned char extra[DUZ_AZU_EXTRA_METADATA_SIZE];
    int failures = 0;
    memset(&segment, 0x5A, sizeof segment);
    if (!DUZ_AZU_GetVehMetaInfo(",V1.0.0,E,181018123456|ABC|DEF|", &info) || info.dwTime != 1539866096u ||
        info.iSignedValue != 10000) {
        printf("GetVehMetaInfo failed\n");
        ++failures;
    }
    if (DUZ_AZU_GetVehMetaInfo(NULL, &info) || DUZ_AZU_GetLastError() != DUZ_AZU_ERR_PARAMETER) {
        printf("GetVehMetaInfo accepted a null text\n");
        ++failures;
    }
    if (DUZ_AZU_GetExtraMetaDataFromFile("no-such-recording.ps", extra) ||
        DUZ_AZU_GetLastError() != DUZ_AZU_ERR_FILE_OPEN) {
        printf("GetExtraMetaDataFromFile opened a missing file\n");
        ++failures;
    }
    if (DUZ_AZU_GetTimeSegmentOfLocalFile("no-such-recording.ps", &segment) ||
        DUZ_AZU_GetLastError() != DUZ_AZU_ERR_FILE_OPEN || segment.struBeginTime.dwYear != 0x5A5A5A5Au) {
        printf("GetTimeSegmentOfLocalFile opened a missing file\n");
        ++failures;
    }
    if (DUZ_AZU_CombineVideoFile("a", "a", "b", 10, 1, NULL, NULL) ||
        DUZ_AZU_GetLastError() != DUZ_AZU_ERR_PARAMETER ||
        DUZ_AZU_CombineVideoFileEx("c", "a", "b", 4001, NULL, NULL) ||
        DUZ_AZU_GetLastError() != DUZ_AZU_ERR_PARAMETER || DUZ_AZU_CutRecordFileByTime("a", "b", 5, 4) ||
        DUZ_AZU_GetLastError() != DUZ_AZU_ERR_PARAMETER) {
        printf("a combine or cut accepted bad arguments\n");
        ++failures;
    }
    return failures;
}
