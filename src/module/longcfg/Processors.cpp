#include "Processors.h"

#include "LongCfgRecords.h"

#include <ChanInfoMap.h>
#include <SdkLog.h>
#include <VcaElements.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace {

// Every message: u32 total length, counting itself; u32 status; then the status's content.
constexpr std::uint32_t kMessageHead = 8;

// Statuses of the record streams.
constexpr std::uint32_t kStreamFinished = 1000;
constexpr std::uint32_t kStreamBatch = 1001;
constexpr std::uint32_t kStreamFailed = 1002;
// A batch: the head, u32 record count, then the records.
constexpr std::uint32_t kBatchRecords = kMessageHead + 4;
constexpr std::uint32_t kMaxBatchRecords = 128;

constexpr std::uint32_t kPdcResultSize = 284;
constexpr std::uint32_t kNPlusOneSize = 644;

constexpr std::uint32_t kValueGoesOn = 1;
constexpr std::uint32_t kValueReported = 2;
constexpr std::uint32_t kValueEnd = kMessageHead + 4;

// Heat maps: at most 64 in a batch; the device record is as long as the host record of the
// 32-bit build, its picture and cells follow it.
constexpr std::uint32_t kMaxHeatMaps = 64;
constexpr std::uint32_t kHeatMapWireSize = 156;
constexpr std::uint32_t kHeatMapFinished = 1002;
constexpr std::uint32_t kHeatMapBatchDone = 1000;

// A message of the channel items: the head, u32 item value, u32 kind, u32 data length, then
// the data at 88.
constexpr std::uint32_t kItemReported = 2;
constexpr std::uint32_t kItemStatus = 0;
constexpr std::uint32_t kItemValueAt = 8;
constexpr std::uint32_t kItemKindAt = 12;
constexpr std::uint32_t kItemLengthAt = 16;
constexpr std::uint32_t kItemDataAt = 88;
constexpr std::uint32_t kChanInfoWireSize = 68;
constexpr std::uint32_t kPointWireSize4 = 4;
constexpr std::uint32_t kItemWordSize = 4;

// The item's data in its host form; false for a kind or length that does not match, or data
// that does not convert.
bool ConvertItemData(std::uint32_t kind, const std::uint8_t* data, std::uint32_t size,
                     DUZ_AZU_LONGCFG_CHAN_ITEM& item, DUZ_AZU_CHAN_INFO& info, DUZ_AZU_VCA_POINT& point,
                     std::uint32_t& word) {
    switch (kind) {
    case DUZ_AZU_LONGCFG_ITEM_CHAN_INFO:
        if (size != kChanInfoWireSize) return false;
        if (MapToHost(kChanInfoMap, std::span<const std::uint8_t>(data, size), info) != FieldMapResult::Ok)
            return false;
        item.pData = &info;
        item.dwDataLen = sizeof info;
        return true;
    case DUZ_AZU_LONGCFG_ITEM_POINT: {
        if (size != kPointWireSize4) return false;
        ElementToHost(MapVcaPoint, std::span<const std::uint8_t>(data, kPointWireSize4), point);
        item.pData = &point;
        item.dwDataLen = sizeof point;
        return true;
    }
    case DUZ_AZU_LONGCFG_ITEM_VALUE:
        if (size != kItemWordSize) return false;
        word = zrt::LoadU32Be(data);
        item.pData = &word;
        item.dwDataLen = sizeof word;
        return true;
    default:
        return false;
    }
}

// The status of a message whose length word is the length received; false (state 1002) for a
// link event or a malformed message.
bool CheckMessage(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                  std::uint32_t& status) {
    if (!message || length < kMessageHead || zrt::LoadU32Be(message) != length) {
        session.EndWith(kLongCfgFailed);
        return false;
    }
    status = zrt::LoadU32Be(message + 4);
    return true;
}

}  // namespace

int ProcessValueReport(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                       std::uint32_t /*linkStatus*/) {
    std::uint32_t status = 0;
    if (!CheckMessage(session, message, length, status)) return 0;
    if (status == kValueGoesOn) return 1;
    if (status != kValueReported) return 0;
    // The value word follows the head; a message that ends before it is malformed.
    if (length < kValueEnd) {
        session.EndWith(kLongCfgFailed);
        return 0;
    }
    std::uint32_t value = zrt::LoadU32Be(message + kMessageHead);
    session.RecordCallback(&value, sizeof value);
    return 1;
}

