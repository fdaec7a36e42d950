#include "ListenDispatch.h"

#include "ListenAlarmer.h"

#include <AlarmInfoV40.h>
#include <AlarmRecords.h>
#include <MsgCallBack.h>
#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr std::uint32_t kMessageHeadSize = 7;  // length word, flags, one byte, type
constexpr std::uint32_t kAlarmV30RecordUnit = 100;
constexpr std::uint32_t kAlarmHostCountUnit = 76;
constexpr std::uint32_t kAlarmHostStep = 100;
constexpr std::uint32_t kNoTime[6] = {2000, 0, 0, 0, 0, 0};

enum ListenMsgType : std::uint8_t {
    kMsgAlarmOld = 2,
    kMsgAlarm = 3,
    kMsgTrade = 4,
    kMsgTradeOld = 5,
    kMsgAlarmV30 = 18,
    kMsgTradeNew = 20,
    kMsgAlarmHost = 129,
    kMsgAlarmV40 = 147,
    kMsgMatrixOld = 150,
};

struct Message {
    const ListenTarget& target;
    const ZRT_ADDR_T& peer;
    zrt::ByteSpan body;  // behind the alarmer prefix
    DUZ_AZU_ALARMER alarmer;
    AlarmMsgHeader header;
};

template <typename T>
void Deliver(Message& m, T& structure, std::uint32_t length = sizeof(T)) {
    DeliverListenAlarm(m.target, m.header, reinterpret_cast<char*>(&structure), length);
}

// Runs convert over each unit of `unit` bytes; false once one is refused.
template <typename T, typename Convert>
bool EachUnit(Message& m, std::uint32_t unit, Convert convert) {
    for (std::size_t at = 0; at + unit <= m.body.size(); at += unit) {
        T structure;
        if (convert(m.body.subspan(at, unit), structure) != 0) return false;
        Deliver(m, structure);
    }
    return true;
}

bool AlarmInfoUnits(Message& m) {
    return EachUnit<DUZ_AZU_ALARMINFO>(m, kAlarmInfoRecordSize, [](AlarmRecord r, DUZ_AZU_ALARMINFO& s) {
        return ConvertAlarmInfo(r, s, AlarmWordOrder::Host);
    });
}

bool HandleAlarmOld(Message& m, const AlarmerTime&) {
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARM);
    return AlarmInfoUnits(m);
}

bool HandleAlarm(Message& m, const AlarmerTime&) {
    if (m.body.size() % kAlarmInfoExRecordSize != 0) return HandleAlarmOld(m, {});
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARM_EX);
    return EachUnit<DUZ_AZU_ALARMINFO_EX>(m, kAlarmInfoExRecordSize, ConvertAlarmInfoEx);
}

bool HandleTrade(Message& m, const AlarmerTime&) {
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_TRADEINFO);
    std::vector<char> copy(m.body.begin(), m.body.end());
    if (copy.empty()) return true;
    DeliverListenAlarm(m.target, m.header, copy.data(), static_cast<std::uint32_t>(copy.size()));
    return true;
}

bool HandleAlarmV30(Message& m, const AlarmerTime& time) {
    const bool plain = std::equal(std::begin(time.values), std::end(time.values), std::begin(kNoTime));
    BuildAlarmer(m.header, m.alarmer, plain ? DUZ_AZU_COMM_ALARM_V30 : DUZ_AZU_COMM_ALARM_V30_EX);
    for (std::size_t at = 0; at + kAlarmV30RecordUnit <= m.body.size(); at += kAlarmV30RecordUnit) {
        DUZ_AZU_ALARMINFO_V30_EX ex{};
        if (ConvertAlarmInfoV30(m.body.subspan(at, kAlarmV30RecordUnit), ex.struAlarm) != 0) return false;
        if (plain) {
            Deliver(m, ex.struAlarm);
            continue;
        }
        std::copy(std::begin(time.values), std::end(time.values), ex.dwTime);
        ex.dwValue292 = time.extra;
        std::memcpy(ex.sDeviceName, m.alarmer.sDeviceName, sizeof ex.sDeviceName);
        std::memcpy(ex.byMacAddr, m.alarmer.byMacAddr, sizeof ex.byMacAddr);
        Deliver(m, ex);
    }
    return true;
}

