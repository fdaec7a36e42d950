// Where a session writes the stream it saves: the local file of a download, or of a playback
// being saved. The session calls it under its file lock.
#pragma once

#include <zrt/ZrtBytes.h>

#include <cstdint>
#include <memory>

class IVodSaveFile {
public:
    virtual ~IVodSaveFile() = default;
    // Opens the file for writing at its end, creating it when missing. False when it cannot be
    // opened.
    virtual bool Open(const char* name) = 0;
    virtual bool IsOpen() const = 0;
    // Writes all of data; false when any of it could not be written.
    virtual bool Write(zrt::ByteSpan data) = 0;
    // Moves back to the file's start (a converted stream replaces what was written).
    virtual bool Rewind() = 0;
    virtual void Close() = 0;
    // Bytes in the file when it was opened.
    virtual std::uint64_t InitialSize() const = 0;
};

std::unique_ptr<IVodSaveFile> MakeVodSaveFile();
// The size of an existing file, 0 when there is none.
std::uint64_t VodExistingFileSize(const char* name);

// Tests put a file of their own in place of the local one; null restores it.
using VodSaveFileFactory = std::unique_ptr<IVodSaveFile> (*)();
void SetVodSaveFileFactory(VodSaveFileFactory factory);
