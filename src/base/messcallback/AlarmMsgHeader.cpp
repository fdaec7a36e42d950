#include "AlarmMsgHeader.h"

#include <cstring>

void CopyHeaderText(char* field, std::uint32_t size, const char* text) {
    if (!field || size == 0) return;
    std::memset(field, 0, size);
    if (!text) return;
    const void* end = std::memchr(text, '\0', size - 1);
    const std::size_t length = end ? static_cast<const char*>(end) - text : size - 1;
    std::memcpy(field, text, length);
}
