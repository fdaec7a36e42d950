// Random matrix replies through every reply map and rule, at the length that came, cut to the
// record's size, one short and one long of it.
#include <MatrixControl.h>
#include <MatrixLayouts.h>
#include <MatrixTableLayouts.h>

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

template <typename Host, typename Rule>
void ReadBy(std::uint32_t size, const std::vector<std::uint8_t>& input, Rule&& rule) {
    auto host = std::make_unique<Host>();
    for (std::size_t n : {input.size(), std::size_t{size}, std::size_t{size} - 1, std::size_t{size} + 1}) {
        DeviceReply reply = Sized(input, n);
        rule(reply, *host);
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
    ReadBy<DUZ_AZU_MATRIX_DEVICE_STATUS>(kDeviceStatusWireSize, input,
                                         [](DeviceReply& r, auto& h) { matrix::ReadDeviceStatus(r, h); });
    ReadBy<DUZ_AZU_PTZ_PROTOCOL_LIST>(kPtzProtocolListMap.wireSize, input,
                                      [](DeviceReply& r, auto& h) { matrix::ReadPtzProtocols(r, h); });
    ReadBy<DUZ_AZU_MATRIX_TRAN_INFO>(kTranInfoWireSize, input, [](DeviceReply& r, auto& h) {
        if (r.body.size() >= kTranInfoWireSize) ConvertTranInfo(r.body.data(), &h, 1);
    });
    ReadBy<DUZ_AZU_MATRIX_TRAN_INFO_V30>(kTranInfoV30WireSize, input, [](DeviceReply& r, auto& h) {
        if (r.body.size() >= kTranInfoV30WireSize) ConvertTranInfoV30(r.body.data(), &h, 1);
        if (r.body.size() >= kTranInfoWireSize) TranInfoOldToV30(r.body.data(), &h);
    });
    return 0;
}
