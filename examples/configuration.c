/* Configuration: read the device's network record (DUZ_AZU_GetDVRConfig, SDK command 102), print
 * its fields by name, change the first interface's address, write it (DUZ_AZU_SetDVRConfig, 103),
 * read it back to show the change, then write the old record back and show that too. */
#include "example.h"

#define NETWORK_GET 102 /* the SDK commands of DUZ_AZU_CMD102_CFG: get, */
#define NETWORK_SET 103 /* and set */
#define NO_CHANNEL 0    /* the record is the device's, not a channel's */

static void PrintRecord(const char* title, const DUZ_AZU_CMD102_CFG* cfg) {
    printf("%s\n", title);
    for (int i = 0; i < 2; ++i) {
        const DUZ_AZU_CMD102_INTERFACE* n = &cfg->struInterface[i];
        printf("  struInterface[%d].sIpV4      %s\n", i, n->sIpV4);
        printf("  struInterface[%d].sIpV4At16  %s\n", i, n->sIpV4At16);
        printf("  struInterface[%d].dwValue32  %lu\n", i, (unsigned long)n->dwValue32);
        printf("  struInterface[%d].wValue36   %u\n", i, n->wValue36);
        printf("  struInterface[%d].byBytes38  %02x:%02x:%02x:%02x:%02x:%02x\n", i, n->byBytes38[0],
               n->byBytes38[1], n->byBytes38[2], n->byBytes38[3], n->byBytes38[4], n->byBytes38[5]);
    }
    printf("  sIpV4At92                  %s\n", cfg->sIpV4At92);
    printf("  wValue108                  %u\n", cfg->wValue108);
    printf("  wValue372                  %u\n", cfg->wValue372);
}

static int Read(LONG user, DUZ_AZU_CMD102_CFG* cfg) {
    DWORD returned = 0;
    memset(cfg, 0, sizeof *cfg);
    if (!DUZ_AZU_GetDVRConfig(user, NETWORK_GET, NO_CHANNEL, cfg, sizeof *cfg, &returned))
        return ExampleFail("DUZ_AZU_GetDVRConfig");
    return 0;
}

static int Write(LONG user, DUZ_AZU_CMD102_CFG* cfg) {
    cfg->dwSize = sizeof *cfg;
    if (!DUZ_AZU_SetDVRConfig(user, NETWORK_SET, NO_CHANNEL, cfg, sizeof *cfg))
        return ExampleFail("DUZ_AZU_SetDVRConfig");
    return 0;
}

static int Run(LONG user, const char* address) {
    DUZ_AZU_CMD102_CFG original, changed, check;
    if (Read(user, &original)) return 1;
    PrintRecord("read:", &original);

    changed = original;
    snprintf(changed.struInterface[0].sIpV4, sizeof changed.struInterface[0].sIpV4, "%s", address);
    printf("changing struInterface[0].sIpV4 from %s to %s\n", original.struInterface[0].sIpV4, address);
    if (Write(user, &changed) || Read(user, &check)) return 1;
    PrintRecord("read back:", &check);
    int status = 0;
    if (strcmp(check.struInterface[0].sIpV4, address) != 0) {
        fprintf(stderr, "the device kept %s, not %s\n", check.struInterface[0].sIpV4, address);
        status = 1;
    } else {
        printf("changed: struInterface[0].sIpV4 is %s\n", check.struInterface[0].sIpV4);
    }

    /* Restore even after a mismatch: the device must end as it began. */
    if (Write(user, &original) || Read(user, &check)) return 1;
    if (strcmp(check.struInterface[0].sIpV4, original.struInterface[0].sIpV4) != 0) {
        fprintf(stderr, "the restore left %s\n", check.struInterface[0].sIpV4);
        return 1;
    }
    printf("restored: struInterface[0].sIpV4 is %s\n", check.struInterface[0].sIpV4);
    return status;
}

int main(int argc, char** argv) {
    ExampleDevice device;
    const int first = ExampleArguments(argc, argv, "[NEW_ADDRESS]", &device);
    if (!first) return 2;
    const char* address = argc > first ? argv[first] : "10.0.0.99";
    const LONG user = ExampleLogin(&device);
    if (user < 0) return 1;
    return ExampleLogout(user, Run(user, address));
}
