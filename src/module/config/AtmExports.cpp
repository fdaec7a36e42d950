#include "AtmExports.h"

#include "Adapters.h"
#include "AtmMaps.h"
#include "ConfigLookup.h"
#include "FixedExports.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

namespace config {

namespace {

constexpr std::uint32_t kCmdGetFrameFormat = 0x040200;
constexpr std::uint32_t kCmdSetFrameFormat = 0x040201;
constexpr std::uint32_t kCmdGetFrameFormatV30 = 0x110080;
constexpr std::uint32_t kCmdSetFrameFormatV30 = 0x110081;
constexpr std::uint32_t kCmdGetAtmProtocol = 0x110082;

// The protocols an older device is taken to know. The second table counts 25 of its 27 entries.
struct BuiltInProtocol {
    DWORD code;
    std::string_view name;  // GBK bytes
};
constexpr BuiltInProtocol kCustomProtocol{1025, "Custom"};
constexpr BuiltInProtocol kBuiltInProtocols[] = {
    {0, "NCR"},
    {1, "DIEBOLD"},
    {2, "WINCOR-NIXDORF"},
    {3, "SIEMENS"},
    {4, "OLIVETTI"},
    {5, "FUJITSU"},
    {6, "HITACHI"},
    {7, "SMI"},
    {8, "IBM"},
    {9, "BULL"},
    {10, "\xE2\xF9\xBB\xAF"},
    {11, "\xC1\xA2\xB5\xC2"},
    {12, "\xB9\xE3\xB5\xE7\xD4\xCB\xCD\xA8"},
    {13, "Mini-Banl"},
    {14, "\xB9\xE3\xC0\xFB"},
    {15, "\xB6\xAB\xD0\xC5"},
    {16, "\xB3\xBD\xCD\xA8"},
    {17, "\xC4\xCF\xCC\xEC"},
    {18, "\xCF\xFE\xD0\xC7"},
    {19, "\xB9\xE3\xD6\xDD\xD3\xF9\xD2\xF8"},
    {20, "\xC7\xE0\xBA\xFE\xCC\xA9\xC0\xFB\xCC\xD8"},
    {21, "DRS918"},
    {22, "ZK Brantovel"},
    {23, "NCR_2"},
    {24, "NXS"},
    {25, "ZK_NCR"},
    {26, "ZK AdjustTime"},
};
constexpr DWORD kBuiltInCount = 25;

void PutProtocol(DUZ_AZU_ATM_PROTOCOL& entry, const BuiltInProtocol& from) {
    static_assert(sizeof entry.byName >= 32);
    entry.dwCode = from.code;
    std::memcpy(entry.byName, from.name.data(), from.name.size());
}

void BuiltInProtocolList(DUZ_AZU_ATM_PROTOCOL_LIST& out) {
    std::memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    out.struTable[0].dwCount = 1;
    PutProtocol(out.struTable[0].struProtocol[0], kCustomProtocol);
    out.struTable[1].dwCount = kBuiltInCount;
    for (std::size_t k = 0; k < std::size(kBuiltInProtocols); ++k)
        PutProtocol(out.struTable[1].struProtocol[k], kBuiltInProtocols[k]);
}

template <typename T>
std::span<const std::uint8_t> BytesOf(const T& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
}
template <typename T>
std::span<std::uint8_t> BytesOf(T& record) {
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof record};
}

bool ReadOldFrameFormat(const UserView& user, DUZ_AZU_FRAMEFORMAT& old) {
    return RunCommand(kGetClientFrameFormat, user, 0, &old);
}
bool SendOldFrameFormat(const UserView& user, DUZ_AZU_FRAMEFORMAT& old) {
    return RunCommand(kSetClientFrameFormat, user, 0, &old);
}

}  // namespace

const CommandRow<DUZ_AZU_FRAMEFORMAT> kGetClientFrameFormat{
    .command = kCmdGetFrameFormat, .reply = &kClientFrameFormatMap, .exactReply = true};
const CommandRow<DUZ_AZU_FRAMEFORMAT> kSetClientFrameFormat{.command = kCmdSetFrameFormat,
                                                            .send = &kClientFrameFormatMap};

