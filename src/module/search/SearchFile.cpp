#include "SearchFile.h"

#include "SearchRecords.h"

#include <ConvertRecord.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <TimeFields.h>
#include <TimeWords.h>
#include <VcaEvent.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>
#include <span>

using namespace search;

namespace {

constexpr std::uint32_t kFileCapacity = 4000;
constexpr std::uint32_t kInquestCapacity = 40;
// The archive search keeps as many records as the file searches.
constexpr std::uint32_t kArchiveCapacity = 4000;
constexpr std::uint8_t kNoLockInfo = 0xFF;

// -- records ---------------------------------------------------------------------------------

void MapFileTimes(FieldMap& wire, DUZ_AZU_FIND_DATA_V30& host, std::uint32_t at) {
    SecondsField(wire, at, host.struStartTime);
    SecondsField(wire, at + 4, host.struStopTime);
    wire.Number(at + 8, host.dwFileSize);
}

// The old form carries no lock state; the record says so.
void MapOldFile(FieldMap& wire, DUZ_AZU_FIND_DATA_V30& host) {
    wire.Text(0, 32, host.sFileName);
    MapFileTimes(wire, host, 32);
    wire.ConstantOnHost(host.byLocked, kNoLockInfo);
}

void MapFileV30(FieldMap& wire, DUZ_AZU_FIND_DATA_V30& host) {
    wire.Text(0, 32, host.sFileName);
    MapFileTimes(wire, host, 32);
    wire.Text(44, 32, host.sCardNum);
    wire.Number(76, host.byLocked);
    wire.Number(77, host.byFileNumber);
    wire.Number(78, host.byDevice1);
    wire.Number(79, host.byDevice2);
}

void MapSmartFile(FieldMap& wire, DUZ_AZU_FIND_DATA_V30& host) {
    wire.Text(0, 64, host.sFileName);
    MapFileTimes(wire, host, 64);
}

void MapInquestFile(FieldMap& wire, DUZ_AZU_INQUEST_FILEINFO& host) {
    wire.Text(0, 36, host.sFileName);
    wire.Number(36, host.dwFileSize);
}

void MapSmartResult(FieldMap& wire, DUZ_AZU_SMART_SEARCH_RET& host) {
    wire.Record(0, host.struStartTime, MapTimeWords);
    wire.Record(kTimeWordsSize, host.struStopTime, MapTimeWords);
}

void MapDirectory(FieldMap& wire, DUZ_AZU_IPSAN_SEARCH_RET& host) {
    wire.Bytes(0, host.byDirectory);
}

void MapLabel(FieldMap& wire, DUZ_AZU_FINDLABEL_DATA& host) {
    wire.Bytes(0, host.sLabelName);
    SecondsField(wire, 40, host.struTimeLabel);
    wire.Bytes(44, host.sLabelIdentify);
}

void MapArchive(FieldMap& wire, ArchiveRecord& host) {
    wire.Bytes(0, host.raw);
    wire.Numbers(kArchiveRawBytes, host.words);
}

// -- the event record --------------------------------------------------------------------------

// The part of an event that depends on its major type lies in byTypeResult, which starts at
// record byte 152; the places below are counted from there.
constexpr std::size_t kEventTypePart = 152;
constexpr std::size_t At(std::size_t recordByte) {
    return recordByte - kEventTypePart;
}

// Types 0 and 4 carry one word.
void MapEventWord(FieldMap& wire, DUZ_AZU_SEARCH_EVENT_RET& host) {
    wire.NumberInBytes<std::uint32_t>(56, host.byTypeResult, At(152));
}

void MapEventType1(FieldMap& wire, DUZ_AZU_SEARCH_EVENT_RET& host) {
    wire.NumberInBytes<std::uint32_t>(56, host.byTypeResult, At(152));
    wire.BytesInBytes(192, host.byTypeResult, At(392), 16);
    wire.NumberInBytes<std::uint32_t>(208, host.byTypeResult, At(408));
    wire.NumberInBytes<std::uint32_t>(212, host.byTypeResult, At(412));
    wire.NumberInBytes<std::uint32_t>(216, host.byTypeResult, At(416));
    wire.BytesInBytes(222, host.byTypeResult, At(422), 34);
}

constexpr std::size_t kVcaEventHostSize = sizeof(DUZ_AZU_VCA_EVENT_UNION);
using VcaEventBytes = std::uint8_t[kVcaEventHostSize];

// Type 2: an analysis event, whose parameters the minor type names as an event flag.
void MapEventType2(FieldMap& wire, DUZ_AZU_SEARCH_EVENT_RET& host) {
    wire.NumberInBytes<std::uint32_t>(56, host.byTypeResult, At(152));
    wire.BytesInBytes(60, host.byTypeResult, At(156), 1);
    wire.BytesInBytes(64, host.byTypeResult, At(160), 32);
    static_assert(At(192) + kVcaEventHostSize <= sizeof host.byTypeResult);
    auto& parameters = *reinterpret_cast<VcaEventBytes*>(host.byTypeResult + At(192));  // NOLINT
    const std::uint32_t flag = host.wMinorType;
    // A minor type names at most one member, and the walker cannot choose it: not round-trip.
    wire.NotRoundTrip([&] {
        wire.TwoWay(
            96, kVcaEventWireSize, parameters,
            [flag](std::span<std::uint8_t> net, const VcaEventBytes& bytes) {
                DUZ_AZU_VCA_EVENT_UNION event;
                std::memcpy(&event, bytes, sizeof event);
                VcaEventToDevice(net.data(), event, VcaEventBy::Flag, flag);
                return true;
            },
            [flag](std::span<const std::uint8_t> net, VcaEventBytes& bytes) {
                DUZ_AZU_VCA_EVENT_UNION event;
                std::memcpy(&event, bytes, sizeof event);
                VcaEventFromDevice(net.data(), event, VcaEventBy::Flag, flag);
                std::memcpy(bytes, &event, sizeof event);
                return true;
            });
    });
}

void MapEventType16(FieldMap& wire, DUZ_AZU_SEARCH_EVENT_RET& host) {
    wire.NumberInBytes<std::uint32_t>(56, host.byTypeResult, At(152));
    wire.NumberInBytes<std::uint32_t>(60, host.byTypeResult, At(156));
    wire.NumberInBytes<std::uint32_t>(64, host.byTypeResult, At(160));
}

void MapEventType17(FieldMap& wire, DUZ_AZU_SEARCH_EVENT_RET& host) {
    wire.BytesInBytes(56, host.byTypeResult, At(152), 1);
}

constexpr FieldMap::Branch<DUZ_AZU_SEARCH_EVENT_RET> kEventTypes[] = {
    {0, MapEventWord}, {1, MapEventType1},   {2, MapEventType2},
    {4, MapEventWord}, {16, MapEventType16}, {17, MapEventType17},
};

// byChan shows the first eight of the device bytes bit by bit, which byDeviceBytes carries whole.
void MapEvent(FieldMap& wire, DUZ_AZU_SEARCH_EVENT_RET& host) {
    wire.Number(2, host.wMinorType);
    SecondsField(wire, 4, host.struStartTime);
    SecondsField(wire, 8, host.struEndTime);
    wire.FlagBitsCopy(12, host.byChan);
    wire.Bytes(12, host.byDeviceBytes);
    wire.Union(0, host.wMajorType, host, kEventTypes);
}

}  // namespace

