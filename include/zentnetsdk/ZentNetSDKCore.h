/* Start-up, clean-up, errors, SDK-wide settings and the log. Valid C99 and C++.
 *
 * Every function returns at once; none of them calls back. Unless a comment says otherwise a
 * function needs DUZ_AZU_Init first (else FALSE, or the failure value given, with last error
 * DUZ_AZU_ERR_NOT_INITIALISED), and a BOOL function that succeeds sets the last error to
 * DUZ_AZU_NOERROR. The last error is per thread while the SDK is initialised. */
#ifndef ZENTNETSDK_CORE_H
#define ZENTNETSDK_CORE_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Counters of what the SDK can hold at once, as DUZ_AZU_GetSDKAbility fills them. */
typedef struct {
    DWORD dwUsers;           /* logged-in users: 512 */
    DWORD dwLiveViews;       /* live views: 512 */
    DWORD dwPlaybacks;       /* playbacks: 512 */
    DWORD dwAlarmChannels;   /* armed alarm channels: 512 */
    DWORD dwDiskFormats;     /* disk formats: 512 */
    DWORD dwFileSearches;    /* file searches: 512 */
    DWORD dwLogSearches;     /* log searches: 512 */
    DWORD dwSerialChannels;  /* serial channels: 512 */
    DWORD dwUpgrades;        /* upgrades: 512 */
    DWORD dwVoiceTalks;      /* voice talks: 512 */
    DWORD dwVoiceBroadcasts; /* voice broadcasts: 100 */
    DWORD dwListenServers;   /* listen servers: 10 */
    DWORD dwReserved[9];     /* not written */
} DUZ_AZU_SDKABILITY;
typedef char ZentNetSDKAbilitySize[sizeof(DUZ_AZU_SDKABILITY) == 84 ? 1 : -1];

/* What the SDK holds now (84 bytes), as DUZ_AZU_GetSDKState fills it. The counters are read
 * one after another, so the record is not one snapshot. */
typedef struct {
    DWORD dwUsers; /* logged-in users */
    DWORD dwLiveViews;
    DWORD dwPlaybacks;
    DWORD dwAlarmChannels;
    DWORD dwDiskFormats;
    DWORD dwFileSearches;
    DWORD dwLogSearches;
    DWORD dwSerialChannels;
    DWORD dwUpgrades;
    DWORD dwVoiceTalks;
    DWORD dwVoiceBroadcasts;
    DWORD dwListenServers;
    DWORD dwEmailTests;
    DWORD dwBackups;
    DWORD dwInquestUploads;
    DWORD dwLogLinesDropped; /* log lines dropped since the process started: the log writer was behind */
    DWORD dwReserved[5];     /* 0 */
} DUZ_AZU_SDKSTATE;
typedef char ZentNetSDKStateSize[sizeof(DUZ_AZU_SDKSTATE) == 84 ? 1 : -1];

/* configType of DUZ_AZU_GetLocalConfig that reads the time stored in the file. */
#define DUZ_AZU_LOCAL_CONFIG_TIME 60000

/* The time stored in a local configuration file (60 bytes), in local time. */
typedef struct {
    DWORD dwSize; /* set to 60 */
    DWORD dwYear;
    DWORD dwMonth; /* 1-12 */
    DWORD dwDay;
    DWORD dwHour;
    DWORD dwMinute;
    DWORD dwSecond;
    unsigned char byRes[32]; /* not written */
} DUZ_AZU_LOCAL_CONFIG_TIME_INFO;
typedef char ZentNetSDKLocalConfigTimeSize[sizeof(DUZ_AZU_LOCAL_CONFIG_TIME_INFO) == 60 ? 1 : -1];

/* Starts the SDK; each call needs one DUZ_AZU_Cleanup. Needs no earlier call.
 * TRUE, or FALSE with DUZ_AZU_ERR_RESOURCES (the runtime or the thread-local error slot could
 * not be set up). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_Init(void);

/* Undoes one DUZ_AZU_Init. The call that undoes the last one waits for every call still running
 * in other threads, closes every session, link and user, and stops the log for good.
 * FALSE with DUZ_AZU_ERR_NOT_INITIALISED without a matching DUZ_AZU_Init, or with
 * DUZ_AZU_ERR_CALL_ORDER when that last clean-up is called from inside an SDK callback. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_Cleanup(void);

/* The calling thread's last error. Needs no DUZ_AZU_Init and changes nothing. */
ZENT_API DWORD ZENT_CALL DUZ_AZU_GetLastError(void);

/* The English text of the calling thread's last error; when errorNo is not NULL the code is
 * stored there too. The text is constant and lives as long as the process. Needs no
 * DUZ_AZU_Init. */
