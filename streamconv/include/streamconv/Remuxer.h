/* Stream container conversion: one create / input / output-callback interface over every
 * demultiplexer and multiplexer of the library. Valid C99 and C++.
 *
 * Every function returns REMUXER_OK or one of the REMUXER_ERR_* codes below. A conversion
 * handle is written by REMUXER_Create; every other value given as a handle is refused with
 * REMUXER_ERR_HANDLE and never dereferenced. All calls on one handle are serialised by the
 * handle's own re-entrant lock, so an output callback may call back into its handle.
 *
 * Threads: for stream sources the output callbacks run on the thread that called
 * REMUXER_InputData, inside that call; for file sources they run on the library's reader
 * thread. Once REMUXER_Stop or REMUXER_Release has returned, no callback of the handle runs. */
#ifndef STREAMCONV_REMUXER_H
#define STREAMCONV_REMUXER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define REMUXER_OK 0u
#define REMUXER_ERR_HANDLE 0x80000000u      /* not a live handle */
#define REMUXER_ERR_UNSUPPORTED 0x80000001u /* container, codec, operation or kind not served */
#define REMUXER_ERR_NO_MEMORY 0x80000002u   /* out of memory, or every handle in use */
#define REMUXER_ERR_PARAMETER 0x80000003u   /* null pointer, bad length, bad value */
#define REMUXER_ERR_STATE 0x80000004u       /* wrong state, or data that cannot be read */
#define REMUXER_ERR_OVERFLOW 0x80000005u    /* a unit does not fit a buffer; it was dropped */
#define REMUXER_ERR_STOPPED 0x80000006u     /* the session has been stopped */
#define REMUXER_ERR_FILE 0x80000007u        /* a file could not be opened, read, written or positioned */
#define REMUXER_ERR_AUDIO 0x800000FFu       /* RTP audio before the first key frame, or a bad AAC header */

#define REMUXER_VERSION 0xA0A92517u

/* Container types: source (from the media header) and target (from the create parameters). */
#define REMUXER_CONTAINER_ES 0u
#define REMUXER_CONTAINER_BLOCK 1u
#define REMUXER_CONTAINER_PS 2u
#define REMUXER_CONTAINER_TS 3u
#define REMUXER_CONTAINER_RTP 4u
#define REMUXER_CONTAINER_ASF 6u
#define REMUXER_CONTAINER_AVI 7u
#define REMUXER_CONTAINER_PS_SYSTEM_HEADERS 8u
#define REMUXER_CONTAINER_TS_LARGE 9u
#define REMUXER_CONTAINER_FRAMED 16u

/* Output types of RemuxerOutputRecord. */
#define REMUXER_OUTPUT_HEADER 1u
#define REMUXER_OUTPUT_VIDEO 2u
#define REMUXER_OUTPUT_AUDIO 3u
#define REMUXER_OUTPUT_PRIVATE 4u
#define REMUXER_OUTPUT_PARAMETER_SETS 5u

#define REMUXER_MEDIA_HEADER_SIZE 40u

typedef void* REMUXER_HANDLE;

typedef struct RemuxerCreateParam {
    const void* pHeader;  /* the source's 40-byte media header */
    uint32_t nHeaderLen;  /* must be 40 */
    uint32_t nTarget;     /* target container type */
    uint32_t nPacketSize; /* packet size hint for the multiplexer; 0 for its default */
} RemuxerCreateParam;

#define REMUXER_DESCRIPTION_SDP 1u
#define REMUXER_DESCRIPTION_HEADER 2u

typedef struct RemuxerDescription {
    uint32_t nKind;    /* REMUXER_DESCRIPTION_SDP or REMUXER_DESCRIPTION_HEADER */
    uint32_t nLength;  /* bytes at pData */
    const void* pData; /* SDP text or media header */
    uint32_t nTarget;
    uint32_t nPacketSize;
} RemuxerDescription;

typedef struct RemuxerOutputRecord {
    const uint8_t* pData;
    uint32_t nLength;
    uint32_t nType;     /* REMUXER_OUTPUT_* */
    uint32_t nReserved; /* not read by receivers */
} RemuxerOutputRecord;

typedef struct RemuxerFrameRecord {
    const uint8_t* pData;
    uint32_t nLength;
    uint16_t nType;      /* REMUXER_OUTPUT_* */
    uint16_t nFrameKind; /* 5 header; data: 3 key, 1 P, 0 B, 4 audio, 5 private */
    uint32_t nTimeStamp; /* milliseconds */
    uint32_t nReserved;
    uint16_t nEndOfFrame; /* 1 on the record that ends a frame */
    uint16_t nReserved2;
    uint32_t nReserved3[26];
} RemuxerFrameRecord;

#define REMUXER_CUT_BY_TIME 2u
#define REMUXER_CUT_MAX_MINUTES 35791u

