#include "XmlValue.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtSystem.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr double kNormalScale = 1000.0;
constexpr std::uint32_t kMaxDecimals = 6;

struct TargetWord {
    std::uint8_t value;
    const char* word;
};
constexpr TargetWord kTargets[] = {{0, "all"}, {1, "human"}, {2, "vehicle"}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int Append(XmlCursor& cursor, const char* name, const std::string& text) {
    if (!cursor.AddChildElem(name, text.c_str())) return 0;
    cursor.OutOfElem();
    return 1;
}

int ReadValue(void* value, XmlCursor& cursor, const char* name, std::uint8_t type, std::uint32_t maxLength) {
    if (!cursor.FindElem(name)) {
        SdkLogWrite(kLogDbg, __FILE__, __LINE__, "find node %s failed", name != nullptr ? name : "");
        return 1;
    }
    const std::string text = cursor.GetData();
    switch (type) {
    case XVT_READ_BOOL: {
        if (text != "true" && text != "false") return 0;
        *static_cast<std::uint8_t*>(value) = text == "true" ? 1 : 0;
        return 1;
    }
    case XVT_READ_INT32:
    case XVT_READ_UINT8:
    case XVT_READ_UINT16: {
        if (text.empty()) return 0;
        const std::int32_t number = XmlParseInt32(text);
        if (type == XVT_READ_INT32) std::memcpy(value, &number, sizeof number);
        if (type == XVT_READ_UINT8) *static_cast<std::uint8_t*>(value) = static_cast<std::uint8_t>(number);
        if (type == XVT_READ_UINT16) {
            const auto low = static_cast<std::uint16_t>(number);
            std::memcpy(value, &low, sizeof low);
        }
        return 1;
    }
    case XVT_READ_FLOAT: {
        double number = 0;
        if (text.empty()) return 0;
        XmlParseDouble(text, &number);
        const auto stored = static_cast<float>(number);
        std::memcpy(value, &stored, sizeof stored);
        return 1;
    }
    case XVT_READ_STRING: {
        const std::string ansi = Utf8ToAnsi(text.c_str());
        if (ansi.empty()) return 0;
        std::memcpy(value, ansi.data(), std::min<std::size_t>(ansi.size(), maxLength));
        return 1;
    }
    default:
        return 0;
    }
}

int WriteValue(const void* value, XmlCursor& cursor, const char* name, std::uint8_t type,
               std::uint32_t maxLength) {
    switch (type) {
    case XVT_WRITE_BOOL: {
        const std::uint8_t flag = *static_cast<const std::uint8_t*>(value);
        if (flag > 1) return 0;
        return Append(cursor, name, flag != 0 ? "true" : "false");
    }
    case XVT_WRITE_INT32: {
        std::int32_t number = 0;
        std::memcpy(&number, value, sizeof number);
        return Append(cursor, name, std::to_string(number));
    }
    case XVT_WRITE_UINT8:
        return Append(cursor, name, std::to_string(*static_cast<const std::uint8_t*>(value)));
    case XVT_WRITE_UINT16: {
        std::uint16_t number = 0;
        std::memcpy(&number, value, sizeof number);
        return Append(cursor, name, std::to_string(number));
    }
    case XVT_WRITE_UINT32: {
        std::uint32_t number = 0;
        std::memcpy(&number, value, sizeof number);
        return Append(cursor, name, std::to_string(number));
    }
    case XVT_WRITE_STRING: {
        const char* text = static_cast<const char*>(value);
        const std::size_t length = maxLength != 0 ? strnlen(text, maxLength) : std::strlen(text);
        return Append(cursor, name, AnsiToUtf8(std::string(text, length).c_str()));
    }
    default:
        return 0;
    }
}

double NormalSize(std::int32_t size) {
    return size > 0 ? size : kNormalScale;
}

std::int32_t Thousandths(double fraction) {
    const double scaled = std::round(fraction * kNormalScale);
    if (!(scaled > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (!(scaled < std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(scaled);
}

void ReadPoint(XmlCursor& cursor, std::int32_t& last, DUZ_AZU_VCA_POINT& point, double width, double height) {
    STDXmlNodeValue(&last, cursor, "positionX", XVT_READ_INT32, 0);
    point.fX = static_cast<float>(last / width);
    STDXmlNodeValue(&last, cursor, "positionY", XVT_READ_INT32, 0);
    point.fY = static_cast<float>(1.0 - last / height);
}

void WritePoint(XmlCursor& cursor, const DUZ_AZU_VCA_POINT& point) {
    std::int32_t x = Thousandths(point.fX);
    std::int32_t y = Thousandths(1.0 - static_cast<double>(point.fY));
    STDXmlNodeValue(&x, cursor, "positionX", XVT_WRITE_INT32, 0);
    STDXmlNodeValue(&y, cursor, "positionY", XVT_WRITE_INT32, 0);
}

}  // namespace

std::int32_t XmlParseInt32(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), std::int64_t{1} << 32);
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (signedValue < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(signedValue);
}

bool XmlParseDouble(const std::string& text, double* value) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    double number = 0;
    const auto result = std::from_chars(begin, end, number);
    *value = result.ec == std::errc() ? number : 0.0;
    return result.ec == std::errc();
}

std::string XmlFormatFixed(double value, std::uint32_t decimals) {
    // Room for the largest float's 39 digits, sign, point and decimals.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                      static_cast<int>(decimals));
    if (result.ec != std::errc()) return {};
    return std::string(buffer, result.ptr);
}

int STDXmlNodeValue(void* value, XmlCursor& cursor, const char* name, std::uint8_t type,
                    std::uint32_t maxLength) {
    if (value == nullptr || name == nullptr) return 0;
    if (type < 0x40) return ReadValue(value, cursor, name, type, maxLength);
    return WriteValue(value, cursor, name, type, maxLength);
}

int AddFloatXmlElem(const float* value, XmlCursor& cursor, const char* name, std::uint32_t decimals) {
    if (value == nullptr || name == nullptr) return 0;
    const bool valid = decimals >= 1 && decimals <= kMaxDecimals;
    return Append(cursor, name,
                  valid ? XmlFormatFixed(static_cast<double>(*value), decimals) : std::string());
}

int ConvertDetectionTarget(std::uint8_t* value, XmlCursor& cursor, const char* name,
                           std::uint32_t direction) {
    if (value == nullptr || name == nullptr) return 0;
    if (direction == kXmlRead) {
        if (!cursor.FindElem(name)) return 0;
        const std::string text = cursor.GetData();
        for (const TargetWord& t : kTargets) {
            if (text == t.word) {
                *value = t.value;
                return 1;
            }
        }
        return 0;
    }
    if (direction != kXmlWrite) return 0;
    for (const TargetWord& t : kTargets) {
        if (*value == t.value) return Append(cursor, name, t.word);
    }
    return 0;
}

int XmlDocToTextBuffer(char** text, std::uint32_t* length, const XmlCursor& cursor) {
    if (text == nullptr || length == nullptr) return 0;
    delete[] * text;
    *text = nullptr;
    const std::string printed = cursor.GetDoc();
    char* body = new (std::nothrow) char[printed.size() + 1];
    if (body == nullptr) {
        *length = 0;
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return 0;
    }
    std::memcpy(body, printed.data(), printed.size());
    body[printed.size()] = 0;
    *text = body;
    *length = static_cast<std::uint32_t>(printed.size());
    return 1;
}

std::string Utf8ToAnsi(const char* text) {
    return ZRT_Utf8ToAnsi(text);
}
std::string AnsiToUtf8(const char* text) {
    return ZRT_AnsiToUtf8(text);
}

int ReadRegionCoordinates(XmlCursor& cursor, DUZ_AZU_VCA_POLYGON& polygon, std::int32_t width,
                          std::int32_t height) {
    if (!cursor.FindElem("RegionCoordinatesList") || !cursor.IntoElem()) return 1;
    const double w = NormalSize(width);
    const double h = NormalSize(height);
    std::int32_t last = 0;
    std::uint32_t count = 0;
    while (count < DUZ_AZU_MAX_POLYGON_POINTS && cursor.FindElem("RegionCoordinates") && cursor.IntoElem()) {
        ReadPoint(cursor, last, polygon.struPos[count], w, h);
        cursor.OutOfElem();
        ++count;
        if (!cursor.NextElem()) break;
    }
    polygon.dwPointNum = count;
    cursor.OutOfElem();
    return 1;
}

int WriteRegionCoordinates(XmlCursor& cursor, const DUZ_AZU_VCA_POLYGON& polygon) {
    if (!cursor.AddChildNode("RegionCoordinatesList")) return 1;
    const std::uint32_t count = std::min<std::uint32_t>(polygon.dwPointNum, DUZ_AZU_MAX_POLYGON_POINTS);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!cursor.AddChildNode("RegionCoordinates")) continue;
        WritePoint(cursor, polygon.struPos[i]);
        cursor.OutOfElem();
    }
    cursor.OutOfElem();
    return 1;
}

int ReadCalibratingCoordinates(XmlCursor& cursor, DUZ_AZU_VCA_POINT& point, std::int32_t width,
                               std::int32_t height) {
    if (!cursor.FindElem("CalibratingCoordinates") || !cursor.IntoElem()) return 1;
    std::int32_t last = 0;
    ReadPoint(cursor, last, point, NormalSize(width), NormalSize(height));
    cursor.OutOfElem();
    return 1;
}

int WriteCalibratingCoordinates(XmlCursor& cursor, const DUZ_AZU_VCA_POINT& point) {
    if (!cursor.AddChildNode("CalibratingCoordinates")) return 1;
    WritePoint(cursor, point);
    cursor.OutOfElem();
    return 1;
}

int ReadIpAddress(XmlCursor& cursor, DUZ_AZU_IPADDR& address, const char* block) {
    if (!cursor.FindElem(block) || !cursor.IntoElem()) return 0;
    STDXmlNodeValue(address.sIpV4, cursor, "ipAddress", XVT_READ_STRING, sizeof address.sIpV4);
    STDXmlNodeValue(address.sIpV6, cursor, "ipv6Address", XVT_READ_STRING, sizeof address.sIpV6);
    cursor.OutOfElem();
    return 1;
}
