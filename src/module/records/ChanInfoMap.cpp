#include "ChanInfoMap.h"

void MapChanInfo(FieldMap& wire, DUZ_AZU_CHAN_INFO& host) {
    wire.Number(4, host.byValue4);
}
