// The converter that turns a live view's standard stream into the program stream its ordinary
// data callbacks get. Its output reaches the live view through the callback given at Open, on
// the thread that feeds it.
#pragma once

#include <StreamConvertStdToQor.h>
#include <zrt/ZrtMutex.h>

#include <cstdint>
#include <memory>

class CPreviewDataConvert {
public:
    CPreviewDataConvert() = default;
    ~CPreviewDataConvert() { Close(-1); }
    CPreviewDataConvert(const CPreviewDataConvert&) = delete;
    CPreviewDataConvert& operator=(const CPreviewDataConvert&) = delete;

    // Makes the converter, or starts a new conversion on the one there is; head (the media header
    // size) is the standard head, or null while there is none. 0, or -1 with error 41.
    int Open(const std::uint8_t* head, StreamConvertCallBack output, void* user, std::int32_t handle);
    // Whether a converter has been made (read on the thread that makes it).
    bool Made() const { return static_cast<bool>(m_convert); }
    // A new conversion with head, when there is a converter.
    void NewHead(const std::uint8_t* head);
    void Convert(const std::uint8_t* buffer, std::uint32_t length);
    void Close(std::int32_t handle);

private:
    CZrtMutex m_lock;
    std::unique_ptr<CStreamConvert> m_convert;  // guarded by m_lock
};
