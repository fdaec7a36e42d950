#include "ConvertRecord.h"

#include "ConvertDirection.h"
#include "ConvertTime.h"

#include <span>

int ConvertSearchTime(std::uint8_t* net, DUZ_AZU_TIME* host, int direction) {
    if (!net || !host) return -1;
    DateTime6 t{host->dwYear, host->dwMonth, host->dwDay, host->dwHour, host->dwMinute, host->dwSecond};
    if (ConvertTimeT(net, &t, direction) != 0) return -1;
    if (!IsToDevice(direction)) *host = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    return 0;
}

namespace {
void MapRecordLabel(FieldMap& wire, DUZ_AZU_FIND_PICTURE& host) {
    wire.Bytes(0, host.sFileName);
    wire.Converted(64, 4, host.struTime, &ConvertSearchTime);
    wire.Number(68, host.dwFileSize);
    wire.Bytes(72, host.sDeviceBytes);
}
}  // namespace

const FieldMapping<DUZ_AZU_FIND_PICTURE> kRecordLabelMapping{"record-label", kRecordLabelWireSize,
                                                             kNoLengthWord, MapRecordLabel};

int ConvertRecordLabel(std::uint8_t* net, DUZ_AZU_FIND_PICTURE* host, int direction) {
    if (!net || !host) return -1;
    const std::span<std::uint8_t> wire(net, kRecordLabelWireSize);
    const FieldMapResult r = IsToDevice(direction) ? MapToWire(kRecordLabelMapping, *host, wire)
                                                   : MapToHost(kRecordLabelMapping, wire, *host);
    return r == FieldMapResult::Ok ? 0 : -1;
}
