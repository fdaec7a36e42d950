// Linux has no wave device: every open is refused and nothing is allocated.
#include <zrt/ZrtWave.h>

namespace {

int NoInOpen(ZRT_WAVE_DEVICE** device, const ZRT_WAVE_FORMAT*, ZRT_WAVE_IN_PROC, void*) {
    if (device) *device = nullptr;
    return ZRT_WAVE_NO_DEVICE;
}
int NoOutOpen(ZRT_WAVE_DEVICE** device, const ZRT_WAVE_FORMAT*) {
    if (device) *device = nullptr;
    return ZRT_WAVE_NO_DEVICE;
}
int NoDevice(ZRT_WAVE_DEVICE*) {
    return ZRT_WAVE_NO_DEVICE;
}
int NoDeviceHeader(ZRT_WAVE_DEVICE*, ZRT_WAVE_HEADER*) {
    return ZRT_WAVE_NO_DEVICE;
}
int NoDeviceVolume(ZRT_WAVE_DEVICE*, std::uint32_t) {
    return ZRT_WAVE_NO_DEVICE;
}
bool NeverQueued(const ZRT_WAVE_HEADER*) {
    return false;
}

constexpr ZRT_WAVE_OPS kNoWave = {
    NoInOpen,       NoDeviceHeader, NoDeviceHeader, NoDevice,       NoDevice,
    NoDeviceHeader, NoDevice,       NoOutOpen,      NoDeviceHeader, NoDeviceHeader,
    NoDeviceHeader, NoDevice,       NoDeviceVolume, NoDevice,       NeverQueued,
};

}  // namespace

const ZRT_WAVE_OPS* ZRT_WaveSystemOps() {
    return &kNoWave;
}
