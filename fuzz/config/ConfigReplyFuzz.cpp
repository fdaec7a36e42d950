// Random device replies of any length through every command row's converter (and its shortened
// form), into host buffers of exactly the row's size, and back out into exact device buffers;
// then through the per-item rows for a few counts and one the input chooses (a rule list's items
// carry their own lengths). The first input bytes are the device facts the converters read
// (version, device type, firm code and the event-naming byte) and that count; the rest is the
// reply. The same bytes, cut or padded to each older and newer structure, run through every
// adapter both ways, and through every remote-control converter as the caller's record and as a
// device form.
#include <Adapters.h>
#include <ConfigLookup.h>
#include <RemoteControlMaps.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The reply into the host form of count items (0 means one); back out when asked.
void Convert(const ConfigRow& row, const UserView& user, const std::vector<std::uint8_t>& reply,
             std::uint32_t count, bool back) {
    std::vector<std::uint8_t> device(reply);  // exactly as long as it arrived
    std::vector<std::uint8_t> sdk(std::size_t{count == 0 ? 1u : count} * row.sdkSize);
    ConfigCall call;
    call.row = &row;
    call.user = &user;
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

// bytes as a structure of exactly size bytes: cut, or padded with zeros; when the first byte is
// odd, with its own size in its leading word, so that the checks of dwSize pass.
std::vector<std::uint8_t> Exactly(const std::vector<std::uint8_t>& bytes, std::uint32_t size) {
    std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), size));
    out.resize(size, 0);
    if (!bytes.empty() && (bytes[0] & 1) && size >= 4) zrt::StoreU32Le(out.data(), size);
    return out;
}

void Adapt(const std::vector<std::uint8_t>& bytes) {
    for (const Adapter* a : Adapters()) {
        const std::vector<std::uint8_t> older = Exactly(bytes, a->olderSize);
        std::vector<std::uint8_t> newer = Exactly(bytes, a->newerSize);
        std::vector<std::uint8_t> out(a->olderSize);
        a->toOlder(newer, out);
        a->toNewer(older, newer);
    }
    for (const PairAdapter* a : PairAdapters()) {
        const std::vector<std::uint8_t> partA = Exactly(bytes, a->sizeA), partB = Exactly(bytes, a->sizeB);
        std::vector<std::uint8_t> newer = Exactly(bytes, a->newerSize);
        std::vector<std::uint8_t> outA(a->sizeA), outB(a->sizeB);
        a->toOlder(newer, outA, outB);
        a->toNewer(partA, partB, newer);
    }
}

void RemoteControl(const UserView& user, const std::vector<std::uint8_t>& bytes) {
    for (const ConfigRow& row : RemoteControlRows()) {
        if (!row.convert) continue;
        std::vector<std::uint8_t> sdk = Exactly(bytes, row.sdkSize);
        std::vector<std::uint8_t> device(row.deviceSize);
        ConfigCall call;
        call.user = &user;
        call.sdkCommand = row.sdkCommand;
        call.direction = kDirectionSet;
        call.device = device;
        call.sdk = sdk;
        RemoteControlConvert(call);
        std::vector<std::uint8_t> reply(bytes);  // exactly as long as it arrived
        call.direction = kDirectionGet;
        call.device = reply;
        row.convert(call);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kFacts = 8;
    constexpr std::uint32_t kMostChosenItems = 16;
    if (size < kFacts) return 0;
    UserView user;
    user.deviceVersion = (std::uint32_t{data[0]} << 24) | (std::uint32_t{data[1]} << 16) |
                         (std::uint32_t{data[2]} << 8) | data[3];
    user.device.bytes[48] = data[4];
    user.device.bytes[56] = data[5];
    user.device.bytes[98] = data[6];
    const std::uint32_t chosen = 4 + data[7] % (kMostChosenItems - 3);
    const std::vector<std::uint8_t> reply(data + kFacts, data + size);
    for (const ConfigRow* row : CommandRows()) {
        Convert(*row, user, reply, 0, true);
        if (row->options.firm7) Convert(*row->options.firm7, user, reply, 0, true);
    }
    for (const ConfigRow& row : ItemRows())
        for (const std::uint32_t count : {0u, 1u, 2u, 3u, chosen}) Convert(row, user, reply, count, false);
    Adapt(reply);
    RemoteControl(user, reply);
    return 0;
}
