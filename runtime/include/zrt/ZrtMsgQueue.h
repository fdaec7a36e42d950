// Priority message queues between threads, in a fixed table of queue slots, and a small queue
// of values.
#pragma once

#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>

#include <deque>

constexpr std::uint32_t ZRT_MSG_MAX_DATA = 8096;
constexpr std::uint32_t ZRT_MSGQUEUE_TABLE_SIZE = 100;

// A message as the caller passes it. For a receive, length is the capacity of data on entry and
// the message's length on return.
struct ZRT_MSG_T {
    std::uint32_t type;
    std::int32_t priority;
    std::uint32_t length;
    unsigned char data[ZRT_MSG_MAX_DATA];
};

struct ZrtMsgQueueSlot;
// A queue is a slot of the runtime's queue table.
using ZRT_MSGQUEUE_T = ZrtMsgQueueSlot*;

// 0, or -1 when all slots are in use or the queue's locks cannot be made.
int ZRT_MsgQ_Create(ZRT_MSGQUEUE_T* queue);
// Frees every queued message and the slot; no thread may still use the queue. -1 for null.
int ZRT_MsgQ_Destroy(ZRT_MSGQUEUE_T queue);
// Queues a copy in descending priority; equal priorities keep their order. -1 for a null
// pointer, a free slot, a length above ZRT_MSG_MAX_DATA or a failed allocation.
int ZRT_MsgQ_Send(ZRT_MSGQUEUE_T queue, const ZRT_MSG_T* message, std::uint32_t reserved = 0);
// Takes the highest-priority message, waiting up to limit ms (ZRT_INFINITE: no limit, 0: poll).
// -1 on time-out. When the message is longer than the capacity, it stays queued, its type,
// priority and length are stored, and the result is -1.
int ZRT_MsgQ_Recv(ZRT_MSGQUEUE_T queue, ZRT_MSG_T* message, std::uint32_t limit);

// A queue of 32-bit values with one semaphore post per value; deletable through a base pointer.
class CZrtMsgQueue {
public:
    CZrtMsgQueue();
    virtual ~CZrtMsgQueue();
    CZrtMsgQueue(const CZrtMsgQueue&) = delete;
    CZrtMsgQueue& operator=(const CZrtMsgQueue&) = delete;

    // -1 for the value 0 or a queue that could not be made; else appends and posts once.
    int Push(std::uint32_t value);
    // Drops every queued value.
    void Clear();

private:
    CZrtVirtualMutex m_lock;
    CZrtSemaphore m_posted;
    std::deque<std::uint32_t>* m_values;
};