// A pull road of fixed-size records: what a batch may hold and how its records convert.
struct PullRoad {
    const char* countLog;  // null: any count
    const char* dataLog;
    std::uint32_t deviceSize;
    std::uint32_t hostSize;
    int (*convert)(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
    std::uint32_t finishedState;  // 0: the end leaves the state alone
};

int ProcessBatch(const PullRoad& road, CLongCfgSession& session, const std::uint8_t* message,
                 std::uint32_t length, std::uint32_t /*linkStatus*/) {
    std::uint32_t status = 0;
    if (!CheckMessage(session, message, length, status)) return 0;
    if (status == kStreamFinished) {
        if (road.finishedState) session.EndWith(road.finishedState);
        session.MarkFinished();
        session.SendControl(kControlEnd);
        return 0;
    }
    if (status != kStreamBatch) {
        if (status == kStreamFailed) session.EndWith(kLongCfgFailed);
        return 0;
    }
    if (length < kBatchRecords) {
        session.EndWith(kLongCfgFailed);
        return 0;
    }
    const std::uint32_t count = zrt::LoadU32Be(message + kMessageHead);
    if (road.countLog && count > kMaxBatchRecords) {
        SDK_LOG_ERR(road.countLog, static_cast<int>(count));
        session.EndWith(kLongCfgFailed);
        return 0;
    }
    // Records are copied out of the message: the converter takes writable spans.
    std::vector<std::uint8_t> device(road.deviceSize);
    std::vector<std::uint8_t> host(road.hostSize);
    const std::uint64_t room = length - kBatchRecords;
    const std::uint32_t whole =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(count, room / road.deviceSize));
    for (std::uint32_t i = 0; i < whole; ++i) {
        std::copy_n(message + kBatchRecords + std::uint64_t{i} * road.deviceSize, road.deviceSize,
                    device.begin());
        if (road.convert(device, host) != 0) {
            SDK_LOG_ERR("%s", road.dataLog);
            session.EndWith(kLongCfgFailed);
            return 0;
        }
        if (!session.StoreRecord(host)) return 0;  // stopped while the ring was full
    }
    // A count that promises more than the message holds: its whole records are kept.
    if (whole < count) {
        session.EndWith(kLongCfgFailed);
        return 0;
    }
    session.SendControl(kControlNextBatch);
    return 1;
}

namespace road {

const PullRoad kPdcResults{
    "[CLongCfgSession::ProcessConfigList]struct number is larger than 128, struct number = %d",
    "CLongCfgSession::ProcessConfigList data error",
    kPdcResultSize,
    sizeof(DUZ_AZU_PDC_RESULT),
    &ConvertPdcResultInfo,
    0};
const PullRoad kNPlusOneDevices{nullptr,
                                "CLongCfgSession::ConvertNPlusOneDeviceInfo Convert data error",
                                kNPlusOneSize,
                                sizeof(DUZ_AZU_NPLUSONE_DEVICE),
                                &ConvertNPlusOneDeviceRecord,
                                kStreamFinished};

}  // namespace road

int ProcessChanItemInfo(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                        std::uint32_t /*linkStatus*/) {
    if (!message) {
        session.EndWith(kLongCfgFailed);
        return 0;
    }
    if (!session.HasPlainCallback()) return 1;
    // A message that lies about its length, or ends before what its status carries, is
    // malformed; the link goes on delivering.
    if (length < kMessageHead || zrt::LoadU32Be(message) != length) {
        session.EndWith(kLongCfgFailed);
        return 1;
    }
    const std::uint32_t status = zrt::LoadU32Be(message + 4);
    if (status == kItemStatus) {
        session.StatusCallback(status);
        return 1;
    }
    if (status != kItemReported) return 1;
    if (length < kItemDataAt) {
        session.EndWith(kLongCfgFailed);
        return 1;
    }
    const std::uint32_t size = zrt::LoadU32Be(message + kItemLengthAt);
    if (std::uint64_t{kItemDataAt} + size > length) {
        session.EndWith(kLongCfgFailed);
        return 1;
    }
    DUZ_AZU_LONGCFG_CHAN_ITEM item{};
    item.dwValue = zrt::LoadU32Be(message + kItemValueAt);
    item.dwKind = zrt::LoadU32Be(message + kItemKindAt);
    DUZ_AZU_CHAN_INFO info{};
    DUZ_AZU_VCA_POINT point{};
    std::uint32_t word = 0;
    if (ConvertItemData(item.dwKind, message + kItemDataAt, size, item, info, point, word))
        session.RecordCallback(&item, sizeof item);
    return 1;
}

