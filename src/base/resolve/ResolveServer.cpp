#include "ResolveServer.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <UserLogin.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint16_t kHttpPort = 80;
constexpr std::uint16_t kPrivateOnlyPort = 7071;
constexpr std::size_t kLongestServerText = 127;
constexpr std::size_t kReplyRoom = 256;
constexpr std::size_t kHttpReplyRoom = 2048;
constexpr std::size_t kLongestHttpBody = 200;
constexpr std::size_t kLongestHttpRequest = 600;
constexpr std::size_t kLongestPortText = 9;
constexpr std::uint8_t kQueryAddress = 1;
constexpr std::uint8_t kQueryName = 2;
constexpr std::uint8_t kFoundAddress = 1;
constexpr std::uint8_t kFoundName = 3;
constexpr std::size_t kRequestFixed = 25;
constexpr std::size_t kNameRequest = 21;
// Offsets in the reply after its length word.
constexpr std::size_t kReplyCode = 4;
constexpr std::size_t kReplyAddress = 9;
constexpr std::size_t kReplyPort = 13;
constexpr std::size_t kReplyName = 9;

class Link {
public:
    ~Link() {
        if (m_handle >= 0) {
            const CKeepLastError keep;
            CloseCommandConnection(m_handle, true);
        }
    }
    // False with 17 for an unusable address, else with the link's error.
    bool Open(const char* text, std::uint16_t port, std::uint32_t connectError = 0) {
        LinkParam link;
        if (!*text || ZRT_MakeAddrByString(ZRT_AF_INET, text, port, &link.deviceAddr) != 0)
            return Fail(DUZ_AZU_ERR_PARAMETER);
        if (OpenCommandConnection(&link, nullptr, nullptr, &m_handle) == 0) return true;
        m_handle = -1;
        if (connectError) SdkSetLastError(connectError);
        return false;
    }
    bool Exchange(const std::uint8_t* bytes, std::size_t length, RecvDesc& recv) {
        SendDesc send;
        send.buffer = bytes;
        send.length = static_cast<std::uint32_t>(length);
        return SendContentWithRecv(m_handle, &send, &recv) == 0;
    }

private:
    std::int32_t m_handle = -1;
};

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The private query and its reply (after the length word); false with 7 when the server
// cannot be reached, else the link's error.
bool PrivateQuery(const std::string& server, std::uint16_t port, const std::vector<std::uint8_t>& request,
                  std::uint8_t* reply, std::size_t& replyLength) {
    Link link;
    if (!link.Open(server.c_str(), port, DUZ_AZU_ERR_CONNECT)) return false;
    RecvDesc recv;
    recv.buffer = reply;
    recv.bufferSize = kReplyRoom;
    recv.hostOrderLength = true;
    if (!link.Exchange(request.data(), request.size(), recv)) return false;
    replyLength = recv.bodyLength;
    return true;
}

std::string XmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string_view Between(std::string_view text, std::string_view open, std::string_view close, bool& found) {
    const std::size_t a = text.find(open);
    const std::size_t b = a == std::string_view::npos ? a : text.find(close, a + open.size());
    found = b != std::string_view::npos;
    return found ? text.substr(a + open.size(), b - a - open.size()) : std::string_view();
}

bool HttpQuery(const std::string& server, std::uint16_t port, std::string_view name, std::string_view serial,
               char* outAddress, std::uint32_t* outPort) {
    const bool bySerial = !serial.empty();
    if (!bySerial && name.empty()) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string body = bySerial ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?><request serial =\"" +
                                            XmlEscaped(serial) + "\" version=\"1.0\"></request>"
                                      : "<?xml version=\"1.0\" encoding=\"UTF-8\"?><request nickname=\"" +
                                            XmlEscaped(name) + "\" version=\"1.0\"></request>";
    if (body.size() > kLongestHttpBody) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string request =
        std::string("POST /deviceService/") +
        (bySerial ? "queryDeviceInfoBySerial.do" : "queryDeviceInfoByNickName.do") +
        " HTTP/1.1\r\nHost: " + server +
        "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n" + body;
    if (request.size() > kLongestHttpRequest) return Fail(DUZ_AZU_ERR_PARAMETER);
    Link link;
    if (!link.Open(server.c_str(), port)) return false;
    std::vector<char> reply(kHttpReplyRoom, 0);
    RecvDesc recv;
    recv.receiveType = kRecvHttpForm;
    recv.buffer = reinterpret_cast<std::uint8_t*>(reply.data());
    recv.bufferSize = kHttpReplyRoom;
    if (!link.Exchange(reinterpret_cast<const std::uint8_t*>(request.data()), request.size(), recv))
        return false;
    return ParseResolveHttpReply(std::string_view(reply.data(), strnlen(reply.data(), kHttpReplyRoom)),
                                 outAddress, outPort);
}

