/* Packet analysis of MPEG program streams: a handle collects stream bytes and hands back the
 * packets it recognises in them, one at a time. It recognises one kind, the vehicle-metadata
 * packet: a private-stream-2 packet (start code 00 00 01 BF) whose body is 1352 or 2156 bytes
 * long, delivered as type 11, sub-type 80. Every other packet is passed over by its length, and
 * bytes before a start code are skipped. Valid C99 and C++. */
#ifndef PACKETPROBE_H
#define PACKETPROBE_H

#include <stdint.h>

#if defined(_WIN32)
#define PACKETPROBE_CALL __stdcall
#else
#define PACKETPROBE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define QORANA_PACKET_VEHICLE 11u
#define QORANA_SUBTYPE_VEHICLE_META 80u
#define QORANA_VEHICLE_META_SHORT 1352u
#define QORANA_VEHICLE_META_LONG 2156u

/* One delivered packet; the data stays valid until the handle's next call. */
typedef struct QORANA_PACKET_INFO {
    uint8_t byRes1[56];
    uint32_t dwPacketType; /* QORANA_PACKET_VEHICLE */
    uint8_t byRes2[32];
    uint32_t dwPacketSubType; /* QORANA_SUBTYPE_VEHICLE_META */
    uint32_t dwRes3;
    const uint8_t* pPacketData; /* the packet's body */
    uint32_t dwPacketLen;       /* its length in bytes */
    uint8_t byRes4[20];
} QORANA_PACKET_INFO;

/* A handle holding at most bufferSize bytes not yet analysed; null when memory is short or the
 * size is 0. reserved must be 0. */
void* PACKETPROBE_CALL QORANA_CreateStreamEx(uint32_t bufferSize, uint32_t reserved);
/* Drops what the handle still holds. 0, or -1 for a null handle. */
int PACKETPROBE_CALL QORANA_ClearBuffer(void* handle);
/* Appends stream bytes: 0, or -1 for a null argument or when they do not fit (nothing appended). */
int PACKETPROBE_CALL QORANA_InputData(void* handle, const uint8_t* data, uint32_t length);
/* 0 with the next recognised packet in info; -1 when none is left (an incomplete packet stays
 * for the next input). */
int PACKETPROBE_CALL QORANA_GetOnePacketEx(void* handle, QORANA_PACKET_INFO* info);
/* Releases the handle. 0, or -1 for a null handle. */
int PACKETPROBE_CALL QORANA_Destroy(void* handle);

#ifdef __cplusplus
}
#endif

#endif /* PACKETPROBE_H */
