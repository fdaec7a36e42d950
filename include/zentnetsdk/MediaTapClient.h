/* The RTSP/RTP stream client: sessions that open a standard stream on a device over one of five
 * transports and hand every RTP packet to the application. Valid C99 and C++.
 *
 * Results: 0 for success and -1 for failure unless a function says otherwise. The reason is kept
 * in three places: the calling thread's error (MediaTapClient_GetLastErrorByTls), the session's
 * error (MediaTapClient_GetLastError with its handle) and the process-wide error
 * (MediaTapClient_GetLastError with -1): 13 before MediaTapClient_InitLib, 1 for a null callback.
 *
 * Handles are 0..511. A "handle check" below means: not initialised gives -1 and process-wide
 * error 13; a handle outside 0..511 gives -1; no session at the handle gives -1. Every call on one
 * handle is serialised with the others on that handle.
 *
 * Callbacks run on the library's threads (the RTSP receive thread, the keep-alive thread, the RTP
 * receive threads) or, for the replies of a request, on the thread that made the request. They
 * must not stop or destroy their own session. */
#ifndef ZENTNETSDK_MEDIATAPCLIENT_H
#define ZENTNETSDK_MEDIATAPCLIENT_H

#include <stddef.h>
#include <stdint.h>

#include "ZentNetSDKDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Transports (TransMethod). */
#define MEDIATAP_TRANS_RTSP_TCP 0  /* RTP interleaved in the RTSP connection */
#define MEDIATAP_TRANS_RTP_TCP 1   /* RTP over TCP from a local client port */
#define MEDIATAP_TRANS_RTP_UDP 2   /* RTP over UDP unicast */
#define MEDIATAP_TRANS_RTP_MCAST 3 /* RTP over UDP multicast */
#define MEDIATAP_TRANS_RTSP_HTTP 4 /* RTSP tunnelled in HTTP */

/* Message types (MediaTapMsgType), the second argument of the message callback.
 * 1:   DESCRIBE reply: (0, 0, Location text, pointer to its length) when it names a Location;
 *      then (pointer to MediaTapSdpInfo, URL, SDP text, 0). Non-zero answer fails DESCRIBE.
 * 11:  SETUP reply on transports 1-3, receiver running: (ssrc text or null). Non-zero fails SETUP.
 * 21, 22, 23: PLAY reply for play or random play, resume, rate change (23 with p1 = 100).
 *      Non-zero fails PLAY.
 * 31:  PAUSE reply. 61: keep-alive answered. 62: third unanswered keep-alive, or an RTP
 *      receiver failing to poll its socket. 91: the session's engine is closing.
 * 100: keep-alive answered with "Connection: close". */
#define MEDIATAP_MSG_DESCRIBE 1
#define MEDIATAP_MSG_SETUP 11
#define MEDIATAP_MSG_PLAY 21
#define MEDIATAP_MSG_RESUME 22
#define MEDIATAP_MSG_CHANGE_RATE 23
#define MEDIATAP_MSG_PAUSE 31
#define MEDIATAP_MSG_KEEPALIVE_OK 61
#define MEDIATAP_MSG_KEEPALIVE_LOST 62
#define MEDIATAP_MSG_CLOSING 91
#define MEDIATAP_MSG_CONNECTION_CLOSE 100

/* Data types of the data callback. */
#define MEDIATAP_DATA_VIDEO 0
#define MEDIATAP_DATA_AUDIO 1

/* The description handed with message 1. */
typedef struct MediaTapSdpInfo {
    float fRangeStart; /* -1.0 when the description gives none */
    float fRangeEnd;
    char szMediaHeader[257]; /* hexadecimal text of the stream's media header */
    char szHeaderPrefix[65];
    char szVideoControl[513];
    char szAudioControl[513];
} MediaTapSdpInfo;

/* (handle, message type, p1..p4) -> answer; for types 1, 11, 21, 22, 23 non-zero fails the step. */
typedef int32_t(ZENT_CALL* MediaTapMsgCallback)(LONG lHandle, LONG lMsgType, void* p1, void* p2, void* p3,
                                                void* p4);
/* (handle, user value, data type, one RTP packet, its length); the answer is ignored. */
typedef int32_t(ZENT_CALL* MediaTapDataCallback)(LONG lHandle, void* pUser, LONG lDataType, void* pData,
                                                 LONG lLength);
