// Heap blocks whose address is a multiple of a power-of-two alignment.
#pragma once

#include <cstddef>

namespace audiocodec {

// The block start is kept in the pointer-sized slot just before the result. Null on failure
// or when alignment is not a power of two.
void* AlignedAlloc(std::size_t size, std::size_t alignment);
// Frees a block from AlignedAlloc; null does nothing.
void AlignedFree(void* address);

}  // namespace audiocodec
