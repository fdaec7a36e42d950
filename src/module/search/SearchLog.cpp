#include "SearchLog.h"

#include "SearchRecords.h"

#include <ConvertAddress.h>
#include <DottedQuad.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtText.h>

#include <algorithm>
#include <cstring>

using namespace search;

namespace {

constexpr std::uint32_t kOldDeviceRecord = 68;
constexpr std::uint32_t kV30DeviceRecord = 4492;
constexpr std::uint32_t kTextAt = 92;
constexpr std::uint32_t kV30TextRoom = 4400;
constexpr std::uint32_t kSmartTextRoom = 11840;
constexpr std::uint32_t kMatrixTextExtra = 55;
constexpr std::uint32_t kMajorPeopleCount = 11;
constexpr std::uint32_t kOldCapacity = 2094;
constexpr std::uint32_t kV30Capacity = 2000;
constexpr std::uint32_t kSmartCapacity = 500;
// Channel renumbering applies to this firmware only.
constexpr std::uint32_t kRenumberVersion = 0x0300209C;
constexpr std::uint32_t kChannelOffset = 32;

// A stored log record: the fields in host order, then the text.
struct StoredLog {
    DUZ_AZU_TIME time;
    std::uint32_t major;
    std::uint32_t minor;  // device numbering
    std::uint8_t panelUser[16];
    std::uint8_t netUser[16];
    std::uint32_t ipv4;
    std::uint8_t extra[20];  // old form: five words in host order; newer forms: raw, IPv6 first
    std::uint32_t channelType;
    std::uint32_t params[4];
    std::uint32_t textLength;  // as copied
};
constexpr std::uint32_t kStoredHead = sizeof(StoredLog);

std::uint32_t TextRoom(std::uint32_t command) {
    return command == kCmdFindSmartLog ? kSmartTextRoom : command == kCmdFindLog ? 0 : kV30TextRoom;
}

}  // namespace

int CSearchLog::Start(const SearchStart& start) {
    Begin(start);
    m_model = LogModelOf(start.user.device.bytes.data());
    std::memcpy(m_chanBytes, start.user.device.bytes.data() + 48, sizeof m_chanBytes);
    m_deviceVersion = start.user.deviceVersion;
    return 0;
}

int CSearchLog::Init() {
    CSearchSession::Init();
    std::uint32_t capacity = 0;
    switch (m_command) {
    case kCmdFindLog:
        capacity = kOldCapacity;
        break;
    case kCmdFindLogV30:
    case kCmdFindLogMatrix:
        capacity = kV30Capacity;
        break;
    case kCmdFindSmartLog:
        capacity = kSmartCapacity;
        break;
    default:
        return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    }
    if (!m_store.Allocate(capacity, kStoredHead + TextRoom(m_command)))
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    return 0;
}

bool CSearchLog::StoreOne(std::span<const std::uint8_t> d) {
    std::uint8_t* slot = m_store.NextWrite();
    if (!slot) return true;  // past the store: not kept
    StoredLog s{};
    s.time = DeviceTime(&d[0]);
    s.major = zrt::LoadU32Be(&d[4]);
    s.minor = zrt::LoadU32Be(&d[8]);
    std::memcpy(s.panelUser, &d[12], 16);
    std::memcpy(s.netUser, &d[28], 16);
    s.ipv4 = zrt::LoadU32Be(&d[44]);
    std::uint32_t textLength = 0;
    if (m_command == kCmdFindLog) {
        for (int i = 0; i < 5; ++i) {
            const std::uint32_t v = zrt::LoadU32Be(&d[48 + 4 * i]);
            std::memcpy(s.extra + 4 * i, &v, 4);
        }
    } else {
        std::memcpy(s.extra, &d[48], 20);
        s.channelType = zrt::LoadU32Be(&d[68]);
        for (int i = 0; i < 4; ++i) s.params[i] = zrt::LoadU32Be(&d[72 + 4 * i]);
        if (s.major == kMajorPeopleCount) {
            s.params[2] = s.params[3] = 0;
        } else {
            const auto length = static_cast<std::int32_t>(zrt::LoadU32Be(&d[88]));
            const std::uint32_t room = TextRoom(m_command);
            if (m_command == kCmdFindLogMatrix)
                textLength = length >= 0 && length <= static_cast<std::int32_t>(room - kMatrixTextExtra)
                                 ? static_cast<std::uint32_t>(length) + kMatrixTextExtra
                                 : room;
            else
                textLength = length >= 0 && length <= static_cast<std::int32_t>(room)
                                 ? static_cast<std::uint32_t>(length)
                                 : room;
            std::memcpy(slot + kStoredHead, &d[kTextAt], textLength);
        }
    }
    s.textLength = textLength;
    StoreRecord(slot, s);
    m_store.Publish();
    return true;
}

