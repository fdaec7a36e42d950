// Capture from the default audio input: every filled block goes to the owner's callback and
// straight back to the device, so 240 ms of blocks stay queued while capturing.
#pragma once

#include "WaveBlocks.h"

#include <zrt/ZrtWave.h>

#include <atomic>
#include <cstdint>

// Called on the device's capture thread; data stays valid until the call returns. The object
// must not be destroyed from inside this callback: the capture thread returns into it.
using WaveInBlockFn = void (*)(const unsigned char* data, std::uint32_t bytes, void* context);

class CWaveIn {
public:
    explicit CWaveIn(const ZRT_WAVE_OPS* ops) : m_ops(ops) {}
    ~CWaveIn() {
        if (m_open.load()) Close();
    }
    CWaveIn(const CWaveIn&) = delete;
    CWaveIn& operator=(const CWaveIn&) = delete;

    // 0, or -1 with the error set (12, 17, 30, 41); a failed open leaves nothing allocated.
    int Open(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize, WaveInBlockFn callback, void* context);
    // 0, or -1 with 12 when not open.
    int Close();

    std::uint32_t BlockCount() const { return m_blocks.Count(); }

private:
    static void OnBlock(void* instance, ZRT_WAVE_HEADER* header);
    void Undo();

    const ZRT_WAVE_OPS* m_ops;
    CWaveBlocks m_blocks;
    std::atomic<bool> m_open{false};
    ZRT_WAVE_DEVICE* m_device = nullptr;
    std::uint32_t m_queued = 0;
    WaveInBlockFn m_callback = nullptr;
    void* m_context = nullptr;
};

// The owners' entry points; each checks the object pointer (17). The device table defaults to
// the platform's, or the file devices where the environment names them.
CWaveIn* WaveInCreate(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize, WaveInBlockFn callback,
                      void* context, const ZRT_WAVE_OPS* ops = ZRT_WaveDefaultOps());
int WaveInDestroy(CWaveIn* waveIn);
