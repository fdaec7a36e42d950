#include "FirmCommands.h"

#include <GlobalCtrl.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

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
constexpr std::size_t kJobFileNameField = 32;
constexpr std::size_t kArchivePathField = 260;
constexpr std::uint32_t kOemConfigBufferMin = 65536;

// A text into a field of its own length: at most the field, the rest zero; false when longer.
bool TextField(COneShotRequest& request, const char* text, std::size_t field) {
    if (text == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::size_t length = strnlen(text, field + 1);
    if (length > field) return Fail(DUZ_AZU_ERR_PARAMETER);
    request.Raw(std::span(reinterpret_cast<const std::uint8_t*>(text), length)).Zeros(field - length);
    return true;
}

}  // namespace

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
    COneShotRequest request;
    request.Word(job);
    if (!TextField(request, name, kJobFileNameField)) return false;
    DeviceReply reply;
    return OneShotExchange(user, kCmdAddToArchivingJobByFile, request, reply);
}

bool DeleteArchivingDeviceFiles(const UserView& user, std::uint32_t device, std::uint32_t value,
                                const char* path) {
    COneShotRequest request;
    std::uint8_t asIs[4];
    std::memcpy(asIs, &value, sizeof asIs);
    request.Word(device).Raw(asIs);
    if (!TextField(request, path, kArchivePathField)) return false;
    DeviceReply reply;
    return OneShotExchange(user, kCmdDeleteArchivingDeviceFiles, request, reply);
}

bool GetOemConfig(const UserView& user, void* buffer, std::uint32_t size) {
    if (buffer == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (size < kOemConfigBufferMin) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdGetOemConfig, COneShotRequest{}, reply)) return false;
    CopyReply(reply, buffer, size);
    return true;
}

bool SetOemInfo(const UserView& user, const void* data, std::uint32_t length) {
    if (data == nullptr || std::uint64_t{length} + 4 > UINT32_MAX) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    request.Word(length).Raw(std::span(static_cast<const std::uint8_t*>(data), length));
    DeviceReply reply;
    return OneShotExchange(user, kCmdSetOemInfo, request, reply);
}

bool GetOemInfo(const UserView& user, void* buffer, std::uint32_t size, DWORD* returned) {
    if (buffer == nullptr || returned == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user, kCmdGetOemInfo, COneShotRequest{}, reply)) return false;
    *returned = static_cast<DWORD>(reply.body.size());
    if (reply.body.size() > size) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (!reply.body.empty()) std::memcpy(buffer, reply.body.data(), reply.body.size());
    return true;
}
