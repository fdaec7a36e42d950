/* Alarms: arm the device's alarm channel (DUZ_AZU_SetupAlarmChan_V30) and listen for devices that
 * push alarms (DUZ_AZU_StartListen_V30); print each alarm on one line until Ctrl-C. */
#include "example.h"

#include <time.h>

/* Runs on the SDK's alarm threads, several at once: one printf a line keeps lines whole. */
static BOOL ZENT_CALL OnAlarm(LONG command, DUZ_AZU_ALARMER* alarmer, char* info, DWORD length, void* road) {
    char when[16] = "?";
    const time_t now = time(NULL);
    strftime(when, sizeof when, "%H:%M:%S", localtime(&now));
    char serial[sizeof alarmer->sSerialNumber + 1] = "";
    if (alarmer->bySerialNumberValid) {
        memcpy(serial, alarmer->sSerialNumber, sizeof alarmer->sSerialNumber);
        serial[sizeof alarmer->sSerialNumber] = '\0';
    }
    const char* address = alarmer->byDeviceIpValid ? alarmer->sDeviceIp : "?";
    if (command == DUZ_AZU_COMM_ALARM && length >= sizeof(DUZ_AZU_ALARMINFO)) {
        DUZ_AZU_ALARMINFO alarm;
        memcpy(&alarm, info, sizeof alarm);
        int channel = 0;
        for (int i = 0; i < 16 && !channel; ++i)
            if (alarm.dwAlarmRelateChannel[i]) channel = i + 1;
        printf("alarm kind %lu channel %d time %s device %s:%u %s (%s)\n", (unsigned long)alarm.dwAlarmType,
               channel, when, address, alarmer->wLinkPort, serial, (const char*)road);
    } else {
        printf("message 0x%lx of %lu bytes time %s device %s:%u %s (%s)\n", (unsigned long)command,
               (unsigned long)length, when, address, alarmer->wLinkPort, serial, (const char*)road);
    }
    fflush(stdout);
    return TRUE;
}

int main(int argc, char** argv) {
    ExampleDevice device;
    const int first = ExampleArguments(argc, argv, "[LISTEN_PORT]", &device);
    if (!first) return 2;
    const unsigned short listenPort = (unsigned short)(argc > first ? atoi(argv[first]) : 7200);
    const LONG user = ExampleLogin(&device);
    if (user < 0) return 1;
    if (!DUZ_AZU_SetDVRMessageCallBack_V30(OnAlarm, "armed channel"))
        return ExampleLogout(user, ExampleFail("DUZ_AZU_SetDVRMessageCallBack_V30"));
    const LONG armed = DUZ_AZU_SetupAlarmChan_V30(user);
    if (armed < 0) return ExampleLogout(user, ExampleFail("DUZ_AZU_SetupAlarmChan_V30"));
    int status = 0;
    const LONG listen = DUZ_AZU_StartListen_V30(NULL, listenPort, OnAlarm, "listen server");
    if (listen < 0) {
        status = ExampleFail("DUZ_AZU_StartListen_V30");
    } else {
        printf("alarm channel armed, listening on port %u; Ctrl-C ends\n", listenPort);
        fflush(stdout);
        while (ExampleWait(1000)) {
        }
        printf("stopping\n");
        if (!DUZ_AZU_StopListen_V30(listen)) status = ExampleFail("DUZ_AZU_StopListen_V30");
    }
    if (!DUZ_AZU_CloseAlarmChan_V30(armed) && status == 0) status = ExampleFail("DUZ_AZU_CloseAlarmChan_V30");
    return ExampleLogout(user, status);
}
