// Random device replies of any length through every command row's converter (and its shortened
// form), into host buffers of exactly the row's size, and back out into exact device buffers;
// then through the per-item rows for a few counts.
#include <ConfigLookup.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The reply into the host form of count items (0 means one); back out when asked.
void Convert(const ConfigRow& row, const std::vector<std::uint8_t>& reply, std::uint32_t count, bool back) {
    std::vector<std::uint8_t> device(reply);  // exactly as long as it arrived
    std::vector<std::uint8_t> sdk(std::size_t{count == 0 ? 1u : count} * row.sdkSize);
    ConfigCall call;
    call.row = &row;
    call.sdkCommand = row.sdkCommand;
    call.direction = kDirectionGet;
    call.itemCount = count;
    call.device = device;
    call.sdk = sdk;
    ConvertConfigStruct(call);
    if (!back) return;
    std::vector<std::uint8_t> out(row.deviceSize);
    call.direction = kDirectionSet;
    call.device = out;
    ConvertConfigStruct(call);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> reply(data, data + size);
    for (const ConfigRow* row : CommandRows()) {
        Convert(*row, reply, 0, true);
        if (row->options.firm7) Convert(*row->options.firm7, reply, 0, true);
    }
    for (const ConfigRow& row : ItemRows())
        for (std::uint32_t count = 0; count <= 3; ++count) Convert(row, reply, count, false);
    return 0;
}
