// File searches (search kind 0): record files in their several forms, smart search, inquest
// files, IP-SAN directories, pictures, record labels and archive-device files. One table row per
// device command gives the condition it takes, the request, the record sizes on both sides, how
// many records the store keeps, the builder and the decoder.
#pragma once

#include "SearchSession.h"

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

// Condition sizes the exports give.
constexpr std::uint32_t kFileConditionSize = 148;
constexpr std::uint32_t kTextConditionSize = 1120;
constexpr std::uint32_t kSmartConditionSize = 6208;
constexpr std::uint32_t kEventConditionSize = 484;
constexpr std::uint32_t kDirectoryConditionSize = 156;
constexpr std::uint32_t kArchiveConditionSize = 264;
constexpr std::uint32_t kPictureConditionSize = 140;
constexpr std::uint32_t kLabelConditionSize = 136;

// Offsets of the file condition (host order).
struct FileConditionLayout {
    static constexpr std::size_t kChannel = 0, kFileType = 4, kLocked = 8, kCardFlag = 12, kCard = 16,
                                 kCardSize = 20, kStart = 36, kStop = 60, kExtra1 = 84, kExtra2 = 118;
};

class CSearchFile;

struct FileCommandRow {
    std::uint32_t command;
    std::uint32_t conditionSize;  // the condition area
    bool exactSize;               // the condition must have exactly that size
    std::uint32_t requestSize;
    std::uint32_t deviceRecord;  // 0: one record per frame, the whole payload
    std::uint32_t stored;
    std::uint32_t capacity;
    std::uint32_t fetch;
    void (*build)(std::span<const std::uint8_t> condition, std::span<std::uint8_t> request);
    void (*decode)(const std::uint8_t* device, std::uint8_t* stored);
};

// The row of a command; null when no file search uses it.
const FileCommandRow* FindFileCommand(std::uint32_t command);

// The local time-zone bias in minutes (universal time = local time + bias), as the event
// request carries it.
std::int16_t LocalTimeZoneBias();

class CSearchFile : public CSearchSession {
public:
    int Start(const SearchStart& start) override;
    int Init() override;

protected:
    std::vector<std::uint8_t> BuildRequest() override;
    bool ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) override;
    bool CopyPending(std::uint8_t* record, std::uint32_t size) override;
    bool HasPending() const override { return m_store.Pending(); }
    void FreeStore() override { m_store.Free(); }
    LinkKind CounterKind() const override { return LinkKind::kFileSearch; }

private:
    const FileCommandRow* m_row = nullptr;
    std::vector<std::uint8_t> m_condition;
    CRecordStore m_store;
};
