// Heap blocks at a chosen alignment, for the crypto library's two memory tables.
#pragma once

#include <cstddef>

namespace NetSDK {

// The distance from the heap block's start sits in the four bytes before the returned address.
void* AlignMalloc(std::size_t size, std::size_t alignment);
// Clears the usable bytes before the block goes back to the heap.
void AlignFree(void* block, std::size_t size);

}  // namespace NetSDK
