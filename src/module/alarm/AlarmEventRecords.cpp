#include "AlarmEventRecords.h"

#include <ConvertHelpers.h>
#include <ConvertTime.h>
#include <FieldMap.h>
#include <GlobalCtrl.h>
#include <VcaElements.h>
#include <VcaEvent.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstddef>
#include <cstring>
#include <span>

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
static_assert(sizeof(DUZ_AZU_PLATE_SUBRECORD) == 12);

namespace {

constexpr float kSignedThousandths = 1000.0f;
constexpr float kTenths = 10.0f;
constexpr float kTemperatureBase = 100.0f;
constexpr float kHundredths = 100.0f;
constexpr std::uint32_t kPlateTimeTextSize = 31;
constexpr std::uint8_t kMarked = 1;

// The record must be there in full, and its length field, where checked, must be its size.
int CheckRecord(AlarmRecord record, std::uint32_t size, LengthCheck check = LengthCheck::Skip) {
    if (!record.data()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (record.size() < size) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    if (check == LengthCheck::Check && zrt::LoadU32Be(record.data()) != size)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return 0;
}

// Records whose length is a u16 at 0 with byte 3 as its high byte; at least their fixed size.
int CheckShortLengthRecord(AlarmRecord record, std::uint32_t size, std::uint32_t nullError) {
    if (!record.data()) return Fail(nullError, -1);
    if (record.size() < size) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    const std::uint32_t length = (std::uint32_t{record[3]} << 16) | zrt::LoadU16Be(record.data());
    if (length < size) return Fail(DUZ_AZU_ERR_VERSION, -1);
    return 0;
}

// Reads a checked record through its map: the structure is zeroed, its size field set where it
// has one, and its blocks found behind the record. 0, or -1 with last error 11 once a block did
// not fit (the fields are read by then).
template <typename Host>
int Read(const FieldMapping<Host>& mapping, AlarmRecord record, Host& host) {
    const FieldMapResult r = MapToHost(mapping, record, host);
    if constexpr (requires { host.dwSize; }) host.dwSize = sizeof host;
    return r == FieldMapResult::Ok ? 0 : Fail(DUZ_AZU_ERR_BAD_DATA, -1);
}

// The event type and flag name one event: a zero type is taken from the flag, otherwise the flag
// follows the type.
void CompleteEventFlagType(DUZ_AZU_VCA_RULE_INFO& rule) {
    std::uint32_t flag = rule.dwEventFlag;
    std::uint16_t type = rule.wEventType;
    if (type == 0)
        EventTypeOfFlag(flag, type);
    else
        EventFlagOfType(type, flag);
    rule.dwEventFlag = flag;
    rule.wEventType = type;
}

// A u32 of seconds since 1970 against the six calendar words.
void TimeWords(FieldMap& w, std::uint32_t offset, DWORD (&words)[6]) {
    w.TwoWay(
        offset, 4, words,
        [](std::span<std::uint8_t> net, const DWORD(&h)[6]) {
            DateTime6 t{};
            std::memcpy(&t, h, sizeof t);
            SecondsToDevice(t, net.data());
            return true;
        },
        [](std::span<const std::uint8_t> net, DWORD(&h)[6]) {
            const DateTime6 t = SecondsFromDevice(net.data());
            std::memcpy(h, &t, sizeof t);
            return true;
        });
}

float SignedThousandths(AlarmRecord record, std::size_t at) {
    return static_cast<float>(static_cast<std::int32_t>(zrt::LoadU32Be(record.data() + at))) /
           kSignedThousandths;
}

// The rule alarm's record, both ways. The event's type and flag are completed from each other
// before the event parameters, which the type selects.
void MapRuleAlarm(FieldMap& w, DUZ_AZU_RULE_ALARM& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    DUZ_AZU_VCA_RULE_INFO& rule = h.struRule;
    w.Number(12, rule.byRuleId);
    w.Number(14, rule.wEventType);
    w.Bytes(16, rule.byRuleName);
    w.Number(48, rule.dwEventFlag);
    if (w.GetDirection() == FieldMap::Direction::ToHost) CompleteEventFlagType(rule);
    const std::uint32_t type = rule.wEventType;
    VcaEventField(w, 52, rule.uEventParam, VcaEventBy::Type, type);
    w.Number(112, h.dwValue144);
    w.Record(116, h.struRect, MapVcaRect);
    w.Record(128, h.struDevInfo, MapVcaDevInfo);
    w.Number(156, h.dwPicDataLen);
    w.Number(160, h.byValue320);
    w.Number(161, h.byValue321);
    w.Number(162, h.byValue322);
    w.Number(164, h.dwValue324);
    w.TrailingBlock(h.dwPicDataLen, h.pImage);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_RULE_ALARM> kRuleAlarmMap{"rule-alarm", kRuleAlarmRecordSize, kNoLengthWord,
                                                         MapRuleAlarm};

namespace {

void MapPdcAlarm(FieldMap& w, DUZ_AZU_PDC_ALARM& h) {
    w.Number(4, h.byMode);
    w.Number(5, h.byValue5);
    w.Number(6, h.byValue6);
    w.Record(8, h.struDevInfo, MapVcaDevInfo);
    if (h.byMode == 1) {
        TimeWords(w, 36, h.uStatTime.struTime.dwStart);
        TimeWords(w, 40, h.uStatTime.struTime.dwEnd);
    } else if (h.byMode == 0) {
        w.Number(36, h.uStatTime.struWords.dwValue156);
        w.Number(40, h.uStatTime.struWords.dwValue160);
    }
    w.Number(136, h.dwValue296);
    w.Number(140, h.dwValue300);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_PDC_ALARM> kPdcAlarmMap{"pdc-alarm", kPdcAlarmRecordSize, kNoLengthWord,
                                                       MapPdcAlarm};

namespace {

void MapIpcEntry(FieldMap& w, DUZ_AZU_IPC_ENTRY& e) {
    w.Number(0, e.dwValue0);
    w.Bytes(4, e.byValue4);
    w.Bytes(36, e.byValue36);
    w.Ipv4Text(52, e.sIpV4, FieldMap::Ipv4Order::FirstPartFirst);
    w.Ipv6Text(56, e.sIpV6);
    w.Number(76, e.wValue196);
    w.Number(78, e.byValue198);
    w.Bytes(79, e.byValue199);
}

void MapIpcCfgAlarm(FieldMap& w, DUZ_AZU_IPCCFG_ALARM& h) {
    w.Records(0, 112, h.struEntry, MapIpcEntry);
    w.FlagWord(3584, h.byFlags7424);
    w.Bytes(3588, h.byValue7456);
    w.Bytes(4740, h.byValue8608);
    w.Bytes(7300, h.byValue11168);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_IPCCFG_ALARM> kIpcCfgAlarmMap{"ipc-cfg-alarm", kIpcCfgRecordSize,
                                                             kNoLengthWord, MapIpcCfgAlarm};

namespace {

void MapVideoPlatformAlarm(FieldMap& w, DUZ_AZU_VIDEOPLATFORM_ALARM& h) {
    w.Number(4, h.byValue4);
    w.Bytes(5, h.byValue5);
    w.Bytes(8, h.byValue8);
    w.Number(16, h.dwValue16);
    w.Number(20, h.byValue20);
    w.Bytes(21, h.byValue21);
    w.FlagWord(24, h.byFlags24);
    w.Bytes(28, h.byValue56);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_VIDEOPLATFORM_ALARM> kVideoPlatformAlarmMap{
    "video-platform-alarm", kVideoPlatformRecordSize, kNoLengthWord, MapVideoPlatformAlarm};

namespace {

void MapAlarm1110(FieldMap& w, DUZ_AZU_ALARM_1110& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    w.Record(12, h.struDevInfo, MapVcaDevInfo);
    w.Number(40, h.byRuleId);
    w.Bytes(44, h.byRuleName);
    w.Number(76, h.dwValue196);
    w.Record(80, h.struLine, MapVcaLine);
    w.Number(128, h.dwPicDataLen);
    w.TrailingBlock(h.dwPicDataLen, h.pImage);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_1110> kAlarm1110Map{"alarm-1110", kAlarm1110RecordSize, kNoLengthWord,
                                                         MapAlarm1110};

namespace {

void MapAlarm1111Entry(FieldMap& w, DUZ_AZU_ALARM_1111_ENTRY& e) {
    w.Bytes(0, e.sText);
    w.Bytes(32, e.byValue32);
    w.Numbers(36, e.dwValue36);
    w.Thousandths32(52, e.fValue52);
    w.Record(56, e.struPoint56, MapVcaPoint);
    w.Record(60, e.struPoint64, MapVcaPoint);
    w.Number(64, e.dwValue72);
    w.Record(68, e.struPoint76, MapVcaPoint);
}

void MapAlarm1111(FieldMap& w, DUZ_AZU_ALARM_1111& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    w.Record(12, h.struDevInfo, MapVcaDevInfo);
    w.Number(40, h.dwValue160);
    w.Records(44, 104, h.struEntry, MapAlarm1111Entry);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_1111> kAlarm1111Map{"alarm-1111", kAlarm1111RecordSize, kNoLengthWord,
                                                         MapAlarm1111};

namespace {

void MapAlarm1106(FieldMap& w, DUZ_AZU_ALARM_1106& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    w.Bytes(12, h.byValue12);
    w.Number(44, h.dwValue44);
    w.Record(48, h.struRect, MapVcaRect);
    w.Record(60, h.struDevInfo, MapVcaDevInfo);
    w.Number(88, h.dwPicDataLen);
    w.Bytes(92, h.byValue220);
    w.Number(96, h.dwSecondPicDataLen);
    w.Number(100, h.dwValue228);
    w.TrailingBlock(h.dwPicDataLen, h.pImage);
    w.TrailingBlock(h.dwSecondPicDataLen, h.pSecondImage);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_1106> kAlarm1106Map{"alarm-1106", kAlarm1106RecordSize, kNoLengthWord,
                                                         MapAlarm1106};

namespace {

void MapFaceSnap(FieldMap& w, DUZ_AZU_FACESNAP_RESULT& h) {
    w.Numbers(4, h.dwValue4);
    w.Number(20, h.dwValue20);
    w.Record(24, h.struRect24, MapVcaRect);
    w.Record(36, h.struRect44, MapVcaRect);
    w.Record(44, h.struDevInfo, MapVcaDevInfo);
    w.Number(72, h.dwFacePicLen);
    w.Number(76, h.dwBackgroundPicLen);
    w.Number(80, h.byValue216);
    w.BytesFirst(84, h.byValue220, 3);
    w.Thousandths32(100, h.fValue236);
    w.TrailingBlock(h.dwFacePicLen, h.pFaceImage);
    w.TrailingBlock(h.dwBackgroundPicLen, h.pBackgroundImage);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_FACESNAP_RESULT> kFaceSnapMap{"face-snap", kFaceSnapRecordSize, kNoLengthWord,
                                                             MapFaceSnap};

namespace {

void MapFaceDetection(FieldMap& w, DUZ_AZU_FACE_DETECTION& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    w.Number(12, h.dwPicDataLen);
    w.Record(16, h.struDevInfo, MapVcaDevInfo);
    w.Records(44, kRectWireSize, h.struFaceRect, MapVcaRect);
    w.Number(284, h.byValue644);
    w.TrailingBlock(h.dwPicDataLen, h.pImage);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_FACE_DETECTION> kFaceDetectionMap{"face-detection", kFaceDetectionRecordSize,
                                                                 kNoLengthWord, MapFaceDetection};

namespace {

void MapAlarm1150(FieldMap& w, DUZ_AZU_ALARM_1150& h) {
    w.Number(4, h.byValue4);
    w.Number(6, h.wValue6);
    w.Record(8, h.struDevInfo, MapVcaDevInfo);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_1150> kAlarm1150Map{"alarm-1150", kAlarm1150RecordSize, kNoLengthWord,
                                                         MapAlarm1150};

namespace {

void MapAlarm1151(FieldMap& w, DUZ_AZU_ALARM_1151& h) {
    w.Record(4, h.struDevInfo, MapVcaDevInfo);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_1151> kAlarm1151Map{"alarm-1151", kAlarm1151RecordSize, kNoLengthWord,
                                                         MapAlarm1151};

namespace {

void MapAlarm1130(FieldMap& w, DUZ_AZU_ALARM_1130& h) {
    w.Record(4, h.struDevInfo, MapVcaDevInfo);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_1130> kAlarm1130Map{"alarm-1130", kAlarm1130RecordSize, kNoLengthWord,
                                                         MapAlarm1130};

namespace {

void MapAlarm4006(FieldMap& w, DUZ_AZU_ALARM_4006& h) {
    w.Number(4, h.dwValue4);
    w.Record(8, h.struAddress, MapIpAddr);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_4006> kAlarm4006Map{"alarm-4006", kAlarm4006RecordSize, kNoLengthWord,
                                                         MapAlarm4006};

namespace {

// The signed thousandths and the tenths above -100 are read by the converter.
void MapThermometry(FieldMap& w, DUZ_AZU_THERMOMETRY_ALARM& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.byValue8);
    w.Number(9, h.byValue9);
    w.Number(10, h.wValue10);
    w.Bytes(32, h.byValue32);
    w.Record(36, h.struPoint, MapVcaPoint);
    w.Record(40, h.struRegion, MapVcaPolygon);
    w.Number(92, h.dwPicLen);
    w.Number(96, h.dwThermalPicLen);
    w.Number(100, h.dwThermalInfoLen);
    w.Record(104, h.struPoint160, MapVcaPoint);
    w.TrailingBlock(h.dwPicLen, h.pPicBuff);
    w.TrailingBlock(h.dwThermalPicLen, h.pThermalPicBuff);
    w.TrailingBlock(h.dwThermalInfoLen, h.pThermalInfoBuff);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_THERMOMETRY_ALARM> kThermometryMap{"thermometry", kThermometryRecordSize,
                                                                  kNoLengthWord, MapThermometry};

namespace {

void MapFireDetection(FieldMap& w, DUZ_AZU_FIREDETECTION_ALARM& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    w.Record(12, h.struDevInfo, MapVcaDevInfo);
    w.Number(40, h.wValue160);
    w.Number(42, h.wValue162);
    w.Number(44, h.wValue164);
    w.Number(48, h.dwPicDataLen);
    w.Record(52, h.struRect, MapVcaRect);
    w.Thousandths16(60, h.fValue192);
    w.Thousandths16(62, h.fValue196);
    w.Number(64, h.wValue200);
    w.Number(66, h.wValue202);
    w.Bytes(68, h.byValue204);
    w.Thousandths32(72, h.fValue208);
    w.Thousandths32(76, h.fValue212);
    w.Thousandths32(80, h.fValue216);
    w.Number(84, h.dwValue220);
    w.Number(92, h.dwVisiblePicLen);
    w.Number(96, h.wValue240);
    w.TrailingBlock(h.dwPicDataLen, h.pBuffer);
    w.TrailingBlock(h.dwVisiblePicLen, h.pVisibleBuffer);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_FIREDETECTION_ALARM> kFireDetectionMap{
    "fire-detection", kFireDetectionRecordSize, kNoLengthWord, MapFireDetection};

namespace {

void MapListedWord(FieldMap& w, DWORD& word) {
    w.Number(0, word);
}

void MapAlarm8000(FieldMap& w, DUZ_AZU_ALARM_8000& h) {
    w.Number(4, h.dwValue4);
    w.Number(8, h.byValue8);
    w.Ipv4Text(12, h.sIpV4, FieldMap::Ipv4Order::FirstPartFirst);
    w.Ipv6Text(16, h.sIpV6);
    w.Number(36, h.dwValue156);
    w.Bytes(40, h.byValue160);
    w.CountedList(9, h.byCount, 4, h.dwValues, MapListedWord);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ALARM_8000> kAlarm8000Map{"alarm-8000", kAlarm8000RecordSize, kNoLengthWord,
                                                         MapAlarm8000};

namespace {

void MapPlateSubRecord(FieldMap& w, DUZ_AZU_PLATE_SUBRECORD& s) {
    w.Number(0, s.wValue0);
    w.Bytes(2, s.byValue2);
    w.Number(8, s.wValue8);
    w.Bytes(10, s.byValue10);
}

// The time text is normalised by the converter.
void MapPlatePicture(FieldMap& w, DUZ_AZU_PLATE_PICTURE& p) {
    w.Number(0, p.dwDataLen);
    w.Bytes(4, p.byValue4);
    w.Number(8, p.dwValue8);
    w.BytesFirst(12, p.sTime, kPlateTimeTextSize);
    w.Record(44, p.struRect44, MapVcaRect);
    w.Record(52, p.struRect60, MapVcaRect);
    w.Number(60, p.dwValue80);
    w.Number(64, p.byValue84);
    w.TrailingBlock(p.dwDataLen, p.pBuffer);
}

void MapPlateResult(FieldMap& w, DUZ_AZU_PLATE_RESULT& h) {
    w.Number(4, h.dwValue4);
    w.Bytes(8, h.byValue8);
    w.Number(13, h.byValue13);
    w.Number(14, h.byValue14);
    w.Number(15, h.byValue15);
    w.Number(16, h.wValue16);
    w.Bytes(18, h.byValue18);
    w.Bytes(22, h.byValue22);
    w.Number(26, h.byValue26);
    w.Number(27, h.byValue27);
    w.Number(28, h.wValue28);
    w.Number(30, h.byValue30);
    w.Bytes(32, h.byValue32);
    w.Bytes(60, h.byValue56);
    w.Number(68, h.dwDataLen);
    w.Record(72, h.struRect, MapVcaRect);
    w.Bytes(80, h.byValue88);
    w.Bytes(96, h.byValue104);
    w.Number(112, h.dwValue120);
    w.Bytes(116, h.byValue124);
    w.Number(120, h.wValue128);
    w.Number(122, h.wValue130);
    w.Bytes(124, h.byValue132);
    w.Bytes(128, h.byValue136);
    w.Number(144, h.wValue152);
    w.Bytes(160, h.byValue168);
    w.Bytes(256, h.byValue264);
    w.Number(260, h.dwValue268);
    w.Number(264, h.byBlock320);
    w.Bytes(269, h.byValue277);
    w.Number(278, h.byValue286);
    w.Number(279, h.byValue287);
    w.Record(280, h.struSubRecord, MapPlateSubRecord);
    w.Number(292, h.dwValue300);
    w.Number(296, h.dwValue304);
    w.Records(300, 76, h.struPicInfo, MapPlatePicture);
    w.TrailingBlock(h.byBlock320 == kMarked ? kPlateBlock320Size : 0, h.pBlock320);
    w.TrailingBlock(h.dwDataLen, h.pData);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_PLATE_RESULT> kPlateResultMap{"plate-result", kPlateResultRecordSize,
                                                             kNoLengthWord, MapPlateResult};

namespace {

// The hundredths at 20 are read by the converter.
void MapPlateResultV50(FieldMap& w, DUZ_AZU_PLATE_RESULT_V50& h) {
    w.Number(4, h.byValue860);
    w.Number(5, h.byValue861);
    w.Number(6, h.wValue862);
    w.Thousandths32(8, h.fValue864);
    w.Thousandths32(12, h.fValue868);
    w.Thousandths32(16, h.fValue872);
    w.Bytes(24, h.byValue880);
    w.Numbers(88, h.wValue944);
    w.Numbers(108, h.wValue964);
}

// The pictures behind the record: inline ones, or the one it announces.
void MapSnapResult(FieldMap& w, DUZ_AZU_SNAP_RESULT& h) {
    w.Number(4, h.byValue4);
    w.Number(5, h.byValue5);
    w.Number(8, h.dwValue8);
    w.Bytes(12, h.byValue12);
    w.Number(44, h.dwPicLen);
    w.Number(48, h.dwSecondPicLen);
    w.Number(52, h.dwAnnouncedPicLen);
    w.Bytes(56, h.byValue56);
    w.Bytes(92, h.byValue92);
    w.Record(132, h.struRect, MapVcaRect);
    w.Bytes(140, h.byValue148);
    w.Bytes(156, h.byValue164);
    w.Number(172, h.dwValue180);
    w.Bytes(176, h.byValue184);
    w.Number(180, h.wValue188);
    w.Number(182, h.wValue190);
    if (h.dwAnnouncedPicLen == kSnapNoPicture) return;
    if (h.dwAnnouncedPicLen == 0) {
        w.TrailingBlock(h.dwPicLen, h.pBuffer);
        w.TrailingBlock(h.dwSecondPicLen, h.pSecondBuffer);
    } else {
        w.TrailingBlock(h.dwAnnouncedPicLen, h.pBuffer);
    }
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_SNAP_RESULT> kSnapResultMap{"snap-result", kSnapResultRecordSize,
                                                           kNoLengthWord, MapSnapResult};

int ConvertRuleAlarm(AlarmRecord record, DUZ_AZU_RULE_ALARM& host) {
    if (CheckRecord(record, kRuleAlarmRecordSize) != 0) return -1;
    const int r = Read(kRuleAlarmMap, record, host);
    // Marked by the device, or when neither a picture nor the word at 8 is there.
    host.byValue322 = (host.byValue322 == kMarked || (host.dwPicDataLen == 0 && host.dwValue8 == 0)) ? 1 : 0;
    return r;
}

int ConvertRuleAlarmToDevice(const DUZ_AZU_RULE_ALARM& host, std::uint8_t* record, std::uint32_t size) {
    if (!record) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (size < kRuleAlarmRecordSize) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    DUZ_AZU_RULE_ALARM h = host;
    CompleteEventFlagType(h.struRule);
    // A rectangle the wire cannot hold is left zero; the record still goes.
    static_cast<void>(MapToWire(kRuleAlarmMap, h, std::span<std::uint8_t>(record, kRuleAlarmRecordSize)));
    zrt::StoreU32Be(record, kRuleAlarmRecordSize);
    return 0;
}

int ConvertPdcAlarm(AlarmRecord record, DUZ_AZU_PDC_ALARM& host) {
    if (CheckRecord(record, kPdcAlarmRecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kPdcAlarmMap, record, host);
}

int ConvertIpcCfgAlarm(AlarmRecord record, DUZ_AZU_IPCCFG_ALARM& host) {
    if (CheckRecord(record, kIpcCfgRecordSize) != 0) return -1;
    return Read(kIpcCfgAlarmMap, record, host);
}

int ConvertVideoPlatformAlarm(AlarmRecord record, DUZ_AZU_VIDEOPLATFORM_ALARM& host) {
    if (CheckRecord(record, kVideoPlatformRecordSize) != 0) return -1;
    return Read(kVideoPlatformAlarmMap, record, host);
}

int ConvertAlarm1110(AlarmRecord record, DUZ_AZU_ALARM_1110& host) {
    if (CheckRecord(record, kAlarm1110RecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kAlarm1110Map, record, host);
}

int ConvertAlarm1111(AlarmRecord record, DUZ_AZU_ALARM_1111& host) {
    if (CheckRecord(record, kAlarm1111RecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kAlarm1111Map, record, host);
}

int ConvertAlarm1106(AlarmRecord record, DUZ_AZU_ALARM_1106& host) {
    if (CheckRecord(record, kAlarm1106RecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kAlarm1106Map, record, host);
}

int ConvertFaceSnap(AlarmRecord record, DUZ_AZU_FACESNAP_RESULT& host) {
    if (CheckRecord(record, kFaceSnapRecordSize, LengthCheck::Check) != 0) return -1;
    const int r = Read(kFaceSnapMap, record, host);
    host.byValue216 = (host.byValue216 == kMarked || host.dwValue20 == 0) ? 1 : 0;
    return r;
}

int ConvertFaceDetection(AlarmRecord record, DUZ_AZU_FACE_DETECTION& host) {
    if (CheckRecord(record, kFaceDetectionRecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kFaceDetectionMap, record, host);
}

int ConvertAlarm1150(AlarmRecord record, DUZ_AZU_ALARM_1150& host) {
    if (CheckRecord(record, kAlarm1150RecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kAlarm1150Map, record, host);
}

int ConvertAlarm1151(AlarmRecord record, DUZ_AZU_ALARM_1151& host) {
    if (CheckRecord(record, kAlarm1151RecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kAlarm1151Map, record, host);
}

int ConvertAlarm1130(AlarmRecord record, DUZ_AZU_ALARM_1130& host) {
    if (!record.data()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (record.size() < kAlarm1130RecordSize) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    if (zrt::LoadU16Be(record.data()) != kAlarm1130RecordSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
    return Read(kAlarm1130Map, record, host);
}

int ConvertAlarm4006(AlarmRecord record, DUZ_AZU_ALARM_4006& host, LengthCheck check) {
    if (CheckRecord(record, kAlarm4006RecordSize, check) != 0) return -1;
    return Read(kAlarm4006Map, record, host);
}

int ConvertThermometry(AlarmRecord record, DUZ_AZU_THERMOMETRY_ALARM& host) {
    if (CheckShortLengthRecord(record, kThermometryRecordSize, DUZ_AZU_ERR_VERSION) != 0) return -1;
    const int r = Read(kThermometryMap, record, host);
    host.fValue12 = SignedThousandths(record, 12);
    host.fValue16 = SignedThousandths(record, 16);
    host.fValue20 = SignedThousandths(record, 20);
    host.fValue128 = static_cast<float>(zrt::LoadU32Be(record.data() + 84)) / kTenths - kTemperatureBase;
    host.fValue132 = static_cast<float>(zrt::LoadU32Be(record.data() + 88)) / kTenths - kTemperatureBase;
    return r;
}

int ConvertFireDetection(AlarmRecord record, DUZ_AZU_FIREDETECTION_ALARM& host) {
    if (CheckShortLengthRecord(record, kFireDetectionRecordSize, DUZ_AZU_ERR_PARAMETER) != 0) return -1;
    const int r = Read(kFireDetectionMap, record, host);
    // A zero word takes the byte at 39.
    if (host.wValue240 == 0) host.wValue240 = record[39];
    return r;
}

int ConvertAlarm8000(AlarmRecord record, DUZ_AZU_ALARM_8000& host) {
    if (CheckRecord(record, kAlarm8000RecordSize) != 0) return -1;
    return Read(kAlarm8000Map, record, host);
}

int ConvertPlateResult(AlarmRecord record, DUZ_AZU_PLATE_RESULT& host) {
    if (CheckRecord(record, kPlateResultRecordSize, LengthCheck::Check) != 0) return -1;
    // A picture that does not fit keeps a null pointer; its handler checks the lengths.
    static_cast<void>(MapToHost(kPlateResultMap, record, host));
    host.dwSize = sizeof host;
    // The word and byte 133 stand for one value: a small word replaces the byte, and a zero
    // word takes the byte's value.
    if (host.wValue152 >= 1 && host.wValue152 <= 255)
        host.byValue132[1] = static_cast<unsigned char>(host.wValue152);
    else if (host.wValue152 == 0 && host.byValue132[1] != 0)
        host.wValue152 = host.byValue132[1];
    for (DUZ_AZU_PLATE_PICTURE& p : host.struPicInfo) ConvertDevTimeString(p.sTime, sizeof p.sTime);
    return 0;
}

int ConvertPlateResultV50(AlarmRecord extension, DUZ_AZU_PLATE_RESULT_V50& host) {
    if (CheckShortLengthRecord(extension, kPlateV50RecordSize, DUZ_AZU_ERR_PARAMETER) != 0) return -1;
    // The plate structure in front is the caller's: only the extension's fields are written.
    FieldMap map(FieldMap::Direction::ToHost,
                 std::span<std::uint8_t>(const_cast<std::uint8_t*>(extension.data()), kPlateV50RecordSize),
                 &host);
    MapPlateResultV50(map, host);
    host.fValue876 = static_cast<float>(zrt::LoadU32Be(extension.data() + 20)) / kHundredths;
    return 0;
}

int ConvertSnapResult(AlarmRecord record, DUZ_AZU_SNAP_RESULT& host) {
    if (CheckRecord(record, kSnapResultRecordSize, LengthCheck::Check) != 0) return -1;
    return Read(kSnapResultMap, record, host);
}
