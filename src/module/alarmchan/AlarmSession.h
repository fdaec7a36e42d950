// An armed alarm channel: the set-up command with its options, and every alarm the device pushes
// converted into its structure (with its pictures in the same buffer) and handed to the
// message-callback manager. Snap pictures may come in chunks after their record; the session
// puts them together.
#pragma once

#include "AlarmChannel.h"

#include <zentnetsdk/ZentNetSDKAlarmChan.h>

#include <cstdint>
#include <vector>

constexpr std::uint32_t kCmdAlarmSetup = 0x30400;
constexpr std::uint32_t kCmdAlarmSetupV30 = 0x111020;

struct AlarmKind;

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
    void Deliver(std::uint32_t command, char* buffer, std::uint32_t length);
    // Converts and delivers one record of a kind with its pictures.
    void DeliverKind(const AlarmKind& kind, zrt::ByteSpan body);
    void AlarmInfoV40(zrt::ByteSpan body);
    bool RuleAlarmFits(zrt::ByteSpan body);
    void PlateResult(const AlarmKind& kind, zrt::ByteSpan body);

    // Snap pictures (AlarmSnap.cpp).
    void SnapStart(zrt::ByteSpan body);
    void SnapChunk(zrt::ByteSpan body);
    void SnapEnd();
    void SnapDeliver(zrt::ByteSpan record);
    void SnapReset();

    DUZ_AZU_SETUPALARM_PARAM m_param{};

    // The snap record and the picture its chunks bring, while they come.
    std::vector<std::uint8_t> m_snap;
    bool m_snapAccepting = false;  // chunks go behind the record
    std::uint32_t m_snapAnnounced = 0;
    std::uint32_t m_snapReceived = 0;
    std::uint32_t m_snapNextSequence = 0;
};