/* (level 1 error, 2 debug, 3 info, text beginning "MediaTapClient---"). */
typedef void(ZENT_CALL* MediaTapLogCallback)(LONG lLevel, const char* szText);

/* Local ports; 0 takes one from the pool (for the RTSP connection: no binding). */
typedef struct MediaTapBindPortParam {
    uint16_t wRtspPort;
    uint16_t wTcpVideoPort;
    uint16_t wTcpAudioPort;
    uint16_t wUdpVideoPort;
    uint16_t wUdpAudioPort;
} MediaTapBindPortParam;

typedef struct MediaTapReorderParam {
    DWORD dwRoomCount; /* 0 keeps the current number (20 at first) */
    DWORD dwReorderOn; /* 0 off */
} MediaTapReorderParam;

/* Initialises the library; 0 also when already initialised. -1 when the thread slot, the runtime
 * or the port pools fail. */
ZENT_API LONG ZENT_CALL MediaTapClient_InitLib(void);
/* Stops and destroys every session and releases the pools; always 0. */
ZENT_API LONG ZENT_CALL MediaTapClient_FiniLib(void);
/* Sets the log function; -1 for null. No initialisation needed. Called on any library thread. */
ZENT_API LONG ZENT_CALL MediaTapClient_SetWriteLogFun(MediaTapLogCallback pfnLog);

/* Creates a session: its handle 0..511, or -1 (not initialised: process-wide error 13; a null
 * callback: process-wide and thread error 1; no free handle: thread error 2). Success sets the
 * thread error to 0. */
ZENT_API LONG ZENT_CALL MediaTapClient_CreateSession(MediaTapMsgCallback pfnMsg, MediaTapDataCallback pfnData,
                                                     void* pUser);
/* As MediaTapClient_CreateSession; leaves the thread error alone. */
ZENT_API LONG ZENT_CALL MediaTapClient_CreateSessionEx(MediaTapMsgCallback pfnMsg,
                                                       MediaTapDataCallback pfnData, void* pUser);
/* Handle check; releases the session without TEARDOWN and destroys it. */
ZENT_API LONG ZENT_CALL MediaTapClient_DestroySession(LONG lHandle);
/* Handle check; asks UDP sessions for retransmission from the next start on. */
ZENT_API LONG ZENT_CALL MediaTapClient_SetUDPRetrans(LONG lHandle, BOOL bOn);
/* Handle check (out of range: thread error 14); null parameters -1. Also updates running
 * receivers. */
ZENT_API LONG ZENT_CALL MediaTapClient_SetParams(LONG lHandle, const MediaTapReorderParam* pParam);

/* Connects, DESCRIBE, SETUP each medium and PLAY. 0; -1 or 7 (no local port) on failure. Thread
 * errors: 13 process-wide before init, 14 handle out of range, 1 bad argument or no session; a
 * failed step leaves 100406 (stopped), 100410/100420/100430 (DESCRIBE/SETUP/PLAY) merged with the
 * cause 100001..100006, or 3. Message callbacks of the requests run on the calling thread.
 * Time-out: the connection is given 10 s, and each request its reply wait (MediaTapClient_SetRecvTimeout,
 * 15000 ms by default) after up to 3 s to send it; a start thus blocks at most 10 s plus those waits.
 * MediaTapClient_Stop from another thread ends a start at any of these waits: it returns -1 within
 * 100 ms. */
ZENT_API LONG ZENT_CALL MediaTapClient_Start(LONG lHandle, const char* szUrl, const char* szUserAgent,
                                             LONG lTransMethod, const char* szAuthorization);
/* As MediaTapClient_Start without PLAY; returns 0, -1, 7 (no port), 18 (stopped before DESCRIBE),
 * 10 + n (DESCRIBE failed with n), 20 + n (SETUP failed with n), 28 (stopped before SETUP). */
ZENT_API LONG ZENT_CALL MediaTapClient_StartEx(LONG lHandle, const char* szUrl, const char* szUserAgent,
                                               LONG lTransMethod, const char* szAuthorization);
/* Handle check; raises the stop flag at once and cuts the connection attempt or reply wait of a
 * start in progress on another thread, which then returns -1; then sends TEARDOWN (to a session
 * that started) and releases. Returns within 200 ms of a start it cut (-1 when no start had
 * succeeded). Once it returns no callback of the session runs. */
