/* Records of video matrices and decoders with decoding channels: dynamic decoding sources,
 * decoding channel status and information, remote playback, transmission tables and the
 * decoder ability blocks. Fields whose meaning only the device knows carry neutral names (their
 * offset); the SDK passes them through. */
#ifndef ZENTNETSDK_MATRIX_H
#define ZENTNETSDK_MATRIX_H

#include "ZentNetSDKDecoder.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A dynamic decoding source; dwSize 76. */
typedef struct {
    DWORD dwSize;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    unsigned char byByte24;
    unsigned char byBlock25[3];
    unsigned char sBlock28[32]; /* credential-sized; never logged */
    unsigned char sBlock60[16]; /* credential-sized; never logged */
} DUZ_AZU_MATRIX_DYNAMIC;
typedef char ZentNetSDKMatrixDynamicSize[sizeof(DUZ_AZU_MATRIX_DYNAMIC) == 76 ? 1 : -1];

/* A short record; dwSize 32. */
typedef struct {
    DWORD dwSize;
    unsigned short wWord4;
    unsigned short wWord6;
    unsigned char byBlock8[24];
} DUZ_AZU_MATRIX_SHORT;
typedef char ZentNetSDKMatrixShortSize[sizeof(DUZ_AZU_MATRIX_SHORT) == 32 ? 1 : -1];

/* A decoding channel's status; dwSize 76. dwChannel counts from 0 (the device counts from 1). */
typedef struct {
    DWORD dwSize;
    DWORD dwChannel;
    DWORD dwWord8;
    unsigned char byBlock12[64];
} DUZ_AZU_MATRIX_CHAN_STATUS;
typedef char ZentNetSDKMatrixChanStatusSize[sizeof(DUZ_AZU_MATRIX_CHAN_STATUS) == 76 ? 1 : -1];

/* A decoding channel's information; dwSize 256. */
typedef struct {
    DWORD dwSize;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    unsigned char byBlock24[4];
    unsigned char sBlock28[32];
    unsigned char sBlock60[16];
    DWORD dwWord76;
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
    unsigned char byBlock128[128];
} DUZ_AZU_MATRIX_CHAN_INFO;
typedef char ZentNetSDKMatrixChanInfoSize[sizeof(DUZ_AZU_MATRIX_CHAN_INFO) == 256 ? 1 : -1];

/* Remote playback on a matrix channel; dwSize 252, dwPlayMode 1 by time. */
typedef struct {
    DWORD dwSize;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    unsigned char sBlock24[32];
    unsigned char sBlock56[16];
    DWORD dwPlayMode;
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
    unsigned char byBlock124[128];
} DUZ_AZU_MATRIX_REMOTE_PLAY;
typedef char ZentNetSDKMatrixRemotePlaySize[sizeof(DUZ_AZU_MATRIX_REMOTE_PLAY) == 252 ? 1 : -1];

/* A dynamic decoding source of the newer form; dwSize 492. Only the IPv4 texts are carried. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byRes5[3];
    DUZ_AZU_IPADDR struStreamAddress;
    unsigned short wStreamPort;
    unsigned char byByte154;
    unsigned char byRes155[69];
    DUZ_AZU_IPADDR struDeviceAddress;
    unsigned short wDevicePort;
    unsigned char byByte370;
    unsigned char byByte371;
    unsigned char byByte372;
    unsigned char byRes373[5];
    unsigned char byBlock378[2];
    unsigned char byRes380[64];
    unsigned char sBlock444[32]; /* credential-sized; never logged */
    unsigned char sBlock476[16]; /* credential-sized; never logged */
} DUZ_AZU_MATRIX_DYNAMIC_V30;
typedef char ZentNetSDKMatrixDynamicV30Size[sizeof(DUZ_AZU_MATRIX_DYNAMIC_V30) == 492 ? 1 : -1];

