/*
 * Takes one message pushed by a device and delivers the alarms in it. ListenRecvDispatch checks
 * the head, looks the type up in kRows, lets ParseListenAlarmer strip the prefix and calls the
 * row's handler. The handler builds the header once, converts the body and passes the results to
 * DeliverListenAlarm, which picks the target's callback or the general alarm path. Many types
 * share HandleRecords, where the row's layout says how records follow one another; the rest have
 * handlers of their own. A refused record ends its message.
 */
#include "ListenDispatch.h"

#include "ListenAlarmer.h"

#include <AlarmEventRecords.h>
#include <AlarmInfoV40.h>
#include <AlarmKinds.h>
#include <AlarmRecords.h>
#include <GlobalCtrl.h>
#include <MsgCallBack.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>

#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr std::uint32_t kMessageHeadSize = 7;  // length word, flags, one byte, type
constexpr std::uint32_t kAlarmV30RecordUnit = 100;
constexpr std::uint32_t kAlarmHostCountUnit = 76;
constexpr std::uint32_t kAlarmHostStep = 100;
// What ParseListenAlarmer gives for a time whose bytes are all zero: 2000 and five zeros.
constexpr std::uint32_t kNoTime[6] = {2000, 0, 0, 0, 0, 0};

enum ListenMsgType : std::uint8_t {
    kMsgAlarmOld = 2,
    kMsgAlarm = 3,
    kMsgTrade = 4,
    kMsgTradeOld = 5,
    kMsgAlarmV30 = 18,
    kMsgTradeNew = 20,
    kMsgRule = 24,
    kMsgPdc = 25,
    kMsgIpcCfg = 26,
    kMsgPlate = 38,
    kMsgFaceSnap = 52,
    kMsg1150 = 65,
    kMsg1151 = 66,
    kMsgFaceDetection = 68,
    kMsgVideoPlatform = 128,
    kMsgAlarmHost = 129,
    kMsg4006 = 146,
    kMsgAlarmV40 = 147,
    kMsgMatrixOld = 150,
    kMsg1130 = 154,
    kMsg8000 = 244,
    kMsg4008 = 245,
    kMsgFireDetection = 246,
    kMsgThermometry = 247,
};

constexpr std::uint8_t kFlagPlateV50 = 0x01;

struct ListenRow;

// The state of one message while it is dispatched. The references and the body view point into the
// caller's data, so it must not outlive ListenRecvDispatch. A handler fills header before its
// first delivery, and the message's records share it.
struct Message {
    const ListenTarget& target;
    const ZRT_ADDR_T& peer;
    const ListenRow& row;
    std::uint8_t flags;
    zrt::ByteSpan body;  // behind the alarmer prefix
    DUZ_AZU_ALARMER alarmer;
    AlarmMsgHeader header;
};

using Handler = bool (*)(Message& m, const AlarmerTime& time);

// How a body holds its records.
enum class Layout {
    One,         // one record
    Units,       // records of the kind's size, back to back
    BlockUnits,  // records each followed by their blocks, while a record's fixed part remains
    FaceUnits,   // as BlockUnits, counted by the first record's picture length
};

// One message type and how to treat it. Command, kind and layout matter to HandleRecords alone;
// the special handlers choose their own.
struct ListenRow {
    std::uint8_t type;
    AlarmerPrefix prefix;
    Handler handler;
    std::uint32_t command;  // for rows converted through the alarm kinds
    const AlarmKind* kind;  // null for the rows with handlers of their own
    Layout layout;
    const char* allocLog;   // what a failed allocation logs, with the system error
    const char* packetLog;  // "Packet length" line: the record's name and size
    std::uint32_t packetLogSize;
};

template <typename T>
void Deliver(Message& m, T& structure, std::uint32_t length = sizeof(T)) {
    DeliverListenAlarm(m.target, m.header, reinterpret_cast<char*>(&structure), length);
}

// Records of the kind, back to back; false once one is refused.
bool KindUnits(Message& m, const AlarmKind& kind);
bool KindRecord(Message& m, const AlarmKind& kind);

void PacketLog(const Message& m, const char* record, std::uint32_t size) {
    SDK_LOG_INF("Packet length:%u, %s length:%u", static_cast<unsigned>(m.body.size()), record, size);
}

// Goes into the log line alone; no body is measured by it.
constexpr std::uint32_t kTradeInfoLogSize = 88;

