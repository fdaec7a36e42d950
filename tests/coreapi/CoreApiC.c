/* The public header compiles as C99 and links from C. */
#include <zentnetsdk/ZentNetSDK.h>

DWORD CoreApiLastErrorFromC(void) {
    return DUZ_AZU_GetLastError();
}
