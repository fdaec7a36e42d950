/*
 * Captures audio by cycling a fixed set of blocks through the device: Open queues them, and
 * OnBlock passes each filled one to the callback and queues it again. The atomic m_open is shared
 * with the device's thread. Close and Undo clear it before the reset, so that blocks handed back
 * by the reset are neither reported nor queued again.
 */
#include "WaveIn.h"

#include "WaveLifetime.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <new>

int CWaveIn::Open(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize, WaveInBlockFn callback,
                  void* context) {
    if (m_device) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!format || !callback) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t count = WaveBlockCount(*format, blockSize);
    if (count == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    // Stored before the device opens, because OnBlock reads both.
    m_callback = callback;
    m_context = context;

    int rc = m_ops->inOpen(&m_device, format, &CWaveIn::OnBlock, this);
    if (rc != 0) {
        m_device = nullptr;
        SDK_LOG_ERR("waveInOpen failed[syserr: %d]!", rc);
        return Fail(DUZ_AZU_ERR_LOCAL_AUDIO_OPEN, -1);
    }
    if (!m_blocks.Allocate(count, blockSize)) {
        SDK_LOG_ERR("Alloc WaveIn resource error[syserr: %d]!", 0);
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        Undo();
        return -1;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        ZRT_WAVE_HEADER& header = m_blocks.Header(i);
        // A block counts as queued only when both calls succeed. One that fails is left out, and
        // capture goes on with the others. The count is used only in the close messages.
        if (m_ops->inPrepare(m_device, &header) == 0 && m_ops->inAdd(m_device, &header) == 0) ++m_queued;
    }
    // Open before starting: a block may come back as soon as the device runs.
    m_open.store(true);
    rc = m_ops->inStart(m_device);
    if (rc != 0) {
        SDK_LOG_ERR("waveInStart failed syserr: %d", rc);
        SdkSetLastError(DUZ_AZU_ERR_LOCAL_AUDIO_OPEN);
        Undo();
        return -1;
    }
    return 0;
}

// Blocks may be queued on the device, so it gives them back before their memory goes.
void CWaveIn::Undo() {
    m_open.store(false);
    m_ops->inReset(m_device);
    for (std::uint32_t i = 0; i < m_blocks.Count(); ++i) {
        // When Allocate fails part-way, the headers from the failed block on have no buffer.
        if (!m_blocks.HasMemory(i)) continue;
        int rc = m_ops->inUnprepare(m_device, &m_blocks.Header(i));
        if (rc != 0) SDK_LOG_ERR("waveInUnprepareHeader failed syserr: %d", rc);
    }
    m_blocks.Free();
    const int rc = m_ops->inClose(m_device);
    if (rc != 0) SDK_LOG_ERR("waveInClose failed syserr: %d, queue buf: %d", rc, static_cast<int>(m_queued));
    m_device = nullptr;
    m_queued = 0;
}

void CWaveIn::OnBlock(void* instance, ZRT_WAVE_HEADER* header) {
    auto* self = static_cast<CWaveIn*>(instance);
    if (!self->m_open.load()) return;
    // The smaller value keeps the reported size inside the buffer, whatever count the header
    // carries.
    self->m_callback(header->data, std::min(header->bytesRecorded, header->bufferLength), self->m_context);
    // Checked again because Close may have begun while the callback ran, and a closing device must
    // not get the block back.
    if (!self->m_open.load()) return;
    int rc = self->m_ops->inAdd(self->m_device, header);
    if (rc != 0) SDK_LOG_ERR("waveInAddBuffer error! syserr: %d", rc);
}

// The reset makes the device return its blocks, which must be unprepared before their memory is
// freed. Failures after the first check are only logged: the result is still 0 and the object can
// be opened again.
int CWaveIn::Close() {
    if (!m_open.load()) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    m_open.store(false);
    m_ops->inReset(m_device);
    for (std::uint32_t i = 0; i < m_blocks.Count(); ++i) {
        int rc = m_ops->inUnprepare(m_device, &m_blocks.Header(i));
        if (rc != 0) SDK_LOG_ERR("waveInUnprepareHeader failed syserr: %d", rc);
    }
    m_blocks.Free();
    int rc = m_ops->inClose(m_device);
    if (rc != 0) SDK_LOG_ERR("waveInClose failed syserr: %d, queue buf: %d", rc, static_cast<int>(m_queued));
    m_device = nullptr;
    m_queued = 0;
    return 0;
}

CWaveIn* WaveInCreate(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize, WaveInBlockFn callback,
                      void* context, const ZRT_WAVE_OPS* ops) {
    return CreateOpenWave<CWaveIn>(ops, format, blockSize, callback, context);
}

int WaveInDestroy(CWaveIn* waveIn) {
    return DestroyClosedWave(waveIn);
}
