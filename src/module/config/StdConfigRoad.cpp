#include "StdConfigRoad.h"

#include <CommandRoad.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <StdRequestLine.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::uint32_t kCmdStdGet = 0x117000;
constexpr std::uint32_t kCmdStdPut = 0x117001;
constexpr std::uint32_t kCmdStdPost = 0x117002;
constexpr std::uint32_t kCmdStdDelete = 0x117003;
constexpr std::uint32_t kReplyHeadSize = 12;
constexpr std::uint32_t kMaxBody = 32768;
constexpr std::uint32_t kLineCapacity = 512;  // CR LF and the terminator included
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kResponseStatus = "ResponseStatus";

// The XML behind the reply's block head; a reply too short for the head is the device's fault.
bool ReplyXml(const DeviceReply& reply, std::string_view& xml) {
    if (reply.body.size() < kReplyHeadSize) return Fail(DUZ_AZU_ERR_VERSION);
    xml = std::string_view(reinterpret_cast<const char*>(reply.body.data()) + kReplyHeadSize,
                           reply.body.size() - kReplyHeadSize);
    return true;
}

void LogExchange(std::uint32_t command, std::size_t size, const UserView& user, bool input) {
    const auto& b = user.device.bytes;
    const int segment = static_cast<std::int16_t>(b[kDevInfoSegmentKb] | (b[kDevInfoSegmentKb + 1] << 8));
    if (input)
        SDK_LOG_DBG("SimpleSTDCommandToDvr with out cmd[%d], input size[%d], max segment length[%d]", command,
                    static_cast<int>(size), segment);
    else
        SDK_LOG_DBG("SimpleSTDCommandToDvr with out cmd[%d], ret size[%d], max segment length[%d]", command,
                    static_cast<int>(size), segment);
}

// Copies xml into a caller's buffer when it fits, else 43.
bool CopyOut(std::string_view xml, void* buffer, std::uint32_t size) {
    if (buffer == nullptr || size < xml.size()) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (!xml.empty()) std::memcpy(buffer, xml.data(), xml.size());
    return true;
}

bool GetStdConfigRoad(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param);
bool SetStdConfigRoad(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param);
bool GetStdAbilityRoad(const UserView& user, std::uint32_t abilityType, DUZ_AZU_STD_ABILITY* param);

// Runs one road; an exception is logged with the export's name and passed on to the export
// guard, which reports it as 76.
template <typename Road>
bool Logged(const char* exportName, Road&& road) {
    try {
        return road();
    } catch (...) {
        SDK_LOG_ERR("%s exception!", exportName);
        throw;
    }
}

}  // namespace

DeviceNumbering NumberingOf(const UserView& user) {
    const DeviceInfo& info = user.device;
    DeviceNumbering n{};
    n.channelCount = info.bytes[49];
    n.firstChannel = info.bytes[50];
    n.alarmOutputCount = info.bytes[52];
    n.firstDigitalChannel = info.bytes[91];
    const std::int32_t digital = info.bytes[kDevInfoWord108] | (info.bytes[kDevInfoWord108 + 1] << 8);
    n.digitalChannelCount = digital > 0 ? static_cast<std::uint32_t>(digital) : 0;
    return n;
}