// The V30 forms: the client's without a channel, the terminal's with its channel word; the
// device's record must have its size.
const CommandRow<DUZ_AZU_FRAMEFORMAT_V30> kGetClientFrameFormatV30{
    .command = kCmdGetFrameFormatV30, .reply = &kClientFrameFormatV30Map, .exactReply = true};
const CommandRow<DUZ_AZU_FRAMEFORMAT_V30> kSetClientFrameFormatV30{.command = kCmdSetFrameFormatV30,
                                                                   .send = &kClientFrameFormatV30Map};
const CommandRow<DUZ_AZU_ATM_FRAMEFORMAT_V30> kGetAtmFrameFormatV30{.command = kCmdGetFrameFormatV30,
                                                                    .lead = OneShotLead::ChannelWord,
                                                                    .reply = &kAtmFrameFormatV30Map,
                                                                    .exactReply = true};
const CommandRow<DUZ_AZU_ATM_FRAMEFORMAT_V30> kSetAtmFrameFormatV30{
    .command = kCmdSetFrameFormatV30, .lead = OneShotLead::ChannelWord, .send = &kAtmFrameFormatV30Map};
const CommandRow<DUZ_AZU_ATM_PROTOCOL_LIST> kGetAtmProtocol{
    .command = kCmdGetAtmProtocol, .reply = &kAtmProtocolListMap, .exactReply = true};

bool GetClientFrameFormatV30(const UserView& user, DUZ_AZU_FRAMEFORMAT_V30* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (V30(user)) return RunCommand(kGetClientFrameFormatV30, user, 0, out);
    DUZ_AZU_FRAMEFORMAT old{};
    return ReadOldFrameFormat(user, old) &&
           kConvertFrameFormatV30ToOld.toNewer(BytesOf(std::as_const(old)), BytesOf(*out));
}

bool SetClientFrameFormatV30(const UserView& user, const DUZ_AZU_FRAMEFORMAT_V30* in) {
    if (!in) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (V30(user)) {
        auto copy = std::make_unique<DUZ_AZU_FRAMEFORMAT_V30>(*in);
        return RunCommand(kSetClientFrameFormatV30, user, 0, copy.get());
    }
    DUZ_AZU_FRAMEFORMAT old{};
    return kConvertFrameFormatV30ToOld.toOlder(BytesOf(*in), BytesOf(old)) && SendOldFrameFormat(user, old);
}

bool GetAtmFrameFormatV30(const UserView& user, std::int32_t channel, DUZ_AZU_ATM_FRAMEFORMAT_V30* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (V30(user)) return RunCommand(kGetAtmFrameFormatV30, user, static_cast<std::uint32_t>(channel), out);
    DUZ_AZU_FRAMEFORMAT old{};
    if (!ReadOldFrameFormat(user, old) ||
        !kConvertFrameFormatToAtmV30.toNewer(BytesOf(std::as_const(old)), BytesOf(*out)))
        return false;
    // The port is read apart; a device that cannot tell it leaves the port as converted.
    std::uint16_t port = 0;
    if (RunCommand(kGetTerminalPort, user, 0, &port)) out->wTerminalPort = port;
    return true;
}

bool SetAtmFrameFormatV30(const UserView& user, std::int32_t channel, const DUZ_AZU_ATM_FRAMEFORMAT_V30* in) {
    if (!in) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (V30(user)) {
        auto copy = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>(*in);
        return RunCommand(kSetAtmFrameFormatV30, user, static_cast<std::uint32_t>(channel), copy.get());
    }
    // The port in the first half of the word, the second half zero.
    if (!RunCommand(kSetAtmPort, user, 0, static_cast<NoRecord*>(nullptr),
                    std::uint32_t{in->wTerminalPort} << 16))
        return false;
    DUZ_AZU_FRAMEFORMAT old{};
    return kConvertFrameFormatToAtmV30.toOlder(BytesOf(*in), BytesOf(old)) && SendOldFrameFormat(user, old);
}

bool GetAtmProtocol(const UserView& user, DUZ_AZU_ATM_PROTOCOL_LIST* out) {
    if (!out) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!V30(user)) {
        BuiltInProtocolList(*out);
        return true;
    }
    return RunCommand(kGetAtmProtocol, user, 0, out);
}

}  // namespace config
