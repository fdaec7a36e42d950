#include "Backup.h"

#include <ConvertRecord.h>
#include <FieldMap.h>
#include <GlobalCtrl.h>
#include <TimeFields.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <memory>
#include <new>
#include <span>

namespace {
constexpr std::uint32_t kCmdBackupByName = 0x1110E0;
constexpr std::uint32_t kCmdBackupByTime = 0x1110E1;
constexpr std::uint32_t kCmdBackupPicture = 0x1110E2;

// The buffer a request body is converted into; every body fits.
constexpr std::size_t kRequestBufferBytes = 10240;

constexpr std::uint32_t kByNameBodyBytes = 1672;
constexpr std::uint32_t kByNameRecordBytes = 80;
constexpr std::uint32_t kByTimeBodyBytes = 120;
constexpr std::uint32_t kPictureBodyBytes = 7276;
constexpr std::uint32_t kPictureRecordBytes = 144;

// The statuses that end a backup.
constexpr std::uint32_t kBackupDone = 100;
constexpr std::uint32_t kBackupDoneToo = 101;
constexpr std::uint32_t kBackupFinalFirst = 400;
constexpr std::uint32_t kBackupFinalLast = 600;

TaskTurn BackupFrame(std::int32_t, const TaskFrame& frame, TaskWords&) {
    const std::uint32_t s = frame.code;
    const bool final =
        s == kBackupDone || s == kBackupDoneToo || (s >= kBackupFinalFirst && s <= kBackupFinalLast);
    return {final ? TaskTurn::kEnds : TaskTurn::kGoes, static_cast<std::int32_t>(s)};
}

// The three rows differ only in their command; the stop writes no line.
constexpr TaskMember BackupMember(std::uint32_t command) {
    return TaskMember{
        .waitThreadName = "WaitForBackupFiniThread",
        .stopName = nullptr,
        .command = command,
        .counter = LinkKind::kBackup,
        .onFrame = &BackupFrame,
        .exception = DUZ_AZU_EXCEPTION_BACKUP,
    };
}

void MapBackupFile(FieldMap& wire, DUZ_AZU_FIND_DATA_V30& host) {
    wire.Text(0, 32, host.sFileName);
    SecondsField(wire, 32, host.struStartTime);
    SecondsField(wire, 36, host.struStopTime);
    wire.Number(40, host.dwFileSize);
    wire.Text(44, 32, host.sCardNum);
    wire.Number(76, host.byLocked);
}

void MapBackupByName(FieldMap& wire, DUZ_AZU_BACKUP_NAME_PARAM& host) {
    wire.Number(0, host.dwFileNum);
    // Every record of the block goes, whatever the count says.
    wire.Records(4, kByNameRecordBytes, host.struFileList, MapBackupFile);
    wire.Bytes(1604, host.byBlock3764);
    wire.Number(1636, host.byByte3796);
    wire.Number(1637, host.byByte3797);
    wire.Number(1638, host.byByte3798);
}

void MapBackupByTime(FieldMap& wire, DUZ_AZU_BACKUP_TIME_PARAM& host) {
    wire.Number(0, host.dwWord0);
    DateTimeRange(wire, 4, host.struStartTime, host.struStopTime);
    wire.Bytes(52, host.byBlock52);
    wire.Number(84, host.byByte84);
    wire.Number(85, host.byByte85);
    wire.Number(86, host.byByte86);
}

void MapBackupPicture(FieldMap& wire, DUZ_AZU_BACKUP_PICTURE_PARAM& host) {
    // The body's own length opens it (the mapping's length word); dwRes is not sent.
    wire.Number(4, host.dwPictureNum);
    for (std::uint32_t i = 0; i < DUZ_AZU_BACKUP_MAX_PICTURES; ++i)
        wire.Record(8 + i * kPictureRecordBytes, host.struPicture[i], MapRecordLabel);
    wire.Bytes(7208, host.byBlock8208);
    wire.Number(7241, host.byByte8241);
    wire.Number(7242, host.byByte8242);
}

const FieldMapping<DUZ_AZU_BACKUP_NAME_PARAM> kBackupByNameMapping{"backup-by-name", kByNameBodyBytes,
                                                                   kNoLengthWord, MapBackupByName};
const FieldMapping<DUZ_AZU_BACKUP_TIME_PARAM> kBackupByTimeMapping{"backup-by-time", kByTimeBodyBytes,
                                                                   kNoLengthWord, MapBackupByTime};
const FieldMapping<DUZ_AZU_BACKUP_PICTURE_PARAM> kBackupPictureMapping{"backup-picture", kPictureBodyBytes,
                                                                       kLengthWord, MapBackupPicture};

// Converts the block into a request buffer of its own and starts the row's backup with it.
template <typename Block>
int StartBackup(const TaskMember& member, const FieldMapping<Block>& mapping, std::int32_t userId,
                const Block& block, std::int32_t* handle) {
    const std::unique_ptr<std::uint8_t[]> request(new (std::nothrow) std::uint8_t[kRequestBufferBytes]);
    if (!request) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    const std::span<std::uint8_t> body(request.get(), mapping.wireSize);
    if (MapToWire(mapping, block, body) != FieldMapResult::Ok) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return CBackupEngine::StartTask(member, userId, zrt::ByteSpan(body.data(), body.size()), handle);
}
}  // namespace

const TaskMember kBackupByNameMember = BackupMember(kCmdBackupByName);
const TaskMember kBackupByTimeMember = BackupMember(kCmdBackupByTime);
const TaskMember kBackupPictureMember = BackupMember(kCmdBackupPicture);

bool BackupTimeRangeValid(const DUZ_AZU_BACKUP_TIME_PARAM& block) {
    const DUZ_AZU_TIME& b = block.struStartTime;
    const DUZ_AZU_TIME& e = block.struStopTime;
    const DateTime6 begin{b.dwYear, b.dwMonth, b.dwDay, b.dwHour, b.dwMinute, b.dwSecond};
    const DateTime6 end{e.dwYear, e.dwMonth, e.dwDay, e.dwHour, e.dwMinute, e.dwSecond};
    return CheckDateTimeRange(&begin, &end) == 0;
}

int StartBackupByName(std::int32_t userId, const DUZ_AZU_BACKUP_NAME_PARAM& block, std::int32_t* handle) {
    if (block.dwFileNum > DUZ_AZU_BACKUP_MAX_FILES) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return StartBackup(kBackupByNameMember, kBackupByNameMapping, userId, block, handle);
}

int StartBackupByTime(std::int32_t userId, const DUZ_AZU_BACKUP_TIME_PARAM& block, std::int32_t* handle) {
    return StartBackup(kBackupByTimeMember, kBackupByTimeMapping, userId, block, handle);
}

int StartBackupPicture(std::int32_t userId, const DUZ_AZU_BACKUP_PICTURE_PARAM& block, std::int32_t* handle) {
    if (block.dwPictureNum > DUZ_AZU_BACKUP_MAX_PICTURES) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return StartBackup(kBackupPictureMember, kBackupPictureMapping, userId, block, handle);
}
