/* The transparent serial channel: raw bytes to and from a serial port of a logged-in device,
 * the algorithm-debug channel that rides the same machinery, and one-shot blocks to a port. */
#ifndef ZENTNETSDK_SERIAL_H
#define ZENTNETSDK_SERIAL_H

#include "ZentNetSDKDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes the device's serial port received; called on the channel's receive thread. pUser is the
 * value given at the start. The buffer is valid for the call only. */
typedef void(ZENT_CALL* DUZ_AZU_SERIALDATACALLBACK)(LONG lSerialHandle, char* pRecvDataBuffer,
                                                    DWORD dwBufSize, void* pUser);
/* The same for an algorithm-debug channel, with the port it was started on. */
typedef void(ZENT_CALL* DUZ_AZU_ALGODEBUGCALLBACK)(LONG lHandle, LONG lSerialPort, char* pRecvDataBuffer,
                                                   DWORD dwBufSize, void* pUser);

/* Opens a serial channel on port lSerialPort (1 the RS-232 port, 2 the device's other type).
 * Returns the handle, or -1 with the last error: 3, 17/47 for the user, 46 with 512 channels
 * open, 41 when its thread cannot start, else the device's refusal or the link's error. A lost
 * link is reconnected at the interval of DUZ_AZU_SetReconnect, reported as exceptions 0x8007
 * (each attempt) and 0x8008 (back); with reconnecting off as 0x8004, after which every send
 * fails with 8 until the handle is closed. The callback may call DUZ_AZU_SerialSend and
 * DUZ_AZU_SerialStop. */
ZENT_API LONG ZENT_CALL DUZ_AZU_SerialStart(LONG lUserID, LONG lSerialPort,
                                            DUZ_AZU_SERIALDATACALLBACK fSerialDataCallBack, void* pUser);
/* Sends a block on the channel, cut into packets of at most 1024 bytes, and returns when all
 * went out. lChannel travels in every packet's header. FALSE with 17 for a null buffer, 12 for
 * a handle being stopped, 8 while the channel reconnects or when a packet could not be sent. A
 * block of 0 bytes sends nothing. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SerialSend(LONG lSerialHandle, LONG lChannel, char* pSendBuf,
                                           DWORD dwBufSize);
/* Closes the channel; no callback runs once it returns. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SerialStop(LONG lSerialHandle);

/* The algorithm-debug channel: as the serial channel, on its own device command. */
ZENT_API LONG ZENT_CALL DUZ_AZU_AlgoDebugStart(LONG lUserID, LONG lSerialPort,
                                               DUZ_AZU_ALGODEBUGCALLBACK fAlgoDebugCallBack, void* pUser);
ZENT_API BOOL ZENT_CALL DUZ_AZU_AlgoDebugSend(LONG lHandle, LONG lChannel, char* pSendBuf, DWORD dwBufSize);
ZENT_API BOOL ZENT_CALL DUZ_AZU_AlgoDebugStop(LONG lHandle);

/* One block of at most 1016 bytes to a serial port without a channel. DUZ_AZU_SendTo232Port
 * sends to the RS-232 port (type 1, index 0); DUZ_AZU_SendToSerialPort takes type 1 or 2 and
 * an index from 1. FALSE with 17 for a null buffer, a longer block, another type or index 0,
 * else with the device's refusal or the link's error. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SendTo232Port(LONG lUserID, char* pSendBuf, DWORD dwBufSize);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SendToSerialPort(LONG lUserID, DWORD dwSerialPort, DWORD dwSerialIndex,
                                                 char* pSendBuf, DWORD dwBufSize);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_SERIAL_H */
