/* Device maintenance: upgrade the firmware from a file with a progress bar to its final state
 * (DUZ_AZU_Upgrade, DUZ_AZU_GetUpgradeProgress, DUZ_AZU_GetUpgradeState), then list the disks
 * (DUZ_AZU_GetDiskList) and format one with its progress (DUZ_AZU_FormatDisk). */
#include "example.h"

static const char* g_bar = "########################################";

static void ShowBar(const char* what, LONG percent, const char* state) {
    const int done = percent < 0 ? 0 : percent > 100 ? 100 : (int)percent;
    printf("\r%s [%-40.*s] %3d%% %-10s", what, done * 40 / 100, g_bar, done, state);
    fflush(stdout);
}

static const char* UpgradeStateName(LONG state) {
    switch (state) {
    case DUZ_AZU_UPGRADE_SUCCEEDED:
        return "succeeded";
    case DUZ_AZU_UPGRADE_RUNNING:
        return "running";
    case DUZ_AZU_UPGRADE_FAILED:
        return "failed";
    case DUZ_AZU_UPGRADE_LINK_FAILED:
        return "link failed";
    case DUZ_AZU_UPGRADE_LANGUAGE:
        return "wrong language";
    default:
        return "not started";
    }
}

static int Upgrade(LONG user, char* firmware) {
    const LONG upgrade = DUZ_AZU_Upgrade(user, firmware);
    if (upgrade < 0) return ExampleFail("DUZ_AZU_Upgrade");
    LONG state = DUZ_AZU_UPGRADE_RUNNING;
    while (state == DUZ_AZU_UPGRADE_RUNNING && ExampleWait(100)) {
        state = DUZ_AZU_GetUpgradeState(upgrade);
        ShowBar("upgrade", DUZ_AZU_GetUpgradeProgress(upgrade), UpgradeStateName(state));
    }
    printf("\n");
    int status = 0;
    if (state < 0)
        status = ExampleFail("DUZ_AZU_GetUpgradeState");
    else if (state != DUZ_AZU_UPGRADE_SUCCEEDED)
        status = 1;
    printf("upgrade final state: %s\n", g_interrupted ? "interrupted" : UpgradeStateName(state));
    if (!DUZ_AZU_CloseUpgradeHandle(upgrade) && status == 0)
        status = ExampleFail("DUZ_AZU_CloseUpgradeHandle");
    return status;
}

static int Disks(LONG user, LONG* firstDisk) {
    static DUZ_AZU_DISK_LIST list; /* 13 KB: not on the stack */
    memset(&list, 0, sizeof list);
    if (!DUZ_AZU_GetDiskList(user, &list)) return ExampleFail("DUZ_AZU_GetDiskList");
    printf("%lu disk(s):\n  %-8s %-32s %s\n", (unsigned long)list.dwCount, "dwValue", "sName", "dwValue36");
    for (DWORD i = 0; i < list.dwCount && i < DUZ_AZU_DISK_LIST_ENTRIES; ++i)
        printf("  %-8lu %-32.32s %lu\n", (unsigned long)list.struDisk[i].dwValue, list.struDisk[i].sName,
               (unsigned long)list.struDisk[i].dwValue36);
    *firstDisk = list.dwCount > 0 ? (LONG)list.struDisk[0].dwValue : -1;
    return 0;
}

static int Format(LONG user, LONG disk) {
    const LONG format = DUZ_AZU_FormatDisk(user, disk);
    if (format < 0) return ExampleFail("DUZ_AZU_FormatDisk");
    LONG current = 0, position = 0, state = DUZ_AZU_FORMAT_RUNNING;
    int status = 0;
    char what[32];
    while (state == DUZ_AZU_FORMAT_RUNNING && ExampleWait(100)) {
        if (!DUZ_AZU_GetFormatProgress(format, &current, &position, &state)) {
            status = ExampleFail("DUZ_AZU_GetFormatProgress");
            break;
        }
        snprintf(what, sizeof what, "format disk %ld", (long)current);
        ShowBar(what, position, state == DUZ_AZU_FORMAT_RUNNING ? "running" : "");
    }
    printf("\n");
    if (status == 0 && state != DUZ_AZU_FORMAT_FINISHED) status = 1;
    printf("format final state: %s\n", g_interrupted                      ? "interrupted"
                                       : state == DUZ_AZU_FORMAT_FINISHED ? "finished"
                                                                          : "failed");
    if (!DUZ_AZU_CloseFormatHandle(format) && status == 0) status = ExampleFail("DUZ_AZU_CloseFormatHandle");
    return status;
}

int main(int argc, char** argv) {
    ExampleDevice device;
    const int first = ExampleArguments(argc, argv, "FIRMWARE_FILE [DISK]", &device);
    if (!first) return 2;
    if (argc <= first) {
        fprintf(stderr, "usage: %s ADDRESS PORT USER FIRMWARE_FILE [DISK]\n", argv[0]);
        return 2;
    }
    char* firmware = argv[first];
    const LONG user = ExampleLogin(&device);
    if (user < 0) return 1;
    int status = Upgrade(user, firmware);
    LONG disk = -1;
    if (status == 0 && !g_interrupted) status = Disks(user, &disk);
    if (argc > first + 1) disk = atol(argv[first + 1]);
    if (status == 0 && !g_interrupted && disk >= 0) status = Format(user, disk);
    return ExampleLogout(user, status);
}
