#include "AlarmKinds.h"

#include "AlarmEventRecords.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKAlarmInfo.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>
#include <iterator>
#include <limits>
#include <new>

namespace {

template <typename T, int (*F)(AlarmRecord, T&)>
int Thunk(AlarmRecord bytes, void* structure) {
    return F(bytes, *new (structure) T{});
}

int AlarmInfoNetwork(AlarmRecord bytes, void* s) {
    return ConvertAlarmInfo(bytes, *new (s) DUZ_AZU_ALARMINFO{}, AlarmWordOrder::Network);
}
int AlarmInfoHost(AlarmRecord bytes, void* s) {
    return ConvertAlarmInfo(bytes, *new (s) DUZ_AZU_ALARMINFO{}, AlarmWordOrder::Host);
}
int AlarmInfoExHost(AlarmRecord bytes, void* s) {
    return ConvertAlarmInfoEx(bytes, *new (s) DUZ_AZU_ALARMINFO_EX{}, AlarmWordOrder::Host);
}
int Alarm4006Checked(AlarmRecord bytes, void* s) {
    return ConvertAlarm4006(bytes, *new (s) DUZ_AZU_ALARM_4006{}, LengthCheck::Check);
}
int Alarm4006Unchecked(AlarmRecord bytes, void* s) {
    return ConvertAlarm4006(bytes, *new (s) DUZ_AZU_ALARM_4006{}, LengthCheck::Skip);
}
int ConvertAlarm1106Record(AlarmRecord bytes, void* s) {
    return ConvertAlarm1106(bytes, *new (s) DUZ_AZU_ALARM_1106{});
}

// The plate result, its pictures and then the extension of the V50 form.
int PlateResultV50(AlarmRecord bytes, void* s) {
    auto& v50 = *new (s) DUZ_AZU_PLATE_RESULT_V50{};
    if (ConvertPlateResult(bytes, v50.struPlate) != 0) return -1;
    std::uint64_t at = kPlateResultRecordSize;
    for (const auto& picture : v50.struPlate.struPicInfo) at += picture.dwDataLen;
    if (!zrt::RangeFits(at, kPlateV50RecordSize, bytes.size())) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    // Only the pictures travel with this form.
    v50.struPlate.pBlock320 = nullptr;
    v50.struPlate.pData = nullptr;
    return ConvertPlateResultV50(bytes.subspan(static_cast<std::size_t>(at)), v50);
}

// Block listers: the pointer field and the length of each block, in the order they follow.
// A block named by its pointer and length members.
template <auto Pointer, auto Length>
struct Block {
    template <typename T>
    static AlarmBlockRef Of(const T& s) {
        const auto* base = reinterpret_cast<const unsigned char*>(&s);
        const auto* field = reinterpret_cast<const unsigned char*>(&(s.*Pointer));
        return {static_cast<std::size_t>(field - base), s.*Length};
    }
};

template <typename T, typename... Blocks>
int ListBlocks(const void* structure, AlarmBlockRef (&out)[kMaxAlarmBlocks]) {
    static_assert(sizeof...(Blocks) <= kMaxAlarmBlocks);
    const auto& s = *static_cast<const T*>(structure);
    int n = 0;
    ((out[n++] = Blocks::Of(s)), ...);
    return n;
}

using RuleAlarm = DUZ_AZU_RULE_ALARM;
using Alarm1110 = DUZ_AZU_ALARM_1110;
using Alarm1106 = DUZ_AZU_ALARM_1106;
using FaceSnap = DUZ_AZU_FACESNAP_RESULT;
using FaceDetection = DUZ_AZU_FACE_DETECTION;
using Thermometry = DUZ_AZU_THERMOMETRY_ALARM;
using FireDetection = DUZ_AZU_FIREDETECTION_ALARM;

constexpr auto RuleBlocks = ListBlocks<RuleAlarm, Block<&RuleAlarm::pImage, &RuleAlarm::dwPicDataLen>>;
constexpr auto Alarm1110Blocks = ListBlocks<Alarm1110, Block<&Alarm1110::pImage, &Alarm1110::dwPicDataLen>>;
constexpr auto Alarm1106Blocks = ListBlocks<Alarm1106, Block<&Alarm1106::pImage, &Alarm1106::dwPicDataLen>,
                                            Block<&Alarm1106::pSecondImage, &Alarm1106::dwSecondPicDataLen>>;
constexpr auto FaceSnapBlocks = ListBlocks<FaceSnap, Block<&FaceSnap::pFaceImage, &FaceSnap::dwFacePicLen>,
                                           Block<&FaceSnap::pBackgroundImage, &FaceSnap::dwBackgroundPicLen>>;
constexpr auto FaceDetectionBlocks =
    ListBlocks<FaceDetection, Block<&FaceDetection::pImage, &FaceDetection::dwPicDataLen>>;
constexpr auto ThermometryBlocks =
    ListBlocks<Thermometry, Block<&Thermometry::pPicBuff, &Thermometry::dwPicLen>,
               Block<&Thermometry::pThermalPicBuff, &Thermometry::dwThermalPicLen>,
               Block<&Thermometry::pThermalInfoBuff, &Thermometry::dwThermalInfoLen>>;
constexpr auto FireDetectionBlocks =
    ListBlocks<FireDetection, Block<&FireDetection::pBuffer, &FireDetection::dwPicDataLen>,
               Block<&FireDetection::pVisibleBuffer, &FireDetection::dwVisiblePicLen>>;
int PlatePictureBlocks(const DUZ_AZU_PLATE_RESULT& a, std::size_t base,
                       AlarmBlockRef (&out)[kMaxAlarmBlocks]) {
    int n = 0;
    for (std::size_t i = 0; i < DUZ_AZU_PLATE_PICTURES; ++i)
        out[n++] = {base + offsetof(DUZ_AZU_PLATE_RESULT, struPicInfo) + i * sizeof(DUZ_AZU_PLATE_PICTURE) +
                        offsetof(DUZ_AZU_PLATE_PICTURE, pBuffer),
                    a.struPicInfo[i].dwDataLen};
    return n;
}
int PlateBlocks(const void* s, AlarmBlockRef (&out)[kMaxAlarmBlocks]) {
    const auto& a = *static_cast<const DUZ_AZU_PLATE_RESULT*>(s);
    int n = PlatePictureBlocks(a, 0, out);
    out[n++] = {offsetof(DUZ_AZU_PLATE_RESULT, pBlock320), a.byBlock320 == 1 ? kPlateBlock320Size : 0};
    out[n++] = {offsetof(DUZ_AZU_PLATE_RESULT, pData), a.dwDataLen};
    return n;
}
int PlateV50Blocks(const void* s, AlarmBlockRef (&out)[kMaxAlarmBlocks]) {
    const auto& a = *static_cast<const DUZ_AZU_PLATE_RESULT_V50*>(s);
    return PlatePictureBlocks(a.struPlate, offsetof(DUZ_AZU_PLATE_RESULT_V50, struPlate), out);
}
// Inline pictures and an announced one exclude each other; all ones announces none.
int SnapBlocks(const void* s, AlarmBlockRef (&out)[kMaxAlarmBlocks]) {
    const auto& a = *static_cast<const DUZ_AZU_SNAP_RESULT*>(s);
    if (a.dwAnnouncedPicLen == kSnapNoPicture) return 0;
    const bool inlinePictures = a.dwPicLen != 0 || a.dwSecondPicLen != 0;
    if (inlinePictures && a.dwAnnouncedPicLen != 0) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    if (a.dwAnnouncedPicLen != 0) {
        out[0] = {offsetof(DUZ_AZU_SNAP_RESULT, pBuffer), a.dwAnnouncedPicLen};
        return 1;
    }
    out[0] = {offsetof(DUZ_AZU_SNAP_RESULT, pBuffer), a.dwPicLen};
    out[1] = {offsetof(DUZ_AZU_SNAP_RESULT, pSecondBuffer), a.dwSecondPicLen};
    return 2;
}

constexpr BlockPointers kCopies = BlockPointers::Copies;
constexpr BlockPointers kSource = BlockPointers::Source;

template <typename T>
constexpr std::uint32_t Size() {
    return static_cast<std::uint32_t>(sizeof(T));
}

constexpr AlarmKind kKinds[] = {
    {kAlarmTypeInfo, DUZ_AZU_COMM_ALARM, kAlarmInfoRecordSize, Size<DUZ_AZU_ALARMINFO>(), AlarmInfoNetwork,
     nullptr, kCopies},
    {kAlarmTypeSnap, DUZ_AZU_COMM_UPLOAD_SNAP, kSnapResultRecordSize, Size<DUZ_AZU_SNAP_RESULT>(),
     Thunk<DUZ_AZU_SNAP_RESULT, ConvertSnapResult>, SnapBlocks, kCopies},
    {kAlarmType1150, DUZ_AZU_COMM_ALARM_1150, kAlarm1150RecordSize, Size<DUZ_AZU_ALARM_1150>(),
     Thunk<DUZ_AZU_ALARM_1150, ConvertAlarm1150>, nullptr, kCopies},
    {kAlarmType1151, DUZ_AZU_COMM_ALARM_1151, kAlarm1151RecordSize, Size<DUZ_AZU_ALARM_1151>(),
     Thunk<DUZ_AZU_ALARM_1151, ConvertAlarm1151>, nullptr, kCopies},
    {kAlarmTypeFaceDetection, DUZ_AZU_COMM_FACE_DETECTION, kFaceDetectionRecordSize,
     Size<DUZ_AZU_FACE_DETECTION>(), Thunk<DUZ_AZU_FACE_DETECTION, ConvertFaceDetection>, FaceDetectionBlocks,
     kSource},
    {kAlarmTypeRule, DUZ_AZU_COMM_ALARM_RULE, kRuleAlarmRecordSize, Size<DUZ_AZU_RULE_ALARM>(),
     Thunk<DUZ_AZU_RULE_ALARM, ConvertRuleAlarm>, RuleBlocks, kCopies},
    {kAlarmTypePdc, DUZ_AZU_COMM_ALARM_PDC, kPdcAlarmRecordSize, Size<DUZ_AZU_PDC_ALARM>(),
     Thunk<DUZ_AZU_PDC_ALARM, ConvertPdcAlarm>, nullptr, kCopies},
    {kAlarmTypeInfoV30, DUZ_AZU_COMM_ALARM_V30, kAlarmInfoV30RecordSize, Size<DUZ_AZU_ALARMINFO_V30>(),
     Thunk<DUZ_AZU_ALARMINFO_V30, ConvertAlarmInfoV30>, nullptr, kCopies},
    {kAlarmTypeIpcCfg, DUZ_AZU_COMM_IPCCFG, kIpcCfgRecordSize, Size<DUZ_AZU_IPCCFG_ALARM>(),
     Thunk<DUZ_AZU_IPCCFG_ALARM, ConvertIpcCfgAlarm>, nullptr, kCopies},
    {kAlarmTypeVideoPlatform, DUZ_AZU_COMM_ALARM_VIDEOPLATFORM, kVideoPlatformRecordSize,
     Size<DUZ_AZU_VIDEOPLATFORM_ALARM>(), Thunk<DUZ_AZU_VIDEOPLATFORM_ALARM, ConvertVideoPlatformAlarm>,
     nullptr, kCopies},
    {kAlarmType1110, DUZ_AZU_COMM_ALARM_1110, kAlarm1110RecordSize, Size<DUZ_AZU_ALARM_1110>(),
     Thunk<DUZ_AZU_ALARM_1110, ConvertAlarm1110>, Alarm1110Blocks, kCopies},
    {kAlarmType1111, DUZ_AZU_COMM_ALARM_1111, kAlarm1111RecordSize, Size<DUZ_AZU_ALARM_1111>(),
     Thunk<DUZ_AZU_ALARM_1111, ConvertAlarm1111>, nullptr, kCopies},
    {kAlarmType1106, DUZ_AZU_COMM_ALARM_1106, kAlarm1106RecordSize, Size<DUZ_AZU_ALARM_1106>(),
     ConvertAlarm1106Record, Alarm1106Blocks, kCopies},
    {kAlarmTypeFaceSnap, DUZ_AZU_COMM_UPLOAD_FACESNAP_RESULT, kFaceSnapRecordSize,
     Size<DUZ_AZU_FACESNAP_RESULT>(), Thunk<DUZ_AZU_FACESNAP_RESULT, ConvertFaceSnap>, FaceSnapBlocks,
     kSource},
    {kAlarmTypeAlarmHost, DUZ_AZU_COMM_ALARMHOST, kAlarmHostRecordSize, Size<DUZ_AZU_ALARMHOST_ALARM>(),
     Thunk<DUZ_AZU_ALARMHOST_ALARM, ConvertAlarmHostAlarm>, nullptr, kCopies},
    {kAlarmType4006, DUZ_AZU_COMM_ALARM_4006, kAlarm4006RecordSize, Size<DUZ_AZU_ALARM_4006>(),
     Alarm4006Checked, nullptr, kCopies},
    {kAlarmTypeMatrix, DUZ_AZU_COMM_ALARM_MATRIX, kAlarmMatrixRecordSize, Size<DUZ_AZU_ALARM_MATRIX>(),
     Thunk<DUZ_AZU_ALARM_MATRIX, ConvertAlarmMatrix>, nullptr, kCopies},
    {kAlarmType1130, DUZ_AZU_COMM_ALARM_1130, kAlarm1130RecordSize, Size<DUZ_AZU_ALARM_1130>(),
     Thunk<DUZ_AZU_ALARM_1130, ConvertAlarm1130>, nullptr, kCopies},
    {kAlarmTypePlate, DUZ_AZU_COMM_UPLOAD_PLATE_RESULT, kPlateResultRecordSize, Size<DUZ_AZU_PLATE_RESULT>(),
     Thunk<DUZ_AZU_PLATE_RESULT, ConvertPlateResult>, PlateBlocks, kCopies},
    {kAlarmTypeThermometry, DUZ_AZU_COMM_THERMOMETRY_ALARM, kThermometryRecordSize,
     Size<DUZ_AZU_THERMOMETRY_ALARM>(), Thunk<DUZ_AZU_THERMOMETRY_ALARM, ConvertThermometry>,
     ThermometryBlocks, kSource},
    {kAlarmTypeFireDetection, DUZ_AZU_COMM_FIREDETECTION_ALARM_CHAN, kFireDetectionRecordSize,
     Size<DUZ_AZU_FIREDETECTION_ALARM>(), Thunk<DUZ_AZU_FIREDETECTION_ALARM, ConvertFireDetection>,
     FireDetectionBlocks, kCopies},
    {kAlarmType8000, DUZ_AZU_COMM_ALARM_8000, kAlarm8000RecordSize, Size<DUZ_AZU_ALARM_8000>(),
     Thunk<DUZ_AZU_ALARM_8000, ConvertAlarm8000>, nullptr, kCopies},
};

constexpr AlarmKind kAlarmInfoHost{kAlarmTypeInfo,
                                   DUZ_AZU_COMM_ALARM,
                                   kAlarmInfoRecordSize,
                                   Size<DUZ_AZU_ALARMINFO>(),
                                   AlarmInfoHost,
                                   nullptr,
                                   kCopies};
constexpr AlarmKind kAlarmInfoEx{0,
                                 DUZ_AZU_COMM_ALARM_EX,
                                 kAlarmInfoExRecordSize,
                                 Size<DUZ_AZU_ALARMINFO_EX>(),
                                 AlarmInfoExHost,
                                 nullptr,
                                 kCopies};
constexpr AlarmKind kAlarm4008{kAlarmType4006,
                               DUZ_AZU_COMM_ALARM_4008,
                               kAlarm4006RecordSize,
                               Size<DUZ_AZU_ALARM_4006>(),
                               Alarm4006Unchecked,
                               nullptr,
                               kCopies};
constexpr AlarmKind kPlateV50{kAlarmTypePlate,
                              DUZ_AZU_COMM_UPLOAD_PLATE_RESULT_V50,
                              kPlateResultRecordSize,
                              Size<DUZ_AZU_PLATE_RESULT_V50>(),
                              PlateResultV50,
                              PlateV50Blocks,
                              kCopies};

static_assert(sizeof(DUZ_AZU_IPCCFG_ALARM) <= kMaxAlarmStructure);
static_assert(sizeof(DUZ_AZU_PLATE_RESULT_V50) <= kMaxAlarmStructure);

}  // namespace

