/* Hardware decoders that pull streams from other devices: start and stop decoding, the
 * decoder's state, its source table and transparent ports, playback of a remote recording on the
 * decoder, special connections, decoding and screen control, link status and the logo.
 *
 * Every export is one exchange with the logged-in decoder and returns TRUE or FALSE: 3 before
 * initialisation, 17 or 47 for the user, 17 for a missing structure, 6 for a structure whose size
 * word is wrong, else the device's refusal or the link's error. Fields whose meaning only the
 * device knows carry neutral names (their offset) and are passed through as they stand. Addresses
 * are dotted IPv4 texts; an unreadable text is sent as 0.0.0.0. */
#ifndef ZENTNETSDK_DECODER_H
#define ZENTNETSDK_DECODER_H

#include "ZentNetSDKDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Six-word date-time: year, month, day, hour, minute, second. */
typedef struct {
    DWORD dwYear;
    DWORD dwMonth;
    DWORD dwDay;
    DWORD dwHour;
    DWORD dwMinute;
    DWORD dwSecond;
} DUZ_AZU_DEC_TIME;
typedef char ZentNetSDKDecTimeSize[sizeof(DUZ_AZU_DEC_TIME) == 24 ? 1 : -1];

/* One stream source of the decoder. */
typedef struct {
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char sBlock18[32]; /* credential-sized; sent as it stands, never logged */
    unsigned char sBlock50[16]; /* credential-sized; sent as it stands, never logged */
    unsigned char byByte66;
    unsigned char byByte67;
    unsigned char byByte68;
    unsigned char byRes;
} DUZ_AZU_DECODER_SOURCE;
typedef char ZentNetSDKDecoderSourceSize[sizeof(DUZ_AZU_DECODER_SOURCE) == 70 ? 1 : -1];

typedef struct {
    unsigned char byByte0;
    unsigned char byRes;
    DUZ_AZU_DECODER_SOURCE struSource[4];
    unsigned char byByte282;
    unsigned char byByte283;
} DUZ_AZU_DECODER_CHANNEL;
typedef char ZentNetSDKDecoderChannelSize[sizeof(DUZ_AZU_DECODER_CHANNEL) == 284 ? 1 : -1];

/* The decoder's source table (DUZ_AZU_GetDecInfo, DUZ_AZU_SetDecInfo); dwSize 1144. */
typedef struct {
    DWORD dwSize;
    DWORD dwWord4;
    DUZ_AZU_DECODER_CHANNEL struChannel[4];
} DUZ_AZU_DECODER_INFO;
typedef char ZentNetSDKDecoderInfoSize[sizeof(DUZ_AZU_DECODER_INFO) == 1144 ? 1 : -1];

typedef struct {
    DWORD dwWord0;
    char sIP[16];
    unsigned short wPort20;
    unsigned short wPort22;
    unsigned char byRes[4];
} DUZ_AZU_DECODER_TRANSPORT;
typedef char ZentNetSDKDecoderTransportSize[sizeof(DUZ_AZU_DECODER_TRANSPORT) == 28 ? 1 : -1];

/* Transparent ports (DUZ_AZU_GetDecTransPort, DUZ_AZU_SetDecTransPort); dwSize 60. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_DECODER_TRANSPORT struPort[2];
} DUZ_AZU_DECODER_TRANSPORTS;
typedef char ZentNetSDKDecoderTransportsSize[sizeof(DUZ_AZU_DECODER_TRANSPORTS) == 60 ? 1 : -1];

/* Playback modes of DUZ_AZU_DECODER_PLAYBACK. */
#define DUZ_AZU_DEC_PLAY_BY_FILE 1
#define DUZ_AZU_DEC_PLAY_BY_TIME 2

typedef struct {
    DWORD dwWord24;
    unsigned char sBlock28[32];
    unsigned char sBlock60[16];
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
} DUZ_AZU_DEC_PLAY_TIME;
typedef char ZentNetSDKDecPlayTimeSize[sizeof(DUZ_AZU_DEC_PLAY_TIME) == 100 ? 1 : -1];

/* Playback of a remote recording on the decoder (DUZ_AZU_DecPlayBackCtrl); dwSize 124. By file
 * the 100 bytes after the mode are the file's name as the device knows it; by time the start
 * must not be after the stop. */
typedef struct {
    DWORD dwSize;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned short wPlayMode; /* DUZ_AZU_DEC_PLAY_BY_* */
    union {
        unsigned char sFileName[100];
        DUZ_AZU_DEC_PLAY_TIME struByTime;
    } uPlay;
} DUZ_AZU_DECODER_PLAYBACK;
typedef char ZentNetSDKDecoderPlaybackSize[sizeof(DUZ_AZU_DECODER_PLAYBACK) == 124 ? 1 : -1];

typedef struct {
    DWORD dwWord28;
    unsigned char sBlock32[32];
    unsigned char sBlock64[16];
    DUZ_AZU_DEC_TIME struStartTime;
    DUZ_AZU_DEC_TIME struStopTime;
} DUZ_AZU_DEC_LINK_TIME;
typedef char ZentNetSDKDecLinkTimeSize[sizeof(DUZ_AZU_DEC_LINK_TIME) == 100 ? 1 : -1];

