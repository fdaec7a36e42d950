/*
 * Works out how many blocks a wave device needs and gives each header its own zeroed buffer.
 */
#include "WaveBlocks.h"

#include <new>

namespace {
constexpr std::uint32_t kBufferedMs = 240;
constexpr std::uint32_t kMsPerSecond = 1000;
}  // namespace

std::uint32_t WaveBlockCount(const ZRT_WAVE_FORMAT& format, std::uint32_t blockSize) {
    if (blockSize == 0) return 0;
    // At 16000 bytes per second, 640-byte blocks come to 25 a second, and 25 * 240 / 1000 gives 6.
    // A block larger than one second of audio gives 0.
    return static_cast<std::uint32_t>(std::uint64_t{format.avgBytesPerSec / blockSize} * kBufferedMs /
                                      kMsPerSecond);
}

bool CWaveBlocks::Allocate(std::uint32_t count, std::uint32_t blockSize) {
    Free();
    m_headers.reset(new (std::nothrow) ZRT_WAVE_HEADER[count]());
    m_memory.reset(new (std::nothrow) std::unique_ptr<unsigned char[]>[count]);
    if (!m_headers || !m_memory) {
        Free();
        return false;
    }
    m_count = count;
    m_blockSize = blockSize;
    // The count is already set, so after a failure part-way a caller can still walk the headers
    // and ask HasMemory.
    for (std::uint32_t i = 0; i < count; ++i) {
        m_memory[i].reset(new (std::nothrow) unsigned char[blockSize]());
        if (!m_memory[i]) return false;
        m_headers[i].data = m_memory[i].get();
        m_headers[i].bufferLength = blockSize;
    }
    return true;
}

void CWaveBlocks::Free() {
    m_memory.reset();
    m_headers.reset();
    m_count = 0;
    m_blockSize = 0;
}
