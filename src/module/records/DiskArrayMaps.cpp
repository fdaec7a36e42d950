#include "DiskArrayMaps.h"

namespace {

void MapSubRecord(FieldMap& w, DUZ_AZU_ARRAY_SUB_RECORD& h) {
    w.Number(0, h.byValue0);
    w.Number(1, h.byValue1);
    w.Number(2, h.wValue2);
}

void MapPhysicalDisk(FieldMap& w, DUZ_AZU_PHY_DISK_INFO& h) {
    w.Number(0, h.wValue0);
    w.Number(2, h.byValue2);
    w.Number(3, h.byValue3);
    w.Bytes(4, h.byBytes4);
    w.Number(44, h.dwValue44);
    w.Number(48, h.dwValue48);
    w.Bytes(52, h.byBytes52);
    w.Number(68, h.wValue68);
}

void MapArrayInfo(FieldMap& w, DUZ_AZU_ARRAY_INFO& h) {
    w.Number(0, h.wValue0);
    w.Number(2, h.byValue2);
    w.Number(3, h.byValue3);
    w.Numbers(4, h.dwValue4);
    w.Bytes(20, h.byBytes20);
    w.Number(36, h.byValue36);
    w.Number(37, h.byValue37);
    w.Numbers(40, h.wMemberDisk40);
    w.Numbers(72, h.wMemberValue72);
    w.Record(104, h.struSub104, MapSubRecord);
}

void MapVirtualDisk(FieldMap& w, DUZ_AZU_VD_INFO& h) {
    w.Number(0, h.wValue0);
    w.Number(2, h.byValue2);
    w.Number(3, h.byValue3);
    w.Number(4, h.wValue4);
    w.Number(6, h.byValue6);
    w.Bytes(8, h.byBytes8);
    w.Bytes(24, h.byBytes24);
    w.Numbers(40, h.dwValue40);
    w.Record(56, h.struSub56, MapSubRecord);
}

void MapArraySpace(FieldMap& w, DUZ_AZU_ARRAY_SPACE& h) {
    w.Number(0, h.wValue0);
    w.Number(2, h.byValue2);
    w.Number(8, h.dwValue8);
    w.Number(12, h.dwValue12);
}

void MapArrayParam(FieldMap& w, DUZ_AZU_ARRAY_PARAM& h) {
    w.Number(0, h.byValue0);
    w.Number(1, h.byValue1);
    w.Number(2, h.wValue2);
    w.Numbers(4, h.wMemberDisk4);
    w.Bytes(36, h.byBytes36);
    w.Number(52, h.byValue52);
    w.Numbers(54, h.wValue54);
}

void MapVirtualDiskParam(FieldMap& w, DUZ_AZU_VD_PARAM& h) {
    w.Number(0, h.wValue0);
    w.Number(2, h.byValue2);
    w.Number(4, h.dwValue4);
    w.Number(8, h.dwValue8);
    w.Bytes(12, h.byBytes12);
}

void MapSpareDiskParam(FieldMap& w, DUZ_AZU_SPARE_DISK_PARAM& h) {
    w.Number(0, h.wValue0);
    w.Number(2, h.wValue2);
    w.Number(4, h.byValue4);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_PHY_DISK_INFO> kPhysicalDiskMap{"physical-disk", 172, kNoLengthWord,
                                                               MapPhysicalDisk};
constexpr FieldMapping<DUZ_AZU_ARRAY_INFO> kArrayInfoMap{"array-info", 192, kNoLengthWord, MapArrayInfo};
constexpr FieldMapping<DUZ_AZU_VD_INFO> kVirtualDiskMap{"virtual-disk", 144, kNoLengthWord, MapVirtualDisk};
constexpr FieldMapping<DUZ_AZU_ARRAY_SPACE> kArraySpaceMap{"array-space", 16, kNoLengthWord, MapArraySpace};
constexpr FieldMapping<DUZ_AZU_ARRAY_PARAM> kArrayParamMap{"array-param", 72, kNoLengthWord, MapArrayParam};
constexpr FieldMapping<DUZ_AZU_VD_PARAM> kVirtualDiskParamMap{"virtual-disk-param", 44, kNoLengthWord,
                                                              MapVirtualDiskParam};
constexpr FieldMapping<DUZ_AZU_SPARE_DISK_PARAM> kSpareDiskParamMap{"spare-disk-param", 12, kNoLengthWord,
                                                                    MapSpareDiskParam};
