/*
 * Saves a media stream either to one plain file or to a series of numbered files with key-frame
 * indexes. Start stores the setup and may resume an existing indexed file, Open creates a file and
 * writes the stored header, and Write appends data, moving an indexed save to the next file at its
 * size limit; Finish then adds the indexes to the last one. A plain save can instead pass data
 * through Convert, whose output returns through OnConverterOutput to the file and the owner.
 * Methods call each other while holding m_lock, so that lock must be re-entrant.
 */
#include "RecordSaveFile.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtFile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

namespace {

constexpr std::uint32_t kConvertTypeAvi = 1;
constexpr std::uint32_t kConvertTypeUnavailable = 2;

// Serialises the creation of stream converters across sessions.
CZrtMutex& ConvertCreationLock() {
    static CZrtMutex lock;
    return lock;
}

// Copies a NUL-terminated name into a fixed field; false when it does not fit.
bool CopyName(const char* name, std::array<char, kSaveNameSize>& out) {
    const std::size_t length = std::strlen(name);
    // The terminator needs a place too, so the longest accepted name is one character shorter than
    // the field. A name that does not fit leaves out unchanged.
    if (length >= out.size()) return false;
    out.fill('\0');
    std::memcpy(out.data(), name, length);
    return true;
}

}  // namespace

CRecordSaveFile::CRecordSaveFile(ISaveFileOwner* owner) : m_owner(owner) {}

CRecordSaveFile::~CRecordSaveFile() {
    // The converter calls back into this object, so it is stopped before the index is freed and
    // the members go away.
    DeleteStreamConvert();
    m_index.Free();
}

// Puts the number in front of the last path component and leaves the folder alone: "/rec/cam.dat"
// with number 7 becomes "/rec/000007_cam.dat", and "cam.dat" becomes "000007_cam.dat". Numbers
// above 999999 simply take more digits. A name cut short by snprintf is reported as false.
bool CRecordSaveFile::BuildNumberedName(const char* saveName, std::uint32_t fileNo,
                                        char (&out)[kSaveNameSize]) {
    const std::string_view name(saveName);
    const std::size_t cut = ZRT_LastPathSeparator(name);
    int length;
    if (cut == std::string_view::npos) {
        length = std::snprintf(out, sizeof out, "%06u_%s", static_cast<unsigned>(fileNo), saveName);
    } else {
        const std::string_view folder = name.substr(0, cut + 1);
        length = std::snprintf(out, sizeof out, "%.*s%06u_%s", static_cast<int>(folder.size()), folder.data(),
                               static_cast<unsigned>(fileNo), saveName + cut + 1);
    }
    return length > 0 && static_cast<std::size_t>(length) < sizeof out;
}

bool CRecordSaveFile::BuildSaveName(const char* name) {
    if (!m_setup.indexed) return CopyName(name, m_name);
    char numbered[kSaveNameSize];
    if (!BuildNumberedName(name, m_fileNo, numbered)) return false;
    return CopyName(numbered, m_name);
}

