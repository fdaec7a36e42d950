#include "VodState.h"

#include "VodCommands.h"

#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

namespace {
constexpr std::uint8_t kIndexedDownloadBit = 0x01;
}  // namespace

bool VodState::Capable() const {
    return (deviceFlags & kIndexedDownloadBit) != 0;
}

void VodState::EndAbnormally() {
    normalExit = false;
    PostExit();
}

void VodState::PostExit() {
    {
        std::lock_guard<std::mutex> guard(eventLock);
        exitPosted = true;
    }
    event.notify_all();
}

void VodState::PostSetPos() {
    {
        std::lock_guard<std::mutex> guard(eventLock);
        setPosPosted = true;
    }
    event.notify_all();
}

bool VodState::ExitPosted() {
    std::lock_guard<std::mutex> guard(eventLock);
    return exitPosted;
}

void VodState::SetPlayState(std::uint32_t state) {
    playState = state;
    Notify();
}

void VodState::Notify() {
    { std::lock_guard<std::mutex> guard(eventLock); }
    event.notify_all();
}

bool VodState::Indexed() const {
    return start.dwStartType == kVodDownloadByTime && start.byIndexedDownload && Capable();
}

void VodState::LogChannelTable() {
    std::lock_guard<std::recursive_mutex> guard(fileLock);
    const std::int32_t user = start.lUserID;
    SDK_LOG_INF("-------------------------------------------------------a");
    for (std::uint32_t c = 0; c < kChannels; ++c)
        SDK_LOG_INF("m_nSessionIndex[%d] Channel[%d] dwStartOffset[%d] uid[%d]", index, c,
                    zrt::LoadU32Le(chanOffsets + c * kChannelEntry + 36), user);
    SDK_LOG_INF("-------------------------------------------------------b");
    for (std::uint32_t c = 0; c < kChannels; ++c)
        SDK_LOG_INF("m_nSessionIndex[%d] Channel[%d] dwCurTime[%d] uid[%d]", index, c,
                    zrt::LoadU32Le(chanOffsets + c * kChannelEntry + 32), user);
    SDK_LOG_INF("-------------------------------------------------------c");
}
