#include "SearchFile.h"

#include "SearchRecords.h"

#include <ConvertAddress.h>
#include <ConvertDirection.h>
#include <SdkLog.h>
#include <VcaEvent.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtTime.h>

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
// File type 7 without a card number is searched as type 9.
constexpr std::uint32_t kFileTypeCardAlarm = 7;
constexpr std::uint32_t kFileTypeCardAll = 9;
constexpr std::uint8_t kNoLockInfo = 0xFF;

using L = FileConditionLayout;

// -- requests --------------------------------------------------------------------------------

void PutHostTime(std::uint8_t* p, std::span<const std::uint8_t> c, std::size_t at) {
    PutTimeWords(p, HostTime(c, at));
}

void BuildOldFile(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    zrt::StoreU32Be(&r[0], HostWord(c, L::kChannel));
    zrt::StoreU32Be(&r[4], HostWord(c, L::kFileType));
    zrt::StoreU32Be(&r[8], HostWord(c, L::kCardFlag));
    std::memcpy(&r[12], &c[L::kCard], L::kCardSize);
    PutHostTime(&r[32], c, L::kStart);
    PutHostTime(&r[56], c, L::kStop);
}

void BuildFileV30(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    zrt::StoreU32Be(&r[0], HostWord(c, L::kChannel));
    zrt::StoreU32Be(&r[4], HostWord(c, L::kFileType));
    zrt::StoreU32Be(&r[8], HostWord(c, L::kLocked));
    zrt::StoreU32Be(&r[12], HostWord(c, L::kCardFlag));
    std::memcpy(&r[16], &c[L::kCard], L::kCardSize);
    PutHostTime(&r[36], c, L::kStart);
    PutHostTime(&r[60], c, L::kStop);
    r[84] = c[L::kExtra1];
    r[116] = c[L::kExtra2];
}

void BuildAsStored(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    std::copy_n(c.begin(), std::min(c.size(), r.size()), r.begin());
}

// The IPv4 address goes as a host-order number, as these devices expect it.
void BuildDirectory(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    DUZ_AZU_IPADDR address{};
    std::memcpy(address.sIpV4, &c[0], sizeof address.sIpV4 - 1);
    std::memcpy(address.sIpV6, &c[16], sizeof address.sIpV6 - 1);
    ConvertIpAddrStruct(&r[0], &address, kToDevice, 1);
    std::uint16_t port = 0;
    std::memcpy(&port, &c[144], 2);
    zrt::StoreU16Be(&r[24], port);
}

void BuildPicture(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    zrt::StoreU32Be(&r[0], kPictureConditionSize);
    zrt::StoreU32Be(&r[4], HostWord(c, 4));
    r[8] = c[8];
    r[9] = c[9];
    std::memcpy(&r[12], &c[12], 40);
    PutHostTime(&r[52], c, 52);
    PutHostTime(&r[76], c, 76);
}

void BuildLabel(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    zrt::StoreU32Be(&r[0], kLabelConditionSize);
    zrt::StoreU32Be(&r[4], HostWord(c, 4));
    PutHostTime(&r[8], c, 8);
    PutHostTime(&r[32], c, 32);
    std::memcpy(&r[56], &c[56], 40);
}

// The 64 x 96 grid becomes 64 rows of 12 bytes, one bit a cell, least significant first.
void BuildSmart(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    std::memcpy(&r[0], &c[0], 4);
    PutHostTime(&r[4], c, 4);
    PutHostTime(&r[28], c, 28);
    constexpr std::size_t kGrid = 52, kRows = 64, kColumns = 96;
    for (std::size_t row = 0; row < kRows; ++row)
        for (std::size_t col = 0; col < kColumns; ++col)
            if (c[kGrid + row * kColumns + col])
                r[kGrid + row * 12 + col / 8] |= static_cast<std::uint8_t>(1u << (col % 8));
    r[820] = c[6196];
}

// -- event request ---------------------------------------------------------------------------

constexpr std::size_t kEventSelection = 184;
constexpr std::size_t kEventMask = 80;
constexpr std::uint8_t kDevInfoByteEventList = 92;
constexpr std::uint8_t kEventListCapable = 0x04;

