// Overlapped socket and file operations completed on queues with worker threads of their own.
// On Windows a queue is an I/O completion port; on Linux it is built on epoll.
#pragma once

#include <zrt/ZrtTypes.h>

// A queue handle; 0 means none.
using ZRT_ASYNC_QUEUE = std::uintptr_t;
// A socket or file handle as the system gives it.
using ZRT_ASYNC_HANDLE = std::intptr_t;

// Called on a worker of the queue as (error code or posted value, byte count or accepted
// socket, context). Callbacks of one queue run concurrently and must not block for long.
using ZRT_ASYNC_CALLBACK = void (*)(std::uintptr_t status, std::uintptr_t bytes, void* context);

// Records kept for pre-allocation and in the ring.
constexpr std::uint32_t ZRT_ASYNC_PREMEM_COUNT = 100000;

// 2 x processors + 2 workers.
ZRT_ASYNC_QUEUE ZRT_AsyncIO_CreateQueue();
// A queue with workers threads (negative counts as 0); 0 on failure.
ZRT_ASYNC_QUEUE ZRT_AsyncIO_CreateQueueEx_New(int workers);
// Stops every worker (waiting up to 3000 ms for each) and closes the queue. -1 for 0 or an
// unknown queue, else non-zero when the queue closed.
int ZRT_AsyncIO_DestroyQueueEx(ZRT_ASYNC_QUEUE queue);
// Makes the socket non-blocking and attaches it to the queue. 0 or -1.
int ZRT_AsyncIO_BindIOHandleToQueue(ZRT_ASYNC_HANDLE handle, ZRT_ASYNC_QUEUE queue);

// Carves records from one block of at least ZRT_ASYNC_PREMEM_COUNT; operations then fail when
// every record is in flight instead of allocating. With ring set, a fixed ring of
// ZRT_ASYNC_PREMEM_COUNT pointers replaces the list.
int ZRT_AsyncIO_UsePreMem(int count);
int ZRT_AsyncIO_UsePreMemEx(int count, int ring);

// Every operation returns 0 when it completed at once or is pending; its callback then runs
// once. -1 when it could not start; the callback is not called.
int ZRT_AsyncIO_PostQueuedCompleteStatusEx(ZRT_ASYNC_QUEUE queue, ZRT_ASYNC_HANDLE handle,
                                           std::uintptr_t value, std::uint32_t bytes, void* context,
                                           ZRT_ASYNC_CALLBACK callback);
int ZRT_AsyncIO_SendEx(ZRT_ASYNC_HANDLE socket, const void* buffer, std::uint32_t length, void* context,
                       ZRT_ASYNC_CALLBACK callback);
int ZRT_AsyncIO_RecvEx(ZRT_ASYNC_HANDLE socket, void* buffer, std::uint32_t length, void* context,
                       ZRT_ASYNC_CALLBACK callback);
// address is a socket address record of family 2 (16 bytes) or 23 (28 bytes).
int ZRT_AsyncIO_SendToEx(ZRT_ASYNC_HANDLE socket, const void* buffer, std::uint32_t length, void* context,
                         const void* address, ZRT_ASYNC_CALLBACK callback);
// When address is given, its family decides the room (16 or 28 bytes) and it receives the
// sender; it must live until the callback.
int ZRT_AsyncIO_RecvFromEx(ZRT_ASYNC_HANDLE socket, void* buffer, std::uint32_t length, void* context,
                           void* address, ZRT_ASYNC_CALLBACK callback);
// buffer (at least 64 bytes) receives the local and the remote address, 32 bytes each;
// acceptSocket is created by the caller and carries the connection afterwards.
int ZRT_AsyncIO_Accept(ZRT_ASYNC_HANDLE listenSocket, void* buffer, ZRT_ASYNC_HANDLE acceptSocket,
                       void* context, ZRT_ASYNC_CALLBACK callback);
// As ZRT_AsyncIO_Accept with an IPv4 TCP accepting socket created here; the unread words are
// accepted and ignored.
int ZRT_AsyncIO_AcceptEx(ZRT_ASYNC_HANDLE listenSocket, std::uint32_t unused1, void* buffer,
                         std::uint32_t unused2, void* context, ZRT_ASYNC_CALLBACK callback,
                         std::uint32_t unused3);
// Connects a bound socket; no data is sent.
int ZRT_AsyncIO_ConnectEx(ZRT_ASYNC_HANDLE socket, const void* address, const void* sendBuffer,
                          std::uint32_t unused1, void* context, ZRT_ASYNC_CALLBACK callback,
                          std::uint32_t unused2);
// File operations at offset 0.
int ZRT_AsyncIO_WriteFileEx(ZRT_ASYNC_HANDLE file, const void* buffer, std::uint32_t length, void* context,
                            ZRT_ASYNC_CALLBACK callback);
int ZRT_AsyncIO_ReadFileEx(ZRT_ASYNC_HANDLE file, void* buffer, std::uint32_t length, void* context,
                           ZRT_ASYNC_CALLBACK callback);
