// The debugger output that the SDK log may be switched to: OutputDebugString on Windows,
// standard error elsewhere. (The runtime's own diagnostics use their own, quieter path.)
#pragma once

// Writes text unchanged; null does nothing.
void ZRT_OutputDebugText(const char* text);
