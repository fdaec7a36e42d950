// Stored alarm-message searches (search kind 4): 80-byte device records handed out as
// 208-byte SDK records.
#pragma once

#include "SearchSession.h"

#include <cstdint>
#include <span>
#include <vector>

constexpr std::uint32_t kCmdFindAlarmMessage = 0x12103a;
constexpr std::uint32_t kAlarmMessageRequestSize = 64;
constexpr std::uint32_t kAlarmMessageDeviceRecord = 80;
constexpr std::uint32_t kAlarmMessageRecord = 208;
constexpr std::uint32_t kAlarmMessageCapacity = 0x200000 / kAlarmMessageRecord;  // 10082

// One device record into the SDK's form.
void DecodeAlarmMessage(const std::uint8_t* device, std::uint8_t* record);

class CSearchAlarmMsg : public CSearchSession, public CPooled<CSearchAlarmMsg, 16, 512> {
public:
    using CPooled<CSearchAlarmMsg, 16, 512>::operator new;
    using CPooled<CSearchAlarmMsg, 16, 512>::operator delete;

    int Start(const SearchStart& start) override;
    int Init() override;

protected:
    bool ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) override;
    bool CopyPending(std::uint8_t* record, std::uint32_t size) override;
    bool HasPending() const override { return m_store.Pending(); }
    void FreeStore() override { m_store.Free(); }
    LinkKind CounterKind() const override { return LinkKind::kAlarmMsgSearch; }

private:
    CRecordStore m_store;
};
