// Counted start and stop of the runtime as a whole.
#pragma once

#include <zrt/ZrtTypes.h>

constexpr std::uint32_t ZRT_VERSION = 0x0101000Cu;

// The first start brings up the socket layer and the module tables and binds the adapter
// library; later starts only count. 0, or -1 with everything undone and the count unchanged.
int ZRT_Init();
int ZRT_Init2();  // the same count and lock; the stream client's entry point
// The last stop switches the log outputs off and undoes the first start. A stop without a start
// is ignored.
void ZRT_Fini();
void ZRT_Fini2();
std::uint32_t ZRT_GetVersion();

// The log outputs belong to the log module above the runtime, which registers how to switch
// them. Flags 0: debugger and file outputs off, writer stopped for good. Bit 1 debugger output,
// bit 2 file output into the directory. Returns the hook's result, 0 without one.
using ZrtLogOutputHook = int (*)(std::uint32_t flags, const char* directory);
void ZRT_SetLogOutputHook(ZrtLogOutputHook hook);
int ZRT_SetLogOutput(std::uint32_t flags, const char* directory);
