// The control codes of a playback: which buffers each needs and which engine operation it
// runs.
#pragma once

#include <cstdint>

// Checks the code and its buffers and runs its operation. 1 with the last error 0, or 9 (receive) when
// the position read shows that the playback ended abnormally; 0 with the last error set.
int VodPlaybackControl(std::int32_t handle, std::uint32_t code, void* in, std::uint32_t inLength, void* out);
// The older form: one 4-byte input value, a 4-byte output.
int VodPlaybackControlWord(std::int32_t handle, std::uint32_t code, std::uint32_t value, std::uint32_t* out);
