#include "SearchFile.h"

#include "SearchRecords.h"

#include <ConvertDirection.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <VcaEvent.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>

using namespace search;

namespace {

constexpr std::uint32_t kFileCapacity = 4000;
constexpr std::uint32_t kInquestCapacity = 40;
// The archive search keeps as many records as the file searches.
constexpr std::uint32_t kArchiveCapacity = 4000;
constexpr std::uint32_t kArchiveRecord = 288;
constexpr std::uint32_t kArchiveRawBytes = 256;
constexpr std::uint32_t kArchiveWords = 8;
constexpr std::uint8_t kNoLockInfo = 0xFF;

// -- records ---------------------------------------------------------------------------------

DUZ_AZU_FIND_DATA_V30 FileBase(const std::uint8_t* d, std::size_t nameSize, std::size_t timesAt) {
    DUZ_AZU_FIND_DATA_V30 f{};
    CopyText(f.sFileName, d, nameSize);
    f.struStartTime = DeviceTime(d + timesAt);
    f.struStopTime = DeviceTime(d + timesAt + 4);
    f.dwFileSize = zrt::LoadU32Be(d + timesAt + 8);
    return f;
}

void DecodeOldFile(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_FIND_DATA_V30 f = FileBase(d, 32, 32);
    f.byLocked = kNoLockInfo;
    StoreRecord(s, f);
}

void DecodeFileV30(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_FIND_DATA_V30 f = FileBase(d, 32, 32);
    CopyText(f.sCardNum, d + 44, 32);
    f.byLocked = d[76];
    f.byFileNumber = d[77];
    f.byDevice1 = d[78];
    f.byDevice2 = d[79];
    StoreRecord(s, f);
}

void DecodeSmartFile(const std::uint8_t* d, std::uint8_t* s) {
    StoreRecord(s, FileBase(d, 64, 64));
}

void DecodeInquest(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_FIND_DATA_V30 f{};
    CopyText(f.sFileName, d, 36);
    f.dwFileSize = zrt::LoadU32Be(d + 36);
    StoreRecord(s, f);
}

void DecodeSmart(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_SMART_SEARCH_RET r{};
    r.struStartTime = TimeWords(d);
    r.struStopTime = TimeWords(d + 24);
    StoreRecord(s, r);
}

void DecodeDirectory(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_IPSAN_SEARCH_RET r{};
    std::memcpy(r.byDirectory, d, sizeof r.byDirectory);
    StoreRecord(s, r);
}

void DecodePicture(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_FIND_PICTURE p{};
    std::uint8_t wire[kRecordLabelWireSize];
    std::memcpy(wire, d, sizeof wire);
    ConvertRecordLabel(wire, &p, kToHost);
    StoreRecord(s, p);
}

void DecodeLabel(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_FINDLABEL_DATA l{};
    std::memcpy(l.sLabelName, d, sizeof l.sLabelName);
    l.struTimeLabel = DeviceTime(d + 40);
    std::memcpy(l.sLabelIdentify, d + 44, sizeof l.sLabelIdentify);
    StoreRecord(s, l);
}

void DecodeArchive(const std::uint8_t* d, std::uint8_t* s) {
    std::memcpy(s, d, kArchiveRawBytes);
    for (std::uint32_t i = 0; i < kArchiveWords; ++i) {
        const std::uint32_t v = zrt::LoadU32Be(d + kArchiveRawBytes + 4 * i);
        std::memcpy(s + kArchiveRawBytes + 4 * i, &v, 4);
    }
}

void PutHostWord(std::uint8_t* s, std::size_t at, std::uint32_t v) {
    std::memcpy(s + at, &v, 4);
}

void DecodeEvent(const std::uint8_t* d, std::uint8_t* s) {
    DUZ_AZU_SEARCH_EVENT_RET e{};
    e.wMajorType = zrt::LoadU16Be(d);
    e.wMinorType = zrt::LoadU16Be(d + 2);
    e.struStartTime = DeviceTime(d + 4);
    e.struEndTime = DeviceTime(d + 8);
    for (std::size_t i = 0; i < sizeof e.byChan; ++i) e.byChan[i] = (d[12 + i / 8] >> (i % 8)) & 1;
    std::memcpy(e.byDeviceBytes, d + 12, sizeof e.byDeviceBytes);
    std::uint8_t* x = e.byTypeResult;  // record byte 152 on
    auto word = [&](std::size_t at, std::size_t from) { PutHostWord(x, at - 152, zrt::LoadU32Be(d + from)); };
    switch (e.wMajorType) {
    case 0:
    case 4:
        word(152, 56);
        break;
    case 1:
        word(152, 56);
        std::memcpy(x + 392 - 152, d + 192, 16);
        word(408, 208);
        word(412, 212);
        word(416, 216);
        std::memcpy(x + 422 - 152, d + 222, 34);
        break;
    case 2: {
        word(152, 56);
        x[156 - 152] = d[60];
        std::memcpy(x + 160 - 152, d + 64, 32);
        DUZ_AZU_VCA_EVENT_UNION u{};
        std::uint8_t wire[kVcaEventWireSize];
        std::memcpy(wire, d + 96, sizeof wire);
        ConvertVcaEventByFlag(wire, &u, kToHost, e.wMinorType);
        std::memcpy(x + 192 - 152, &u, sizeof u);
        break;
    }
    case 16:
        word(152, 56);
        word(156, 60);
        word(160, 64);
        break;
    case 17:
        x[0] = d[56];
        break;
    default:
        break;
    }
    StoreRecord(s, e);
}

// clang-format off
const FileCommandRow kFileCommands[] = {
    // command          device  stored  capacity          fetch
    {kCmdFindFile,        44,     188,    kFileCapacity,    152, DecodeOldFile},
    {kCmdFindFileV30,     80,     188,    kFileCapacity,    188, DecodeFileV30},
    {kCmdFindFileByText,  80,     188,    kFileCapacity,    188, DecodeFileV30},
    {kCmdSmartFileSearch, 76,     188,    kFileCapacity,    188, DecodeSmartFile},
    {kCmdInquestFindFile, 40,     188,    kInquestCapacity, 40,  DecodeInquest},
    {kCmdFindEvent,       256,    456,    kFileCapacity,    456, DecodeEvent},
    {kCmdSmartSearch,     112,    64,     kFileCapacity,    64,  DecodeSmart},
    {kCmdFindDirectory,   148,    148,    kFileCapacity,    148, DecodeDirectory},
    {kCmdFindPicture,     144,    164,    kFileCapacity,    164, DecodePicture},
    {kCmdFindLabel,       148,    168,    kFileCapacity,    168, DecodeLabel},
    {kCmdFindArchive,     0,      288,    kArchiveCapacity, 292, DecodeArchive},
};
// clang-format on

}  // namespace