bool HandleAlarmOld(Message& m, const AlarmerTime&) {
    PacketLog(m, "ALARMINFO", kAlarmInfoRecordSize);
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARM);
    return KindUnits(m, AlarmInfoHostKind());
}

bool HandleAlarm(Message& m, const AlarmerTime&) {
    // A body that is no whole number of extended records is read as the older ones. An empty body
    // passes the test and delivers nothing.
    if (m.body.size() % kAlarmInfoExRecordSize != 0) return HandleAlarmOld(m, {});
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARM_EX);
    return KindUnits(m, AlarmInfoExKind());
}

bool HandleTrade(Message& m, const AlarmerTime&) {
    PacketLog(m, "TRADEINFO", kTradeInfoLogSize);
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_TRADEINFO);
    // The receiver takes a writable char pointer, while the body is a read-only view.
    std::vector<char> copy(m.body.begin(), m.body.end());
    if (copy.empty()) return true;
    DeliverListenAlarm(m.target, m.header, copy.data(), static_cast<std::uint32_t>(copy.size()));
    return true;
}

bool HandleAlarmV30(Message& m, const AlarmerTime& time) {
    // An unset time selects the plain command and structure; any other time is added to each
    // record, with the device name and MAC address.
    const bool plain = std::equal(std::begin(time.values), std::end(time.values), std::begin(kNoTime));
    BuildAlarmer(m.header, m.alarmer, plain ? DUZ_AZU_COMM_ALARM_V30 : DUZ_AZU_COMM_ALARM_V30_EX);
    // A 250-byte body gives two records; the last 50 bytes are left.
    for (std::size_t at = 0; at + kAlarmV30RecordUnit <= m.body.size(); at += kAlarmV30RecordUnit) {
        DUZ_AZU_ALARMINFO_V30_EX ex{};
        // The records before a refused one have been delivered by then.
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
    PacketLog(m, "ALARMINFO", kAlarmHostCountUnit);
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARMHOST);
    // The count is taken in units of 76 bytes while records stand 100 bytes apart; a record
    // that would pass the end is not read.
    const std::size_t count = m.body.size() / kAlarmHostCountUnit;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t at = std::uint64_t{i} * kAlarmHostStep;
        // A 400-byte body counts five records (400 / 76), but the fifth would start at 400, the
        // end, and is dropped here.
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
    // The subtraction is unsigned, so the offset must stay within the body: ListBytes may count no
    // more than the bytes Convert was given.
    while (m.body.size() - at >= kAlarmInfoV40RecordSize) {
        if (converted.Convert(m.body.subspan(at)) != 0) return false;
        // The next round converts into the same object, so the receiver must be done with the
        // buffer, or have copied it, when this returns.
        DeliverListenAlarm(m.target, m.header, converted.Buffer(), converted.Length());
        at += kAlarmInfoV40RecordSize + converted.ListBytes();
    }
    return true;
}

bool HandleMatrix(Message& m, const AlarmerTime&) {
    PacketLog(m, "TRADEINFO", kTradeInfoLogSize);
    BuildAlarmer(m.header, m.alarmer, DUZ_AZU_COMM_ALARM_MATRIX);
    // Dereferenced at once, so the kind must stay known to FindAlarmKind.
    return KindRecord(m, *FindAlarmKind(kAlarmTypeMatrix));
}

// PackAndDeliver compares against this pointer to know that the format takes two arguments, the
// size and the system error, where the others take one. A row must therefore name this constant,
// not a copy of the text.
constexpr const char* kRuleAllocLog = "ProcessVCAAlarmComm alloc memory[%u] failed[syserr: %d]";

// Converts and packs the record at the start of `bytes` and delivers it. False when it was
// refused or could not be allocated; `consumed` receives the record and its blocks.
bool PackAndDeliver(Message& m, const AlarmKind& kind, zrt::ByteSpan bytes, CAlarmPacket& packet,
                    std::uint64_t* consumed = nullptr, const char* allocLog = nullptr) {
    // The row's text serves unless the caller gave its own; with neither, a failed allocation ends
    // the message without a log line.
    if (!allocLog) allocLog = m.row.allocLog;
    switch (packet.Pack(kind, bytes, BlockPointers::Copies)) {
    case PackResult::Ok:
        break;
    case PackResult::NoMemory:
        // The rule alarm's line also names the size it asked for.
        if (allocLog == kRuleAllocLog)
            SDK_LOG_ERR(allocLog, static_cast<unsigned>(packet.PackedSize(kind)), ZRT_GetSysError());
        else if (allocLog)
            SDK_LOG_ERR(allocLog, ZRT_GetSysError());
        return false;
    case PackResult::Refused:
        return false;
    }
    DeliverListenAlarm(m.target, m.header, packet.Data(), packet.Length());
    // A caller walking a body adds this to its offset. It is at least the record size, so the walk
    // moves on.
    if (consumed) *consumed = kind.recordSize + packet.BlockBytes();
    return true;
}