const AlarmKind* FindAlarmKind(std::uint32_t type) {
    for (const auto& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

const AlarmKind& AlarmInfoHostKind() {
    return kAlarmInfoHost;
}
const AlarmKind& AlarmInfoExKind() {
    return kAlarmInfoEx;
}
const AlarmKind& Alarm4008Kind() {
    return kAlarm4008;
}
const AlarmKind& PlateResultV50Kind() {
    return kPlateV50;
}

PlateBlockCheck CheckPlateBlocks(const DUZ_AZU_PLATE_RESULT& plate, std::uint64_t bodyLength, bool v50) {
    PlateBlockCheck check;
    std::uint64_t pictures = 0;
    for (std::uint32_t i = 0; i < DUZ_AZU_PLATE_PICTURES; ++i) {
        const std::uint32_t length = plate.struPicInfo[i].dwDataLen;
        pictures += length;
        if (!v50 && !zrt::RangeFits(kPlateResultRecordSize, length, bodyLength)) {
            check.fault = PlateBlockCheck::kPictureTooLong;
            check.picture = i;
            return Fail(DUZ_AZU_ERR_RECORD_LENGTH, check);
        }
    }
    check.required = kPlateResultRecordSize + pictures +
                     (v50 ? kPlateV50RecordSize
                          : std::uint64_t{plate.byBlock320 == 1 ? kPlateBlock320Size : 0} + plate.dwDataLen);
    if (check.required > bodyLength) {
        check.fault = PlateBlockCheck::kBlocksTooLong;
        return Fail(DUZ_AZU_ERR_PARAMETER, check);
    }
    return check;
}

int CAlarmPacket::Convert(const AlarmKind& kind, AlarmRecord bytes) {
    m_heap.reset();
    m_length = 0;
    m_blockBytes = 0;
    if (kind.convert(bytes, m_fixed) != 0) return -1;
    m_length = kind.structSize;
    return 0;
}

std::uint64_t CAlarmPacket::PackedSize(const AlarmKind& kind) {
    std::uint64_t total = kind.structSize;
    if (!kind.blocks) return total;
    AlarmBlockRef refs[kMaxAlarmBlocks];
    const int n = kind.blocks(m_fixed, refs);
    for (int i = 0; i < n; ++i) total += refs[i].length;
    return total;
}

PackResult CAlarmPacket::PackConverted(const AlarmKind& kind, AlarmRecord bytes, BlockPointers pointers) {
    if (!kind.blocks) return PackResult::Ok;
    AlarmBlockRef refs[kMaxAlarmBlocks];
    const int n = kind.blocks(m_fixed, refs);
    if (n < 0) return PackResult::Refused;
    std::uint64_t blockBytes = 0;
    for (int i = 0; i < n; ++i) {
        if (refs[i].length == 0) continue;
        // The converter pointed every block it found inside the bytes; one it could not place
        // stays null and refuses the alarm.
        const unsigned char* source;
        std::memcpy(&source, m_fixed + refs[i].pointerAt, sizeof source);
        if (!source || source < bytes.data() ||
            !zrt::RangeFits(static_cast<std::uint64_t>(source - bytes.data()), refs[i].length, bytes.size()))
            return Fail(DUZ_AZU_ERR_BAD_DATA, PackResult::Refused);
        blockBytes += refs[i].length;
    }
    m_blockBytes = blockBytes;
    if (blockBytes == 0) return PackResult::Ok;
    const std::uint64_t total = kind.structSize + blockBytes;
    if (total > std::numeric_limits<std::uint32_t>::max())
        return Fail(DUZ_AZU_ERR_BAD_DATA, PackResult::Refused);
    m_heap.reset(new (std::nothrow) std::uint64_t[static_cast<std::size_t>((total + 7) / 8)]);
    if (!m_heap) return Fail(DUZ_AZU_ERR_RESOURCES, PackResult::NoMemory);
    auto* out = reinterpret_cast<unsigned char*>(m_heap.get());
    std::memcpy(out, m_fixed, kind.structSize);
    std::size_t at = kind.structSize;
    for (int i = 0; i < n; ++i) {
        if (refs[i].length == 0) continue;
        const unsigned char* source;
        std::memcpy(&source, m_fixed + refs[i].pointerAt, sizeof source);
        std::memcpy(out + at, source, refs[i].length);
        if (pointers == BlockPointers::Copies) {
            unsigned char* copy = out + at;
            std::memcpy(out + refs[i].pointerAt, &copy, sizeof copy);
        }
        at += refs[i].length;
    }
    m_length = static_cast<std::uint32_t>(total);
    return PackResult::Ok;
}

PackResult CAlarmPacket::Pack(const AlarmKind& kind, AlarmRecord bytes, BlockPointers pointers) {
    if (Convert(kind, bytes) != 0) return PackResult::Refused;
    return PackConverted(kind, bytes, pointers);
}
