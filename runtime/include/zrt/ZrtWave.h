// Wave audio on the default input and output devices: PCM capture in queued blocks and
// playback of written blocks. The operations come as one table so that an owner can be given
// another device (a test's memory device) in place of the system's.
//
// Every operation returns the device layer's own code: 0 on success, otherwise the system's
// result. Linux has no wave device of its own: there both opens return ZRT_WAVE_NO_DEVICE, touch nothing
// and leave no device behind, and the other operations return the same code.
#pragma once

#include <zrt/ZrtTypes.h>

// The result of an open where the platform has no wave device.
inline constexpr int ZRT_WAVE_NO_DEVICE = 2;
// Header flag: the block is queued on the device and not yet done.
inline constexpr std::uint32_t ZRT_WAVE_IN_QUEUE = 0x10;

struct ZRT_WAVE_FORMAT {
    std::uint16_t formatTag;  // 1: PCM
    std::uint16_t channels;
    std::uint32_t samplesPerSec;
    std::uint32_t avgBytesPerSec;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
};

// One block's header. The owner fills data, bufferLength, flags and loops before preparing;
// bytesRecorded is filled when a captured block comes back. The system's own record lives in
// the opaque tail while the header is prepared, so a header must not move until unprepared.
struct ZRT_WAVE_HEADER {
    unsigned char* data;
    std::uint32_t bufferLength;
    std::uint32_t bytesRecorded;
    std::uint32_t flags;
    std::uint32_t loops;
    alignas(8) unsigned char system[48];
};

// An open device; only the layer that opened it knows what it holds.
struct ZRT_WAVE_DEVICE;

// Called once for each filled input block while the device is open, never on the opener's
// thread. The header stays valid until the call returns.
using ZRT_WAVE_IN_PROC = void (*)(void* instance, ZRT_WAVE_HEADER* header);

struct ZRT_WAVE_OPS {
    int (*inOpen)(ZRT_WAVE_DEVICE** device, const ZRT_WAVE_FORMAT* format, ZRT_WAVE_IN_PROC proc,
                  void* instance);
    int (*inPrepare)(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header);
    int (*inAdd)(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header);
    int (*inStart)(ZRT_WAVE_DEVICE* device);
    // Stops capture and returns every queued block; when it returns, no block is still being
    // handed to the input procedure.
    int (*inReset)(ZRT_WAVE_DEVICE* device);
    int (*inUnprepare)(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header);
    // Frees the device on success; on failure it stays open and valid.
    int (*inClose)(ZRT_WAVE_DEVICE* device);

    int (*outOpen)(ZRT_WAVE_DEVICE** device, const ZRT_WAVE_FORMAT* format);
    int (*outPrepare)(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header);
    int (*outWrite)(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header);
    int (*outUnprepare)(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header);
    int (*outReset)(ZRT_WAVE_DEVICE* device);
    // Left level in the low 16 bits, right level in the high 16 bits.
    int (*outSetVolume)(ZRT_WAVE_DEVICE* device, std::uint32_t volume);
    int (*outClose)(ZRT_WAVE_DEVICE* device);

    // True while the device still holds the block (it has not been played or filled yet).
    bool (*inQueue)(const ZRT_WAVE_HEADER* header);
};

// The platform's wave devices.
const ZRT_WAVE_OPS* ZRT_WaveSystemOps();

// Environment variables that put file devices in place of the platform's: the input reads raw
// PCM in the opened format from the named file (from its start again at the end), the output
// writes what it plays to the named file (emptied at each open). Each device keeps the time of
// the audio it carries, one block per block's play time. An open whose variable is unset
// returns ZRT_WAVE_NO_DEVICE.
inline constexpr const char* ZRT_WAVE_IN_FILE_VARIABLE = "ZENT_WAVE_IN_FILE";
inline constexpr const char* ZRT_WAVE_OUT_FILE_VARIABLE = "ZENT_WAVE_OUT_FILE";
const ZRT_WAVE_OPS* ZRT_WaveFileOps();
// The file devices when either variable is set, else the platform's.
const ZRT_WAVE_OPS* ZRT_WaveDefaultOps();
