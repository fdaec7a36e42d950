// Where a multiplexer's bytes go: the callback of the form registered last and, when one is
// open, the output file. Keeps the header-sent flag that every multiplexer needs.
#pragma once

#include "os/RemuxerFile.h"

#include <streamconv/Remuxer.h>

#include <cstdint>
#include <span>

namespace streamconv {

enum class MuxerCallbackMode : std::uint32_t { kRecord = 0, kOutput = 1, kFrame = 2 };

// What a frame-form record says beside the bytes.
struct MuxerRecordInfo {
    std::uint32_t type = REMUXER_OUTPUT_VIDEO;
    std::uint32_t frameKind = 0;
    std::uint32_t timeStamp = 0;
    bool endOfFrame = false;
};

class MuxerOutput {
public:
    // Selects the mode and clears the other two callbacks; a null callback is kept as given.
    void SetRecordCallBack(RemuxerOutputCallBack callback, void* user);
    void SetOutputCallBack(RemuxerOutputCallBack callback, void* user);
    void SetFrameCallBack(RemuxerFrameCallBack callback, void* user);
    bool HasCallBack() const;

    // Hands the bytes to the current callback; nothing without one.
    void Deliver(std::span<const std::uint8_t> bytes, const MuxerRecordInfo& info) const;

    // Creates (or empties) the file; false when it cannot be created.
    bool OpenFile(const char* path);
    void CloseFile() { m_file.Close(); }
    bool FileOpen() const { return m_file.IsOpen(); }
    // kOk, or kErrFile after closing the file when the bytes could not all be written.
    // Without an open file nothing is written and the result is kOk.
    std::uint32_t WriteFile(std::span<const std::uint8_t> bytes);
    RemuxerFile& File() { return m_file; }

    bool headerSent = false;

private:
    MuxerCallbackMode m_mode = MuxerCallbackMode::kOutput;
    RemuxerOutputCallBack m_outputCallback = nullptr;
    RemuxerFrameCallBack m_frameCallback = nullptr;
    void* m_user = nullptr;
    RemuxerFile m_file;
};

}  // namespace streamconv
