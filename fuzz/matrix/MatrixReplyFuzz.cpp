// Random matrix and decoder replies through every reply map at the length that came, cut to the
// record's size, one short and one long of it; and through every row (with the older forms it
// takes) at the length that came and at the large records' sizes.
#include <DecoderControl.h>
#include <MatrixControl.h>
#include <MatrixLayouts.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The reply's bytes at exactly n bytes: cut, or padded with a repeat of the input.
DeviceReply Sized(const std::vector<std::uint8_t>& input, std::size_t n) {
    DeviceReply reply;
    reply.body.resize(n, 0);
    for (std::size_t i = 0; i < n && !input.empty(); ++i) reply.body[i] = input[i % input.size()];
    return reply;
}

template <typename Host>
void Read(const FieldMapping<Host>& mapping, const std::vector<std::uint8_t>& input) {
    auto host = std::make_unique<Host>();
    for (std::size_t n : {input.size(), std::size_t{mapping.wireSize}, std::size_t{mapping.wireSize} - 1,
                          std::size_t{mapping.wireSize} + 1}) {
        const DeviceReply reply = Sized(input, n);
        ReadReply(reply, mapping, *host);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> input(data, data + size);
    Read(kMatrixDisplayCfgMap, input);
    Read(kMatrixAlarmShowMap, input);
    Read(kMatrixDecChanCfgMap, input);
    Read(kMatrixRemotePlayStatusMap, input);
    Read(kMatrixJoinInfoMap, input);
    Read(kMatrixLoopListMap, input);
    Read(kMatrixLoopListCheckedMap, input);
    Read(kMatrixLoopListV30InMap, input);
    Read(kMatrixLoopPlanInMap, input);
    Read(kMatrixPlanDecodeInMap, input);
    Read(kMatrixSubSystemInMap, input);
    Read(kMatrixCodeSplitterMap, input);
    Read(kMatrixChanInfoMap, input);
    Read(kMatrixChanInfoV30Map, input);
    for (const std::span<const CommandRowEntry> rows : {matrix::MatrixRows(), decoder::DecoderRows()})
        for (const CommandRowEntry& row : rows)
            for (std::size_t n :
                 {input.size(), std::size_t{kTranInfoWireSize}, std::size_t{kTranInfoV30WireSize},
                  std::size_t{kDeviceStatusWireSize}, std::size_t{kPtzProtocolListMap.wireSize}})
                row.ReadReply(Sized(input, n).body);
    return 0;
}
