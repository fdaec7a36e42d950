/* Alarm messages and exception notices: the callback forms and their registration.
 * Valid C99 and C++. */
#ifndef ZENTNETSDK_ALARM_H
#define ZENTNETSDK_ALARM_H

#include "ZentNetSDKDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Exception notices (first argument of the exception callback, wParam of the window message). */
#define DUZ_AZU_EXCEPTION_KEEPALIVE 0x8000
#define DUZ_AZU_EXCEPTION_VOICE 0x8001
#define DUZ_AZU_EXCEPTION_ALARM 0x8002
#define DUZ_AZU_EXCEPTION_PREVIEW 0x8003
#define DUZ_AZU_EXCEPTION_SERIAL 0x8004
#define DUZ_AZU_PREVIEW_RECONNECTING 0x8005
#define DUZ_AZU_ALARM_RECONNECTING 0x8006
#define DUZ_AZU_SERIAL_RECONNECTING 0x8007
#define DUZ_AZU_SERIAL_RECONNECTED 0x8008
#define DUZ_AZU_EXCEPTION_PLAYBACK 0x8010
#define DUZ_AZU_EXCEPTION_DISKFORMAT 0x8011
#define DUZ_AZU_EXCEPTION_PASSIVEDECODE 0x8012
#define DUZ_AZU_EXCEPTION_EMAILTEST 0x8013
#define DUZ_AZU_EXCEPTION_BACKUP 0x8014
#define DUZ_AZU_PREVIEW_RECONNECTED 0x8015
#define DUZ_AZU_ALARM_RECONNECTED 0x8016
#define DUZ_AZU_KEEPALIVE_RESUMED 0x8017
#define DUZ_AZU_EXCEPTION_NETWORKFLOWTEST 0x8018
#define DUZ_AZU_EXCEPTION_REMOTETEST 0x8031
#define DUZ_AZU_MOTIONAREA_RECONNECTING 0x8040
#define DUZ_AZU_MOTIONAREA_RECONNECTED 0x8041
#define DUZ_AZU_EXCEPTION_MOTIONAREA 0x8042
#define DUZ_AZU_EXCEPTION_OPEN_PLAY 0x809F

/* Who sent an alarm. Each "valid" byte says whether the field it names holds a value. */
typedef struct {
    unsigned char byUserIdValid;
    unsigned char bySerialNumberValid;
    unsigned char byDeviceVersionValid;
    unsigned char byDeviceNameValid;
    unsigned char byMacAddressValid;
    unsigned char byLinkPortValid;
    unsigned char byDeviceIpValid;
    unsigned char bySocketIpValid;
    LONG lUserId;
    unsigned char sSerialNumber[48];
    DWORD dwDeviceVersion;      /* listen server only */
    char sDeviceName[32];       /* listen server only */
    unsigned char byMacAddr[6]; /* listen server only */
    unsigned short wLinkPort;
    char sDeviceIp[128];
    char sSocketIp[128];        /* listen server only */
    unsigned char byIpProtocol; /* 0 IPv4, 1 IPv6 */
    unsigned char byRes361;
    unsigned short wSocketPort; /* listen server only */
    unsigned char byRes364[8];
    unsigned char byValue372; /* listen server only; meaning known only to the device */
    unsigned char byRes373[3];
} DUZ_AZU_ALARMER;
typedef char ZentNetSDKAlarmerSize[sizeof(DUZ_AZU_ALARMER) == 376 ? 1 : -1];

/* The five alarm-message forms; the one registered last receives every alarm, synchronously on
 * the thread that received it (an alarm channel's or a listen server's thread). The buffer holds
 * the alarm structure of the command and is valid only during the call. Results are ignored. */
typedef BOOL(ZENT_CALL* DUZ_AZU_MESSCALLBACK)(LONG lCommand, char* sDeviceIp, char* pBuf, DWORD dwBufLen);
typedef BOOL(ZENT_CALL* DUZ_AZU_MESSCALLBACK_EX)(LONG lCommand, LONG lUserId, char* pBuf, DWORD dwBufLen);
typedef BOOL(ZENT_CALL* DUZ_AZU_MESSCALLBACK_NEW)(LONG lCommand, char* sDeviceIp, char* pBuf, DWORD dwBufLen,
                                                  unsigned short wDevicePort);
