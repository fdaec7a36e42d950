#include "AlarmEventRecords.h"

#include <ConvertAddress.h>
#include <ConvertHelpers.h>
#include <ConvertTime.h>
#include <GlobalCtrl.h>
#include <VcaElements.h>
#include <VcaEvent.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstddef>
#include <cstring>

// The stated layout holds where pointers are 4 bytes.
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_RULE_ALARM, pImage) == 336);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_ALARM_1110, pImage) == 260);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_ALARM_1106, pSecondImage) == 276);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_ALARM_1106, pImage) == 280);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_FACESNAP_RESULT, pFaceImage) == 276);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_FACESNAP_RESULT, pBackgroundImage) == 280);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_FACE_DETECTION, pImage) == 900);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_THERMOMETRY_ALARM, pPicBuff) == 148);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_THERMOMETRY_ALARM, pThermalInfoBuff) == 156);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_THERMOMETRY_ALARM, struPoint160) == 160);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_FIREDETECTION_ALARM, pBuffer) == 172);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_FIREDETECTION_ALARM, pVisibleBuffer) == 232);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_FIREDETECTION_ALARM, wValue240) == 240);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_PLATE_RESULT, pData) == 68);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_PLATE_RESULT, pBlock320) == 272);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_PLATE_RESULT, struPicInfo) == 308);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_PLATE_PICTURE, pBuffer) == 76);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_PLATE_RESULT_V50, byValue860) == 860);
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_SNAP_RESULT, pBuffer) == 228);
static_assert(offsetof(DUZ_AZU_PDC_ALARM, uStatTime) == 156);
static_assert(offsetof(DUZ_AZU_ALARM_1111, struEntry) == 164);
static_assert(offsetof(DUZ_AZU_IPCCFG_ALARM, byFlags7424) == 7424);
static_assert(offsetof(DUZ_AZU_ALARM_8000, dwValues) == 192);
static_assert(sizeof(DUZ_AZU_PLATE_SUBRECORD) == sizeof(PlateSubRecord));

