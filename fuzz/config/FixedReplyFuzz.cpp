// The reply readers of the configuration exports of their own commands, over any bytes in a
// buffer of exactly their size: the first byte picks the record, the rest is the reply.
#include <AtmMaps.h>
#include <Compression.h>
#include <WifiMaps.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace {

template <typename Host>
void Read(const FieldMapping<Host>& mapping, std::span<const std::uint8_t> reply) {
    auto host = std::make_unique<Host>();
    if (MapToHost(mapping, reply, *host) != FieldMapResult::Ok) return;
    // What was read goes out again as the device form.
    std::vector<std::uint8_t> wire(mapping.wireSize);
    MapToWire(mapping, *host, wire);
}

// The ATM form read from any bytes, then bridged to the older form and back as older devices are.
void ReadAtm(std::span<const std::uint8_t> reply) {
    auto atm = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>();
    if (MapToHost(config::kAtmFrameFormatV30Map, reply, *atm) != FieldMapResult::Ok) return;
    DUZ_AZU_FRAMEFORMAT old{};
    config::AtmV30ToFrameFormatOld(*atm, old);
    std::vector<std::uint8_t> wire(config::kClientFrameFormatMap.wireSize);
    MapToWire(config::kClientFrameFormatMap, old, wire);
    config::FrameFormatOldToAtmV30(old, *atm);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::uint8_t> reply(data + 1, data + size);
    switch (data[0] % 8) {
    case 0:
        Read(config::kCompressionMap, reply);
        break;
    case 1:
        Read(config::kWifiParamMap, reply);
        break;
    case 2:
        Read(config::kWifiClientStatusMap, reply);
        break;
    case 3:
        Read(config::kWifiApParamMap, reply);
        break;
    case 4:
        Read(config::kClientFrameFormatMap, reply);
        break;
    case 5:
        Read(config::kClientFrameFormatV30Map, reply);
        break;
    case 6:
        ReadAtm(reply);
        break;
    default:
        Read(config::kAtmProtocolListMap, reply);
        break;
    }
    return 0;
}
