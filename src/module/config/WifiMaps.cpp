#include "WifiMaps.h"

namespace config {

namespace {

constexpr std::uint32_t kCmdGetWifiParam = 0x11189E;
constexpr std::uint32_t kCmdSetWifiParam = 0x11189F;
constexpr std::uint32_t kCmdGetWifiClientStatus = 0x1118A0;
constexpr std::uint32_t kCmdGetWifiApParam = 0x111896;
constexpr std::uint32_t kCmdSetWifiApParam = 0x111897;

constexpr std::uint32_t kWifiParamWireSize = 2856;
constexpr std::uint32_t kWifiEntryWireSize = 544;
constexpr std::uint32_t kWifiClientStatusWireSize = 136;
constexpr std::uint32_t kWifiApParamWireSize = 592;
constexpr std::uint32_t kApAddressStride = 24;

// Addresses travel as four bytes, the dotted text's last part first.
constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

void MapWifiEntry(FieldMap& wire, DUZ_AZU_WIFI_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Numbers(32, host.dwValues32);
    wire.Bytes(56, host.byBytes56);
    wire.Number(220, host.dwValue220);
    wire.Bytes(224, host.byBytes224);
    wire.NumberLe(284, host.wValue284);
    wire.Number(286, host.byValue286);
    wire.Ipv4Text(320, host.struAddress320.sIpV4, kLastFirst);
    wire.Ipv4Text(344, host.struAddress464.sIpV4, kLastFirst);
    wire.NumberLe(368, host.dwValue608);
    wire.NumberLe(372, host.wValue612);
    wire.Bytes(374, host.byBytes614);
    wire.Ipv4Text(376, host.struAddress616.sIpV4, kLastFirst);
    wire.Ipv4Text(400, host.struAddress760.sIpV4, kLastFirst);
    wire.Ipv4Text(424, host.struAddress904.sIpV4, kLastFirst);
}

void MapWifiParam(FieldMap& wire, DUZ_AZU_WIFI_PARAM& host) {
    wire.Number(4, host.dwValue4);
    wire.Records(8, kWifiEntryWireSize, host.struEntry, MapWifiEntry);
    wire.Number(2728, host.dwValue5728);
    wire.Number(2732, host.wValue5732);
    wire.Number(2734, host.byValue5734);
    wire.Number(2855, host.byValue5855);
}

void MapWifiClientStatus(FieldMap& wire, DUZ_AZU_WIFI_CLIENT_STATUS& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Ipv4Text(16, host.struAddress16.sIpV4, kLastFirst);
    wire.Bytes(40, host.byBytes160);
}

void MapWifiApParam(FieldMap& wire, DUZ_AZU_WIFI_AP_PARAM& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Bytes(12, host.byBytes12);
    wire.Numbers(44, host.dwValues44);
    wire.Bytes(64, host.byBytes64);
    wire.Number(208, host.dwValue208);
    wire.Number(212, host.dwValue212);
    wire.Bytes(216, host.byBytes216);
    wire.Number(284, host.dwValue284);
    for (std::uint32_t k = 0; k < std::size(host.struAddress288); ++k)
        wire.Ipv4Text(288 + kApAddressStride * k, host.struAddress288[k].sIpV4, kLastFirst);
    wire.Number(456, host.wValue1296);
    wire.Bytes(464, host.byBytes1304);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_WIFI_PARAM> kWifiParamMap{"wifi-param", kWifiParamWireSize, kLengthWord,
                                                         MapWifiParam};
constexpr FieldMapping<DUZ_AZU_WIFI_CLIENT_STATUS> kWifiClientStatusMap{
    "wifi-client-status", kWifiClientStatusWireSize, kLengthWord, MapWifiClientStatus};
constexpr FieldMapping<DUZ_AZU_WIFI_AP_PARAM> kWifiApParamMap{"wifi-ap-param", kWifiApParamWireSize,
                                                              kLengthWord, MapWifiApParam};

const CommandRow<DUZ_AZU_WIFI_PARAM> kGetWifiParam{.command = kCmdGetWifiParam, .reply = &kWifiParamMap};
const CommandRow<DUZ_AZU_WIFI_PARAM> kSetWifiParam{.command = kCmdSetWifiParam, .send = &kWifiParamMap};
const CommandRow<DUZ_AZU_WIFI_CLIENT_STATUS> kGetWifiClientStatus{.command = kCmdGetWifiClientStatus,
                                                                  .reply = &kWifiClientStatusMap};
const CommandRow<DUZ_AZU_WIFI_AP_PARAM> kGetWifiApParam{.command = kCmdGetWifiApParam,
                                                        .reply = &kWifiApParamMap};
const CommandRow<DUZ_AZU_WIFI_AP_PARAM> kSetWifiApParam{.command = kCmdSetWifiApParam,
                                                        .send = &kWifiApParamMap};

}  // namespace config