bool CSearchLog::ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) {
    if (m_command == kCmdFindSmartLog) {
        // One record per frame, whatever the count says.
        if (payload.size() < kTextAt + kSmartTextRoom) return false;
        return StoreOne(payload);
    }
    const std::uint32_t size = m_command == kCmdFindLog ? kOldDeviceRecord : kV30DeviceRecord;
    const std::uint32_t whole = static_cast<std::uint32_t>(payload.size() / size);
    for (std::uint32_t i = 0; i < std::min(count, whole); ++i)
        StoreOne(payload.subspan(std::size_t{i} * size, size));
    return std::uint64_t{count} * size <= payload.size();
}

int CSearchLog::FindNext(std::uint8_t* record, std::uint32_t size, std::int32_t* status) {
    const bool fits = size == kLogFetchOld || size == kLogFetchV30 ||
                      (size == kLogFetchPeopleCount && m_command == kCmdFindLogV30);
    if (!fits) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    return CSearchSession::FindNext(record, size, status);
}

namespace {
// The five words of an old-form record, in host order.
template <typename Log>
void SetFiveWords(Log& l, const std::uint8_t* extra) {
    std::uint32_t w[5];
    std::memcpy(w, extra, sizeof w);
    l.dwParaType = w[0];
    l.dwChannel = w[1];
    l.dwDiskNumber = w[2];
    l.dwAlarmInPort = w[3];
    l.dwAlarmOutPort = w[4];
}

void AddressText(std::uint32_t ipv4, char (&out)[16]) {
    PrintDottedQuadWord(ipv4, out);
}
}  // namespace

bool CSearchLog::CopyPending(std::uint8_t* record, std::uint32_t size) {
    const std::uint8_t* slot = m_store.NextRead();
    const StoredLog s = LoadRecord<StoredLog>(slot);
    if (size == kLogFetchOld) {
        DUZ_AZU_LOG l{};
        l.strLogTime = s.time;
        l.dwMajorType = s.major;
        l.dwMinorType = ToSdk(s.major, s.minor);
        std::memcpy(l.sPanelUser, s.panelUser, 16);
        std::memcpy(l.sNetUser, s.netUser, 16);
        AddressText(s.ipv4, l.sRemoteHostAddr);
        SetFiveWords(l, s.extra);
        StoreRecord(record, l);
    } else if (size == kLogFetchV30) {
        DUZ_AZU_LOG_V30 l{};
        l.strLogTime = s.time;
        l.dwMajorType = s.major;
        l.dwMinorType = m_command == kCmdFindSmartLog ? s.minor : ToSdk(s.major, s.minor);
        std::memcpy(l.sPanelUser, s.panelUser, 16);
        std::memcpy(l.sNetUser, s.netUser, 16);
        AddressText(s.ipv4, l.sRemoteHostAddr);
        if (m_command == kCmdFindLog) {
            SetFiveWords(l, s.extra);
        } else {
            Ipv6TextOfRaw(s.extra, l.sRemoteHostAddrV6);
            l.dwParaType = s.channelType;
            l.dwChannel = s.params[0];
            l.dwDiskNumber = s.params[1];
            l.dwAlarmInPort = s.params[2];
            l.dwAlarmOutPort = s.params[3];
        }
        l.dwInfoLen = s.textLength;
        if (m_command == kCmdFindLogMatrix || s.textLength)
            std::memcpy(l.sInfo, slot + kStoredHead, s.textLength);
        if (m_deviceVersion == kRenumberVersion) {
            const std::uint8_t* b = m_chanBytes;  // device-information bytes 48..52
            if (l.dwChannel > b[1] && b[0] != 100 && l.dwMinorType != 124 && l.dwMinorType != 125)
                l.dwChannel = l.dwChannel - b[1] + kChannelOffset;
            if (l.dwAlarmInPort > b[3] && l.dwAlarmInPort < 0x10000)
                l.dwAlarmInPort = l.dwAlarmInPort - b[3] + kChannelOffset;
            if (l.dwAlarmOutPort > b[4] && l.dwAlarmInPort <= 0xFFFF)
                l.dwAlarmOutPort = l.dwAlarmOutPort + kChannelOffset - b[4];
        }
        StoreRecord(record, l);
    } else {
        DUZ_AZU_PDC_INFO p{};
        p.struLogTime = s.time;
        std::uint8_t wire[4];
        zrt::StoreU32Be(wire, s.channelType);
        p.struCountTime = DeviceTime(wire);
        p.dwValue1 = s.params[1];
        p.dwValue2 = s.params[0];
        StoreRecord(record, p);
    }
    m_store.Advance();
    return true;
}
