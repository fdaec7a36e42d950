#include "MemoryPool.h"

#include <cstdlib>

MemoryPool::MemoryPool(std::uint32_t blockSize, std::uint32_t blocksPerChunk, std::uint32_t maxBlocks)
    : m_table(maxBlocks),
      m_maxBlocks(maxBlocks),
      m_blockSize(blockSize),
      m_chunkSize(blockSize * blocksPerChunk),
      m_blocksPerChunk(blocksPerChunk) {}

MemoryPool::~MemoryPool() {
    for (std::uint32_t i = 0; i < m_blocksMade; i += m_blocksPerChunk) std::free(m_table[i].block);
    m_table.clear();
    m_blocksMade = 0;
}

void* MemoryPool::Alloc(std::uint32_t size) {
    if (size != m_blockSize) return std::malloc(size ? size : 1);
    CZrtLockGuard guard(&m_lock);
    for (;;) {
        for (std::uint32_t i = 0; i < m_blocksMade; ++i) {
            if (m_table[i].inUse) continue;
            m_table[i].inUse = true;
            ++m_blocksInUse;
            return m_table[i].block;
        }
        if (!AddChunk()) return nullptr;
    }
}

// Takes one chunk and lays its blocks out in ascending entries; false when the pool may not grow.
bool MemoryPool::AddChunk() {
    if (m_blocksPerChunk == 0 || m_blockSize == 0) return false;
    if (m_maxBlocks - m_blocksMade < m_blocksPerChunk) return false;
    auto* chunk = static_cast<std::uint8_t*>(std::malloc(m_chunkSize));
    if (!chunk) return false;
    for (std::uint32_t k = 0; k < m_blocksPerChunk; ++k)
        m_table[m_blocksMade + k] = {chunk + std::size_t{k} * m_blockSize, false};
    m_blocksMade += m_blocksPerChunk;
    return true;
}

void MemoryPool::Free(void* p, std::uint32_t size) {
    if (!p) return;
    if (size != m_blockSize) {
        std::free(p);
        return;
    }
    CZrtLockGuard guard(&m_lock);
    ReleaseBlock(p);
}

// Finds the chunk that holds p, then the block by binary search; a pointer that starts no block
// of this pool is ignored.
bool MemoryPool::ReleaseBlock(void* p) {
    const auto target = reinterpret_cast<std::uintptr_t>(p);
    for (std::uint32_t i = 0; i < m_blocksMade; i += m_blocksPerChunk) {
        const auto start = reinterpret_cast<std::uintptr_t>(m_table[i].block);
        if (target < start || target - start >= m_chunkSize) continue;
        std::int64_t low = i;
        std::int64_t high = std::int64_t{i} + m_blocksPerChunk - 1;
        while (low <= high) {
            const std::int64_t middle = (low + high) / 2;
            Entry& e = m_table[static_cast<std::size_t>(middle)];
            const auto block = reinterpret_cast<std::uintptr_t>(e.block);
            if (target < block) {
                high = middle - 1;
            } else if (target > block) {
                low = middle + 1;
            } else {
                if (e.inUse) {
                    e.inUse = false;
                    --m_blocksInUse;
                }
                return true;
            }
        }
        return false;
    }
    return false;
}
