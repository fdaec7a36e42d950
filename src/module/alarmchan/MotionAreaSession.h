// A motion-area channel: the alarm channel reduced to the device's area-flag messages, with a
// set-up value of the caller's.
#pragma once

#include "AlarmChannel.h"

#include <cstdint>

constexpr std::uint32_t kCmdMotionAreaSetup = 0x212046;

class CMotionAreaSession : public CAlarmChannel, public CPooled<CMotionAreaSession, 8, 512> {
public:
    CMotionAreaSession();

    int Stop() override { return StopMotionArea(); }

    int InitSession(std::int32_t slot, std::int32_t userId, std::uint32_t command);
    int StartMotionArea(std::uint32_t value);
    int StopMotionArea();

protected:
    std::vector<std::uint8_t> SetupBody() override;
    void Dispatch(std::uint32_t type, zrt::ByteSpan body) override;
    CCallbackScope EnterCallback() override;

private:
    std::uint32_t m_value = 0;
};