int ProcessHeatMapInfo(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                       std::uint32_t /*linkStatus*/) {
    if (!message || length < kMessageHead || zrt::LoadU32Be(message) != length) {
        session.EndWith(kHeatMapFailed);
        return 0;
    }
    const std::uint32_t status = zrt::LoadU32Be(message + 4);
    if (status == kStreamFinished) {
        session.MarkFinished();
        session.EndWith(kHeatMapFinished);
        session.SendControl(kControlEnd);
        return 1;
    }
    if (status == kStreamFailed) {
        session.EndWith(kHeatMapFailed);
        return 1;
    }
    if (status != kStreamBatch) {
        session.EndWith(kHeatMapFailed);
        return 0;
    }
    const std::uint32_t count = length < kBatchRecords ? 0 : zrt::LoadU32Be(message + kMessageHead);
    if (count > kMaxHeatMaps) {
        SDK_LOG_ERR("[ProcessHeatMapInfo]struct number[%d]>64", static_cast<int>(count));
        session.EndWith(kHeatMapFailed);
        return 0;
    }
    std::uint64_t at = kBatchRecords;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t left = length - at;
        // The converter takes writable spans; it only reads the device record.
        std::span<std::uint8_t> device(const_cast<std::uint8_t*>(message) + at,
                                       static_cast<std::size_t>(left));
        DUZ_AZU_HEATMAP_INFO info{};
        if (left < kHeatMapWireSize ||
            ConvertHeatMapInfo(
                device, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(&info), sizeof info)) != 0) {
            SDK_LOG_ERR("ProcessHeatMapInfo Convert data");
            session.EndWith(kHeatMapFailed);
            return 0;
        }
        const std::uint64_t cells =
            std::uint64_t{info.wArrayLine} * info.wArrayColumn * (info.byCellType ? 4 : 1);
        const std::uint64_t data = std::uint64_t{info.dwPicLen} + cells;
        if (info.byCellType > 1 || kHeatMapWireSize + data > left ||
            sizeof info + data > CRecordRing::kMaxRecord) {
            SDK_LOG_ERR(
                "ProcessHeatMapInfo Receive data error!RevDataLen:%d, HeatMapPicLen:%d ,ArrayLine:%d,"
                "ArrayColumn:%d ",
                static_cast<int>(length), static_cast<int>(info.dwPicLen), static_cast<int>(info.wArrayLine),
                static_cast<int>(info.wArrayColumn));
            session.EndWith(kHeatMapFailed);
            return 0;
        }
        std::vector<std::uint8_t> block(sizeof info + static_cast<std::size_t>(data));
        std::memcpy(block.data(), &info, sizeof info);
        std::copy_n(message + at + kHeatMapWireSize, static_cast<std::size_t>(data),
                    block.begin() + sizeof info);
        if (!session.StoreRecord(block)) return 0;  // stopped while the ring was full
        at += kHeatMapWireSize + data;
    }
    session.Progress(kHeatMapBatchDone);
    session.SendControl(kControlNextBatch);
    return 1;
}

void PlaceHeatMap(std::span<std::uint8_t> record) {
    DUZ_AZU_HEATMAP_INFO info;
    if (record.size() < sizeof info) return;
    std::memcpy(&info, record.data(), sizeof info);
    std::uint8_t* data = record.data() + sizeof info;
    info.pPicData = info.dwPicLen ? data : nullptr;
    info.pArrayData = info.wArrayLine && info.wArrayColumn ? data + info.dwPicLen : nullptr;
    std::memcpy(record.data(), &info, sizeof info);
}

// ---- The callback road: batches of records, each converted and passed to the callback.