// Steps by the fixed record size, so this suits kinds without blocks behind their records. A
// remainder shorter than a record is ignored, and one packet is reused for the whole body.
bool KindUnits(Message& m, const AlarmKind& kind) {
    CAlarmPacket packet;
    for (std::size_t at = 0; at + kind.recordSize <= m.body.size(); at += kind.recordSize)
        if (!PackAndDeliver(m, kind, m.body.subspan(at, kind.recordSize), packet)) return false;
    return true;
}

// Passes the whole body, as a record's blocks follow its fixed part.
bool KindRecord(Message& m, const AlarmKind& kind) {
    CAlarmPacket packet;
    return PackAndDeliver(m, kind, m.body, packet);
}

// Records each followed by their blocks, while a record's fixed part remains.
bool BlockUnits(Message& m, const AlarmKind& kind) {
    CAlarmPacket packet;
    const std::size_t size = m.body.size();
    // Ends when less than a fixed part is left, so a short tail is ignored and the message still
    // counts as handled.
    for (std::uint64_t at = 0; size - at >= kind.recordSize;) {
        std::uint64_t consumed = 0;
        if (!PackAndDeliver(m, kind, m.body.subspan(static_cast<std::size_t>(at)), packet, &consumed))
            return false;
        at += consumed;
    }
    return true;
}

// Offset of the picture length in a record, read as a big-endian word.
constexpr std::size_t kFacePictureLengthAt = 12;

// Face records are counted as if every one carried a picture as long as the first one's; each
// still moves on by its own picture, and one that does not fit ends the message.
bool FaceUnits(Message& m, const AlarmKind& kind) {
    const std::size_t size = m.body.size();
    if (size < kind.recordSize) return true;
    // With a fixed part of, say, 100 bytes and a first picture of 900, a 3500-byte body counts
    // three records. A first picture reaching past the end makes the count 0, and the message is
    // accepted with nothing delivered. The 64-bit sum cannot wrap.
    const std::uint64_t unit =
        std::uint64_t{kind.recordSize} + zrt::LoadU32Be(m.body.data() + kFacePictureLengthAt);
    const std::uint64_t count = size / unit;
    CAlarmPacket packet;
    std::uint64_t at = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        // Longer later pictures can use up the body before the count is reached.
        if (size - at < kind.recordSize) return Fail(DUZ_AZU_ERR_BAD_DATA);
        std::uint64_t consumed = 0;
        if (!PackAndDeliver(m, kind, m.body.subspan(static_cast<std::size_t>(at)), packet, &consumed))
            return false;
        at += consumed;
    }
    return true;
}

// Serves the rows made by Records. A kind that FindAlarmKind did not find is null in its row, and
// such a message is refused before a header is built.
bool HandleRecords(Message& m, const AlarmerTime&) {
    const ListenRow& row = m.row;
    if (!row.kind) return false;
    const AlarmKind& kind = *row.kind;
    if (row.packetLog) PacketLog(m, row.packetLog, row.packetLogSize);
    BuildAlarmer(m.header, m.alarmer, row.command);
    switch (row.layout) {
    case Layout::One:
        return KindRecord(m, kind);
    case Layout::Units:
        return KindUnits(m, kind);
    case Layout::BlockUnits:
        return BlockUnits(m, kind);
    case Layout::FaceUnits:
        return FaceUnits(m, kind);
    }
    return false;
}

constexpr const char* kPlateV50AllocLog = "Listen ProcessITSPlateResultV50 alloc memory failed[syserr: %d]";

