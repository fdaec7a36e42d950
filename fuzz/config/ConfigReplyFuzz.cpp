// Random device replies of any length through one conversion a run: a command row's converter
// (or its shortened form), into a host buffer of exactly the row's size and back out into an exact
// device buffer; a per-item row for the count the input chooses (a rule list's items carry their
// own lengths, a mode list's records their modes), and its records back out into exact device
// buffers; or an adapter both ways, the bytes cut or padded to its older and newer
// structures; or a remote-control converter, the bytes as the caller's record and as a device form. The first
// input bytes are the device facts the converters read (version, device type, firm code and the event-naming
// byte), the item count and a big-endian u16 that chooses the conversion among all of them (modulo their
// number); the rest is the reply. The seeds hold one input for each conversion, so the corpus reaches every
// row and adapter.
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
    const std::size_t items = count == 0 ? 1u : count;
    std::vector<std::uint8_t> sdk(items * row.sdkSize);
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
    std::vector<std::uint8_t> out(items * row.deviceSize);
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

void Adapt(const Adapter& a, const std::vector<std::uint8_t>& bytes) {
    const std::vector<std::uint8_t> older = Exactly(bytes, a.olderSize);
    std::vector<std::uint8_t> newer = Exactly(bytes, a.newerSize);
    std::vector<std::uint8_t> out(a.olderSize);
    a.toOlder(newer, out);
    a.toNewer(older, newer);
}

void AdaptPair(const PairAdapter& a, const std::vector<std::uint8_t>& bytes) {
    const std::vector<std::uint8_t> partA = Exactly(bytes, a.sizeA), partB = Exactly(bytes, a.sizeB);
    std::vector<std::uint8_t> newer = Exactly(bytes, a.newerSize);
    std::vector<std::uint8_t> outA(a.sizeA), outB(a.sizeB);
    a.toOlder(newer, outA, outB);
    a.toNewer(partA, partB, newer);
}

// Every conversion a run can choose: the command rows and their shortened forms, the per-item
// rows, the adapters, the pair adapters, the remote-control rows, then the rows of the devices
// the command rows' gates refuse, in that order.
struct Conversions {
    std::vector<const ConfigRow*> rows;
    std::vector<const ConfigRow*> itemRows;
    std::vector<const Adapter*> adapters;
    std::vector<const PairAdapter*> pairAdapters;
    std::vector<const ConfigRow*> remote;     // the remote-control rows that convert
    std::vector<const ConfigRow*> fallbacks;  // the older forms a gate hands a device to
    std::size_t Count() const {
        return rows.size() + itemRows.size() + adapters.size() + pairAdapters.size() + remote.size() +
               fallbacks.size();
    }
};

const Conversions& AllConversions() {
    static const Conversions all = [] {
        Conversions c;
        for (const ConfigRow* row : CommandRows()) {
            c.rows.push_back(row);
            for (const RowVariant& variant : row->options.variants) {
                if (variant.row == nullptr) continue;
                if (variant.takes == FirmCode7)
                    c.rows.push_back(variant.row);
                else
                    c.fallbacks.push_back(variant.row);
            }
        }
        for (const ConfigRow& row : ItemRows()) c.itemRows.push_back(&row);
        for (const Adapter* a : Adapters()) c.adapters.push_back(a);
        for (const PairAdapter* a : PairAdapters()) c.pairAdapters.push_back(a);
        for (const ConfigRow& row : RemoteControlRows())
            if (row.convert) c.remote.push_back(&row);
        return c;
    }();
    return all;
}

void RemoteControl(const ConfigRow& row, const UserView& user, const std::vector<std::uint8_t>& bytes) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kFacts = 10;
    constexpr std::uint32_t kMostItems = 16;
    if (size < kFacts) return 0;
    UserView user;
    user.deviceVersion = zrt::LoadU32Be(data);
    user.device.bytes[48] = data[4];
    user.device.bytes[56] = data[5];
    user.device.bytes[98] = data[6];
    const std::uint32_t count = data[7] % (kMostItems + 1);
    const Conversions& all = AllConversions();
    std::size_t pick = zrt::LoadU16Be(data + 8) % all.Count();
    const std::vector<std::uint8_t> reply(data + kFacts, data + size);
    if (pick < all.rows.size()) {
        Convert(*all.rows[pick], user, reply, 0, true);
        return 0;
    }
    pick -= all.rows.size();
    if (pick < all.itemRows.size()) {
        Convert(*all.itemRows[pick], user, reply, count, true);
        return 0;
    }
    pick -= all.itemRows.size();
    if (pick < all.adapters.size()) {
        Adapt(*all.adapters[pick], reply);
        return 0;
    }
    pick -= all.adapters.size();
    if (pick < all.pairAdapters.size()) {
        AdaptPair(*all.pairAdapters[pick], reply);
        return 0;
    }
    pick -= all.pairAdapters.size();
    if (pick < all.remote.size()) {
        RemoteControl(*all.remote[pick], user, reply);
        return 0;
    }
    Convert(*all.fallbacks[pick - all.remote.size()], user, reply, 0, true);
    return 0;
}
