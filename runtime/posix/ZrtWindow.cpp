#include <zrt/ZrtWindow.h>

bool ZRT_HasWindowMessages() {
    return false;
}

int ZRT_PostWindowMessage(void*, std::uint32_t, std::uintptr_t, std::intptr_t) {
    return -1;
}
