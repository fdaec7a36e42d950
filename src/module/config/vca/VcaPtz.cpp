#include "VcaPtz.h"

void MapPtzPositionCfg(FieldMap& wire, DUZ_AZU_VCA_PTZ_POSITION& host) {
    wire.Number(0, host.byValue0);
    wire.Bytes(4, host.byBytes4);
    wire.Numbers(36, host.wCoordinate);
}
