// Wave devices over files, clocked like a sound card: capture reads raw PCM from a file (from the
// start again at its end) and hands a filled block back every block's play time; playback
// writes each block to a file when its play time is over. Each open device has one worker
// thread that keeps the clock; the procedure of an input device runs there.
#include <zrt/ZrtFile.h>
#include <zrt/ZrtWave.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Results of the file device; every one is a refusal the owner reports as its own error.
constexpr int kFileWaveBadArgument = 11;
constexpr int kFileWaveNoMemory = 7;
constexpr int kFileWaveNotOpen = 5;
// A clock that fell this far behind (a stalled machine) starts again from now instead of
// handing on a burst of blocks.
constexpr auto kMaxLag = std::chrono::milliseconds(240);
// Blocks a device holds without allocating; owners queue at most a quarter second of them.
constexpr std::size_t kQueueReserve = 64;

struct FileWave {
    bool input = false;
    ZRT_FILE_T file = ZRT_INVALID_FILE;
    std::uint32_t bytesPerSecond = 0;
    ZRT_WAVE_IN_PROC proc = nullptr;
    void* instance = nullptr;

    std::mutex lock;
    std::condition_variable wake;
    std::vector<ZRT_WAVE_HEADER*> queued;  // oldest first
    bool running = false;                  // input: started and not reset; output: always
    bool busy = false;                     // the worker holds a block outside the lock
    bool stopping = false;
    bool deleteOnExit = false;
    std::uint32_t volume = 0xFFFFFFFFu;
    std::thread worker;

    bool OnWorker() const { return std::this_thread::get_id() == worker.get_id(); }
    Clock::duration PlayTime(const ZRT_WAVE_HEADER* header) const {
        return std::chrono::microseconds(static_cast<std::uint64_t>(header->bufferLength) * 1000000u /
                                         bytesPerSecond);
    }
};

FileWave* Of(ZRT_WAVE_DEVICE* device) {
    return reinterpret_cast<FileWave*>(device);
}

void SetQueued(ZRT_WAVE_HEADER* header, bool queued) {
    std::atomic_ref<std::uint32_t> flags(header->flags);
    if (queued)
        flags.fetch_or(ZRT_WAVE_IN_QUEUE);
    else
        flags.fetch_and(~ZRT_WAVE_IN_QUEUE);
}

// Fills the whole block from the file, going back to its start at the end.
void ReadLooped(ZRT_FILE_T file, unsigned char* data, std::uint32_t length) {
    std::uint32_t filled = 0;
    bool rewound = false;
    while (filled < length) {
        std::uint32_t done = 0;
        ZRT_ReadFile(file, data + filled, length - filled, &done);
        if (done == 0) {
            if (rewound) break;  // an empty file: the rest is silence
            ZRT_SeekFile(file, 0, 0, ZRT_SEEK_BEGIN, nullptr);
            rewound = true;
            continue;
        }
        rewound = false;
        filled += done;
    }
    std::memset(data + filled, 0, length - filled);
}

void WriteAllTo(ZRT_FILE_T file, const unsigned char* data, std::uint32_t length) {
    std::uint32_t written = 0;
    while (written < length) {
        std::uint32_t done = 0;
        if (ZRT_WriteFile(file, data + written, length - written, &done) != 0 || done == 0) return;
        written += done;
    }
}

// One block when its play time is over: the input's is filled and handed to the procedure,
// the output's written out.
void RunWorker(FileWave* wave) {
    std::unique_lock<std::mutex> hold(wave->lock);
    Clock::time_point due = Clock::now();
    bool idle = true;
    for (;;) {
        wave->wake.wait(hold, [wave] { return wave->stopping || (wave->running && !wave->queued.empty()); });
        if (wave->stopping) break;
        ZRT_WAVE_HEADER* header = wave->queued.front();
        const Clock::time_point now = Clock::now();
        if (idle || now - due > kMaxLag) due = now;
        due += wave->PlayTime(header);
        idle = false;
        if (wave->wake.wait_until(hold, due, [wave] { return wave->stopping || !wave->running; })) {
            if (wave->stopping) break;
            idle = true;
            continue;
        }
        if (wave->queued.empty() || wave->queued.front() != header) continue;
        wave->queued.erase(wave->queued.begin());
        wave->busy = true;
        hold.unlock();
        if (wave->input) {
            ReadLooped(wave->file, header->data, header->bufferLength);
            header->bytesRecorded = header->bufferLength;
            SetQueued(header, false);
            wave->proc(wave->instance, header);
        } else {
            WriteAllTo(wave->file, header->data, header->bufferLength);
            SetQueued(header, false);
        }
        hold.lock();
        wave->busy = false;
        idle = wave->queued.empty();
        wave->wake.notify_all();
    }
    if (!wave->deleteOnExit) return;
    hold.unlock();
    ZRT_CloseFile(wave->file);
    delete wave;
}

