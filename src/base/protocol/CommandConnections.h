// Command connections: links that outlive one call, held by integer command handles.
//
// A handle is row * 4096 + column, 32 rows of 4096. Each row is a counted handle table, so a
// call on a handle holds a reference and a close never frees the link under it; once a close
// has begun, late calls on the handle fail with 17. Data reaches the owner's callback on the
// link's receive thread; once a stop or close has begun no further callback starts, and a stop
// or close from the link's own callback returns at once and finishes when the callback returns.
#pragma once

#include "LinkTypes.h"

#include <cstdint>

constexpr std::uint32_t kCommandRows = 32;
constexpr std::uint32_t kCommandColumns = 4096;

constexpr std::int32_t CommandHandle(std::uint32_t row, std::uint32_t column) {
    return static_cast<std::int32_t>(row * kCommandColumns + column);
}

// 0 with the handle, or -1: 17 for missing arguments, 41 when no link could be made, 46 when
// the table is full, else the link's own error (7 when the connect failed).
int OpenCommandConnection(const LinkParam* param, LinkDataCallBack callback, void* context,
                          std::int32_t* handle);
// Gives a link opened without a callback its receive thread, paused: a stream link sends its
// start and takes the reply first, so that no receive thread reads the reply.
int AttachRecvCallBack(std::int32_t handle, LinkDataCallBack callback, void* context);
int PauseResumeRecv(std::int32_t handle, std::uint32_t resume);
int ResetLinkParam(std::int32_t handle, const LinkParam* param);
int EnableRecvCallBack(std::int32_t handle, std::uint32_t enable);
int SendCommandWithRecv(std::int32_t handle, std::uint32_t command, SendDesc* send, RecvDesc* recv);
int SendHeaderWithoutRecv(std::int32_t handle, std::uint32_t command, SendDesc* send);
int SendContentWithRecv(std::int32_t handle, SendDesc* send, RecvDesc* recv);
int SendContentWithoutRecv(std::int32_t handle, SendDesc* send, std::uint32_t waitMs);
// 1 when the link sends content as it is (ICommandInterface::SendsContentInClear), else 0.
int SendsContentInClear(std::int32_t handle);
// Ends the link and its receive thread; the handle stays until a close with remove.
int StopLinkInConnection(std::int32_t handle);
// Closes the link; with remove also frees the handle.
int CloseCommandConnection(std::int32_t handle, bool remove);
int FreeRecvBuffer(std::int32_t handle);
int ScaleUpSocketBuffer(std::int32_t handle, std::uint32_t sendFactor, std::uint32_t recvFactor);
int SetLinkRecvTimeOut(std::int32_t handle, std::uint32_t ms);
int AbandonRecvData(std::int32_t handle);
int SendSTDCommandWithRecv(std::int32_t handle, std::uint32_t command, SendDesc* request, SendDesc* input,
                           RecvDesc* recv);
int SetSTDReplyLimit(std::int32_t handle, std::uint32_t inputLimit, std::uint32_t notSupported);

// Open connections, for tests and diagnostics.
std::int32_t OpenCommandConnectionCount();
