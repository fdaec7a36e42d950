// The one-shot exchange: open a link, send one command, receive its reply, close.
#pragma once

#include "LinkTypes.h"

#include <cstdint>

struct ShortCommandRequest {
    std::uint32_t size = sizeof(ShortCommandRequest);
    LinkParam link;  // its command is the command sent
    SendDesc send;
    RecvDesc recv;  // give a buffer of your own: the link is gone when the call returns
};

// 0, or -1 with the last error (17 for a missing request or a wrong size; 41 when no link).
int ShellExecuteCommand(ShortCommandRequest* request);
