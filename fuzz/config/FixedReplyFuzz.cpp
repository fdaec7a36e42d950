// Random device replies of any length through the reply reader of every single-purpose
// configuration row in its list (and the older row it names), into host records of exactly their
// size, by the row's reply rules (the frame formats, the compression, the disk and discovery
// lists among them), and through the converters of the ability types; the ATM form is also
// bridged to the older form and back, as older devices are served. The same for the PTZ and
// analysis rows, with the V41 position rule on devices of either event naming.
#include <AbilityExport.h>
#include <Adapters.h>
#include <AtmMaps.h>
#include <FixedExports.h>
#include <VcaPtz.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace {

// Device-information byte 98: whether the device names rule events by flag or by type.
constexpr std::size_t kDevInfoEventForms = 98;

template <typename Host>
void ReadMap(const FieldMapping<Host>& map, const DeviceReply& reply) {
    auto host = std::make_unique<Host>();
    ReadReply(reply, map, *host);
}

void ReadAtm(const DeviceReply& reply) {
    auto atm = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>();
    if (!ReadReply(reply, config::kAtmFrameFormatV30Map, *atm)) return;
    // Through the older form and back, as the exports of an older device take it.
    DUZ_AZU_FRAMEFORMAT old{};
    const std::span<std::uint8_t> atmBytes(reinterpret_cast<std::uint8_t*>(atm.get()), sizeof *atm);
    const std::span<std::uint8_t> oldBytes(reinterpret_cast<std::uint8_t*>(&old), sizeof old);
    if (!kConvertFrameFormatToAtmV30.toOlder(atmBytes, oldBytes)) return;
    std::vector<std::uint8_t> wire(config::kClientFrameFormatMap.wireSize);
    MapToWire(config::kClientFrameFormatMap, old, wire);
    kConvertFrameFormatToAtmV30.toNewer(oldBytes, atmBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DeviceReply reply;
    reply.body.assign(data, data + size);
    using namespace config;
    for (const CommandRowEntry& row : OneShotRows()) row.ReadReply(reply.body);
    // Every ability type that a converter reads, into a block of exactly its SDK size.
    for (const std::uint32_t type : {0x100u, 0x110u, 0x200u, 0x210u, 0x211u, 0x300u, 0x500u}) {
        std::vector<std::uint8_t> block(ConvertedAbilitySize(type));
        ReadConvertedAbility(type, reply.body, block.data());
    }
    ReadAtm(reply);

    using namespace vcaptz;
    for (const CommandRowEntry& row : VcaRows()) row.ReadReply(reply.body);
    ReadMap(kPtzPositionMap, reply);
    ReadMap(kPatrolTrackMap, reply);
    auto old = std::make_unique<DUZ_AZU_VCA_POSITION_RULE>();
    auto v41 = std::make_unique<DUZ_AZU_VCA_POSITION_RULE_V41>();
    if (ReadReply(reply, kPositionRuleMap, *old)) LiftPositionRuleToV41(*old, *v41);
    for (const std::uint8_t naming : {0x00, 0x01}) {
        UserView user;
        user.device.bytes[kDevInfoEventForms] = naming;
        std::vector<std::uint8_t> record(data, data + size);
        ReadPositionRuleV41(record, *v41, &user);
    }
    return 0;
}
