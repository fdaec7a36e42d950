#include <zrt/ZrtError.h>

#include <windows.h>

// Socket errors and system errors share the thread's one last-error value here.
int ZRT_GetSysError() {
    return static_cast<int>(GetLastError());
}

void ZRT_SetLastError(int code) {
    SetLastError(static_cast<DWORD>(code));
}

int ZRT_GetLastError() {
    return 0;
}
