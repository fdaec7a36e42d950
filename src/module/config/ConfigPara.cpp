#include "ConfigPara.h"

#include <OneShot.h>

namespace config {

namespace {

constexpr std::uint32_t kCmdGetConfigPara = 0x111090;
constexpr std::uint32_t kCmdSetConfigPara = 0x111091;
constexpr std::uint32_t kConfigParaWireSize = 108;

void MapConfigPara(FieldMap& wire, ConfigParaBlock& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
}

constexpr OneShotRow<ConfigParaBlock> kGetRow{.command = kCmdGetConfigPara, .reply = &kConfigParaMap};
constexpr OneShotRow<ConfigParaBlock> kSetRow{.command = kCmdSetConfigPara, .send = &kConfigParaMap};

}  // namespace

constexpr FieldMapping<ConfigParaBlock> kConfigParaMap{"config-para", kConfigParaWireSize, kLengthWord,
                                                       MapConfigPara};

bool GetConfigPara(const UserView& user, ConfigParaBlock& out) {
    return RunOneShot(kGetRow, user, 0, &out);
}

bool SetConfigPara(const UserView& user, const ConfigParaBlock& in) {
    ConfigParaBlock block = in;
    return RunOneShot(kSetRow, user, 0, &block);
}

}  // namespace config