bool HandleAlarmHost(Message& m, const AlarmerTime&) {
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARMHOST);
    // The count is taken in units of 76 bytes while records stand 100 bytes apart; a record
    // that would pass the end is not read.
    const std::size_t count = m.body.size() / kAlarmHostCountUnit;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t at = std::uint64_t{i} * kAlarmHostStep;
        if (!zrt::RangeFits(at, kAlarmHostRecordSize, m.body.size())) break;
        DUZ_AZU_ALARMHOST_ALARM alarm;
        if (ConvertAlarmHostAlarm(m.body.subspan(static_cast<std::size_t>(at)), alarm) != 0) return false;
        Deliver(m, alarm);
    }
    return true;
}

bool HandleAlarmV40(Message& m, const AlarmerTime&) {
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARM_V40);
    std::size_t at = 0;
    CAlarmInfoV40Message converted;
    while (m.body.size() - at >= kAlarmInfoV40RecordSize) {
        if (converted.Convert(m.body.subspan(at)) != 0) return false;
        DeliverListenAlarm(m.target, m.header, converted.Buffer(), converted.Length());
        at += kAlarmInfoV40RecordSize + (converted.Length() - sizeof(DUZ_AZU_ALARMINFO_V40));
    }
    return true;
}

bool HandleMatrix(Message& m, const AlarmerTime&) {
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARM_MATRIX);
    DUZ_AZU_ALARM_MATRIX matrix;
    if (ConvertAlarmMatrix(m.body, matrix) != 0) return false;
    Deliver(m, matrix);
    return true;
}

using Handler = bool (*)(Message& m, const AlarmerTime& time);

struct ListenRow {
    std::uint8_t type;
    AlarmerPrefix prefix;
    Handler handler;
};

constexpr ListenRow kRows[] = {
    {kMsgAlarmOld, AlarmerPrefix::Old, HandleAlarmOld},   {kMsgAlarm, AlarmerPrefix::New, HandleAlarm},
    {kMsgTrade, AlarmerPrefix::New, HandleTrade},         {kMsgTradeOld, AlarmerPrefix::Old, HandleTrade},
    {kMsgAlarmV30, AlarmerPrefix::New, HandleAlarmV30},   {kMsgTradeNew, AlarmerPrefix::New, HandleTrade},
    {kMsgAlarmHost, AlarmerPrefix::New, HandleAlarmHost}, {kMsgAlarmV40, AlarmerPrefix::New, HandleAlarmV40},
    {kMsgMatrixOld, AlarmerPrefix::Old, HandleMatrix},
};

const ListenRow* FindRow(std::uint8_t type) {
    for (const auto& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

void DeliverListenAlarm(const ListenTarget& target, AlarmMsgHeader& header, char* buffer,
                        std::uint32_t length) {
    if (!target.useManager && target.callback) {
        target.callback(static_cast<LONG>(header.dwCommand), &header.struAlarmer, buffer, length,
                        target.user);
        return;
    }
    NotifyAlarmMessage(&header, buffer, length);
}

int ListenRecvDispatch(const ListenTarget& target, const std::uint8_t* message, std::uint32_t length,
                       const ZRT_ADDR_T& peer) {
    char peerText[128] = {};
    ZRT_GetAddrString(&peer, peerText, sizeof peerText);
    if (!message || length < kMessageHeadSize) {
        SDK_LOG_ERR("Recv %s Data length:%u", peerText, length);
        return -1;
    }
    const std::uint8_t type = message[6];
    // The message's own length word must agree with what was delivered.
    const std::uint32_t announced = zrt::LoadU32Le(message);
    if (announced < kMessageHeadSize || announced > length) return -1;
    SDK_LOG_INF("Recv %s Data length:%u, MSG %x", peerText, length, type);

    const ListenRow* row = FindRow(type);
    if (!row) return -1;
    zrt::ByteSpan payload(message + kMessageHeadSize, announced - kMessageHeadSize);
    AlarmerTime time{};
    Message m{target, peer, {}, {}, {}};
    if (!ParseListenAlarmer(payload, row->prefix, peer, m.alarmer, &time)) return -1;
    m.body = payload;
    return row->handler(m, time) ? 0 : -1;
}
