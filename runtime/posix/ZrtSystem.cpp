#include <zrt/ZrtRandom.h>
#include <zrt/ZrtSystem.h>

#include "common/ZrtPlatform.h"

#include <dlfcn.h>
#include <sys/sysinfo.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::atomic<bool> g_debugOutput{false};

constexpr std::uint64_t kUnitsPerSecond = 10000000;  // 100-nanosecond units
// The user part of the address space of a 64-bit process.
constexpr std::uint64_t kUserAddressSpace = 0x7FFFFFFFF000ull;
constexpr std::uint64_t kKiB = 1024;

// Reads "Name: value kB" from a /proc text file; 0 when absent.
std::uint64_t ProcKiB(const char* path, const char* name) {
    std::ifstream in(path);
    std::string key;
    std::uint64_t value = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (fields >> key >> value && key == name) return value;
    }
    return 0;
}

int CopyPath(const std::string& path, char* buffer, std::uint32_t size) {
    if (!buffer || path.empty() || path.size() + 1 > size) return ZRT_ERROR;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return ZRT_OK;
}

}  // namespace

void ZrtWriteDebug(const char* text) {
    if (g_debugOutput.load(std::memory_order_relaxed)) std::fputs(text, stderr);
}

void ZRT_SetDebugOutput(int on) {
    g_debugOutput.store(on != 0);
}

void ZRT_Sleep(std::uint32_t ms) {
    timespec request{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&request, &request) != 0 && errno == EINTR) {
    }
}

int ZRT_GetCPUNumber() {
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

// A random (version 4) UUID in the platform layout.
int ZRT_CreateUUID(std::uint8_t* out16) {
    if (!out16) return ZRT_ERROR;
    std::uint8_t bytes[ZRT_UUID_LEN];
    if (ZRT_RandomBytes(bytes, sizeof bytes) != ZRT_OK) return ZRT_ERROR;
    std::uint16_t data3;
    std::memcpy(&data3, bytes + 6, sizeof data3);
    data3 = static_cast<std::uint16_t>((data3 & 0x0FFF) | 0x4000);
    std::memcpy(bytes + 6, &data3, sizeof data3);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::memcpy(out16, bytes, sizeof bytes);
    return ZRT_OK;
}

std::string ZRT_AnsiToUtf8(const char* text) {
    return text ? std::string(text) : std::string();
}

std::string ZRT_Utf8ToAnsi(const char* text) {
    return text ? std::string(text) : std::string();
}

// From the per-processor lines of /proc/stat; idle time counts as kernel time, as the Windows
// figures do.
int ZrtReadProcessorTimes(ZRT_CPU_TIMES_T* records, std::uint32_t n) {
    const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return ZRT_ERROR;
    const std::uint64_t unitsPerTick = kUnitsPerSecond / static_cast<std::uint64_t>(ticks);

    std::ifstream in("/proc/stat");
    std::string line;
    std::uint32_t filled = 0;
    std::vector<ZRT_CPU_TIMES_T> read(n);
    while (filled < n && std::getline(in, line)) {
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
        std::istringstream fields(line);
        std::string name;
        std::uint64_t user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0;
        fields >> name >> user >> nice >> system >> idle >> iowait >> irq >> softirq;
        ZRT_CPU_TIMES_T& r = read[filled++];
        r = ZRT_CPU_TIMES_T{};
        r.idle = (idle + iowait) * unitsPerTick;
        r.kernel = (system + irq + softirq + idle + iowait) * unitsPerTick;
        r.user = (user + nice) * unitsPerTick;
        r.dpc = softirq * unitsPerTick;
        r.interrupt = irq * unitsPerTick;
    }
    if (filled != n) return ZRT_ERROR;
    std::memcpy(records, read.data(), n * sizeof(ZRT_CPU_TIMES_T));
    return ZRT_OK;
}

int ZRT_GetMemoryStatus(ZRT_MEMORY_STATUS_T* status) {
    if (!status) return ZRT_ERROR;
    struct sysinfo info;
    if (sysinfo(&info) != 0) return ZRT_ERROR;
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    std::uint64_t available = ProcKiB("/proc/meminfo", "MemAvailable:") * kKiB;
    if (available == 0) available = info.freeram * unit;
    status->totalPhys = info.totalram * unit;
    status->availPhys = available;
    status->totalPageFile = (info.totalram + info.totalswap) * unit;
    status->availPageFile = available + info.freeswap * unit;
    status->totalVirtual = kUserAddressSpace;
    const std::uint64_t used = ProcKiB("/proc/self/status", "VmSize:") * kKiB;
    status->availVirtual = used < kUserAddressSpace ? kUserAddressSpace - used : 0;
    return ZRT_OK;
}

int ZRT_GetCurExePath(char* buffer, std::uint32_t size) {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ZRT_ERROR;
    return CopyPath(std::string(path, static_cast<std::size_t>(n)), buffer, size);
}

int ZRT_GetModulePath(char* buffer, std::uint32_t size) {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ZRT_GetModulePath), &info) || !info.dli_fname) return ZRT_ERROR;
    char resolved[4096];
    if (!realpath(info.dli_fname, resolved)) return CopyPath(info.dli_fname, buffer, size);
    return CopyPath(resolved, buffer, size);
}