// Prepares a save without creating a file; that is left to Open or, for an indexed save, to the
// first Write. Only Resume may hand back an open file here.
int CRecordSaveFile::Start(const SaveFileSetup& setup, const char* saveName) {
    CZrtLockGuard hold(&m_lock);
    m_setup = setup;
    m_fileNo = setup.firstFileNo;
    m_givenName.fill('\0');
    if (saveName && !CopyName(saveName, m_givenName)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_setup.indexed && m_index.Init(m_setup) != 0) return -1;
    // Starting without a name is valid, and an indexed save keeps its initialised index.
    if (!saveName || !*saveName) return 0;
    if (!BuildSaveName(m_givenName.data())) {
        m_index.Free();
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    const std::int64_t size = RecordFileSize(m_name.data());
    // Covers both a missing file, reported as -1, and an empty one: there is nothing to continue.
    if (size <= 0) return 0;
    if (!m_setup.indexed) {
        m_haveWritten = static_cast<std::uint64_t>(size);
        return 0;
    }
    if (!m_index.Resume(m_file, m_name.data(), m_haveWritten)) {
        m_index.Free();
        // Resume can fail after it has opened the file, so the handle is closed here.
        if (m_file.IsOpen()) {
            SDK_LOG_INF("[%d]CNetVODSession::VODStart close file!\r\n", m_setup.sessionIndex);
            m_file.Close();
        }
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    return 0;
}

// A header longer than the field is cut to its size, and the rest of the field is zeroed so that
// no bytes of an earlier header remain.
void CRecordSaveFile::SetMediaHeader(std::span<const std::uint8_t> header) {
    CZrtLockGuard hold(&m_lock);
    m_header.fill(0);
    m_headerLen = static_cast<std::uint32_t>(std::min(header.size(), m_header.size()));
    std::copy_n(header.begin(), m_headerLen, m_header.begin());
}

int CRecordSaveFile::Open(const char* name) {
    if (!name) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    CZrtLockGuard hold(&m_lock);
    if (m_file.IsOpen()) {
        SDK_LOG_INF("[%d] CNetVODSession::VODFuncStartWriteFile, close old file open new file %s",
                    m_setup.sessionIndex, name);
        Close();
    }
    if (!BuildSaveName(name)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    // A plain save continues an existing file; a numbered file is counted from its start.
    if (!m_file.OpenWrite(m_name.data(), true, m_setup.indexed, !m_setup.indexed)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_CREATE);
        SDK_LOG_ERR("[%d] CNetVODSession::VODFuncStartWriteFile, open new file %s error, handle[%d]",
                    m_setup.sessionIndex, m_name.data(), -1);
        return -1;
    }
    SDK_LOG_INF("[%d] CNetVODSession::VODFuncStartWriteFile, open new file %s success, handle[%d]",
                m_setup.sessionIndex, m_name.data(), static_cast<int>(m_file.Native()));
    // Counting starts from what the file already holds: zero for an indexed file, which was just
    // truncated, and the old length for a plain one.
    const std::int64_t existing = m_file.Size();
    m_haveWritten = existing > 0 ? static_cast<std::uint64_t>(existing) : 0;
    if (m_headerLen != 0 && m_header[0] != 0) {
        if (!m_file.WriteAll(MediaHeader())) return FailWrite(0, "header");
        m_haveWritten += m_headerLen;
        if (m_setup.indexed) {
            // The placeholder takes up its space straight after the header, before any media. It
            // counts in m_haveWritten, so key-frame offsets are real file positions: a 40-byte
            // header and a 1000-byte placeholder put the first data at 1040.
            const std::span<const std::uint8_t> placeholder = m_index.Placeholder();
            if (!m_file.WriteAll(placeholder)) return FailWrite(0, "metadata block");
            m_haveWritten = m_headerLen + placeholder.size();
        }
    }
    return 0;
}

// Leaves m_haveWritten and m_name as they are, which lets Finish reopen a closed indexed file and
// add its indexes.
int CRecordSaveFile::Close() {
    CZrtLockGuard hold(&m_lock);
    if (!m_file.IsOpen()) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    SDK_LOG_INF(" CNetVODSession::VODFuncStopWriteFile m_nSessionIndex[%d] close file handle[%d]!\r\n",
                m_setup.sessionIndex, static_cast<int>(m_file.Native()));
    m_file.Close();
    return 0;
}

// Common end of failed writes: it sets the flag and the last error and returns -1, so callers can
// return its result directly.
int CRecordSaveFile::FailWrite(std::uint64_t written, const char* what) {
    m_writeFailed = true;
    SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
    SDK_LOG_ERR("[%d] CNetVODSession::InputDataToFile ZRT_WriteFile[%d] length[%d] error[%u] (%s)",
                m_setup.sessionIndex, static_cast<int>(m_file.Native()), static_cast<int>(written),
                static_cast<unsigned>(ZRT_GetSysError()), what);
    return -1;
}

int CRecordSaveFile::WriteData(std::span<const std::uint8_t> data) {
    // Without an open file the data is dropped and the call succeeds. This is the normal case once
    // the converter writes the AVI file itself.
    if (!m_file.IsOpen()) return 0;
    std::uint64_t done = 0;
    const bool whole = m_file.WriteAll(data, &done);
    // Counted even after a failure, so that m_haveWritten still matches what reached the file.
    m_haveWritten += done;
    return whole ? 0 : FailWrite(done, "data");
}

int CRecordSaveFile::Rotate(std::span<const std::uint8_t> data) {
    // Indexed before the write, while m_haveWritten is still the offset at which this piece
    // begins.
    m_index.IndexKeyFrame(data, m_haveWritten);
    // The piece that crosses the limit stays whole in the current file.
    if (WriteData(data) != 0) return -1;
    // A failure here is only logged; the save still moves on to the next file.
    if (!m_index.WriteIndexes(m_file, m_haveWritten))
        SDK_LOG_ERR(
            "[%d] CNetVODSession::InputDataToFile InsertPlayerIdxToFileByChan error m_dwHaveWritten[%d]",
            m_setup.sessionIndex, static_cast<int>(m_haveWritten));
    m_file.Close();
    // Zero also marks that no numbered file is begun, so if the next file cannot be created, the
    // following Write tries again.
    m_haveWritten = 0;
    // The number must rise before Open builds the name, or Open would truncate the file just
    // completed.
    ++m_fileNo;
    if (Open(m_givenName.data()) == 0) return 0;
    m_writeFailed = true;  // what follows has nowhere to go
    return -1;
}

int CRecordSaveFile::Write(std::span<const std::uint8_t> data, SaveKind kind) {
    CZrtLockGuard hold(&m_lock);
    if (kind == SaveKind::kHeader) {
        // An indexed save ignores header pieces because Open has already written the stored
        // header.
        if (m_setup.indexed || !m_file.IsOpen() || data.empty()) return 0;
        std::uint64_t done = 0;
        if (!m_file.WriteAll(data, &done)) return FailWrite(done, "header");
        m_haveWritten += done;
        return 0;
    }
    if (data.empty()) return 0;
    if (!m_setup.indexed) return WriteData(data);
    // The first data of an indexed save opens its file here. After a successful Resume the count
    // is not zero, and writing goes on in the resumed file.
    if (m_haveWritten == 0 && Open(m_givenName.data()) != 0) {
        m_writeFailed = true;
        return -1;
    }
    // Computed in 64 bits, since 4096 MB is already 2^32 bytes. A size of 0 means no limit. With 1
    // MB, 1048576 bytes, a file at 1048000 rotates on a piece of 576 bytes or more, so a completed
    // file ends at or past the limit.
    const std::uint64_t limit = std::uint64_t{m_setup.fileSizeMB} << 20;
    if (limit != 0 && m_haveWritten + data.size() >= limit) return Rotate(data);
    m_index.IndexKeyFrame(data, m_haveWritten);
    return WriteData(data);
}

int CRecordSaveFile::Finish() {
    CZrtLockGuard hold(&m_lock);
    if (!m_setup.indexed || m_haveWritten == 0) return 0;
    // The file may have been closed already. It is reopened without create or truncate, so a file
    // that has vanished is an error and existing data is kept.
    if (!m_file.IsOpen() && !m_file.OpenWrite(m_name.data(), false, false, true)) {
        SDK_LOG_ERR(
            "CNetVODSession::InsertPlayerIdxToFileByChan() m_nSessionIndex[%d] failed! Invalid file "
            "handle\r\n",
            m_setup.sessionIndex);
        return Fail(DUZ_AZU_ERR_FILE_OPEN, -1);
    }
    const int written = m_index.WriteIndexes(m_file, m_haveWritten);
    SDK_LOG_INF("CNetVODSession::InsertPlayerIdxToFileByChan m_nSessionIndex[%d] close file handle[%d]!\r\n",
                m_setup.sessionIndex, static_cast<int>(m_file.Native()));
    m_file.Close();
    return written ? 0 : -1;
}

// Switches a plain save to conversion. The checks come first, so a refused type changes nothing.
// Repeating the call with a converter in place updates the word and target and allows a new
// rewind, but keeps the converter.
int CRecordSaveFile::SetConvertType(std::uint32_t type, std::uint32_t word) {
    if (m_setup.indexed) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (type == kConvertTypeUnavailable) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    // The converter writes the AVI file itself, into the save name.
    if (type != kConvertTypeAvi || !m_givenName[0]) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    // The creation lock is taken before the session's own lock; other code that needs both must
    // keep this order.
    CZrtLockGuard creating(&ConvertCreationLock());
    CZrtLockGuard hold(&m_lock);
    m_convertWord = word;
    m_convertTarget = REMUXER_CONTAINER_AVI;
    m_convertRewound = false;
    if (m_convert) return 0;
    if (!CStreamConvert::LoadConvertLib()) {
        SDK_LOG_ERR("[%d] load convert lib failed[syserr: %d]", m_setup.sessionIndex,
                    static_cast<int>(ZRT_GetSysError()));
        SdkSetLastError(DUZ_AZU_ERR_TRANSFORM_LIBRARY_LOAD);
        m_convertTarget = 0;
        return -1;
    }
    try {
        m_convert = std::make_unique<CStreamConvert>();
    } catch (const std::bad_alloc&) {
        // Balances the successful LoadConvertLib above, because DeleteStreamConvert unloads only
        // when a converter exists.
        CStreamConvert::UnloadConvertLib();
        SDK_LOG_ERR("[%d] preview create stream convert failed[syserr: %d]", m_setup.sessionIndex,
                    static_cast<int>(ZRT_GetSysError()));
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        m_convertTarget = 0;
        return -1;
    }
    // Set before CreateConvertHeader, so that output has somewhere to go from the start.
    m_convert->SetDataCallBack(&CRecordSaveFile::OnConverterOutput, this);
    // Without a media header the converter cannot be given its head yet; CreateConvertHeader has
    // to be called once the header is stored.
    if (m_headerLen == 0) return 0;
    if (CreateConvertHeader() == 0) return 0;
    // Released before the converter is stopped, since its output callback needs this lock to
    // finish.
    hold.Release();
    DeleteStreamConvert();
    return -1;
}

int CRecordSaveFile::CreateConvertHeader() {
    CZrtLockGuard hold(&m_lock);
    if (!m_convert) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    m_convert->m_ownerWord = m_convertWord;
    if (m_file.IsOpen() && m_convertTarget == REMUXER_CONTAINER_AVI) m_file.Close();
    // The last error is cleared so that the test after CreateHead can tell whether it left its own
    // code; if not, DUZ_AZU_ERR_RESOURCES is set.
    SdkSetLastError(DUZ_AZU_NOERROR);
    if (m_convert->CreateHead(m_givenName.data(), m_header.data(), m_convertTarget, 0) == 0) return 0;
    if (SdkGetLastError() == DUZ_AZU_NOERROR) SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
    return -1;
}

int CRecordSaveFile::Convert(std::span<const std::uint8_t> data) {
    CZrtLockGuard hold(&m_lock);
    if (!m_convert) return 0;
    // Done once for each SetConvertType: converted output begins at the start of the file, and
    // later calls must not move the position back again.
    if (!m_convertRewound && m_file.IsOpen()) {
        m_file.SeekTo(0);
        m_convertRewound = true;
    }
    CStreamConvert* convert = m_convert.get();
    // The converter may deliver on its own thread, which takes the lock to write.
    hold.Release();
    return convert->Convert(data.data(), static_cast<std::uint32_t>(data.size())) == 0 ? 0 : -1;
}

// The converter is moved out under the lock, so a second call finds none and returns. Stopping it
// happens outside the lock, where a callback still under way can enter Write and complete.
void CRecordSaveFile::DeleteStreamConvert() {
    std::unique_ptr<CStreamConvert> convert;
    {
        CZrtLockGuard hold(&m_lock);
        convert = std::move(m_convert);
        m_convertTarget = 0;
    }
    if (!convert) return;
    SDK_LOG_INF("[%d] DeleteStreamConvert", m_setup.sessionIndex);
    convert->Stop();
    // The converter must be destroyed before the library behind it is unloaded.
    convert.reset();
    CStreamConvert::UnloadConvertLib();
}

void ZENT_CALL CRecordSaveFile::OnConverterOutput(const RemuxerOutputRecord* record, void* user) {
    auto* self = static_cast<CRecordSaveFile*>(user);
    if (!record || !self || !record->pData) return;
    const std::span<const std::uint8_t> data(record->pData, record->nLength);
    // The length test guards the four bytes that are logged, and the line appears only until a
    // header is stored.
    if (self->m_headerLen == 0 && data.size() >= 4)
        SDK_LOG_DBG("[%d] RemuxerDataCallBack type %d len %d [%x%x%x%x]", self->m_setup.sessionIndex,
                    static_cast<int>(record->nType), static_cast<int>(record->nLength), data[0], data[1],
                    data[2], data[3]);
    if (record->nType == REMUXER_OUTPUT_HEADER) {
        {
            CZrtLockGuard hold(&self->m_lock);
            self->SetMediaHeader(data);
            // The header belongs at the start of the file, so the position goes back before Write
            // puts it there.
            if (self->m_file.IsOpen()) self->m_file.SeekTo(0);
        }
        // The owner gets the stored header, already cut to the field size, with type 1; media data
        // goes out with type 2. The lock of the block above is released by then.
        if (self->m_owner) self->m_owner->OnConvertedData(1, self->MediaHeader());
        self->Write(self->MediaHeader(), SaveKind::kHeader);
        return;
    }
    // The result is not looked at, so the owner still receives the data when the file write fails.
    self->Write(data, SaveKind::kData);
    if (self->m_owner) self->m_owner->OnConvertedData(2, data);
}
