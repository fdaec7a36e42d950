/* Disk arrays and virtual disks of a recorder: the physical disks, arrays, virtual disks and the
 * space of an array; creating, migrating, rebuilding and deleting arrays and computing the size
 * one would have; creating, deleting and repairing virtual disks; spare disks.
 *
 * Each call is one command to the logged-in device. It returns TRUE when the device accepted it
 * (the call itself does not reset the last error), else FALSE with the last error: 3 before
 * DUZ_AZU_Init, 17 for a user outside the table or a null pointer, 47 for a user not logged in,
 * 6 for a list whose length does not match its count (or a count above its block's room), else
 * the link's error or the device's refusal. The meaning of the fields is the device's: they are
 * named by their place in the record. No callback is involved. */
#ifndef ZENTNETSDK_DISKARRAY_H
#define ZENTNETSDK_DISKARRAY_H

#include "ZentNetSDKDefs.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A sub-record of the array and virtual-disk records. */
typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned short wValue2;
} DUZ_AZU_ARRAY_SUB_RECORD;

typedef struct {
    unsigned short wValue0;
    unsigned char byValue2;
    unsigned char byValue3;
    unsigned char byBytes4[40];
    DWORD dwValue44;
    DWORD dwValue48;
    unsigned char byBytes52[16];
    unsigned short wValue68;
    unsigned char byRes70[102];
} DUZ_AZU_PHY_DISK_INFO;

typedef struct {
    DWORD dwSize; /* 2760 */
    DWORD dwCount;
    DUZ_AZU_PHY_DISK_INFO struPhyDiskInfo[16];
} DUZ_AZU_PHY_DISK_LIST;

typedef struct {
    unsigned short wValue0;
    unsigned char byValue2;
    unsigned char byValue3;
    DWORD dwValue4[4];
    unsigned char byBytes20[16];
    unsigned char byValue36;
    unsigned char byValue37;
    unsigned char byRes38[2];
    unsigned short wMemberDisk40[16];
    unsigned short wMemberValue72[16];
    DUZ_AZU_ARRAY_SUB_RECORD struSub104;
    unsigned char byRes108[84];
} DUZ_AZU_ARRAY_INFO;

typedef struct {
    DWORD dwSize; /* 1544 */
    DWORD dwCount;
    DUZ_AZU_ARRAY_INFO struArrayInfo[8];
} DUZ_AZU_ARRAY_LIST;

typedef struct {
    unsigned short wValue0;
    unsigned char byValue2;
    unsigned char byValue3;
    unsigned short wValue4;
    unsigned char byValue6;
    unsigned char byRes7;
    unsigned char byBytes8[16];
    unsigned char byBytes24[16];
    DWORD dwValue40[4];
    DUZ_AZU_ARRAY_SUB_RECORD struSub56;
    unsigned char byRes60[84];
} DUZ_AZU_VD_INFO;

typedef struct {
    DWORD dwSize; /* 18440 */
    DWORD dwCount;
    DUZ_AZU_VD_INFO struVDInfo[128];
} DUZ_AZU_VD_LIST;

typedef struct {
    unsigned short wValue0;
    unsigned char byValue2;
    unsigned char byRes3[5];
    DWORD dwValue8;
    DWORD dwValue12;
} DUZ_AZU_ARRAY_SPACE;

/* The space of an array: the count and that many records; nothing else of the block is written. */
typedef struct {
    unsigned char byCount;
    unsigned char byRes[3];
    DUZ_AZU_ARRAY_SPACE struSpace[128];
} DUZ_AZU_ARRAY_SPACE_ALLOC_INFO;

typedef struct {
    unsigned char byValue0;
    unsigned char byValue1;
    unsigned short wValue2;
    unsigned short wMemberDisk4[16];
    unsigned char byBytes36[16];
    unsigned char byValue52;
    unsigned char byRes53;
    unsigned short wValue54[8];
    unsigned char byRes70[2];
} DUZ_AZU_ARRAY_PARAM;