bool StdXmlConfig(const UserView& user, const DUZ_AZU_XML_CONFIG_INPUT* in, DUZ_AZU_XML_CONFIG_OUTPUT* out) {
    if (in == nullptr || out == nullptr || in->dwSize != sizeof *in || out->dwSize != sizeof *out ||
        in->lpRequestUrl == nullptr || in->dwRequestUrlLen == 0) {
        SDK_LOG_ERR("[%d]COM_STDXMLConfig Param Error 1", user.id);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    // The request text is read no further than a line can be long.
    const std::string_view text(in->lpRequestUrl, strnlen(in->lpRequestUrl, kLineCapacity));
    const bool hasBody = in->lpInBuffer != nullptr && in->dwInBufferSize != 0;
    std::uint32_t command = 0;
    if (text.find("GET /") != std::string_view::npos) {
        command = kCmdStdGet;
        if (out->lpOutBuffer == nullptr || out->dwOutBufferSize == 0) {
            SDK_LOG_ERR("[%d]COM_STDXMLConfig Param Error 2", user.id);
            return Fail(DUZ_AZU_ERR_PARAMETER);
        }
    } else if (text.find("PUT /") != std::string_view::npos) {
        command = kCmdStdPut;
    } else if (text.find("POST /") != std::string_view::npos) {
        command = kCmdStdPost;
        if (!hasBody) {
            SDK_LOG_ERR("[%d]COM_STDXMLConfig Param Error 4", user.id);
            return Fail(DUZ_AZU_ERR_PARAMETER);
        }
    } else if (text.find("DELETE /") != std::string_view::npos) {
        command = kCmdStdDelete;
    } else {
        SDK_LOG_ERR("[%d]COM_STDXMLConfig Param Error 5", user.id);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    if (hasBody && in->dwInBufferSize > kMaxBody) {
        SDK_LOG_ERR("[%d]COM_STDXMLConfig NOSUPPORT", user.id);
        return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    }
    if (out->lpStatusBuffer && out->dwStatusSize) std::memset(out->lpStatusBuffer, 0, out->dwStatusSize);
    std::string line(text);
    if (!line.ends_with(kLineEnd)) line += kLineEnd;
    if (line.size() >= kLineCapacity) return Fail(DUZ_AZU_ERR_PARAMETER);

    DeviceReply reply;
    if (SimpleSTDCommandToDvr(user.id, command, 0, line.c_str(), static_cast<std::uint32_t>(line.size()),
                              hasBody ? in->lpInBuffer : nullptr, hasBody ? in->dwInBufferSize : 0,
                              reply) != 0)
        return false;
    std::string_view xml;
    if (!ReplyXml(reply, xml)) return false;
    LogExchange(command, xml.size(), user, false);
    bool copied = true;
    bool reported = true;
    if (command == kCmdStdGet) {
        copied = CopyOut(xml, out->lpOutBuffer, out->dwOutBufferSize);
    } else if (xml.find(kResponseStatus) != std::string_view::npos) {
        if (out->lpStatusBuffer)
            copied = CopyOut(xml, out->lpStatusBuffer, out->dwStatusSize);
        else
            reported = false;  // nowhere to put it: nothing copied, nothing reported
    } else {
        copied = CopyOut(xml, out->lpOutBuffer, out->dwOutBufferSize);
    }
    if (reported) out->dwReturnedXMLSize = static_cast<DWORD>(xml.size());
    return copied;
}

bool GetStdConfig(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param) {
    return Logged("DUZ_AZU_GetSTDConfig", [&] { return GetStdConfigRoad(user, stdCommand, param); });
}

bool SetStdConfig(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param) {
    return Logged("DUZ_AZU_SetSTDConfig", [&] { return SetStdConfigRoad(user, stdCommand, param); });
}

bool GetStdAbility(const UserView& user, std::uint32_t abilityType, DUZ_AZU_STD_ABILITY* param) {
    return Logged("DUZ_AZU_GetSTDAbility", [&] { return GetStdAbilityRoad(user, abilityType, param); });
}

namespace {

// The get of a document, or of an ability: the caller's buffers cleared, the request line of the
// command, one exchange, and the reply's document (which lives in reply).
template <typename Param>
bool ExchangeStdGet(const UserView& user, std::uint32_t command, Param* param,
                    const DeviceNumbering& numbering, DeviceReply& reply, std::string_view& xml) {
    if (param == nullptr || param->lpOutBuffer == nullptr || param->dwOutSize == 0)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    std::memset(param->lpOutBuffer, 0, param->dwOutSize);
    if (param->lpStatusBuffer && param->dwStatusSize)
        std::memset(param->lpStatusBuffer, 0, param->dwStatusSize);
    auto line = std::make_unique<StdRequestLine>();
    const std::int32_t built = BuildSTDRequestLine(command, StdMethod::Get, param->lpCondBuffer,
                                                   param->dwCondSize, &numbering, *line);
    if (built == kStdLineUnknown) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (built != kStdLineBuilt) return false;
    if (SimpleSTDCommandToDvr(user.id, kCmdStdGet, line->dwTimeout, line->szRequestLine,
                              line->dwRequestLineLen, nullptr, 0, reply) != 0)
        return false;
    if (!ReplyXml(reply, xml)) return false;
    LogExchange(command, xml.size(), user, false);
    return true;
}

bool GetStdConfigRoad(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param) {
    const DeviceNumbering numbering = NumberingOf(user);
    DeviceReply reply;
    std::string_view xml;
    if (!ExchangeStdGet(user, stdCommand, param, numbering, reply, xml)) return false;
    StdXmlExchange x{};
    x.stdCommand = stdCommand;
    x.exportMethod = StdMethod::Get;
    x.cond = param->lpCondBuffer;
    x.condSize = param->dwCondSize;
    x.in = param->lpInBuffer;  // a get takes no input, but one given with size 0 is refused
    x.inSize = param->dwInSize;
    x.out = param->lpOutBuffer;
    x.outSize = param->dwOutSize;
    x.reply = xml.data();
    x.replyLength = static_cast<std::uint32_t>(xml.size());
    x.numbering = &numbering;
    return ConvertSTDXmlByCommand(x) == kStdXmlConverted;  // an empty document is refused there (17)
}

bool SetStdConfigRoad(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param) {
    if (param == nullptr || param->lpInBuffer == nullptr || param->dwInSize == 0)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    if (param->lpStatusBuffer && param->dwStatusSize)
        std::memset(param->lpStatusBuffer, 0, param->dwStatusSize);
    const DeviceNumbering numbering = NumberingOf(user);
    auto line = std::make_unique<StdRequestLine>();
    const std::int32_t built = BuildSTDRequestLine(stdCommand, StdMethod::Put, param->lpCondBuffer,
                                                   param->dwCondSize, &numbering, *line);
    if (built == kStdLineUnknown) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (built != kStdLineBuilt) return false;
    char* body = nullptr;
    std::uint32_t bodyLength = 0;
    StdXmlExchange x{};
    x.stdCommand = stdCommand;
    x.exportMethod = StdMethod::Put;
    x.cond = param->lpCondBuffer;
    x.condSize = param->dwCondSize;
    x.in = param->lpInBuffer;
    x.inSize = param->dwInSize;
    x.body = &body;
    x.bodyLength = &bodyLength;
    x.numbering = &numbering;
    const std::int32_t converted = ConvertSTDXmlByCommand(x);
    const std::unique_ptr<char[]> owned(body);
    if (converted != kStdXmlConverted) return false;
    LogExchange(stdCommand, bodyLength, user, true);
    DeviceReply reply;
    if (SimpleSTDCommandToDvr(user.id, kCmdStdPut, line->dwTimeout, line->szRequestLine,
                              line->dwRequestLineLen, body, bodyLength, reply) != 0)
        return false;
    std::string_view xml;
    if (param->lpStatusBuffer && !reply.body.empty() && ReplyXml(reply, xml) &&
        !CopyOut(xml, param->lpStatusBuffer, param->dwStatusSize))
        return true;  // the setting went through; the status document did not fit (43 stands)
    SdkSetLastError(DUZ_AZU_NOERROR);
    return true;
}

bool GetStdAbilityRoad(const UserView& user, std::uint32_t abilityType, DUZ_AZU_STD_ABILITY* param) {
    const DeviceNumbering numbering = NumberingOf(user);
    DeviceReply reply;
    std::string_view xml;
    if (!ExchangeStdGet(user, abilityType, param, numbering, reply, xml)) return false;
    param->dwRetSize = static_cast<DWORD>(xml.size());
    return CopyOut(xml, param->lpOutBuffer, param->dwOutSize);
}

}  // namespace