namespace {

constexpr int kToHostDirection = 1;

// Fixed-offset reads of a record whose fixed part was checked to be there. The shared element
// converters take a writable pointer but only read it in this direction.
class Fields {
public:
    explicit Fields(AlarmRecord record) : m_record(record) {}
    std::uint32_t U32(std::size_t at) const { return zrt::LoadU32Be(m_record.data() + at); }
    std::uint16_t U16(std::size_t at) const { return zrt::LoadU16Be(m_record.data() + at); }
    std::uint8_t U8(std::size_t at) const { return m_record[at]; }
    std::uint8_t* At(std::size_t at) const { return const_cast<std::uint8_t*>(m_record.data() + at); }
    // Raw bytes copied as they stand.
    void Copy(std::size_t at, void* out, std::size_t size) const { std::memcpy(out, At(at), size); }
    template <typename T, std::size_t N>
    void Copy(std::size_t at, T (&out)[N]) const {
        Copy(at, out, sizeof out);
    }
    float Thousandths(std::size_t at) const { return ThousandthsToFloat(U32(at)); }
    float SignedThousandths(std::size_t at) const {
        return static_cast<float>(static_cast<std::int32_t>(U32(at))) / 1000.0f;
    }
    void DevInfo(std::size_t at, DUZ_AZU_VCA_DEV_INFO& out) const {
        ConvertVcaDevInfo(At(at), &out, kToHostDirection);
    }
    void Rect(std::size_t at, DUZ_AZU_VCA_RECT& out) const {
        ConvertRectX1000(At(at), &out, kToHostDirection);
    }
    void Point(std::size_t at, DUZ_AZU_VCA_POINT& out) const {
        ConvertPointX1000(At(at), &out, kToHostDirection);
    }
    // A dotted IPv4 text from four address bytes, first part first.
    void Ipv4(std::size_t at, char* text) const {
        std::uint32_t word;
        std::memcpy(&word, At(at), 4);
        ConvertIpAddr(&word, text, kToHostDirection, 0);
    }
    void Ipv6(std::size_t at, char* text) const { ConvertIpv6Addr(At(at), text, kToHostDirection); }

private:
    AlarmRecord m_record;
};

// The blocks behind a record, one after another from its end: each must lie inside the bytes.
class BlockCursor {
public:
    BlockCursor(AlarmRecord record, std::uint32_t fixedSize) : m_record(record), m_at(fixedSize) {}
    // The block's start, or null for an empty block; a block past the bytes marks the cursor failed.
    unsigned char* Next(std::uint64_t length) {
        if (length == 0) return nullptr;
        if (!zrt::RangeFits(m_at, length, m_record.size())) {
            m_ok = false;
            m_at = m_record.size();
            return nullptr;
        }
        auto* p = const_cast<unsigned char*>(m_record.data() + m_at);
        m_at += length;
        return p;
    }
    // 0, or -1 with last error 11 once a block did not fit.
    int Result() const { return m_ok ? 0 : Fail(DUZ_AZU_ERR_BAD_DATA, -1); }

private:
    AlarmRecord m_record;
    std::uint64_t m_at;
    bool m_ok = true;
};

// The record must be there in full, and its length field, where checked, must be its size.
int CheckRecord(AlarmRecord record, std::uint32_t size, LengthCheck check = LengthCheck::Skip) {
    if (!record.data()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (record.size() < size) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    if (check == LengthCheck::Check && zrt::LoadU32Be(record.data()) != size)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return 0;
}

// Checks the record, zeroes the structure and sets its size field where it has one.
template <typename T>
bool Start(AlarmRecord record, std::uint32_t size, LengthCheck check, T& host) {
    if (CheckRecord(record, size, check) != 0) return false;
    host = T{};
    if constexpr (requires { host.dwSize; }) host.dwSize = sizeof host;
    return true;
}

// Records whose length is a u16 at 0 with byte 3 as its high byte; at least their fixed size.
int CheckShortLengthRecord(AlarmRecord record, std::uint32_t size, std::uint32_t nullError) {
    if (!record.data()) return Fail(nullError, -1);
    if (record.size() < size) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    const std::uint32_t length = (std::uint32_t{record[3]} << 16) | zrt::LoadU16Be(record.data());
    if (length < size) return Fail(DUZ_AZU_ERR_VERSION, -1);
    return 0;
}

// The event type and flag name one event: a zero type is taken from the flag, otherwise the flag
// follows the type.
void CompleteEventFlagType(DUZ_AZU_VCA_RULE_INFO& rule) {
    std::uint32_t flag = rule.dwEventFlag;
    std::uint16_t type = rule.wEventType;
    MapVcaEventFlagType(&flag, &type, type == 0 ? kToHostDirection : 0);
    rule.dwEventFlag = flag;
    rule.wEventType = type;
}

}  // namespace

namespace {

// One field list read or written: reading fills the host structure from the record, writing
// fills the record from the host structure.
class TwoWay {
public:
    TwoWay(std::uint8_t* record, int direction) : m_p(record), m_direction(direction) {}
    bool ToHost() const { return m_direction == kToHostDirection; }