std::uint16_t HostU16(std::span<const std::uint8_t> c, std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, &c[at], 2);
    return v;
}

void MaskFromCells(std::span<const std::uint8_t> c, std::span<std::uint8_t> r, std::size_t cells) {
    for (std::size_t i = 0; i < cells; ++i)
        if (c[kEventSelection + i]) r[kEventMask + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
}

template <typename Load>
void MaskFromValues(std::span<std::uint8_t> r, std::size_t values, std::uint32_t limit, Load load) {
    for (std::size_t i = 0; i < values; ++i) {
        const std::uint32_t v = load(i);
        if (v >= 1 && v <= limit)
            r[kEventMask + (v - 1) / 8] |= static_cast<std::uint8_t>(1u << ((v - 1) % 8));
    }
}

// Types 0 and 1: a cell mask, or the listed channels as a mask or as they stand.
void EventChannels(std::span<const std::uint8_t> c, std::span<std::uint8_t> r, std::size_t cells, bool list,
                   bool listCapable) {
    if (!list) return MaskFromCells(c, r, cells);
    if (!listCapable) {
        r[15] = 0;
        MaskFromValues(r, cells, static_cast<std::uint32_t>(cells),
                       [&](std::size_t i) { return HostU16(c, kEventSelection + 2 * i); });
        return;
    }
    for (std::size_t i = 0; i < cells; ++i)
        zrt::StoreU16Be(&r[kEventMask + 2 * i], HostU16(c, kEventSelection + 2 * i));
}

void BuildEventWith(std::span<const std::uint8_t> c, std::span<std::uint8_t> r, bool listCapable) {
    const std::uint16_t major = HostU16(c, 0);
    zrt::StoreU16Be(&r[0], major);
    zrt::StoreU16Be(&r[2], HostU16(c, 2));
    DUZ_AZU_TIME start = HostTime(c, 4);
    DUZ_AZU_TIME stop = HostTime(c, 28);
    ConvertSearchTime(&r[4], &start, kToDevice);
    ConvertSearchTime(&r[8], &stop, kToDevice);
    zrt::StoreU16Be(&r[12], static_cast<std::uint16_t>(LocalTimeZoneBias()));
    r[14] = c[52];
    r[15] = c[53];
    const bool list = c[53] != 0;
    switch (major) {
    case 0:
        EventChannels(c, r, 64, list, listCapable);
        break;
    case 1:
        EventChannels(c, r, 128, list, listCapable);
        break;
    case 2:
        MaskFromCells(c, r, 64);
        r[88] = c[248];
        break;
    case 4:
        if (!list) {
            MaskFromCells(c, r, 256);
        } else if (!listCapable) {
            r[15] = 0;
            if (c[436] == 1)
                std::fill_n(&r[kEventMask], 32, std::uint8_t{0xFF});
            else
                MaskFromValues(r, 63, 256,
                               [&](std::size_t i) { return HostWord(c, kEventSelection + 4 * i); });
        } else {
            r[332] = c[436];
            for (std::size_t i = 0; i < 63; ++i)
                zrt::StoreU32Be(&r[kEventMask + 4 * i], HostWord(c, kEventSelection + 4 * i));
        }
        break;
    case 16:
        MaskFromCells(c, r, 64);
        r[88] = c[248];
        zrt::StoreU32Be(&r[92], HostWord(c, 252));
        r[96] = c[256];
        std::memcpy(&r[104], &c[264], 32);
        break;
    case 17:
        if (!list) break;
        std::fill_n(&r[kEventMask], 128, std::uint8_t{0xFF});
        for (std::size_t i = 0; i < 128 && c[kEventSelection + i] != 0xFF; ++i)
            r[kEventMask + i] = c[kEventSelection + i];
        break;
    default:
        break;
    }
}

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

void BuildEventPlain(std::span<const std::uint8_t> c, std::span<std::uint8_t> r) {
    BuildEventWith(c, r, false);
}

// clang-format off
const FileCommandRow kFileCommands[] = {
    // command          condition                    exact  request              device  stored  capacity          fetch
    {kCmdFindFile,        kFileConditionSize,      false, 80,                  44,     188,    kFileCapacity,    152, BuildOldFile,   DecodeOldFile},
    {kCmdFindFileV30,     kFileConditionSize,      false, 148,                 80,     188,    kFileCapacity,    188, BuildFileV30,   DecodeFileV30},
    {kCmdFindFileByText,  kTextConditionSize,      false, kTextConditionSize,  80,     188,    kFileCapacity,    188, BuildAsStored,  DecodeFileV30},
    {kCmdSmartFileSearch, kSmartConditionSize,     false, kSmartConditionSize, 76,     188,    kFileCapacity,    188, BuildAsStored,  DecodeSmartFile},
    {kCmdInquestFindFile, kFileConditionSize,      false, 80,                  40,     188,    kInquestCapacity, 40,  BuildOldFile,   DecodeInquest},
    {kCmdFindEvent,       kEventConditionSize,     true,  336,                 256,    456,    kFileCapacity,    456, BuildEventPlain, DecodeEvent},
    {kCmdSmartSearch,     kSmartConditionSize,     true,  832,                 112,    64,     kFileCapacity,    64,  BuildSmart,     DecodeSmart},
    {kCmdFindDirectory,   kDirectoryConditionSize, true,  36,                  148,    148,    kFileCapacity,    148, BuildDirectory, DecodeDirectory},
    {kCmdFindPicture,     kPictureConditionSize,   false, kPictureConditionSize, 144,  164,    kFileCapacity,    164, BuildPicture,   DecodePicture},
    {kCmdFindLabel,       kLabelConditionSize,     false, kLabelConditionSize, 148,    168,    kFileCapacity,    168, BuildLabel,     DecodeLabel},
    {kCmdFindArchive,     kArchiveConditionSize,   true,  kArchiveConditionSize, 0,    288,    kArchiveCapacity, 292, BuildAsStored,  DecodeArchive},
};
// clang-format on

}  // namespace

