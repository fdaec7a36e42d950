// The save file of a live view: armed by the application, opened by the first data that follows
// and written on the receive thread. A private stream is saved as received, after its head; a
// standard one as a program stream.
#pragma once

#include <StreamConvertStdToQor.h>
#include <zrt/ZrtFile.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

constexpr std::size_t kSaveNameMax = 256;

// What the save file reads of its live view when it opens.
class IPreviewSaveSource {
public:
    virtual std::int32_t SaveHandle() const = 0;  // for the log
    virtual bool StandardStream() const = 0;
    // The private head and its length; it changes only while no receive thread of the live view
    // runs.
    virtual const std::uint8_t* PrivateHead(std::uint32_t* length) const = 0;
    // Copies the standard head (the media header size) under the live view's callback lock.
    virtual void CopyStandardHead(std::uint8_t* out) = 0;

protected:
    ~IPreviewSaveSource() = default;
};

class CPreviewSaveFile {
public:
    explicit CPreviewSaveFile(IPreviewSaveSource& source) : m_source(source) {}
    ~CPreviewSaveFile() { Close(); }
    CPreviewSaveFile(const CPreviewSaveFile&) = delete;
    CPreviewSaveFile& operator=(const CPreviewSaveFile&) = delete;

    // Arms a save to fileName (at most kSaveNameMax characters, checked by the caller), which is
    // made once here to see that it can be; 0, or -1 with error 34.
    int Arm(const char* fileName);
    // Ends the save; -1 with the error of a failed write or open, or 12 when none was open.
    int Stop();
    // One piece of the stream, on the receive thread.
    int Write(const std::uint8_t* buffer, std::uint32_t length);
    void Close();

private:
    void Open();
    void OpenStandard();
    bool CloseStandard();

    IPreviewSaveSource& m_source;
    // Guarded by m_lock.
    CZrtMutex m_lock;
    char m_name[kSaveNameMax + 1] = {};
    bool m_openPending = false;
    ZRT_FILE_T m_file = ZRT_INVALID_FILE;
    std::uint32_t m_error = 0;
    std::uint32_t m_container = 0;
    std::unique_ptr<CStreamConvert> m_convert;
    std::atomic<bool> m_active{false};  // a save is pending or open
};