namespace search {
const FieldMapping<DUZ_AZU_FIND_DATA_V30> kOldFileResult{"old file result", 44, kNoLengthWord, MapOldFile};
const FieldMapping<DUZ_AZU_FIND_DATA_V30> kFileResultV30{"file result", 80, kNoLengthWord, MapFileV30};
const FieldMapping<DUZ_AZU_FIND_DATA_V30> kSmartFileResult{"smart file result", 76, kNoLengthWord,
                                                           MapSmartFile};
const FieldMapping<DUZ_AZU_INQUEST_FILEINFO> kInquestResult{"inquest result", 40, kNoLengthWord,
                                                            MapInquestFile};
const FieldMapping<DUZ_AZU_SEARCH_EVENT_RET> kEventResult{"event result", 256, kNoLengthWord, MapEvent};
const FieldMapping<DUZ_AZU_SMART_SEARCH_RET> kSmartResult{"smart search result", 112, kNoLengthWord,
                                                          MapSmartResult};
const FieldMapping<DUZ_AZU_IPSAN_SEARCH_RET> kDirectoryResult{"directory result", 148, kNoLengthWord,
                                                              MapDirectory};
const FieldMapping<DUZ_AZU_FINDLABEL_DATA> kLabelResult{"label result", 148, kNoLengthWord, MapLabel};
const FieldMapping<ArchiveRecord> kArchiveResult{"archive result", kArchiveRecord, kNoLengthWord, MapArchive};
}  // namespace search

