#include "FirmCommands.h"

#include <GlobalCtrl.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace firm {

const FirmWordRow kSetEventMask{0x121001, 5, 0};
const FirmWordRow kGetEventMask{0x121002, 1, 2};
const FirmWordRow kGetDvrRecordingState{0x121007, 1, 1, 0};  // the state word goes back as it came
const FirmWordRow kSetOemEvent{0x12100b, 4, 0};
const FirmWordRow kGetOemEvent{0x12100c, 1, 3};
const FirmWordRow kCreateArchivingJob{0x12100e, 1, 1};
const FirmWordRow kAddToArchivingJobByTime{0x121010, 14, 0};  // job, a value, start and end times
const FirmWordRow kStartArchivingJob{0x121011, 1, 0};
const FirmWordRow kGetArchivingJobStatus{0x121012, 1, 2};
const FirmWordRow kDeleteEventTriggerAudioFile{0x121016, 1, 0};
const FirmWordRow kFormatArchivingDevice{0x12101a, 1, 0};
const FirmWordRow kQueryArchivingDeviceSpace{0x12101c, 1, 5, 4};  // the fifth word as it came
const FirmWordRow kQueryArchivingDeviceLastJob{0x12101d, 0, 7};
const FirmWordRow kSetAlarmInput{0x30d02, 1, 0};
const FirmWordRow kGetVideoSaveDays{0x90406, 0, 1};
const FirmWordRow kSetVideoSaveDays{0x90407, 1, 0};
const FirmWordRow kGetSearchSensitivity{0x90411, 0, 1};
const FirmWordRow kSetSearchSensitivity{0x90412, 1, 0};
const FirmWordRow kRefreshHdIndex{0x9090a, 1, 0};

std::span<const FirmWordRow* const> FirmWordRows() {
    static const FirmWordRow* const kRows[] = {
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

bool RunFirmWords(const UserView& user, const FirmWordRow& row, std::span<const std::uint32_t> in,
                  std::span<std::uint32_t> out) {
    if (in.size() < row.inWords || out.size() < row.outWords) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    for (std::size_t i = 0; i < row.inWords; ++i) request.Word(in[i]);
    DeviceReply reply;
    if (!OneShotExchange(user.id, row.command, request, reply)) return false;
    ReadFirmWords(row, reply, out);
    return true;
}

void ReadFirmWords(const FirmWordRow& row, const DeviceReply& reply, std::span<std::uint32_t> out) {
    const std::size_t count = std::min<std::size_t>(row.outWords, out.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t word[4] = {};
        if (reply.body.size() >= 4 * i + 4) std::memcpy(word, reply.body.data() + 4 * i, sizeof word);
        if (i >= row.rawFrom)
            std::memcpy(&out[i], word, sizeof word);
        else
            out[i] = zrt::LoadU32Be(word);
    }
}

bool AddToArchivingJobByTime(const UserView& user, std::uint32_t job, std::uint32_t value, const DWORD* start,
                             const DWORD* end) {
    constexpr std::size_t kTimeWords = 6;
    if (start == nullptr || end == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::uint32_t words[2 + 2 * kTimeWords] = {job, value};
    std::copy(start, start + kTimeWords, words + 2);
    std::copy(end, end + kTimeWords, words + 2 + kTimeWords);
    return RunFirmWords(user, firm::kAddToArchivingJobByTime, words, {});
}

bool AddToArchivingJobByFile(const UserView& user, std::uint32_t job, const char* name) {
    COneShotRequest request;
    request.Word(job);
    if (!TextField(request, name, kJobFileNameField)) return false;
    DeviceReply reply;
    return OneShotExchange(user.id, kCmdAddToArchivingJobByFile, request, reply);
}

bool DeleteArchivingDeviceFiles(const UserView& user, std::uint32_t device, std::uint32_t value,
                                const char* path) {
    COneShotRequest request;
    std::uint8_t asIs[4];
    std::memcpy(asIs, &value, sizeof asIs);
    request.Word(device).Raw(asIs);
    if (!TextField(request, path, kArchivePathField)) return false;
    DeviceReply reply;
    return OneShotExchange(user.id, kCmdDeleteArchivingDeviceFiles, request, reply);
}

bool GetOemConfig(const UserView& user, void* buffer, std::uint32_t size) {
    if (buffer == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (size < kOemConfigBufferMin) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    DeviceReply reply;
    if (!OneShotExchange(user.id, kCmdGetOemConfig, COneShotRequest{}, reply)) return false;
    CopyReply(reply, buffer, size);
    return true;
}

bool SetOemInfo(const UserView& user, const void* data, std::uint32_t length) {
    if (data == nullptr || std::uint64_t{length} + 4 > UINT32_MAX) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    request.Word(length).Raw(std::span(static_cast<const std::uint8_t*>(data), length));
    DeviceReply reply;
    return OneShotExchange(user.id, kCmdSetOemInfo, request, reply);
}

bool GetOemInfo(const UserView& user, void* buffer, std::uint32_t size, DWORD* returned) {
    if (buffer == nullptr || returned == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user.id, kCmdGetOemInfo, COneShotRequest{}, reply)) return false;
    *returned = static_cast<DWORD>(reply.body.size());
    if (reply.body.size() > size) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (!reply.body.empty()) std::memcpy(buffer, reply.body.data(), reply.body.size());
    return true;
}