typedef BOOL(ZENT_CALL* DUZ_AZU_MESSAGECALLBACK)(LONG lCommand, char* sDeviceIp, char* pBuf, DWORD dwBufLen,
                                                 void* pUser);
typedef BOOL(ZENT_CALL* DUZ_AZU_MESSAGECALLBACK_V30)(LONG lCommand, DUZ_AZU_ALARMER* pAlarmer,
                                                     char* pAlarmInfo, DWORD dwBufLen, void* pUser);
/* Runs on a thread of the SDK's notice pool (at most 10 at once, in no set order). */
typedef void(ZENT_CALL* DUZ_AZU_EXCEPTIONCALLBACK)(DWORD dwType, LONG lUserId, LONG lHandle, void* pUser);

/* Each makes its form the one that receives alarms. TRUE; FALSE with DUZ_AZU_ERR_NOT_INITIALISED
 * before DUZ_AZU_Init. A NULL callback silences alarms until another form is registered. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDVRMessCallBack(DUZ_AZU_MESSCALLBACK fMessCallBack);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDVRMessCallBack_EX(DUZ_AZU_MESSCALLBACK_EX fMessCallBack);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDVRMessCallBack_NEW(DUZ_AZU_MESSCALLBACK_NEW fMessCallBack);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDVRMessageCallBack(DUZ_AZU_MESSAGECALLBACK fMessageCallBack, void* pUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDVRMessageCallBack_V30(DUZ_AZU_MESSAGECALLBACK_V30 fMessageCallBack,
                                                          void* pUser);

/* Where exception notices go. With a window, each notice is posted to it as message nMessage
 * (wParam the type, lParam the handle) and the callback is not called; without one, the
 * callback runs with pUser. Windows only have a message queue on Windows: elsewhere the window
 * is ignored and the callback road is taken. TRUE; FALSE with DUZ_AZU_ERR_NOT_INITIALISED. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetExceptionCallBack_V30(DWORD nMessage, void* hWnd,
                                                         DUZ_AZU_EXCEPTIONCALLBACK fExceptionCallBack,
                                                         void* pUser);
/* The window road alone; the callback stays as registered. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDVRMessage(DWORD nMessage, void* hWnd);

/* Listening for alarms that devices push over connections they open to sLocalIP:wLocalPort
 * (NULL: "0.0.0.0"; a text with ':' listens on IPv6). Messages are handled on the listen
 * server's threads, several at once.
 *
 * DUZ_AZU_StartListen delivers through the alarm-message form registered last. TRUE; FALSE with
 * DUZ_AZU_ERR_CALL_ORDER when it already runs, DUZ_AZU_ERR_PARAMETER when that address and port
 * are in use by a listen session or cannot form an address, DUZ_AZU_ERR_LISTEN when the port
 * cannot be listened on. DUZ_AZU_StopListen: FALSE with DUZ_AZU_ERR_CALL_ORDER when none runs;
 * after TRUE no alarm of it is delivered. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_StartListen(char* sLocalIP, unsigned short wLocalPort);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopListen(void);
/* Up to ten sessions, each with its own callback: the handle 0..9, or -1 with the errors above
 * or DUZ_AZU_ERR_TABLE_FULL. DUZ_AZU_StopListen_V30: FALSE with DUZ_AZU_ERR_PARAMETER for a
 * handle outside 0..9, DUZ_AZU_ERR_CALL_ORDER for one not running. A stop from the session's
 * own callback returns at once and silences it; its threads end after the callback returns. */
ZENT_API LONG ZENT_CALL DUZ_AZU_StartListen_V30(char* sLocalIP, unsigned short wLocalPort,
                                                DUZ_AZU_MESSAGECALLBACK_V30 DataCallback, void* pUserData);
ZENT_API BOOL ZENT_CALL DUZ_AZU_StopListen_V30(LONG lListenHandle);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_ALARM_H */