// What a record carries before it: nothing, its container version (only 1 converts), or its
// kind (1, 2 or 3), which picks its size and is the extended callback's subtype.
enum class RecordLead : std::uint8_t { None, Version, Kind };

struct CallbackRoad {
    std::uint32_t statusAt;  // the status word; the count follows it, then the records
    RecordLead lead;
    std::uint32_t deviceSize;  // of a record behind its lead; with sizedByHead, the least
    std::uint32_t hostSize;
    int (*convert)(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, std::uint32_t version);
    const char* countLog;
    const char* versionLog;
    const char* dataLog;
    bool answerBatch;          // 0x2000 after each batch
    bool reportRefusal;        // status 1800 reaches the callback
    bool sizedByHead = false;  // each record as long as its versioned head says
};

namespace {

constexpr std::uint32_t kStatusTimedOut = 1500;
constexpr std::uint32_t kStatusLinkLost = 1501;
constexpr std::uint32_t kStatusRefused = 1800;

// The event statuses by kind: device and host record sizes.
constexpr std::uint32_t kEventStatusSizes[] = {
    sizeof(DUZ_AZU_EVENT_STATUS_V1), sizeof(DUZ_AZU_EVENT_STATUS_V2), sizeof(DUZ_AZU_EVENT_STATUS_V3)};
constexpr std::uint32_t kLeadSize = 4;

// A failed exchange: state 1002, told to the callback.
int CallbackFailed(CLongCfgSession& session) {
    session.EndWith(kLongCfgFailed);
    session.StatusCallback(kLongCfgFailed);
    return 0;
}

int CallbackRecords(const CallbackRoad& road, CLongCfgSession& session, const std::uint8_t* message,
                    std::uint32_t length) {
    const std::uint32_t countAt = road.statusAt + 4;
    if (length < countAt + 4) return CallbackFailed(session);
    const std::uint32_t count = zrt::LoadU32Be(message + countAt);
    if (count > kMaxBatchRecords) {
        SDK_LOG_ERR(road.countLog, static_cast<int>(count));
        return CallbackFailed(session);
    }
    std::vector<std::uint8_t> device;
    std::vector<std::uint8_t> host;
    std::uint64_t at = countAt + 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t version = 1;
        std::uint32_t deviceSize = road.deviceSize;
        std::uint32_t hostSize = road.hostSize;
        if (road.lead != RecordLead::None) {
            if (length - at < kLeadSize) return CallbackFailed(session);
            version = zrt::LoadU32Be(message + at);
            at += kLeadSize;
        }
        if (road.lead == RecordLead::Kind) {
            if (version < 1 || version > std::size(kEventStatusSizes)) {
                SDK_LOG_ERR("%s", road.dataLog);
                return CallbackFailed(session);
            }
            deviceSize = hostSize = kEventStatusSizes[version - 1];
        } else if (road.lead == RecordLead::Version && version != 1) {
            SDK_LOG_ERR(road.versionLog, static_cast<int>(version));
            return CallbackFailed(session);
        }
        if (road.sizedByHead) {
            // The u16 size with its extension byte counting 65535.
            if (length - at < kLeadSize) return CallbackFailed(session);
            const std::uint64_t head = zrt::LoadU16Be(message + at) + std::uint64_t{65535} * message[at + 3];
            if (head < road.deviceSize || head > length - at) {
                SDK_LOG_ERR("%s", road.dataLog);
                return CallbackFailed(session);
            }
            deviceSize = static_cast<std::uint32_t>(head);
        }
        // A count that promises more than the message holds: its whole records went out.
        if (length - at < deviceSize) return CallbackFailed(session);
        // Records are copied out of the message: the converter takes writable spans.
        device.assign(message + at, message + at + deviceSize);
        host.assign(hostSize, 0);
        if (road.convert(device, host, version) != 0) {
            SDK_LOG_ERR("%s", road.dataLog);
            return CallbackFailed(session);
        }
        session.RecordCallback(host.data(), hostSize, road.lead == RecordLead::Kind ? version : 1);
        at += deviceSize;
    }
    if (road.answerBatch) session.SendControl(kControlNextBatch);
    return 1;
}

}  // namespace

