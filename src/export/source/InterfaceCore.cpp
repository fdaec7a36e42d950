// Start-up, clean-up and the last error.
#include <zentnetsdk/ZentNetSDKCore.h>

#include <ExportGuard.h>
#include <HandleTable.h>

BOOL ZENT_CALL DUZ_AZU_Init(void) {
    if (GetGlobalCtrl()->Init() != 0) return FALSE;
    SdkSetLastError(DUZ_AZU_NOERROR);
    return TRUE;
}

BOOL ZENT_CALL DUZ_AZU_Cleanup(void) {
    if (GetGlobalCtrl()->Fini(CCallbackScope::InAnyCallback()) != 0) return FALSE;
    SdkSetLastError(DUZ_AZU_NOERROR);
    return TRUE;
}

DWORD ZENT_CALL DUZ_AZU_GetLastError(void) {
    return SdkGetLastError();
}

char* ZENT_CALL DUZ_AZU_GetErrorMsg(LONG* errorNo) {
    std::uint32_t code = 0;
    const char* text = GetGlobalCtrl()->GetErrorMsg(&code);
    if (errorNo) *errorNo = static_cast<LONG>(code);
    // The texts are constant; the interface has always handed them out as char*.
    return const_cast<char*>(text);
}
