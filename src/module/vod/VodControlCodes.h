// The control codes of a playback: which buffers each needs and which engine operation it
// runs.
#pragma once

#include <cstdint>

enum class VodControlResult { kFailed, kDone, kEndedAbnormally };

// Checks the code and its buffers and runs its operation; the last error is set on failure.
VodControlResult RunVodControl(std::int32_t handle, std::uint32_t code, void* in, std::uint32_t inLength,
                               void* out);
// The older form: one 4-byte input value, a 4-byte output.
VodControlResult RunVodControlWord(std::int32_t handle, std::uint32_t code, std::uint32_t value,
                                   std::uint32_t* out);
