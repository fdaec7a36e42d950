// Playback on the default audio output, one block per write, with 240 ms of blocks in turn.
#pragma once

#include "WaveBlocks.h"

#include <zrt/ZrtWave.h>

#include <cstdint>

// Written by one thread at a time: its write counter is not locked.
class CWaveOut {
public:
    explicit CWaveOut(const ZRT_WAVE_OPS* ops) : m_ops(ops) {}
    ~CWaveOut() { Close(); }
    CWaveOut(const CWaveOut&) = delete;
    CWaveOut& operator=(const CWaveOut&) = delete;

    // 0, or -1 with the error set (12, 17, 30, 41); a failed open leaves nothing allocated.
    int Open(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize);
    // Plays up to one block of data; -1 when every block is still queued (the data is dropped).
    int Write(const unsigned char* data, std::uint32_t length);
    // The low 16 bits become the level of both channels.
    int SetVolume(std::uint32_t volume);
    // 0, or -1 (no error set) when not open.
    int Close();

    std::uint32_t BlockCount() const { return m_blocks.Empty() ? 1 : m_blocks.Count(); }
    std::uint32_t WriteCount() const { return m_written; }

private:
    const ZRT_WAVE_OPS* m_ops;
    CWaveBlocks m_blocks;
    bool m_open = false;
    ZRT_WAVE_DEVICE* m_device = nullptr;
    std::uint32_t m_written = 0;
};

// The owners' entry points; each checks the object pointer (17).
CWaveOut* WaveOutCreate(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize,
                        const ZRT_WAVE_OPS* ops = ZRT_WaveDefaultOps());
int WaveOutDestroy(CWaveOut* waveOut);
int WaveOutWrite(CWaveOut* waveOut, const unsigned char* data, std::uint32_t length);
int WaveOutSetVolume(CWaveOut* waveOut, std::uint32_t volume);
