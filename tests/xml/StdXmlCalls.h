// Calls of the STD XML dispatcher as the configuration road makes them, for the document tests.
#pragma once

#include <StdXmlDispatch.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace stdxml {

// Four analog channels from 1, eight digital ones from 33, sixteen alarm outputs.
inline constexpr DeviceNumbering kFourPlusEight{4, 1, 33, 8, 16};

struct Body {
    char* text = nullptr;
    std::uint32_t length = 0;
    Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() { delete[] text; }
    std::string Str() const { return text ? std::string(text, length) : std::string(); }
};

inline std::int32_t Get(std::uint32_t command, const std::string& reply, void* out, std::uint32_t outSize,
                        const void* cond = nullptr, std::uint32_t condSize = 0) {
    StdXmlExchange x{};
    x.stdCommand = command;
    x.exportMethod = StdMethod::Get;
    x.cond = cond;
    x.condSize = condSize;
    x.reply = reply.data();
    x.replyLength = static_cast<std::uint32_t>(reply.size());
    x.out = out;
    x.outSize = outSize;
    x.numbering = &kFourPlusEight;
    return ConvertSTDXmlByCommand(x);
}

inline std::int32_t Put(std::uint32_t command, const void* in, std::uint32_t inSize, const void* cond,
                        std::uint32_t condSize, Body& body) {
    StdXmlExchange x{};
    x.stdCommand = command;
    x.exportMethod = StdMethod::Put;
    x.in = in;
    x.inSize = inSize;
    x.cond = cond;
    x.condSize = condSize;
    x.body = &body.text;
    x.bodyLength = &body.length;
    x.numbering = &kFourPlusEight;
    return ConvertSTDXmlByCommand(x);
}

// 0 when xmllint accepts the text as well-formed, 1 when it does not, -1 without xmllint (the
// 32-bit build under Wine).
inline int XmlLint(const std::string& text) {
#ifdef _WIN32
    (void)text;
    return -1;
#else
    char path[] = "/tmp/zent_xmllint_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return -1;
    FILE* f = fdopen(fd, "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    const std::string command = std::string("xmllint --noout ") + path + " 2>/dev/null";
    const int rc = std::system(command.c_str());
    std::remove(path);
    if (rc != 0 && std::system("command -v xmllint >/dev/null 2>&1") != 0) return -1;
    return rc == 0 ? 0 : 1;
#endif
}

}  // namespace stdxml
