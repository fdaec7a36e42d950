// Objects that every process of the machine finds by name: a mutex, and a block of shared
// memory that is zero when first made. Both are open to every user of the machine.
#pragma once

#include <zrt/ZrtTypes.h>

#include <span>

struct ZrtNamedMutexRecord;
struct ZrtSharedMemoryRecord;

// A mutex across processes (and across the threads of one process). Waits have no time limit.
class CZrtNamedMutex {
public:
    CZrtNamedMutex() = default;
    ~CZrtNamedMutex();
    CZrtNamedMutex(const CZrtNamedMutex&) = delete;
    CZrtNamedMutex& operator=(const CZrtNamedMutex&) = delete;

    // Creates or opens the mutex of that name, not owned. 0 or -1.
    int Open(const char* name);
    int Lock();
    int Unlock();
    bool IsOpen() const { return m_record != nullptr; }

private:
    ZrtNamedMutexRecord* m_record = nullptr;
};

// A mapped block of shared memory of a fixed size.
class CZrtSharedMemory {
public:
    CZrtSharedMemory() = default;
    ~CZrtSharedMemory();
    CZrtSharedMemory(const CZrtSharedMemory&) = delete;
    CZrtSharedMemory& operator=(const CZrtSharedMemory&) = delete;

    // Opens the block of that name, or creates it zero-filled. 0 or -1.
    int Open(const char* name, std::size_t size);
    std::span<std::uint8_t> View() const;

private:
    ZrtSharedMemoryRecord* m_record = nullptr;
};