// Plate results: the blocks' lengths are checked against the body with errors of their own.
bool HandlePlate(Message& m, const AlarmerTime&) {
    // Bit 0 alone decides: flags 0x03 select the V50 kind as well, 0x02 does not.
    const bool v50 = (m.flags & kFlagPlateV50) != 0;
    const AlarmKind& kind = v50 ? PlateResultV50Kind() : *FindAlarmKind(kAlarmTypePlate);
    const std::uint64_t bodyLength = m.body.size();
    BuildAlarmer(m.header, m.alarmer, kind.command);
    if (!v50 && bodyLength < kPlateResultRecordSize) {
        SDK_LOG_ERR(
            "Listen ProcessITSPlateResult lenth err; nBufLen = %u, lesser than INTER_ITS_PLATE_RESULT",
            static_cast<unsigned>(bodyLength));
        return Fail(DUZ_AZU_ERR_RECORD_LENGTH);
    }
    DUZ_AZU_PLATE_RESULT plate;
    // Converted here just to read and check the picture lengths; PackAndDeliver starts again from
    // the body.
    if (ConvertPlateResult(m.body, plate) != 0) return false;
    unsigned lengths[DUZ_AZU_PLATE_PICTURES];
    for (std::size_t i = 0; i < DUZ_AZU_PLATE_PICTURES; ++i) {
        lengths[i] = plate.struPicInfo[i].dwDataLen;
        if (v50 && lengths[i])
            SDK_LOG_ERR("ProcessITSPlateResultV50 PicInfo %u Len %u ", static_cast<unsigned>(i), lengths[i]);
    }
    const PlateBlockCheck check = CheckPlateBlocks(plate, bodyLength, v50);
    const auto body = static_cast<unsigned>(bodyLength);
    const auto required = static_cast<unsigned long long>(check.required);
    if (check.fault == PlateBlockCheck::kPictureTooLong) {
        SDK_LOG_ERR(
            "Listen ProcessITSPlateResult picture lenth err; nBufLen = %u, struPicInfo[%u].dwDataLen = %u",
            body, check.picture, lengths[check.picture]);
        return false;
    }
    if (check.fault == PlateBlockCheck::kBlocksTooLong) {
        if (v50)
            SDK_LOG_ERR("ProcessITSPlateResultV50 picture lenth err; nBufLen = %u, nAllInterLen = %llu", body,
                        required);
        else
            SDK_LOG_ERR(
                "Listen ProcessITSPlateResult picture lenth err;nBufLen=%u,InterLen=%llu,PicLen[0]=%u,"
                "PicLen[1]=%u,PicLen[2]=%u,PicLen[3]=%u,PicLen[4]=%u,PicLen[5]=%u,IllegalFromatType=%u ",
                body, required, lengths[0], lengths[1], lengths[2], lengths[3], lengths[4], lengths[5],
                static_cast<unsigned>(plate.byBlock320));
        return false;
    }
    CAlarmPacket packet;
    // The plate row has no allocation text, so without V50 a failed allocation is not logged.
    return PackAndDeliver(m, kind, m.body, packet, nullptr, v50 ? kPlateV50AllocLog : nullptr);
}

constexpr AlarmerPrefix kOld = AlarmerPrefix::Old;
constexpr AlarmerPrefix kNew = AlarmerPrefix::New;

// A row whose handler builds the header itself; the zero command, null kind and layout are fillers
// that such handlers do not read.
ListenRow Special(std::uint8_t type, AlarmerPrefix prefix, Handler handler, const char* allocLog = nullptr) {
    return {type, prefix, handler, 0, nullptr, Layout::One, allocLog, nullptr, 0};
}

ListenRow Records(std::uint8_t type, std::uint32_t command, const AlarmKind* kind, Layout layout,
                  const char* allocLog = nullptr, const char* packetLog = nullptr,
                  std::uint32_t packetLogSize = 0) {
    return {type, kNew, HandleRecords, command, kind, layout, allocLog, packetLog, packetLogSize};
}

constexpr const char* kFaceSnapAllocLog = "Listen FaceSnapAlarm alloc memory failed[syserr: %d]";

