#include "FirmCommands.h"

#include <GlobalCtrl.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace firm {

const CommandRow<> kSetEventMask{.command = 0x121001, .control = OneShotControl::CallWord, .words = {5, 0}};
const CommandRow<> kGetEventMask{.command = 0x121002, .control = OneShotControl::CallWord, .words = {1, 2}};
const CommandRow<> kGetDvrRecordingState{.command = 0x121007,
                                         .control = OneShotControl::CallWord,
                                         .words = {1, 1, 0}};  // the state word goes back as it came
const CommandRow<> kSetOemEvent{.command = 0x12100b, .control = OneShotControl::CallWord, .words = {4, 0}};
const CommandRow<> kGetOemEvent{.command = 0x12100c, .control = OneShotControl::CallWord, .words = {1, 3}};
const CommandRow<> kCreateArchivingJob{
    .command = 0x12100e, .control = OneShotControl::CallWord, .words = {1, 1}};
const CommandRow<> kAddToArchivingJobByTime{.command = 0x121010,
                                            .control = OneShotControl::CallWord,
                                            .words = {14, 0}};  // job, a value, start and end times
const CommandRow<> kStartArchivingJob{
    .command = 0x121011, .control = OneShotControl::CallWord, .words = {1, 0}};
const CommandRow<> kGetArchivingJobStatus{
    .command = 0x121012, .control = OneShotControl::CallWord, .words = {1, 2}};
const CommandRow<> kDeleteEventTriggerAudioFile{
    .command = 0x121016, .control = OneShotControl::CallWord, .words = {1, 0}};
const CommandRow<> kFormatArchivingDevice{
    .command = 0x12101a, .control = OneShotControl::CallWord, .words = {1, 0}};
const CommandRow<> kQueryArchivingDeviceSpace{.command = 0x12101c,
                                              .control = OneShotControl::CallWord,
                                              .words = {1, 5, 4}};  // the fifth word as it came
const CommandRow<> kQueryArchivingDeviceLastJob{
    .command = 0x12101d, .control = OneShotControl::CallWord, .words = {0, 7}};
const CommandRow<> kSetAlarmInput{.command = 0x30d02, .control = OneShotControl::CallWord, .words = {1, 0}};
const CommandRow<> kGetVideoSaveDays{
    .command = 0x90406, .control = OneShotControl::CallWord, .words = {0, 1}};
const CommandRow<> kSetVideoSaveDays{
    .command = 0x90407, .control = OneShotControl::CallWord, .words = {1, 0}};
const CommandRow<> kGetSearchSensitivity{
    .command = 0x90411, .control = OneShotControl::CallWord, .words = {0, 1}};
const CommandRow<> kSetSearchSensitivity{
    .command = 0x90412, .control = OneShotControl::CallWord, .words = {1, 0}};
const CommandRow<> kRefreshHdIndex{.command = 0x9090a, .control = OneShotControl::CallWord, .words = {1, 0}};

std::span<const CommandRow<>* const> FirmWordRows() {
    static const CommandRow<>* const kRows[] = {
        &kSetEventMask,
        &kGetEventMask,
        &kGetDvrRecordingState,
        &kSetOemEvent,
        &kGetOemEvent,
        &kCreateArchivingJob,
        &kAddToArchivingJobByTime,
        &kStartArchivingJob,
        &kGetArchivingJobStatus,
        &kDeleteEventTriggerAudioFile,
        &kFormatArchivingDevice,
        &kQueryArchivingDeviceSpace,
        &kQueryArchivingDeviceLastJob,
        &kSetAlarmInput,
        &kGetVideoSaveDays,
        &kSetVideoSaveDays,
        &kGetSearchSensitivity,
        &kSetSearchSensitivity,
        &kRefreshHdIndex,
    };
    return kRows;
}

}  // namespace firm

