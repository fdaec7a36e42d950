// Fixed-block memory pool.
//
// A pool hands out blocks of one size, carved from chunks that it takes from the heap on demand up
// to a fixed maximum, and keeps every chunk until it is destroyed. Any other size goes straight to
// the heap, so a class can always be freed through its pool. Any thread may use any pool.
#pragma once

#include <zrt/ZrtMutex.h>

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

class MemoryPool {
public:
    MemoryPool(std::uint32_t blockSize, std::uint32_t blocksPerChunk, std::uint32_t maxBlocks);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A block when size is the block size, else heap memory; null on failure or exhaustion.
    void* Alloc(std::uint32_t size);
    // Gives back what Alloc returned for the same size; null does nothing.
    void Free(void* p, std::uint32_t size);

    std::uint32_t BlocksMade() const { return m_blocksMade; }
    std::uint32_t BlocksInUse() const { return m_blocksInUse; }

private:
    struct Entry {
        std::uint8_t* block = nullptr;
        bool inUse = false;
    };
    bool AddChunk();
    bool ReleaseBlock(void* p);

    CZrtMutex m_lock;
    std::vector<Entry> m_table;
    std::uint32_t m_maxBlocks;
    std::uint32_t m_blocksMade = 0;
    std::uint32_t m_blocksInUse = 0;
    std::uint32_t m_blockSize;
    std::uint32_t m_chunkSize;
    std::uint32_t m_blocksPerChunk;
};

// Makes and destroys objects of T in a pool whose block size is sizeof(T).
template <typename T, typename... Args>
T* PoolNew(MemoryPool& pool, Args&&... args) {
    void* p = pool.Alloc(sizeof(T));
    if (!p) return nullptr;
    return new (p) T(std::forward<Args>(args)...);
}

template <typename T>
void PoolDelete(MemoryPool& pool, T* object) {
    if (!object) return;
    object->~T();
    pool.Free(object, sizeof(T));
}