int OpenDevice(ZRT_WAVE_DEVICE** out, const ZRT_WAVE_FORMAT* format, const char* variable, bool input) {
    if (!out || !format || format->avgBytesPerSec == 0) return kFileWaveBadArgument;
    *out = nullptr;
    const char* path = std::getenv(variable);
    if (!path || !*path) return ZRT_WAVE_NO_DEVICE;
    const ZRT_FILE_T file = input
                                ? ZRT_OpenReadFile(path)
                                : ZRT_OpenFile(path, ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_TRUNCATE, 0);
    if (file == ZRT_INVALID_FILE) return kFileWaveNotOpen;
    auto* wave = new (std::nothrow) FileWave;
    if (!wave) {
        ZRT_CloseFile(file);
        return kFileWaveNoMemory;
    }
    wave->input = input;
    wave->file = file;
    wave->bytesPerSecond = format->avgBytesPerSec;
    wave->running = !input;
    try {
        wave->queued.reserve(kQueueReserve);
        wave->worker = std::thread(RunWorker, wave);
    } catch (const std::exception&) {
        ZRT_CloseFile(file);
        delete wave;
        return kFileWaveNoMemory;
    }
    *out = reinterpret_cast<ZRT_WAVE_DEVICE*>(wave);
    return 0;
}

// Every queued block comes back unfilled; when it returns, no block is in the worker's hands
// (unless the worker itself asks).
int ResetDevice(ZRT_WAVE_DEVICE* device) {
    FileWave* wave = Of(device);
    std::vector<ZRT_WAVE_HEADER*> back;
    {
        std::unique_lock<std::mutex> hold(wave->lock);
        if (wave->input) wave->running = false;
        back.swap(wave->queued);
        wave->wake.notify_all();
        if (!wave->OnWorker()) wave->wake.wait(hold, [wave] { return !wave->busy; });
    }
    for (ZRT_WAVE_HEADER* header : back) {
        header->bytesRecorded = 0;
        SetQueued(header, false);
        if (wave->input && wave->proc) wave->proc(wave->instance, header);
    }
    return 0;
}

int CloseDevice(ZRT_WAVE_DEVICE* device) {
    FileWave* wave = Of(device);
    {
        std::lock_guard<std::mutex> hold(wave->lock);
        wave->stopping = true;
        wave->queued.clear();
        wave->wake.notify_all();
        if (wave->OnWorker()) {
            // Closed from its own procedure: the worker frees the device on its way out.
            wave->deleteOnExit = true;
            wave->worker.detach();
            return 0;
        }
    }
    wave->worker.join();
    ZRT_CloseFile(wave->file);
    delete wave;
    return 0;
}

int InOpen(ZRT_WAVE_DEVICE** out, const ZRT_WAVE_FORMAT* format, ZRT_WAVE_IN_PROC proc, void* instance) {
    if (!proc) return kFileWaveBadArgument;
    const int rc = OpenDevice(out, format, ZRT_WAVE_IN_FILE_VARIABLE, true);
    if (rc != 0) return rc;
    FileWave* wave = Of(*out);
    wave->proc = proc;
    wave->instance = instance;
    return 0;
}
int OutOpen(ZRT_WAVE_DEVICE** out, const ZRT_WAVE_FORMAT* format) {
    return OpenDevice(out, format, ZRT_WAVE_OUT_FILE_VARIABLE, false);
}

int Prepare(ZRT_WAVE_DEVICE*, ZRT_WAVE_HEADER* header) {
    return header && header->data ? 0 : kFileWaveBadArgument;
}
int Unprepare(ZRT_WAVE_DEVICE*, ZRT_WAVE_HEADER*) {
    return 0;
}
int Queue(ZRT_WAVE_DEVICE* device, ZRT_WAVE_HEADER* header) {
    if (!header || !header->data || header->bufferLength == 0) return kFileWaveBadArgument;
    FileWave* wave = Of(device);
    std::lock_guard<std::mutex> hold(wave->lock);
    SetQueued(header, true);
    wave->queued.push_back(header);
    wave->wake.notify_all();
    return 0;
}
int InStart(ZRT_WAVE_DEVICE* device) {
    FileWave* wave = Of(device);
    std::lock_guard<std::mutex> hold(wave->lock);
    wave->running = true;
    wave->wake.notify_all();
    return 0;
}
int SetVolume(ZRT_WAVE_DEVICE* device, std::uint32_t volume) {
    FileWave* wave = Of(device);
    std::lock_guard<std::mutex> hold(wave->lock);
    wave->volume = volume;
    return 0;
}
bool InQueue(const ZRT_WAVE_HEADER* header) {
    std::atomic_ref<std::uint32_t> flags(const_cast<ZRT_WAVE_HEADER*>(header)->flags);
    return (flags.load() & ZRT_WAVE_IN_QUEUE) != 0;
}

constexpr ZRT_WAVE_OPS kFileWave = {
    InOpen,  Prepare, Queue,     InStart,     ResetDevice, Unprepare,   CloseDevice, OutOpen,
    Prepare, Queue,   Unprepare, ResetDevice, SetVolume,   CloseDevice, InQueue,
};

bool Configured(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

const ZRT_WAVE_OPS* ZRT_WaveFileOps() {
    return &kFileWave;
}

const ZRT_WAVE_OPS* ZRT_WaveDefaultOps() {
    if (Configured(ZRT_WAVE_IN_FILE_VARIABLE) || Configured(ZRT_WAVE_OUT_FILE_VARIABLE)) return &kFileWave;
    return ZRT_WaveSystemOps();
}