namespace {

constexpr std::uint32_t kCmdAddToArchivingJobByFile = 0x12100f;
constexpr std::uint32_t kCmdDeleteArchivingDeviceFiles = 0x12101b;
constexpr std::uint32_t kCmdGetOemConfig = 0x121006;
constexpr std::uint32_t kCmdSetOemInfo = 0x90002;
constexpr std::uint32_t kCmdGetOemInfo = 0x90003;
constexpr std::uint32_t kOemConfigBufferMin = 65536;

void MapJobFileName(FieldMap& wire, firm::JobFileName& host) {
    wire.Bytes(0, host.name);
}

// The value travels in the host's byte order, as the caller gave it.
void MapArchivePath(FieldMap& wire, firm::ArchivePath& host) {
    wire.Bytes(0, host.value);
    wire.Bytes(4, host.path);
}

// A text into a field of its own length: at most the field, the rest zero; 17 when it is
// missing or longer.
template <std::size_t N>
bool FillTextField(std::uint8_t (&field)[N], const char* text) {
    if (text == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::size_t length = strnlen(text, N + 1);
    if (length > N) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::memcpy(field, text, length);
    return true;
}

}  // namespace

namespace firm {

const FieldMapping<JobFileName> kJobFileNameMap{"job-file-name", sizeof(JobFileName::name), kNoLengthWord,
                                                MapJobFileName};
const CommandRow<JobFileName> kAddToArchivingJobByFile{
    .command = kCmdAddToArchivingJobByFile, .control = OneShotControl::CallWord, .send = &kJobFileNameMap};
const FieldMapping<ArchivePath> kArchivePathMap{
    "archive-path", sizeof(ArchivePath::value) + sizeof(ArchivePath::path), kNoLengthWord, MapArchivePath};
const CommandRow<ArchivePath> kDeleteArchivingDeviceFiles{
    .command = kCmdDeleteArchivingDeviceFiles, .control = OneShotControl::CallWord, .send = &kArchivePathMap};
const CommandRow<> kGetOemConfig{.command = kCmdGetOemConfig, .replyBytes = ReplyBytes::Copied};
// The length word, then the caller's bytes.
const CommandRow<> kSetOemInfo{
    .command = kCmdSetOemInfo, .control = OneShotControl::CallWord, .sendsCallBytes = true};
const CommandRow<> kGetOemInfo{.command = kCmdGetOemInfo, .replyBytes = ReplyBytes::Fitted};

}  // namespace firm

bool AddToArchivingJobByTime(const UserView& user, std::uint32_t job, std::uint32_t value, const DWORD* start,
                             const DWORD* end) {
    constexpr std::size_t kTimeWords = 6;
    if (start == nullptr || end == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::uint32_t words[2 + 2 * kTimeWords] = {job, value};
    std::copy(start, start + kTimeWords, words + 2);
    std::copy(end, end + kTimeWords, words + 2 + kTimeWords);
    return RunCommand(firm::kAddToArchivingJobByTime, user, CommandCall<NoRecord>{.control = words});
}

bool AddToArchivingJobByFile(const UserView& user, std::uint32_t job, const char* name) {
    firm::JobFileName file{};
    if (!FillTextField(file.name, name)) return false;
    return RunCommand(firm::kAddToArchivingJobByFile, user, 0, &file, job);
}

bool DeleteArchivingDeviceFiles(const UserView& user, std::uint32_t device, std::uint32_t value,
                                const char* path) {
    auto files = std::make_unique<firm::ArchivePath>();
    std::memcpy(files->value, &value, sizeof files->value);
    if (!FillTextField(files->path, path)) return false;
    return RunCommand(firm::kDeleteArchivingDeviceFiles, user, 0, files.get(), device);
}

bool GetOemConfig(const UserView& user, void* buffer, std::uint32_t size) {
    if (buffer == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (size < kOemConfigBufferMin) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    return RunCommand(firm::kGetOemConfig, user,
                      CommandCall<NoRecord>{.replyBuffer = {static_cast<std::uint8_t*>(buffer), size}});
}

bool SetOemInfo(const UserView& user, const void* data, std::uint32_t length) {
    if (data == nullptr || std::uint64_t{length} + 4 > UINT32_MAX) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t words[] = {length};
    return RunCommand(
        firm::kSetOemInfo, user,
        CommandCall<NoRecord>{.control = words, .bytes = {static_cast<const std::uint8_t*>(data), length}});
}

bool GetOemInfo(const UserView& user, void* buffer, std::uint32_t size, DWORD* returned) {
    if (buffer == nullptr || returned == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    // The length changes only when the device answered, one too long for the buffer included.
    std::uint32_t length = *returned;
    const bool done =
        RunCommand(firm::kGetOemInfo, user,
                   CommandCall<NoRecord>{.replyBuffer = {static_cast<std::uint8_t*>(buffer), size},
                                         .replyLength = &length});
    *returned = length;
    return done;
}
