#include <zrt/ZrtMsgQueue.h>

#include <zrt/ZrtCond.h>
#include <zrt/ZrtTime.h>

#include "common/ZrtModules.h"

#include <cstring>
#include <new>

namespace {

struct Node {
    std::uint32_t type = 0;
    std::int32_t priority = 0;
    std::uint32_t length = 0;
    unsigned char data[ZRT_MSG_MAX_DATA];
    Node* next = nullptr;
};

}  // namespace

struct ZrtMsgQueueSlot {
    bool inUse = false;
    ZRT_MUTEX_T lock;  // guards the list and the count
    std::uint32_t count = 0;
    ZRT_MUTEX_T receiveLock;     // pairs with the space condition
    ZRT_MUTEX_T sendLock;        // pairs with the data condition
    ZRT_COND_T space = nullptr;  // broadcast after each receive
    ZRT_COND_T data = nullptr;   // broadcast after each send
    Node* head = nullptr;
};

namespace {

ZrtMsgQueueSlot g_queues[ZRT_MSGQUEUE_TABLE_SIZE];
ZRT_MUTEX_T g_tableLock;
bool g_tableStarted = false;

void FreeMessages(ZrtMsgQueueSlot* slot) {
    while (Node* node = slot->head) {
        slot->head = node->next;
        delete node;
    }
    slot->count = 0;
}

void DestroySlotObjects(ZrtMsgQueueSlot* slot) {
    ZRT_CondDestroy(&slot->space);
    ZRT_CondDestroy(&slot->data);
    ZRT_MutexDestroy(&slot->receiveLock);
    ZRT_MutexDestroy(&slot->sendLock);
    ZRT_MutexDestroy(&slot->lock);
}

// Creates the queue lock, the send-side lock, the receive-side lock and the two conditions, in
// that order; on failure those already made are destroyed again.
bool CreateSlotObjects(ZrtMsgQueueSlot* slot) {
    if (ZRT_MutexCreate(&slot->lock, 0) != ZRT_OK) return false;
    if (ZRT_MutexCreate(&slot->sendLock, 0) != ZRT_OK) {
        ZRT_MutexDestroy(&slot->lock);
        return false;
    }
    if (ZRT_MutexCreate(&slot->receiveLock, 0) != ZRT_OK) {
        ZRT_MutexDestroy(&slot->sendLock);
        ZRT_MutexDestroy(&slot->lock);
        return false;
    }
    if (ZRT_CondCreate(&slot->data) != ZRT_OK) {
        ZRT_MutexDestroy(&slot->receiveLock);
        ZRT_MutexDestroy(&slot->sendLock);
        ZRT_MutexDestroy(&slot->lock);
        return false;
    }
    if (ZRT_CondCreate(&slot->space) != ZRT_OK) {
        DestroySlotObjects(slot);  // the condition it misses is null and skipped
        return false;
    }
    return true;
}

void DestroySlot(ZrtMsgQueueSlot* slot) {
    FreeMessages(slot);
    DestroySlotObjects(slot);
    slot->inUse = false;
}

// After the last node whose priority is at least the new one's.
void Insert(ZrtMsgQueueSlot* slot, Node* node) {
    if (!slot->head || slot->head->priority < node->priority) {
        node->next = slot->head;
        slot->head = node;
        return;
    }
    Node* after = slot->head;
    while (after->next && after->next->priority >= node->priority) after = after->next;
    node->next = after->next;
    after->next = node;
}

bool IsUsable(ZRT_MSGQUEUE_T queue) {
    return queue && queue >= g_queues && queue < g_queues + ZRT_MSGQUEUE_TABLE_SIZE && queue->inUse;
}

// With the queue lock held and the list empty: releases it for one wait on the data condition
// and takes it back. False when the wait failed.
bool WaitForData(ZrtMsgQueueSlot* slot, std::uint32_t milliseconds) {
    ZRT_MutexLock(&slot->sendLock);
    ZRT_MutexUnlock(&slot->lock);
    int rc = ZRT_CondTimedWait(&slot->data, &slot->sendLock, milliseconds);
    ZRT_MutexUnlock(&slot->sendLock);
    ZRT_MutexLock(&slot->lock);
    return rc == ZRT_OK;
}

// Waits, with the queue lock held, until a message is queued; false when the time runs out.
bool AwaitMessage(ZrtMsgQueueSlot* slot, std::uint32_t limit) {
    const std::uint64_t start = ZRT_GetTimeTickMs();
    while (slot->count == 0) {
        std::uint32_t remaining = ZRT_INFINITE;
        if (limit != ZRT_INFINITE) {
            std::uint64_t spent = ZRT_GetTimeTickMs() - start;
            if (spent >= limit) return false;
            remaining = limit - static_cast<std::uint32_t>(spent);
        }
        // A failed wait still looks at the list once, for a message that came as it ended.
        if (!WaitForData(slot, remaining) && slot->count == 0) return false;
    }
    return true;
}

}  // namespace

