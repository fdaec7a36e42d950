#include "ConvertRecord.h"

#include "TimeFields.h"

void MapRecordLabel(FieldMap& wire, DUZ_AZU_FIND_PICTURE& host) {
    wire.Bytes(0, host.sFileName);
    SecondsField(wire, 64, host.struTime);
    wire.Number(68, host.dwFileSize);
    wire.Bytes(72, host.sDeviceBytes);
}

const FieldMapping<DUZ_AZU_FIND_PICTURE> kRecordLabelMapping{"record-label", kRecordLabelWireSize,
                                                             kNoLengthWord, MapRecordLabel};