    template <typename T>
    void U32(std::size_t at, T& v) {
        static_assert(sizeof(T) == 4);
        if (ToHost())
            v = zrt::LoadU32Be(m_p + at);
        else
            zrt::StoreU32Be(m_p + at, static_cast<std::uint32_t>(v));
    }
    void U16(std::size_t at, unsigned short& v) {
        if (ToHost())
            v = zrt::LoadU16Be(m_p + at);
        else
            zrt::StoreU16Be(m_p + at, v);
    }
    void U8(std::size_t at, unsigned char& v) {
        if (ToHost())
            v = m_p[at];
        else
            m_p[at] = v;
    }
    template <std::size_t N>
    void Bytes(std::size_t at, unsigned char (&v)[N]) {
        if (ToHost())
            std::memcpy(v, m_p + at, N);
        else
            std::memcpy(m_p + at, v, N);
    }
    void Rect(std::size_t at, DUZ_AZU_VCA_RECT& v) { ConvertRectX1000(m_p + at, &v, m_direction); }
    void DevInfo(std::size_t at, DUZ_AZU_VCA_DEV_INFO& v) { ConvertVcaDevInfo(m_p + at, &v, m_direction); }
    void Event(std::size_t at, DUZ_AZU_VCA_EVENT_UNION& v, std::uint32_t type) {
        ConvertVcaEventByType(m_p + at, &v, m_direction, type);
    }

private:
    std::uint8_t* m_p;
    int m_direction;
};

// The rule alarm's record, both ways. The event's type and flag are completed from each other
// before the event parameters, which the type selects.
void MapRuleAlarm(TwoWay& w, DUZ_AZU_RULE_ALARM& h) {
    w.U32(4, h.dwValue4);
    w.U32(8, h.dwValue8);
    DUZ_AZU_VCA_RULE_INFO& rule = h.struRule;
    w.U8(12, rule.byRuleId);
    w.U16(14, rule.wEventType);
    w.Bytes(16, rule.byRuleName);
    w.U32(48, rule.dwEventFlag);
    if (w.ToHost()) CompleteEventFlagType(rule);
    w.Event(52, rule.uEventParam, rule.wEventType);
    w.U32(112, h.dwValue144);
    w.Rect(116, h.struRect);
    w.DevInfo(128, h.struDevInfo);
    w.U32(156, h.dwPicDataLen);
    w.U8(160, h.byValue320);
    w.U8(161, h.byValue321);
    w.U8(162, h.byValue322);
    w.U32(164, h.dwValue324);
}

}  // namespace

int ConvertRuleAlarm(AlarmRecord record, DUZ_AZU_RULE_ALARM& host) {
    if (!Start(record, kRuleAlarmRecordSize, LengthCheck::Skip, host)) return -1;
    TwoWay w(const_cast<std::uint8_t*>(record.data()), kToHostDirection);
    MapRuleAlarm(w, host);
    // Marked by the device, or when neither a picture nor the word at 8 is there.
    host.byValue322 = (host.byValue322 == 1 || (host.dwPicDataLen == 0 && host.dwValue8 == 0)) ? 1 : 0;
    BlockCursor blocks(record, kRuleAlarmRecordSize);
    host.pImage = blocks.Next(host.dwPicDataLen);
    return blocks.Result();
}

int ConvertRuleAlarmToDevice(const DUZ_AZU_RULE_ALARM& host, std::uint8_t* record, std::uint32_t size) {
    if (!record) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (size < kRuleAlarmRecordSize) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    std::memset(record, 0, kRuleAlarmRecordSize);
    DUZ_AZU_RULE_ALARM h = host;
    CompleteEventFlagType(h.struRule);
    zrt::StoreU32Be(record, kRuleAlarmRecordSize);
    TwoWay w(record, 0);
    MapRuleAlarm(w, h);
    return 0;
}

int ConvertPdcAlarm(AlarmRecord record, DUZ_AZU_PDC_ALARM& host) {
    if (!Start(record, kPdcAlarmRecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.byMode = f.U8(4);
    host.byValue5 = f.U8(5);
    host.byValue6 = f.U8(6);
    f.DevInfo(8, host.struDevInfo);
    if (host.byMode == 1) {
        DateTime6 start{}, end{};
        ConvertTimeT(f.At(36), &start, kToHostDirection);
        ConvertTimeT(f.At(40), &end, kToHostDirection);
        std::memcpy(host.uStatTime.struTime.dwStart, &start, sizeof start);
        std::memcpy(host.uStatTime.struTime.dwEnd, &end, sizeof end);
    } else if (host.byMode == 0) {
        host.uStatTime.struWords.dwValue156 = f.U32(36);
        host.uStatTime.struWords.dwValue160 = f.U32(40);
    }
    host.dwValue296 = f.U32(136);
    host.dwValue300 = f.U32(140);
    return 0;
}

int ConvertIpcCfgAlarm(AlarmRecord record, DUZ_AZU_IPCCFG_ALARM& host) {
    if (!Start(record, kIpcCfgRecordSize, LengthCheck::Skip, host)) return -1;
    const Fields f(record);
    constexpr std::size_t kStride = 112;
    for (std::size_t i = 0; i < DUZ_AZU_IPC_ENTRIES; ++i) {
        const std::size_t at = i * kStride;
        DUZ_AZU_IPC_ENTRY& e = host.struEntry[i];
        e.dwValue0 = f.U32(at);
        f.Copy(at + 4, e.byValue4);
        f.Copy(at + 36, e.byValue36);
        f.Ipv4(at + 52, e.sIpV4);
        f.Ipv6(at + 56, e.sIpV6);
        e.wValue196 = f.U16(at + 76);
        e.byValue198 = f.U8(at + 78);
        f.Copy(at + 79, e.byValue199);
    }
    WordToFlags(f.U32(3584), host.byFlags7424);
    f.Copy(3588, host.byValue7456);
    f.Copy(4740, host.byValue8608);
    f.Copy(7300, host.byValue11168);
    return 0;
}

int ConvertVideoPlatformAlarm(AlarmRecord record, DUZ_AZU_VIDEOPLATFORM_ALARM& host) {
    if (!Start(record, kVideoPlatformRecordSize, LengthCheck::Skip, host)) return -1;
    const Fields f(record);
    host.byValue4 = f.U8(4);
    f.Copy(5, host.byValue5);
    f.Copy(8, host.byValue8);
    host.dwValue16 = f.U32(16);
    host.byValue20 = f.U8(20);
    f.Copy(21, host.byValue21);
    WordToFlags(f.U32(24), host.byFlags24);
    f.Copy(28, host.byValue56);
    return 0;
}

int ConvertAlarm1110(AlarmRecord record, DUZ_AZU_ALARM_1110& host) {
    if (!Start(record, kAlarm1110RecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.dwValue4 = f.U32(4);
    host.dwValue8 = f.U32(8);
    f.DevInfo(12, host.struDevInfo);
    host.byRuleId = f.U8(40);
    f.Copy(44, host.byRuleName);
    host.dwValue196 = f.U32(76);
    ConvertVcaLine3(f.At(80), &host.struLine, kToHostDirection);
    host.dwPicDataLen = f.U32(128);
    BlockCursor blocks(record, kAlarm1110RecordSize);
    host.pImage = blocks.Next(host.dwPicDataLen);
    return blocks.Result();
}

int ConvertAlarm1111(AlarmRecord record, DUZ_AZU_ALARM_1111& host) {
    if (!Start(record, kAlarm1111RecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.dwValue4 = f.U32(4);
    host.dwValue8 = f.U32(8);
    f.DevInfo(12, host.struDevInfo);
    host.dwValue160 = f.U32(40);
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = 44 + 104 * i;
        DUZ_AZU_ALARM_1111_ENTRY& e = host.struEntry[i];
        f.Copy(at, e.sText);
        f.Copy(at + 32, e.byValue32);
        for (std::size_t w = 0; w < 4; ++w) e.dwValue36[w] = f.U32(at + 36 + 4 * w);
        e.fValue52 = f.Thousandths(at + 52);
        f.Point(at + 56, e.struPoint56);
        f.Point(at + 60, e.struPoint64);
        e.dwValue72 = f.U32(at + 64);
        f.Point(at + 68, e.struPoint76);
    }
    return 0;
}

int ConvertAlarm1106(AlarmRecord record, DUZ_AZU_ALARM_1106& host, int direction) {
    if (direction != kToHostDirection) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (!Start(record, kAlarm1106RecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.dwValue4 = f.U32(4);
    host.dwValue8 = f.U32(8);
    f.Copy(12, host.byValue12);
    host.dwValue44 = f.U32(44);
    f.Rect(48, host.struRect);
    f.DevInfo(60, host.struDevInfo);
    host.dwPicDataLen = f.U32(88);
    f.Copy(92, host.byValue220);
    host.dwSecondPicDataLen = f.U32(96);
    host.dwValue228 = f.U32(100);
    BlockCursor blocks(record, kAlarm1106RecordSize);
    host.pImage = blocks.Next(host.dwPicDataLen);
    host.pSecondImage = blocks.Next(host.dwSecondPicDataLen);
    return blocks.Result();
}

int ConvertFaceSnap(AlarmRecord record, DUZ_AZU_FACESNAP_RESULT& host) {
    if (!Start(record, kFaceSnapRecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    for (std::size_t i = 0; i < 4; ++i) host.dwValue4[i] = f.U32(4 + 4 * i);
    host.dwValue20 = f.U32(20);
    f.Rect(24, host.struRect24);
    f.Rect(36, host.struRect44);
    f.DevInfo(44, host.struDevInfo);
    host.dwFacePicLen = f.U32(72);
    host.dwBackgroundPicLen = f.U32(76);
    host.byValue216 = (f.U8(80) == 1 || host.dwValue20 == 0) ? 1 : 0;
    ConvertByteTriple(f.At(84), host.byValue220, kToHostDirection);
    host.fValue236 = f.Thousandths(100);
    BlockCursor blocks(record, kFaceSnapRecordSize);
    host.pFaceImage = blocks.Next(host.dwFacePicLen);
    host.pBackgroundImage = blocks.Next(host.dwBackgroundPicLen);
    return blocks.Result();
}

int ConvertFaceDetection(AlarmRecord record, DUZ_AZU_FACE_DETECTION& host) {
    if (!Start(record, kFaceDetectionRecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.dwValue4 = f.U32(4);
    host.dwValue8 = f.U32(8);
    host.dwPicDataLen = f.U32(12);
    f.DevInfo(16, host.struDevInfo);
    for (std::size_t i = 0; i < DUZ_AZU_FACE_RECTS; ++i) f.Rect(44 + 8 * i, host.struFaceRect[i]);
    host.byValue644 = f.U8(284);
    BlockCursor blocks(record, kFaceDetectionRecordSize);
    host.pImage = blocks.Next(host.dwPicDataLen);
    return blocks.Result();
}

int ConvertAlarm1150(AlarmRecord record, DUZ_AZU_ALARM_1150& host) {
    if (!Start(record, kAlarm1150RecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.byValue4 = f.U8(4);
    host.wValue6 = f.U16(6);
    f.DevInfo(8, host.struDevInfo);
    return 0;
}

int ConvertAlarm1151(AlarmRecord record, DUZ_AZU_ALARM_1151& host) {
    if (!Start(record, kAlarm1151RecordSize, LengthCheck::Check, host)) return -1;
    Fields(record).DevInfo(4, host.struDevInfo);
    return 0;
}

int ConvertAlarm1130(AlarmRecord record, DUZ_AZU_ALARM_1130& host) {
    if (!record.data()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (record.size() < kAlarm1130RecordSize) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    if (zrt::LoadU16Be(record.data()) != kAlarm1130RecordSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    host = DUZ_AZU_ALARM_1130{};
    host.dwSize = sizeof host;
    Fields(record).DevInfo(4, host.struDevInfo);
    return 0;
}

int ConvertAlarm4006(AlarmRecord record, DUZ_AZU_ALARM_4006& host, LengthCheck check) {
    if (!Start(record, kAlarm4006RecordSize, check, host)) return -1;
    const Fields f(record);
    host.dwValue4 = f.U32(4);
    ConvertIpAddrStruct(f.At(8), &host.struAddress, kToHostDirection, 0);
    return 0;
}

int ConvertThermometry(AlarmRecord record, DUZ_AZU_THERMOMETRY_ALARM& host) {
    if (CheckShortLengthRecord(record, kThermometryRecordSize, DUZ_AZU_ERR_VERSION) != 0) return -1;
    host = DUZ_AZU_THERMOMETRY_ALARM{};
    const Fields f(record);
    host.dwSize = sizeof host;
    host.dwValue4 = f.U32(4);
    host.byValue8 = f.U8(8);
    host.byValue9 = f.U8(9);
    host.wValue10 = f.U16(10);
    host.fValue12 = f.SignedThousandths(12);
    host.fValue16 = f.SignedThousandths(16);
    host.fValue20 = f.SignedThousandths(20);
    f.Copy(32, host.byValue32);
    f.Point(36, host.struPoint);
    ConvertVcaPolygon(f.At(40), &host.struRegion, kToHostDirection);
    host.fValue128 = static_cast<float>(f.U32(84)) / 10.0f - 100.0f;
    host.fValue132 = static_cast<float>(f.U32(88)) / 10.0f - 100.0f;
    host.dwPicLen = f.U32(92);
    host.dwThermalPicLen = f.U32(96);
    host.dwThermalInfoLen = f.U32(100);
    f.Point(104, host.struPoint160);
    BlockCursor blocks(record, kThermometryRecordSize);
    host.pPicBuff = blocks.Next(host.dwPicLen);
    host.pThermalPicBuff = blocks.Next(host.dwThermalPicLen);
    host.pThermalInfoBuff = blocks.Next(host.dwThermalInfoLen);
    return blocks.Result();
}

int ConvertFireDetection(AlarmRecord record, DUZ_AZU_FIREDETECTION_ALARM& host) {
    if (CheckShortLengthRecord(record, kFireDetectionRecordSize, DUZ_AZU_ERR_PARAMETER) != 0) return -1;
    host = DUZ_AZU_FIREDETECTION_ALARM{};
    const Fields f(record);
    host.dwSize = sizeof host;
    host.dwValue4 = f.U32(4);
    host.dwValue8 = f.U32(8);
    f.DevInfo(12, host.struDevInfo);
    host.wValue160 = f.U16(40);
    host.wValue162 = f.U16(42);
    host.wValue164 = f.U16(44);
    host.dwPicDataLen = f.U32(48);
    f.Rect(52, host.struRect);
    host.fValue192 = ThousandthsToFloat(f.U16(60));
    host.fValue196 = ThousandthsToFloat(f.U16(62));
    host.wValue200 = f.U16(64);
    host.wValue202 = f.U16(66);
    f.Copy(68, host.byValue204);
    host.fValue208 = f.Thousandths(72);
    host.fValue212 = f.Thousandths(76);
    host.fValue216 = f.Thousandths(80);
    host.dwValue220 = f.U32(84);
    host.dwVisiblePicLen = f.U32(92);
    host.wValue240 = f.U16(96) ? f.U16(96) : f.U8(39);
    BlockCursor blocks(record, kFireDetectionRecordSize);
    host.pBuffer = blocks.Next(host.dwPicDataLen);
    host.pVisibleBuffer = blocks.Next(host.dwVisiblePicLen);
    return blocks.Result();
}

int ConvertAlarm8000(AlarmRecord record, DUZ_AZU_ALARM_8000& host) {
    if (CheckRecord(record, kAlarm8000RecordSize) != 0) return -1;
    const Fields f(record);
    const std::uint8_t count = f.U8(9);
    if (!zrt::RangeFits(kAlarm8000RecordSize, std::uint64_t{4} * count, record.size()))
        return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    host = DUZ_AZU_ALARM_8000{};
    host.dwSize = sizeof host;
    host.dwValue4 = f.U32(4);
    host.byValue8 = f.U8(8);
    host.byCount = count;
    f.Ipv4(12, host.sIpV4);
    f.Ipv6(16, host.sIpV6);
    host.dwValue156 = f.U32(36);
    f.Copy(40, host.byValue160);
    for (std::size_t i = 0; i < count; ++i) host.dwValues[i] = f.U32(kAlarm8000RecordSize + 4 * i);
    return 0;
}

int ConvertPlateResult(AlarmRecord record, DUZ_AZU_PLATE_RESULT& host) {
    if (!Start(record, kPlateResultRecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.dwValue4 = f.U32(4);
    f.Copy(8, host.byValue8);
    host.byValue13 = f.U8(13);
    host.byValue14 = f.U8(14);
    host.byValue15 = f.U8(15);
    host.wValue16 = f.U16(16);
    f.Copy(18, host.byValue18);
    f.Copy(22, host.byValue22);
    host.byValue26 = f.U8(26);
    host.byValue27 = f.U8(27);
    host.wValue28 = f.U16(28);
    host.byValue30 = f.U8(30);
    f.Copy(32, host.byValue32);
    f.Copy(60, host.byValue56);
    host.dwDataLen = f.U32(68);
    f.Rect(72, host.struRect);
    f.Copy(80, host.byValue88);
    f.Copy(96, host.byValue104);
    host.dwValue120 = f.U32(112);
    f.Copy(116, host.byValue124);
    host.wValue128 = f.U16(120);
    host.wValue130 = f.U16(122);
    f.Copy(124, host.byValue132);
    f.Copy(128, host.byValue136);
    host.wValue152 = f.U16(144);
    // The word and byte 133 stand for one value: a small word replaces the byte, and a zero
    // word takes the byte's value.
    if (host.wValue152 >= 1 && host.wValue152 <= 255)
        host.byValue132[1] = static_cast<unsigned char>(host.wValue152);
    else if (host.wValue152 == 0 && host.byValue132[1] != 0)
        host.wValue152 = host.byValue132[1];
    f.Copy(160, host.byValue168);
    f.Copy(256, host.byValue264);
    host.dwValue268 = f.U32(260);
    host.byBlock320 = f.U8(264);
    f.Copy(269, host.byValue277);
    host.byValue286 = f.U8(278);
    host.byValue287 = f.U8(279);
    PlateSubRecord sub{};
    ConvertPlateSubRecord(f.At(280), &sub, kToHostDirection);
    std::memcpy(&host.struSubRecord, &sub, sizeof sub);
    host.dwValue300 = f.U32(292);
    host.dwValue304 = f.U32(296);
    BlockCursor blocks(record, kPlateResultRecordSize);
    for (std::size_t i = 0; i < DUZ_AZU_PLATE_PICTURES; ++i) {
        const std::size_t at = 300 + 76 * i;
        DUZ_AZU_PLATE_PICTURE& p = host.struPicInfo[i];
        p.dwDataLen = f.U32(at);
        f.Copy(at + 4, p.byValue4);
        p.dwValue8 = f.U32(at + 8);
        f.Copy(at + 12, p.sTime, sizeof p.sTime - 1);
        ConvertDevTimeString(p.sTime, sizeof p.sTime);
        f.Rect(at + 44, p.struRect44);
        f.Rect(at + 52, p.struRect60);
        p.dwValue80 = f.U32(at + 60);
        p.byValue84 = f.U8(at + 64);
        p.pBuffer = blocks.Next(p.dwDataLen);
    }
    if (host.byBlock320 == 1) host.pBlock320 = blocks.Next(kPlateBlock320Size);
    host.pData = blocks.Next(host.dwDataLen);
    return 0;
}

int ConvertPlateResultV50(AlarmRecord extension, DUZ_AZU_PLATE_RESULT_V50& host) {
    if (CheckShortLengthRecord(extension, kPlateV50RecordSize, DUZ_AZU_ERR_PARAMETER) != 0) return -1;
    const Fields f(extension);
    host.byValue860 = f.U8(4);
    host.byValue861 = f.U8(5);
    host.wValue862 = f.U16(6);
    host.fValue864 = f.Thousandths(8);
    host.fValue868 = f.Thousandths(12);
    host.fValue872 = f.Thousandths(16);
    host.fValue876 = static_cast<float>(f.U32(20)) / 100.0f;
    f.Copy(24, host.byValue880);
    for (std::size_t i = 0; i < 10; ++i) {
        host.wValue944[i] = f.U16(88 + 2 * i);
        host.wValue964[i] = f.U16(108 + 2 * i);
    }
    return 0;
}

int ConvertSnapResult(AlarmRecord record, DUZ_AZU_SNAP_RESULT& host) {
    if (!Start(record, kSnapResultRecordSize, LengthCheck::Check, host)) return -1;
    const Fields f(record);
    host.byValue4 = f.U8(4);
    host.byValue5 = f.U8(5);
    host.dwValue8 = f.U32(8);
    f.Copy(12, host.byValue12);
    host.dwPicLen = f.U32(44);
    host.dwSecondPicLen = f.U32(48);
    host.dwAnnouncedPicLen = f.U32(52);
    f.Copy(56, host.byValue56);
    f.Copy(92, host.byValue92);
    f.Rect(132, host.struRect);
    f.Copy(140, host.byValue148);
    f.Copy(156, host.byValue164);
    host.dwValue180 = f.U32(172);
    f.Copy(176, host.byValue184);
    host.wValue188 = f.U16(180);
    host.wValue190 = f.U16(182);
    if (host.dwAnnouncedPicLen == kSnapNoPicture) return 0;
    BlockCursor blocks(record, kSnapResultRecordSize);
    if (host.dwAnnouncedPicLen == 0) {
        host.pBuffer = blocks.Next(host.dwPicLen);
        host.pSecondBuffer = blocks.Next(host.dwSecondPicLen);
    } else {
        host.pBuffer = blocks.Next(host.dwAnnouncedPicLen);
    }
    return blocks.Result();
}
