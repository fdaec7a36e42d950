#include "XmlMapping.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <string>

namespace {

constexpr const char* kVersionAttribute = "version";
constexpr const char* kVersion = "2.0";

void SetSizeWord(const XmlDocument& doc, void* host) {
    if (doc.sizeWord) std::memcpy(host, &doc.size, sizeof doc.size);
}

}  // namespace

int XmlReadDocument(const XmlDocument& doc, const char* text, std::uint32_t length, void* out,
                    std::uint32_t outSize, const DeviceNumbering* numbering) {
    if (text == nullptr) return 0;
    if (out == nullptr || outSize < doc.size) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return 0;
    }
    XmlCursor cursor;
    if (!cursor.SetDoc(std::string(text, length))) {
        SdkSetLastError(doc.parseError);
        if (doc.parseLog == XmlParseLog::DataError)
            SdkLogWrite(kLogErr, __FILE__, __LINE__, "%s xml parse failed, data error", doc.readerName);
        else if (doc.parseLog == XmlParseLog::Error)
            SdkLogWrite(kLogErr, __FILE__, __LINE__, "%s error", doc.readerName);
        return 0;
    }
    std::memset(out, 0, doc.size);
    SetSizeWord(doc, out);
    if (doc.prepare) doc.prepare(out);
    if (!cursor.FindElem(doc.root) || !cursor.IntoElem()) return 1;
    XmlFieldMap xml(XmlFieldMap::Direction::Read, cursor, out);
    xml.SetNumbering(numbering);
    doc.map(xml, out);
    if (xml.Refusal() != 0) {
        SdkSetLastError(xml.Refusal());
        return 0;
    }
    return 1;
}

int XmlWriteDocument(const XmlDocument& doc, const void* in, std::uint32_t inSize, char** body,
                     std::uint32_t* bodyLength, std::int32_t argument, const char* argumentText,
                     const DeviceNumbering* numbering) {
    std::uint32_t sizeWord = doc.size;
    if (in != nullptr && doc.sizeWord && inSize >= sizeof sizeWord)
        std::memcpy(&sizeWord, in, sizeof sizeWord);
    if (in == nullptr || inSize < doc.size || sizeWord != doc.size || body == nullptr ||
        bodyLength == nullptr) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return 0;
    }
    XmlCursor cursor;
    if (!cursor.AddRootElem(doc.root) || !cursor.SetAttrib(kVersionAttribute, kVersion)) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return 0;
    }
    XmlFieldMap xml(XmlFieldMap::Direction::Write, cursor, in);
    xml.SetArgument(argument);
    if (argumentText) xml.SetArgumentText(argumentText);
    xml.SetNumbering(numbering);
    (doc.writeMap ? doc.writeMap : doc.map)(xml,
                                            const_cast<void*>(in));  // Write direction only reads the host
    if (xml.Refusal() != 0) {
        SdkSetLastError(xml.Refusal());
        return 0;
    }
    cursor.ResetPos();
    return XmlDocToTextBuffer(body, bodyLength, cursor);
}

void XmlSampleDocument(const XmlDocument& doc, void* host, std::uint32_t seed,
                       const DeviceNumbering* numbering) {
    std::memset(host, 0, doc.size);
    SetSizeWord(doc, host);
    if (doc.prepare) doc.prepare(host);
    XmlCursor unused;
    XmlFieldMap xml(XmlFieldMap::Direction::Sample, unused, host);
    xml.SetSeed(seed);
    xml.SetNumbering(numbering);
    doc.map(xml, host);
}

void XmlWalkDocument(const XmlDocument& doc, XmlFieldMap::FieldSink sink, void* context, const void* host) {
    XmlCursor unused;
    XmlFieldMap xml(sink, context, unused, host);
    doc.map(xml, const_cast<void*>(host));
}