int ProcessBatch(const CallbackRoad& road, CLongCfgSession& session, const std::uint8_t* message,
                 std::uint32_t length, std::uint32_t linkStatus) {
    if (linkStatus == kLinkStatusTimeout) {
        session.StatusCallback(kStatusTimedOut);
        return 0;
    }
    if (linkStatus != kLinkStatusData) {
        session.StatusCallback(kStatusLinkLost);
        return 0;
    }
    std::uint32_t status = 0;
    if (!CheckMessage(session, message, length, status)) return 0;
    if (road.statusAt != 4) {
        if (length < road.statusAt + 4) return CallbackFailed(session);
        status = zrt::LoadU32Be(message + road.statusAt);
    }
    switch (status) {
    case kStreamFinished:
        session.StatusCallback(kStreamFinished);
        return 1;
    case kStreamBatch:
        return CallbackRecords(road, session, message, length);
    case kStreamFailed:
        return CallbackFailed(session);
    case kStatusRefused:
        if (!road.reportRefusal) return 0;
        session.EndWith(kLongCfgFailed);
        session.StatusCallback(kStatusRefused);
        return 0;
    default:
        return 0;
    }
}

namespace {

int EventStatusRecord(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, std::uint32_t kind) {
    return ConverMetadataInfo(device, sdk, kind);
}

constexpr const char* kSystemAlarmCountLog =
    "[CLongCfgSession::ProcessMetadataSystemAlarm]struct number is larger than 128, struct number = %d";
constexpr const char* kSystemAlarmVersionLog =
    "[CLongCfgSession::ProcessMetadataSystemAlarm]dwContainerVersion is wrong = %d";
constexpr const char* kSystemAlarmDataLog = "CLongCfgSession::ProcessMetadataSystemAlarm data error";

constexpr CallbackRoad SystemAlarm(std::uint32_t size) {
    return {4,
            RecordLead::Version,
            size,
            size,
            &ConverMetadataSystemAlarmInfo,
            kSystemAlarmCountLog,
            kSystemAlarmVersionLog,
            kSystemAlarmDataLog,
            false,
            true};
}

constexpr const char* kIntegrationCountLog =
    "[CLongCfgSession::ProcessMetadataIntegrationEvents]struct number is larger than 128, struct number = %d";

}  // namespace

