#include "SearchAlarmMsg.h"

#include "SearchRecords.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>

using namespace search;

void DecodeAlarmMessage(const std::uint8_t* d, std::uint8_t* record) {
    DUZ_AZU_ALARM_MESSAGE m{};
    m.dwAlarmType = zrt::LoadU32Be(d);
    std::memcpy(m.byDeviceBytes, d + 4, 4);
    for (int i = 0; i < 10; ++i) m.dwValues[i] = zrt::LoadU32Be(d + 8 + 4 * i);
    for (std::size_t i = 0; i < sizeof m.byMask96; ++i) m.byMask96[i] = (d[48 + i / 8] >> (i % 8)) & 1;
    for (std::size_t i = 0; i < sizeof m.byMask64; ++i) m.byMask64[i] = (d[64 + i / 8] >> (i % 8)) & 1;
    StoreRecord(record, m);
}

int CSearchAlarmMsg::Start(const SearchStart& start) {
    Begin(start);
    if (m_command != kCmdFindAlarmMessage) return Fail(DUZ_AZU_ERR_VERSION, -1);
    return 0;
}

int CSearchAlarmMsg::Init() {
    CSearchSession::Init();
    if (!m_store.Allocate(kAlarmMessageCapacity, kAlarmMessageRecord)) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    return 0;
}

bool CSearchAlarmMsg::ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) {
    const std::uint32_t whole = static_cast<std::uint32_t>(payload.size() / kAlarmMessageDeviceRecord);
    for (std::uint32_t i = 0; i < std::min(count, whole); ++i) {
        std::uint8_t* slot = m_store.NextWrite();
        if (!slot) break;
        DecodeAlarmMessage(payload.data() + std::size_t{i} * kAlarmMessageDeviceRecord, slot);
        m_store.Publish();
    }
    return std::uint64_t{count} * kAlarmMessageDeviceRecord <= payload.size();
}

bool CSearchAlarmMsg::CopyPending(std::uint8_t* record, std::uint32_t size) {
    std::memcpy(record, m_store.NextRead(), std::min(size, kAlarmMessageRecord));
    m_store.Advance();
    return true;
}