ZENT_API LONG ZENT_CALL MediaTapClient_Stop(LONG lHandle);
/* Handle check; PAUSE (Pause only while playing). The engine's result: 0, or a failure code. */
ZENT_API LONG ZENT_CALL MediaTapClient_Pause(LONG lHandle);
ZENT_API LONG ZENT_CALL MediaTapClient_PauseEx(LONG lHandle);
/* Handle check; PLAY without range while paused (Ex: scale 1.0, rate control on). */
ZENT_API LONG ZENT_CALL MediaTapClient_Resume(LONG lHandle);
ZENT_API LONG ZENT_CALL MediaTapClient_ResumeEx(LONG lHandle);
/* Handle check; PLAY from fStart to fEnd seconds (fEnd < 0: open end). */
ZENT_API LONG ZENT_CALL MediaTapClient_RandomPlay(LONG lHandle, float fStart, float fEnd);
/* Handle check; PLAY with clock range texts (szEnd may be null). */
ZENT_API LONG ZENT_CALL MediaTapClient_RandomPlayEx(LONG lHandle, const char* szStart, const char* szEnd);
/* Handle check; PLAY with an integer or a float scale. */
ZENT_API LONG ZENT_CALL MediaTapClient_ChangeRate(LONG lHandle, LONG lScale);
ZENT_API LONG ZENT_CALL MediaTapClient_ChangeRateEx(LONG lHandle, float fScale);
/* Handle check; PLAY with optional clock range, scale and rate control. 0, or 30 + the engine's
 * result (the session is then released, thread error merged with 100430). */
ZENT_API LONG ZENT_CALL MediaTapClient_PlayEx(LONG lHandle, const char* szStart, const char* szEnd,
                                              float fScale, BOOL bRateControl);
/* Handle check; PRIVATETRANS with the body; the reply's content is copied to pReply when it fits
 * dwReplySize, its length to *pReplyLength. */
ZENT_API LONG ZENT_CALL MediaTapClient_PrivateTrans(LONG lHandle, const char* pSend, DWORD dwSendLength,
                                                    char* pReply, DWORD dwReplySize, DWORD* pReplyLength);
/* Handle check; replaces the data callback of the plain or the extended pair (null drops data). */
ZENT_API LONG ZENT_CALL MediaTapClient_ResetDataCallBack(LONG lHandle, MediaTapDataCallback pfnData);
ZENT_API LONG ZENT_CALL MediaTapClient_ResetDataCallBackEx(LONG lHandle, MediaTapDataCallback pfnData);
/* Port pools of the next MediaTapClient_InitLib: wCount even ports from wFirst. -1 when either is
 * 0 (the TCP form also sets process-wide error 13). */
ZENT_API LONG ZENT_CALL MediaTapClient_SetTCPPortRange(uint16_t wCount, uint16_t wFirst);
ZENT_API LONG ZENT_CALL MediaTapClient_SetUDPPortRange(uint16_t wCount, uint16_t wFirst);
/* 1 process-local pools (default), 0 pools shared by all processes. -1 for another value, and
 * with process-wide error 13 once initialised. */
ZENT_API LONG ZENT_CALL MediaTapClient_SetPortShare(LONG lMode);
/* The session's error; 13 before init; the process-wide error for a handle outside 0..511. */
ZENT_API LONG ZENT_CALL MediaTapClient_GetLastError(LONG lHandle);
/* The calling thread's error; -1 before init. */
ZENT_API LONG ZENT_CALL MediaTapClient_GetLastErrorByTls(void);
/* Local address for every binding: IPv4 (family 2) below 16 characters, IPv6 (23) below 48;
 * null or empty clears it. No initialisation needed. */
ZENT_API LONG ZENT_CALL MediaTapClient_SetLocalIP(const char* szAddress, LONG lFamily);
/* Handle check; fixed local ports from the next start on. */
ZENT_API LONG ZENT_CALL MediaTapClient_SetBindPort(LONG lHandle, const MediaTapBindPortParam* pParam);
/* Reply wait (15000 ms when 0) and the receive threads' poll time; always 0. */
ZENT_API LONG ZENT_CALL MediaTapClient_SetRecvTimeout(DWORD dwTimeoutMs);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_MEDIATAPCLIENT_H */
