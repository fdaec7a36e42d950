// Typed reads and writes of element texts, and the shared XML helpers of the converters.
//
// Reads look the element up forward from the cursor and leave the cursor on it; a missing
// element is no error and leaves the value as it was. Writes append a child to the current
// element and step back out. Numbers are formatted and parsed without the locale; strings are
// UTF-8 in documents and the system code page in structures.
#pragma once

#include "XmlCursor.h"

#include <zentnetsdk/ZentNetSDKSmartEvent.h>

#include <cstdint>
#include <string>

enum STDXmlValueType : std::uint8_t {
    XVT_READ_BOOL = 0x00,
    XVT_READ_INT32 = 0x01,
    XVT_READ_STRING = 0x02,
    XVT_READ_UINT8 = 0x03,
    XVT_READ_UINT16 = 0x04,
    XVT_READ_FLOAT = 0x05,
    XVT_WRITE_BOOL = 0x41,
    XVT_WRITE_INT32 = 0x42,
    XVT_WRITE_STRING = 0x43,
    XVT_WRITE_UINT8 = 0x44,
    XVT_WRITE_UINT16 = 0x45,
    XVT_WRITE_UINT32 = 0x47,
};

enum XmlDirection : std::uint32_t { kXmlRead = 0, kXmlWrite = 100 };

// 1 or 0; maxLength matters only for the string types.
int STDXmlNodeValue(void* value, XmlCursor& cursor, const char* name, std::uint8_t type,
                    std::uint32_t maxLength);
// Appends the float with 1 to 6 decimals; another count appends an empty element.
int AddFloatXmlElem(const float* value, XmlCursor& cursor, const char* name, std::uint32_t decimals);
// Direction kXmlRead or kXmlWrite of "all", "human", "vehicle".
int ConvertDetectionTarget(std::uint8_t* value, XmlCursor& cursor, const char* name, std::uint32_t direction);
// The current element printed into a new[] body without terminator; a previous body is freed.
int XmlDocToTextBuffer(char** text, std::uint32_t* length, const XmlCursor& cursor);

std::string Utf8ToAnsi(const char* text);
std::string AnsiToUtf8(const char* text);

// Locale-free number texts.
std::int32_t XmlParseInt32(const std::string& text);
bool XmlParseDouble(const std::string& text, double* value);
std::string XmlFormatFixed(double value, std::uint32_t decimals);

// "RegionCoordinatesList" of "RegionCoordinates" (positionX, positionY in thousandths, y up).
// A width or height that is not positive counts as 1000; points past the tenth are ignored.
int ReadRegionCoordinates(XmlCursor& cursor, DUZ_AZU_VCA_POLYGON& polygon, std::int32_t width,
                          std::int32_t height);
int WriteRegionCoordinates(XmlCursor& cursor, const DUZ_AZU_VCA_POLYGON& polygon);
// One point in "CalibratingCoordinates".
int ReadCalibratingCoordinates(XmlCursor& cursor, DUZ_AZU_VCA_POINT& point, std::int32_t width,
                               std::int32_t height);
int WriteCalibratingCoordinates(XmlCursor& cursor, const DUZ_AZU_VCA_POINT& point);
// The "ipAddress" and "ipv6Address" texts of the named block into the address pair, each cut
// at its field. 1, or 0 when the block is missing.
int ReadIpAddress(XmlCursor& cursor, DUZ_AZU_IPADDR& address, const char* block);
