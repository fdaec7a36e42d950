// One XML document bound to one host structure: the root element, the structure's size, and its
// map. The mechanism parses by length, clears the structure, sets its size word, checks the
// caller's buffer sizes and prints the body; the map only names the fields.
#pragma once

#include "XmlFieldMap.h"

#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstdint>

// What a reply that does not parse logs: "<reader> xml parse failed, data error", "<reader>
// error", or nothing.
enum class XmlParseLog : std::uint8_t { DataError, Error, None };

struct XmlDocument {
    const char* readerName;  // logged when a reply does not parse
    const char* root;
    std::uint32_t size;  // of the host structure
    bool sizeWord;       // the structure opens with a 32-bit size that must equal size
    void (*map)(XmlFieldMap&, void*);
    // When set, a write takes its fields in this order instead.
    void (*writeMap)(XmlFieldMap&, void*) = nullptr;
    std::uint32_t parseError = DUZ_AZU_ERR_VERSION;  // the last error of a reply that does not parse
    XmlParseLog parseLog = XmlParseLog::DataError;
    // When set, a read runs it on the cleared structure before anything else (the values that
    // stand for "none" in a record whose zeros mean something).
    void (*prepare)(void*) = nullptr;
};

// The document with its preparation of a cleared structure.
constexpr XmlDocument WithPrepare(XmlDocument doc, void (*prepare)(void*)) {
    doc.prepare = prepare;
    return doc;
}

// The document with its own answer to a reply that does not parse.
constexpr XmlDocument WithParseFailure(XmlDocument doc, std::uint32_t error, XmlParseLog log) {
    doc.parseError = error;
    doc.parseLog = log;
    return doc;
}

template <typename T, void (*Map)(XmlFieldMap&, T&)>
void XmlErasedMap(XmlFieldMap& xml, void* host) {
    Map(xml, *static_cast<T*>(host));
}

template <typename T, void (*Map)(XmlFieldMap&, T&)>
constexpr XmlDocument MakeXmlDocument(const char* readerName, const char* root, bool sizeWord) {
    return XmlDocument{readerName, root, static_cast<std::uint32_t>(sizeof(T)), sizeWord,
                       &XmlErasedMap<T, Map>};
}

// A document whose writer names the same fields in another order than the device sends them.
template <typename T, void (*ReadMap)(XmlFieldMap&, T&), void (*WriteMap)(XmlFieldMap&, T&)>
constexpr XmlDocument MakeXmlDocument(const char* readerName, const char* root, bool sizeWord) {
    return XmlDocument{readerName,
                       root,
                       static_cast<std::uint32_t>(sizeof(T)),
                       sizeWord,
                       &XmlErasedMap<T, ReadMap>,
                       &XmlErasedMap<T, WriteMap>};
}

// Reply text (length bytes, no terminator needed) into out. 1 on success; 0 with last error
// 17 for an output buffer below the structure's size, the document's parse error (6 unless it
// says otherwise) for a text that does not parse, none for a missing text. A missing root element is success
// with the cleared structure. A map that refuses the conversion fails it with its own error (a document that
// renumbers without a numbering, a value the device cannot take).
int XmlReadDocument(const XmlDocument& doc, const char* text, std::uint32_t length, void* out,
                    std::uint32_t outSize, const DeviceNumbering* numbering = nullptr);
// The structure in as a new body (freed with delete[]), "version" "2.0" on the root, the argument
// written where the map names it. 1 on success; 0 with last error 17 for a missing or short
// input buffer or a wrong size word, 41 when the body cannot be allocated.
int XmlWriteDocument(const XmlDocument& doc, const void* in, std::uint32_t inSize, char** body,
                     std::uint32_t* bodyLength, std::int32_t argument, const char* argumentText = nullptr,
                     const DeviceNumbering* numbering = nullptr);
// Valid sample values for the walker's set-then-get; the size word is set.
void XmlSampleDocument(const XmlDocument& doc, void* host, std::uint32_t seed,
                       const DeviceNumbering* numbering = nullptr);
// Every host field of the map, for the walker's bounds and overlap check.
void XmlWalkDocument(const XmlDocument& doc, XmlFieldMap::FieldSink sink, void* context, const void* host);
