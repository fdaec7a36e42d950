/*
 * Reads who sent a listen message from the prefix in front of its body and turns that into the
 * header an alarm is delivered with. ParseListenAlarmer comes first: it fills the alarmer block,
 * sets valid flags for what it could fill and moves the payload on to the body. BuildAlarmer then
 * copies the flagged fields into a fresh header. The user is found through a registered function;
 * without one it stays -1.
 */
#include "ListenAlarmer.h"

#include <ConvertAddress.h>
#include <DottedQuad.h>
#include <zrt/ZrtBytes.h>

#include <atomic>
#include <cstring>

namespace {

std::atomic<ListenUserLookup> g_lookup{nullptr};

constexpr std::uint8_t kProtocolIpv6 = 1;
constexpr std::uint8_t kValue372Default = 0x21;
constexpr std::size_t kAddressText = 128;

// An IPv4 word taken as a little-endian number, most significant byte first.
void Ipv4Text(const std::uint8_t* word, char* text) {
    // Bytes 0A 01 A8 C0 load as 0xC0A8010A and print as 192.168.1.10.
    PrintDottedQuadWord(zrt::LoadU32Le(word), text);
}

void PeerText(const ZRT_ADDR_T& peer, char* text) {
    char buffer[kAddressText] = {};
    ZRT_GetAddrString(&peer, buffer, sizeof buffer);
    CopyHeaderText(text, kAddressText, buffer);
}

}  // namespace

void RegisterListenUserLookup(ListenUserLookup lookup) {
    g_lookup = lookup;
}

bool ParseListenAlarmer(zrt::ByteSpan& payload, AlarmerPrefix form, const ZRT_ADDR_T& peer,
                        DUZ_AZU_ALARMER& alarmer, AlarmerTime* time) {
    alarmer = DUZ_AZU_ALARMER{};
    const std::size_t size = form == AlarmerPrefix::Old ? kOldPrefixSize : kNewPrefixSize;
    // The block is already cleared here, but the payload stays where it was.
    if (payload.size() < size) return false;
    const std::uint8_t* p = payload.data();
    if (form == AlarmerPrefix::Old) {
        Ipv4Text(p, alarmer.sDeviceIp);
        alarmer.byDeviceIpValid = 1;
    } else {
        alarmer.byIpProtocol = p[0];
        std::memcpy(&alarmer.dwDeviceVersion, p + 1, 4);
        alarmer.byDeviceVersionValid = 1;
        std::memcpy(alarmer.sDeviceName, p + 5, sizeof alarmer.sDeviceName);
        alarmer.byDeviceNameValid = 1;
        std::memcpy(alarmer.sSerialNumber, p + 37, sizeof alarmer.sSerialNumber);
        alarmer.bySerialNumberValid = 1;
        if (alarmer.byIpProtocol == kProtocolIpv6) {
            char text[128] = {};
            // The address field starts at offset 85. An IPv6 address stands four bytes into it, an
            // IPv4 word at its start.
            Ipv6TextOfRaw(p + 85 + 4, text);
            CopyHeaderText(alarmer.sDeviceIp, kAddressText, text);
        } else {
            Ipv4Text(p + 85, alarmer.sDeviceIp);
        }
        alarmer.byDeviceIpValid = 1;
        std::memcpy(&alarmer.wLinkPort, p + 109, 2);
        alarmer.byLinkPortValid = 1;
        std::memcpy(alarmer.byMacAddr, p + 111, sizeof alarmer.byMacAddr);
        alarmer.byMacAddressValid = 1;
        if (time) {
            // The year byte is signed: 24 gives 2024 and 0xFF gives 1999.
            time->values[0] = static_cast<std::uint32_t>(2000 + static_cast<std::int8_t>(p[117]));
            for (int i = 1; i < 6; ++i) time->values[i] = p[117 + i];
            time->extra = p[123];
        }
        alarmer.byValue372 = p[124] ? p[124] : kValue372Default;
    }
    payload = payload.subspan(size);

    PeerText(peer, alarmer.sSocketIp);
    alarmer.wSocketPort = ZRT_GetAddrPort(&peer);
    alarmer.bySocketIpValid = 1;
    alarmer.lUserId = -1;
    if (const ListenUserLookup lookup = g_lookup.load()) {
        std::uint16_t port = 0;
        // The match goes by the connection's address, not the one the prefix names.
        const std::int32_t user = lookup(alarmer.sSocketIp, &port);
        if (user >= 0) {
            alarmer.lUserId = user;
            alarmer.byUserIdValid = 1;
            // The old prefix carries no port, so the user's stands in for it; the new form keeps
            // the one it read.
            if (form == AlarmerPrefix::Old) {
                alarmer.wLinkPort = port;
                alarmer.byLinkPortValid = 1;
            }
        }
    }
    return true;
}

void BuildAlarmer(AlarmMsgHeader& header, const DUZ_AZU_ALARMER& alarmer, std::uint32_t command) {
    header = AlarmMsgHeader{};
    header.dwCommand = command;
    header.lUserId = alarmer.byUserIdValid ? alarmer.lUserId : -1;
    if (alarmer.byDeviceIpValid) CopyHeaderText(header.sDeviceIp, sizeof header.sDeviceIp, alarmer.sDeviceIp);
    if (alarmer.byLinkPortValid) header.wDevicePort = alarmer.wLinkPort;
    if (alarmer.bySocketIpValid) {
        CopyHeaderText(header.sSocketIp, sizeof header.sSocketIp, alarmer.sSocketIp);
        header.wSocketPort = alarmer.wSocketPort;
    }
    header.struAlarmer = alarmer;
}
