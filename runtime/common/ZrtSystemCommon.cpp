#include <zrt/ZrtRandom.h>
#include <zrt/ZrtSystem.h>

#include "common/ZrtPlatform.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::uint32_t kCpuRecordSize = sizeof(ZRT_CPU_TIMES_T);
static_assert(kCpuRecordSize == 56);

}  // namespace

void ZRT_OutputDebug(const char* format, ...) {
    if (!format) return;
    char text[ZRT_DEBUG_MESSAGE_MAX + 2];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, ZRT_DEBUG_MESSAGE_MAX + 1, format, args);
    va_end(args);
    if (n < 0) return;
    const std::size_t length = static_cast<std::size_t>(n) < ZRT_DEBUG_MESSAGE_MAX
                                   ? static_cast<std::size_t>(n)
                                   : ZRT_DEBUG_MESSAGE_MAX;
    text[length] = '\n';
    text[length + 1] = '\0';
    ZrtWriteDebug(text);
}

void ZRT_OutputDebugString(const char* text) {
    if (text) ZrtWriteDebug(text);
}

void ZRT_USleep(std::uint64_t us) {
    ZRT_Sleep(static_cast<std::uint32_t>(us) / 1000);
}

int ZRT_Rand() {
    std::uint16_t value = 0;
    if (ZRT_RandomBytes(&value, sizeof value) != ZRT_OK) return -1;
    return value & 0x7FFF;
}

int ZRT_UUIDToString(const std::uint8_t* uuid16, char* buffer, std::size_t size) {
    if (!uuid16 || !buffer || size < ZRT_UUID_TEXT_LEN + 1) return ZRT_ERROR;
    std::uint32_t data1;
    std::uint16_t data2, data3;
    std::memcpy(&data1, uuid16, sizeof data1);
    std::memcpy(&data2, uuid16 + 4, sizeof data2);
    std::memcpy(&data3, uuid16 + 6, sizeof data3);
    const std::uint8_t* d4 = uuid16 + 8;
    std::snprintf(buffer, size, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  static_cast<unsigned>(data1), data2, data3, d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6],
                  d4[7]);
    return ZRT_OK;
}

int ZRT_GetProcessorTimes(ZRT_CPU_TIMES_T* records, std::uint32_t* size) {
    if (!size) return ZRT_ERROR;
    const std::uint32_t n = static_cast<std::uint32_t>(ZRT_GetCPUNumber());
    const std::uint32_t needed = n * kCpuRecordSize;
    const bool roomy = records && *size >= needed;
    *size = needed;
    if (!roomy) return ZRT_ERROR;
    return ZrtReadProcessorTimes(records, n);
}
