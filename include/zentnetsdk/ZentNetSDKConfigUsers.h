/*
 * The device's user accounts: the tables of sixteen users of the older and the second form, one
 * account record and the list of thirty-two of them. What the flags, words and byte fields mean
 * is the device's; they are named by their offsets and carried as laid out.
 */
#ifndef ZENTNETSDK_CONFIG_USERS_H
#define ZENTNETSDK_CONFIG_USERS_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKVca.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DUZ_AZU_USER_TABLE_ENTRIES 16
#define DUZ_AZU_ACCOUNT_LIST_ENTRIES 32

/* One user of the older table (328 bytes). Names are compared as they stand. */
typedef struct {
    char sUserName[32];
    unsigned char byBytes32[16];
    DWORD dwFlagsA[12]; /* 0 or 1 */
    unsigned char byRes96[80];
    DWORD dwFlagsB[20]; /* 0 or 1 */
    unsigned char byRes256[48];
    char sIpV4[16];
    unsigned char byBytes320[6];
    unsigned char byRes326[2];
} DUZ_AZU_USER_ENTRY;

/* SDK commands 124/125; dwSize 5252. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_USER_ENTRY struUser[DUZ_AZU_USER_TABLE_ENTRIES];
} DUZ_AZU_USER_CFG;

/* One user of the second table (340 bytes). */
typedef struct {
    char sUserName[32];
    unsigned char byBytes32[16];
    DWORD dwFlagsA[12];
    unsigned char byRes96[80];
    DWORD dwValueP;
    DWORD dwFlagsB[20];
    unsigned char byRes260[48];
    DWORD dwValueQ;
    DWORD dwValueR;
    char sIpV4[16];
    unsigned char byBytes332[6];
    unsigned char byRes338[2];
} DUZ_AZU_USER_ENTRY_EX;

/* SDK commands 202/203; dwSize 5444. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_USER_ENTRY_EX struUser[DUZ_AZU_USER_TABLE_ENTRIES];
} DUZ_AZU_USER_CFG_EX;

/* One account record: SDK commands 2045 and 2047; dwSize 88. */
typedef struct {
    DWORD dwSize;
    unsigned char byBytes4[32];
    unsigned char byValue36;
    unsigned char byValue37;
    unsigned char byValue38;
    unsigned char byRes39;
    unsigned char byBytes40[16];
    unsigned char byRes56[32];
} DUZ_AZU_ACCOUNT_CFG;

/* The account list: SDK command 2046 (get only); dwSize 2820, each record's dwSize 88. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_ACCOUNT_CFG struAccount[DUZ_AZU_ACCOUNT_LIST_ENTRIES];
} DUZ_AZU_ACCOUNT_LIST;

#define DUZ_AZU_USER_TABLE_V30_ENTRIES 32
#define DUZ_AZU_USER_FLAG_LISTS 8

/* One user of the V30 table (792 bytes). Flags are one byte each: flags A 0-11 and flags B 0-19
 * and the eight lists of 64 travel; the rest of flags A and B do not. struAddress is a pair of
 * texts; byBytes768 and byValue774 travel as they stand. */
typedef struct {
    char sUserName[32];
    unsigned char sPassword[16];
    unsigned char byFlagsA[32];
    unsigned char byFlagsB[32];
    unsigned char byFlagList[DUZ_AZU_USER_FLAG_LISTS][64];
    DUZ_AZU_IPADDR struAddress;
    unsigned char byBytes768[6];
    unsigned char byValue774;
    unsigned char byRes775[17];
} DUZ_AZU_USER_ENTRY_V30;

/* SDK commands 1006/1007; dwSize 25348. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_USER_ENTRY_V30 struUser[DUZ_AZU_USER_TABLE_V30_ENTRIES];
} DUZ_AZU_USER_CFG_V30;

/* One user of the extended table (920 bytes): the first 775 bytes of the V30 user, then flag
 * lists 9 and 10 and a byte at 919. */
typedef struct {
    char sUserName[32];
    unsigned char sPassword[16];
    unsigned char byFlagsA[32];
    unsigned char byFlagsB[32];
    unsigned char byFlagList[DUZ_AZU_USER_FLAG_LISTS][64];
    DUZ_AZU_IPADDR struAddress;
    unsigned char byBytes768[6];
    unsigned char byValue774;
    unsigned char byFlagList9[64];
    unsigned char byFlagList10[64];
    unsigned char byRes903[16];
    unsigned char byValue919;
} DUZ_AZU_USER_ENTRY_EXT;

/* SDK commands 2010/2011; dwSize 29444. */
typedef struct {
    DWORD dwSize;
    DUZ_AZU_USER_ENTRY_EXT struUser[DUZ_AZU_USER_TABLE_V30_ENTRIES];
} DUZ_AZU_USER_CFG_EXT;

typedef char ZentNetSDKUserEntrySize[sizeof(DUZ_AZU_USER_ENTRY) == 328 ? 1 : -1];
typedef char ZentNetSDKUserCfgSize[sizeof(DUZ_AZU_USER_CFG) == 5252 ? 1 : -1];
typedef char ZentNetSDKUserEntryExSize[sizeof(DUZ_AZU_USER_ENTRY_EX) == 340 ? 1 : -1];
typedef char ZentNetSDKUserCfgExSize[sizeof(DUZ_AZU_USER_CFG_EX) == 5444 ? 1 : -1];
typedef char ZentNetSDKUserEntryV30Size[sizeof(DUZ_AZU_USER_ENTRY_V30) == 792 ? 1 : -1];
typedef char ZentNetSDKUserCfgV30Size[sizeof(DUZ_AZU_USER_CFG_V30) == 25348 ? 1 : -1];
typedef char ZentNetSDKUserEntryExtSize[sizeof(DUZ_AZU_USER_ENTRY_EXT) == 920 ? 1 : -1];
typedef char ZentNetSDKUserCfgExtSize[sizeof(DUZ_AZU_USER_CFG_EXT) == 29444 ? 1 : -1];
typedef char ZentNetSDKAccountCfgSize[sizeof(DUZ_AZU_ACCOUNT_CFG) == 88 ? 1 : -1];
typedef char ZentNetSDKAccountListSize[sizeof(DUZ_AZU_ACCOUNT_LIST) == 2820 ? 1 : -1];

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CONFIG_USERS_H */