/* A decoding channel's information of the newer form; dwSize 864. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byRes5[3];
    DUZ_AZU_IPADDR struStreamAddress;
    unsigned short wStreamPort;
    unsigned char byByte154;
    unsigned char byRes155[69];
    DUZ_AZU_IPADDR struDeviceAddress;
    unsigned short wDevicePort;
    unsigned char byByte370;
    unsigned char byByte371;
    unsigned char byByte372;
    unsigned char byRes373[5];
    unsigned char byBlock378[66];
    unsigned char sBlock444[32];
    unsigned char sBlock476[16];
    DWORD dwWord492;
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
    unsigned char byBlock544[128];
    DWORD dwWord672;
    unsigned short wWord676;
    unsigned short wWord678;
    DUZ_AZU_IPADDR struAddress680;
    unsigned char byByte824;
    unsigned char byBlock825[6];
    unsigned char byRes831;
    unsigned char byBlock832[32];
} DUZ_AZU_MATRIX_CHAN_INFO_V30;
typedef char ZentNetSDKMatrixChanInfoV30Size[sizeof(DUZ_AZU_MATRIX_CHAN_INFO_V30) == 864 ? 1 : -1];

/* One row of a transmission table. */
typedef struct {
    unsigned char byByte0;
    unsigned char byByte1;
    unsigned char byByte2;
    unsigned char byRes3;
    char sIP[16];
    unsigned short wPort;
    unsigned char byBlock22[2];
    unsigned char byBlock24[4];
    unsigned char byBlock28[4];
} DUZ_AZU_MATRIX_TRAN_ENTRY;
typedef char ZentNetSDKMatrixTranEntrySize[sizeof(DUZ_AZU_MATRIX_TRAN_ENTRY) == 32 ? 1 : -1];

/* A transmission table; dwSize 2056. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byByte5;
    unsigned char byBlock6[2];
    DUZ_AZU_MATRIX_TRAN_ENTRY struEntry[64];
} DUZ_AZU_MATRIX_TRAN_INFO;
typedef char ZentNetSDKMatrixTranInfoSize[sizeof(DUZ_AZU_MATRIX_TRAN_INFO) == 2056 ? 1 : -1];

typedef struct {
    unsigned char byByte0;
    unsigned char byByte1;
    unsigned char byByte2;
    unsigned char byRes3;
    DUZ_AZU_IPADDR struAddress; /* only the IPv4 text is carried */
    unsigned short wPort;
    unsigned char byByte150;
    unsigned char byByte151;
    unsigned char byBlock152[4];
    unsigned char byBlock156[4];
    unsigned char sBlock160[32]; /* credential-sized; never logged */
    unsigned char sBlock192[16]; /* credential-sized; never logged */
    unsigned char byRes208[16];
} DUZ_AZU_MATRIX_TRAN_ENTRY_V30;
typedef char ZentNetSDKMatrixTranEntryV30Size[sizeof(DUZ_AZU_MATRIX_TRAN_ENTRY_V30) == 224 ? 1 : -1];

/* A transmission table of the newer form; dwSize 14344. */
typedef struct {
    DWORD dwSize;
    unsigned char byByte4;
    unsigned char byByte5;
    unsigned char byBlock6[2];
    DUZ_AZU_MATRIX_TRAN_ENTRY_V30 struEntry[64];
} DUZ_AZU_MATRIX_TRAN_INFO_V30;
typedef char ZentNetSDKMatrixTranInfoV30Size[sizeof(DUZ_AZU_MATRIX_TRAN_INFO_V30) == 14344 ? 1 : -1];

/* Decoder abilities of ability block 0x200; dwSize 276. byFlags124: one byte (0 or 1) a bit. */
typedef struct {
    DWORD dwSize;
    unsigned char byBlock4[4];
    unsigned char byBlock8[96];
    unsigned char byBlock104[4];
    unsigned char byByte108;
    unsigned char byByte109;
    unsigned char byByte110;
    unsigned char byBlock111[13];
    unsigned char byFlags124[64];
    unsigned char byBlock188[32];
    unsigned char byBlock220[32];
    unsigned char byRes252[24];
} DUZ_AZU_DECODER_ABILITY;
typedef char ZentNetSDKDecoderAbilitySize[sizeof(DUZ_AZU_DECODER_ABILITY) == 276 ? 1 : -1];

/* Abilities of ability block 0x211; dwSize 144. */
typedef struct {
    DWORD dwSize;
    DWORD dwWord4;
    DWORD dwWord8;
    DWORD dwWord12;
    unsigned char byByte16;
    unsigned char byRes17[3];
    unsigned char byFlags20[32];
    unsigned char byFlags52[32];
    unsigned char byRes84[60];
} DUZ_AZU_DECODER_ABILITY_0x211;
typedef char ZentNetSDKDecoderAbility211Size[sizeof(DUZ_AZU_DECODER_ABILITY_0x211) == 144 ? 1 : -1];

/* Abilities of ability block 0x210, carried as the device wrote them; dwSize 17304. */
typedef struct {
    DWORD dwSize;
    unsigned char byBlock4[16820];
    unsigned char byRes[480];
} DUZ_AZU_DECODER_ABILITY_0x210;
typedef char ZentNetSDKDecoderAbility210Size[sizeof(DUZ_AZU_DECODER_ABILITY_0x210) == 17304 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_MATRIX_H */
