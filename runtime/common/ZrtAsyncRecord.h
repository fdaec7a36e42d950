// The operation record of the asynchronous I/O module and what each back end provides to it.
// Internal to the runtime.
#pragma once

#include <zrt/ZrtAsyncIo.h>

enum class ZrtIoOp : std::uint32_t {
    Send = 0,
    Recv = 1,
    SendTo = 2,
    RecvFrom = 3,
    Connect = 4,
    Accept = 5,
    WriteFile = 6,
    ReadFile = 7,
    Posted = 8,
    Stop = 9,
};

struct ZrtAsyncQueueRecord;

struct ZrtIoRecord {
    // The system's overlapped header on Windows; zeroed, so file operations use offset 0.
    alignas(8) unsigned char platform[64];
    ZrtIoOp op;
    void* context;
    ZRT_ASYNC_HANDLE socket;  // for an accept the accepting socket, -1 once closed
    void* address;
    std::int32_t addressLength;
    std::uintptr_t posted;
    ZrtAsyncQueueRecord* queue;  // stop records only
    ZRT_ASYNC_CALLBACK callback;
    std::uint32_t workerIndex;  // stop records only
    // The operation's own arguments, which Linux retries when the socket becomes ready.
    ZRT_ASYNC_HANDLE target;
    void* buffer;
    std::uint32_t length;
};

// One dequeued completion.
struct ZrtCompletion {
    ZrtIoRecord* record = nullptr;
    bool ok = false;
    std::uint32_t error = 0;
    std::uint32_t bytes = 0;
    std::uintptr_t key = 0;
};

struct ZrtPort;

// A port that lets concurrency threads run at once (0: one per processor); null on failure.
ZrtPort* ZrtPortCreate(int concurrency);
// Closes the port: waiting and later dequeues end. Non-zero when it closed.
int ZrtPortClose(ZrtPort* port);
// Frees what the port holds once no worker can reach it any more.
void ZrtPortFree(ZrtPort* port);
// 1 with a completion, 0 without a record (the line is the caller's), -1 once the port closed.
int ZrtPortDequeue(ZrtPort* port, ZrtCompletion* out);
int ZrtPortPost(ZrtPort* port, std::uintptr_t key, std::uint32_t bytes, ZrtIoRecord* record);
int ZrtPortBind(ZrtPort* port, ZRT_ASYNC_HANDLE handle);
// Starts record's operation; 0 when it completed at once or is pending.
int ZrtPortStart(ZrtIoRecord* record);
// Creates an IPv4 TCP socket for an accept, -1 on failure; closes one.
ZRT_ASYNC_HANDLE ZrtAsyncTcpSocket();
void ZrtAsyncCloseSocket(ZRT_ASYNC_HANDLE socket);
int ZrtAsyncProcessorCount();
