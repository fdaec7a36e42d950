/* The compression parameters of several streams read and written in one exchange with
 * DUZ_AZU_GetDeviceConfig and DUZ_AZU_SetDeviceConfig: SDK commands 3216/3217, one 112-byte
 * condition naming a stream and one 116-byte parameter record per item. Fields are carried as
 * the device lays them out; their meaning is the device's, so they are named by their offsets.
 * Valid C99 and C++. */
#ifndef ZENTNETSDK_MULTI_STREAM_H
#define ZENTNETSDK_MULTI_STREAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The stream one item names; dwSize 112. The 72-byte stream block at 4 opens with its own
 * length word (dwBlockSize, 72), which travels as the caller gives it. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwBlockSize;
    uint8_t byStreamId[32];
    uint32_t dwChannel;
    uint8_t byRes44[32];
    uint32_t dwStreamType;
    uint8_t byRes80[32];
} DUZ_AZU_MULTI_STREAM_COND;

/* The compression parameters of one stream; dwSize 116. dwStreamType is 0, 1 or 2. byValue8 is
 * 0 or 1 (the device spells them 1 and 3); for stream type 2 its low seven bits are 0 or 1 and
 * bit 7 travels as it stands. */
typedef struct {
    uint32_t dwSize;
    uint32_t dwStreamType;
    uint8_t byValue8;
    uint8_t byBytes9[3];
    uint32_t dwValue12;
    uint32_t dwValue16;
    uint16_t wValue20;
    uint8_t byBytes22[6];
    uint8_t byRes28;
    uint8_t byBytes29[4];
    uint8_t byRes33;
    uint16_t wValue34;
    uint8_t byRes36[80];
} DUZ_AZU_MULTI_STREAM_COMPRESSION;

typedef char ZentNetSDKMultiStreamCondSize[sizeof(DUZ_AZU_MULTI_STREAM_COND) == 112 ? 1 : -1];
typedef char ZentNetSDKMultiStreamCompressionSize[sizeof(DUZ_AZU_MULTI_STREAM_COMPRESSION) == 116 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif
