#include "RtspErrors.h"

#include "RtspLog.h"

#include <zrt/ZrtTls.h>

#include <atomic>

namespace rtsp {
namespace {

std::atomic<std::uint32_t> g_slot{ZRT_TLS_INVALID};

bool IsStepCode(std::uint32_t value) {
    return value == kErrDescribeStep || value == kErrSetupStep || value == kErrPlayStep ||
           value == kErrFourthStep;
}

void Store(std::uint32_t value) {
    ZRT_ThreadTls_SetValue(g_slot.load(), reinterpret_cast<void*>(static_cast<std::uintptr_t>(value)));
}

}  // namespace

bool ThreadErrorCreate() {
    std::uint32_t slot = ZRT_ThreadTls_Create();
    if (slot == ZRT_TLS_INVALID) return false;
    g_slot.store(slot);
    return true;
}

void ThreadErrorDestroy() {
    std::uint32_t slot = g_slot.exchange(ZRT_TLS_INVALID);
    if (slot != ZRT_TLS_INVALID) ZRT_ThreadTls_Destroy(slot);
}

bool ThreadErrorReady() {
    return g_slot.load() != ZRT_TLS_INVALID;
}

std::uint32_t GetThreadError() {
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(ZRT_ThreadTls_GetValue(g_slot.load())));
}

void SetThreadError(std::uint32_t value) {
    if (!ThreadErrorReady()) return;
    const std::uint32_t current = GetThreadError();
    if (IsStepCode(value) && current >= kErrSendTimeout && current <= kErrStatus) {
        value += current - 100000;
        if (value == kErrStatus453) value = kErrStatus453 + 1;
        RtspLog(kLogDebug, "assemble error:%u", value);
    }
    if ((current == kErrStatus401 || current == kErrStatus404 || current == kErrStatus453) &&
        IsStepCode(value)) {
        RtspLog(kLogDebug, "assemble error(right):%u", current);
        return;
    }
    Store(value);
}

void SetRemedyError(std::uint32_t value) {
    if (ThreadErrorReady() && GetThreadError() == kErrNone) Store(value);
}

}  // namespace rtsp
