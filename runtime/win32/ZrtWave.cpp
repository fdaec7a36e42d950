// Wave audio on the Windows multimedia functions. Wave calls made inside the system's callback
// can deadlock the driver, so each input device hands its filled blocks to a worker thread of
// its own, which calls the owner's procedure and lets it queue the block again.
#include <zrt/ZrtWave.h>

#include <windows.h>

#include <mmsystem.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>

static_assert(sizeof(WAVEHDR) <= sizeof(ZRT_WAVE_HEADER::system));
static_assert(alignof(WAVEHDR) <= 8);

struct ZRT_WAVE_DEVICE {
    HWAVEIN in = nullptr;
    HWAVEOUT out = nullptr;
    ZRT_WAVE_IN_PROC proc = nullptr;
    void* instance = nullptr;

    std::mutex lock;
    std::condition_variable wake;
    std::deque<ZRT_WAVE_HEADER*> filled;
    bool busy = false;
    bool stopping = false;
    bool deleteOnExit = false;  // closed from its own worker, which then frees it
    std::thread worker;

    bool OnWorker() const { return std::this_thread::get_id() == worker.get_id(); }
};

namespace {

WAVEHDR* System(ZRT_WAVE_HEADER* header) {
    return std::launder(reinterpret_cast<WAVEHDR*>(header->system));
}
const WAVEHDR* System(const ZRT_WAVE_HEADER* header) {
    return std::launder(reinterpret_cast<const WAVEHDR*>(header->system));
}

// Builds the system record from the owner's fields; it points back at its header.
WAVEHDR* Fill(ZRT_WAVE_HEADER* header) {
    WAVEHDR* hdr = new (header->system) WAVEHDR{};
    hdr->lpData = reinterpret_cast<LPSTR>(header->data);
    hdr->dwBufferLength = header->bufferLength;
    hdr->dwUser = reinterpret_cast<DWORD_PTR>(header);
    hdr->dwFlags = header->flags;
    hdr->dwLoops = header->loops;
    return hdr;
}

void RunWorker(ZRT_WAVE_DEVICE* device) {
    std::unique_lock<std::mutex> hold(device->lock);
    for (;;) {
        device->wake.wait(hold, [device] { return device->stopping || !device->filled.empty(); });
        if (device->filled.empty()) {
            if (!device->deleteOnExit) return;
            hold.unlock();
            delete device;
            return;
        }
        ZRT_WAVE_HEADER* header = device->filled.front();
        device->filled.pop_front();
        device->busy = true;
        hold.unlock();
        device->proc(device->instance, header);
        hold.lock();
        device->busy = false;
        device->wake.notify_all();
    }
}

void CALLBACK WaveInProc(HWAVEIN, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR) {
    if (message != WIM_DATA || !instance || !param1) return;
    auto* device = reinterpret_cast<ZRT_WAVE_DEVICE*>(instance);
    auto* hdr = reinterpret_cast<WAVEHDR*>(param1);
    auto* header = reinterpret_cast<ZRT_WAVE_HEADER*>(hdr->dwUser);
    header->bytesRecorded = hdr->dwBytesRecorded;
    std::lock_guard<std::mutex> hold(device->lock);
    device->filled.push_back(header);
    device->wake.notify_all();
}

void StopWorker(ZRT_WAVE_DEVICE* device) {
    {
        std::lock_guard<std::mutex> hold(device->lock);
        device->stopping = true;
        device->wake.notify_all();
    }
    if (device->worker.joinable()) device->worker.join();
}

WAVEFORMATEX SystemFormat(const ZRT_WAVE_FORMAT* format) {
    WAVEFORMATEX wfx{};
    wfx.wFormatTag = format->formatTag;
    wfx.nChannels = format->channels;
    wfx.nSamplesPerSec = format->samplesPerSec;
    wfx.nAvgBytesPerSec = format->avgBytesPerSec;
    wfx.nBlockAlign = format->blockAlign;
    wfx.wBitsPerSample = format->bitsPerSample;
    wfx.cbSize = 0;
    return wfx;
}

int InOpen(ZRT_WAVE_DEVICE** out, const ZRT_WAVE_FORMAT* format, ZRT_WAVE_IN_PROC proc, void* instance) {
    if (!out || !format || !proc) return MMSYSERR_INVALPARAM;
    *out = nullptr;
    auto* device = new (std::nothrow) ZRT_WAVE_DEVICE;
    if (!device) return MMSYSERR_NOMEM;
    device->proc = proc;
    device->instance = instance;
    WAVEFORMATEX wfx = SystemFormat(format);
    MMRESULT rc = waveInOpen(&device->in, WAVE_MAPPER, &wfx, reinterpret_cast<DWORD_PTR>(WaveInProc),
                             reinterpret_cast<DWORD_PTR>(device), CALLBACK_FUNCTION);
    if (rc != MMSYSERR_NOERROR) {
        delete device;
        return static_cast<int>(rc);
    }
    try {
        device->worker = std::thread(RunWorker, device);
    } catch (const std::exception&) {
        waveInClose(device->in);
        delete device;
        return MMSYSERR_NOMEM;
    }
    *out = device;
    return 0;
}

int InPrepare(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header) {
    return static_cast<int>(waveInPrepareHeader(device->in, Fill(header), sizeof(WAVEHDR)));
}
int InAdd(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header) {
    return static_cast<int>(waveInAddBuffer(device->in, System(header), sizeof(WAVEHDR)));
}
int InStart(ZRT_WAVE_DEVICE* device) {
    return static_cast<int>(waveInStart(device->in));
}

int InReset(ZRT_WAVE_DEVICE* device) {
    MMRESULT rc = waveInReset(device->in);
    // Called from the block procedure itself: that one block is the only one in hand.
    if (device->OnWorker()) return static_cast<int>(rc);
    std::unique_lock<std::mutex> hold(device->lock);
    device->wake.wait(hold, [device] { return device->filled.empty() && !device->busy; });
    return static_cast<int>(rc);
}
int InUnprepare(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header) {
    MMRESULT rc = waveInUnprepareHeader(device->in, System(header), sizeof(WAVEHDR));
    header->flags = System(header)->dwFlags;
    return static_cast<int>(rc);
}
int InClose(ZRT_WAVE_DEVICE* device) {
    MMRESULT rc = waveInClose(device->in);
    if (rc != MMSYSERR_NOERROR) return static_cast<int>(rc);
    if (device->OnWorker()) {
        std::lock_guard<std::mutex> hold(device->lock);
        device->stopping = true;
        device->deleteOnExit = true;
        device->filled.clear();
        device->worker.detach();
        return 0;
    }
    StopWorker(device);
    delete device;
    return 0;
}

int OutOpen(ZRT_WAVE_DEVICE** out, const ZRT_WAVE_FORMAT* format) {
    if (!out || !format) return MMSYSERR_INVALPARAM;
    *out = nullptr;
    auto* device = new (std::nothrow) ZRT_WAVE_DEVICE;
    if (!device) return MMSYSERR_NOMEM;
    WAVEFORMATEX wfx = SystemFormat(format);
    // Played blocks are found through their in-queue flag, so the callback has nothing to do.
    MMRESULT rc = waveOutOpen(&device->out, WAVE_MAPPER, &wfx, 0, 0, CALLBACK_NULL | WAVE_ALLOWSYNC);
    if (rc != MMSYSERR_NOERROR) {
        delete device;
        return static_cast<int>(rc);
    }
    *out = device;
    return 0;
}
int OutPrepare(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header) {
    return static_cast<int>(waveOutPrepareHeader(device->out, Fill(header), sizeof(WAVEHDR)));
}
int OutWrite(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header) {
    return static_cast<int>(waveOutWrite(device->out, System(header), sizeof(WAVEHDR)));
}
int OutUnprepare(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header) {
    WAVEHDR* hdr = System(header);
    // A header never prepared has no system record yet.
    if (hdr->dwUser != reinterpret_cast<DWORD_PTR>(header)) return 0;
    MMRESULT rc = waveOutUnprepareHeader(device->out, hdr, sizeof(WAVEHDR));
    header->flags = hdr->dwFlags;
    return static_cast<int>(rc);
}
int OutReset(ZRT_WAVE_DEVICE* device) {
    return static_cast<int>(waveOutReset(device->out));
}
int OutSetVolume(ZRT_WAVE_DEVICE* device, std::uint32_t volume) {
    return static_cast<int>(waveOutSetVolume(device->out, volume));
}
int OutClose(ZRT_WAVE_DEVICE* device) {
    MMRESULT rc = waveOutClose(device->out);
    if (rc != MMSYSERR_NOERROR) return static_cast<int>(rc);
    delete device;
    return 0;
}

bool InQueue(const ZRT_WAVE_HEADER* header) {
    const WAVEHDR* hdr = System(header);
    return hdr->dwUser == reinterpret_cast<DWORD_PTR>(header) && (hdr->dwFlags & WHDR_INQUEUE) != 0;
}

constexpr ZRT_WAVE_OPS kSystemWave = {
    InOpen,     InPrepare, InAdd,        InStart,  InReset,      InUnprepare, InClose, OutOpen,
    OutPrepare, OutWrite,  OutUnprepare, OutReset, OutSetVolume, OutClose,    InQueue,
};

}  // namespace

const ZRT_WAVE_OPS* ZRT_WaveSystemOps() {
    return &kSystemWave;
}
