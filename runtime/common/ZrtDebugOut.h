// Diagnostics of the runtime go to the debugger output, never to the SDK log.
#pragma once

// Writes text unchanged.
void ZrtDebugText(const char* text);

// Formats into at most capacity bytes (the text is cut there), appends a line feed and writes it.
void ZrtDebugLine(unsigned capacity, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The calling thread's last system error, for the lines that report one.
int ZrtDebugSystemError();
