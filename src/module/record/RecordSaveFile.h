// The local file a playback or download session writes its stream into: the media header first,
// then the stream data as it arrives. An indexed download writes numbered files of bounded size
// with a metadata block after the header and one key-frame index per video stream at the end
// (CIndexedDownload). A playback may have its stream converted into another container on the way.
//
// The owning session feeds it from its receive thread (SetMediaHeader, Write, Convert) and opens
// and closes it from the application's thread; every call takes the file's own recursive lock,
// which the owner may also hold (Lock) around several calls.
#pragma once

#include "IndexedDownload.h"
#include "RecordFile.h"

#include <StreamConvertStdToQor.h>
#include <zrt/ZrtMutex.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

inline constexpr std::size_t kSaveNameSize = 260;
inline constexpr std::size_t kMediaHeaderCapacity = 100;

// What the save file tells its owner: converted output for the playback data callback.
class ISaveFileOwner {
public:
    // Data type 1 (a converted header, which also replaced the file's media header) or 2.
    virtual void OnConvertedData(std::uint32_t dataType, std::span<const std::uint8_t> data) = 0;

protected:
    ~ISaveFileOwner() = default;
};

// Kinds of InputDataToFile.
enum class SaveKind : std::uint32_t { kHeader = 1, kData = 2 };

class CRecordSaveFile {
public:
    explicit CRecordSaveFile(ISaveFileOwner* owner = nullptr);
    ~CRecordSaveFile();
    CRecordSaveFile(const CRecordSaveFile&) = delete;
    CRecordSaveFile& operator=(const CRecordSaveFile&) = delete;

    // At the session's start: takes the setup, names the file from saveName and, when that file
    // exists and is not empty, continues it (an indexed download reloads its indexes). 0, or -1
    // with 17 (bad name, failed resume), 41 or 5006.
    int Start(const SaveFileSetup& setup, const char* saveName);

    // The stream's media header as the device sent it (at most 100 bytes).
    void SetMediaHeader(std::span<const std::uint8_t> header);
    std::span<const std::uint8_t> MediaHeader() const { return {m_header.data(), m_headerLen}; }

    // Opens the save file (closing an open one first): a plain save appends to an existing file,
    // a numbered file of an indexed download starts empty. Writes the known header and, for an
    // indexed download, the metadata placeholder. 0, or -1 with 17 (null or too long a name), 34
    // (not opened), 77 (header not written) or 41.
    int Open(const char* name);
    // Closes the save file: 0, or -1 with 12 when none is open.
    int Close();
    // Writes a header (kind 1, not for an indexed download, which writes it at Open) or stream data
    // (kind 2: an indexed download opens its first file, indexes key frames and rotates at the size
    // limit). 0, or -1 with 77 on a short write (WriteFailed then stays true) or the open's error.
    int Write(std::span<const std::uint8_t> data, SaveKind kind);
    // At the session's stop: writes the indexes and the block of an indexed download with data.
    // 0, or -1 (77, 41).
    int Finish();

    // Stream conversion (before any playback control): type 1 AVI, which the converter writes into
    // the save name itself; type 2 is not available (23); other types 17. 0 or -1 (17, 23, 41, 85,
    // 12 from the converter).
    int SetConvertType(std::uint32_t type, std::uint32_t word);
    bool Converting() const { return m_convertTarget != 0; }
    // Starts the converter from the current header: 0, or -1 (41 without a converter).
    int CreateConvertHeader();
    // Gives stream data to the converter; the first data rewinds an open save file once.
    int Convert(std::span<const std::uint8_t> data);
    // Stops and destroys the converter.
    void DeleteStreamConvert();

    // Reads vehicle metadata from a data piece of an indexed download (no lock needed: receive
    // thread only). 1, or -1 for empty data.
    int ResolveMetaData(std::span<const std::uint8_t> data) { return m_index.ResolveMetaData(data); }

    CZrtMutex& Lock() { return m_lock; }
    bool IsOpen() {
        CZrtLockGuard hold(&m_lock);
        return m_file.IsOpen();
    }
    // A write failed since the start: the saved stream has a hole.
    bool WriteFailed() const { return m_writeFailed.load(); }
    std::uint32_t FileNo() {
        CZrtLockGuard hold(&m_lock);
        return m_fileNo;
    }
    std::uint64_t HaveWritten() {
        CZrtLockGuard hold(&m_lock);
        return m_haveWritten;
    }
    // The current file's name; hold Lock() while using it.
    const char* FileName() const { return m_name.data(); }
    const CIndexedDownload& Indexes() const { return m_index; }

    // The name an indexed download gives file number fileNo of saveName ("000007_a.mp4" beside
    // it); false when it does not fit 260 bytes.
    static bool BuildNumberedName(const char* saveName, std::uint32_t fileNo, char (&out)[kSaveNameSize]);

private:
    bool BuildSaveName(const char* name);
    int WriteData(std::span<const std::uint8_t> data);
    int Rotate(std::span<const std::uint8_t> data);
    int FailWrite(std::uint64_t written, const char* what);
    static void ZENT_CALL OnConverterOutput(const RemuxerOutputRecord* record, void* user);

    ISaveFileOwner* m_owner;
    CZrtMutex m_lock;
    SaveFileSetup m_setup;
    CRecordFile m_file;
    std::array<char, kSaveNameSize> m_name{};
    std::array<char, kSaveNameSize> m_givenName{};  // as given, before numbering
    std::array<std::uint8_t, kMediaHeaderCapacity> m_header{};
    std::uint32_t m_headerLen = 0;
    std::uint32_t m_fileNo = 0;
    std::uint64_t m_haveWritten = 0;
    std::atomic<bool> m_writeFailed{false};
    CIndexedDownload m_index;

    std::uint32_t m_convertTarget = 0;
    std::uint32_t m_convertWord = 0;
    bool m_convertRewound = true;
    std::unique_ptr<CStreamConvert> m_convert;
};
