/* Local recording files: combining two recordings, cutting one by time, reading its time span and
 * its extra metadata, and parsing a vehicle-metadata text line. None of these needs a device or
 * an initialised SDK. Valid C99 and C++. */
#ifndef ZENTNETSDK_RECORDFILE_H
#define ZENTNETSDK_RECORDFILE_H

#include "ZentNetSDKDefs.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A calendar date and time. */
typedef struct DUZ_AZU_RECORD_TIME {
    DWORD dwYear;
    DWORD dwMonth;
    DWORD dwDay;
    DWORD dwHour;
    DWORD dwMinute;
    DWORD dwSecond;
} DUZ_AZU_RECORD_TIME;
/* The same record where playback and search take a calendar time. */
typedef DUZ_AZU_RECORD_TIME DUZ_AZU_TIME;
typedef char ZentNetSDKRecordTimeSize[sizeof(DUZ_AZU_RECORD_TIME) == 24 ? 1 : -1];

/* The begin and end date-time of a recording. */
typedef struct DUZ_AZU_RECORD_TIME_SEGMENT {
    DUZ_AZU_RECORD_TIME struBeginTime;
    DUZ_AZU_RECORD_TIME struEndTime;
} DUZ_AZU_RECORD_TIME_SEGMENT;
typedef char ZentNetSDKRecordTimeSegmentSize[sizeof(DUZ_AZU_RECORD_TIME_SEGMENT) == 48 ? 1 : -1];

/* Size of the extra-metadata area of a saved recording. */
#define DUZ_AZU_EXTRA_METADATA_SIZE 564

/* One vehicle-metadata text line, parsed. The meaning of the numbered fields belongs to the
 * recorders that write the line (fields are named by their place in it); the parser fixes only
 * how each is converted. Reserved bytes stay zero. */
typedef struct DUZ_AZU_VEH_META_INFO {
    char sVersion[8];   /* the six characters after the first comma */
    DWORD dwLetterFlag; /* 1 when the character after the second comma is 'E' */
    DWORD dwTime;       /* seconds since 1970 (universal time) of the digits YYMMDDhhmmss */
    char sText1[32];    /* header sub-field 1, without a terminator when full */
    char sText2[40];    /* header sub-field 2 */
    uint16_t wValue6;   /* header sub-fields 6, 7 and 8 */
    uint16_t wValue7;
    uint8_t byValue8;
    uint8_t byRes1[127];
    DWORD dwGpValid; /* 1 when the "#GP" section is valid */
    int32_t iGp1;
    int32_t iGp2;
    uint8_t byGp6; /* first characters of sub-fields 6, 7 and 8 */
    uint8_t byGp7;
    uint8_t byGp8;
    uint8_t byGp9;
    float fGpSpeed; /* sub-field 3 x 0.00001 x 0.621 */
    int32_t iGp4;   /* -1 when sub-field 4 is empty */
    uint8_t byRes2[2];
    uint16_t wGp10;
    int32_t iGs1;            /* "#GS" section */
    uint16_t wGsTriple1[10]; /* sub-fields 5 + 3i, 6 + 3i and 7 + 3i */
    uint16_t wGsTriple2[10];
    uint16_t wGsTriple3[10];
    uint16_t wGs2;
    uint16_t wGs3;
    uint16_t wGs4;
    uint8_t byRes3[26];
    DWORD dwMeValid; /* 1 when the "#ME" section is valid */
    int32_t iMe1;
    uint8_t byMe2to6[5];
    uint8_t byRes4[19];
    int32_t iMe9;
    float fMe7;
    int32_t iMe8;
    uint8_t byRes5[20];
    int32_t iSignedValue; /* after the seventh comma; 10000 when missing or malformed */
    uint8_t byRes6[96];
} DUZ_AZU_VEH_META_INFO;
typedef char ZentNetSDKVehMetaInfoSize[sizeof(DUZ_AZU_VEH_META_INFO) == 508 ? 1 : -1];

/* Progress of a combine: whole percentages up to 99 while copying, 100 when the result is
 * complete, 200 when the background combine failed. */
typedef void(ZENT_CALL* DUZ_AZU_COMBINE_PROGRESS)(DWORD dwProgress, void* pUser);

/* Joins two saved recordings that carry the short metadata block into sDestFile, the earlier one
 * first and the later one's stream data after it, cut at dwMaxSizeMB (at most 4000). Unless
 * bNoSequenceCheck is 1 the names must be consecutive numbered pieces ("000123_x" and
 * "000124_x", either order); with it the first file is the earlier. The progress callback (may
 * be null) runs on the caller's thread. TRUE when complete; FALSE with 17 (null name, limit, a
 * destination that is also a source), 35, 77, 5003 (not consecutive), 5004 (limit too small),
 * 5005 (no metadata block), 5007 (short read). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CombineVideoFile(const char* sDestFile, const char* sFirstFile,
                                                 const char* sSecondFile, DWORD dwMaxSizeMB,
                                                 BOOL bNoSequenceCheck, DUZ_AZU_COMBINE_PROGRESS fProgress,
                                                 void* pUser);

/* Joins two recordings (plain, or both with the same metadata block form) on a background thread:
 * the first file whole, then the second's stream data up to the limit, with their key-frame
 * indexes merged and the metadata block rewritten. TRUE when the combine started: its result
 * arrives through the callback (may be null) on that thread, 100 or 200. FALSE with 17, 6 (block
 * forms differ or are unknown), 35, 41 or 5004. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CombineVideoFileEx(const char* sDestFile, const char* sFirstFile,
                                                   const char* sSecondFile, DWORD dwMaxSizeMB,
                                                   DUZ_AZU_COMBINE_PROGRESS fProgress, void* pUser);

/* Copies the extra-metadata area (DUZ_AZU_EXTRA_METADATA_SIZE bytes; the begin and end date-times
 * at its offsets 96 and 120) of a saved recording into pOutBuffer. TRUE; FALSE with 17, 35 or
 * 5005 (no block), or with the last error unchanged for a block of unknown form. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetExtraMetaDataFromFile(const char* sFileName, unsigned char* pOutBuffer);

/* Copies the part of sSrcFile between the key frames at dwStartTime and dwEndTime (in ms, as the
 * player finds them) after the source's 40-byte media header into sDestFile (emptied first).
 * TRUE; FALSE with 17 (null names, start after end, same file, key frames out of order), 35, 77,
 * 5007 or the player's error; -1 when no player can be created. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CutRecordFileByTime(const char* sSrcFile, const char* sDestFile,
                                                    DWORD dwStartTime, DWORD dwEndTime);

/* The date-times of the first vehicle-metadata packet in the first 50 MB and of the last one in
 * the last 50 MB of a recording. TRUE with both; FALSE with 35, 5005 (no begin), 5006 (no
 * analysis library), or with the begin filled and the last error unchanged when no end is found;
 * a null argument gives FALSE alone. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetTimeSegmentOfLocalFile(const char* sFileName,
                                                          DUZ_AZU_RECORD_TIME_SEGMENT* pSegment);

/* Parses one vehicle-metadata text line into pInfo (zeroed first); any text is accepted. TRUE;
 * FALSE with 17 for a null argument. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVehMetaInfo(const char* sText, DUZ_AZU_VEH_META_INFO* pInfo);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_RECORDFILE_H */
