#include <zrt/ZrtSystem.h>

#include "common/ZrtPlatform.h"

#include <rpc.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr ULONG kProcessorPerformanceClass = 8;

// One processor's entry of the kernel's performance information.
struct ProcessorPerformance {
    LARGE_INTEGER idle;
    LARGE_INTEGER kernel;
    LARGE_INTEGER user;
    LARGE_INTEGER dpc;
    LARGE_INTEGER interrupt;
    ULONG interruptCount;
};
static_assert(sizeof(ProcessorPerformance) == 48);

using QuerySystemInformationFn = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);

std::string Convert(const char* text, UINT from, UINT to) {
    if (!text || !*text) return {};
    const int wide = MultiByteToWideChar(from, 0, text, -1, nullptr, 0);
    if (wide <= 0) return {};
    std::wstring w(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(from, 0, text, -1, w.data(), wide);
    const int narrow = WideCharToMultiByte(to, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (narrow <= 0) return {};
    std::string out(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(to, 0, w.c_str(), -1, out.data(), narrow, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(narrow) - 1);
    return out;
}

// Turns every pair of backslashes into one '/' and copies with the terminator.
int CopyPath(const char* path, char* buffer, std::uint32_t size) {
    std::string out;
    for (const char* p = path; *p; ++p) {
        if (p[0] == '\\' && p[1] == '\\') {
            out += '/';
            ++p;
        } else {
            out += *p;
        }
    }
    if (!buffer || out.empty() || out.size() + 1 > size) return ZRT_ERROR;
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return ZRT_OK;
}

}  // namespace

void ZrtWriteDebug(const char* text) {
    OutputDebugStringA(text);
}

void ZRT_SetDebugOutput(int /*on*/) {}

void ZRT_Sleep(std::uint32_t ms) {
    Sleep(ms);
}

int ZRT_GetCPUNumber() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors ? static_cast<int>(info.dwNumberOfProcessors) : 1;
}

int ZRT_CreateUUID(std::uint8_t* out16) {
    if (!out16) return ZRT_ERROR;
    UUID id;
    if (UuidCreate(&id) != RPC_S_OK) return ZRT_ERROR;
    std::memcpy(out16, &id, ZRT_UUID_LEN);
    return ZRT_OK;
}

std::string ZRT_AnsiToUtf8(const char* text) {
    return Convert(text, CP_ACP, CP_UTF8);
}

std::string ZRT_Utf8ToAnsi(const char* text) {
    return Convert(text, CP_UTF8, CP_ACP);
}

int ZrtReadProcessorTimes(ZRT_CPU_TIMES_T* records, std::uint32_t n) {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    auto query = ntdll ? reinterpret_cast<QuerySystemInformationFn>(
                             reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQuerySystemInformation")))
                       : nullptr;
    if (!query) return ZRT_ERROR;
    std::vector<ProcessorPerformance> raw(n);
    const ULONG bytes = static_cast<ULONG>(n * sizeof(ProcessorPerformance));
    if (query(kProcessorPerformanceClass, raw.data(), bytes, nullptr) != 0) return ZRT_ERROR;
    for (std::uint32_t i = 0; i < n; ++i) {
        records[i] = ZRT_CPU_TIMES_T{};
        records[i].idle = static_cast<std::uint64_t>(raw[i].idle.QuadPart);
        records[i].kernel = static_cast<std::uint64_t>(raw[i].kernel.QuadPart);
        records[i].user = static_cast<std::uint64_t>(raw[i].user.QuadPart);
        records[i].dpc = static_cast<std::uint64_t>(raw[i].dpc.QuadPart);
        records[i].interrupt = static_cast<std::uint64_t>(raw[i].interrupt.QuadPart);
    }
    return ZRT_OK;
}

int ZRT_GetMemoryStatus(ZRT_MEMORY_STATUS_T* status) {
    if (!status) return ZRT_ERROR;
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    if (!GlobalMemoryStatusEx(&m)) return ZRT_ERROR;
    status->totalPhys = m.ullTotalPhys;
    status->availPhys = m.ullAvailPhys;
    status->totalPageFile = m.ullTotalPageFile;
    status->availPageFile = m.ullAvailPageFile;
    status->totalVirtual = m.ullTotalVirtual;
    status->availVirtual = m.ullAvailVirtual;
    return ZRT_OK;
}

int ZRT_GetCurExePath(char* buffer, std::uint32_t size) {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH - 1);
    if (n == 0 || n >= MAX_PATH - 1) return ZRT_ERROR;
    return CopyPath(path, buffer, size);
}

int ZRT_GetModulePath(char* buffer, std::uint32_t size) {
    HMODULE self = nullptr;
    if (!GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCSTR>(&ZRT_GetModulePath), &self))
        return ZRT_ERROR;
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(self, path, MAX_PATH - 1);
    if (n == 0 || n >= MAX_PATH - 1) return ZRT_ERROR;
    return CopyPath(path, buffer, size);
}
