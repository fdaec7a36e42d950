// Thread and semaphore operations that only the runtime itself needs.
#pragma once

#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

// Lets a thread run on without a handle (a retiring pool worker closes its own). 0 or -1.
int ZrtThreadCloseHandle(ZRT_HANDLE handle);

// Creates a semaphore with the maximum given; 0 or -1.
int ZrtSemCreateWithMax(ZRT_SEM_T* sem, std::uint32_t initialCount, std::uint32_t maximumCount);

// Releases count units at once; -1 when that would pass the maximum.
int ZrtSemRelease(ZRT_SEM_T* sem, std::uint32_t count);
