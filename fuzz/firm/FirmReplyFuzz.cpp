// Random replies of the firm's recorders through every reply reader: the record maps (the video
// output's numbered record among them) at the length that came, cut to the record's size, one
// short and one long of it; the word rows at the length that came, and every other row through
// its own reply reader, the replies taken as they came among them.
#include <FirmCommands.h>
#include <FirmRecords.h>

#include <array>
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

std::array<std::size_t, 4> Lengths(const std::vector<std::uint8_t>& input, std::size_t size) {
    return {input.size(), size, size - 1, size + 1};
}

template <typename Host>
void Read(const FieldMapping<Host>& mapping, const std::vector<std::uint8_t>& input) {
    auto host = std::make_unique<Host>();
    for (std::size_t n : Lengths(input, mapping.wireSize)) ReadReply(Sized(input, n), mapping, *host);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> input(data, data + size);
    Read(firm::kTriggerAudioMap, input);
    Read(firm::kArchivingDevicesMap, input);
    Read(firm::kOemEventMap, input);
    Read(firm::kArchiveDeviceMap, input);
    Read(firm::kVideoOutputMap, input);
    Read(firm::kQatmMap, input);
    Read(firm::kSubStreamMap, input);
    Read(firm::kNumberedVideoOutputMap, input);
    const DeviceReply reply = Sized(input, input.size());
    for (const CommandRow<>* row : firm::FirmWordRows()) {
        std::vector<std::uint32_t> words(row->words.out);
        ReadReplyWords(row->words, reply.body, words);
    }
    for (const CommandRowEntry& row : firm::FirmRecordRows()) row.ReadReply(reply.body);
    return 0;
}
