#include "PtzRoads.h"

#include <algorithm>
#include <cstring>

namespace {

// The PTZ protocols every device of the family knows, for devices that cannot list their own;
// a protocol's code is its row number.
constexpr const char* kBuiltInPtzProtocolTable[] = {
    "YOULI",
    "LILIN_1016",
    "LILIN_820",
    "PELCO_P",
    "DM_DynaColor",
    "HD600",
    "JC4116",
    "PELCO_DWX",
    "PELCO_D",
    "VCOM_VC_2000",
    "NETSTREAMER",
    "SAE_YAAN",
    "SAMSUNG",
    "Kalatel_312",
    "CELOTEX",
    "TLPELCO_P",
    "TL_HHX2000",
    "BBV",
    "RM110",
    "KC3360S",
    "ACES",
    "ALSON",
    "INV3609HD",
    "HOWELL",
    "TC_PELCO_P",
    "TC_PELCO_D",
    "AUTO_M",
    "AUTO_H",
    "ANTEN",
    "CHANGLIN",
    "DELTADOME",
    "XYM_12",
    "ADR8060",
    "EVI_D30",
    "Demo_Speed",
    "DM_PELCO_D",
    "ST_832",
    "LC_D2104",
    "HUNTER",
    "A01",
    "TECHWIN",
    "WEIHAN",
    "LG",
    "D_MAX",
    "PANASONIC",
    "KTD_348",
    "INFINOVA",
    "PIH_7625",
    "LCU",
    "DENNARD_DOME",
    "PHLIPS",
    "SAMPLE",
    "PLD",
    "PARCO",
    "HY",
    "NAIJIE",
    "CAT_KING",
    "YH_06",
    "SP9096X",
    "M_PANEL",
    "M_MV2050",
    "SAE_QUICK",
    "PEARMAIN",
    "NKO8G",
    "DH_CC440",
    "TX_CONTROL_232",
    "VCL_SPEED_DOME",
    "ST_2C160",
    "TDWY",
    "TWHC",
    "USNT",
    "KLT_NVD2200PS",
    "VIDO_B01",
    "LG_MULTIX",
    "ENKEL",
    "YT_PELCOD",
    "KESTRONIX",
    "PE60",
    "LiAo",
    "NK16",
    "DaLi",
    "HN_4304",
    "VIDEOTEC",
    "HNDCB",
    "Lion_2007",
    "LG_LVC_C372",
    "Gold_Video",
    "NVD1600PS",
    "TC615P",
    "NANWANG",
    "NANWANG_1602",
    "SieMens",
    "WVCS850",
    "PHLIPS_2",
    "PHLIPS_3",
    "AD",
    "TYCO_AD",
    "VICON",
    "TKC676",
    "YAAN_NEW",
    "DL_NVS_1Z",
    "I3_Z1200",
    "I3_Z2200",
};
constexpr std::uint32_t kBuiltInRows = sizeof(kBuiltInPtzProtocolTable) / sizeof(kBuiltInPtzProtocolTable[0]);
static_assert(kBuiltInRows == 103);

}  // namespace

void FillBuiltInPtzProtocols(DUZ_AZU_PTZCFG& list) {
    list.dwSize = sizeof(DUZ_AZU_PTZCFG);
    list.dwPtzNum = kBuiltInRows;
    for (std::uint32_t row = 0; row < kBuiltInRows; ++row) {
        DUZ_AZU_PTZ_PROTOCOL& p = list.struPtzProtocol[row];
        p.dwType = row;
        std::memset(p.byDescribe, 0, sizeof p.byDescribe);
        const char* name = kBuiltInPtzProtocolTable[row];
        std::memcpy(p.byDescribe, name, std::min(std::strlen(name), sizeof p.byDescribe));
    }
}
