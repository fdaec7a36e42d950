// An armed alarm channel: the set-up command with its options, and every alarm the device pushes
// converted into its structure and handed to the message-callback manager.
#pragma once

#include "AlarmChannel.h"

#include <zentnetsdk/ZentNetSDKAlarmChan.h>

#include <cstdint>

constexpr std::uint32_t kCmdAlarmSetup = 0x30400;
constexpr std::uint32_t kCmdAlarmSetupV30 = 0x111020;

class CAlarmSession : public CAlarmChannel, public CPooled<CAlarmSession, 8, 512> {
public:
    CAlarmSession();

    int Stop() override { return StopAlarm(); }

    // Command 0 chooses by the device's version. 0.
    int InitSession(std::int32_t slot, std::int32_t userId, std::uint32_t command);
    // param may be null. 0, or -1 with the last error.
    int StartAlarm(const DUZ_AZU_SETUPALARM_PARAM* param);
    int StopAlarm();

protected:
    std::vector<std::uint8_t> SetupBody() override;
    void Dispatch(std::uint32_t type, zrt::ByteSpan body) override;
    CCallbackScope EnterCallback() override;

private:
    template <typename T>
    void Deliver(std::uint32_t command, T& structure, std::uint32_t length = sizeof(T));
    void DeliverBuffer(std::uint32_t command, char* buffer, std::uint32_t length);

    void AlarmInfo(zrt::ByteSpan body);
    void AlarmInfoV30(zrt::ByteSpan body);
    void AlarmHost(zrt::ByteSpan body);
    void AlarmInfoV40(zrt::ByteSpan body);
    void AlarmMatrix(zrt::ByteSpan body);

    using Handler = void (CAlarmSession::*)(zrt::ByteSpan body);
    struct Row {
        std::uint32_t type;
        const char* line;  // logged first, behind the slot; null for none
        Handler handler;   // null: nothing to deliver
    };
    static const Row kRows[];

    DUZ_AZU_SETUPALARM_PARAM m_param{};
};