const FileCommandRow* FindFileCommand(std::uint32_t command) {
    for (const auto& row : kFileCommands)
        if (row.command == command) return &row;
    return nullptr;
}

int CSearchFile::Start(const SearchStart& start) {
    Begin(start);
    m_row = FindFileCommand(start.command);
    if (!m_row) return Fail(DUZ_AZU_ERR_VERSION, -1);
    return 0;
}

int CSearchFile::Init() {
    CSearchSession::Init();
    if (!m_store.Allocate(m_row->capacity, m_row->stored)) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    return 0;
}

bool CSearchFile::ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) {
    if (m_row->deviceRecord == 0) {
        // One record per frame, whatever the count says.
        if (payload.size() < kArchiveRecord) return false;
        if (std::uint8_t* slot = m_store.NextWrite()) {
            m_row->decode(payload.data(), slot);
            m_store.Publish();
        }
        return true;
    }
    const std::uint64_t need = std::uint64_t{count} * m_row->deviceRecord;
    const std::uint32_t whole = static_cast<std::uint32_t>(payload.size() / m_row->deviceRecord);
    const std::uint32_t take = std::min(count, whole);
    for (std::uint32_t i = 0; i < take; ++i) {
        std::uint8_t* slot = m_store.NextWrite();
        if (!slot) break;  // past the capacity: what fitted is kept
        m_row->decode(payload.data() + std::size_t{i} * m_row->deviceRecord, slot);
        m_store.Publish();
    }
    return need <= payload.size();
}

bool CSearchFile::CopyPending(std::uint8_t* record, std::uint32_t size) {
    const std::uint8_t* stored = m_store.NextRead();
    std::uint8_t out[kArchiveRecord + 4] = {};
    const std::uint8_t* from = stored;
    if (m_command == kCmdInquestFindFile) {
        std::memcpy(out, stored, 36);
        std::memcpy(out + 36, stored + offsetof(DUZ_AZU_FIND_DATA_V30, dwFileSize), 4);
        from = out;
    } else if (m_command == kCmdFindArchive) {
        std::memcpy(out, stored, kArchiveRawBytes);
        std::memcpy(out + kArchiveRawBytes + 4, stored + kArchiveRawBytes, 4 * kArchiveWords);
        from = out;
    }
    std::memcpy(record, from, std::min(size, m_row->fetch));
    m_store.Advance();
    return true;
}
