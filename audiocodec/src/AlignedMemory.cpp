#include <audiocodec/AlignedMemory.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace audiocodec {

void* AlignedAlloc(std::size_t size, std::size_t alignment) {
    if (alignment == 0 || (alignment & (alignment - 1)) != 0) return nullptr;
    constexpr std::size_t kSlot = sizeof(void*);
    if (size > SIZE_MAX - alignment - kSlot) return nullptr;
    auto* block = static_cast<unsigned char*>(::operator new(size + alignment + kSlot, std::nothrow));
    if (!block) return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(block) + kSlot;
    const auto aligned = (first + alignment - 1) & ~static_cast<std::uintptr_t>(alignment - 1);
    auto* result = block + (aligned - reinterpret_cast<std::uintptr_t>(block));
    std::memcpy(result - kSlot, &block, kSlot);
    return result;
}

void AlignedFree(void* address) {
    if (!address) return;
    void* block = nullptr;
    std::memcpy(&block, static_cast<unsigned char*>(address) - sizeof(void*), sizeof(void*));
    ::operator delete(block);
}

}  // namespace audiocodec