// Filled by function calls when the program starts, so FindAlarmKind must work during static
// initialization. FindRow takes the first row of a type, so a repeated type would hide the later
// row. Types 146 and 245 share a kind and differ in the command they report.
const ListenRow kRows[] = {
    Special(kMsgAlarmOld, kOld, HandleAlarmOld),
    Special(kMsgAlarm, kNew, HandleAlarm),
    Special(kMsgTrade, kNew, HandleTrade),
    Special(kMsgTradeOld, kOld, HandleTrade),
    Special(kMsgAlarmV30, kNew, HandleAlarmV30),
    Special(kMsgTradeNew, kNew, HandleTrade),
    Records(kMsgRule, DUZ_AZU_COMM_ALARM_RULE, FindAlarmKind(kAlarmTypeRule), Layout::BlockUnits,
            kRuleAllocLog),
    Records(kMsgPdc, DUZ_AZU_COMM_ALARM_PDC, FindAlarmKind(kAlarmTypePdc), Layout::One),
    Records(kMsgIpcCfg, DUZ_AZU_COMM_IPCCFG, FindAlarmKind(kAlarmTypeIpcCfg), Layout::One, nullptr,
            "IPALARMINFO", kIpcCfgRecordSize),
    Special(kMsgPlate, kNew, HandlePlate),
    Records(kMsgFaceSnap, DUZ_AZU_COMM_UPLOAD_FACESNAP_RESULT, FindAlarmKind(kAlarmTypeFaceSnap), Layout::One,
            kFaceSnapAllocLog),
    Records(kMsg1150, DUZ_AZU_COMM_ALARM_1150, FindAlarmKind(kAlarmType1150), Layout::Units),
    Records(kMsg1151, DUZ_AZU_COMM_ALARM_1151, FindAlarmKind(kAlarmType1151), Layout::Units),
    Records(kMsgFaceDetection, DUZ_AZU_COMM_FACE_DETECTION, FindAlarmKind(kAlarmTypeFaceDetection),
            Layout::FaceUnits, kFaceSnapAllocLog),
    Records(kMsgVideoPlatform, DUZ_AZU_COMM_ALARM_VIDEOPLATFORM, FindAlarmKind(kAlarmTypeVideoPlatform),
            Layout::One, nullptr, "IPALARMINFO", kIpcCfgRecordSize),
    Special(kMsgAlarmHost, kNew, HandleAlarmHost),
    Records(kMsg4006, DUZ_AZU_COMM_ALARM_4006, &Alarm4008Kind(), Layout::Units),
    Special(kMsgAlarmV40, kNew, HandleAlarmV40),
    Special(kMsgMatrixOld, kOld, HandleMatrix),
    Records(kMsg1130, DUZ_AZU_COMM_ALARM_1130, FindAlarmKind(kAlarmType1130), Layout::Units),
    Records(kMsg8000, DUZ_AZU_COMM_ALARM_8000, FindAlarmKind(kAlarmType8000), Layout::One),
    Records(kMsg4008, DUZ_AZU_COMM_ALARM_4008, &Alarm4008Kind(), Layout::Units),
    Records(kMsgFireDetection, DUZ_AZU_COMM_FIREDETECTION_ALARM, FindAlarmKind(kAlarmTypeFireDetection),
            Layout::One, "Listen FireDetection alloc memory failed[syserr: %d]"),
    Records(kMsgThermometry, DUZ_AZU_COMM_THERMOMETRY_ALARM, FindAlarmKind(kAlarmTypeThermometry),
            Layout::One, "Listen ThermometryAlarm alloc memory failed [Err:%d]"),
};

const ListenRow* FindRow(std::uint8_t type) {
    for (const auto& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

// The last step of the handlers. A target's own callback gets the command and the alarmer block,
// provided the target does not ask for the manager; otherwise, or without a callback, the full
// header goes to NotifyAlarmMessage.
void DeliverListenAlarm(const ListenTarget& target, AlarmMsgHeader& header, char* buffer,
                        std::uint32_t length) {
    if (!target.useManager && target.callback) {
        target.callback(static_cast<LONG>(header.dwCommand), &header.struAlarmer, buffer, length,
                        target.user);
        return;
    }
    NotifyAlarmMessage(&header, buffer, length);
}

// Returns 0 when the handler accepted the message and -1 otherwise, also for a type without a row.
// After -1 some records may already have been delivered.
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
    // With 200 bytes delivered and 132 announced, 125 go to the payload and the rest is ignored; a
    // new-form prefix would then leave an empty body.
    if (announced < kMessageHeadSize || announced > length) return -1;
    SDK_LOG_INF("Recv %s Data length:%u, MSG %x", peerText, length, type);

    const ListenRow* row = FindRow(type);
    if (!row) return -1;
    zrt::ByteSpan payload(message + kMessageHeadSize, announced - kMessageHeadSize);
    AlarmerTime time{};
    Message m{target, peer, *row, message[4], {}, {}, {}};
    if (!ParseListenAlarmer(payload, row->prefix, peer, m.alarmer, &time)) return -1;
    // Taken after parsing, which moved the payload past the prefix.
    m.body = payload;
    return row->handler(m, time) ? 0 : -1;
}
