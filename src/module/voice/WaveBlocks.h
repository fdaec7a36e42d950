// The blocks of one wave device: a header array and each block's own memory, all allocated at
// open so that capture and playback allocate nothing per block.
#pragma once

#include <zrt/ZrtWave.h>

#include <cstdint>
#include <memory>

// Blocks that hold 240 ms of audio, each division truncated; 0 for a zero block size.
std::uint32_t WaveBlockCount(const ZRT_WAVE_FORMAT& format, std::uint32_t blockSize);

class CWaveBlocks {
public:
    // False when memory for the array or a block ran out; what was allocated stays until Free.
    bool Allocate(std::uint32_t count, std::uint32_t blockSize);
    void Free();

    std::uint32_t Count() const { return m_count; }
    std::uint32_t BlockSize() const { return m_blockSize; }
    bool Empty() const { return !m_headers; }
    ZRT_WAVE_HEADER& Header(std::uint32_t index) { return m_headers[index]; }
    bool HasMemory(std::uint32_t index) const { return m_headers && m_memory[index]; }

private:
    std::unique_ptr<ZRT_WAVE_HEADER[]> m_headers;
    std::unique_ptr<std::unique_ptr<unsigned char[]>[]> m_memory;
    std::uint32_t m_count = 0;
    std::uint32_t m_blockSize = 0;
};