namespace {

// A device record into a store slot. The record is as long as the map's, and no field of these
// maps refuses a value, so the read cannot fail.
template <typename Host, const FieldMapping<Host>& kMap>
void Decode(std::span<const std::uint8_t> device, std::uint8_t* slot) {
    Host host;
    static_cast<void>(MapToHost(kMap, device, host));
    StoreRecord(slot, host);
}

template <typename Host, const FieldMapping<Host>& kMap>
constexpr FileCommandRow Row(std::uint32_t command, std::uint32_t deviceRecord, std::uint32_t capacity,
                             std::uint32_t fetch) {
    return {command, deviceRecord, sizeof(Host), capacity, fetch, &Decode<Host, kMap>};
}

using File = DUZ_AZU_FIND_DATA_V30;

// clang-format off
const FileCommandRow kFileCommands[] = {
    //                                              command              device  capacity          fetch
    Row<File, kOldFileResult>(                      kCmdFindFile,        44,     kFileCapacity,    152),
    Row<File, kFileResultV30>(                      kCmdFindFileV30,     80,     kFileCapacity,    188),
    Row<File, kFileResultV30>(                      kCmdFindFileByText,  80,     kFileCapacity,    188),
    Row<File, kSmartFileResult>(                    kCmdSmartFileSearch, 76,     kFileCapacity,    188),
    Row<DUZ_AZU_INQUEST_FILEINFO, kInquestResult>(  kCmdInquestFindFile, 40,     kInquestCapacity, 40),
    Row<DUZ_AZU_SEARCH_EVENT_RET, kEventResult>(    kCmdFindEvent,       256,    kFileCapacity,    456),
    Row<DUZ_AZU_SMART_SEARCH_RET, kSmartResult>(    kCmdSmartSearch,     112,    kFileCapacity,    64),
    Row<DUZ_AZU_IPSAN_SEARCH_RET, kDirectoryResult>(kCmdFindDirectory,   148,    kFileCapacity,    148),
    Row<DUZ_AZU_FIND_PICTURE, kRecordLabelMapping>( kCmdFindPicture,     144,    kFileCapacity,    164),
    Row<DUZ_AZU_FINDLABEL_DATA, kLabelResult>(      kCmdFindLabel,       148,    kFileCapacity,    168),
    Row<ArchiveRecord, kArchiveResult>(             kCmdFindArchive,     0,      kArchiveCapacity, 292),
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
            m_row->decode(payload, slot);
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
        m_row->decode(payload.subspan(std::size_t{i} * m_row->deviceRecord, m_row->deviceRecord), slot);
        m_store.Publish();
    }
    return need <= payload.size();
}

bool CSearchFile::CopyPending(std::uint8_t* record, std::uint32_t size) {
    std::memcpy(record, m_store.NextRead(), std::min(size, m_row->fetch));
    m_store.Advance();
    return true;
}
