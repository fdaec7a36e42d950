/* Starts and stops the installed SDK from C. */
#include <zentnetsdk/ZentNetSDK.h>

#include <stdio.h>

int main(void) {
    if (!DUZ_AZU_Init()) {
        printf("DUZ_AZU_Init failed\n");
        return 1;
    }
    if (!DUZ_AZU_Cleanup()) {
        printf("DUZ_AZU_Cleanup failed\n");
        return 1;
    }
    printf("installed SDK started and stopped\n");
    return 0;
}