typedef struct {
    unsigned char sBlock28[32];
    unsigned char sBlock60[16];
    unsigned char byRes[52];
} DUZ_AZU_DEC_LINK_STREAM;
typedef char ZentNetSDKDecLinkStreamSize[sizeof(DUZ_AZU_DEC_LINK_STREAM) == 100 ? 1 : -1];

/* One link of a decoding channel; what follows the common fields depends on the link mode:
 * 1 or 2 struStream, 3 sFileName, 4 struByTime, any other nothing. */
typedef struct {
    DWORD dwLinkMode;
    char sDeviceIP[16];
    unsigned short wDevicePort;
    unsigned char byByte22;
    unsigned char byByte23;
    DWORD dwWord24;
    union {
        DUZ_AZU_DEC_LINK_STREAM struStream;
        unsigned char sFileName[100];
        DUZ_AZU_DEC_LINK_TIME struByTime;
    } uLink;
} DUZ_AZU_DECODER_LINK;
typedef char ZentNetSDKDecoderLinkSize[sizeof(DUZ_AZU_DECODER_LINK) == 128 ? 1 : -1];

/* The links of a decoding channel (DUZ_AZU_GetDecCurLinkStatus); dwSize 516. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_DECODER_LINK struLink[4];
} DUZ_AZU_DECODER_LINKS;
typedef char ZentNetSDKDecoderLinksSize[sizeof(DUZ_AZU_DECODER_LINKS) == 516 ? 1 : -1];

/* The block DUZ_AZU_StartDecode sends: 56 bytes, the word at 50 in host order. */
typedef struct {
    unsigned char byBlock0[50];
    unsigned short wWord50;
    unsigned char byBlock52[4];
} DUZ_AZU_DECODER_START;
typedef char ZentNetSDKDecoderStartSize[sizeof(DUZ_AZU_DECODER_START) == 56 ? 1 : -1];

/* The 60 bytes DUZ_AZU_GetDecoderState writes: the words at 50 and 52 in host order. */
typedef struct {
    unsigned char byBlock0[50];
    unsigned short wWord50;
    DWORD dwWord52;
    unsigned char byBlock56[4];
} DUZ_AZU_DECODER_STATE;
typedef char ZentNetSDKDecoderStateSize[sizeof(DUZ_AZU_DECODER_STATE) == 60 ? 1 : -1];

/* The logo's description (DUZ_AZU_UploadLogo); only these fields are read. */
typedef struct {
    DWORD dwWord0;
    DWORD dwWord4;
    unsigned char byRes8[8];
    unsigned char byByte16;
    unsigned char byByte17;
    unsigned char byRes18[6];
    DWORD dwLogoLength; /* bytes of picture data */
} DUZ_AZU_DECODER_LOGO;
typedef char ZentNetSDKDecoderLogoSize[sizeof(DUZ_AZU_DECODER_LOGO) == 28 ? 1 : -1];

ZENT_API BOOL ZENT_CALL DUZ_AZU_StartDecode(LONG lUserID, LONG lChannel,
                                            DUZ_AZU_DECODER_START* lpDecoderInfo);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopDecode(LONG lUserID, LONG lChannel);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDecoderState(LONG lUserID, LONG lChannel,
                                                DUZ_AZU_DECODER_STATE* lpDecoderState);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDecInfo(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_INFO* lpDecoderInfo);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDecInfo(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_INFO* lpDecoderInfo);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDecCurLinkStatus(LONG lUserID, LONG lChannel,
                                                    DUZ_AZU_DECODER_LINKS* lpLinks);
/* Special connections to one source: the start sends word 1, the stop word 2, on one command. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StartDecSpecialCon(LONG lUserID, LONG lChannel,
                                                   DUZ_AZU_DECODER_SOURCE* lpSource);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopDecSpecialCon(LONG lUserID, LONG lChannel,
                                                  DUZ_AZU_DECODER_SOURCE* lpSource);
/* dwControlType: the device's decoding control word. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DecCtrlDec(LONG lUserID, LONG lChannel, DWORD dwControlType);
/* No channel: the ports are the decoder's. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetDecTransPort(LONG lUserID, DUZ_AZU_DECODER_TRANSPORTS* lpTransPort);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDecTransPort(LONG lUserID, DUZ_AZU_DECODER_TRANSPORTS* lpTransPort);
/* dwControlCode and dwInValue: the device's control words. With lpOutValue the device's 4-byte
 * answer is written there unchanged. In mode DUZ_AZU_DEC_PLAY_BY_TIME an invalid date or a start
 * after the stop gives 17 and nothing is sent. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DecPlayBackCtrl(LONG lUserID, LONG lChannel, DWORD dwControlCode,
                                                DWORD dwInValue, DWORD* lpOutValue,
                                                DUZ_AZU_DECODER_PLAYBACK* lpPlayback);
/* dwControl: the device's screen control word. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DecCtrlScreen(LONG lUserID, LONG lChannel, DWORD dwControl);
/* Sends the logo's description, then dwLogoLength bytes of sLogo on the same link. A device that
 * lost the session gets the user logged in again but the upload is not repeated (FALSE with the
 * device's status). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_UploadLogo(LONG lUserID, DWORD dwChannel, DUZ_AZU_DECODER_LOGO* lpLogo,
                                           char* sLogo);
/* dwSwitch: the device's switch word. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_LogoSwitch(LONG lUserID, DWORD dwChannel, DWORD dwSwitch);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_DECODER_H */