typedef struct RemuxerFileCutRule {
    uint32_t nKind;       /* only REMUXER_CUT_BY_TIME is served */
    uint32_t nMinutes;    /* 1..35791 */
    uint32_t nKind2;      /* only REMUXER_CUT_BY_TIME is served */
    char szBaseName[128]; /* zero-terminated, not empty */
} RemuxerFileCutRule;

typedef struct RemuxerDateTime {
    uint32_t nYear;
    uint32_t nMonth;
    uint32_t nDay;
    uint32_t nHour;
    uint32_t nMinute;
    uint32_t nSecond;
    uint32_t nMillisecond;
} RemuxerDateTime;

#define REMUXER_SDP_PARAMETER_SETS 1024u
#define REMUXER_SDP_MEDIA_ENTRIES 3u

typedef struct RemuxerSdpMedia {
    uint32_t nKind;  /* 1 video, 2 audio, 0 unused */
    uint32_t nCodec; /* media-header codec id */
    uint32_t nPayloadType;
    uint32_t nClockRate; /* Hz */
    uint32_t nChannels;
    uint32_t nSsrc;
    uint32_t nSpare;
    uint32_t nParameterSetLength;
    uint8_t byParameterSets[REMUXER_SDP_PARAMETER_SETS];
} RemuxerSdpMedia;

typedef struct RemuxerSdpInfo {
    RemuxerSdpMedia media[REMUXER_SDP_MEDIA_ENTRIES];
    uint32_t nCount;
} RemuxerSdpInfo;

typedef void (*RemuxerOutputCallBack)(const RemuxerOutputRecord* record, void* user);
typedef void (*RemuxerFrameCallBack)(const RemuxerFrameRecord* record, void* user);

/* Creates a conversion for the source described by param; writes the handle on success.
 * Errors: PARAMETER (null pointer, header length not 40, unknown magic), UNSUPPORTED (source or
 * target container, codec), NO_MEMORY (no free handle). */
uint32_t REMUXER_Create(REMUXER_HANDLE* handle, const RemuxerCreateParam* param);
/* As REMUXER_Create, from an SDP text (kind 1) or a media header (kind 2); kind must equal the
 * description's kind word. */
uint32_t REMUXER_CreateByDescription(REMUXER_HANDLE* handle, uint32_t kind,
                                     const RemuxerDescription* description);
uint32_t REMUXER_CreateByDescriptionAlt(REMUXER_HANDLE* handle, uint32_t kind,
                                        const RemuxerDescription* description);
/* Starts the conversion. A source file name makes the library read that file on its own thread;
 * an output file name makes it write that file unless an output callback is registered. */
uint32_t REMUXER_Start(REMUXER_HANDLE handle, const char* sourceFile, const char* outputFile);
/* One piece of source data; data type 0..6 (see the library guide for each source). */
uint32_t REMUXER_InputData(REMUXER_HANDLE handle, uint32_t dataType, const uint8_t* data, uint32_t length);
uint32_t REMUXER_RegisterOutputDataCallBack(REMUXER_HANDLE handle, RemuxerOutputCallBack callback,
                                            void* user);
uint32_t REMUXER_RegisterOutputDataCallBackAlt(REMUXER_HANDLE handle, RemuxerOutputCallBack callback,
                                               void* user);
uint32_t REMUXER_RegisterFrameCallBack(REMUXER_HANDLE handle, RemuxerFrameCallBack callback, void* user);
uint32_t REMUXER_SetFileCutRule(REMUXER_HANDLE handle, const RemuxerFileCutRule* rule);
uint32_t REMUXER_SwitchOutputFile(REMUXER_HANDLE handle, const char* fileName);
/* Percentage of the source file read so far; 0xFFFFFFFF and UNSUPPORTED without a source file. */
uint32_t REMUXER_GetSourceProgress(REMUXER_HANDLE handle, uint32_t* percent);
uint32_t REMUXER_SetBaseTime(REMUXER_HANDLE handle, const RemuxerDateTime* dateTime);
/* kind 1 sets the payload decryption key (1..128 bits), kind 0 clears it. */
uint32_t REMUXER_SetStreamKey(REMUXER_HANDLE handle, uint32_t kind, const uint8_t* key, uint32_t bits);
uint32_t REMUXER_ReservedControl(REMUXER_HANDLE handle, uint32_t a, uint32_t b, uint32_t c);
/* Ends the input: the frames still held (a stream's last frame waits for the next one to end it)
 * go out to the callback or the output file before the stop returns, unless the stop came from
 * inside one of the handle's own callbacks. */
uint32_t REMUXER_Stop(REMUXER_HANDLE handle);
uint32_t REMUXER_Release(REMUXER_HANDLE handle);
uint32_t REMUXER_GetVersion(void);

#ifdef __cplusplus
}
#endif

#endif