ZENT_API char* ZENT_CALL DUZ_AZU_GetErrorMsg(LONG* errorNo);

/* 0x00040001 (major version in the high word, minor in the low word), or 0xFFFFFFFF. The last
 * error is left alone on success. */
ZENT_API DWORD ZENT_CALL DUZ_AZU_GetSDKVersion(void);
/* 0x0401012D: major, minor, revision and build, one byte each; or 0xFFFFFFFF. */
ZENT_API DWORD ZENT_CALL DUZ_AZU_GetSDKBuildVersion(void);

/* Wait for a device connection in ms, kept within 300..75000, and how often a connect is tried
 * (stored as given). Defaults 3000 and 3. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetConnectTime(DWORD waitTime, DWORD tryTimes);
/* Reply wait in ms (at least 1000) and how many waits in a row a link tolerates (at least 1);
 * else DUZ_AZU_ERR_PARAMETER. Defaults 5000 and 6. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetRecvTimeOut(DWORD timeout, DWORD count);
/* Whether and how often (ms) channels reconnect after a lost link; stored as given. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetReconnect(DWORD interval, BOOL enable);
/* Send and receive time-outs in ms applied to command sockets after they connect; 0 leaves the
 * system's value. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetSocketTimeOut(DWORD sendTimeOut, DWORD recvTimeOut);

/* Reads the local IPv4 addresses afresh: up to 16 dotted texts (the rest zero), their number and
 * whether outgoing sockets are bound to the one selected. count and bind may be NULL.
 * DUZ_AZU_ERR_PARAMETER when ips is NULL. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetLocalIP(char ips[16][16], DWORD* count, BOOL* bind);
/* Selects entry index of the last list as the local address; bind TRUE binds outgoing sockets
 * to it. DUZ_AZU_ERR_PARAMETER for an index above 15 or one the list did not fill. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetValidIP(DWORD index, BOOL bind);
/* As DUZ_AZU_GetLocalIP for IPv6: 16 raw address bytes an entry. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetLocalIPv6(unsigned char ips[16][16], DWORD* count, BOOL* bind);
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetValidIPv6(DWORD index, BOOL bind);

/* Where to load a companion library from: libType 0 player, 1 decode card, 2 stream transform,
 * 3 RTSP client. A path with a folder in it is the only place tried; a bare file name means the
 * SDK's folder, then the system's search. Backslashes are stored as '/'.
 * DUZ_AZU_ERR_PARAMETER for another libType, a NULL path or one over 256 characters. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_LoadAdditionalLib(DWORD libType, const char* path);

/* Fills the first twelve words of a DUZ_AZU_SDKABILITY; DUZ_AZU_ERR_PARAMETER for NULL. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSDKAbility(DUZ_AZU_SDKABILITY* ability);

/* Fills the whole record; DUZ_AZU_ERR_PARAMETER for NULL. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSDKState(DUZ_AZU_SDKSTATE* state);

/* Reads a local configuration file and fills outBuffer, a DUZ_AZU_LOCAL_CONFIG_TIME_INFO of
 * outSize 60, with the time stored in it. configType must be DUZ_AZU_LOCAL_CONFIG_TIME.
 * Errors: DUZ_AZU_ERR_PARAMETER (configType, outSize or a NULL buffer), DUZ_AZU_ERR_FILE_OPEN
 * (the file cannot be opened), DUZ_AZU_ERR_FILE_FORMAT (not such a file, damaged, unreadable,
 * or a time that local time cannot express), DUZ_AZU_ERR_RESOURCES (no memory for the file). */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetLocalConfig(const char* fileName, DWORD configType, void* outBuffer,
                                               DWORD outSize);

/* The log. level 0 switches the file and debugger outputs off; 1 writes errors only, 2 also
 * debug lines, 3 everything, to the debugger output and to files of 2 MB each in directory
 * (NULL or "" for the default folder); autoDelete keeps at most 100 finished files.
 * DUZ_AZU_ERR_PARAMETER for a level above 3 or a directory over 256 characters. No log line ever
 * holds a password, key or credential. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetLogToFile(DWORD level, char* directory, BOOL autoDelete);
/* The debugger output (standard error outside Windows) on or off. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetLogPrint(BOOL on);
/* level 0-2 sets the threshold (0 writes every level, 2 errors only; above 2 leaves it); target
 * 1 is the console, 2 the debugger output, switched by on. The last two words are not read. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetLogPrintAction(DWORD level, DWORD target, BOOL on, DWORD reserved1,
                                                  DWORD reserved2);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CORE_H */
