#include "AlignedBlock.h"

#include <qorcrypt/CryWipe.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace NetSDK {
namespace {

constexpr std::size_t kOffsetBytes = sizeof(std::uint32_t);

}  // namespace

void* AlignMalloc(std::size_t size, std::size_t alignment) {
    if (alignment == 0 || (alignment & (alignment - 1)) != 0) return nullptr;
    auto* raw = new (std::nothrow) std::uint8_t[size + alignment + kOffsetBytes];
    if (!raw) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kOffsetBytes + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
    const auto distance = static_cast<std::uint32_t>(aligned - start);
    std::uint8_t* block = raw + distance;
    std::memcpy(block - kOffsetBytes, &distance, kOffsetBytes);
    return block;
}

void AlignFree(void* block, std::size_t size) {
    if (!block) return;
    auto* p = static_cast<std::uint8_t*>(block);
    std::uint32_t distance;
    std::memcpy(&distance, p - kOffsetBytes, kOffsetBytes);
    CryWipe(p, size);
    delete[](p - distance);
}

}  // namespace NetSDK