std::vector<std::uint8_t> AddressRequest(std::string_view name, std::string_view serial) {
    std::vector<std::uint8_t> out;
    PutLe32(out, static_cast<std::uint32_t>(kRequestFixed + name.size() + serial.size()));
    out.resize(12, 0);
    out.push_back(kQueryAddress);
    PutLe32(out, static_cast<std::uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    PutLe32(out, static_cast<std::uint32_t>(serial.size()));
    out.insert(out.end(), serial.begin(), serial.end());
    PutLe32(out, 0);
    return out;
}

}  // namespace

bool ParseResolveHttpReply(std::string_view text, char* outAddress, std::uint32_t* outPort) {
    const std::size_t ret = text.find("<ret>");
    if (ret == std::string_view::npos) return Fail(DUZ_AZU_ERR_INVALID_COMMUNICATION);
    if (ret + 5 < text.size() && text[ret + 5] == '1') return Fail(DUZ_AZU_ERR_RESOLVE_REFUSED);
    bool found = false;
    const std::string_view ip = Between(text, "<ip>", "</ip>", found);
    if (!found || ip.size() >= kResolveAddressRoom) return Fail(DUZ_AZU_ERR_INVALID_COMMUNICATION);
    const std::string_view port = Between(text, "<commport>", "</commport>", found);
    if (!found || port.size() > kLongestPortText) return Fail(DUZ_AZU_ERR_INVALID_COMMUNICATION);
    std::uint32_t value = 0;
    for (char c : port) {
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    std::memset(outAddress, 0, kResolveAddressRoom);
    std::memcpy(outAddress, ip.data(), ip.size());
    *outPort = value;
    return true;
}

bool ParseResolveAddressReply(zrt::ByteSpan reply, char* outAddress, std::uint32_t* outPort) {
    if (reply.size() < kReplyPort + 2 || reply[kReplyCode] != kFoundAddress) return Fail(DUZ_AZU_ERR_RECEIVE);
    const std::uint8_t* a = &reply[kReplyAddress];
    const std::string dotted = std::to_string(a[0]) + "." + std::to_string(a[1]) + "." +
                               std::to_string(a[2]) + "." + std::to_string(a[3]);
    std::memset(outAddress, 0, kResolveAddressRoom);
    std::memcpy(outAddress, dotted.data(), dotted.size());
    *outPort = zrt::LoadU16Le(&reply[kReplyPort]);
    return true;
}

bool ParseResolveNameReply(zrt::ByteSpan reply, char* outName) {
    if (reply.size() < kReplyName + kResolveNameLongest || reply[kReplyCode] != kFoundName)
        return Fail(DUZ_AZU_ERR_DEVICE_OPERATION);
    std::memset(outName, 0, kResolveNameRoom);
    std::memcpy(outName, &reply[kReplyName],
                strnlen(reinterpret_cast<const char*>(&reply[kReplyName]), kResolveNameLongest));
    return true;
}

bool ResolveDeviceAddress(const char* server, std::uint16_t serverPort, const char* name,
                          std::uint32_t nameLength, const char* serial, std::uint32_t serialLength,
                          char* outAddress, std::uint32_t* outPort) {
    std::string text;
    if (!server || !ResolveAddressText(server, kLongestServerText, text)) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!outAddress || !outPort || (nameLength == 0 && serialLength == 0) || (!name && !serial) ||
        (nameLength && !name) || (serialLength && !serial) || nameLength > kResolveNameLongest ||
        serialLength > kResolveSerialLongest)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string_view nameText(name ? name : "", name ? strnlen(name, nameLength) : 0);
    const std::string_view serialText(serial ? serial : "", serial ? strnlen(serial, serialLength) : 0);
    bool ok = false;
    if (serverPort == kHttpPort) {
        ok = HttpQuery(text, serverPort, nameText, serialText, outAddress, outPort);
    } else {
        std::uint8_t reply[kReplyRoom] = {};
        std::size_t length = 0;
        if (!PrivateQuery(text, serverPort, AddressRequest(nameText, serialText), reply, length)) {
            if (serverPort == kPrivateOnlyPort) return false;
            ok = HttpQuery(text, serverPort, nameText, serialText, outAddress, outPort);
        } else {
            ok = ParseResolveAddressReply({reply, length}, outAddress, outPort);
        }
    }
    if (ok) SdkSetLastError(0);
    return ok;
}

bool ResolveDeviceName(const char* server, std::uint16_t serverPort, const char* deviceAddress,
                       char* outName) {
    if (!server || !deviceAddress || !outName) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::string text;
    if (!ResolveAddressText(server, kLongestServerText, text)) return false;
    std::uint8_t raw[4] = {};
    if (ZRT_InetPton(ZRT_AF_INET, deviceAddress, raw) != 0) std::memset(raw, 0, sizeof raw);
    std::vector<std::uint8_t> request;
    PutLe32(request, kNameRequest);
    request.resize(12, 0);
    request.push_back(kQueryName);
    PutLe32(request, 4);
    request.insert(request.end(), raw, raw + 4);
    std::uint8_t reply[kReplyRoom] = {};
    std::size_t length = 0;
    if (!PrivateQuery(text, serverPort, request, reply, length)) return false;
    if (!ParseResolveNameReply({reply, length}, outName)) return false;
    SdkSetLastError(0);
    return true;
}
