// File searches (search kind 0): record files in their several forms, smart search, inquest
// files, IP-SAN directories, pictures, record labels and archive-device files. One table row per
// device command gives the record sizes on both sides, how many records the store keeps and the
// field map of its result record; the requests are built when the search starts (SearchStarts.h).
#pragma once

#include "SearchSession.h"

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <cstdint>
#include <span>
#include <vector>

// Device commands of the file searches.
constexpr std::uint32_t kCmdFindFile = 0x30100;
constexpr std::uint32_t kCmdFindFileV30 = 0x111040;
constexpr std::uint32_t kCmdFindFileByText = 0x121029;
constexpr std::uint32_t kCmdSmartFileSearch = 0x90410;
constexpr std::uint32_t kCmdInquestFindFile = 0x30d06;
constexpr std::uint32_t kCmdFindEvent = 0x90413;
constexpr std::uint32_t kCmdSmartSearch = 0x1110c1;
constexpr std::uint32_t kCmdFindDirectory = 0x1110f0;
constexpr std::uint32_t kCmdFindPicture = 0x111148;
constexpr std::uint32_t kCmdFindLabel = 0x111158;
constexpr std::uint32_t kCmdFindArchive = 0x12101e;

class CSearchFile;

struct FileCommandRow {
    std::uint32_t command;
    std::uint32_t deviceRecord;  // 0: one record per frame, the whole payload
    std::uint32_t stored;
    std::uint32_t capacity;
    std::uint32_t fetch;
    void (*decode)(std::span<const std::uint8_t> device, std::uint8_t* stored);
};

namespace search {
constexpr std::uint32_t kArchiveRecord = 288;
constexpr std::uint32_t kArchiveRawBytes = 256;
constexpr std::uint32_t kArchiveWords = 8;
// An archive-device record as it is fetched: the device's first 256 bytes as they stand, four
// zero bytes, then its eight words in host order.
struct ArchiveRecord {
    std::uint8_t raw[kArchiveRawBytes];
    std::uint8_t gap[4];
    std::uint32_t words[kArchiveWords];
};
static_assert(sizeof(ArchiveRecord) == kArchiveRecord + 4);

// The result records of the file searches, device to host. A stored record is the host record
// the fetch copies from.
extern const FieldMapping<DUZ_AZU_FIND_DATA_V30> kOldFileResult;
extern const FieldMapping<DUZ_AZU_FIND_DATA_V30> kFileResultV30;
extern const FieldMapping<DUZ_AZU_FIND_DATA_V30> kSmartFileResult;
extern const FieldMapping<DUZ_AZU_INQUEST_FILEINFO> kInquestResult;
extern const FieldMapping<DUZ_AZU_SEARCH_EVENT_RET> kEventResult;
extern const FieldMapping<DUZ_AZU_SMART_SEARCH_RET> kSmartResult;
extern const FieldMapping<DUZ_AZU_IPSAN_SEARCH_RET> kDirectoryResult;
extern const FieldMapping<DUZ_AZU_FINDLABEL_DATA> kLabelResult;
extern const FieldMapping<ArchiveRecord> kArchiveResult;
}  // namespace search

// The row of a command; null when no file search uses it.
const FileCommandRow* FindFileCommand(std::uint32_t command);

class CSearchFile : public CSearchSession {
public:
    int Start(const SearchStart& start) override;
    int Init() override;

protected:
    bool ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) override;
    bool CopyPending(std::uint8_t* record, std::uint32_t size) override;
    bool HasPending() const override { return m_store.Pending(); }
    void FreeStore() override { m_store.Free(); }
    LinkKind CounterKind() const override { return LinkKind::kFileSearch; }

private:
    const FileCommandRow* m_row = nullptr;
    CRecordStore m_store;
};