typedef struct {
    unsigned short wValue0;
    unsigned char byValue2;
    unsigned char byRes3;
    DWORD dwValue4;
    DWORD dwValue8;
    unsigned char byBytes12[16];
    unsigned char byRes28[16];
} DUZ_AZU_VD_PARAM;

typedef struct {
    unsigned short wValue0;
    unsigned short wValue2;
    unsigned char byValue4;
    unsigned char byRes5[7];
} DUZ_AZU_SPARE_DISK_PARAM;

typedef char ZentNetSDKArraySubRecordSize[sizeof(DUZ_AZU_ARRAY_SUB_RECORD) == 4 ? 1 : -1];
typedef char ZentNetSDKPhyDiskInfoSize[sizeof(DUZ_AZU_PHY_DISK_INFO) == 172 ? 1 : -1];
typedef char ZentNetSDKPhyDiskListSize[sizeof(DUZ_AZU_PHY_DISK_LIST) == 2760 ? 1 : -1];
typedef char ZentNetSDKArrayInfoSize[sizeof(DUZ_AZU_ARRAY_INFO) == 192 ? 1 : -1];
typedef char ZentNetSDKArrayListSize[sizeof(DUZ_AZU_ARRAY_LIST) == 1544 ? 1 : -1];
typedef char ZentNetSDKVdInfoSize[sizeof(DUZ_AZU_VD_INFO) == 144 ? 1 : -1];
typedef char ZentNetSDKVdListSize[sizeof(DUZ_AZU_VD_LIST) == 18440 ? 1 : -1];
typedef char ZentNetSDKArraySpaceSize[sizeof(DUZ_AZU_ARRAY_SPACE) == 16 ? 1 : -1];
typedef char ZentNetSDKArraySpaceAllocSize[sizeof(DUZ_AZU_ARRAY_SPACE_ALLOC_INFO) == 2052 ? 1 : -1];
typedef char ZentNetSDKArrayParamSize[sizeof(DUZ_AZU_ARRAY_PARAM) == 72 ? 1 : -1];
typedef char ZentNetSDKVdParamSize[sizeof(DUZ_AZU_VD_PARAM) == 44 ? 1 : -1];
typedef char ZentNetSDKSpareDiskParamSize[sizeof(DUZ_AZU_SPARE_DISK_PARAM) == 12 ? 1 : -1];

/* The lists: the whole block is written (size, count, records, the rest zero), or nothing. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetPDList(LONG lUserID, DUZ_AZU_PHY_DISK_LIST* lpPhyDiskList);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetArrayList(LONG lUserID, DUZ_AZU_ARRAY_LIST* lpArrayList);
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetVDList(LONG lUserID, DUZ_AZU_VD_LIST* lpVDList);
/* The space of array dwArrayID. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetArraySpaceAlloc(LONG lUserID, DWORD dwArrayID,
                                                   DUZ_AZU_ARRAY_SPACE_ALLOC_INFO* lpSpaceAlloc);

ZENT_API BOOL ZENT_CALL DUZ_AZU_CreateArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam);
ZENT_API BOOL ZENT_CALL DUZ_AZU_MigrateArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RebuildArray(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam);
ZENT_API BOOL ZENT_CALL DUZ_AZU_DelArray(LONG lUserID, DWORD dwArrayID);
/* The size the array would have, as the device computes it. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CalcArraySize(LONG lUserID, DUZ_AZU_ARRAY_PARAM* lpArrayParam,
                                              uint64_t* lpArraySize);

ZENT_API BOOL ZENT_CALL DUZ_AZU_CreateVD(LONG lUserID, DUZ_AZU_VD_PARAM* lpVDParam);
/* The device may take up to 15 s to delete a virtual disk. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_DelVD(LONG lUserID, DWORD dwVDID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RepairVD(LONG lUserID, DWORD dwVDID);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSpareDisk(LONG lUserID, DUZ_AZU_SPARE_DISK_PARAM* lpSpareDiskParam);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_DISKARRAY_H */