const FileCommandRow* FindFileCommand(std::uint32_t command) {
    for (const auto& row : kFileCommands)
        if (row.command == command) return &row;
    return nullptr;
}

std::int16_t LocalTimeZoneBias() {
    ZRT_TIME_FIELDS_T fields{};
    if (ZRT_TimeToFieldsLocal(ZRT_TimeNow(), &fields) != 0) return 0;
    return static_cast<std::int16_t>(-fields.tm_gmtoff / 60);
}

int CSearchFile::Start(const SearchStart& start) {
    m_userId = start.userId;
    m_index = start.index;
    m_command = start.command;
    m_row = FindFileCommand(start.command);
    if (!m_row) {
        SdkSetLastError(DUZ_AZU_ERR_VERSION);
        return -1;
    }
    if (!start.condition || (m_row->exactSize && start.conditionSize != m_row->conditionSize)) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    m_condition.assign(m_row->conditionSize, 0);
    std::copy_n(start.condition, std::min(start.conditionSize, m_row->conditionSize), m_condition.begin());
    if (m_command == kCmdFindFile || m_command == kCmdFindFileV30) {
        const std::span<const std::uint8_t> c(m_condition);
        if (HostWord(c, L::kFileType) == kFileTypeCardAlarm && HostWord(c, L::kCardFlag) == 0) {
            const std::uint32_t type = kFileTypeCardAll;
            std::memcpy(&m_condition[L::kFileType], &type, 4);
        }
    }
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

std::vector<std::uint8_t> CSearchFile::BuildRequest() {
    std::vector<std::uint8_t> request(m_row->requestSize, 0);
    if (m_command == kCmdFindEvent) {
        const bool capable =
            (GetUserCtrl()->GetDevInfoByte(m_userId, static_cast<DevInfoByte>(kDevInfoByteEventList)) &
             kEventListCapable) != 0;
        BuildEventWith(m_condition, request, capable);
    } else {
        m_row->build(m_condition, request);
    }
    return request;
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
