#include "ErrorMessages.h"
#include "GlobalCtrl.h"

#include <zrt/ZrtTls.h>

// While initialised the code lives in the thread's slot as a pointer-sized value; a thread that
// never set one reads 0. Otherwise one shared word serves every thread.
int GlobalCtrl::SetLastError(const std::uint32_t* code) {
    if (!code) return 0;
    const std::uint32_t slot = m_errorSlot.load();
    if (slot == ZRT_TLS_INVALID) {
        m_sharedLastError = *code;
        return 0;
    }
    ZRT_ThreadTls_SetValue(slot, reinterpret_cast<void*>(static_cast<std::uintptr_t>(*code)));
    return 0;
}

int GlobalCtrl::GetLastError(std::uint32_t* code) {
    if (!code) return 0;
    const std::uint32_t slot = m_errorSlot.load();
    if (slot == ZRT_TLS_INVALID)
        *code = m_sharedLastError;
    else
        *code = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ZRT_ThreadTls_GetValue(slot)));
    return 0;
}

const char* GlobalCtrl::GetErrorMsg(std::uint32_t* code) {
    std::uint32_t current = 0;
    GetLastError(&current);
    if (code) *code = current;
    return ErrorMessageText(current);
}
