/*
 * Plays audio through a fixed ring of blocks: Open allocates them and opens the device, and Write
 * fills the next one and hands it over. The counter m_written selects the block and advances only
 * after a successful write, so a refused or failed write leaves the same block next in turn. The
 * plain functions at the end check for a null object before they use it.
 */
#include "WaveOut.h"

#include "WaveLifetime.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr std::uint32_t kLevelMask = 0xFFFF;
constexpr std::uint32_t kBothChannels = 0x10001;
}  // namespace

int CWaveOut::Open(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize) {
    if (m_open) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!format) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t count = WaveBlockCount(*format, blockSize);
    if (count == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    // Memory comes before the device here, so a failure at either step has only the blocks to
    // free.
    if (!m_blocks.Allocate(count, blockSize)) {
        SDK_LOG_ERR("Alloc waveout resource failed[syserr: %d]!", 0);
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        m_blocks.Free();
        return -1;
    }
    const int rc = m_ops->outOpen(&m_device, format);
    if (rc != 0) {
        m_device = nullptr;
        SDK_LOG_ERR("waveOutOpen failed! syserr: %d", rc);
        SdkSetLastError(DUZ_AZU_ERR_LOCAL_AUDIO_OPEN);
        m_blocks.Free();
        return -1;
    }
    m_written = 0;
    m_open = true;
    return 0;
}

int CWaveOut::Write(const unsigned char* data, std::uint32_t length) {
    if (m_blocks.Empty() || !data || !m_device) return -1;
    // Data beyond one block is cut off and the result is still 0: with 640-byte blocks, only the
    // first 640 of 1000 bytes are played.
    const std::uint32_t n = std::min(length, m_blocks.BlockSize());
    ZRT_WAVE_HEADER& header = m_blocks.Header(m_written % m_blocks.Count());
    // Blocks are used in order, so the next one is also the one written longest ago; if it is
    // still queued, there is no room.
    if (m_ops->inQueue(&header)) {
        SDK_LOG_INF("no free block!");
        return -1;
    }
    // The header is still prepared from its previous round and has to be released before its
    // fields change. On a block's first use there is nothing to release, and the result is
    // ignored.
    m_ops->outUnprepare(m_device, &header);
    header.bufferLength = m_blocks.BlockSize();
    header.bytesRecorded = 0;
    header.flags = 0;
    header.loops = 0;
    std::memcpy(header.data, data, n);
    // The whole block is played: what the caller did not give is silence, not an older block.
    std::memset(header.data + n, 0, m_blocks.BlockSize() - n);
    if (m_ops->outPrepare(m_device, &header) != 0 || m_ops->outWrite(m_device, &header) != 0) return -1;
    ++m_written;
    return 0;
}

int CWaveOut::SetVolume(std::uint32_t volume) {
    if (!m_device) return -1;
    // The multiplication copies the low 16 bits into both halves: 0x1234 becomes 0x12341234. The
    // mask keeps the product within 32 bits.
    return m_ops->outSetVolume(m_device, (volume & kLevelMask) * kBothChannels) == 0 ? 0 : -1;
}

int CWaveOut::Close() {
    // The destructor calls Close without a test of its own, so a second call has to end here.
    if (!m_open) return -1;
    m_open = false;
    m_ops->outReset(m_device);
    for (std::uint32_t i = 0; i < m_blocks.Count(); ++i) m_ops->outUnprepare(m_device, &m_blocks.Header(i));
    m_blocks.Free();
    const int rc = m_ops->outClose(m_device);
    if (rc != 0) SDK_LOG_ERR("waveOutClose failed syserr: %d", rc);
    m_device = nullptr;
    m_written = 0;
    return 0;
}

CWaveOut* WaveOutCreate(const ZRT_WAVE_FORMAT* format, std::uint32_t blockSize, const ZRT_WAVE_OPS* ops) {
    return CreateOpenWave<CWaveOut>(ops, format, blockSize);
}

int WaveOutDestroy(CWaveOut* waveOut) {
    return DestroyClosedWave(waveOut);
}

// Only the null check sets an error code here; a -1 from Write itself comes without one.
int WaveOutWrite(CWaveOut* waveOut, const unsigned char* data, std::uint32_t length) {
    if (!waveOut) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return waveOut->Write(data, length);
}

int WaveOutSetVolume(CWaveOut* waveOut, std::uint32_t volume) {
    if (!waveOut) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return waveOut->SetVolume(volume);
}