int ZrtMsgQueueTableStart() {
    if (ZRT_MutexCreate(&g_tableLock, 0) != ZRT_OK) return ZRT_ERROR;
    for (ZrtMsgQueueSlot& slot : g_queues) {
        slot.inUse = false;
        slot.count = 0;
        slot.head = nullptr;
    }
    g_tableStarted = true;
    return ZRT_OK;
}

void ZrtMsgQueueTableStop() {
    if (!g_tableStarted) return;
    ZRT_MutexLock(&g_tableLock);
    for (ZrtMsgQueueSlot& slot : g_queues)
        if (slot.inUse) DestroySlot(&slot);
    g_tableStarted = false;
    ZRT_MutexUnlock(&g_tableLock);
    ZRT_MutexDestroy(&g_tableLock);
}

int ZRT_MsgQ_Create(ZRT_MSGQUEUE_T* queue) {
    if (!queue || !g_tableStarted) return ZRT_ERROR;
    CZrtLockGuard guard(&g_tableLock);
    for (ZrtMsgQueueSlot& slot : g_queues) {
        if (slot.inUse) continue;
        *queue = &slot;
        if (!CreateSlotObjects(&slot)) return ZRT_ERROR;
        slot.count = 0;
        slot.head = nullptr;
        slot.inUse = true;
        return ZRT_OK;
    }
    return ZRT_ERROR;
}

int ZRT_MsgQ_Destroy(ZRT_MSGQUEUE_T queue) {
    if (!queue || !g_tableStarted) return ZRT_ERROR;
    CZrtLockGuard guard(&g_tableLock);
    if (IsUsable(queue)) DestroySlot(queue);
    return ZRT_OK;
}

int ZRT_MsgQ_Send(ZRT_MSGQUEUE_T queue, const ZRT_MSG_T* message, std::uint32_t) {
    if (!message || !IsUsable(queue)) return ZRT_ERROR;
    if (message->length > ZRT_MSG_MAX_DATA) return ZRT_ERROR;
    auto* node = new (std::nothrow) Node;
    if (!node) return ZRT_ERROR;
    node->type = message->type;
    node->priority = message->priority;
    node->length = message->length;
    std::memcpy(node->data, message->data, message->length);

    CZrtLockGuard guard(&queue->lock);
    Insert(queue, node);
    ++queue->count;
    CZrtLockGuard send(&queue->sendLock);
    ZRT_CondBroadcast(&queue->data);
    return ZRT_OK;
}

int ZRT_MsgQ_Recv(ZRT_MSGQUEUE_T queue, ZRT_MSG_T* message, std::uint32_t limit) {
    if (!message || !IsUsable(queue)) return ZRT_ERROR;
    CZrtLockGuard guard(&queue->lock);
    if (!AwaitMessage(queue, limit)) return ZRT_ERROR;

    Node* node = queue->head;
    message->type = node->type;
    message->priority = node->priority;
    if (message->length < node->length) {
        // Too small: the message stays queued for a larger buffer.
        message->length = node->length;
        return ZRT_ERROR;
    }
    queue->head = node->next;
    --queue->count;
    message->length = node->length;
    std::memcpy(message->data, node->data, node->length);
    delete node;
    CZrtLockGuard receive(&queue->receiveLock);
    ZRT_CondBroadcast(&queue->space);
    return ZRT_OK;
}
