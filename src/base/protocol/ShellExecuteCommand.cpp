#include "ShellExecuteCommand.h"

#include "ICommandInterface.h"
#include "ProtocolProxy.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

int ShellExecuteCommand(ShortCommandRequest* request) {
    if (!request || request->size != sizeof(ShortCommandRequest)) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    ICommandInterface* link = CreateCommandInstance(&request->link);
    if (!link) {
        SDK_LOG_ERR("ShellExecuteCommand::CreateCommandInstance failed");
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    int result = link->InitLink(&request->link);
    if (result == 0)
        result = link->SendCommandWithRecv(request->link.command, &request->send, &request->recv);
    // The link is this call's alone: its destruction closes the socket, which no other thread can
    // be waiting on.
    DestroyCommandInstance(link);
    return result;
}
