#include "FirmCommands.h"

#include <GlobalCtrl.h>
#include <OneShot.h>
#include <zrt/ZrtBytes.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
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

}  // namespace firm

bool RunFirmWords(const UserView& user, const FirmWordRow& row, std::span<const std::uint32_t> in,
                  std::span<std::uint32_t> out) {
    if (in.size() < row.inWords || out.size() < row.outWords) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    for (std::size_t i = 0; i < row.inWords; ++i) request.Word(in[i]);
    DeviceReply reply;
    if (!OneShotExchange(user.id, row.command, request, reply)) return false;
    for (std::size_t i = 0; i < row.outWords; ++i) {
        std::uint8_t word[4] = {};
        if (reply.body.size() >= 4 * i + 4) std::memcpy(word, reply.body.data() + 4 * i, sizeof word);
        if (i >= row.rawFrom)
            std::memcpy(&out[i], word, sizeof word);
        else
            out[i] = zrt::LoadU32Be(word);
    }
    return true;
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
