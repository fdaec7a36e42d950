// The SDK's adapter over the stream conversion library. A session that must turn its stream into
// another container owns one CStreamConvert: it gives it the stream's 40-byte media header and
// the target, feeds it the stream, and receives the output through its own callback in pieces of
// at most kConvertPieceSize bytes (windows on the library's buffer, never copies), or lets the
// library write a file. The six entry points are bound under a process-wide count.
#pragma once

#include <streamconv/Remuxer.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <atomic>
#include <cstdint>

inline constexpr std::uint32_t kConvertPieceSize = 61440;

using StreamConvertCallBack = void(ZENT_CALL*)(const RemuxerOutputRecord* record, void* user);

class CStreamConvert {
public:
    CStreamConvert() = default;
    ~CStreamConvert();
    CStreamConvert(const CStreamConvert&) = delete;
    CStreamConvert& operator=(const CStreamConvert&) = delete;

    // One more user of the binding; always TRUE.
    static BOOL LoadConvertLib();
    // One user less; the last one leaves the entries unusable. Always TRUE.
    static BOOL UnloadConvertLib();

    int SetDataCallBack(StreamConvertCallBack callback, void* user);
    // Creates and starts a converter from the source header to the target container; with
    // toFile (always for AVI) the library writes fileName itself. 0, or -1 (12 when not bound).
    int CreateHead(const char* fileName, const std::uint8_t* header, std::uint32_t target, BOOL toFile);
    int Convert(const std::uint8_t* buffer, std::uint32_t length);
    // Stops, unregisters and releases the converter; a refused stop keeps the handle.
    int Stop();
    int Release();

    // The library's output callback; user is the object's registry index.
    static void OutputDataCallBack(const RemuxerOutputRecord* record, void* user);

    std::uint32_t m_ownerWord = 0;  // the owner's own value; never read here
    std::int32_t RegistryIndex() const { return m_index; }
    REMUXER_HANDLE Handle() const { return m_handle; }

private:
    REMUXER_HANDLE m_handle = nullptr;
    std::atomic<StreamConvertCallBack> m_callback{nullptr};
    std::atomic<void*> m_user{nullptr};
    std::int32_t m_index = -1;
};

// The registry that maps the library's user value back to objects.
std::int32_t RegisterStreamConvert(CStreamConvert* object);
void UnregisterStreamConvert(std::int32_t index);
CStreamConvert* LookupStreamConvert(std::int32_t index);
