/* Pan-tilt-zoom control: head movement, presets, cruise routes, tracks, transparent bytes for
 * the channel's PTZ serial line, the control right and the list of PTZ protocols.
 *
 * Each operation has up to three forms that end in the same device command:
 *   _Other (and DUZ_AZU_PTZSelZoomIn_EX)  by user ID and channel, on a link of its own;
 *   plain name                            by real-play handle: the live view's user and channel;
 *   _EX                                   by real-play handle, on the live view's own link,
 *                                         without waiting for the device's answer.
 * Every function returns TRUE or FALSE with the reason in DUZ_AZU_GetLastError: 3 before
 * DUZ_AZU_Init; 17 for a bad argument or a handle outside 0..511; 12 for a handle without a live
 * view; 23 for an _EX form on a standard-stream live view; the device's or the link's error
 * otherwise. No callback is made. The meaning of command codes, preset, cruise and track numbers
 * and of the rectangle's words belongs to the device: they are passed through. */
#ifndef ZENTNETSDK_PTZ_H
#define ZENTNETSDK_PTZ_H

#include "ZentNetSDKDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DUZ_AZU_PTZ_PROTOCOL_ROWS 200
#define DUZ_AZU_PTZ_PROTOCOL_NAME_LEN 16
/* Most bytes DUZ_AZU_GetPTZCruise writes. */
#define DUZ_AZU_PTZ_CRUISE_REPLY_MAX 128

/* One PTZ protocol the device can drive. */
typedef struct {
    DWORD dwType;                                            /* the protocol's code */
    unsigned char byDescribe[DUZ_AZU_PTZ_PROTOCOL_NAME_LEN]; /* its name, not always terminated */
} DUZ_AZU_PTZ_PROTOCOL;

/* The device's PTZ protocols, filled by DUZ_AZU_GetPTZProtocol. */
typedef struct {
    DWORD dwSize; /* set to the structure's size */
    DUZ_AZU_PTZ_PROTOCOL struPtzProtocol[DUZ_AZU_PTZ_PROTOCOL_ROWS];
    DWORD dwPtzNum;         /* valid rows */
    unsigned char byRes[8]; /* not written */
} DUZ_AZU_PTZCFG;

typedef char ZentNetSDKPtzProtocolSize[sizeof(DUZ_AZU_PTZ_PROTOCOL) == 20 ? 1 : -1];
typedef char ZentNetSDKPtzCfgSize[sizeof(DUZ_AZU_PTZCFG) == 4016 ? 1 : -1];

/* The rectangle of a zoom-in: five words sent in this order; their meaning is the device's. */
typedef struct {
    LONG xTop;
    LONG yTop;
    LONG xBottom;
    LONG yBottom;
    LONG lWord5;
} DUZ_AZU_POINT_FRAME;

typedef char ZentNetSDKPointFrameSize[sizeof(DUZ_AZU_POINT_FRAME) == 20 ? 1 : -1];

/* Moves the head: dwStop 0 starts the movement dwPTZCommand, 1 stops it. A command of
 * 0xFFFFFFFF or a stop flag other than 0 and 1 gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZControl(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZControl_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand,
                                                 DWORD dwStop);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZControl_EX(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop);
/* As DUZ_AZU_PTZControl with a speed word. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop,
                                                    DWORD dwSpeed);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand,
                                                          DWORD dwStop, DWORD dwSpeed);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZControlWithSpeed_EX(LONG lRealHandle, DWORD dwPTZCommand, DWORD dwStop,
                                                       DWORD dwSpeed);
/* Sets, clears or goes to a preset. A preset command of 0xFFFFFFFF gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZPreset(LONG lRealHandle, DWORD dwPTZPresetCmd, DWORD dwPresetIndex);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZPreset_Other(LONG lUserID, LONG lChannel, DWORD dwPTZPresetCmd,
                                                DWORD dwPresetIndex);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZPreset_EX(LONG lRealHandle, DWORD dwPTZPresetCmd, DWORD dwPresetIndex);
/* Edits or runs a cruise route. Devices older than version 0x0300209C count routes and points
 * from 0 (and, for command 30, the value): those are sent one lower, wrapping. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZCruise(LONG lRealHandle, DWORD dwPTZCruiseCmd, unsigned char byCruiseRoute,
                                          unsigned char byCruisePoint, unsigned short wInput);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZCruise_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCruiseCmd,
                                                unsigned char byCruiseRoute, unsigned char byCruisePoint,
                                                unsigned short wInput);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZCruise_EX(LONG lRealHandle, DWORD dwPTZCruiseCmd,
                                             unsigned char byCruiseRoute, unsigned char byCruisePoint,
                                             unsigned short wInput);
/* Records or runs a track. A track command of 0xFFFFFFFF gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZTrack(LONG lRealHandle, DWORD dwPTZTrackCmd);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZTrack_Other(LONG lUserID, LONG lChannel, DWORD dwPTZTrackCmd);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZTrack_EX(LONG lRealHandle, DWORD dwPTZTrackCmd);
/* Sends dwBufSize bytes unchanged to the channel's PTZ serial line. A null buffer gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_TransPTZ(LONG lRealHandle, char* pPTZCodeBuf, DWORD dwBufSize);
ZENT_API BOOL ZENT_CALL DUZ_AZU_TransPTZ_Other(LONG lUserID, LONG lChannel, char* pPTZCodeBuf,
                                               DWORD dwBufSize);
ZENT_API BOOL ZENT_CALL DUZ_AZU_TransPTZ_EX(LONG lRealHandle, char* pPTZCodeBuf, DWORD dwBufSize);
/* Asks for the channel's PTZ control right: TRUE when the device grants it. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPTZCtrl(LONG lRealHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPTZCtrl_Other(LONG lUserID, LONG lChannel);
/* The device's description of one cruise route, as the device sends it (at most
 * DUZ_AZU_PTZ_CRUISE_REPLY_MAX bytes) into lpCruiseRet. A null buffer gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPTZCruise(LONG lUserID, LONG lChannel, LONG lCruiseRoute,
                                             void* lpCruiseRet);
/* Zooms in on a rectangle of the picture. A null record gives 17. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZSelZoomIn(LONG lRealHandle, DUZ_AZU_POINT_FRAME* pStruPointFrame);
ZENT_API BOOL ZENT_CALL DUZ_AZU_PTZSelZoomIn_EX(LONG lUserID, LONG lChannel,
                                                DUZ_AZU_POINT_FRAME* pStruPointFrame);
/* The PTZ protocols of the device; a device that does not know the query gets the SDK's own
 * list of 103 protocols (rows 103 and up are left as they were). A null structure gives 17, a
 * reply of the wrong length 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPTZProtocol(LONG lUserID, DUZ_AZU_PTZCFG* pPtzcfg);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_PTZ_H */
