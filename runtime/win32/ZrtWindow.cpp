#include <zrt/ZrtWindow.h>

#include <windows.h>

bool ZRT_HasWindowMessages() {
    return true;
}

int ZRT_PostWindowMessage(void* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessageA(static_cast<HWND>(window), message, static_cast<WPARAM>(wParam),
                        static_cast<LPARAM>(lParam))
               ? 0
               : -1;
}