namespace road {

const CallbackRoad kMetadata{
    4,
    RecordLead::Version,
    476,
    sizeof(DUZ_AZU_METADATA_INFO),
    [](std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, std::uint32_t) {
        return ConverMetadataInfo(device, sdk);
    },
    "[CLongCfgSession::ProcessMetadata]struct number is larger than 128, struct number = %d",
    "[CLongCfgSession::ProcessMetadata]dwContainerVersion is wrong, dwContainerVersion = %d",
    "CLongCfgSession::ProcessMetadata data error",
    false,
    true};
const CallbackRoad kHealthStatus{
    4,
    RecordLead::Version,
    sizeof(DUZ_AZU_HEALTH_STATUS),
    sizeof(DUZ_AZU_HEALTH_STATUS),
    &ConvertHealthStatusInfo,
    "[CLongCfgSession::ProcessHealthStatus]struct number is larger than 128, struct number = %d",
    "[CLongCfgSession::ProcessHealthStatus]dwContainerVersion is wrong, dwContainerVersion = %d",
    "CLongCfgSession::ProcessHealthStatus data error",
    false,
    true};
const CallbackRoad kEventStatus{
    4,
    RecordLead::Kind,
    0,
    0,
    &EventStatusRecord,
    "[CLongCfgSession::ProcessEventStatus]struct number is larger than 128, struct number = %d",
    nullptr,
    "CLongCfgSession::ProcessEventStatus data error",
    false,
    true};

const CallbackRoad kSystemAlarm48 = SystemAlarm(sizeof(DUZ_AZU_SYSTEM_ALARM_48));
const CallbackRoad kSystemAlarm712 = SystemAlarm(sizeof(DUZ_AZU_SYSTEM_ALARM_712));
const CallbackRoad kSystemAlarm540 = SystemAlarm(sizeof(DUZ_AZU_SYSTEM_ALARM_540));
const CallbackRoad kIntegrationEvents{
    4,
    RecordLead::Version,
    sizeof(DUZ_AZU_INTEGRATION_EVENT),
    sizeof(DUZ_AZU_INTEGRATION_EVENT),
    &ConverIntegrationEventsInfo,
    kIntegrationCountLog,
    "[CLongCfgSession::ProcessMetadataIntegrationEvents]dwContainerVersion is wrong = %d",
    "CLongCfgSession::ProcessMetadataIntegrationEvents data error",
    false,
    true};
const CallbackRoad kIntegrationStatus{
    4,
    RecordLead::Version,
    sizeof(DUZ_AZU_INTEGRATION_STATUS),
    sizeof(DUZ_AZU_INTEGRATION_STATUS),
    &ConverIntegrationStatusInfo,
    kIntegrationCountLog,
    "[CLongCfgSession::ProcessMetadataIntegrationStatus]dwContainerVersion is wrong = %d",
    "CLongCfgSession::ProcessMetadataIntegrationStatus data error",
    false,
    true};

const CallbackRoad kHddUseRecords{8,
                                  RecordLead::None,
                                  1020,
                                  sizeof(DUZ_AZU_HDD_USE_RECORD),
                                  [](std::span<std::uint8_t> device, std::span<std::uint8_t> sdk,
                                     std::uint32_t) { return ConverHardUseRecCond(device, sdk); },
                                  "[CLongCfgSession::ProcessConfigList]struct number is larger than 128, "
                                  "struct number = %d",
                                  nullptr,
                                  "CLongCfgSession::ProcessHddUseRecList data error",
                                  false,
                                  false};
const CallbackRoad kRealtimeThermometry{
    4,
    RecordLead::None,
    396,
    sizeof(DUZ_AZU_REALTIME_THERMOMETRY_INFO),
    [](std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, std::uint32_t) {
        return ConvertRealTimeThermometryInfo(device, sdk);
    },
    "[CLongCfgSession::ProcessRealTimeThermometry]struct number is larger than 128, struct number = %d",
    nullptr,
    "CLongCfgSession::ProcessRealTimeThermometry data error",
    true,
    false,
    true};
const CallbackRoad kManualThermometry{
    4,
    RecordLead::None,
    1196,
    sizeof(DUZ_AZU_MANUAL_THERMOMETRY_INFO),
    [](std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, std::uint32_t) {
        return ConvertManualThermometryInfo(device, sdk);
    },
    "[CLongCfgSession::ProcessManualThermometryInfo]struct number is larger than 128, struct number = %d",
    nullptr,
    "CLongCfgSession::ProcessManualThermometryInfo data error",
    true,
    false,
    true};

}  // namespace road

// ---- The uploads' statuses.

