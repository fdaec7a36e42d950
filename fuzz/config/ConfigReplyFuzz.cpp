// Random device replies of any length through every command row's converter, into host buffers
// of exactly the row's size, and back out into exact device buffers.
#include <ConfigLookup.h>
#include <ConvertDispatch.h>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> reply(data, data + size);
    for (const CommandRow& row : CommandRows()) {
        for (const std::uint32_t id : {row.conversionId, row.firm7ConversionId}) {
            if (id == 0) continue;
            std::vector<std::uint8_t> device(reply);  // exactly as long as it arrived
            std::vector<std::uint8_t> sdk(row.sdkSize);
            ConvertCall call;
            call.conversionId = id;
            call.sdkCommand = row.sdkCommand;
            call.direction = 1;
            call.device = device;
            call.sdk = sdk;
            ConvertConfigStruct(call);
            std::vector<std::uint8_t> out(id == row.conversionId ? row.deviceSize : row.firm7DeviceSize);
            call.direction = 0;
            call.device = out;
            ConvertConfigStruct(call);
        }
    }
    for (const BatchRow& row : BatchRows()) {
        for (std::uint32_t count = 0; count <= 3; ++count) {
            std::vector<std::uint8_t> device(reply);
            std::vector<std::uint8_t> sdk(std::size_t{count == 0 ? 1u : count} * row.sdkItemSize);
            ConvertCall call;
            call.sdkCommand = row.sdkCommand;
            call.conversionId = row.conversionId;
            call.direction = 1;
            call.itemCount = count;
            call.device = device;
            call.sdk = sdk;
            ConvertConfigStruct(call);
        }
    }
    return 0;
}
