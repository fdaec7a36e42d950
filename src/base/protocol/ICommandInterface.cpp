#include "ICommandInterface.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

#include <GlobalCtrl.h>

int ICommandInterface::FreeRecvBuffer() {
    return -1;
}

int ICommandInterface::SendSTDCommandWithRecv(std::uint32_t, SendDesc*, SendDesc*, RecvDesc*) {
    SdkSetLastError(DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED);
    return -1;
}

int ICommandInterface::SetSTDReplyLimit(std::uint32_t, std::uint32_t) {
    SdkSetLastError(DUZ_AZU_ERR_OPERATION_NOT_SUPPORTED);
    return -1;
}