struct UploadResults {
    std::uint32_t recordSize;
    std::uint32_t hostSize;
    int (*convert)(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
    bool mismatches;  // 1004 and 1005 are told as they stand
};

namespace {

constexpr std::uint32_t kUploadException = 1003;
constexpr std::uint32_t kUploadLanguage = 1004;
constexpr std::uint32_t kUploadDeviceType = 1005;

// The status word of a whole message, 0 for none or a malformed one.
std::uint32_t UploadStatus(const std::uint8_t* message, std::uint32_t length) {
    if (!message || length < kMessageHead || zrt::LoadU32Be(message) != length) return 0;
    return zrt::LoadU32Be(message + 4);
}

}  // namespace

int ProcessBatch(const UploadResults& road, CLongCfgSession& session, const std::uint8_t* message,
                 std::uint32_t length, std::uint32_t /*linkStatus*/) {
    const std::uint32_t status = UploadStatus(message, length);
    switch (status) {
    case kStreamFinished:
        SDK_LOG_DBG("session id:[%d] NET_SDK_CALLBACK_STATUS_SUCCESS!", session.Index());
        session.TypedCallback(kStreamFinished);
        return 0;
    case kStreamBatch:
        session.TypedCallback(kStreamBatch);
        return 1;
    case kStreamFailed: {
        SDK_LOG_INF("session id:[%d] NET_SDK_CALLBACK_STATUS_FAILED!", session.Index());
        session.EndWith(kLongCfgFailed);
        const std::uint32_t body = length - kMessageHead;
        if (body < road.recordSize) {
            session.TypedCallback(kUploadException);
            return 0;
        }
        std::vector<std::uint8_t> device(road.recordSize);
        std::vector<std::uint8_t> host(road.hostSize);
        for (std::uint32_t at = kMessageHead; length - at >= road.recordSize; at += road.recordSize) {
            std::copy_n(message + at, road.recordSize, device.begin());
            std::fill(host.begin(), host.end(), 0);
            if (road.convert(device, host) != 0) break;
            session.TypedCallback(kStreamFailed, host.data(), road.hostSize);
        }
        return 0;
    }
    case kUploadLanguage:
    case kUploadDeviceType:
        if (road.mismatches) {
            SDK_LOG_INF(status == kUploadLanguage
                            ? "session id:[%d] NET_SDK_CALLBACK_STATUS_LANGUAGE_MISMATCH!"
                            : "session id:[%d] NET_SDK_CALLBACK_STATUS_DEV_TYPE_MISMATCH!",
                        session.Index());
            session.EndWith(kLongCfgFailed);
            session.TypedCallback(status);
            return 0;
        }
        [[fallthrough]];
    default:
        SDK_LOG_INF("session id:[%d] NET_SDK_CALLBACK_STATUS_EXCEPTION!", session.Index());
        session.EndWith(kLongCfgFailed);
        session.TypedCallback(kUploadException);
        return 0;
    }
}

namespace road {

const UploadResults kUploadEntries{2304, sizeof(DUZ_AZU_UPLOAD_RESULT_LIST), &ConvertEntryList2304, true};
const UploadResults kStreamInfoUpload{6656, sizeof(DUZ_AZU_STREAM_INFO_LIST),
                                      [](std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
                                          return ReadStreamInfoList(device, sdk);
                                      },
                                      false};

}  // namespace road

int ProcessFileUploadStatus(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                            std::uint32_t /*linkStatus*/) {
    std::uint32_t status = 0;
    if (!CheckMessage(session, message, length, status)) return 0;
    if (status != kStreamFinished && status != kStreamBatch && status != kStreamFailed)
        status = kUploadException;
    if (status != kStreamBatch)
        session.Progress(status == kStreamFinished ? kStreamFinished : kLongCfgFailed);
    session.StatusCallback(status);
    return 1;
}

namespace {

constexpr std::uint32_t kGpsRecords = 20;
constexpr std::uint32_t kGpsEnd = 25;
constexpr std::uint32_t kGpsOver = 70;
constexpr std::uint32_t kGpsRecordSize = 68;

int GpsFailed(CLongCfgSession& session) {
    session.EndWith(kLongCfgFailed);
    session.GpsCallback(DUZ_AZU_VEHICLE_GPS_TYPE_FAILED);
    return 0;
}

}  // namespace

int ProcessVehicleGpsInfo(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                          std::uint32_t /*linkStatus*/) {
    if (!message || length < kMessageHead || zrt::LoadU32Be(message) != length) return GpsFailed(session);
    switch (zrt::LoadU32Be(message + 4)) {
    case kGpsRecords: {
        if (length < kBatchRecords) return GpsFailed(session);
        const std::uint32_t count = zrt::LoadU32Be(message + kMessageHead);
        std::vector<std::uint8_t> device(kGpsRecordSize);
        DUZ_AZU_VEHICLE_GPS_RECORD record{};
        const std::span<std::uint8_t> host(reinterpret_cast<std::uint8_t*>(&record), sizeof record);
        std::uint64_t at = kBatchRecords;
        for (std::uint32_t i = 0; i < count; ++i, at += kGpsRecordSize) {
            // A count beyond the message: its whole records went out.
            if (length - at < kGpsRecordSize) return GpsFailed(session);
            std::copy_n(message + at, kGpsRecordSize, device.begin());
            record = {};
            if (ConvertTimedRecord(device, host) != 0) return GpsFailed(session);
            session.GpsCallback(DUZ_AZU_VEHICLE_GPS_TYPE_RECORD, &record, sizeof record);
        }
        return 1;
    }
    case kGpsEnd:
        session.GpsCallback(DUZ_AZU_VEHICLE_GPS_TYPE_END);
        return 1;
    case kGpsOver:
        session.GpsCallback(DUZ_AZU_VEHICLE_GPS_TYPE_OVER);
        return 0;
    default:
        return 0;
    }
}
