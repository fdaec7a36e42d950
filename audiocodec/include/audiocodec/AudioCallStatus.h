// Results of the handle-level coder operations that the SDK's frame exports forward to.
#pragma once

#include <cstdint>

namespace audiocodec {

// How a handle-level operation ended; the export turns it into its result and last error.
enum class AudioCallStatus {
    kOk,           // success: the export clears the last error
    kBadArgument,  // bad handle or null buffer (the SDK's parameter error)
    kNoMemory,     // a coder could not be created (the SDK's resource error)
    kCoderFailed,  // the coder refused the frame: the last error stays as it was
};

// Coder handles are the addresses of library-owned memory; 0 and all bits set are never handles.
using AudioCoderHandle = std::uintptr_t;
inline constexpr AudioCoderHandle kNoAudioHandle = 0;
inline constexpr AudioCoderHandle kInvalidAudioHandle = ~AudioCoderHandle{0};

constexpr bool IsUsableAudioHandle(AudioCoderHandle handle) {
    return handle != kNoAudioHandle && handle != kInvalidAudioHandle;
}

}  // namespace audiocodec
