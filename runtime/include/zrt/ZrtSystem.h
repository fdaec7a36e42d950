// Small system utilities: debug output, sleeping, zeroing, processors, memory, UUIDs, code pages
// and the paths of the host program and of this library.
#pragma once

#include <zrt/ZrtTypes.h>

#include <cstring>
#include <string>

// Longest formatted debug message; a longer one is cut there.
constexpr std::size_t ZRT_DEBUG_MESSAGE_MAX = 5118;

// Formats the message, appends a line feed and writes it to the debugger output (standard error
// on Linux, when switched on with ZRT_SetDebugOutput).
void ZRT_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ZRT_OutputDebugString(const char* text);
// Linux only has standard error for debug output, so it is off until switched on; elsewhere
// the debugger output is always written.
void ZRT_SetDebugOutput(int on);

void ZRT_Sleep(std::uint32_t ms);
// Sleeps the low 32 bits of the value / 1000 milliseconds.
void ZRT_USleep(std::uint64_t us);

inline void ZRT_ZeroMemory(void* buffer, std::size_t count) {
    if (buffer && count) std::memset(buffer, 0, count);
}

// 15 bits (0..32767) from the system's generator, or -1 when it fails. Not for secrets.
int ZRT_Rand();
int ZRT_GetCPUNumber();

// 16 bytes in the platform's layout: u32, u16, u16, 8 bytes.
constexpr std::size_t ZRT_UUID_LEN = 16;
constexpr std::size_t ZRT_UUID_TEXT_LEN = 36;
int ZRT_CreateUUID(std::uint8_t* out16);
// "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X"; -1 when size is below 37.
int ZRT_UUIDToString(const std::uint8_t* uuid16, char* buffer, std::size_t size);

// Between the system code page and UTF-8 (the system code page is UTF-8 on Linux). Null gives
// an empty text; text that does not convert gives an empty text too.
std::string ZRT_AnsiToUtf8(const char* text);
std::string ZRT_Utf8ToAnsi(const char* text);

// Per processor, five counts of 100-nanosecond units; kernel time includes idle time.
struct ZRT_CPU_TIMES_T {
    std::uint64_t idle;
    std::uint64_t kernel;
    std::uint64_t user;
    std::uint64_t dpc;
    std::uint64_t interrupt;
    std::uint8_t reserved[16];
};
// *size gives the room in bytes and receives n x 56; -1 when the room is short or the records
// pointer is null.
int ZRT_GetProcessorTimes(ZRT_CPU_TIMES_T* records, std::uint32_t* size);

struct ZRT_MEMORY_STATUS_T {
    std::uint64_t totalPhys;
    std::uint64_t availPhys;
    std::uint64_t totalPageFile;
    std::uint64_t availPageFile;
    std::uint64_t totalVirtual;
    std::uint64_t availVirtual;
};
int ZRT_GetMemoryStatus(ZRT_MEMORY_STATUS_T* status);

// The host program's full path; -1 when it does not fit.
int ZRT_GetCurExePath(char* buffer, std::uint32_t size);
// The full path of the library file that holds this runtime; -1 when it does not fit.
int ZRT_GetModulePath(char* buffer, std::uint32_t size);
